#pragma once

// The objects behind the handles. Only the engine includes this.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace ashenveil {

class Engine;

// Numbers everything that is started, so that ends run in the order of their starts.
using Serial = uint64_t;

// An animation, a delay or a flight: it runs for a time and then has its end run.
struct Motion {
  enum class Type { kAnimation, kDelay, kFlight };

  Type type = Type::kDelay;
  Serial serial = 0;
  double length = 0;
  double elapsed = 0;
  Callback end;

  Channel channel = Channel::kPos;
  Keys keys;
  Vec start;  // the channel's first value, or where the flight took off

  Flight flight;
  Vec start_scale;
  Vec goal;  // where the flight's target was last seen
};

struct TimerState {
  double time = 0;
  double left = 0;
  bool running = false;
  bool paused = false;
  Serial serial = 0;  // 0 once its end has run or was called off
};

struct Playback {
  std::shared_ptr<const Rig> rig;
  const Clip* clip = nullptr;
  int frame = 0;
  bool playing = false;
  bool looping = false;
  bool over = false;  // stopped or ended: resuming starts anew
  Callback end;
  Serial serial = 0;  // 0 once its end has run or was called off

  int LastFrame() const { return clip ? clip->frames - 1 : 0; }
  int ShownFrame() const { return std::min(frame, LastFrame()); }
  double Seconds() const { return static_cast<double>(ShownFrame()) / kFramesPerSecond; }
};

struct Node : std::enable_shared_from_this<Node> {
  std::string name;
  Kind kind = Kind::kHolder;
  Props props;
  std::array<Callback, kSlotCount> handlers;
  bool deleted = false;

  Node* parent = nullptr;
  std::vector<Node*> children;  // in attach order

  std::vector<Motion> motions;
  TimerState timer;
  Playback playback;
  Emitter emitter;
  std::string emits_over;
  std::optional<Rect> emit_area;  // that object's area, as last seen
  TextParams params;
  std::vector<Vec> grid;  // empty until a vertex is set

  // Worked out when first needed.
  mutable std::vector<Node*> draw_order;
  mutable std::optional<TextLayout> layout;
  mutable const Picture* picture = nullptr;

  const std::vector<Node*>& BackToFront() const;
  Vec Get(Channel channel) const;
  void Set(Channel channel, Vec value);
  Transform Local() const;
  Transform ToScreen() const;
  void SetScreenPos(Vec point);
  bool IsFlying() const;
};

struct World {
  explicit World(Engine& owner);

  // ---- The tree (world.cpp) ----
  Node* Find(const std::string& name) const;
  Node* FindOrReport(const std::string& name) const;
  Node& Create(const std::string& name, Kind kind);
  void Attach(Node& node, Node* parent);
  void AttachInPlace(Node& node, Node& parent);
  void Delete(Node& node);
  void Reset();
  bool InLiveTree(const Node& node) const;
  void Call(const std::string& name, Slot slot);

  // ---- Shapes (shapes.cpp) ----
  const Picture* PictureOf(const Node& node) const;
  const Picture* PictureAt(const std::string& path) const;
  const TextLayout& LayoutOf(const Node& node) const;
  std::string MarkupOf(const Node& node) const;
  Rect DrawBounds(const Node& node) const;
  std::vector<Vec> HitShape(const Node& node) const;  // in its own coordinates
  bool Hits(const Node& node, Vec local) const;
  const Node* PickAt(Vec point, const Node* ignored = nullptr) const;

  // ---- Time (clock.cpp) ----
  void Tick();

  Engine& engine;
  std::unordered_map<std::string, std::shared_ptr<Node>> nodes;
  std::set<std::string> deleted_names;
  std::set<std::string> loaded_folders;
  // A scene of the level could not be loaded. Its objects are missing, and so many names would
  // be unknown that after the one line for the scene no name is traced.
  bool scene_lost = false;
  Node* root = nullptr;
  Node* level = nullptr;
  Node* transporter = nullptr;
  bool level_paused = false;
  Serial last_serial = 0;
  // Counts the changes that may alter what is on screen; while it stands still, so does the
  // picture.
  uint64_t changes = 0;
  void MarkChanged() { ++changes; }
  int fresh_names = 0;
  double timer_overshoot = 0;  // while a timer's end runs: how late it is
  Random sparkle;
};

bool PolygonContains(const std::vector<Vec>& polygon, Vec point);
bool PolygonsOverlap(const std::vector<Vec>& a, const std::vector<Vec>& b);
Rect BoundsOf(const std::vector<Vec>& points);

}  // namespace ashenveil
