/*
 * Ties a level to its table in the catalog, which supplies the scene folder and the places for the
 * room list, and refreshes the HUD after a load.
 */
#include "game/frames/chapter.h"

#include <stdexcept>

#include "game/interface/achievements/collectibles.h"
#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/rules/exits.h"
#include "game/shell/game.h"
#include "game/shell/level.h"

namespace ashenveil {

namespace {

// Throws before the constructor's body runs, so no chapter exists without a table.
const ChapterTable& TableOf(const Session& session, LevelId level) {
  const ChapterTable* table = session.game.catalog().FindChapter(level);
  if (!table) throw std::logic_error("the levels have no table of " + ToString(level));
  return *table;
}

}  // namespace

Chapter::Chapter(Session& owner, LevelId level)
    : LevelModule(owner), table_(TableOf(owner, level)) {}

// A module of another kind throws std::bad_cast here.
Chapter& Chapter::Of(Session& session) { return dynamic_cast<Chapter&>(session.game.module()); }

void Chapter::LoadScene(const std::string& place) {
  scene.Load(std::string(table_.record->folder) + "/" + place);
}

void Chapter::ListRooms() {
  for (const PlaceEntry& place : table_.places) {
    if (!place.make) continue;
    // Each maker captures its own copy of the entry. Rows are appended and old ones stay, so a
    // second call would list the rooms twice.
    session.level.room_names.push_back(
        {place.name, [place](Session& owner) { return place.make(owner, place.name); }});
  }
}

void Chapter::AfterLoad() {
  session.complex_items.ArrInvPlus();
  session.interface.KeyUpdate();
  session.interface.WidgetSetInput(InterfaceWidget_BtnGuide, true);
  scene["txt_int_dialog_character"].SetTextParam(0, session.game.profiles.current().value_or(""));
  session.collectibles.CheckPuzzles();
  session.collectibles.CheckMorphing();
  session.exits.SetGHOMask();
}

}  // namespace ashenveil
