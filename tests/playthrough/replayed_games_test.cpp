// The mini-games played again from the extras: how a replay keeps, refuses and forgets its board,
// how it is left, and the ways in which a few of them play differently from the story's.

#include "engine/bus.h"
#include "engine/messages.h"
#include "game/levels/level/mg_battle/battle_board.h"
#include "game/levels/level/mg_battle/battle_duel.h"
#include "game/levels/level/mg_battle/battle_stage.h"
#include "game/levels/level/mg_hunterpuzzle/tile_board.h"
#include "game/levels/level/mg_toworkshop/forest_board.h"
#include "game/levels/levelext/mg_woodyext/resin_board.h"
#include "game/rules/locks.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/place.h"
#include "game/shell/pointer_shapes.h"
#include "game/shell/room_switcher.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

struct Replayed {
  std::string token;     // "balance"
  std::string location;  // whose gate leads back: "garden"
  LevelId chapter = LevelId::kLevel;
};

const std::vector<Replayed>& AllGames() {
  static const std::vector<Replayed> games = {
      {"aftermuseum", "smallhall"},
      {"balance", "garden"},
      {"battle", "breakage"},
      {"clockmg", "mansion"},
      {"hunterpuzzle", "estate"},
      {"insects", "smallhall"},
      {"medecinemg", "henriettahouse"},
      {"music", "ruins"},
      {"toworkshop", "watermill"},
      {"transform", "atmuseum"},
      {"puzzleext", "watermillext", LevelId::kLevelExt},
      {"shopmgext", "villageext", LevelId::kLevelExt},
      {"woodyext", "forestext", LevelId::kLevelExt},
  };
  return games;
}

// Every number of a saved board pushed out of any range that a board has.
Value OutOfRange(const Value& board) {
  if (board.IsNumber()) return Value(99);
  Value changed = board.IsMap() ? Value::Map() : board.IsList() ? Value::List() : board;
  for (const Value& item : board.items()) changed.Push(OutOfRange(item));
  for (const auto& [key, item] : board.entries()) changed.Set(key, OutOfRange(item));
  return changed;
}

class ReplayedGames : public testing::Test {
 protected:
  explicit ReplayedGames(Options options = {.developer = true, .drive = true})
      : game(AllLevels(), options) {}

  // A profile with a game begun, whose records a test may then change.
  void Begin() {
    if (!std::exchange(begun, true)) game.Run("jump level opn_mansion");
  }
  // As the extras would, with the replay's record as it is saved.
  void Enter(const std::string& token) {
    Begin();
    game.game().kx_global.MOD_MASTERSCR_GOTO_ROOM = "mg_" + token + "scr";
    game.game().SaveProfiles();
    game.Run("resume levelscr");
  }
  void LeaveByGate(const Replayed& replay) {
    game.Run("click grm_" + replay.token + "scr_" + replay.location + "\n settle");
  }

  EventRecord& Record(const std::string& token) {
    return game.game().kx_global.Of(ProgressType::kScr).events["win_" + token + "scr"];
  }
  std::string Room() { return game.session().room.GetCurrent(); }
  Obj Get(const std::string& name) { return game.scene()[name]; }
  void Skip() {
    game.Do([this] { game.session().level.FindPlace(Room())->Skip(); });
  }

  // The story's solution, under the replay's names.
  std::vector<std::string> Solution(const Replayed& replay) {
    return ReplaySolutionLines(replay.chapter, "mg_" + replay.token);
  }
  void Solve(const Replayed& replay) {
    SolveReplayed(player, replay.chapter, "mg_" + replay.token);
  }

  // Every record of the story, and the achievements.
  Value Story() {
    const Value saved = game.game().kx_global.ToValue();
    return Value::List({saved["achievements"], saved["progress"]["std"], saved["progress"]["ext"]});
  }

  TestGame game;
  Player player{game, {.level = LevelId::kLevelScr}};
  bool begun = false;  // a game has been begun
};

