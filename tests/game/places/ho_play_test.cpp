// Hidden-object scenes under a player who asks for hints, clicks twice and wanders off.

#include <fstream>
#include <span>

#include "game/rules/hints.h"
#include "game/rules/notes.h"
#include "game/shell/navigation.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class Visitor {
 public:
  // `exit` is a location of the scene's chapter to step out to.
  explicit Visitor(std::string token, std::string chapter = "level",
                   std::string exit = "rm_entrypoint")
      : token_(std::move(token)), chapter_(std::move(chapter)), exit_(std::move(exit)) {
    game.Run("jump " + chapter_ + " win_" + token_);
    Enter();
  }

  void Enter() { GoTo("ho_" + token_); }
  void LeaveAndReturn() {
    GoTo(exit_);
    Enter();
  }
  void Restart() {
    game.Restart();
    game.Run("resume " + chapter_);
    if (game.Run("state")["room"].AsString() != "ho_" + token_) Enter();
  }

  std::vector<std::string> Solution() const {
    std::ifstream file("game/levels/" + chapter_ + "/ho_" + token_ + "/solution.txt");
    std::vector<std::string> moves;
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && !line.starts_with('#')) moves.push_back(line);
    }
    return moves;
  }

  void ClickAgain() {
    const Vec at = game.engine().input.pointer();
    game.Run("click " + std::to_string(at.x) + "," + std::to_string(at.y));
  }

  std::vector<std::string> Hinted() {
    return HintedObjects(game.engine(), [this] {
      game.Run("wait 1.1");  // the button ignores a hasty second press
      game.Do([this] { game.session().hints.ButtonHint_Click(true); });
    });
  }

  bool IsReading() { return !game.session().notes.NoteOpened().empty(); }
  EventRecord& Record() { return game.session().kx_global.Current().events["win_" + token_]; }

  TestGame game;

 private:
  void GoTo(const std::string& room) {
    game.Do([&] { game.session().navigation.GotoRoom(room); });
    game.Run("settle");
  }

  std::string token_;
  std::string chapter_;
  std::string exit_;
};

struct SceneCase {
  std::string token;
  size_t things = 0;
  std::string reward;
  std::string chapter = "level";
  std::string exit = "rm_entrypoint";
};

class HiddenObjectPlay : public ::testing::TestWithParam<SceneCase> {};

TEST_P(HiddenObjectPlay, KeepsEveryStepAndIsWonOnce) {
  Visitor visitor(GetParam().token, GetParam().chapter, GetParam().exit);
  int steps = 0;
  for (const std::string& move : visitor.Solution()) {
    SCOPED_TRACE(move);
    const std::vector<std::string> hinted = visitor.Hinted();
    EXPECT_THAT(hinted, Not(IsEmpty()));
    for (const std::string& object : hinted)
      EXPECT_TRUE(visitor.game.scene().Exists(object)) << object;

    const EventRecord before = visitor.Record();
    visitor.game.Run(move);
    if (move.starts_with("click")) visitor.ClickAgain();
    visitor.game.Run("settle");
    if (visitor.IsReading()) visitor.game.Run("click 512,384\n settle");
    const EventRecord after = visitor.Record();
    if (after.done || after == before) continue;

    ++steps % 3 == 0 ? visitor.Restart() : visitor.LeaveAndReturn();
    ASSERT_EQ(visitor.Record(), after);
  }
  EXPECT_EQ(visitor.Record().found.size(), GetParam().things);

  visitor.game.Run("click obj_int_dialog_ho_button\n settle");
  const Value state = visitor.game.Run("state");
  EXPECT_TRUE(visitor.Record().done);
  EXPECT_THAT(state["room"].AsString(), ::testing::StartsWith("rm_"));
  if (GetParam().reward.empty()) return;
  EXPECT_THAT(state["inventory"].items(), Contains(Value(GetParam().reward)).Times(1));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HiddenObjectPlay,
    ::testing::Values(
        SceneCase{"bearho", 13, "inv_crook"}, SceneCase{"inpantry", 12, "inv_rake"},
        SceneCase{"stainedglassho", 13, "inv_wingsamulet"},
        SceneCase{"fireplaceho", 12, "inv_code"}, SceneCase{"ericsecrets", 13, "inv_monograme"},
        SceneCase{"leavesho", 7, "inv_masks"}, SceneCase{"gordonho", 13, "inv_sac"},
        SceneCase{"oldfireplace", 13, "inv_glasscutter"}, SceneCase{"statuerepair", 16, ""},
        SceneCase{"commodehoext", 12, "inv_wicketkeyext", "levelext", "rm_entrypointext"},
        SceneCase{"pharmacyhoext", 12, "inv_fuchsiaext", "levelext", "rm_entrypointext"}),
    [](const auto& row) { return row.param.token; });

