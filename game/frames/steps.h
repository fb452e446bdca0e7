#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/frames/effects.h"

namespace ashenveil {

// A talk with the character of the location on screen. See docs/dialogue.md.
struct Speech {
  struct Cue {
    int line = 0;  // counted from 1
    Effect effect;
  };

  std::string name;    // "robert1"
  int phrases = 0;     // the closing step: one more than there are lines
  std::string figure;  // the character as it stands in the room, faded out meanwhile
  std::vector<std::string> voices;
  std::vector<Cue> cues;

  // A get event that the character hands over at that line, or at the end when the player skips.
  std::string gift;
  int gift_line = 0;
};

// Things that take time, one after the other:
//   Steps().Do(CloseZone()).Play("anm_door", "knocking").Wait(0.5).Play("anm_door", "open")
// They run under the input lock, which is lifted only where the player has something to press.
class Steps {
 public:
  using Step = std::function<void(Session&, const Callback& next)>;

  Steps& Do(const auto&... effects) { return Apply(All(effects...)); }
  Steps& Play(const std::string& object, const std::string& clip);
  Steps& Wait(double seconds);
  Steps& Fade(const std::string& object, double alp, double seconds);
  Steps& Move(const std::string& object, Vec to, double seconds);
  Steps& MoveBy(const std::string& object, Vec way, double seconds);  // at an even pace
  // In the scene. One that is kept apart is attached to the room first; it stays where it is.
  Steps& Video(const std::string& video);
  // In the video dialog, where it can be skipped.
  Steps& Cutscene(const std::string& video);
  // The same, but it plays in the room that holds it, and stays there with its last frame.
  Steps& CutsceneInRoom(const std::string& video, double skip_delay = 0);
  Steps& Talk(const Speech& speech);
  // Those steps, if all of the events are done by then.
  Steps& IfDone(const EventList& events, const Steps& steps);
  // Anything else: call `next` once, when it is over.
  Steps& Await(std::function<void(Callback next)> start);

  Steps& operator+=(const Steps& more);

  // The caller holds the lock. Without steps `done` runs on the next tick.
  void Run(Session& session, Callback done = {}) const;

  bool empty() const { return steps_.empty(); }
  const std::vector<Need>& needs() const { return needs_; }

 private:
  Steps& Apply(const Effect& effect);
  Steps& Add(Step step, const std::vector<Need>& needs = {});

  std::vector<Step> steps_;
  std::vector<Need> needs_;
};

// Runs the steps between raising and lowering the lock, for what is no story event.
Effect Locked(const Steps& steps, const Effect& afterwards = {});

}  // namespace ashenveil
