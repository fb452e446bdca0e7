#pragma once

#include <string>

#include "game/interface/cutscene_dialog.h"

namespace ashenveil {

// Frames a story video with letterbox bars and subtitles. The caller plays the video itself.
class VideoDialog : public CutsceneDialog {
 public:
  explicit VideoDialog(Session& owner) : CutsceneDialog(owner, "dialog_video") {}
  void Init() override;

  // "" frames what plays in the room itself. Ignored until the video before has wholly gone.
  void Show(const std::string& video, bool block, Callback skip, double skip_delay);
  void ShowSubtitle(const std::string& key);
  void HideSubtitle();

  // Only where the story has stopped the picture and put up the prompt to go on.
  bool WaitsForPlayer() const override;

 private:
  void Skip() override;
  void OnHiding() override;
  void OnHidden() override;
  void SlideBars(double top, double bottom);
  void AllowSleep(bool allowed);

  Callback skip_;
};

}  // namespace ashenveil
