#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/progress.h"
#include "game/session.h"

namespace ashenveil {

// Short videos of which one after another plays, at random, while their place is on screen.
struct VideoSet {
  std::vector<std::string> videos;
  std::string place;             // a location, a close-up or a complex item
  std::vector<std::string> sfx;  // of each video; "" for a silent one
  double min_delay = 0;          // the pause between two plays
  double max_delay = 0;
  StorySpan span;                    // while the place's coming and going plays and pauses it
  std::vector<std::string> sfx_rnd;  // one of these sounds over every play
  std::string root;                  // holds the videos; the place when empty
};

// Background videos. Once declared, a set is named by any of its videos.
class StaticVideos : public Service {
 public:
  using Service::Service;

  void VidStaticInit(VideoSet set);  // from a place's Init
  void VidStaticInitAll();           // ties every set to the hooks of its places

  // For the moments at which the story starts or ends a set. They pay no heed to its span.
  void VidStaticPlay(const std::string& video);
  void VidStaticPause(const std::string& video);
  void VidStaticContinue(const std::string& video);
  void VidStaticReset(const std::string& video);   // stops it
  void VidStaticDetach(const std::string& video);  // and takes it out of the scene

 private:
  struct Loop {
    VideoSet set;
    std::optional<size_t> now;  // the current video
    std::string sfx_rnd_now;
    std::string root_last;  // where a detached video came from
    bool started = false;
    bool resumable = false;  // it has been paused since it started
  };

  Loop* Find(const std::string& video);
  void VidStaticInitNow(Loop& loop);
  Obj Current(Loop& loop);
  std::vector<std::string> CurrentSounds(const Loop& loop) const;
  void Play(Loop& loop, const StorySpan& span);
  void Pause(Loop& loop);
  void Continue(Loop& loop, const StorySpan& span);
  void Reset(Loop& loop);

  std::list<Loop> loops_;  // a list, since hooks and ends refer to its entries
};

}  // namespace ashenveil
