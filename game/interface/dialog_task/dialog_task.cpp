#include "game/interface/dialog_task/dialog_task.h"

#include <string_view>
#include <utility>
#include <vector>

#include "game/interface/blackbartext/black_bar_text.h"
#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/interface/overlay_place.h"
#include "game/interface/panel_notification/notification_panel.h"
#include "game/rules/sounds.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kPanel[] = "obj_int_dialog_task";
constexpr char kDescription[] = "txt_int_dialog_task_description";
constexpr char kStayTimer[] = "tmr_int_dialog_task_showing_timer";
constexpr char kHomeSpot[] = "obj_int_dialog_task_home_spot";

// The note's box about its origin, the middle of its left edge.
constexpr Rect kNoteBox{0, -56, 346, 112};
// Above the bar, which it never covers.
constexpr double kPlayBottom = 650;
constexpr double kGap = 10;
// Smaller than that, the words would be hard to read.
constexpr double kSmallest = 0.7;
// How often the note looks whether a dialog or the map has come or gone.
constexpr double kWaitCheck = 0.25;

// Quick enough that a glance never catches it half there, and the words are whole from the start.
constexpr double SHOW_ANIM_TIME = 0.35;
constexpr double SHOWED_TIME = 6;
constexpr double HIDE_ANIM_TIME = 0.5;

// Over a room the note lies along an edge: beside the task button, as far from the left edge, or
// along the top, whichever is least in the way of what the player may click.
enum EdgeSpot { kBesideButton, kLeftEdge, kTopMiddle, kTopRight, kTopLeft, kEdgeSpots };

Rect EdgeSpotBox(EdgeSpot spot, Vec home, double margin) {
  const double right = home.x + margin;
  const double left = -margin + kFieldWidth - home.x - kNoteBox.w;
  const double low = home.y + kNoteBox.y;
  switch (spot) {
    case kLeftEdge: return {left, low, kNoteBox.w, kNoteBox.h};
    case kTopMiddle: return {(kFieldWidth - kNoteBox.w) / 2, kGap, kNoteBox.w, kNoteBox.h};
    case kTopRight: return {right, kGap, kNoteBox.w, kNoteBox.h};
    case kTopLeft: return {left, kGap, kNoteBox.w, kNoteBox.h};
    default: return {right, low, kNoteBox.w, kNoteBox.h};
  }
}

bool IsZoneOrGate(const std::string& name) {
  for (const std::string_view kind : {"gfx_", "gzz_", "grm_", "gho_", "gmg_"}) {
    if (name.starts_with(kind)) return true;
  }
  return false;
}

// Zones, gates and exits take the pointer by their kind; other things when they answer it.
bool TakesThePointer(const Obj& object) {
  return IsZoneOrGate(object.name()) || object.Handler(Slot::kDown) || object.Handler(Slot::kUp) ||
         object.Handler(Slot::kDragStart);
}

Rect BoxAround(const std::vector<Vec>& outline) {
  Rect box;
  for (const Vec corner : outline) box = Joined(box, {corner.x, corner.y, 0.01, 0.01});
  return box;
}

// What the room offers to the pointer: the boxes of the things it can reach under the holder and
// that would do something there, and those of its zones and gates that are shut for now and may
// open later. A backdrop that takes clicks over most of the screen is no such thing.
struct RoomSpots {
  std::vector<Rect> live;
  std::vector<Rect> dormant;
};

void CollectSpots(Scene& scene, const Obj& holder, bool reachable, RoomSpots& spots) {
  for (const std::string& name : holder.children()) {
    const Obj child = scene[name];
    const Props& props = child.props();
    const bool reached = reachable && props.input && props.active;
    if (reached ? TakesThePointer(child) : IsZoneOrGate(name)) {
      const Rect box = BoxAround(child.HitOutline());
      if (!box.Empty() && box.w * box.h < kFieldWidth * kFieldHeight / 2) {
        (reached ? spots.live : spots.dormant).push_back(box);
      }
    }
    CollectSpots(scene, child, reached && props.visible, spots);
  }
}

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
  session.news.room_entered.Listen([this](const std::string& room) {
    room_ = room;
    spot_chosen_for_.clear();
    if (phase_ != Phase::kWaiting) Replace();
  });
  // A note that waited comes once the new room is in sight.
  // What the room offers is known once it is in sight.
  session.news.room_shown.Listen([this](const std::string&) {
    spot_chosen_for_.clear();
    Replace();
  });
  session.news.subroom_changed.Listen([this](const std::string&) {
    close_up_ = {};
    Replace();
  });
  session.news.subroom_flying_in.Listen(
      [this](const std::string&, Vec size, const CloseUpFlight& flight) {
        const Vec rest = flight.pos.empty() ? kFieldCentre : flight.pos.back().value;
        close_up_ = CloseUpFrame::Footprint(size, rest);
        Replace();
      });
}

void DialogTask::Replace() {
  if (phase_ == Phase::kWaiting) return PutUp();
  if (phase_ == Phase::kHidden || phase_ == Phase::kHiding) return;
  if (Place() && !(IsNews() && RemarkHasTheFloor())) return;
  // It comes back once there is room again, or once a remark made meanwhile has been read.
  scene[kStayTimer].StopTimer();
  scene[kPanel].StopAnimations();
  Wait();
}

void DialogTask::Wait() {
  phase_ = Phase::kWaiting;
  scene[kPanel].SetInput(false).SetAlp(0);
  Watch();
}

