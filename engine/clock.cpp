// A tick: first every value is written, then the ends that fell due run in the order of their
// starts.

#include <algorithm>

#include "engine/engine.h"
#include "engine/preload.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

// Sums of sixtieths are not exact.
constexpr double kEpsilon = 1e-9;
constexpr int kFramesBetweenPreloads = 20;

// Advance walks the tree, parents before children, and notes in due_ and cues_ what fell due.
// RunEnds must come after the whole walk, so that an end sees every node at its new values.
class Ticker {
 public:
  explicit Ticker(World& world) : world_(world), engine_(world.engine) {}

  void Advance(Node& node) {
    // The return skips the children too, so an inactive node, or the paused level, holds its whole
    // subtree still.
    if (!node.props.active || (world_.level_paused && &node == world_.level)) return;
    for (Motion& motion : node.motions) AdvanceMotion(node, motion);
    if (node.timer.running && !node.timer.paused) AdvanceTimer(node);
    if (node.playback.playing) AdvancePlayback(node);
    if (node.emitter.Busy()) AdvanceParticles(node);
    for (Node* child : node.children) Advance(*child);
  }

  void RunEnds() {
    // Subtitles go out before the ends. An empty text is sent with "show" false.
    for (const std::string& text : cues_) {
      const Value params = Value::Map({{"show", !text.empty()}, {"text_id", text}});
      engine_.Run([&] { engine_.bus.Send(Event_Video_Subtitle, params); });
    }
    // Ends were noted in tree order; sorting by serial puts them in order of start.
    std::ranges::sort(due_, {}, &Due::serial);
    for (const Due& due : due_) {
      // Once an end has asked for a switch, the remaining ends of this tick are dropped.
      if (engine_.switch_pending()) return;
      if (!due.node->deleted) RunEnd(*due.node, due.serial);
    }
  }

 private:
  struct Due {
    Serial serial;
    std::shared_ptr<Node> node;
  };

  // The shared pointer keeps the node alive until its end is run. The serial is kept in place of a
  // pointer to the motion, because an earlier end may change the list of motions.
  void FallDue(Node& node, Serial serial) { due_.push_back({serial, node.shared_from_this()}); }

  void AdvanceMotion(Node& node, Motion& motion) {
    motion.elapsed += kTick;
    if (motion.elapsed + kEpsilon >= motion.length) {
      // The last step is cut to the exact length, so the final value is that of the end and not a
      // little beyond it.
      motion.elapsed = motion.length;
      FallDue(node, motion.serial);
    }
    if (motion.type == Motion::Type::kAnimation && !motion.keys.empty()) {
      node.Set(motion.channel, Sample(motion.keys, motion.elapsed, motion.start));
      world_.MarkChanged();
    } else if (motion.type == Motion::Type::kFlight) {
      AdvanceFlight(node, motion);
      world_.MarkChanged();
    }
  }

  void AdvanceFlight(Node& node, Motion& motion) {
    const Flight& flight = motion.flight;
    if (flight.target.empty()) {
      // Read again at each tick, so the flight follows a pointer or a target that moves.
      motion.goal = engine_.input.pointer() + flight.offset;
      if (engine_.input.dragged() == node.name) engine_.input.SetGrab(flight.offset);
    } else if (const Node* target = world_.Find(flight.target)) {
      motion.goal = target->ToScreen()({}) + flight.offset;
    }
    // A flight of no length counts as complete, which avoids dividing by zero.
    const double part = motion.length > 0 ? Eased(flight.ease, motion.elapsed / motion.length) : 1;
    // A parabola that is zero at both ends. With an arc of 40, y is lowered by 30 at a quarter of
    // the way and by 40 at half.
    const Vec bow{0, -flight.arc * 4 * part * (1 - part)};
    node.SetScreenPos(Lerp(motion.start, motion.goal, part) + bow);
    if (const auto scale = flight.end_scale) {
      node.props.scale = Lerp(motion.start_scale, {*scale, *scale}, part);
    }
  }

