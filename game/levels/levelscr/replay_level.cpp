/*
 * Turns the chapters' mini-games and hidden-object scenes into rooms of one level, and enters the
 * one asked for. Start fills the room and progress names before the load and sets the HUD after
 * it. Filling also ties each replay name to its original's folder, and LoadScene uses that map to
 * load the original's assets for the replay.
 */
#include "game/levels/levelscr/replay_level.h"

#include <memory>

#include "game/frames/replays.h"
#include "game/interface/achievements/collectibles.h"
#include "game/interface/interface.h"
#include "game/levels/levelscr/replay_hub.h"
#include "game/rules/replay_names.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr ChapterRecord kRecord{.progress = ProgressType::kScr,
                                .folder = "assets/levels/levelscr",
                                .item_holder = "",
                                .policy = kReplayPolicy};

}  // namespace

const ChapterTable& ReplayLevel::Table() {
  // Its places are the chapters'.
  static constexpr ChapterTable kTable{LevelId::kLevelScr, &kRecord, {}};
  return kTable;
}

void ReplayLevel::Start(const StartParam& param) {
  session.interface.AddReplayWidgets();
  FillTables();
  session.level.LevelLoad(param.scene);
  ShowHud(param.scene);
}

void ReplayLevel::FillTables() {
  Level& level = session.level;
  level.room_names.push_back({ReplayHub::kName, [](Session& owner) -> std::unique_ptr<Place> {
                                return std::make_unique<ReplayHub>(owner);
                              }});
  level.progress_names.push_back("opn_masterscr");
  // The mini-games keep only their win; a scene also its opening.
  for (const std::string_view kind : {"mg_", "ho_"}) {
    for (const Replayed& replay : ReplaysOf(session.game.catalog(), kind)) {
      PlaceMaker* const make = replay.place->make;
      // A place without a maker gets neither a room nor progress names.
      if (!make) continue;
      const std::string room = ReplayNameOf(replay.place->name);
      // The maker is given the replay name, not the original's. Both captures are copies, since
      // the stored lambda outlives this pass of the loop.
      level.room_names.push_back(
          {room, [make, room](Session& owner) { return make(owner, room); }});
      scenes_[room] = std::string(replay.chapter->record->folder) + "/" + replay.place->name;
      const std::string token = GetObjectName(room);
      // With the token "attic", a scene adds "opn_attic" and "win_attic", a mini-game just
      // "win_attic".
      if (kind == "ho_") level.progress_names.push_back("opn_" + token);
      level.progress_names.push_back("win_" + token);
    }
  }
}

void ReplayLevel::ShowHud(const std::string& room) {
  Interface& hud = session.interface;
  hud.KeyUpdate();
  // The guide tells how the mini-games are played, and nothing of the scenes.
  const bool guides = GetObjectPrefix(room) == "mg";
  hud.WidgetSetInput(InterfaceWidget_BtnGuide, guides);
  hud.WidgetSetVisible(InterfaceWidget_BtnGuide, guides);
  if (guides) scene.Maybe("spr_int_button_guide").SetAlp(1);
  // The lantern's wing reaches for the guide; with no guide beside it, it would point at nothing.
  scene.Maybe("spr_int_button_hint_back_add").SetVisible(guides);
  // Without a current profile the name is left empty.
  scene["txt_int_dialog_character"].SetTextParam(0, session.game.profiles.current().value_or(""));
  session.collectibles.CheckPuzzles();
  session.collectibles.CheckMorphing();
}

void ReplayLevel::LoadScene(const std::string& place) {
  const auto found = scenes_.find(place);
  // A place that FillTables did not map goes the base class's way.
  if (found == scenes_.end()) return Chapter::LoadScene(place);
  // The original's token comes first in the pair, the replay's second.
  scene.Load(found->second, {GetObjectName(OriginalNameOf(place)), GetObjectName(place)});
}

}  // namespace ashenveil