TEST(HiddenObjectPieces, OneDroppedUnderTheHudCanBePickedUpAgain) {
  Visitor visitor("bearho");
  visitor.game.Run(R"(drag spr_bearho_ddd_knife 512,730
                      drag spr_bearho_ddd_knife obj_bearho_unmark_ddd
                      settle)");
  EXPECT_TRUE(visitor.game.scene()["spr_bearho_ddd"].input());
}

TEST(HiddenObjectSteps, ASavedStateThatMakesNoSenseStartsAfresh) {
  // Out of range, of the wrong type, and taken without having been found.
  for (const Value& damage : {Value(7), Value("x"), Value(0)}) {
    Visitor visitor("oldfireplace");
    const Value start = visitor.Record().state;
    visitor.Record().state.Set("bbb", damage);
    visitor.Restart();
    EXPECT_EQ(visitor.Record().state, start);
  }
}

TEST(EricSecrets, OnlyWhatThePageSpeaksOfCanBeTaken) {
  Visitor visitor("ericsecrets");
  visitor.Record().state.Set("page", 5);  // a damaged save must not skip pages either
  visitor.Restart();
  for (const char* later : {"spr_ericsecrets_ccc", "spr_ericsecrets_iii", "obj_ericsecrets_jjj"}) {
    EXPECT_FALSE(visitor.game.scene()[later].input()) << later;
  }
  EXPECT_THAT(visitor.Hinted(),
              ::testing::IsSubsetOf({"spr_ericsecrets_aaa", "spr_ericsecrets_bbb"}));
}

// The blue of a thing that is still shut away is explained by the list's tag, while it shows.
bool TagShows(Visitor& visitor) {
  visitor.game.Run("settle");
  return visitor.game.scene()["spr_int_taskpanel_legend"].visible();
}

TEST(EricSecrets, TheTagShowsWhileThePageHasBlueWords) {
  Visitor visitor("ericsecrets");
  const std::vector<std::string> moves = visitor.Solution();
  ASSERT_EQ(moves[9], "click obj_ericsecrets_jjj");
  ASSERT_EQ(moves[11], "click obj_ericsecrets_kkk");
  for (int move = 0; move < 8; ++move) {
    EXPECT_FALSE(TagShows(visitor)) << moves[move];  // pages one to four have no blue words
    visitor.game.Run(moves[move]);
  }
  EXPECT_TRUE(TagShows(visitor));  // the knife shut in its case
  visitor.Restart();
  EXPECT_TRUE(TagShows(visitor));
  // Open, the case's words are no longer blue; the next page speaks of a covered thing again.
  for (const auto& [move, tag] : {std::pair{8, true}, {9, false}, {10, true}, {11, false}}) {
    visitor.game.Run(moves[move]);
    EXPECT_EQ(TagShows(visitor), tag) << moves[move];
  }
}

TEST(BearHo, ASilhouetteIsBlueAndTaggedOnlyUntilItsStepIsDone) {
  Visitor visitor("bearho");
  const auto blue = [&](const char* key) {
    return visitor.game.scene().Maybe(std::string("spr_bearho_") + key + "_int_blue").Exists();
  };
  ASSERT_TRUE(TagShows(visitor));
  ASSERT_TRUE(blue("ddd") && blue("kkk"));
  visitor.game.Run("drag spr_bearho_ddd_knife obj_bearho_unmark_ddd\n settle");
  EXPECT_FALSE(blue("ddd"));
  EXPECT_TRUE(blue("kkk"));
  EXPECT_TRUE(TagShows(visitor));
  visitor.game.Run("click obj_bearho_unmark_kkk\n settle");
  EXPECT_FALSE(blue("kkk"));
  EXPECT_FALSE(TagShows(visitor));
  visitor.LeaveAndReturn();
  EXPECT_FALSE(blue("ddd") || blue("kkk"));
  EXPECT_FALSE(TagShows(visitor));
}

