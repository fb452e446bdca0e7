// Every puzzle, mini-game and hidden-object scene of the main chapter, left half done.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/levels/level/mg_hunterpuzzle/tile_board.h"
#include "game/levels/level/progress_names.h"
#include "game/levels/level/rm_hunterhome/safe_board.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "tests/playthrough/save_file.h"
#include "tests/playthrough/snapshot.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Where a puzzle differs from the rest.
struct Quirks {
  bool has_board = true;       // a game of pure skill begins anew with every visit
  bool has_buttons = true;     // reset and skip
  bool keeps_round = false;    // a reset only goes back to the start of the round
  bool reset_repeats = false;  // a reset only shows the task again
  std::string half_move;       // where the whole solution is a single move
  std::string passing;  // part of a picture's name: a selection or the like, which is not saved
  bool turns_freely = false;  // which way its pieces face means nothing
  bool saves_start = false;   // its start board is saved as soon as it is first laid out
};

const std::map<std::string, Quirks> kQuirks = {
    {"win_aftermuseum", {.turns_freely = true}},
    {"win_alcove", {.has_board = false}},
    {"win_balance", {.has_board = false}},
    {"win_battle", {.saves_start = true}},
    {"win_chest", {.has_buttons = false}},
    {"win_clockmg", {.passing = "_arrow_"}},
    {"win_code", {.has_buttons = false}},
    {"win_goal", {.passing = "_sh "}},
    {"win_gordonnotes", {.reset_repeats = true}},
    {"win_hunterpuzzle", {.saves_start = true}},
    {"win_insects", {.turns_freely = true, .saves_start = true}},
    {"win_millentrance", {.passing = "_controller_"}},
    {"win_music", {.keeps_round = true, .passing = "cube_good", .saves_start = true}},
    {"win_portrait", {.passing = "portrait_light", .saves_start = true}},
    {"win_tosmallhall", {.half_move = "drag spr_tosmallhall_arrow2 300,450"}},
    {"win_toworkshop", {.passing = "/fog"}},
    {"win_transform", {.saves_start = true}},
};

// A board may have hundreds of possible faults; an even spread of them is tried.
constexpr size_t kMostFaults = 12;

EventList Wins() {
  EventList events = MainChapterEvents();
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("win_"); });
  return events;
}

class Boards : public testing::TestWithParam<std::string> {
 protected:
  struct Halfway {};

  void SetUp() override {
    game.Run("jump level " + event);
    player.Enter(event);
    fresh = Save();
  }

  std::string Save() { return game.game().kx_global.ToValue().Dump(); }
  void Load(const std::string& save) {
    StartOn(game, save);
    Resume();
  }

  // The skip button's charge runs on by itself.
  EventRecord Record() {
    EventRecord record = game.game().kx_global.Current().events[event];
    record.skiptimer.reset();
    return record;
  }

  // Solves it, and calls `moved` with the count so far whenever a move has changed the record.
  void Solve(const std::function<void(int moves)>& moved) {
    player.before_press = [&, last = Record(), moves = 0]() mutable {
      if (std::exchange(last, Record()) != last && !last.done) moved(++moves);
    };
    try {
      player.Play(event);
    } catch (const Halfway&) {
      player.Settle();
    }
    player.before_press = {};
  }

  int CountMoves() {
    int count = 0;
    Solve([&count](int moves) { count = moves; });
    Load(fresh);
    return count;
  }

  void Resume() {
    game.Run("resume level");
    player.Enter(event);
  }

  Snapshot LastingLayout() {
    Snapshot lasting;
    for (const std::string& fact : Layout(player)) {
      if (!quirks.passing.empty() && fact.find(quirks.passing) != std::string::npos) continue;
      lasting.insert(quirks.turns_freely ? fact.substr(0, fact.find(", turned")) : fact);
    }
    return lasting;
  }

