// What an object does over time: animations, flights, timers, clips and particles.

#include <algorithm>

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

auto AnimationOf(Channel channel) {
  return [channel](const Motion& motion) {
    return motion.type == Motion::Type::kAnimation && motion.channel == channel;
  };
}

auto OfType(Motion::Type type) {
  return [type](const Motion& motion) { return motion.type == type; };
}

// Gives the motion the next serial, drawn from the same counter as timers and playbacks, and cuts
// a negative length to 0.
void Begin(World& world, Node& node, Motion motion) {
  motion.serial = ++world.last_serial;
  motion.length = std::max(0.0, motion.length);
  node.motions.push_back(std::move(motion));
}

// Leaves the frame, the end action and the looping flag alone, so Resume can use them again.
void Halt(Playback& playback) {
  playback.playing = false;
  playback.serial = 0;
}

// A clip that isn't there is reported and has no length, so that it cannot lock the game.
void Choose(World& world, Node& node, const std::string& clip) {
  // An empty name picks no clip and is not reported. Without a rig no clip is found, so any other
  // name is then reported.
  Playback& playback = node.playback;
  playback.clip = playback.rig ? FindClip(*playback.rig, clip) : nullptr;
  if (!playback.clip && !clip.empty()) {
    world.engine.trace.ErrorOnce("missing clip " + clip + " of " + node.name);
  }
  Halt(playback);
}

// The former end action is overwritten without being run. The frame goes to 0, so Resume has to
// put its own back afterwards.
void StartPlayback(World& world, Playback& playback, bool looping, Callback end) {
  playback.frame = 0;
  playback.playing = true;
  playback.over = false;
  playback.looping = looping;
  playback.end = std::move(end);
  playback.serial = ++world.last_serial;
}

}  // namespace

const Obj& Obj::Animate(Channel channel, Keys keys, Callback end) const {
  return Apply([&](Node& node) {
    // The old animation goes first, and its end action with it; the value it had reached becomes
    // the new start.
    std::erase_if(node.motions, AnimationOf(channel));
    const Vec start = node.Get(channel);
    // Shows the value of time 0 at once, so a key at 0 takes effect in this call: FadeTo(1, 0)
    // sets alp to 1 here. With no keys the value stays.
    node.Set(channel, Sample(keys, 0, start));
    // Read before the keys are moved into the motion.
    const double length = keys.empty() ? 0 : keys.back().time;
    Begin(scene_->world(), node,
          {.type = Motion::Type::kAnimation,
           .length = length,
           .end = std::move(end),
           .channel = channel,
           .keys = std::move(keys),
           .start = start});
  });
}

const Obj& Obj::StopAnimation(Channel channel) const {
  return Apply([&](Node& node) { std::erase_if(node.motions, AnimationOf(channel)); });
}

const Obj& Obj::StopAnimations() const {
  return Apply([](Node& node) { std::erase_if(node.motions, OfType(Motion::Type::kAnimation)); });
}

bool Obj::IsAnimating(Channel channel) const {
  const Node* node = Find();
  return node && std::ranges::any_of(node->motions, AnimationOf(channel));
}

const Obj& Obj::FadeTo(double alp, double seconds, Ease ease, Callback end) const {
  return Animate(Channel::kAlp, {{seconds, ease, alp}}, std::move(end));
}

const Obj& Obj::MoveTo(Vec pos, double seconds, Ease ease, Callback end) const {
  return Animate(Channel::kPos, {{seconds, ease, pos}}, std::move(end));
}

const Obj& Obj::ScaleTo(double scale, double seconds, Ease ease, Callback end) const {
  return Animate(Channel::kScale, {{seconds, ease, scale}}, std::move(end));
}

const Obj& Obj::TurnTo(double ang, double seconds, Ease ease, Callback end) const {
  return Animate(Channel::kAng, {{seconds, ease, ang}}, std::move(end));
}

const Obj& Obj::After(double seconds, Callback action) const {
  return Configure([&](Node& node) {
    Begin(scene_->world(), node, {.length = seconds, .end = std::move(action)});
  });
}

const Obj& Obj::Fly(Flight flight, Callback end) const {
  World& world = scene_->world();
  return Apply([&](Node& node) {
    std::erase_if(node.motions, OfType(Motion::Type::kFlight));
    // Comes before the readings below: start_scale must be the local scale under the transporter,
    // not the one under the old parent.
    world.AttachInPlace(node, *world.transporter);
    const Vec start = node.ToScreen()({});
    const Node* target = world.FindOrReport(flight.target);
    // Without a target the goal begins as the start point, and the offset is left out.
    const Vec goal = target ? target->ToScreen()({}) + flight.offset : start;
    Begin(world, node,
          {.type = Motion::Type::kFlight,
           .length = flight.seconds,
           .end = std::move(end),
           .start = start,
           .flight = flight,
           .start_scale = node.props.scale,
           .goal = goal});
  });
}

const Obj& Obj::StopFlight() const {
  return Apply([](Node& node) { std::erase_if(node.motions, OfType(Motion::Type::kFlight)); });
}

bool Obj::IsFlying() const {
  const Node* node = Find();
  return node && node->IsFlying();
}

