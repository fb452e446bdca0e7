#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// Drives the scene object of its name: a location (rm_), a close-up (zz_), a hidden-object scene
// (ho_), a mini-game (mg_) or the close-up of a complex item (inv_complex_). The level finds it by
// that name.
class Place : public Service {
 public:
  Place(Session& owner, std::string name) : Service(owner), name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Init loads the scene and registers hint records and subscribers; the saved state is not there
  // yet. Load comes once it is, before any replayed handler.
  virtual void Load() {}

  // Around the fade or flight that brings the place in, and the one that takes it away.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}

  // The HUD's buttons, while a mini-game or a puzzle of this place is up.
  virtual void Reset() {}
  virtual void Skip() {}

  // Of a hidden-object scene: a task, or the sprite of an item, was found.
  virtual void ItemFound(const std::string& /*found*/) {}
  // Of a hidden-object scene: its last find was made.
  virtual void HoComplete() {}
  // Of a hidden-object scene with a hint of its own: shows it and answers true.
  virtual bool clk_hint() { return false; }

 private:
  std::string name_;
};

}  // namespace ashenveil
