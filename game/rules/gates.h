#pragma once

#include <optional>
#include <string>

#include "game/rules/cursors.h"
#include "game/session.h"

namespace ashenveil {

// Gates are named g<kind>_<from>_<to>: "gzz_yard_chest" leads to "zz_chest".
class Gates : public Service {
 public:
  using Service::Service;
  void Init() override;

  // A close-up flies in from the given point, or from the pointer. In a replay every gate ends it.
  void Gate_MDown(const std::string& gate, std::optional<Vec> from = {});
  void Gate_MEnter(const std::string& gate, std::optional<Cursor> cursor = {});
  void Gate_MLeave(const std::string& gate, Cursor cursor = CURSOR_DEFAULT);

  // Back to the extras room; false when no replay runs.
  bool LeaveReplay();
  // Out of a room that is never recorded (the casket), back to the location that was left.
  // A second request in the same moment is dropped.
  void LeaveUnrecordedRoom();

  // For objects that act as a gate without being named like one. Names are without their prefix.
  void GotoRm(const std::string& name) { GotoRoom("rm_" + name); }
  void GotoHo(const std::string& name) { GotoRoom("ho_" + name); }
  void GotoMg(const std::string& name) { GotoRoom("mg_" + name); }
  void GotoZz(const std::string& name, std::optional<Vec> from = {});
  void GateMouseEnter(Cursor cursor, const std::string& popup);
  void GateMouseLeave();

  void PopupShow(const std::string& name);  // the text "pop_<name>"
  void PopupHide();
  void CloseSubRoom();

 private:
  bool IsReplaying() const;
  void GotoRoom(const std::string& room);
};

}  // namespace ashenveil
