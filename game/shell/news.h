#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/keys.h"

namespace ashenveil {

// One kind of news, and those who listen to it, in the order they began to. A listener lives as
// long as the level; publishing allocates nothing.
template <class... Args>
class NewsFeed {
 public:
  using Listener = std::function<void(const Args&...)>;

  void Listen(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  // A listener may add another, which hears the next news: a deque keeps the running one in place.
  void Publish(const Args&... args) const {
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
  }

 private:
  std::deque<Listener> listeners_;
};

// How a close-up and its frame fly in or out.
struct CloseUpFlight {
  Keys alp;
  Keys pos;
  Keys scale;
};

// How an event came to be done: played now, or passed over by a developer's jump at a level load.
enum class DoneBy { kPlay, kJump };

// What happens in a level, told once where it happens, for whoever cares. The one who tells does
// not know who listens: that is how the rules and the shell reach the HUD and the developer tools.
struct News {
  NewsFeed<> chapter_loading;             // its saved story is read, and not yet replayed
  NewsFeed<> chapter_loaded;              // its places are loaded; the first room is still to come
  NewsFeed<> chapter_closing;             // the player leaves it: the HUD's timers are to be saved
  NewsFeed<> game_mode_changed;           // the saved game mode is read or chosen anew
  NewsFeed<> level_loaded;                // the level's places are loaded and it is entered
  NewsFeed<std::string> room_entered;     // as the game sets out for it
  NewsFeed<std::string> room_shown;       // once the black has faded from it
  NewsFeed<std::string> subroom_changed;  // the close-up opened, or "" once it closes
  // The close-up, its size and how it flies: the frame, the sounds and its puzzle go with it.
  NewsFeed<std::string, Vec, CloseUpFlight> subroom_flying_in;
  NewsFeed<std::string, CloseUpFlight> subroom_flying_out;
  NewsFeed<> views_closed;                   // the close-up and the complex item, where open
  NewsFeed<bool, bool> locks_changed;        // the input lock, and whether any other lock holds
  NewsFeed<std::string, DoneBy> event_done;  // after its record is written, before its handlers
  NewsFeed<std::string> remark_shown;        // a black-bar text about what an event needs
  NewsFeed<std::string> scene_won;           // a hidden-object scene, named without "ho_"
};

}  // namespace ashenveil
