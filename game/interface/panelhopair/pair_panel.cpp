/*
 * Slides the panel in and out along y and switches its display between the contours, held by two
 * slots and a centre holder, and the text that counts the pairs left. Sending a contour hides the
 * count, and clearing brings it back. A found pair plays as one timeline of keys with a timer at
 * its end; session.locks is held until that timer puts the slots back for the next pair.
 */
#include "game/interface/panelhopair/pair_panel.h"

#include "game/rules/locks.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

using enum PairPanel::Holder;

constexpr char kCount[] = "txt_int_panelhopair";
constexpr PairPanel::Holder kHolders[] = {kFirst, kSecond, kWinTask};
constexpr const char* kHolderNames[] = {"1", "2", "wintask"};

constexpr double kShownY = 691;
constexpr double kHiddenY = 845;
constexpr double kSlotX = 170;

constexpr double kSlideTime = 0.5;
constexpr double kContourFade = 0.2;
constexpr double kLightFade = 0.5;
// The moments of a found pair.
constexpr double kContoursMeet = 0.4;
constexpr double kContoursGone = 0.8;
constexpr double kCountBack = 1.3;

std::string NameOf(PairPanel::Holder holder) {
  return std::string("int_panelhopair_") + kHolderNames[static_cast<int>(holder)];
}

}  // namespace

void PairPanel::ShowAnim() {
  root().Animate(Channel::kPosY,
                 {{0, Ease::kLinear, kHiddenY}, {kSlideTime, Ease::kDecelerate, kShownY}},
                 BeginShow());
}

void PairPanel::HideAnim() {
  ClearTask();
  root().Animate(Channel::kPosY, {{kSlideTime, Ease::kAccelerate, kHiddenY}}, BeginHide());
}

void PairPanel::SendTask(Holder holder, const std::string& contour) {
  scene.Create(ContourOf(holder).name(), Kind::kSprite, HolderOf(holder).name())
      .SetRes(contour)
      .SetInput(false)
      .SetAlp(0)
      .FadeTo(1, kContourFade);
  // The lock of a found pair ends at 0.8 s, but the count fades in until 1.3 s, so a new contour
  // can arrive during that fade. Without the stop, the fade would bring the text up over it.
  scene[kCount].StopAnimation(Channel::kAlp).SetAlp(0);
}

void PairPanel::ClearTask() {
  DeleteContours();
  scene[kCount].StopAnimation(Channel::kAlp).SetAlp(1);
}

// `found` already includes the new pair: 4 turns on the fourth light and leaves 2 in the text.
void PairPanel::CompliteTask(int found, PairMode mode) {
  session.locks.Lock(true);
  AnimLights(found);

  // The slots rest at -170 and 170, so 0 is the centre. The burst hangs on the second slot alone
  // and so goes off once.
  const Keys meet{{kContoursMeet, Ease::kLinear, 0}};
  HolderOf(kFirst).Animate(Channel::kPosX, meet);
  HolderOf(kSecond).Animate(Channel::kPosX, meet,
                            [this] { scene["fx_int_panelhopair_complite"].RestartParticles(); });
  for (const Holder holder : kHolders) {
    ContourOf(holder).Animate(Channel::kAlp, {{0, Ease::kLinear, 1},
                                              {kContoursMeet, Ease::kLinear, 1},
                                              {kContoursGone, Ease::kLinear, 0}});
  }
  // Timed apart from the contours: the winning pair has none in the slots.
  session.timers.StartTimer(kContoursGone, [this] { CompliteTask_end(); });

  SetCount(found, mode);
  scene[kCount].Animate(Channel::kAlp,
                        {{kContoursGone, Ease::kLinear, 0}, {kCountBack, Ease::kLinear, 1}});
}

void PairPanel::CompliteTask_end() {
  session.locks.Lock(false);
  // Moved back only now that the contours have faded out, so the jump from the centre isn't seen.
  HolderOf(kFirst).SetX(-kSlotX);
  HolderOf(kSecond).SetX(kSlotX);
  DeleteContours();
}

void PairPanel::AnimLights(int found) {
  const Obj light = Light(found).FadeTo(1, kLightFade);
  scene["fx_panelhopair_fx_light"].SetPos(light.pos()).RestartParticles();
}

void PairPanel::LoadLights(int found, PairMode mode) {
  for (int number = 1; number <= kPairCount; ++number) {
    // A fade begun by AnimLights is stopped first, or it would go on changing the value set here.
    Light(number).StopAnimations().SetAlp(number <= found ? 1 : 0);
  }
  SetCount(found, mode);
}

void PairPanel::SetCount(int found, PairMode mode) {
  // After the last pair the text is empty and doesn't show a zero.
  if (found >= kPairCount) {
    scene[kCount].SetRawText("");
    return;
  }
  scene[kCount]
      .SetText(mode == PairMode::kAlike ? "str_int_panelhopair"
                                        : "str_int_panelhopair_associations")
      .SetTextParam(0, std::to_string(kPairCount - found));
}

void PairPanel::DeleteContours() {
  for (const Holder holder : kHolders) ContourOf(holder).Delete();
}

Obj PairPanel::HolderOf(Holder holder) const { return scene["obj_" + NameOf(holder)]; }
// Looked up with Maybe, because a contour is there only from SendTask until DeleteContours.
Obj PairPanel::ContourOf(Holder holder) const { return scene.Maybe("spr_" + NameOf(holder)); }

Obj PairPanel::Light(int number) const {
  return scene["spr_int_panelhopair_check_light_" + std::to_string(number)];
}

}  // namespace ashenveil
