#pragma once

#include <string>

#include "game/interface/widget.h"
#include "game/rules/remarks.h"

namespace ashenveil {

// The dark band in which remarks appear, one at a time, until they are clicked away or replaced.
class BlackBarText : public Widget {
 public:
  explicit BlackBarText(Session& owner) : Widget(owner, "blackbartext") {}
  void Init() override;

  void Show(const std::string& key, Speaker speaker);
  void Hide();
  // Ends the line's voice and lip-sync video. The text stays.
  void HideLipSink();

 private:
  void PutUp(const std::string& key, const Speaker& speaker);
  void LayOutLine(const std::string& key, const std::string& character);
  void HideAnim(Callback end);
  void StartVoice(const Speaker& speaker);
  void StartLipSync();

  bool shown_ = false;     // also while one text gives way to the next
  Speaker voiced_;         // whose voice is heard; empty for nobody
  std::string lip_video_;  // the one that is playing, or ""
};

}  // namespace ashenveil
