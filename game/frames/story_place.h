#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/frames/restrictions.h"
#include "game/frames/story_event.h"
#include "game/rules/notes.h"
#include "game/shell/place.h"

namespace ashenveil {

class Puzzle;

// How a puzzle sits in its close-up.
struct PuzzleSetup {
  EventList needs;  // its zone takes input, and it can be played, once these are done
  // Played on "obj_<zone>_win_<puzzle>_zoom", which a click on its zone lays over the close-up.
  bool overlay = false;
  bool opens_itself = false;  // the overlay comes up without that click
  bool panel = true;          // it has the info, reset and skip buttons
};

// A place where story events happen: a location, a close-up, a complex item or a mini-game.
// See docs/places.md.
class StoryPlace : public Place {
 public:
  StoryPlace(Session& owner, std::string name);
  ~StoryPlace() override;

  // "wagon" for zz_wagon, and for inv_complex_wagon.
  const std::string& token() const { return token_; }

  // ---- Events ----
  StoryEvent& Get(const std::string& item);     // get_<item>
  StoryEvent& Use(const std::string& subject);  // use_<item> or use_<item>_<target>
  StoryEvent& Click(const std::string& event);  // clk_...
  // win_<puzzle>, for the puzzle of this close-up. Its steps are the win's.
  StoryEvent& Win(std::unique_ptr<Puzzle> puzzle, PuzzleSetup setup = {});
  template <class View>
  StoryEvent& Win(const std::string& puzzle, PuzzleSetup setup = {}) {
    return Win(std::make_unique<View>(session, puzzle), std::move(setup));
  }

  // ---- Things that are no events ----
  void Note(const std::string& small, const std::string& large, const std::string& remark = "");
  // Something that only answers a click: a remark, a small animation.
  void Idle(const std::string& object, const auto&... effects) { AddIdle(object, All(effects...)); }
  // Scenery with a remark: a click on "gfx_<place>_<sight>" shows "bbt_<place>_<sight>".
  void Sights(std::initializer_list<const char*> sights);
  // Answers an event of another place, once this location is on screen; and after every load.
  void On(const std::string& event, const auto&... effects) {
    Listen(event, All(effects...), BoundRoom());
  }
  // The same, wherever the player is.
  void OnAnywhere(const std::string& event, const auto&... effects) {
    Listen(event, All(effects...), "");
  }
  // Keeps that from the player, wherever they are, while the story is within the span.
  void Restrict(Restriction restriction, StorySpan span);

  // ---- Hooks ----
  void OnPreOpen(const auto&... effects) { pre_open_ += All(effects...); }
  void OnOpen(const auto&... effects) { open_ += All(effects...); }
  void OnPreClose(const auto&... effects) { pre_close_ += All(effects...); }
  void OnClose(const auto&... effects) { close_ += All(effects...); }

  void Load() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Reset() override;
  void Skip() override;

  // Once its events are described.
  void RegisterEvents();

 protected:
  StoryEvent& AddEvent(EventKind kind, const std::string& event);
  bool IsDone(const std::string& event) const;
  // As a close-up opens, and after each of its steps, the heroine says what it is waiting for: the
  // line of the first of its waiting events that has one; opened again, it has her say so again,
  // unless her line is still up. Her line goes as the close-up closes.
  void SayWhatItWaitsFor(bool after_step = false);
  // Her line for the first waiting event that the player could see to at once, and that event;
  // else, for the first pick-up that waits, a few words that any loose thing deserves; else the
  // line of the first that wants something yet to be found.
  std::pair<std::string, const StoryEvent*> WhatItWaitsFor() const;
  static constexpr char kAnyPickUp[] = "look_get";
  static constexpr char kCarried[] = "look_carried";
  static constexpr int kAnyPickUpVariants = 3;

  // ---- How the kinds of place differ ----
  virtual HintRecord Whereabouts() const = 0;  // `room`, `zz` and `zz_gate` of its events
  virtual std::string BoundRoom() const = 0;   // the room that changes of its look wait for
  virtual std::string SoundSuffix() const { return token_; }
  virtual std::string ModuleName() const { return name(); }  // in the action registry
  virtual const StoryPlace& Owner() const { return *this; }
  virtual std::vector<const StoryEvent*> LeadersOf(const std::string& event) const;
  virtual void AfterGive(const StoryEvent&) {}
  virtual void AfterEnd(const StoryEvent&) {}
  virtual void BeforeWin(const StoryEvent&) {}
  virtual void CloseWhenComplete(const StoryEvent&) {}
  virtual void AfterPlay(const StoryEvent& event);
  virtual bool IsInView() const { return false; }  // where the heroine may speak of it

 private:
  friend class StoryEvent;
  friend class Location;
  class Nested;

  void AddIdle(const std::string& object, const Effect& effect);
  void Listen(const std::string& event, const Effect& effect, const std::string& room);
  void CheckNeeds(const std::vector<Need>& needs) const;
  void StopSaying(const StoryEvent& event);
  void StepBegins(const StoryEvent& event);
  void Say(const std::string& line, const std::string& carried, const StoryEvent& event);
  bool LineIsUp() const;          // hers about this place, not since replaced or clicked away
  bool PuzzleIsPlayable() const;  // its puzzle, if it has one, is there to be played now

  std::string token_;
  std::list<StoryEvent> events_;
  std::unique_ptr<Nested> puzzle_;
  Effect pre_open_;
  Effect open_;
  Effect pre_close_;
  Effect close_;
  std::vector<Need> needs_;
  std::string said_;      // the last line she said of it in this stay
  std::string said_for_;  // the event that line is about, while it may still be up
  int said_as_ = -1;      // the count of her remarks once she had said it
};

}  // namespace ashenveil