class EachReplayedGame : public ReplayedGames, public testing::WithParamInterface<Replayed> {
 protected:
  // The first of its solution, where it has one.
  void FirstMove() {
    for (const std::string& line : Solution(replay)) {
      if (line.starts_with("#")) continue;
      game.Run(line + "\n settle");
      return;
    }
  }

  const Replayed& replay = GetParam();
};

TEST_P(EachReplayedGame, ADamagedBoardGivesWayToTheStartAndTheWinForgetsTheGame) {
  Begin();
  const Value story = Story();
  Record(replay.token).state = Value::Parse(R"({"map": [[9, 9]], "lvl": 7, "score": "x"})").value();
  Enter(replay.token);
  ASSERT_EQ(Room(), "mg_" + replay.token + "scr");

  Solve(replay);  // it only wins from the start
  player.Settle();
  EXPECT_EQ(Room(), "rm_extra");
  EXPECT_FALSE(Record(replay.token).start);
  EXPECT_FALSE(Record(replay.token).done);
  EXPECT_TRUE(Record(replay.token).state.IsNull()) << Record(replay.token).state.Dump();
  EXPECT_EQ(Story(), story) << "a replay gives, opens and counts nothing";
}

TEST_P(EachReplayedGame, LeftByItsGateItComesBackAsItStood) {
  Enter(replay.token);
  FirstMove();
  const Value board = Record(replay.token).state;
  LeaveByGate(replay);
  EXPECT_EQ(Room(), "rm_extra");
  EXPECT_TRUE(Record(replay.token).start);
  EXPECT_EQ(Record(replay.token).state, board);

  Enter(replay.token);
  game.Run("settle");
  EXPECT_EQ(Record(replay.token).state, board);
  game.Run("click obj_int_button_reset\n settle");
  Solve(replay);
  player.Settle();
  EXPECT_EQ(Room(), "rm_extra");
}

TEST_P(EachReplayedGame, ABoardOutOfRangeGivesWayToTheStart) {
  Enter(replay.token);
  FirstMove();
  LeaveByGate(replay);
  Record(replay.token).state = OutOfRange(Record(replay.token).state);
  Enter(replay.token);
  Solve(replay);
  player.Settle();
  EXPECT_EQ(Room(), "rm_extra");
}

INSTANTIATE_TEST_SUITE_P(All, EachReplayedGame, testing::ValuesIn(AllGames()),
                         [](const auto& test) { return test.param.token; });

const Replayed& Game(const std::string& token) {
  return *std::ranges::find(AllGames(), token, &Replayed::token);
}

// ---- The frame ----

class ReplayedGamesOnAPhone : public ReplayedGames {
 protected:
  ReplayedGamesOnAPhone()
      : ReplayedGames({.platform = "android", .developer = true, .drive = true}) {}

  // Its pieces are dragged, so the phone's own drags are off until the level goes.
  void ExpectDragsComeBack(const std::string& token) {
    Enter(token);
    EXPECT_TRUE(game.Traced("SetDragMode false"));
    EXPECT_FALSE(game.Traced("SetDragMode true"));
    LeaveByGate(Game(token));
    EXPECT_EQ(Room(), "rm_extra");
    EXPECT_TRUE(game.Traced("SetDragMode true"));
  }
};

TEST_F(ReplayedGamesOnAPhone, TheDuelGivesThePhoneItsDragsBack) { ExpectDragsComeBack("battle"); }
TEST_F(ReplayedGamesOnAPhone, TheChestGivesThePhoneItsDragsBack) {
  ExpectDragsComeBack("medecinemg");
}

TEST_F(ReplayedGames, ItsBackGateTakesTheLowerHalfAsInTheStory) {
  game.Run("jump level win_balance\n call common.GotoRoom(\"mg_balance\")\n settle");
  const std::optional<Rect> story = Get("grm_balance_garden").props().input_rect;
  begun = true;
  Enter("balance");
  EXPECT_EQ(Get("grm_balancescr_garden").props().input_rect, story);
}

