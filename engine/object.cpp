// An object's place in the tree, its properties, its geometry and its handlers.

#include "engine/object.h"

#include "engine/engine.h"
#include "engine/world.h"

namespace ashenveil {

// Looks the name up afresh on each call, so a handle follows whatever node bears the name now.
// Only handles made with may_be_unknown_ skip the report.
Node* Obj::Find() const {
  return may_be_unknown_ ? scene_->world().Find(name_) : scene_->world().FindOrReport(name_);
}

void Obj::MarkChanged() const { scene_->world().MarkChanged(); }

bool Obj::Exists() const { return scene_->Exists(name_); }

Kind Obj::kind() const {
  const Node* node = Find();
  return node ? node->kind : Kind::kHolder;
}

std::string Obj::parent() const {
  const Node* node = Find();
  // An object at the top of a tree and an absent one both give an empty name.
  return node && node->parent ? node->parent->name : "";
}

// Returns a copy of the names, so a caller may attach or delete children while going through it.
std::vector<std::string> Obj::children() const {
  std::vector<std::string> names;
  if (const Node* node = Find()) {
    for (const Node* child : node->children) names.push_back(child->name);
  }
  return names;
}

bool Obj::IsUnder(const std::string& ancestor) const {
  const Node* node = Find();
  // Begins at the parent, so an object is not under itself.
  for (node = node ? node->parent : nullptr; node; node = node->parent) {
    if (node->name == ancestor) return true;
  }
  return false;
}

bool Obj::InLiveTree() const {
  const Node* node = Find();
  return node && scene_->world().InLiveTree(*node);
}

const Obj& Obj::AttachTo(const std::string& parent) const {
  World& world = scene_->world();
  return Apply([&](Node& node) {
    // Both lookups must succeed: with an unknown parent the object stays where it was.
    if (Node* above = world.FindOrReport(parent)) world.Attach(node, above);
  });
}

const Obj& Obj::MoveInto(const std::string& parent) const {
  World& world = scene_->world();
  return Apply([&](Node& node) {
    if (Node* above = world.FindOrReport(parent)) world.AttachInPlace(node, *above);
  });
}

const Obj& Obj::Detach() const {
  return Apply([&](Node& node) { scene_->world().Attach(node, nullptr); });
}

void Obj::Delete() const {
  World& world = scene_->world();
  Node* node = Find();
  // Objects whose names start with kx_ are left in place without a report.
  if (node && !node->name.starts_with("kx_")) world.Delete(*node);
}

const Props& Obj::props() const {
  // Static, so that the returned reference outlives the call. The fields not named here keep the
  // defaults of Props.
  static const Props kAbsent{.alp = 0, .visible = false, .input = false, .active = false};
  const Node* node = Find();
  return node ? node->props : kAbsent;
}

const Obj& Obj::Set(Channel channel, Vec value) const {
  return Apply([&](Node& node) { node.Set(channel, value); });
}

Vec Obj::Get(Channel channel) const {
  const Node* node = Find();
  return node ? node->Get(channel) : Vec{};
}

const Obj& Obj::SetColor(Color color) const {
  return Apply([&](Node& node) { node.props.color = color; });
}

const Obj& Obj::SetDrawOff(Vec offset) const {
  return Apply([&](Node& node) { node.props.drawoff = offset; });
}

const Obj& Obj::SetAdditive(bool on) const {
  return Apply([&](Node& node) { node.props.additive = on; });
}

const Obj& Obj::SetRes(const std::string& res) const {
  return Apply([&](Node& node) {
    node.props.res = res;
    // Drops the picture that belonged to the former res before PictureOf is asked for the new one.
    node.picture = nullptr;
    scene_->world().PictureOf(node);  // a missing one is reported now, drawn or not
  });
}

const Obj& Obj::SetCrop(std::optional<Rect> crop, bool clips_input) const {
  return Apply([&](Node& node) {
    node.props.crop = crop;
    node.props.crop_input = clips_input;
  });
}

const Obj& Obj::SetInputRect(std::optional<Rect> rect) const {
  return Configure([&](Node& node) { node.props.input_rect = rect; });
}

const Obj& Obj::SetVisible(bool on) const {
  return Apply([&](Node& node) { node.props.visible = on; });
}

const Obj& Obj::SetInput(bool on) const {
  return Configure([&](Node& node) { node.props.input = on; });
}

const Obj& Obj::SetActive(bool on) const {
  return Apply([&](Node& node) { node.props.active = on; });
}

const Obj& Obj::SetDrag(bool on) const {
  return Configure([&](Node& node) { node.props.drag = on; });
}

const Obj& Obj::SetRealDrag(bool on) const {
  return Configure([&](Node& node) { node.props.realdrag = on; });
}

const Obj& Obj::SetDragEventsOnly(bool on) const {
  return Configure([&](Node& node) { node.props.drag_events_only = on; });
}

const Obj& Obj::SetGridVertex(int index, Vec pos) const {
  constexpr int kVertices = 16;
  return Apply([&](Node& node) {
    // The first call lays all 16 vertices, the unset ones as default Vecs, even when index is out
    // of range. From then on GridVertex answers for 0 to 15.
    node.grid.resize(kVertices);
    if (index >= 0 && index < kVertices) node.grid[index] = pos;
  });
}

std::optional<Vec> Obj::GridVertex(int index) const {
  const Node* node = Find();
  if (!node || index < 0 || index >= static_cast<int>(node->grid.size())) return std::nullopt;
  return node->grid[index];
}

Rect Obj::DrawBounds() const {
  const Node* node = Find();
  return node ? scene_->world().DrawBounds(*node) : Rect{};
}

Vec Obj::ToScreen(Vec local) const {
  const Node* node = Find();
  return node ? node->ToScreen()(local) : local;
}

Vec Obj::ToLocal(Vec screen) const {
  const Node* node = Find();
  return node ? node->ToScreen().Inverse()(screen) : screen;
}

Vec Obj::ScreenPos() const { return ToScreen({}); }
// Goes by way of field coordinates. If the space is absent, ToLocal hands the point back
// unchanged, so the result is then the screen position.
Vec Obj::PosIn(const std::string& space) const { return (*scene_)[space].ToLocal(ScreenPos()); }

Vec Obj::ScreenCentre() const {
  const Node* node = Find();
  // Takes the middle of the shape's bounding box in the object's own coordinates and only then
  // transforms it, so the point turns and scales with the object.
  return node ? node->ToScreen()(BoundsOf(scene_->world().HitShape(*node)).Centre()) : Vec{};
}

std::vector<Vec> Obj::HitOutline() const {
  const Node* node = Find();
  if (!node) return {};
  const Transform to_screen = node->ToScreen();
  std::vector<Vec> outline = scene_->world().HitShape(*node);
  for (Vec& point : outline) point = to_screen(point);
  return outline;
}

bool Obj::Covers(Vec screen) const { return PolygonContains(HitOutline(), screen); }

bool Obj::Overlaps(const std::string& target) const {
  // The target is looked up as leniently or strictly as this handle is. Only the target has to be
  // in the live tree; this object may be detached.
  const Obj other(*scene_, target, may_be_unknown_);
  return other.InLiveTree() && PolygonsOverlap(HitOutline(), other.HitOutline());
}

Callback Obj::Handler(Slot slot) const {
  const Node* node = Find();
  return node ? node->handlers[static_cast<size_t>(slot)] : Callback{};
}

// Replaces the slot's handler, so a slot holds one at most, and does not mark the scene as
// changed.
const Obj& Obj::On(Slot slot, Callback handler) const {
  return Configure(
      [&](Node& node) { node.handlers[static_cast<size_t>(slot)] = std::move(handler); });
}

void Obj::Call(Slot slot) const {
  // Find serves to report an unknown name and to skip an absent object; the call itself then goes
  // by name.
  if (Find()) scene_->world().Call(name_, slot);
}

}  // namespace ashenveil
