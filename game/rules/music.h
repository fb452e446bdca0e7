#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// One theme plays at a time: a moment's own, that of a hidden-object scene or a mini-game, or else
// one of the background tracks in random order.
class Music : public Service {
 public:
  using Service::Service;
  void Init() override;

  // A theme played once is followed by the background tracks.
  void SoundTheme(const std::string& name, bool loop = false);
  void SoundThemeStop();
  void SoundHoTheme(bool on = true);
  void SoundMgTheme(bool on = true);
  // Starts the background tracks, unless they run or a scene's theme is on.
  void SoundBackTheme();

  const std::string& theme() const { return theme_; }  // "" in silence

 private:
  void SwitchSceneTheme(bool& playing, const std::string& name, bool on);

  std::string theme_;
  bool ho_theme_playing_ = false;
  int last_ho_theme_ = -1;  // of the scene themes
  bool mg_theme_playing_ = false;
  bool back_theme_playing_ = false;  // stays set while a named theme plays in a track's place
};

}  // namespace ashenveil