  void ExpectARestartChangesNothing() {
    const Snapshot layout = LastingLayout();
    const EventRecord record = Record();
    game.Restart();
    Resume();
    EXPECT_EQ(Record().state.Dump(), record.state.Dump());
    EXPECT_TRUE(Record() == record);
    EXPECT_EQ(Differences(layout, LastingLayout()), "");
  }

  void PlayHalf() {
    if (!quirks.has_board) return;
    if (!quirks.half_move.empty()) {
      player.Run(quirks.half_move + "\n settle");
      return;
    }
    const int half = (CountMoves() + 1) / 2;
    ASSERT_GT(half, 0) << "no move is ever saved";
    Solve([half](int moves) {
      if (moves == half) throw Halfway();
    });
  }

  // The solution only fits a board that is back at its start.
  void ExpectResetWorks() {
    const Snapshot layout = Layout(player);
    const EventRecord record = Record();
    player.Run("click obj_int_button_reset\n settle");
    if (quirks.has_board && !quirks.reset_repeats) {
      EXPECT_TRUE(Record() != record || Layout(player) != layout);
    }
    if (!quirks.keeps_round) player.Play(event);
  }

  const std::string event = GetParam();
  const Quirks quirks = kQuirks.contains(event) ? kQuirks.at(event) : Quirks();
  TestGame game;
  Player player{game, {.wants_tips = false}};
  std::string fresh;
};

TEST_P(Boards, OutlastARestartHalfwayAndCanBeResetAndSkipped) {
  if (player.Room().starts_with("ho_")) {
    const int half = CountMoves() / 2;
    ASSERT_GT(half, 0);
    return Solve([&](int moves) {
      if (moves == half) ExpectARestartChangesNothing();
    });
  }
  PlayHalf();
  if (quirks.has_board) ExpectARestartChangesNothing();
  const std::string half_done = Save();

  ASSERT_EQ(game.session().minigames.current_mg().empty(), !quirks.has_buttons);
  if (quirks.has_buttons) ExpectResetWorks();
  Load(half_done);
  WinHalfDone(game, event);
}

// Only a move, a reset or a win of its own writes a board.
TEST_P(Boards, OpeningOneSavesNoBoardUnlessItsRulesSaySo) {
  if (player.Room().starts_with("ho_")) return;
  EXPECT_EQ(Record().state.IsNull(), !quirks.saves_start) << Record().state.Dump();
}

TEST_P(Boards, CanBeWonFromASpoiltSave) {
  PlayHalf();
  Value save = *Value::Parse(Save());
  Value& record = save.Slot("progress").Slot("std").Slot(event);
  Value board = record;
  for (const char* key : {"done", "start", "skiptimer"}) board.Erase(key);

  const std::vector<Value> faults = Spoilt(board);
  for (size_t i = 0; i < faults.size(); i += faults.size() / kMostFaults + 1) {
    SCOPED_TRACE(faults[i].Dump());
    for (const auto& [key, sound] : board.entries()) record.Set(key, faults[i][key]);
    StartOn(game, save.Dump());
    Resume();
    // A fault may make another sound board, which neither a skip nor the solution would win.
    if (!quirks.has_buttons && Record().state == record["state"]) continue;
    WinHalfDone(game, event);
  }
}

INSTANTIATE_TEST_SUITE_P(MainChapter, Boards, testing::ValuesIn(Wins()),
                         [](const auto& row) { return row.param; });

// The winning click is not saved, so a quit during the win leaves it to be made again; once the
// cover is open the board is saved as it stands.
TEST(Fountain, SavesItsBoardAtTheEndOfTheWinOnly) {
  TestGame game;
  Player player{game, {.wants_tips = false}};
  game.Run("jump level win_fountain");
  player.Enter("win_fountain");
  const auto board = [&] { return game.game().kx_global.Current().events["win_fountain"].state; };
  Value before_win;
  player.before_press = [&] { before_win = board(); };
  player.Play("win_fountain");
  EXPECT_NE(before_win.Dump(), "[1,1,1,1,1,1,1,1,1,1,1]");
  EXPECT_EQ(board().Dump(), "[1,1,1,1,1,1,1,1,1,1,1]");
}

