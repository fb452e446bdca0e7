#include <span>

#include "game/interface/interface.h"
#include "game/interface/itempanel/item_panel.h"
#include "game/interface/taskpanel/task_panel.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/state/saved_state.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

constexpr Rect kThing{-25, -25, 50, 50};
constexpr const char* kKeys[] = {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh"};

// The scene ho_attic, left for the yard.
class Attic : public BareScene {
 public:
  using BareScene::BareScene;

 protected:
  Obj AddThing(const std::string& word) {
    const Vec place{100 + 90 * scene[name()].children().size(), 300};
    return AddBlock(session, "spr_attic_" + word, name(), kThing).SetPos(place);
  }
};

// Two owls, and a key that is marked and out of reach.
class WordAttic : public Attic {
 public:
  using Attic::Attic;

  void Init() override {
    Attic::Init();
    engine.strings.Set("tsk_attic_aaa", "Owl");
    engine.strings.Set("tsk_attic_bbb", "Key");
    for (const std::string word : {"aaa1", "aaa2", "bbb"}) {
      AddThing(word).OnDown([this, word] {
        session.hidden_objects.HoTaskFind("spr_attic_" + word, word.substr(0, 3));
      });
    }
    scene["spr_attic_bbb"].SetInput(false);
    AddThing("lid");
  }

  void PreOpen() override {
    HoTaskList list;
    Interface::TaskPanelTaskAdd(list, "aaa", 2, false, {{"spr_attic_aaa1"}, {"spr_attic_aaa2"}});
    Interface::TaskPanelTaskAdd(list, "bbb", 1, true, {{"spr_attic_bbb"}, {"spr_attic_lid"}});
    session.interface.TaskPanelShow(list);
  }
  void PreClose() override { session.interface.TaskPanelHide(); }
};

// Two more silhouettes than the panel has slots.
class PictureAttic : public Attic {
 public:
  using Attic::Attic;

  void Init() override {
    Attic::Init();
    scene.Create("obj_attic_items", Kind::kHolder, name()).Hide();
    for (const std::string key : kKeys) {
      AddBlock(session, "itm_attic_" + key, "obj_attic_items", kThing);
      AddThing(key).OnDown([this, key] {
        session.hidden_objects.HoItemFind("spr_attic_" + key, "itm_attic_" + key);
      });
    }
  }

  void PreOpen() override {
    HoItemList list;
    for (const std::string key : kKeys) {
      session.interface.ItemPanelItemAddAny(list, key, {"spr_attic_" + key});
    }
    session.interface.ItemPanelShow(list);
  }
  void PreClose() override { session.interface.ItemPanelHide(); }
  void HoComplete() override { session.hidden_objects.DialogHo_Show(); }
};

template <class Room>
class HoScene : public testing::Test {
 protected:
  void SetUp() override {
    game.Run("jump level use_key");
    dialog_asked = game.engine().bus.Subscribe(Event_DialogHo_Show,
                                               [this](const Value&) { ++dialogs_asked_for; });
    Goto("ho_attic");
  }

  void Goto(const std::string& room) {
    game.session().navigation.GotoRoom(room);
    game.Run("settle");
  }
  Interface& hud() { return game.session().interface; }
  Obj At(const std::string& name) { return game.scene()[name]; }
  bool Sparkles(const std::string& name) { return At("pfx_int_effects_ho_hint_" + name).Exists(); }
  bool IsWon() { return game.session().progress.IsEventDone("win_attic"); }

  // What the n-th slot of the silhouette row shows: "aaa", "aaa found" (greyed and ticked), or ""
  // for an empty frame.
  std::string Slot(int n) {
    for (const std::string& hub : At("obj_int_itempanel").children()) {
      if (At(hub).alp() < 0.9 || At(hub).pos().x != n * SlotStrip::ITEM_POSITION_OFFSET) continue;
      const std::string key = hub.substr(hub.size() - 3);
      const bool ticked = At("itm_attic_" + key + "_tick").Exists();
      const bool greyed = At("itm_attic_" + key).alp() < 0.5 && !At("itm_attic_" + key).input();
      EXPECT_EQ(ticked, greyed) << key;
      return ticked ? key + " found" : key;
    }
    return "";
  }
  std::vector<std::string> Row() {
    std::vector<std::string> row;
    for (int n = 0; n < 6; ++n) row.push_back(Slot(n));
    return row;
  }

  TestGame game{TestLevels([](Session& session) {
    session.level.room_names.push_back(RoomOf<Room>("ho_attic"));
    session.level.progress_names.push_back("win_attic");
  })};
  int dialogs_asked_for = 0;
  Subscription dialog_asked;
};

using Words = HoScene<WordAttic>;
using Pictures = HoScene<PictureAttic>;

TEST_F(Words, CountsDownAndRemembersFindsOverAVisit) {
  EXPECT_FALSE(At("int_inventory").visible());
  EXPECT_EQ(At("txt_int_taskpanel_task_1").ShownText(), "Owl (2)");
  game.Run("click spr_attic_aaa1\n wait 1");
  EXPECT_EQ(At("txt_int_taskpanel_task_1").ShownText(), "Owl");

  Goto("rm_yard");
  EXPECT_TRUE(At("int_inventory").visible());
  EXPECT_FALSE(At("int_taskpanel").visible());
  Goto("ho_attic");
  EXPECT_EQ(At("txt_int_taskpanel_task_1").ShownText(), "Owl");
}

TEST_F(Words, QuickLastFindsKeepTheSceneLockedAndAskForOneDialog) {
  At("spr_attic_bbb").SetInput(true);
  game.Run("click spr_attic_bbb\n click spr_attic_aaa1\n wait 0.4\n click spr_attic_aaa2");
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(game.session().kx_global.Current().common.currentroom, "rm_yard");

  game.Run("wait 0.4");  // the first two have faded
  EXPECT_FALSE(game.Try("click spr_attic_lid")["ok"].AsBool());
  EXPECT_EQ(dialogs_asked_for, 0);
  game.Run("wait 0.4");
  EXPECT_EQ(dialogs_asked_for, 1);
}

TEST_F(Words, TheWinIsWrittenAndToldOnceAtTheLastFind) {
  int told = 0;
  game.session().news.scene_won.Listen([&](const std::string& scene) { told += scene == "attic"; });
  At("spr_attic_bbb").SetInput(true);
  game.Run("click spr_attic_bbb\n click spr_attic_aaa1\n click spr_attic_aaa2");
  EXPECT_EQ(told, 1);
  std::string& room = game.session().kx_global.Current().common.currentroom;
  EXPECT_EQ(room, "rm_yard");

  room = "rm_shed";  // so that a second write would show
  game.Run("settle");
  EXPECT_EQ(dialogs_asked_for, 1);
  EXPECT_TRUE(At("int_dialog_ho").visible());
  game.Do([this] { game.session().hidden_objects.DialogHo_Show(); });  // as a scene may ask too
  EXPECT_EQ(told, 1);
  EXPECT_EQ(room, "rm_shed");
}

TEST_F(Words, ALastFindWithoutAnObjectLeavesNoLockBehind) {
  for (const char* key : {"aaa", "aaa", "bbb"}) game.session().hidden_objects.HoTaskFind("", key);
  game.Run("wait 1\n click spr_attic_lid");
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(dialogs_asked_for, 0);
}

TEST_F(Words, TheHintShowsWhatIsInTheWayAndASecondOneOnlyProlongsIt) {
  game.Run("click spr_attic_aaa1\n click spr_attic_aaa2");
  hud().TaskPanelHoHintShow();
  game.Run("wait 2");
  hud().TaskPanelHoHintShow();
  game.Run("wait 2.5");
  EXPECT_TRUE(Sparkles("spr_attic_lid"));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_hint"), 1);
  game.Run("wait 0.6");
  EXPECT_FALSE(Sparkles("spr_attic_lid"));
}

// The Key needs a step first: a cog stands in the gap before its name, and a key on the panel
// says what the cog means for as long as some name has one.
TEST_F(Words, ANameThatNeedsAStepFirstCarriesACogThatTheKeyExplains) {
  const Obj owl = At("txt_int_taskpanel_task_1");
  const Obj key = At("txt_int_taskpanel_task_2");
  const Obj cog = At("spr_int_taskpanel_task_2_mark");
  const Obj legend = At("spr_int_taskpanel_legend");
  const auto left_of = [](const Obj& thing) { return thing.ToScreen({thing.DrawBounds().x, 0}).x; };
  const auto right_of = [](const Obj& thing) {
    const Rect box = thing.DrawBounds();
    return thing.ToScreen({box.x + box.w, 0}).x;
  };
  EXPECT_FALSE(At("spr_int_taskpanel_task_1_mark").visible());
  ASSERT_TRUE(cog.visible() && legend.visible());
  EXPECT_EQ(At("txt_int_taskpanel_legend").ShownText(), "needs a step first");
  EXPECT_LT(right_of(cog), left_of(key));
  EXPECT_GT(left_of(cog), right_of(owl));
  EXPECT_NEAR(cog.ScreenPos().y, key.ScreenPos().y, 1);

  // A scene's own list draws such a thing in another ink, and the key shows a drop of that ink.
  AddBlock(game.session(), "obj_attic_taskpanel", "", kThing).SetPos({400, 720});
  hud().Find<TaskPanel>()->HideTextPanel("attic");
  EXPECT_TRUE(legend.visible());
  EXPECT_FALSE(At("spr_int_taskpanel_legend_cog").visible());
  EXPECT_TRUE(At("spr_int_taskpanel_legend_ink").visible());
  hud().Find<TaskPanel>()->ShowTextPanel();
  EXPECT_TRUE(At("spr_int_taskpanel_legend_cog").visible());
  EXPECT_FALSE(At("spr_int_taskpanel_legend_ink").visible());

  game.Do([this] { hud().TaskPanelTaskUnmark("attic", "bbb"); });
  EXPECT_FALSE(cog.visible());
  EXPECT_FALSE(legend.visible());
  hud().Find<TaskPanel>()->SetTaskMark("tsk_attic_bbb", true);
  Goto("rm_yard");
  EXPECT_FALSE(legend.visible());
}

TEST_F(Words, AFoundNameIsStruckThroughFromEndToEnd) {
  const Obj owl = At("txt_int_taskpanel_task_1");
  const Obj strike = At("spr_int_taskpanel_task_1_strike");
  game.Run("click spr_attic_aaa1\n wait 1");
  EXPECT_FALSE(strike.visible());
  game.Run("click spr_attic_aaa2\n wait 1");
  ASSERT_TRUE(strike.visible());
  const Rect name = owl.DrawBounds();
  const Rect line = strike.DrawBounds();
  EXPECT_LT(strike.ToScreen({line.x, 0}).x, owl.ToScreen({name.x, 0}).x);
  EXPECT_GT(strike.ToScreen({line.x + line.w, 0}).x, owl.ToScreen({name.x + name.w, 0}).x);
  EXPECT_NEAR(strike.ScreenPos().y, owl.ScreenPos().y, 1);
  EXPECT_FALSE(At("spr_int_taskpanel_task_2_strike").visible());
}

// Words that a scene gives a found name are struck through like the name, once the find counts.
TEST_F(Words, AFoundNameInWordsOfItsOwnIsStruckOnceCounted) {
  game.engine().strings.Set("tsk_attic_aaa_f", "Owl with a tawny back and a barred tail feather");
  hud().Find<TaskPanel>()->SetTaskDoneSpecial("_f");
  hud().Find<TaskPanel>()->ShowAsFound("tsk_attic_aaa");
  const Obj owl = At("txt_int_taskpanel_task_1");
  const Obj strike = At("spr_int_taskpanel_task_1_strike");
  game.Run("click spr_attic_aaa1\n wait 1");
  EXPECT_FALSE(strike.visible());
  game.Run("click spr_attic_aaa2\n wait 1");
  ASSERT_EQ(owl.ShownText(), "Owl with a tawny back and a barred tail feather");
  ASSERT_TRUE(strike.visible());
  const Rect name = owl.DrawBounds();
  const Rect line = strike.DrawBounds();
  EXPECT_GT(strike.ToScreen({line.x + line.w, 0}).x, owl.ToScreen({name.x + name.w, 0}).x);
}

// A scene may have a line read as found before the find is counted; the lines make room for the
// longer words, within the panel.
TEST_F(Words, ALineReadAsFoundMakesRoomForItsWords) {
  game.engine().strings.Set("tsk_attic_aaa_f", "Owl with a tawny back and a barred tail feather");
  hud().Find<TaskPanel>()->SetTaskDoneSpecial("_f");
  hud().Find<TaskPanel>()->ShowAsFound("tsk_attic_aaa");
  game.Run("wait 0.1");
  const Obj owl = At("txt_int_taskpanel_task_1");
  const Obj key = At("txt_int_taskpanel_task_2");
  ASSERT_EQ(owl.ShownText(), "Owl with a tawny back and a barred tail feather (2)");
  // The gold rule of the panel's well lies 356 units either side of its middle.
  const Obj panel = At("spr_int_taskpanel");
  const auto edge = [](const Obj& thing, double along) {
    const Rect box = thing.DrawBounds();
    return thing.ToScreen({box.x + along * box.w, 0}).x;
  };
  EXPECT_GT(edge(owl, 0), panel.ToScreen({-356, 0}).x);
  EXPECT_LT(edge(owl, 1), edge(key, 0));
  EXPECT_LT(edge(key, 1), panel.ToScreen({356, 0}).x);
}

// The next scene's list may be shorter: the rows it leaves empty show nothing of this one's.
TEST_F(Words, AShorterListLeavesNoStrikeOrCogOfTheLastOne) {
  At("spr_attic_bbb").SetInput(true);
  game.Run("click spr_attic_aaa1\n click spr_attic_aaa2\n wait 1");
  HoTaskList list;
  Interface::TaskPanelTaskAdd(list, "bbb", 1, true, {{"spr_attic_bbb"}});
  Interface::TaskPanelTaskAdd(list, "aaa", 0, false, {{"spr_attic_aaa1"}});
  hud().TaskPanelShow(list);
  ASSERT_TRUE(At("spr_int_taskpanel_task_1_mark").visible());
  ASSERT_TRUE(At("spr_int_taskpanel_task_2_strike").visible());

  HoTaskList shorter;
  Interface::TaskPanelTaskAdd(shorter, "bbb", 1, false, {{"spr_attic_bbb"}});
  hud().TaskPanelShow(shorter);
  EXPECT_FALSE(At("spr_int_taskpanel_task_1_mark").visible());
  EXPECT_FALSE(At("spr_int_taskpanel_task_2_strike").visible());
  EXPECT_FALSE(At("spr_int_taskpanel_legend").visible());
}

TEST_F(Words, ASceneListRidesOnThePanelAndIsGivenBack) {
  const Obj list = AddBlock(game.session(), "obj_attic_taskpanel", "", kThing).SetPos({400, 720});
  hud().Find<TaskPanel>()->HideTextPanel("attic");
  EXPECT_EQ(list.ScreenPos(), Vec(400, 720));
  EXPECT_FALSE(At("obj_int_taskpanel").visible());
  Goto("rm_yard");
  EXPECT_EQ(list.pos(), Vec(400, 720));
  EXPECT_TRUE(At("obj_int_taskpanel").visible());
}

// The Owl and the Key of the list, each drawn as a silhouette on the scene's own list.
TEST_F(Words, SilhouettesOnASceneListGrowToTheirCellsButNeverShrink) {
  const Obj list = AddBlock(game.session(), "obj_attic_taskpanel", "", kThing).SetPos({400, 720});
  struct Case {
    std::string key;
    Rect bounds;
    double scale;
  };
  const Case cases[] = {
      {"aaa", {-10, -10, 20, 20}, 1.5},  // tiny: grows, but only so far
      {"bbb", {-40, -20, 80, 40}, 1.0},  // wider than its cell: left as drawn
  };
  for (const Case& c : cases)
    AddBlock(game.session(), "spr_attic_" + c.key + "_int", list.name(), c.bounds);

  hud().Find<TaskPanel>()->HideTextPanel("attic");
  for (const Case& c : cases) {
    EXPECT_EQ(At("spr_attic_" + c.key + "_int").scale(), Vec(c.scale, c.scale)) << c.key;
  }

  Goto("rm_yard");
  Goto("ho_attic");
  hud().Find<TaskPanel>()->HideTextPanel("attic");
  EXPECT_EQ(At("spr_attic_aaa_int").scale(), Vec(1.5, 1.5));  // carried again, not grown twice
}

TEST_F(Words, OnlyAPieceThatMayBeCarriedOffASceneListGlows) {
  const Obj list = AddBlock(game.session(), "obj_attic_taskpanel", "", kThing).SetPos({400, 720});
  const Obj won = AddBlock(game.session(), "spr_attic_rosette", list.name(), kThing);
  AddBlock(game.session(), "spr_attic_plate", list.name(), kThing);
  won.SetDrag(true).SetInput(false);  // still under its plate
  const auto Glint = [&](const std::string& piece) {
    return game.scene().Maybe("spr_attic_" + piece + "_glint");
  };
  hud().Find<TaskPanel>()->HideTextPanel("attic");
  game.Run("wait 0.5");
  EXPECT_FALSE(Glint("rosette").Exists());
  EXPECT_FALSE(Glint("plate").Exists());  // takes clicks, but stays put

  won.SetInput(true);
  game.Run("wait 0.5");
  EXPECT_TRUE(Glint("rosette").Exists());
  EXPECT_FALSE(Glint("rosette").input());
  EXPECT_EQ(Glint("rosette").parent(), won.name());
  won.Hide();
  game.Run("wait 0.5");
  EXPECT_FALSE(Glint("rosette").Exists());

  won.Show();
  game.Run("wait 0.5");
  ASSERT_TRUE(Glint("rosette").Exists());
  Goto("rm_yard");
  EXPECT_FALSE(Glint("rosette").Exists());  // the list is given back bare
}

// Leaving, the bar shows only once the panel has slid away, so that neither shows through the
// other, and then it is back for good, however the scene was left.
TEST_F(Words, TheBarComesBackOnlyOnceThePanelHasSlidAway) {
  const Obj bar = At("int_inventory");
  EXPECT_FALSE(bar.visible());
  hud().TaskPanelHide();
  game.Run("wait 0.3");
  EXPECT_LT(bar.alp(), 0.01);
  game.Run("wait 1");
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.alp(), 1);

  // Half faded out again by a new visit, and left at once.
  Goto("ho_attic");
  hud().TaskPanelShow({});
  game.Run("wait 0.2");
  hud().TaskPanelHide();
  game.Run("wait 2");
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.alp(), 1);
}

