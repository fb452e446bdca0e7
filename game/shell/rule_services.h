#pragma once

#include <string>

namespace ashenveil {

// What the shell, its dialogs and its room switches have the rules above it do or tell. Each is a
// small part of one rules service, which implements it; the `Session` hands it out, so that the
// shell reaches the rules without including them.

// A sound's name is its path below this folder.
inline constexpr char SoundPath[] = "assets/levels/common/audio/";

// The sounds of the shell's buttons and dialogs: `Sounds`.
class SoundDesk {
 public:
  virtual void SoundSfx(const std::string& name) = 0;
  // The player's own volumes, not those lowered under a speaking character.
  virtual void VolumeFadingOff() = 0;

 protected:
  ~SoundDesk() = default;
};

// The touch layer, as the dialogs need it: `Port`.
class TouchLayer {
 public:
  virtual std::string ios_lang() const = 0;  // the device's language if the game has it, else "en"
  // Pinch zoom, which only hidden-object scenes get. Without a room, the current one.
  virtual void Scale(bool enable, const std::string& room = "") = 0;

 protected:
  ~TouchLayer() = default;
};

// The blocker that a room switch holds while the black fades: `Locks`.
class RoomLock {
 public:
  virtual void LockRm(bool locked) = 0;

 protected:
  ~RoomLock() = default;
};

// Whether a conversation runs, which the options must not cut short: `Dialogue`.
class DialogueState {
 public:
  virtual bool IsRunning() const = 0;

 protected:
  ~DialogueState() = default;
};

// Where the story stands at an event, for a developer's jump to it: `Progress`.
class StoryMap {
 public:
  // The room in which the event happens, or else the location in which the story last was; ""
  // when there is none.
  virtual std::string LocationOf(const std::string& event) const = 0;

 protected:
  ~StoryMap() = default;
};

}  // namespace ashenveil
