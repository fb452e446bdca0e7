/*
 * Stands between the game and the developer panel: the game asks and reports through two
 * interfaces, and the calls are passed on to the panel of the current level. Without a panel the
 * questions are answered with false and the news is dropped, so the game need not know whether one
 * exists.
 */
#include "game/developer/developer_tools.h"

#include "game/developer/panel/cheater.h"
#include "game/developer/phone_panel/cheater_ios.h"
#include "game/shell/game.h"

namespace ashenveil {

DeveloperTools::DeveloperTools(Engine& engine, Game& game, DeveloperSetup setup)
    : engine_(engine), game_(game), setup_(setup) {
  game_.developer_questions = this;
  game_.developer_watch = this;
}

// The game holds plain pointers to this object, so they are cleared before it goes; the game must
// still be alive at this point.
DeveloperTools::~DeveloperTools() {
  game_.developer_questions = nullptr;
  game_.developer_watch = nullptr;
}

bool DeveloperTools::IsLdCheater() const { return cheater_ && cheater_->IsLdCheater(); }

bool DeveloperTools::is_progress_executing_now() const {
  return cheater_ && cheater_->is_progress_executing_now;
}

bool DeveloperTools::InsertFastExecuter() const { return cheater_ && cheater_->InsertFastExecuter; }

void DeveloperTools::InsertFastExecuterFunc(const std::string& event) {
  if (cheater_) cheater_->InsertFastExecuterFunc(event);
}

void DeveloperTools::CheaterLeave() { cheater_.reset(); }

void DeveloperTools::CheaterReset() {
  // The old panel is destroyed before the new one loads its objects. This also holds when the next
  // check ends the reset without a new panel.
  CheaterLeave();
  if (!engine_.developer || !game_.has_session()) return;
  // bot_maker is handed over here, so setting it later takes effect only at the next reset.
  cheater_ = std::make_unique<Cheater>(game_.session(), setup_, bot_maker);
  cheater_->Init();
  // The touch panel is a phone's: on a desktop it would only sit in the way.
  if (engine_.platform.IsPhone()) {
    cheater_ios_ = std::make_unique<CheaterIos>(game_.session());
    cheater_ios_->Init();
  }
}

void DeveloperTools::CheaterUpdateRoom(const std::string& room) {
  if (cheater_) cheater_->UpdateRoom(room);
}

void DeveloperTools::CheaterUpdateSubroom(const std::string& subroom) {
  if (cheater_) cheater_->StartUpdateSubroom(subroom);
}

void DeveloperTools::CheaterUpdateLocks(bool lock, bool room_lock) {
  if (cheater_) cheater_->UpdateLocks(lock, room_lock);
}

void DeveloperTools::AddInGameDoneOrder(const std::string& event) {
  if (cheater_) cheater_->AddInGameDoneOrder(event);
}

}  // namespace ashenveil
