#pragma once

// What a story event does to the game, as values: wagon.Get("hat").Leaves(Delete("spr_wagon_hat")).

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "game/rules/progress.h"

namespace ashenveil {

// An object, and perhaps a clip of it, that an effect relies on.
struct Need {
  std::string object;
  std::string clip;
};

// A change that is made at once. Any lambda serves as one, for the odd case.
class Effect {
 public:
  using Change = std::function<void(Session&)>;

  Effect() = default;
  Effect(Change change, std::vector<Need> needs);
  template <std::invocable Code>
  Effect(Code code) : Effect(OfCode(std::move(code))) {}
  Effect(const Effect&);
  Effect(Effect&&) noexcept;
  Effect& operator=(const Effect&);
  Effect& operator=(Effect&&) noexcept;
  ~Effect();

  void Apply(Session& session) const;
  const std::vector<Need>& needs() const { return needs_; }
  Effect& operator+=(const Effect& next);

 private:
  static Effect OfCode(Callback code);

  std::vector<Change> changes_;
  std::vector<Need> needs_;
};

// Several effects, one after the other.
Effect All(const auto&... effects) {
  Effect all;
  ((all += effects), ...);
  return all;
}

// ---- Objects. Each of the first group takes any number of names. ----

enum class Verb {
  kShow,
  kHide,
  kDelete,
  kDetach,
  kEnable,
  kDisable,
  kInputOn,
  kInputOff,
  kActivate
};
Effect ForEach(Verb verb, std::initializer_list<std::string_view> objects);

Effect Show(const auto&... objects) { return ForEach(Verb::kShow, {objects...}); }
Effect Hide(const auto&... objects) { return ForEach(Verb::kHide, {objects...}); }
Effect Delete(const auto&... objects) { return ForEach(Verb::kDelete, {objects...}); }
Effect Detach(const auto&... objects) { return ForEach(Verb::kDetach, {objects...}); }
// Visible, input and active together.
Effect Enable(const auto&... objects) { return ForEach(Verb::kEnable, {objects...}); }
Effect Disable(const auto&... objects) { return ForEach(Verb::kDisable, {objects...}); }
Effect InputOn(const auto&... objects) { return ForEach(Verb::kInputOn, {objects...}); }
Effect InputOff(const auto&... objects) { return ForEach(Verb::kInputOff, {objects...}); }
Effect Activate(const auto&... objects) { return ForEach(Verb::kActivate, {objects...}); }

// A pick-up that a clip draws until it is taken: it takes clicks, but stays unseen.
Effect HiddenPickup(const std::string& sprite);
Effect Attach(const std::string& object, const std::string& parent);
Effect Alpha(const std::string& object, double alp);
Effect Layer(const std::string& object, double pos_z);
Effect PictureOf(const std::string& object, const std::string& res);

Effect EndPose(const std::string& object, const std::string& clip);
Effect FirstFrame(const std::string& object, const std::string& clip);
Effect StartClip(const std::string& object, const std::string& clip);  // without waiting for it
Effect LoopClip(const std::string& object, const std::string& clip);
Effect LoopVideo(const std::string& video);

// ---- Gates. One that leads to a location blinks while it is open. ----

Effect Gate(const std::string& gate);
Effect ShutGate(const std::string& gate);
Effect Enter(const std::string& gate);
Effect CloseZone();  // whichever close-up is open

// ---- For the live action only ----

Effect Bbt(const std::string& remark);
Effect Sfx(const std::string& sound);
Effect Theme(const std::string& music);
Effect Voice(const std::string& line);
Effect Soundtrack(const std::string& track);  // of a video; it stops the theme
Effect AddAmbience(const std::string& sound, const StorySpan& span = {});
Effect RemoveAmbience(const std::string& sound);
Effect StartFade(const std::string& object, double alp, double seconds);  // without waiting for it
Effect CrossFade(const std::string& from, const std::string& to, double seconds);
Effect ToggleOverlay(const std::string& win);  // of that event's puzzle
Effect LockInput();                            // until the event that is about to run has finished
Effect SetHud(bool visible, bool fast);        // it makes way for a film that fills the screen
Effect Tutorial(const std::string& step);
Effect RunEvent(const std::string& event);  // as if the player had done it; not when it is done
// Hands over that event's item in the middle of another, which must complete it.
Effect HandOver(const std::string& get);
// Takes an item out of the bar although it has a use still to come.
Effect Withdraw(const std::string& item);

// ---- Background videos, each set named by any of its videos: see static_videos.h ----
Effect PlayStatic(const std::string& video);
Effect PauseStatic(const std::string& video);
Effect DetachStatic(const std::string& video);

// ---- Conditions: all of the events are done, or not all ----

Effect OnCondition(EventList events, bool done, const Effect& effect);
Effect IfDone(EventList events, const auto&... effects) {
  return OnCondition(std::move(events), true, All(effects...));
}
Effect UnlessDone(EventList events, const auto&... effects) {
  return OnCondition(std::move(events), false, All(effects...));
}

}  // namespace ashenveil