TEST_F(Words, TheTaskHeaderSwitchesBetweenTheListAndTheBar) {
  Goto("rm_yard");
  hud().WidgetAdd(InterfaceWidget_TaskHeader, 8);
  Goto("ho_attic");
  game.Run("wait 1");
  EXPECT_FALSE(game.Try("click inv_coin")["ok"].AsBool());
  game.Run("click obj_int_taskheader_inventory\n click obj_int_taskheader_inventory");
  game.Run("drag inv_coin 500,500\n settle\n click spr_attic_aaa1");
  EXPECT_EQ(At("int_inventory").pos_z(), At("int_taskpanel").pos_z());
  Goto("rm_yard");
  game.Run("wait 1\n drag inv_coin 500,200");
}

TEST_F(Words, UnderTheTaskHeaderAFindFliesToItsLine) {
  hud().WidgetAdd(InterfaceWidget_TaskHeader, 8);
  At("spr_attic_bbb").SetInput(true);
  game.Run("click spr_attic_aaa1\n wait 0.45");
  const Vec line = At("obj_int_taskpanel_task_1").ScreenPos();
  EXPECT_LT((At("spr_attic_aaa1").ScreenPos() - line).Length(), 20);
  game.Run("click spr_attic_aaa2\n click spr_attic_bbb\n settle");
  EXPECT_EQ(dialogs_asked_for, 1);
}

