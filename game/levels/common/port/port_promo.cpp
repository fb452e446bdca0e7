// The banner that the crossbow brings up: another of our tales, and the page it leads to.

#include "game/levels/common/port/port_parts.h"

namespace ashenveil {
namespace {

class Promotion : public PortDialog {
 public:
  explicit Promotion(PortDialogs& dialogs) : PortDialog(dialogs.session, "promovyn", dialogs) {}

  void Init() override {
    BindKey("dialog_promovyn_button_more", "more");
    BindKey("dialog_promovyn_button_around", "around");
    // A way out that opens nothing, beside the back key.
    scene["but_dialog_promovyn_close"].OnDown([this] {
      session.dialogs.button_click_sound();
      Close();
    });
  }

  void Open(const std::string&) override {
    if (port.promo_linktype == "endgame") scene["spr_dialog_promovyn_frame_endgame"].Enable();
  }

  void ButtonMouseDown(const std::string&, const std::string&) override {
    const std::string address =
        engine.config["vyn_crosspromo." + port.promo_linktype].AsString("empty");
    if (!address.empty() && address != "empty") engine.platform.OpenPage(address);
    Close();
  }
};

}  // namespace

std::unique_ptr<Dialog> MakePromotion(PortDialogs& port) {
  return std::make_unique<Promotion>(port);
}

}  // namespace ashenveil