const Obj& Obj::StartTimer(double seconds) const {
  World& world = scene_->world();
  return Configure([&](Node& node) {
    // Takes the overshoot off the new timer: 2 s with an overshoot of 0.01 leaves 1.99. A time of
    // 0 or less leaves 0.
    const double left = seconds > 0 ? seconds - world.timer_overshoot : 0;
    // Replaces the whole timer, so a pause set earlier goes back to its default.
    node.timer = {.time = seconds, .left = left, .running = true, .serial = ++world.last_serial};
  });
}

const Obj& Obj::StartTimer(double seconds, Callback end) const {
  return On(Slot::kTimerEnd, std::move(end)).StartTimer(seconds);
}

const Obj& Obj::RestartTimer() const {
  // Uses the overload without an end action, so the handler in Slot::kTimerEnd stays.
  return Configure([this](Node& node) { StartTimer(node.timer.time); });
}

const Obj& Obj::PauseTimer(bool paused) const {
  return Configure([&](Node& node) { node.timer.paused = paused; });
}

const Obj& Obj::StopTimer() const {
  return Configure([](Node& node) {
    // The time and the handler are kept, so RestartTimer can still start it again.
    node.timer.running = false;
    node.timer.serial = 0;
  });
}

bool Obj::IsTimerRunning() const {
  const Node* node = Find();
  return node && node->timer.running && !node->timer.paused;
}

double Obj::TimeLeft() const {
  const Node* node = Find();
  // The overshoot can push left below 0: 0.01 s less 0.02 gives -0.01, returned as 0.
  return node ? std::max(0.0, node->timer.left) : 0;
}

const Obj& Obj::Play(const std::string& clip, Callback end) const {
  // SetClip halts what was playing, then PlayVideo starts at frame 0 with the new end action.
  return SetClip(clip).PlayVideo(std::move(end));
}

const Obj& Obj::Loop(const std::string& clip) const { return SetClip(clip).LoopVideo(); }

const Obj& Obj::Pose(const std::string& clip, int frame) const {
  return SetClip(clip).SetFrame(frame);
}

const Obj& Obj::SetClip(const std::string& clip) const {
  return Apply([&](Node& node) { Choose(scene_->world(), node, clip); });
}

const Obj& Obj::SetFrame(int frame) const {
  return Apply([&](Node& node) {
    // In a long video, 999 is a frame like any other.
    const bool last = frame == kLastFrame && node.kind == Kind::kClip;
    // A negative frame becomes 0. For kLastFrame the larger of it and LastFrame() is stored, so a
    // clip longer than kLastFrame still reaches its end, and in a shorter one the stored number
    // lies past it.
    node.playback.frame = std::max({0, frame, last ? node.playback.LastFrame() : 0});
  });
}

const Obj& Obj::PlayVideo(Callback end) const {
  return Apply(
      [&](Node& node) { StartPlayback(scene_->world(), node.playback, false, std::move(end)); });
}

const Obj& Obj::LoopVideo() const {
  return Apply([&](Node& node) { StartPlayback(scene_->world(), node.playback, true, {}); });
}

const Obj& Obj::Pause() const {
  // Unlike Halt, this keeps the serial. The frame stays too, so Resume goes on from it.
  return Apply([](Node& node) { node.playback.playing = false; });
}

const Obj& Obj::Resume() const {
  return Apply([&](Node& node) {
    Playback& playback = node.playback;
    // Read before StartPlayback, which clears over and sets the frame to 0.
    const int frame = playback.over ? 0 : playback.frame;
    // One that is already playing goes on undisturbed, with its serial.
    if (playback.playing) return;
    // The looping flag and the end action are passed back in, so StartPlayback keeps both.
    StartPlayback(scene_->world(), playback, playback.looping, Callback(playback.end));
    playback.frame = frame;
  });
}

const Obj& Obj::Stop() const {
  return Apply([](Node& node) {
    Halt(node.playback);
    node.playback.frame = 0;
    node.playback.over = true;
  });
}

bool Obj::IsPlaying() const {
  const Node* node = Find();
  return node && node->playback.playing;
}

bool Obj::HasClip(const std::string& clip) const {
  const Node* node = Find();
  return node && node->playback.rig && FindClip(*node->playback.rig, clip);
}

std::string Obj::clip() const {
  const Node* node = Find();
  return node && node->playback.clip ? node->playback.clip->name : "";
}

int Obj::frame() const {
  const Node* node = Find();
  return node ? node->playback.ShownFrame() : 0;
}

int Obj::frame_count() const {
  const Node* node = Find();
  return node && node->playback.clip ? node->playback.clip->frames : 0;
}

bool Obj::IsHalfSize() const {
  const Node* node = Find();
  return node && node->playback.rig && node->playback.rig->scale < 1;
}

const Obj& Obj::StartParticles() const {
  return Apply([](Node& node) { node.emitter.Start(); });
}

const Obj& Obj::RestartParticles() const { return StopParticles().StartParticles(); }

const Obj& Obj::StopEmitting() const {
  return Apply([](Node& node) { node.emitter.StopEmitting(); });
}

const Obj& Obj::StopParticles() const {
  return Apply([](Node& node) { node.emitter.Stop(); });
}

const Obj& Obj::EmitOver(const std::string& shape) const {
  return Apply([&](Node& node) {
    // Only stores the name; clearing emit_area keeps the former shape's area from outliving the
    // change.
    node.emits_over = shape;
    node.emit_area.reset();
  });
}

}  // namespace ashenveil