// Rooms and close-ups tell when they change; a dialog or the map is watched for.
void DialogTask::Watch() {
  root().After(kWaitCheck, [this, round = ++watch_round_] {
    if (round != watch_round_) return;
    if (phase_ == Phase::kWaiting) return PutUp();
    if (phase_ == Phase::kArriving || phase_ == Phase::kShown) Replace();
    if (phase_ == Phase::kArriving || phase_ == Phase::kShown) Watch();
  });
}

void DialogTask::WideScreenUpdate() {
  if (phase_ != Phase::kHidden && phase_ != Phase::kWaiting) Place();
}

bool DialogTask::Place() {
  if (room_.starts_with("ho_") || room_.starts_with("mg_")) return false;
  // A talk, a tip, a window or the map is read first.
  if (session.interface.AnyDialogUp() || session.interface.is_in_map()) return false;
  // A notification that came first is read before the note comes along the top beside it.
  if (const auto* panel = session.interface.Find<NotificationPanel>(); panel && panel->InSight()) {
    return false;
  }
  // Until the close-up has set out, it is not known where it will rest.
  if (session.navigation.IsInSubRoom() && close_up_.Empty()) return false;

  // A complex item opens like a close-up, over one or over the room.
  Rect view = session.navigation.IsInSubRoom() ? close_up_ : Rect{};
  if (const auto* complex = session.interface.Find<ComplexInv>()) {
    view = Joined(view, complex->Footprint());
  }
  // News keeps for the room: over a close-up the player is reading the close-up.
  if (IsNews() && !view.Empty()) return false;

  const double margin = engine.display.SideMargin();
  const Vec home = scene[kHomeSpot].pos();
  if (view.Empty() && spot_chosen_for_ != room_) ChooseEdgeSpot(home, margin);
  // It keeps its distance from the edge of the screen, however wide.
  const EdgeSpot spot = view.Empty() ? static_cast<EdgeSpot>(edge_spot_) : kBesideButton;
  std::vector<OverlayArea> areas{{EdgeSpotBox(spot, home, margin)}};
  std::vector<Rect> keep_clear;
  if (!view.Empty()) {
    keep_clear.push_back(Grown(view, kGap / 2));
    const Rect play{-margin, 0, kFieldWidth + 2 * margin, kPlayBottom};
    for (const OverlayArea& area : AreasAround(view, play, kGap)) areas.push_back(area);
  }
  const auto fit = FitOverlay(kNoteBox.Size(), areas, keep_clear, kSmallest);
  if (!fit) return false;
  scene[kPanel].SetPos({fit->box.x, fit->box.y + fit->box.h / 2}).SetScale(fit->scale);
  return true;
}

void DialogTask::ChooseEdgeSpot(Vec home, double margin) {
  RoomSpots spots;
  if (scene.Exists(room_)) CollectSpots(scene, scene[room_], true, spots);
  std::vector<Rect> places;
  for (int spot = 0; spot < kEdgeSpots; ++spot) {
    places.push_back(EdgeSpotBox(static_cast<EdgeSpot>(spot), home, margin));
  }
  edge_spot_ = static_cast<int>(LeastInTheWay(places, spots.live, spots.dormant));
  spot_chosen_for_ = room_;
}

bool DialogTask::IsStale() const {
  return state_ == TaskState::kNewTask && !asked_ &&
         session.kx_global.Current().task_current != task_;
}

bool DialogTask::RemarkHasTheFloor() const {
  const auto* bar = session.interface.Find<BlackBarText>();
  return bar && bar->HasTheFloor();
}

Rect DialogTask::Box() const {
  if (phase_ == Phase::kHidden || phase_ == Phase::kWaiting) return {};
  const Obj panel = scene[kPanel];
  const Vec corner = panel.ToScreen({kNoteBox.x, kNoteBox.y});
  const Vec far = panel.ToScreen({kNoteBox.x + kNoteBox.w, kNoteBox.y + kNoteBox.h});
  return {corner.x, corner.y, far.x - corner.x, far.y - corner.y};
}

void DialogTask::Show(const std::string& task, TaskState state, Callback func_end) {
  task_ = task;
  state_ = state;
  asked_ = false;
  func_end_ = std::move(func_end);
  PutUp();
}

void DialogTask::Ask() {
  if (phase_ != Phase::kWaiting) return;
  asked_ = true;
  PutUp();
}

void DialogTask::PutUp() {
  scene[kStayTimer].StopTimer();
  // News of a task that was done, or gave way to the next, while it waited is no news any more.
  if (IsStale()) return FinishHiding();
  spot_chosen_for_.clear();  // the room may offer other things by now
  if (!Place() || (IsNews() && RemarkHasTheFloor())) return Wait();
  // One voice at a time: the remark before it has been read.
  session.interface.BBTHide();
  phase_ = Phase::kArriving;
  Watch();
  session.sounds.SoundSfx("reserved/aud_global_task");
  scene["txt_int_dialog_task_header"].SetText(HeaderKey(state_));
  scene[kDescription].SetText("str_dialog_task_" + task_);
  scene[kPanel].SetInput(true).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth,
                                      [this] { FinishArriving(); });
}

void DialogTask::FinishArriving() {
  phase_ = Phase::kShown;
  scene[kStayTimer].StartTimer(SHOWED_TIME, [this] { Hide(); });
}

void DialogTask::Hide() {
  if (IsHidden() || phase_ == Phase::kHiding) return;
  if (phase_ == Phase::kWaiting) return FinishHiding();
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