  void AdvanceTimer(Node& node) {
    node.timer.left -= kTick;
    if (node.timer.left > kEpsilon) return;
    node.timer.running = false;
    FallDue(node, node.timer.serial);
  }

  void AdvancePlayback(Node& node) {
    Playback& playback = node.playback;
    // A visible video asks for its pictures at frames 0, 20, 40 and so on.
    if (node.kind == Kind::kVideo && node.props.visible &&
        playback.frame % kFramesBetweenPreloads == 0) {
      PreloadPictures(engine_, node.name);
    }
    if (playback.clip) {
      for (const SubtitleCue& cue : playback.clip->subtitles) {
        const int frame = static_cast<int>(cue.time * kFramesPerSecond);
        const int last_played = std::max(0, playback.LastFrame() - 1);
        // While playing, the highest frame seen here is LastFrame() - 1. With a last frame of 100,
        // a cue at frame 120 is therefore sent at 99 and not lost.
        if (std::min(frame, last_played) == playback.frame) cues_.push_back(cue.text);
      }
    }
    world_.MarkChanged();
    if (++playback.frame < playback.LastFrame()) return;
    // A looping clip starts over and never falls due, so its end action does not run from here.
    if (playback.looping) {
      playback.frame = 0;
      return;
    }
    playback.frame = playback.LastFrame();
    playback.playing = false;
    playback.over = true;
    FallDue(node, playback.serial);
  }

  void AdvanceParticles(Node& node) {
    if (node.props.res.empty()) return;
    const ParticleEffect* effect = engine_.assets.FindEffect(node.props.res);
    if (!effect) return engine_.trace.ErrorOnce("missing particle effect " + node.props.res);

    const Node* shape = node.emits_over.empty() ? nullptr : world_.Find(node.emits_over);
    if (shape) {
      // Goes from the shape's own space to the screen, and from there into the emitter's.
      const Transform to_own = node.ToScreen().Inverse() * shape->ToScreen();
      std::vector<Vec> outline = world_.HitShape(*shape);
      for (Vec& point : outline) point = to_own(point);
      // An empty outline leaves the previous area in use; if there was none, the effect's own area
      // serves below.
      if (!outline.empty()) node.emit_area = BoundsOf(outline);
    }
    world_.MarkChanged();
    node.emitter.Advance(*effect, kTick, node.emit_area.value_or(effect->area),
                         effect->trail ? node.ToScreen() : Transform{}, world_.sparkle);
  }

  // Finds nothing when an earlier end of this tick has stopped or replaced what fell due.
  void RunEnd(Node& node, Serial serial) {
    if (serial == node.timer.serial) {
      // Cleared before the call, so that an end which starts the timer again keeps its new serial.
      node.timer.serial = 0;
      // How far the tick ran past the due time: with -0.004 left it is 0.004. It can be read only
      // during the call below.
      world_.timer_overshoot = node.timer.time > 0 ? std::max(0.0, -node.timer.left) : 0;
      world_.Call(node.name, Slot::kTimerEnd);
      world_.timer_overshoot = 0;
    } else if (serial == node.playback.serial) {
      node.playback.serial = 0;
      // Run from a copy, because the end may start another clip on this node and replace the
      // stored callback.
      engine_.Run(Callback(node.playback.end));
    } else if (const auto motion = std::ranges::find(node.motions, serial, &Motion::serial);
               motion != node.motions.end()) {
      // Taken out and erased first: the end may add motions to this node, which would make the
      // iterator invalid.
      const Callback end = std::move(motion->end);
      node.motions.erase(motion);
      engine_.Run(end);
    }
  }

  World& world_;
  Engine& engine_;
  std::vector<Due> due_;
  std::vector<std::string> cues_;
};

}  // namespace

void World::Tick() {
  Ticker ticker(*this);
  ticker.Advance(*root);
  ticker.RunEnds();
}

}  // namespace ashenveil
