#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/keys.h"
#include "engine/scene_data.h"

namespace ashenveil {

class Scene;
struct Node;

// A trip through the transporter layer, above the HUD.
struct Flight {
  std::string target;  // the object whose origin it flies to; empty for the pointer
  Vec offset;          // from the target, in field units
  double seconds = 0.5;
  std::optional<double> end_scale;  // on screen
  double arc = 0;                   // how far the path bows upwards
  Ease ease = Ease::kSmooth;
};

// A scene object, addressed by name: scene["spr_park_gate"].Show().FadeTo(1, 0.3).
//
// A handle holds only the name, so it is safe to keep and to capture. While there is no such
// object, writes do nothing and reads give an empty, hidden, inputless object at the origin. Using
// a name that never existed in the level is traced as an error, except through `Exists` and
// `Scene::Maybe`.
class Obj {
 public:
  Obj(Scene& scene, std::string name, bool may_be_unknown = false)
      : scene_(&scene), name_(std::move(name)), may_be_unknown_(may_be_unknown) {}

  const std::string& name() const { return name_; }
  bool Exists() const;
  Kind kind() const;

  // ---- The tree ----
  std::string parent() const;                 // empty when detached
  std::vector<std::string> children() const;  // in attach order
  bool IsUnder(const std::string& ancestor) const;
  bool InLiveTree() const;
  const Obj& AttachTo(const std::string& parent) const;  // keeps its local transform, goes last
  const Obj& MoveInto(const std::string& parent) const;  // keeps its place and size on screen
  const Obj& Detach() const;
  void Delete() const;  // with all below it; pending callbacks are dropped

  // ---- Properties. Flags are the object's own, whatever its ancestors say. ----
  const Props& props() const;  // good until the object is deleted
  Vec pos() const { return props().pos; }
  Vec scale() const { return props().scale; }
  double pos_z() const { return props().pos_z; }
  double ang() const { return props().ang; }
  double alp() const { return props().alp; }
  bool visible() const { return props().visible; }
  bool input() const { return props().input; }
  bool active() const { return props().active; }

  const Obj& Set(Channel channel, Vec value) const;
  Vec Get(Channel channel) const;
  const Obj& SetPos(Vec pos) const { return Set(Channel::kPos, pos); }
  const Obj& SetX(double x) const { return Set(Channel::kPosX, {x, x}); }
  const Obj& SetY(double y) const { return Set(Channel::kPosY, {y, y}); }
  const Obj& SetZ(double z) const { return Set(Channel::kPosZ, {z, z}); }
  const Obj& SetScale(Vec scale) const { return Set(Channel::kScale, scale); }
  const Obj& SetScale(double scale) const { return SetScale({scale, scale}); }
  const Obj& SetAng(double ang) const { return Set(Channel::kAng, {ang, ang}); }
  const Obj& SetAlp(double alp) const { return Set(Channel::kAlp, {alp, alp}); }
  const Obj& SetColor(Color color) const;
  const Obj& SetDrawOff(Vec offset) const;
  const Obj& SetAdditive(bool on) const;
  const Obj& SetRes(const std::string& res) const;
  const Obj& SetCrop(std::optional<Rect> crop, bool clips_input = false) const;
  const Obj& SetInputRect(std::optional<Rect> rect) const;

  const Obj& SetVisible(bool on) const;
  const Obj& SetInput(bool on) const;
  const Obj& SetActive(bool on) const;
  const Obj& SetEnabled(bool on) const { return SetVisible(on).SetInput(on).SetActive(on); }
  const Obj& Show() const { return SetVisible(true); }
  const Obj& Hide() const { return SetVisible(false); }
  const Obj& Enable() const { return SetEnabled(true); }
  const Obj& Disable() const { return SetEnabled(false); }

  // ---- Geometry ----
  Rect DrawBounds() const;  // of its own picture, clip or text; unscaled, about its origin
  double draw_width() const { return DrawBounds().w; }
  double draw_height() const { return DrawBounds().h; }
  Vec ScreenPos() const;                      // of its origin, in field coordinates
  Vec ScreenCentre() const;                   // of its hit area; its origin when it has none
  Vec PosIn(const std::string& space) const;  // its origin in another object's coordinates
  Vec ToScreen(Vec local) const;
  Vec ToLocal(Vec screen) const;
  std::vector<Vec> HitOutline() const;  // in field coordinates; empty without a hit area
  bool Covers(Vec screen) const;        // whatever its flags
  // The drop test: the hit areas overlap, whatever the flags, and `target` is in the live tree.
  bool Overlaps(const std::string& target) const;

