#include "game/interface/dialog_task/dialog_task.h"

#include <utility>

#include "game/rules/flashbacks.h"
#include "game/rules/sounds.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr char kPanel[] = "obj_int_dialog_task";
constexpr char kDescription[] = "txt_int_dialog_task_description";
constexpr char kStayTimer[] = "tmr_int_dialog_task_showing_timer";
constexpr char kBoardSpot[] = "obj_int_dialog_task_board_spot";
constexpr char kHomeSpot[] = "obj_int_dialog_task_home_spot";

constexpr double SHOW_ANIM_TIME = 2;
constexpr double SHOWED_TIME = 3;  // of the typing, and again of the stay after it
constexpr double HIDE_ANIM_TIME = 0.5;
constexpr double kTextFadeTime = 0.5;

std::string HeaderKey(TaskState state) {
  const std::string prefix = "str_dialog_task_header_";
  if (state == TaskState::kNewTask) return prefix + "new_task";
  return prefix + (state == TaskState::kDoneTask ? "done_task" : "current_task");
}

}  // namespace

void DialogTask::Init() {
  scene[kPanel].OnDown([this] { Hide(); });
  Subscribe(Event_Level_Pause,
            [this](const Value& params) { root().SetActive(!params["pause"].AsBool()); });
  session.news.room_entered.Listen([this](const std::string& room) { Place(room); });
  session.news.subroom_changed.Listen([this](const std::string&) { Place(room_); });
}

void DialogTask::WideScreenUpdate() { Place(room_); }

void DialogTask::Place(const std::string& room) {
  room_ = room;
  // A puzzle of a location is played in a close-up.
  const bool over_board =
      room.starts_with("ho_") || room.starts_with("mg_") || session.navigation.IsInSubRoom();
  Vec spot = scene[over_board ? kBoardSpot : kHomeSpot].pos();
  // Either way it keeps its distance from the right edge.
  spot.x += engine.display.SideMargin();
  scene[kPanel].SetPos(spot);
}

void DialogTask::Show(const std::string& task, TaskState state, Callback func_end) {
  Place(room_);
  phase_ = Phase::kTyping;
  func_end_ = std::move(func_end);
  session.sounds.SoundSfx("reserved/aud_global_task");
  scene["txt_int_dialog_task_header"].SetText(HeaderKey(state));
  scene[kDescription].SetAlp(0).FadeTo(1, kTextFadeTime);
  scene[kPanel].SetInput(true).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth);
  session.flashbacks.PrintText(kDescription, "str_dialog_task_" + task, SHOWED_TIME,
                               [this] { FinishTyping(); });
}

void DialogTask::FinishTyping() {
  if (phase_ != Phase::kTyping) return;  // it was sent away meanwhile
  phase_ = Phase::kShown;
  scene[kStayTimer].StartTimer(SHOWED_TIME, [this] { Hide(); });
}

void DialogTask::Hide() {
  if (IsHidden()) return;
  phase_ = Phase::kHiding;
  scene[kStayTimer].StopTimer();
  scene[kPanel].SetInput(false).FadeTo(0, HIDE_ANIM_TIME, Ease::kSmooth,
                                       [this] { FinishHiding(); });
}

void DialogTask::FinishHiding() {
  phase_ = Phase::kHidden;
  if (const Callback end = std::exchange(func_end_, {})) end();
}

}  // namespace ashenveil
