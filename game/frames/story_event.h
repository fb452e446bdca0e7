#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frames/steps.h"
#include "game/rules/hint_record.h"

namespace ashenveil {

class StoryPlace;

enum class EventKind {
  kOpening,  // the first visit of a location
  kGet,
  kUse,
  kClick,
  kTalk,
  kPuzzle,  // solved inside a close-up
  kGame,    // the win of a mini-game
};

// One step of the story, described in a chain of verbs.
//
// A place's look is never saved. What an event changes for good it says in Begins, Leaves and
// Unlocks, which run when it is played and again after every load. All the rest is only played.
class StoryEvent {
 public:
  StoryEvent(StoryPlace& place, EventKind kind, std::string name);

  // ---- Lasting effects ----
  // As the action starts, beside the removal of its zone. Waits until its location is on screen.
  StoryEvent& Begins(const auto&... effects) { return Append(begins_, All(effects...)); }
  // The look that it leaves behind. Waits likewise.
  StoryEvent& Leaves(const auto&... effects) { return Append(leaves_, All(effects...)); }
  // What it makes possible. Runs wherever the player is.
  StoryEvent& Unlocks(const auto&... effects) { return Append(unlocks_, All(effects...)); }

  // ---- The live action ----
  StoryEvent& Runs(const Steps& steps);  // a get without steps is over at once, and has no sound
  StoryEvent& Plays(const std::string& object, const std::string& clip);
  StoryEvent& Sound(const std::string& sound);  // in place of "aud_<event>_<place>"
  StoryEvent& Silent() { return Sound(""); }
  StoryEvent& Then(const auto&... effects) { return Append(then_, All(effects...)); }
  // Goes straight on into that event, and is marked done together with it.
  StoryEvent& LeadsTo(const std::string& event);
  // Marks those done, without firing them, just before itself.
  StoryEvent& Completes(const EventList& events);
  // Replaces the whole flow. The code calls Begin and Finish.
  StoryEvent& Flow(const Effect& flow);
  // A flow: it happens all at once, after these steps. For a thing that must be worked loose first.
  StoryEvent& HappensAfter(const Steps& steps);

  // ---- Where it departs from the naming rules ----
  StoryEvent& Target(const std::string& object);     // the zone or the pick-up
  StoryEvent& KeepsTarget();                         // it is not deleted as the action starts
  StoryEvent& FliesFrom(const std::string& object);  // "" gives the item without a flight
  StoryEvent& KeepsItem();                           // a use that does not use the item up
  // Only code runs it: its target serves the hint, and an opening is not run by the first visit.
  StoryEvent& ByCodeOnly();
  StoryEvent& CustomHint(Callback hint);
  // A click on a drop zone, in place of the remark "need_<subject>".
  StoryEvent& OnClick(const auto&... effects) {
    if (!on_click_) on_click_.emplace();
    return Append(*on_click_, All(effects...));
  }

  // ---- Playing it ----
  void Run();     // nothing when it is done
  void Begin();   // fires the start stages
  void Finish();  // marks it done, fires the end stage, lifts the lock and follows up
  void Happen();  // both
  bool IsDone() const;
  // What the heroine says of it as its close-up opens while it waits: "look_carried" for a use
  // whose item is in the bar, else "look_<event>" where the texts have that line, else a drop
  // zone's own "need_<subject>"; "" when she says nothing.
  std::string FirstLook() const;
  std::string OwnLook() const;   // her own words for it, when the texts have them
  std::string OwnDoing() const;  // and for it while it plays out
  // A pick-up that the player could take right now.
  bool WaitsToBeTaken() const;
  // Anything but a use whose item the player has yet to find.
  bool CanBeDoneNow() const;

  const std::string& name() const { return name_; }
  EventKind kind() const { return kind_; }
  const std::string& target() const { return target_; }
  bool by_code_only() const { return by_code_only_; }

 private:
  friend class StoryPlace;

  StoryEvent& Append(Effect& effects, const Effect& more);

  // Writes the hint record, subscribes the stages and binds the target.
  void Register();
  void Subscribe();
  void Bind();
  void CheckNames() const;

  std::string Subject() const;
  std::string Item() const;
  std::string SoundName() const;
  bool Applies() const;
  void MoveItem();
  void RemoveTarget();
  void MarkDone();
  void FollowUp();

  StoryPlace& place_;
  Session& session_;
  EventKind kind_;
  std::string name_;
  std::string target_;

  Effect begins_;
  Effect leaves_;
  Effect unlocks_;
  Effect then_;
  std::optional<Effect> on_click_;
  Steps steps_;
  std::optional<Effect> flow_;
  Callback custom_hint_;
  std::optional<std::string> sound_;
  std::optional<std::string> flies_from_;
  std::string leads_to_;
  EventList completes_;
  bool keeps_target_ = false;
  bool keeps_item_ = false;
  bool by_code_only_ = false;
  bool running_ = false;
  int said_before_ = -1;  // how many lines she had said as it began
};

}  // namespace ashenveil
