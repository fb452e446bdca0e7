#pragma once

#include <optional>
#include <string>

#include "game/interface/widget.h"
#include "game/rules/remarks.h"

namespace ashenveil {

// The dark band in which remarks appear, one at a time, until they are clicked away or replaced.
// A remark of my own waits while a tip is up, and one that a tip cuts short comes back after it.
class BlackBarText : public Widget {
 public:
  explicit BlackBarText(Session& owner) : Widget(owner, "blackbartext") {}
  void Init() override;

  void Show(const std::string& key, Speaker speaker);
  void Hide();  // also forgets a remark that waits
  // Ends the line's voice and lip-sync video. The text stays.
  void HideLipSink();
  // A tip is coming: a remark of mine that is still being read steps back until the tips are over,
  // and one that has been read goes.
  void GiveWayToTip();
  // A remark came up a moment ago and is being read, or waits for its turn after the tips.
  bool HasTheFloor() const;
  bool IsUp() const { return shown_; }

 private:
  struct Remark {
    std::string key;
    Speaker speaker;
  };

  bool IsBeingRead() const;
  bool TipIsUp() const;
  bool TipsAreOver() const;
  void WaitForTheTips(Remark remark);
  void WatchTheTips(int quiet_looks);
  void PutUp(const std::string& key, const Speaker& speaker);
  void LayOutLine(const std::string& key, const std::string& character);
  void HideAnim(Callback end);
  void StartVoice(const Speaker& speaker);
  void StartLipSync();

  bool shown_ = false;  // also while one text gives way to the next
  Remark current_;      // the one up
  std::optional<Remark> waiting_;
  Speaker voiced_;         // whose voice is heard; empty for nobody
  std::string lip_video_;  // the one that is playing, or ""
};

}  // namespace ashenveil
