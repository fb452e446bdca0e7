#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// The music tab of the extras. Tracks are counted from 1, as their files are.
class SoundtrackPlayer : public Service {
 public:
  using Service::Service;
  void Init() override;

  static std::string ButtonOf(int track, const std::string& role);  // "play" or "pause"

  int track() const { return track_; }
  // Loops it in place of the one before. Without a sound device nothing happens.
  void PlayExtraTrack(int track);
  void PauseExtraTrack();

 private:
  void ShowPlaying(int track, bool playing);

  int track_ = 1;
};

}  // namespace ashenveil
