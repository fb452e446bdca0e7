/*
 * Passes a level's news on to the developer watch, one listener for each kind. The listeners keep
 * the watch by reference and the questions by pointer, so both must outlive the news.
 */
#include "game/shell/developer_panel.h"

#include "game/shell/news.h"

namespace ashenveil {

void WatchLevel(News& news, DeveloperWatch& watch, const DeveloperQuestions* questions) {
  news.level_loaded.Listen([&watch] { watch.CheaterReset(); });
  news.room_entered.Listen([&watch](const std::string& room) { watch.CheaterUpdateRoom(room); });
  news.subroom_changed.Listen(
      [&watch](const std::string& subroom) { watch.CheaterUpdateSubroom(subroom); });
  news.locks_changed.Listen(
      [&watch](bool lock, bool room_lock) { watch.CheaterUpdateLocks(lock, room_lock); });
  news.event_done.Listen([&watch, questions](const std::string& event, DoneBy how) {
    // Asked anew at each event. Without questions, or for an event not done by play, nothing is
    // recorded.
    if (how == DoneBy::kPlay && questions && questions->IsLdCheater()) {
      watch.AddInGameDoneOrder(event);
    }
  });
  news.remark_shown.Listen([&watch](const std::string& event) { watch.BbtPrg(event); });
}

}  // namespace ashenveil