TEST_F(Pictures, ADraggedSilhouetteFliesBackUnlessItsDropFindsIt) {
  Goto("rm_yard");
  At("itm_attic_bbb").SetDrag(true).OnDrop([this] {
    if (!At("itm_attic_bbb").Overlaps("spr_attic_bbb")) return;
    game.session().hidden_objects.HoItemFind("spr_attic_bbb", "itm_attic_bbb");
  });
  Goto("ho_attic");
  game.Run("drag itm_attic_bbb 500,500\n settle");
  EXPECT_TRUE(At("itm_attic_bbb").IsUnder("hub_int_itempanel_attic_bbb"));
  game.Run("drag itm_attic_bbb spr_attic_bbb\n settle");
  EXPECT_EQ(Row(), (std::vector<std::string>{"aaa", "ccc", "ddd", "eee", "fff", "ggg"}));
  EXPECT_EQ(At("hub_int_itempanel_attic_bbb").parent(), "obj_int_itempanel");  // spent, at the end
  EXPECT_EQ(At("itm_attic_bbb").parent(), "itm_int_itempanel_attic_bbb");
}

// A find greys and ticks its silhouette at once, and then the next one takes its slot; once fewer
// are left than there are slots, the found ones fill the rest, so that no frame stands empty.
TEST_F(Pictures, AFoundSilhouetteIsTickedThenMakesWayAndNoSlotIsLeftEmpty) {
  using Row_ = std::vector<std::string>;
  EXPECT_EQ(Row(), (Row_{"aaa", "bbb", "ccc", "ddd", "eee", "fff"}));
  game.Run("click spr_attic_bbb");
  EXPECT_EQ(Slot(1), "bbb found");
  game.Run("wait 1");
  EXPECT_EQ(Row(), (Row_{"aaa", "ccc", "ddd", "eee", "fff", "ggg"}));

  game.Run("click spr_attic_aaa\n wait 1\n click spr_attic_ggg\n wait 1");
  EXPECT_EQ(Row(), (Row_{"ccc", "ddd", "eee", "fff", "hhh", "bbb found"}));
  game.Run("click spr_attic_ddd\n wait 1");
  EXPECT_EQ(Row(), (Row_{"ccc", "eee", "fff", "hhh", "bbb found", "aaa found"}));

  // So it is on a later visit, and the panel still waits for the four that are left.
  Goto("rm_yard");
  Goto("ho_attic");
  EXPECT_EQ(Row(), (Row_{"ccc", "eee", "fff", "hhh", "aaa found", "bbb found"}));
  for (const std::string key : {"ccc", "eee", "fff"})
    game.Run("click spr_attic_" + key + "\n wait 1");
  EXPECT_FALSE(IsWon());
  EXPECT_EQ(Row()[0], "hhh");
  game.Run("click spr_attic_hhh\n settle");
  EXPECT_TRUE(IsWon());
}

