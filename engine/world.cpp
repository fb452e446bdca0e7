/*
 * Keeps the tree of named objects and works out where each one lies on screen. The name map owns
 * the nodes, while parents and children hold bare pointers, so Attach keeps both sides in step and
 * Delete detaches a node before the map lets it go. Screen transforms are built up through the
 * parents, with that of a followed rig part in between. The sorted draw order is a cache, emptied
 * when Attach or Set changes what it rests on.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/rig.h"

namespace ashenveil {
namespace {

// Where a channel of one number is kept; null for the pairs and the frame.
double* NumberOf(Props& props, Channel channel) {
  // Asking for a crop channel creates the crop when there is none, so a mere reader has to test
  // for it first, as Node::Get does.
  const auto crop = [&props]() -> Rect& { return props.crop ? *props.crop : props.crop.emplace(); };
  switch (channel) {
    case Channel::kPosX: return &props.pos.x;
    case Channel::kPosY: return &props.pos.y;
    case Channel::kPosZ: return &props.pos_z;
    case Channel::kScaleX: return &props.scale.x;
    case Channel::kScaleY: return &props.scale.y;
    case Channel::kAng: return &props.ang;
    case Channel::kAlp: return &props.alp;
    case Channel::kColorR: return &props.color.r;
    case Channel::kColorG: return &props.color.g;
    case Channel::kColorB: return &props.color.b;
    case Channel::kDrawOffX: return &props.drawoff.x;
    case Channel::kDrawOffY: return &props.drawoff.y;
    case Channel::kCropX: return &crop().x;
    case Channel::kCropY: return &crop().y;
    case Channel::kCropW: return &crop().w;
    case Channel::kCropH: return &crop().h;
    default: return nullptr;
  }
}

bool IsCrop(Channel channel) { return channel >= Channel::kCropX && channel <= Channel::kCropH; }

// The transform of the part of its parent's clip that an object follows.
Transform Carrier(const Node& node) {
  const Playback& playback = node.parent->playback;
  if (!playback.clip) return {};
  const auto& parts = playback.rig->parts;
  const auto part = std::ranges::find(parts, node.props.follows, &RigPart::name);
  if (part == parts.end()) return {};
  return PoseRig(*playback.rig, *playback.clip, playback.Seconds())[part - parts.begin()].transform;
}

}  // namespace

const std::vector<Node*>& Node::BackToFront() const {
  // An empty cache beside existing children asks for a new sort. The sort is stable, so children
  // at equal pos_z stay in attach order, the later one in front.
  if (draw_order.size() != children.size()) {
    draw_order = children;
    std::ranges::stable_sort(draw_order, {}, [](const Node* child) { return child->props.pos_z; });
  }
  return draw_order;
}

Vec Node::Get(Channel channel) const {
  if (channel == Channel::kPos) return props.pos;
  if (channel == Channel::kScale) return props.scale;
  if (channel == Channel::kFrame) return {playback.frame, playback.frame};
  if (IsCrop(channel) && !props.crop) return {};
  const double number = *NumberOf(const_cast<Props&>(props), channel);
  return {number, number};
}

void Node::Set(Channel channel, Vec value) {
  if (channel == Channel::kPos) {
    props.pos = value;
  } else if (channel == Channel::kScale) {
    props.scale = value;
  } else if (channel == Channel::kFrame) {
    // -3 becomes 0 and 2.6 becomes 3; the upper end is left open here and is held by ShownFrame.
    playback.frame = std::max(0, static_cast<int>(std::lround(value.x)));
  } else {
    *NumberOf(props, channel) = value.x;
  }
  if (channel == Channel::kPosZ && parent) parent->draw_order.clear();
}

Transform Node::Local() const {
  const Transform own = Transform::Of(props.pos, props.ang, props.scale);
  return parent && !props.follows.empty() ? Carrier(*this) * own : own;
}

Transform Node::ToScreen() const { return parent ? parent->ToScreen() * Local() : Local(); }

void Node::SetScreenPos(Vec point) {
  props.pos = parent ? parent->ToScreen().Inverse()(point) : point;
}

bool Node::IsFlying() const {
  return std::ranges::find(motions, Motion::Type::kFlight, &Motion::type) != motions.end();
}

World::World(Engine& owner) : engine(owner) { Reset(); }

void World::Reset() {
  MarkChanged();
  for (auto& [name, node] : nodes) node->deleted = true;
  nodes.clear();
  deleted_names.clear();
  loaded_folders.clear();
  scene_lost = false;
  level_paused = false;

  const auto add = [this](const char* name, Node* parent) {
    Node& node = Create(name, Kind::kHolder);
    Attach(node, parent);
    return &node;
  };
  root = add(kx_application, nullptr);
  level = add(kx_level, root);
  add(kx_level_internal, level);
  Node* interface = add(kx_interface, root);
  add(kx_interface_internal, interface);
  transporter = add(kx_interface_transporter, interface);
}

Node* World::Find(const std::string& name) const {
  const auto found = nodes.find(name);
  return found == nodes.end() ? nullptr : found->second.get();
}

Node* World::FindOrReport(const std::string& name) const {
  Node* node = Find(name);
  // Silent for an empty name, for one deleted earlier and after a lost scene, where a missing
  // object is expected.
  if (!node && !name.empty() && !deleted_names.contains(name) && !scene_lost) {
    engine.trace.ErrorOnce("unknown object " + name);
  }
  return node;
}

Node& World::Create(const std::string& name, Kind kind) {
  MarkChanged();
  auto node = std::make_shared<Node>();
  node->name = name;
  node->kind = kind;
  // The new node has its own copy of the name by now, since `name` may refer into the old node.
  // The old one goes before the emplace, as Delete erases by name.
  if (Node* old = Find(name)) Delete(*old);
  return *nodes.emplace(node->name, node).first->second;
}

void World::Attach(Node& node, Node* parent) {
  MarkChanged();
  // The walk up comes before the links change, so a refused attach leaves the tree as it was.
  // Attaching to the same parent again moves the node to the end of its children.
  for (const Node* above = parent; above; above = above->parent) {
    if (above == &node) return engine.trace.Error(node.name + " cannot lie under itself");
  }
  if (node.parent) {
    std::erase(node.parent->children, &node);
    node.parent->draw_order.clear();
  }
  node.parent = parent;
  if (parent) {
    parent->children.push_back(&node);
    parent->draw_order.clear();
  }
}

void World::AttachInPlace(Node& node, Node& parent) {
  const Transform old_space = node.parent ? node.parent->ToScreen() : Transform{};
  // Leads from the old parent's space into the new one's. From a parent scaled by 2 to one scaled
  // by 1 the determinant is 4, so the node's own scale is doubled and it keeps its size.
  const Transform change = parent.ToScreen().Inverse() * old_space;
  const Vec screen = node.ToScreen()({});
  Attach(node, &parent);
  node.SetScreenPos(screen);
  if (change.Determinant() == 0) return;
  node.props.scale = node.props.scale * std::sqrt(std::abs(change.Determinant()));
  // A mirroring change has a negative determinant and is no plain turn, so the angle is left
  // alone.
  if (change.Determinant() > 0) node.props.ang += std::atan2(-change.yx, change.xx);
}

void World::Delete(Node& node) {
  MarkChanged();
  // Without this the erase below could free the node while its name is still in use.
  const auto keep_alive = node.shared_from_this();
  while (!node.children.empty()) Delete(*node.children.back());
  engine.input.Forget(node.name);
  Attach(node, nullptr);
  node.deleted = true;
  deleted_names.insert(node.name);
  nodes.erase(node.name);
}

bool World::InLiveTree(const Node& node) const {
  // A node cut off from the tree ends at a top that is not the root.
  return node.parent ? InLiveTree(*node.parent) : &node == root;
}

void World::Call(const std::string& name, Slot slot) {
  const Node* node = Find(name);
  if (!node) return;
  const Callback handler = node->handlers[static_cast<size_t>(slot)];  // it may replace itself
  engine.Run(handler);
}

}  // namespace ashenveil
