#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// Shows a large view of an inventory item over the screen. The chapter supplies the view, centred
// on its origin: "deploy_inv_bag" for "inv_bag".
class DeployInv : public Widget {
 public:
  explicit DeployInv(Session& owner) : Widget(owner, "deploy_inv") {}
  void Init() override;

  void DeployInvShow(const std::string& item);  // hides instead, when a view is shown
  void DeployInvHide();                         // ignored until the view has fully appeared

 private:
  void Show(const std::string& item);
  void Hide();
  void ParkView();
  void HoverClose(bool over);

  bool show_ = false;  // changes when a fade ends
  std::string show_obj_;
};

}  // namespace ashenveil
