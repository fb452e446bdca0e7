#include "game/levels/levelext/bonus_chapter.h"

#include "game/interface/interface.h"
#include "game/levels/levelext/progress_names.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

// The village, the wood and the workshop are framed in oak, the mills in iron.
std::map<std::string, CloseUpFrameStyle> CloseUpFrames() {
  using enum CloseUpFrameStyle;
  return {
      {"rm_entrypointext", kWood}, {"rm_forestext", kWood},     {"rm_villageext", kWood},
      {"rm_margeext", kWood},      {"rm_witchhouseext", kWood}, {"rm_workshopext", kWood},
      {"rm_atworkshopext", kWood}, {"rm_watermillext", kIron},  {"rm_inmillext", kIron},
  };
}

// The text of the n-th is "leveltask_ce_<n>". The chapter has no tutorial.
std::vector<LevelTask> Tasks() {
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
  level.close_up_frames = CloseUpFrames();
  levelext_inv_.Init();
  level.LevelLoad("rm_entrypointext", param.jump);
  AfterLoad();
}

}  // namespace ashenveil