// The scene's own list strikes a found name through from end to end, as the panel does, and no
// other; a restart redraws it so.
TEST(OldFireplace, AFoundNameOnItsOwnListIsStruckThrough) {
  Visitor visitor("oldfireplace");
  visitor.game.Run(R"(drag spr_oldfireplace_flame_2 spr_oldfireplace_taskpanel_fone
                      settle
                      click spr_oldfireplace_ggg
                      settle)");
  const auto struck = [&](const std::string& key) {
    Scene& scene = visitor.game.scene();
    const Obj name = scene["txt_oldfireplace_panel_text_" + key];
    const Obj strike = scene["spr_oldfireplace_panel_text_" + key + "_strike"];
    if (!strike.visible()) return false;
    const Rect text = name.DrawBounds();
    const Rect line = strike.DrawBounds();
    EXPECT_LT(strike.ToScreen({line.x, 0}).x, name.ToScreen({text.x, 0}).x) << key;
    EXPECT_GT(strike.ToScreen({line.x + line.w, 0}).x, name.ToScreen({text.x + text.w, 0}).x);
    EXPECT_NEAR(strike.ScreenPos().y, name.ScreenPos().y, 1) << key;
    return true;
  };
  EXPECT_TRUE(struck("ggg"));
  EXPECT_FALSE(struck("eee") || struck("kkk") || struck("mmm"));
  visitor.Restart();
  EXPECT_TRUE(struck("ggg"));
  EXPECT_FALSE(struck("kkk"));
}

TEST(OldFireplace, TheTagShowsOnlyWhileABlueNameIsInSight) {
  Visitor visitor("oldfireplace");
  EXPECT_FALSE(TagShows(visitor));  // the chest's scarab is listed under a seal still missing
  visitor.game.Run("drag spr_oldfireplace_flame_3 spr_oldfireplace_taskpanel_fone");
  EXPECT_TRUE(TagShows(visitor));
  visitor.game.Run("click obj_oldfireplace_ddd_unmark");
  EXPECT_FALSE(TagShows(visitor));
  visitor.LeaveAndReturn();
  EXPECT_FALSE(TagShows(visitor));
}

// The sack's line, the only blue one, shows only once the three pictures are whole; until then no
// tag may speak of blue.
TEST(GordonHo, TheTagWaitsForTheSacksLine) {
  Visitor visitor("gordonho");
  const std::vector<std::string> moves = visitor.Solution();
  ASSERT_EQ(moves[12], "click spr_gordonho_mmm_end");
  for (int move = 0; move < 12; ++move) {
    EXPECT_FALSE(TagShows(visitor)) << moves[move];
    visitor.game.Run(moves[move]);
  }
  EXPECT_TRUE(TagShows(visitor));
  visitor.Restart();
  EXPECT_TRUE(TagShows(visitor));
  visitor.game.Run(moves[12]);
  EXPECT_FALSE(TagShows(visitor));
}

TEST(FireplaceHo, ANoteLeftOpenReturnsAndItsFindStillCounts) {
  Visitor visitor("fireplaceho");
  for (const std::string& move : visitor.Solution()) {
    if (visitor.IsReading()) break;
    visitor.game.Run(move + "\n settle");
  }
  visitor.LeaveAndReturn();
  ASSERT_TRUE(visitor.IsReading());
  EXPECT_EQ(visitor.Record().found.size(), 3u);

  // A second reading counts nothing.
  for (const std::string note : {"note11", "note11_tr", "note11"}) {
    visitor.game.Run("click spr_fireplaceho_" + note + "\n settle");
    EXPECT_EQ(visitor.Record().found.size(), 4u);
  }
}

TEST(StainedGlassHo, HastyFindsAreAllKeptAndBreakTheWall) {
  Visitor visitor("stainedglassho");
  const std::vector<std::string> moves = visitor.Solution();
  visitor.game.Run(moves.front());
  visitor.LeaveAndReturn();  // while it is still growing
  EXPECT_EQ(visitor.Record().found.size(), 1u);

  for (size_t i = 1; i + 1 < moves.size(); ++i) visitor.game.Run(moves[i]);
  EXPECT_FALSE(visitor.game.scene()["spr_stainedglassho_mmm"].input());
  visitor.game.Run("settle");
  EXPECT_THAT(visitor.Hinted(), Contains("spr_stainedglassho_mmm"));
}