  // ---- Handlers ----
  Callback Handler(Slot slot) const;
  const Obj& On(Slot slot, Callback handler) const;  // an empty handler clears the slot
  const Obj& OnDown(Callback handler) const { return On(Slot::kDown, std::move(handler)); }
  const Obj& OnUp(Callback handler) const { return On(Slot::kUp, std::move(handler)); }
  const Obj& OnEnter(Callback handler) const { return On(Slot::kEnter, std::move(handler)); }
  const Obj& OnLeave(Callback handler) const { return On(Slot::kLeave, std::move(handler)); }
  const Obj& OnDragStart(Callback handler) const {
    return On(Slot::kDragStart, std::move(handler));
  }
  const Obj& OnDrag(Callback handler) const { return On(Slot::kDrag, std::move(handler)); }
  const Obj& OnDrop(Callback handler) const { return On(Slot::kDrop, std::move(handler)); }
  void Call(Slot slot) const;  // whatever the flags

  const Obj& SetDrag(bool on) const;
  const Obj& SetRealDrag(bool on) const;
  const Obj& SetDragEventsOnly(bool on) const;

  // ---- Animation: one a channel. A new one, or a stop, drops the old one's end. ----
  const Obj& Animate(Channel channel, Keys keys, Callback end = {}) const;
  const Obj& StopAnimation(Channel channel) const;
  const Obj& StopAnimations() const;
  bool IsAnimating(Channel channel) const;
  // From the present value.
  const Obj& FadeTo(double alp, double seconds, Ease ease = Ease::kLinear, Callback end = {}) const;
  const Obj& MoveTo(Vec pos, double seconds, Ease ease = Ease::kLinear, Callback end = {}) const;
  const Obj& ScaleTo(double scale, double seconds, Ease ease = Ease::kLinear,
                     Callback end = {}) const;
  const Obj& TurnTo(double ang, double seconds, Ease ease = Ease::kLinear, Callback end = {}) const;

  // A nameless delay that freezes and dies with this object. Any number may wait at once.
  const Obj& After(double seconds, Callback action) const;

  // Moves into the transporter and flies. It stays there until `end` attaches it elsewhere.
  const Obj& Fly(Flight flight, Callback end = {}) const;
  const Obj& StopFlight() const;
  bool IsFlying() const;

  // ---- Timers. The end action is the handler in Slot::kTimerEnd. ----
  const Obj& StartTimer(double seconds) const;
  const Obj& StartTimer(double seconds, Callback end) const;
  const Obj& RestartTimer() const;  // with its last time, or the scene file's
  const Obj& PauseTimer(bool paused) const;
  const Obj& StopTimer() const;
  bool IsTimerRunning() const;
  double TimeLeft() const;

  // ---- Clips and videos ----
  const Obj& Play(const std::string& clip, Callback end = {}) const;
  const Obj& Loop(const std::string& clip) const;
  const Obj& Pose(const std::string& clip, int frame) const;  // stops; kLastFrame is the end pose
  const Obj& SetClip(const std::string& clip) const;          // stops; keeps the frame
  const Obj& SetFrame(int frame) const;                       // a playing clip goes on from there
  const Obj& PlayVideo(Callback end = {}) const;              // from its first frame
  const Obj& LoopVideo() const;
  const Obj& Pause() const;
  const Obj& Resume() const;  // after a stop or its end: from the start, with its last end action
  const Obj& Stop() const;    // back to the first frame, without an end
  bool IsPlaying() const;
  bool HasClip(const std::string& clip) const;
  std::string clip() const;
  int frame() const;
  int frame_count() const;
  bool IsHalfSize() const;

  // ---- Text ----
  const Obj& SetText(const std::string& key) const;
  const Obj& SetRawText(const std::string& text) const;  // shown as it stands
  const Obj& SetRawMarkup(const std::string& markup) const;
  const Obj& SetTextParam(int index, const std::string& text) const;  // shown as it stands
  const Obj& SetTextParamMarkup(int index, const std::string& markup) const;
  const Obj& SetTextStyle(const TextStyle& style) const;
  const Obj& SetTextColor(Color color) const;
  std::string ShownText() const;  // without markup; of a text edit, what was typed

  // ---- Particles ----
  const Obj& StartParticles() const;
  const Obj& RestartParticles() const;
  const Obj& StopEmitting() const;
  const Obj& StopParticles() const;
  const Obj& EmitOver(const std::string& shape) const;  // another object's area

  // ---- Grids: 4 by 4 vertices, row by row, stretching the picture's nine pieces ----
  const Obj& SetGridVertex(int index, Vec pos) const;
  std::optional<Vec> GridVertex(int index) const;  // none until the grid is laid

 private:
  Node* Find() const;
  // A change that may alter what the object looks like.
  template <class Change>
  const Obj& Apply(Change change) const {
    if (Node* node = Find()) {
      change(*node);
      MarkChanged();
    }
    return *this;
  }
  // One that leaves its looks as they were: a handler, a timer, what it takes.
  template <class Change>
  const Obj& Configure(Change change) const {
    if (Node* node = Find()) change(*node);
    return *this;
  }
  void MarkChanged() const;

  Scene* scene_;
  std::string name_;
  bool may_be_unknown_;
};

}  // namespace ashenveil
