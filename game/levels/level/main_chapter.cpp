/*
 * Starts the main chapter and holds its list of tasks. Start adds the widgets, registers two
 * actions that can add optional ones later, and fills the level's tables; the inventory and the
 * tutorial follow, and the first room is loaded last. The order matters, since each stage may use
 * what the earlier ones set up.
 */
#include "game/levels/level/main_chapter.h"

#include "game/interface/cube/cube.h"
#include "game/interface/interface.h"
#include "game/levels/level/progress_names.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

constexpr double kCubeLayer = -999;
constexpr double kSimonLayer = 14;

// The text of the n-th is "leveltask_<n>".
std::vector<LevelTask> Tasks() {
  // A task's number is its place in this list, so a row put in or taken out shifts the texts of
  // all the rows after it.
  return {
      {"clk_entrypointfirst", "clk_logjamdoor"},
      {"opn_mansion"},
      {"dlg_mansion_robert1", "get_ericbagletters"},
      {"dlg_mansion_robert2"},
      {"dlg_henriettahouse_henrietta1"},
      {"dlg_henriettahouse_henrietta2", "opn_ruins"},
      {"clk_ruinsfirst"},
      {"use_statuesplane"},
      {"opn_inmill", "win_secretdoor"},
      {"get_forestmap"},
      {"clk_atworkshopfirst"},
      {"use_planks", "opn_tristanworkshop"},
      {"get_oliviascetch2"},
      {"get_oliviastatue"},
      {"clk_frontgardenfirst"},
      {"opn_atmuseum", "win_transform"},
      {"opn_grandhall"},
      {"dlg_grandhall_oliviastatue2", "opn_smallhall"},
      {"clk_outro2"},
      {"dlg_statuepark_maya1"},
      {"clk_firsttobreakage"},
      {"dlg_statuepark_maya2"},
      {"opn_hunterhome"},
      {"dlg_tradingroom_oliviastatue3"},
      {"dlg_breakage_eric1"},
      {"win_battle"},
  };
}

}  // namespace

void MainChapter::Start(const StartParam& param) {
  // Must come before level_inv_.Init(), as the suitcase's description looks up a widget and uses
  // it at once.
  session.interface.AddChapterWidgets();
  // Both actions capture this chapter, so they must not be called once it is gone.
  engine.actions.Add("level.CubeAdd", [this](const Value&) { CubeAdd(); });
  engine.actions.Add("level.SimonAdd", [this](const Value&) { SimonAdd(); });
  FillTables();
  level_inv_.Init();
  tutorial_.TutorInit();
  // By now the tables, items and tutorial are in place for the room to find; param.jump is passed
  // on for a start further into the story.
  session.level.LevelLoad("rm_entrypoint", param.jump);
  AfterLoad();
}

void MainChapter::CubeAdd() {
  session.interface.WidgetAdd(InterfaceWidget_Cube, kCubeLayer);
  // Sent after the cube is added, so that it is there to receive the event; SimonAdd sends
  // nothing.
  session.queue.CallEventHandler(kLevelLoaded);
}

void MainChapter::SimonAdd() { session.interface.WidgetAdd(InterfaceWidget_Simon, kSimonLayer); }

void MainChapter::FillTables() {
  ListRooms();
  Level& level = session.level;
  level.progress_names = MainChapterEvents();
  level.level_tasks = Tasks();
}

}  // namespace ashenveil