TEST(StainedGlassHo, TheEyesFollowThePointerUnlessItIsClose) {
  Visitor visitor("stainedglassho");
  for (const std::string pointer : {"900,47", "450,120"}) {
    visitor.game.Run("move " + pointer + "\n wait 0.5");
    EXPECT_EQ(visitor.game.scene()["spr_stainedglassho_eye_1"].pos(), (Vec{536, 47}));
  }
}

TEST(LeavesHo, AnOpenHeapAndAMatchedPairOutlastARestart) {
  Visitor visitor("leavesho");
  for (const std::string spot : {"aaa_1", "aaa_2", "ddd_2"}) {
    visitor.game.Run("click obj_leavesho_" + spot + "\n settle");
  }
  visitor.Restart();
  EXPECT_FALSE(visitor.game.scene().Exists("spr_leavesho_aaa_1_dop_1"));
  // The matched pair lies in view in its raked-open heaps.
  for (const char* thing : {"anm_leavesho_anm_aaa_1", "anm_leavesho_anm_aaa_2"}) {
    ASSERT_TRUE(visitor.game.scene().Exists(thing)) << thing;
    EXPECT_EQ(visitor.game.scene()[thing].alp(), 1) << thing;
  }
  EXPECT_FALSE(visitor.game.scene()["obj_leavesho_ddd_2"].input());
  EXPECT_THAT(visitor.Hinted(), ::testing::ElementsAre("obj_leavesho_ddd_1"));
}

TEST(LeavesHo, TheMasksRibbonGoesWithTheMask) {
  Visitor visitor("leavesho");
  const std::vector<std::string> moves = visitor.Solution();
  for (const std::string& move : std::span(moves).first(moves.size() - 1))
    visitor.game.Run(move + "\n settle");
  const Obj ribbon = visitor.game.scene()["spr_leavesho_ggg_ribbon"];
  EXPECT_EQ(ribbon.alp(), 1) << "it trails from under the heap until the mask is taken";
  visitor.game.Run(moves.back() + "\n wait 0.7");
  ASSERT_EQ(visitor.Record().found.size(), 7u);
  EXPECT_EQ(ribbon.alp(), 0);
}

// The keys beside the mask are a pair like the others: neither half goes while the other stays.
TEST(LeavesHo, TheLastPairStaysWholeBesideTheMask) {
  Visitor visitor("leavesho");
  const std::vector<std::string> moves = visitor.Solution();
  for (const std::string& move : moves) {
    visitor.game.Run(move + "\n settle");
    for (const char* half : {"anm_leavesho_anm_fff_1", "anm_leavesho_anm_fff_2"}) {
      ASSERT_TRUE(visitor.game.scene().Exists(half)) << move << " " << half;
      EXPECT_EQ(visitor.game.scene()[half].alp(), 1) << move << " " << half;
    }
  }
  visitor.Restart();
  for (const char* half : {"anm_leavesho_anm_fff_1", "anm_leavesho_anm_fff_2"}) {
    ASSERT_TRUE(visitor.game.scene().Exists(half)) << half;
    EXPECT_EQ(visitor.game.scene()[half].alp(), 1) << half;
  }
}

TEST(GordonHo, AWrongDropFliesBackAndCanBeTriedAgain) {
  Visitor visitor("gordonho");
  // The place of another thing, no place at all, and its own place in a later picture.
  for (const std::string drop :
       {"aaa spr_gordonho_ccc_place", "aaa 512,730", "eee spr_gordonho_eee_place"}) {
    visitor.game.Run("drag spr_gordonho_" + drop + "\n settle");
    EXPECT_THAT(visitor.Record().found, IsEmpty()) << drop;
  }
  visitor.game.Run("drag spr_gordonho_aaa spr_gordonho_aaa_place\n settle");
  EXPECT_EQ(visitor.Record().state["count"].AsInt(), 1);
}

// A piece set back shows only its gold seam, so its hollow must be gone for the statue's own stone
// to show through; so after a load too, while a piece still lying about leaves its hollow open.
TEST(StatueRepair, AMendedPieceShowsItsSeamAndNoHollow) {
  Visitor visitor("statuerepair");
  visitor.game.Run("click spr_statuerepair_aaa\n settle");
  for (const bool reloaded : {false, true}) {
    if (reloaded) visitor.Restart();
    Scene& scene = visitor.game.scene();
    const Obj hollow = scene.Maybe("spr_statuerepair_aaa_part1");
    EXPECT_TRUE(!hollow.Exists() || !hollow.visible() || hollow.alp() < 0.01) << reloaded;
    EXPECT_EQ(scene["spr_statuerepair_aaa_part2"].alp(), 1) << reloaded;
    EXPECT_EQ(scene["spr_statuerepair_bbb_part1"].alp(), 1) << reloaded;
    EXPECT_EQ(scene["spr_statuerepair_bbb_part2"].alp(), 0) << reloaded;
  }
}