TEST_F(ReplayedGames, TheMazesHearNoRelayoutOnceLeft) {
  Enter("toworkshop");
  LeaveByGate(Game("toworkshop"));
  ASSERT_EQ(Room(), "rm_extra");
  game.Do([this] { game.engine().bus.Send(Event_Application_Relayout); });
  game.Run("settle");
}

// ---- Faults that the games must not have ----

TEST_F(ReplayedGames, QuickLastFragmentsWinOnce) {
  Enter("woodyext");
  const std::vector<std::string> solution = Solution(Game("woodyext"));
  for (size_t line = 0; line + 6 < solution.size(); ++line) game.Run(solution[line]);
  game.Run("click spr_woodyextscr_color22\n click spr_woodyextscr_color11");
  game.Run("click spr_woodyextscr_color23\n settle");
  EXPECT_EQ(Room(), "rm_extra");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_win_woody"), 1);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_mg_win"), 1);
}

TEST_F(ReplayedGames, AFragmentLeavesTheLockOfAResetAlone) {
  Enter("woodyext");
  game.Run("click spr_woodyextscr_color9\n settle\n click spr_woodyextscr_color8");
  game.Run("click obj_int_button_reset\n wait 0.3");
  EXPECT_TRUE(game.session().locks.locked());
}

TEST_F(ReplayedGames, ADialLetGoLeavesTheArrowsOfTheOthersWorking) {
  Enter("clockmg");
  game.Run("click obj_clockmgscr_controller_1_drag\n click obj_clockmgscr_controller_1_drag");
  game.Run("click obj_clockmgscr_controller_2_drag\n settle");
  const Value before = Record("clockmg").state;
  game.Run("down spr_clockmgscr_controller_2_arrow_right\n wait 0.5\n up\n settle");
  EXPECT_NE(Record("clockmg").state, before);
}

TEST_F(ReplayedGames, AMazeRestoredPastTheFirstShowsOnlyItself) {
  Begin();
  Record("toworkshop").state = ForestBoard(3).ToValue();
  Enter("toworkshop");
  for (int maze = 1; maze <= 3; ++maze) {
    EXPECT_EQ(Get("spr_toworkshopscr_lvl" + std::to_string(maze)).visible(), maze == 3) << maze;
    EXPECT_EQ(Get("spr_toworkshopscr_final_" + std::to_string(maze)).visible(), maze == 3) << maze;
  }
  EXPECT_TRUE(Get("spr_toworkshopscr_arch").visible());
}

TEST_F(ReplayedGames, ADroppedCardShowsThePointerAgain) {
  Enter("medecinemg");
  game.Run("drag spr_medecinemgscr_paper_1_1 spr_medecinemgscr_paper_2_2");
  EXPECT_EQ(game.engine().display.cursor(), CURSOR_DEFAULT);
  game.Run("settle\n drag spr_medecinemgscr_paper_1_2 60,700");
  EXPECT_EQ(game.engine().display.cursor(), CURSOR_DEFAULT);
}

// The developer's skip waits for the turn, and then wins once.
TEST_F(ReplayedGames, ASkipWhileATurnSettlesWinsTheDuelOnce) {
  Enter("battle");
  const BattleBoard board = BattleBoard::FromValue(Record("battle").state).value();
  const BattleBoard::Move move = board.Moves().front();
  for (const GridCell cell : move) game.Run("click " + BattleDuel::ControlName("battlescr", cell));
  game.Run("wait 0.3");
  ASSERT_TRUE(game.session().locks.locked()) << "the turn is under way";
  Skip();
  game.Run("settle");
  EXPECT_EQ(Room(), "mg_battlescr");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_win_battle"), 0);
  Skip();
  Skip();
  game.Run("settle");
  EXPECT_EQ(Room(), "rm_extra");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_win_battle"), 1);
}

