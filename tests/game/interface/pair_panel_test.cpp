/*
 * Builds a scene of six pairs of covered pieces and plays it by clicking the covers, to check how
 * pairs open, fall back, light up and win. Tree makes the objects in Init, hands the list of tasks
 * to the pair panel when the scene opens and reports each cover that is pressed. PairScene puts
 * that scene into a test level and reads the results from the panel's objects. Object names link
 * the two, so the patterns in AddPiece, AddLid and Cover must agree.
 */
#include "game/interface/panelhopair/pair_panel.h"

#include "game/interface/interface.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

constexpr Rect kThing{-25, -25, 50, 50};
constexpr const char* kTasks[] = {"aaa", "bbb", "ccc", "ddd", "eee", "fff"};
constexpr int kLidFrames = 30;

// The scene ho_tree: a column for each task, a row for each piece. "fff" is the winning task.
template <PairMode kMode>
class Tree : public BareScene {
 public:
  using BareScene::BareScene;

  void Init() override {
    BareScene::Init();
    for (const std::string task : kTasks) {
      tasks_.push_back({task, {AddPiece(task, 1), AddPiece(task, 2)}});
    }
  }

  void PreOpen() override {
    // Init must have filled tasks_ by now. The mode given at the start has to match the one each
    // cover passes on when pressed, so both use kMode.
    pairs().PanelHoPair_Show("tree", tasks_, "fff");
    pairs().ProcessHoPairStart(kMode);
  }
  void PreClose() override { pairs().PanelHoPair_Hide(); }
  bool clk_hint() override {
    pairs().PanelHoPairHintShow();
    return true;
  }

 private:
  HoPairs& pairs() { return session.interface.Find<PairPanel>()->pairs; }

  std::string AddPiece(const std::string& task, int number) {
    const std::string n = std::to_string(number);
    const std::string cover = "obj_tree_" + task + "_close_" + n;
    // A task joins tasks_ only after both its pieces are made, so the size is the column: aaa
    // stands at x 200 and fff at 200 + 120 * 5 = 800. The rows are at y 250 and 400.
    const Vec place{200 + 120 * tasks_.size(), 100 + 150 * number};
    const Obj piece = AddBlock(session, "spr_tree_" + task + "_" + n, name(), kThing).SetPos(place);
    AddBlock(session, cover, name(), kThing).SetPos(place).OnDown([this, cover] {
      pairs().ItemHoPairOpen(cover, kMode);
    });

    // Twins share one contour, such as aaa_contour, while associated pieces have one each, such as
    // fff2_contour. The contour borrows the piece's own picture file.
    const std::string contour = task + (kMode == PairMode::kAlike ? "" : n) + "_contour";
    const std::string& file = engine.assets.FindPicture(piece.props().res)->file;
    engine.assets.Add({.pictures = {{"assets/levels/level/ho_tree/" + contour, file, kThing}}});
    if (kMode == PairMode::kAlike) AddLid(task, n);
    return piece.name();
  }

  void AddLid(const std::string& task, const std::string& n) {
    SceneData data;
    data.rigs.push_back(
        {.clips = {{"anim_open_" + task + n, kLidFrames}, {"anim_close_" + task + n, kLidFrames}}});
    // One object serves both clips: it is named for opening, but the closing clip runs on it too.
    data.objects.push_back({.name = "anm_tree_anim_open_" + task + "_" + n,
                            .parent = name(),
                            .kind = Kind::kClip,
                            .rig = 0});
    scene.Add(std::move(data));
  }

  std::vector<PairTask> tasks_;
};

template <PairMode kMode>
class PairScene : public testing::Test {
 protected:
  void SetUp() override {
    game.Run("jump level use_key");
    Enter(game, "ho_tree");
  }

  static std::string Cover(const std::string& task, int number) {
    return "obj_tree_" + task + "_close_" + std::to_string(number);
  }
  void Open(const std::string& task, int number) {
    game.Run("click " + Cover(task, number) + "\n settle");
  }
  void TakePair(const std::string& task) {
    Open(task, 1);
    Open(task, 2);
  }
  Obj At(const std::string& name) { return game.scene().Maybe(name); }
  Obj Count() { return At("txt_int_panelhopair"); }
  // Gives one mark for each light, a star when it is fully lit, so one pair found reads as *.....
  std::string Lights() {
    std::string lights;
    for (int n = 1; n <= kPairCount; ++n) {
      lights += At("spr_int_panelhopair_check_light_" + std::to_string(n)).alp() == 1 ? '*' : '.';
    }
    return lights;
  }