TEST_F(Pictures, ListsOnlyWhatIsLeftAndCompletesAtTheLastFind) {
  game.Run("click obj_int_itempanel_btn_right\n click spr_attic_aaa\n wait 1");
  EXPECT_EQ(At("hub_int_itempanel_attic_bbb").pos().x, 0);
  Goto("rm_yard");
  EXPECT_EQ(At("itm_attic_bbb").parent(), "obj_attic_items");

  Goto("ho_attic");
  EXPECT_EQ(At("obj_int_itempanel").children().size(), std::size(kKeys));
  EXPECT_EQ(Slot(0), "bbb");
  for (const std::string key : std::span(kKeys).subspan(1)) {
    EXPECT_FALSE(IsWon());
    game.Run("click spr_attic_" + key);
  }
  game.Run("settle");
  EXPECT_TRUE(IsWon());
  EXPECT_TRUE(At("int_dialog_ho").visible());
}

// The last find leaves the row full of ticked finds, and so it stays while the panel slides away
// under the field's edge; the bar waits beneath the reward, and comes back once that is taken.
TEST_F(Pictures, TheWonListSlidesAwayFullOfTickedFinds) {
  for (const std::string key : std::span(kKeys).first(std::size(kKeys) - 1))
    game.Run("click spr_attic_" + key + "\n wait 1");
  game.Run("click spr_attic_hhh");
  const Obj panel = At("int_itempanel_impl");
  const auto all_found = [this] {
    return std::ranges::all_of(Row(),
                               [](const std::string& slot) { return slot.ends_with(" found"); });
  };
  EXPECT_TRUE(IsWon());
  EXPECT_TRUE(all_found()) << testing::PrintToString(Row());
  for (double at : {0.1, 0.2, 0.2}) {
    game.Run("wait " + std::to_string(at));
    if (panel.pos().y >= kPanelHiddenY) break;
    EXPECT_TRUE(all_found()) << testing::PrintToString(Row()) << " y " << panel.pos().y;
  }
  game.Run("wait 2");
  EXPECT_EQ(panel.pos().y, kPanelHiddenY);
  EXPECT_EQ(At("int_inventory").alp(), 0);
  game.Run("click obj_int_dialog_ho_button\n settle");
  EXPECT_EQ(At("int_inventory").alp(), 1);
}

TEST_F(Pictures, TheHintTurnsThePageToItsSilhouette) {
  for (const std::string key : kKeys) At("spr_attic_" + key).SetInput(key == "hhh");
  hud().ItemPanelHoHintShow();
  game.Run("wait 0.5");
  EXPECT_TRUE(Sparkles("spr_attic_hhh"));
  EXPECT_TRUE(Sparkles("itm_attic_hhh"));
  EXPECT_EQ(At("hub_int_itempanel_attic_hhh").alp(), 1);
}

TEST_F(Pictures, AKeptSilhouetteComesBackAtTheEndOfTheRow) {
  ItemPanel& panel = *hud().Find<ItemPanel>();
  panel.DONT_DELETE_ITEMS = true;
  panel.DeleteObject("itm_attic_aaa");
  panel.AddObject("aaa");
  game.Run("wait 0.5");
  EXPECT_GT(At("itm_attic_aaa").ScreenPos().x, At("itm_attic_hhh").ScreenPos().x);
  EXPECT_EQ(At("hub_int_itempanel_attic_aaa").alp(), 1);
}

}  // namespace
}  // namespace ashenveil
