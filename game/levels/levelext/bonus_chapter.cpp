/*
 * Sets up the bonus chapter by filling the event and task lists and preparing the inventory before
 * LevelLoad enters the first room, with AfterLoad as the last step.
 */
#include "game/levels/levelext/bonus_chapter.h"

#include "game/interface/interface.h"
#include "game/levels/levelext/progress_names.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

// The text of the n-th is "leveltask_ce_<n>". The chapter has no tutorial.
std::vector<LevelTask> Tasks() {
  // Texts go by position, so inserting or moving a row shifts the text of those after it.
  return {
      {"opn_entrypointext"},           {"dlg_entrypointext_ericext2"},
      {"dlg_workshopext_tristanext4"}, {"dlg_workshopext_tristanext5"},
      {"dlg_witchhouseext_witchext1"}, {"get_cureext"},
  };
}

}  // namespace

void BonusChapter::Start(const StartParam& param) {
  session.interface.AddChapterWidgets();
  ListRooms();
  Level& level = session.level;
  level.progress_names = BonusChapterEvents();
  level.level_tasks = Tasks();
  levelext_inv_.Init();
  level.LevelLoad("rm_entrypointext", param.jump);
  AfterLoad();
}

}  // namespace ashenveil