  TestGame game{TestLevels([](Session& session) {
    session.level.room_names.push_back(RoomOf<Tree<kMode>>("ho_tree"));
    session.level.progress_names.push_back("win_tree");
  })};
};

using Twins = PairScene<PairMode::kAlike>;
using Associations = PairScene<PairMode::kAssociation>;

TEST_F(Twins, AMismatchClosesBothBeforeAThirdCanBeOpened) {
  Open("aaa", 1);
  EXPECT_EQ(At("spr_int_panelhopair_1").props().res, "assets/levels/level/ho_tree/aaa_contour");
  EXPECT_EQ(Count().alp(), 0);

  // The script stops 0.7 s after the second click, while the pair is still closing. A settle here
  // would miss the time in which a third cover refuses the click.
  game.Run("click " + Cover("bbb", 2) + "\n wait 0.7");
  EXPECT_EQ(At("anm_tree_anim_open_aaa_1").clip(), "anim_close_aaa1");
  EXPECT_FALSE(game.Try("click " + Cover("ccc", 1))["ok"].AsBool());
  game.Run("settle");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_ho_tree_things_back"), 1);
  EXPECT_FALSE(At("spr_int_panelhopair_1").Exists());
  EXPECT_EQ(Count().alp(), 1);
  EXPECT_EQ(Lights(), "......");

  TakePair("aaa");
  EXPECT_EQ(Lights(), "*.....");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_hide"), 1);
}

TEST_F(Twins, FoundPairsOutlastARestartAndAnOpenPieceIsCoveredOnReturn) {
  TakePair("aaa");
  TakePair("ccc");
  Open("bbb", 1);
  Enter(game, "rm_yard");
  EXPECT_FALSE(At("int_panelhopair").visible());
  EXPECT_TRUE(At("int_inventory").input());
  Enter(game, "ho_tree");
  // The pair bbb was left half open, so its first cover has to be back for this to click it.
  TakePair("bbb");

  game.Restart();
  game.Run("resume level");
  EXPECT_EQ(Lights(), "***...");
  EXPECT_THAT(Count().ShownText(), testing::EndsWith("3"));
  EXPECT_FALSE(At("spr_tree_ccc_2").Exists() || At(Cover("ccc", 1)).Exists());
  EXPECT_EQ(At("anm_tree_anim_open_ccc_1").clip(), "anim_close_ccc1");
}

TEST_F(Twins, TheHintShowsThePartnerOfAnOpenPiece) {
  // Number 2 is the open piece, so the hint must fall on number 1 and not on what is already in
  // sight.
  Open("ddd", 2);
  game.Run("click obj_int_button_hint_button\n wait 0.2");
  EXPECT_TRUE(At("pfx_int_effects_ho_hint_spr_tree_ddd_1").Exists());
  EXPECT_FALSE(At("pfx_int_effects_ho_hint_spr_tree_ddd_2").Exists());
}

TEST_F(Associations, SixPairsWinAndTheWinningTaskLeavesNoLock) {
  Open("fff", 2);
  EXPECT_EQ(At("spr_int_panelhopair_wintask").props().res,
            "assets/levels/level/ho_tree/fff2_contour");
  Open("fff", 1);
  EXPECT_EQ(Count().props().text, "str_int_panelhopair_associations");
  EXPECT_FALSE(At("spr_int_panelhopair_wintask").Exists());

  // With fff done first, these four make five pairs. The winning task does not end the scene by
  // itself; the sixth pair, eee, does.
  for (const char* task : {"aaa", "bbb", "ccc", "ddd"}) TakePair(task);
  EXPECT_FALSE(game.session().progress.IsEventDone("win_tree"));
  TakePair("eee");
  game.Run("wait 1");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_tree"));
  EXPECT_TRUE(At("int_dialog_ho").visible());
  EXPECT_EQ(Lights(), "******");
  EXPECT_EQ(Count().ShownText(), "");
}

}  // namespace
}  // namespace ashenveil
