#pragma once

#include <string>

#include "game/interface/interface.h"

namespace ashenveil {

// The note on which a task is written. It leaves by itself, or at a click.
class DialogTask : public Widget {
 public:
  explicit DialogTask(Session& owner) : Widget(owner, "dialog_task") {}
  void Init() override;
  void Show(const std::string& task, TaskState state, Callback func_end);  // ends once it is gone
  void Hide();

  // Neither holds while it waits for room, comes in or is fading out.
  bool IsShown() const { return phase_ == Phase::kShown; }
  bool IsHidden() const { return phase_ == Phase::kHidden; }
  // News that waits for a close-up to shut comes now, clear of the close-up, as if asked for.
  void Ask();
  bool IsWaiting() const { return phase_ == Phase::kWaiting; }
  // Where it lies while it is in sight, for other overlays to keep off; empty otherwise.
  Rect Box() const;

 private:
  enum class Phase { kHidden, kWaiting, kArriving, kShown, kHiding };

  void WideScreenUpdate() override;
  // Beside the task button. The news of a task waits while a close-up or a complex item is open;
  // the note the player asks for then lies wherever it covers neither the frame nor its close
  // button, as small as it must be. False when there is no such place, or while a hidden-object
  // scene or a mini-game fills the screen, or a dialog or the map is up: the note then waits.
  bool Place();
  // Over a room, of the places along the screen's edges the one that lies over the fewest things
  // to click. Chosen as the note comes up or the room changes, so that it stays put while read.
  void ChooseEdgeSpot(Vec home, double margin);
  // The news of a task lets a remark that has just come up be read first, and then takes its place.
  // The note that the player asks for comes at once.
  bool IsNews() const { return state_ != TaskState::kCurrentTask && !asked_; }
  // A new task's news that waited while the player went on and finished that task.
  bool IsStale() const;
  bool RemarkHasTheFloor() const;
  void Replace();
  void Wait();
  void Watch();
  void PutUp();
  void FinishArriving();
  void FinishHiding();

  Phase phase_ = Phase::kHidden;
  std::string task_;
  TaskState state_ = TaskState::kCurrentTask;
  bool asked_ = false;  // the player pressed for it while it waited
  Callback func_end_;
  std::string room_;     // the one on its way, or on screen
  Rect close_up_;        // what the open close-up covers; empty until it flies in
  int watch_round_ = 0;  // only the latest look counts
  int edge_spot_ = 0;
  std::string spot_chosen_for_;  // the room that edge_spot_ was chosen for; empty to choose again
};

}  // namespace ashenveil