TEST_F(ReplayedGames, AResetInTheFirstTickOfAWalkIsAFallBackToTheStart) {
  Enter("balance");
  const Obj log = Get("obj_balancescr_layer_up");
  const Vec start = log.pos();
  game.Run("move 512,300\n click obj_balancescr_start\n click obj_int_button_reset");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_reset_balance"), 1) << "the HUD takes clicks in a walk";
  game.Run("wait 1.2");
  EXPECT_EQ(log.pos(), start);
  EXPECT_TRUE(Get("obj_balancescr_start").input());
  // A walk with her steady crosses afterwards.
  FindSolver(LevelId::kLevel, "win_balance", {})(player);
  player.Settle();
  EXPECT_EQ(Room(), "rm_extra");
}

TEST_F(ReplayedGames, EachSideOfTheLogWarnsOnceWhileItIsNear) {
  Enter("balance");
  game.Run("move 512,300\n click obj_balancescr_start\n move 12,300\n wait 0.35");
  game.Run("move 1012,300\n wait 0.7\n move 512,300\n wait 0.5");
  EXPECT_EQ(Get("fx_balancescr_fx_blood_left").alp(), 0);
  EXPECT_EQ(Get("fx_balancescr_fx_blood_right").alp(), 1) << "its fade is not begun anew each tick";
  EXPECT_EQ(game.sounds().TimesPlayed("aud_danger"), 2);
  EXPECT_TRUE(game.sounds().IsPlaying("aud_danger"));
}

// ---- Where a replay plays differently ----

TEST_F(ReplayedGames, EveryBirdThatMovesClicks) {
  Enter("aftermuseum");
  game.Run("click spr_aftermuseumscr_button_1\n settle");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_chip_replace"), 4);
}

TEST_F(ReplayedGames, TheChosenTriangleOutlastsAReset) {
  Enter("hunterpuzzle");
  const TileBoard start;
  int neighbour = 1;
  while (!TileBoard::ShareEdge(start.slots[0], start.slots[neighbour])) ++neighbour;
  game.Run("click spr_hunterpuzzlescr_1\n click obj_int_button_reset\n settle");
  game.Run("click spr_hunterpuzzlescr_" + std::to_string(neighbour + 1) + "\n settle");
  TileBoard swapped = start;
  swapped.slots.Swap(0, neighbour);
  EXPECT_EQ(Record("hunterpuzzle").state, swapped.ToValue());
}

TEST_F(ReplayedGames, TheCompassLightsTheArrowUnderThePointer) {
  Enter("toworkshop");
  game.Run("move spr_toworkshopscr_arrow_2\n wait 0.5");
  EXPECT_EQ(Get("spr_toworkshopscr_arrow_2_light").alp(), 1);
  game.Run("move 100,100\n wait 0.5");
  EXPECT_EQ(Get("spr_toworkshopscr_arrow_2_light").alp(), 0);
}

TEST_F(ReplayedGames, CardsCrossOverTheTopBeforeTheChestIsJudged) {
  Enter("medecinemg");
  const Value before = Record("medecinemg").state;
  game.Run("drag spr_medecinemgscr_paper_1_1 spr_medecinemgscr_paper_2_2\n wait 0.6");
  EXPECT_TRUE(game.session().locks.locked());
  EXPECT_EQ(Record("medecinemg").state, before);
  game.Run("wait 0.5");
  EXPECT_FALSE(game.session().locks.locked());
  EXPECT_NE(Record("medecinemg").state, before);
}

TEST_F(ReplayedGames, TheResinsSoundRunsOutOnItsOwn) {
  Enter("woodyext");
  game.Run("click spr_woodyextscr_color3\n settle\n click obj_woodyextscr_blue_input\n settle");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_liquid"), 1);
  EXPECT_TRUE(game.sounds().IsPlaying("aud_liquid"));
}

