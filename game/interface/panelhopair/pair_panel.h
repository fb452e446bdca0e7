#pragma once

#include <string>

#include "game/interface/panelhopair/ho_pairs.h"
#include "game/interface/widget.h"

namespace ashenveil {

// The panel of a scene that is played as a memory game: the contours of the open pieces, a light
// for each pair found, and how many are left. Scenes talk to `pairs`.
class PairPanel : public Widget {
 public:
  enum class Holder { kFirst, kSecond, kWinTask };

  explicit PairPanel(Session& owner) : Widget(owner, "panelhopair") {}

  void ShowAnim();
  void HideAnim();

  void SendTask(Holder holder, const std::string& contour);
  void ClearTask();
  // The two contours meet and the next light comes on; the player waits for it.
  void CompliteTask(int found, PairMode mode);
  void LoadLights(int found, PairMode mode);

  HoPairs pairs{session, *this};

 private:
  void CompliteTask_end();
  void AnimLights(int found);
  void SetCount(int found, PairMode mode);
  void DeleteContours();
  Obj HolderOf(Holder holder) const;
  Obj ContourOf(Holder holder) const;
  Obj Light(int number) const;
};

}  // namespace ashenveil