// A sorted remedy chest says so on every drawer, right after the win and on any later visit.
TEST(RemedyChest, OnceSortedGlowsOnEveryDrawer) {
  TestGame game;
  Player player{game, {.wants_tips = false}};
  const auto unlit_drawers = [&] {
    std::vector<std::string> unlit;
    for (int row = 1; row <= 5; ++row) {
      for (int column = 1; column <= 3; ++column) {
        const std::string glow = fmt::format("spr_medecinemg_paper_{}_{}_trash_good", row, column);
        if (game.scene()[glow].alp() < 0.5) unlit.push_back(glow);
      }
    }
    return unlit;
  };
  game.Run("jump level win_medecinemg");
  player.Enter("win_medecinemg");
  player.Play("win_medecinemg");
  EXPECT_EQ(unlit_drawers(), std::vector<std::string>{});
  game.Run("jump level get_ingredient");
  player.GoTo("mg_medecinemg");
  EXPECT_EQ(unlit_drawers(), std::vector<std::string>{});
}

// Which pieces of a saved board lie where they belong; a board not yet saved is the start board.
template <typename Board>
std::function<std::vector<bool>(const Value&)> HomesOn(int pieces,
                                                       bool (*at_home)(const Board&, int)) {
  return [=](const Value& saved) {
    const Board board = saved.IsNull() ? Board{} : Board::FromValue(saved).value();
    std::vector<bool> home;
    for (int piece = 0; piece < pieces; ++piece) home.push_back(at_home(board, piece));
    return home;
  };
}

// The lodge's swapping puzzles set a piece in gold while it lies where it belongs, and only then.
TEST(LodgePuzzles, SetInGoldExactlyThePiecesThatAreHome) {
  struct Case {
    std::string event;
    std::string solution;
    std::string piece;  // the name of piece n, less its number
    std::function<std::vector<bool>(const Value&)> home;
  };
  const std::vector<Case> cases = {
      {"win_hunterpuzzle", "game/levels/level/mg_hunterpuzzle/solution.txt", "spr_hunterpuzzle_",
       HomesOn<TileBoard>(TileBoard::kTiles, [](const TileBoard& board,
                                                int tile) { return board.slots[tile] == tile; })},
      {"win_safe", "game/levels/level/rm_hunterhome/safe.solution.txt", "spr_safe_cell_",
       HomesOn<SafeBoard>(SafeBoard::kPieces,
                          [](const SafeBoard& board, int piece) {
                            return board.state[piece] == SafeBoard::kWinState[piece];
                          })},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.event);
    TestGame game;
    Player player{game, {.wants_tips = false}};
    game.Run("jump level " + row.event);
    player.Enter(row.event);
    const auto check = [&](const std::string& when) {
      const std::vector<bool> home = row.home(player.Board(row.event));
      for (size_t piece = 0; piece < home.size(); ++piece) {
        const std::string mark = row.piece + std::to_string(piece + 1) + "_home";
        EXPECT_EQ(game.scene()[mark].alp(), home[piece] ? 1 : 0) << mark << " " << when;
      }
      return home;
    };
    check("at the start");
    // The first dozen clicks of the solution bring some pieces home and leave others out.
    std::ifstream solution(row.solution);
    std::string script;
    int clicks = 0;
    for (std::string line; clicks < 12 && std::getline(solution, line);) {
      if (!line.starts_with("click ")) continue;
      script += line + "\n";
      ++clicks;
    }
    player.Run(script + "settle");
    const std::vector<bool> home = check("after some moves");
    const auto at_home = std::count(home.begin(), home.end(), true);
    EXPECT_GT(at_home, 0);
    EXPECT_LT(at_home, static_cast<long>(home.size()));
  }
}

}  // namespace
}  // namespace ashenveil
