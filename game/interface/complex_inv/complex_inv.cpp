#include "game/interface/complex_inv/complex_inv.h"

#include <utility>
#include <vector>

#include "engine/preload.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/rules/cursors.h"
#include "game/rules/gates.h"
#include "game/rules/locks.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kFrame[] = "obj_int_complex_inv_impl_frame";
constexpr char kControls[] = "obj_int_complex_inv_impl_controls";
constexpr char kCloseButton[] = "btn_int_complex_inv_impl_close";
constexpr char kExit[] = "obj_int_complex_inv_impl_exit";
constexpr char kOpeningLock[] = "complex";

constexpr double SHOW_ANIM_TIME = 0.5;
constexpr double SKIP_MOUSE_OVER_ANIM_TIME = 0.5;
constexpr Rect kCrop = Rect::Around({}, {kWideWidth, kFieldHeight});
constexpr Vec kFrameCorner{114, 114};
constexpr Vec kFrameBorder{32, 32};
constexpr double kButtonOut = 20;
// While the item lies open in its close-up it keeps its slot in the bar, where a press closes it
// again: it stays there as a faint ghost of itself, so the bar does not seem to hold a second one,
// and the marks that ask for it to be opened go.
constexpr double kGhostAlpha = 0.25;
struct SlotPart {
  std::string name;
  double alpha_while_open;
};
std::vector<SlotPart> InTheSlot(const std::string& word) {
  return {{"inv_" + word, kGhostAlpha}, {"spr_" + word + "_plus", 0}, {"fx_" + word + "_plus", 0}};
}

}  // namespace

void ComplexInv::Init() {
  const Callback close = [this] { Hide(); };
  scene["spr_int_complex_inv_impl_back"].OnDown(close);
  BindButton(session,
             {.name = kCloseButton, .on_press = close, .glow_time = SKIP_MOUSE_OVER_ANIM_TIME});
  BindButton(session, {.name = kExit,
                       .on_press = close,
                       .sound = "",
                       .glow_time = SKIP_MOUSE_OVER_ANIM_TIME,
                       .on_enter = [this] { session.cursors.SetCursor(CURSOR_DOWN); }});
}

void ComplexInv::Show(const std::string& content) {
  if (state_ != State::kHidden || !scene[content].SetInput(false).Exists()) return;
  state_ = State::kShowing;
  current_object_ = content;
  PreloadPictures(engine, content);
  if (!session.subroom.close_anim()) session.gates.CloseSubRoom();
  session.locks.LockCustom(kOpeningLock, true);

  const bool cropped = !disabled_crops_.contains(ItemWord());
  scene[content].AttachTo(skin().name()).SetCrop(cropped ? std::optional(kCrop) : std::nullopt);
  FitFrame();
  Move(true);
  HideMarks(true);
  root().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, BeginShow([this] { FinishShow(); }));
  session.navigation.RunHook(Hook::kPreOpen, content);
}

void ComplexInv::FinishShow() {
  session.locks.LockCustom(kOpeningLock, false);
  state_ = State::kShown;
  scene[current_object_].SetInput(true);
  session.navigation.RunHook(Hook::kOpen, current_object_);
}

void ComplexInv::Hide() {
  if (state_ != State::kShown) return;
  // The last pick-up asks to close too, and like the hook it expects the close-up on screen.
  state_ = State::kLastCalls;
  CollectLeftovers();
  session.navigation.RunHook(Hook::kPreClose, current_object_);
  const std::string puzzle = session.minigames.current_mg();
  if (session.kx_global.Current().IsUnderWay("win_" + puzzle)) {
    session.minigames.MiniGameHide(puzzle);
  }

  state_ = State::kHiding;
  Move(false);
  HideMarks(false);
  root().FadeTo(0, SHOW_ANIM_TIME, Ease::kSmooth, BeginHide([this] { FinishHide(); }));
}

void ComplexInv::CollectLeftovers() {
  const Progress& progress = session.progress;
  if (!progress.ZzCompleteCheckExcept(current_object_, HintType::kGet)) return;
  for (const std::string& event : progress.EventsInZone(current_object_)) {
    const Callback take = progress.FindHint(event)->run;
    if (take && !progress.IsEventDone(event)) take();
  }
}

void ComplexInv::FinishHide() {
  state_ = State::kHidden;
  const std::string content = std::exchange(current_object_, "");
  scene[content].Detach();
  for (const SlotPart& part : InTheSlot(std::exchange(marked_, ""))) {
    if (scene.Exists(part.name)) scene[part.name].StopAnimation(Channel::kAlp).SetAlp(1);
  }
  session.navigation.RunHook(Hook::kClose, content);
}

// The item and its marks fade as its close-up grows out of the slot, and come back as that
// shrinks away.
void ComplexInv::HideMarks(bool hidden) {
  if (hidden) marked_ = ItemWord();
  for (const SlotPart& part : InTheSlot(marked_)) {
    if (!scene.Exists(part.name)) continue;
    scene[part.name]
        .StopAnimation(Channel::kAlp)
        .FadeTo(hidden ? part.alpha_while_open : 1, SHOW_ANIM_TIME);
  }
}

std::string ComplexInv::ItemWord() const { return NamePiece(current_object_, 2); }

// At the foot of the screen: below the item's slot, or in the middle once the item has left it.
Vec ComplexInv::SlotPoint() const {
  const auto* bar = session.interface.Find<Inventory>();
  const std::optional<Vec> slot = bar ? bar->SlotOf("inv_" + ItemWord()) : std::nullopt;
  return skin().ToLocal({slot.value_or(kFieldCentre).x, kFieldHeight});
}

Rect ComplexInv::Footprint() const {
  if (state_ == State::kHidden || state_ == State::kHiding) return {};
  const Rect frame =
      Rect::Around(skin().ScreenPos(), scene[current_object_].DrawBounds().Size() + kFrameBorder);
  // The close button's rim stands out beyond the frame's top right corner.
  return {frame.x, frame.y - kButtonOut, frame.w + kButtonOut, frame.h + kButtonOut};
}

void ComplexInv::FitFrame() {
  const Vec size = scene[current_object_].DrawBounds().Size() + kFrameBorder;
  FrameGridSet(scene, "int_complex_inv", {.size = size, .corner = kFrameCorner});
}

void ComplexInv::Move(bool in) {
  const Vec slot = SlotPoint();
  for (const Obj& part : {scene[current_object_], scene[kFrame], scene[kControls]}) {
    part.SetPos(in ? slot : Vec()).MoveTo(in ? Vec() : slot, SHOW_ANIM_TIME);
    part.SetScale(in ? 0 : 1).ScaleTo(in ? 1 : 0, SHOW_ANIM_TIME);
  }
}

}  // namespace ashenveil
