#pragma once

#include <set>
#include <string>

#include "game/session.h"

namespace ashenveil {

inline constexpr char kFrameCloseButton[] = "obj_int_frame_subroom_button";

// The sparkles with which a hint points at something.
class HintEffects : public Service {
 public:
  using Service::Service;
  void Init() override;

  // At an object of the scene, of the open complex item, or an item ("inv_...") in the bar. Does
  // nothing while that target is being pointed at.
  void HintShowAnm(const std::string& target, bool in_complex = false);
  // Clears the newest effect, and forgets the teleport offer.
  void DeleteHintFx();
  // Clears the effect on one target.
  void HintShowAnimEnd(const std::string& target);
  bool IsPointingAt(const std::string& target) const;

  std::string dialog;  // the event for which the teleport dialog is offered now, or ""

 private:
  std::string Carrier(bool in_complex) const;
  Obj CreateHolder(const std::string& target, const std::string& parent);
  void CreateHintObj(const std::string& target, const std::string& carrier);
  void CreateSinglePartySys(const std::string& target, int index, double flight);
  void CreateGlow(const std::string& name, const std::string& effect, const Obj& holder);
  void CreateInvHintPartSys(const std::string& item);

  std::set<std::string> show_hint_;  // the targets being pointed at
  std::string newest_;
};

}  // namespace ashenveil