TEST_F(ReplayedGames, ASkipLeavesSpiltResinWhereItIs) {
  ResinBoard board;
  int red = 1;
  while (ResinBoard::Goal(red) != ResinBoard::kRed) ++red;
  board.at(red) = {.resin = ResinBoard::kBlue, .pushed = true};
  Begin();
  Record("woodyext").state = board.ToValue();
  Enter("woodyext");
  const std::string spilt = "get spr_woodyextscr_color" + std::to_string(red);
  const double blue = game.Run(spilt)["color_r"].AsNumber();
  Skip();
  game.Run("wait 0.3");
  EXPECT_EQ(game.Run(spilt)["color_r"].AsNumber(), blue);
  game.Run("settle");
  EXPECT_EQ(Room(), "rm_extra");
}

// The story's piano tells the ruins of each move by its win event; a replay has no ruins to tell,
// and fires the event only as it is won.
TEST_F(ReplayedGames, TheMusicGameFiresItsWinEventOnlyAsItIsWon) {
  Enter("music");
  int fired = 0;
  game.session().queue.AddSubscriber("win_musicscr", [&fired] { ++fired; });
  const std::vector<std::string> lines = Solution({"music", "ruins"});
  ASSERT_FALSE(lines.empty());
  for (size_t line = 0; line + 1 < lines.size(); ++line) game.Run(lines[line] + "\n settle");
  EXPECT_EQ(fired, 0);
  game.Run(lines.back() + "\n settle");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Room(), "rm_extra");
}

// Digits are the types of the blocks, row by row.
BattleBoard Laid(const std::array<std::string, BattleBoard::kRows>& rows) {
  BattleBoard board;
  for (const GridCell cell : BattleBoard::Grid::Cells()) {
    board[cell].type = static_cast<BlockType>(rows[cell.row][cell.column] - '0');
  }
  return board;
}

// The replay refills as the story does. Were ash drawn without the story's cap, a board that is
// full of it would stay so, and each turn would take back what the last had won.
TEST_F(ReplayedGames, TheDuelDrainsABoardFullOfAsh) {
  Begin();
  Record("battle").state =
      Laid({"3211424", "3132244", "1413123", "2233213", "2234424", "3324211"}).ToValue();
  Enter("battle");
  FindSolver(LevelId::kLevel, "win_battle", {})(player);
  player.Settle();
  EXPECT_EQ(Room(), "rm_extra");
}

// A replay times a charge by the length of the sum of its two ends, and so keeps it longer in the
// air than the story does, which times it by their distance.
TEST_F(ReplayedGames, TheDuelsChargesFlyForTheSumOfTheirEnds) {
  // Leaves and rain on diagonals, with one move: the fifth of the bottom row and the bell above
  // it, which lines up three bells in the corner.
  const BattleBoard board =
      Laid({"3413413", "1341341", "4134134", "3413413", "1343141", "4134311"});
  Begin();
  Record("battle").state = board.ToValue();
  Enter("battle");
  ASSERT_EQ(Record("battle").state, board.ToValue());
  constexpr double kChargeSpeed = 1100;
  const Vec goal = Get("obj_battlescr_fx_fly_place_good").pos();
  double shortest = 1e9;
  for (int column = 4; column < BattleBoard::kColumns; ++column) {
    const Vec from = BattleStage::CentreOf({BattleBoard::kRows - 1, column});
    shortest = std::min(shortest, (goal + from).Length() / kChargeSpeed);
  }
  game.Run("click " + BattleDuel::ControlName("battlescr", {4, 4}));
  game.Run("click " + BattleDuel::ControlName("battlescr", {5, 4}));
  const int64_t swapped = game.engine().ticks();
  while (game.sounds().TimesPlayed("aud_rounds_glow") == 0 &&
         game.engine().ticks() - swapped < 3 * kTicksPerSecond) {
    game.Run("wait 0.016");
  }
  const double flown = static_cast<double>(game.engine().ticks() - swapped) / kTicksPerSecond -
                       BattleStage::kSwapTime;
  // Give or take the spread of its time, of its landing place and a tick.
  EXPECT_NEAR(flown, shortest, 0.1);
}

}  // namespace
}  // namespace ashenveil
