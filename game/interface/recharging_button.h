#pragma once

#include <string>

#include "game/interface/widget.h"
#include "game/state/saved_state.h"

namespace ashenveil {

// The round button in the bottom right corner, which is spent by use and then recharges: the hint
// button, or in a mini-game the skip button. It recharges only while it is shown.
class RechargingButton : public Widget {
 public:
  // The opening stretch of a recharge from empty, left to the video of the spending.
  static constexpr double RELOAD_BEGIN_ANIM_TIME = 3.7;

  void Init() override;
  void Show();
  void Hide();
  // `part` is how much of the game mode's full time is to run.
  void Reload(double part);
  // The part still to run: 0 when ready, and a little above 1 during the opening stretch.
  double GetTime() const;
  void StartAnimReloadBegin();

 protected:
  struct Traits {
    std::string word;  // "hint" or "skip", in the names of objects and settings
    bool CustomMode::*allowed;
    double CustomMode::*custom_time;
    std::string begin_video;
    std::string progress_video;
    int cheat_key;
  };

  RechargingButton(Session& owner, Traits traits);

  virtual void MouseDown(bool ready) = 0;
  virtual void BeginFromEmpty() {}
  virtual void Recharged() {}

 private:
  void WideScreenUpdate() override;
  void UpdateGameMode();
  double FullTime() const;
  void ChangeToReload();
  void ChangeToStatic();
  void ReloadAnim();
  void StartAnimStaticCicle();
  void StopAnimStaticCicle();
  Obj Piece(const std::string& prefix, const std::string& suffix) const;

  Traits traits_;
  bool charging_ = false;
  double reload_time_full_ = 0;  // what the progress video of this recharge spans
};

}  // namespace ashenveil
