#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/rules/hint_record.h"
#include "game/session.h"

namespace ashenveil {

// The hint button: picks a pending event and guides the player one step towards it. Showing the
// target spends the charge; pointing the way there is free.
class Hints : public Service {
 public:
  using Service::Service;
  void Init() override;

  void ButtonHint_Click(bool hint_state);  // true when the button is charged

  // Set by the replay chapter.
  Callback FailedWithoutHint;
  std::function<std::string()> replay_room;  // the location that its hint records name

 private:
  bool MayHint(bool charged);
  void HintInHiddenObjectScene();
  std::optional<std::string> ChooseEvent();
  void GuideTo(const std::string& event);
  void GuideInLocation(const HintRecord& record);
  void GuideInComplexItem(const HintRecord& record);
  void CheckRoomState(const HintRecord& record);
  void OfferTeleport(const std::string& event, const HintRecord& record);
  bool PointAtOpenNote();
  bool PointOutOfComplexItem();
  void ShowAtHand(const HintRecord& record, bool in_complex);
  void CheckHintType(const HintRecord& record, bool in_complex);
  void SpendCharge();
};

}  // namespace ashenveil
