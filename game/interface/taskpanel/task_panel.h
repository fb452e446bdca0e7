#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/ho_list.h"
#include "game/interface/widget.h"

namespace ashenveil {

// Keeps clicks away from a scene between its last find and its completion dialog.
inline constexpr char kLastFindLock[] = "TaskPanelTaskComplete";

// The list of a hidden-object scene in words. Tasks are named by their ids: "tsk_bearho_aaa".
class TaskPanel : public Widget {
 public:
  explicit TaskPanel(Session& owner) : Widget(owner, "taskpanel") {}
  void Init() override;

  void Show(const HoTaskList& list);
  void Hide();
  bool IsShown() const { return shown_; }  // holds a scene's list, whether or not in sight

  // The object sparkles and fades, and when that was the last one the panel asks for the completion
  // dialog. Without an object the find is only counted.
  void CompleteTask(const std::string& id, const std::optional<std::string>& object);
  void SetTaskMark(const std::string& id, bool marked);  // and colours its line so
  void GreyOut(const std::string& id);                   // for a find that will be counted later
  void ShowHoHint();

  // Until the panel next hides, a completed task shows the text of its id followed by the suffix.
  void SetTaskDoneSpecial(std::string suffix) { done_suffix_ = std::move(suffix); }
  // Until the list is shown anew, the task reads as it will once found, and its line makes room.
  void ShowAsFound(const std::string& id);
  // Carries the scene's own list, `obj_<ho>_taskpanel`, in place of the rows; and gives it back.
  void HideTextPanel(const std::string& ho);
  void ShowTextPanel();

  // For scenes that draw their own list.
  static constexpr Color GetTaskColors() { return {0.918, 0.671, 0.278}; }
  static constexpr Color GetTaskMarkedColors() { return {0.427, 0.761, 0.996}; }
  static constexpr Color GetTaskCompletedColors() { return {0.259, 0.259, 0.259}; }
  // The ink of a found name, on the panel and on a scene's own list alike. Both lists sit in a dark
  // well, where the completed grey above all but vanishes and reads as a name not yet shown; this
  // pale warm grey stays legible yet plainly quieter than the gold of the names still wanted.
  static constexpr Color GetTaskFoundInk() { return {0.69, 0.6, 0.5}; }
  // The gold line through a found name, the sure sign that it is done.
  static constexpr Color GetTaskStrikeInk() { return {0.91, 0.753, 0.439}; }
  // Lays a white line drawn 100 units long through the name from end to end, in the strike's gold;
  // or takes it away.
  static void StrikeThrough(const Obj& strike, const Obj& name, bool struck);

 private:
  struct Row {
    HoTask task;  // its count is what is still to find
    int number = 0;
    bool completed = false;  // the last find's effect is over
    bool reads_as_found = false;
  };

  void FitSilhouettes(const std::string& ho);
  static bool IsEarned(const Obj& piece);
  void WatchEarnedPieces(int visit);
  void Glint(const Obj& piece);
  void Pulse(const Obj& glint);
  Row* FindRow(const std::string& id);
  Obj RowPart(const std::string& prefix, int number) const;
  void ArrangeRows();
  void SetTask(const Row& row);
  void Colour(const Row& row);  // and marks it when it needs a step first
  bool AnyWaiting() const;      // a row still needs a step first
  void ShowLegend();
  std::string TextKey(const Row& row) const;

  void Flash(int number);
  void FlyToRow(const Obj& object, int number, Callback end);
  void CompleteTaskAnim(const Obj& object, Callback end);
  void FinishFind(const std::string& id);
  void UnlockWhenStill();
  Keys SlideKeys(bool up) const;

  std::vector<Row> rows_;
  bool shown_ = false;
  int pending_finds_ = 0;
  std::string done_suffix_;
  std::string own_list_;  // the scene's list object, while the panel carries it
  int own_list_visit_ = 0;
};

}  // namespace ashenveil