// The sketch is the scene's list: at the win it still shows, with all eight signs lit.
TEST(StatueRepair, TheWonSketchShowsEverySignLit) {
  Visitor visitor("statuerepair");
  const std::vector<std::string> moves = visitor.Solution();
  for (const std::string& move : std::span(moves).first(moves.size() - 1))
    visitor.game.Run(move + "\n settle");
  visitor.game.Run(moves.back());
  ASSERT_EQ(visitor.Record().found.size(), 16u);
  const Obj face = visitor.game.scene()["obj_statuerepair_paper_stage_2"];
  for (const char* wait : {"wait 0.3", "wait 0.6", "settle"}) {
    visitor.game.Run(wait);
    if (!face.Exists()) break;  // the scene has closed
    EXPECT_TRUE(face.visible() && face.active()) << wait;
    EXPECT_EQ(face.alp(), 1) << wait;
    for (const std::string key : {"iii", "jjj", "kkk", "lll", "mmm", "nnn", "ooo", "ppp"}) {
      EXPECT_EQ(visitor.game.scene()["spr_statuerepair_paper_zn_" + key].alp(), 1) << key << wait;
    }
  }
}

// Won, the sketch keeps the bottom of the screen beside the dialog; the bar comes back only as the
// scene is left.
TEST(StatueRepair, TheBarWaitsForTheSceneToBeLeft) {
  Visitor visitor("statuerepair");
  for (const std::string& move : visitor.Solution()) visitor.game.Run(move + "\n settle");
  ASSERT_TRUE(visitor.Record().done);
  const Obj bar = visitor.game.scene()["int_inventory"];
  for (const char* wait : {"wait 0.5", "wait 1", "wait 2"}) {
    visitor.game.Run(wait);
    ASSERT_EQ(visitor.game.Run("state")["room"].AsString(), "ho_statuerepair") << wait;
    EXPECT_TRUE(!bar.visible() || bar.alp() < 0.01) << wait;
    EXPECT_EQ(visitor.game.scene()["obj_statuerepair_paper_stage_2"].alp(), 1) << wait;
  }
  // The mill's own talk may take the bar away again once it is back, so look as it comes.
  visitor.game.Run("click obj_int_dialog_ho_button");
  bool back = false;
  for (int step = 0; step < 30 && !back; ++step) {
    visitor.game.Run("wait 0.1");
    const bool left = visitor.game.Run("state")["room"].AsString() != "ho_statuerepair";
    if (!left) {
      EXPECT_TRUE(!bar.visible() || bar.alp() < 0.01) << step;
    }
    back = left && bar.visible() && bar.alp() == 1;
  }
  EXPECT_TRUE(back);
}

TEST(StatueRepair, ASelectionDoesNotOutlastTheVisit) {
  Visitor visitor("statuerepair");
  for (const std::string& move : visitor.Solution()) {
    if (move.ends_with("iii")) break;
    visitor.game.Run(move + "\n settle");
  }
  visitor.game.Run("click spr_statuerepair_paper_zn_jjj\n settle");
  visitor.LeaveAndReturn();
  EXPECT_EQ(visitor.game.scene()["spr_statuerepair_paper_zn_jjj"].alp(), 0);

  visitor.game.Run("click spr_statuerepair_jjj\n settle");
  EXPECT_EQ(visitor.Record().found.size(), 8u);
  visitor.LeaveAndReturn();
  EXPECT_FALSE(visitor.game.scene()["spr_statuerepair_zn_jjj"].IsAnimating(Channel::kAlp));

  // Paired, the keepsake takes its sign out of the room, for good.
  visitor.game.Run("click spr_statuerepair_jjj\n click spr_statuerepair_paper_zn_jjj\n settle");
  EXPECT_EQ(visitor.Record().found.size(), 9u);
  EXPECT_EQ(visitor.game.scene()["spr_statuerepair_zn_jjj"].alp(), 0);
  visitor.LeaveAndReturn();
  EXPECT_EQ(visitor.game.scene()["spr_statuerepair_zn_jjj"].alp(), 0);
}

}  // namespace
}  // namespace ashenveil
