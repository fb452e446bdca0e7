/*
 * Builds changes to the game as values that can be stored, joined and applied later. OnObject
 * pairs a closure with the names it relies on, while Live wraps a call to a session service and
 * declares no needs. The scene is not consulted until Apply hands a session to the closures, so an
 * effect can be built before its objects are loaded. Arguments are captured by value, because the
 * effect outlives the call that made it.
 */
#include "game/frames/effects.h"

#include "game/frames/chapter.h"
#include "game/frames/story_event.h"
#include "game/interface/interface.h"
#include "game/rules/animations.h"
#include "game/rules/exits.h"
#include "game/rules/gates.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/locks.h"
#include "game/rules/music.h"
#include "game/rules/puzzle_overlays.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/rules/static_videos.h"
#include "game/shell/event_queue.h"

namespace ashenveil {
namespace {

// The object is looked up by name at each Apply, not here. The need travels beside the closure, so
// it can be read without running the change.
Effect OnObject(Need need, std::function<void(const Obj&)> change) {
  return {[name = need.object, change](Session& session) { change(session.scene[name]); }, {need}};
}

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// Verb gains a value.
void Carry(Verb verb, const Obj& object) {
  switch (verb) {
    case Verb::kShow: object.Show(); break;
    case Verb::kHide: object.Hide(); break;
    case Verb::kDelete: object.Delete(); break;
    case Verb::kDetach: object.Detach(); break;
    case Verb::kEnable: object.Enable(); break;
    case Verb::kDisable: object.Disable(); break;
    case Verb::kInputOn: object.SetInput(true); break;
    case Verb::kInputOff: object.SetInput(false); break;
    case Verb::kActivate: object.SetActive(true); break;
  }
}

Effect Live(Effect::Change change) { return {std::move(change), {}}; }

}  // namespace

Effect::Effect(Change change, std::vector<Need> needs)
    : changes_{std::move(change)}, needs_(std::move(needs)) {}
Effect::Effect(const Effect&) = default;
Effect::Effect(Effect&&) noexcept = default;
Effect& Effect::operator=(const Effect&) = default;
Effect& Effect::operator=(Effect&&) noexcept = default;
Effect::~Effect() = default;

// An empty callback becomes an effect without changes, so Apply does nothing instead of calling an
// empty function.
Effect Effect::OfCode(Callback code) {
  return code ? Live([code = std::move(code)](Session&) { code(); }) : Effect();
}

// Runs the changes in the order they were joined, so a later one sees what an earlier one did.
// Nothing is waited for: a fade or clip started by one change is still under way when the next is
// made.
void Effect::Apply(Session& session) const {
  for (const Change& change : changes_) change(session);
}

// Changes and needs are joined separately and their counts may differ: All(Hide("a"), Sfx("b"))
// holds two changes but one need, for "a".
Effect& Effect::operator+=(const Effect& next) {
  changes_.insert(changes_.end(), next.changes_.begin(), next.changes_.end());
  needs_.insert(needs_.end(), next.needs_.begin(), next.needs_.end());
  return *this;
}

Effect ForEach(Verb verb, std::initializer_list<std::string_view> objects) {
  Effect all;
  for (const std::string_view name : objects) {
    // The name is copied into a string, because the view is only good for as long as the caller's
    // argument lives.
    all += OnObject({std::string(name)}, [verb](const Obj& object) { Carry(verb, object); });
  }
  return all;
}

// Leaves visibility as it is, which is where it differs from Enable.
Effect HiddenPickup(const std::string& sprite) { return All(InputOn(sprite), Activate(sprite)); }

// Only the object is listed as a need; the parent is not.
Effect Attach(const std::string& object, const std::string& parent) {
  return OnObject({object}, [parent](const Obj& it) { it.AttachTo(parent); });
}

Effect Alpha(const std::string& object, double alp) {
  return OnObject({object}, [alp](const Obj& it) { it.SetAlp(alp); });
}

Effect Layer(const std::string& object, double pos_z) {
  return OnObject({object}, [pos_z](const Obj& it) { it.SetZ(pos_z); });
}

Effect PictureOf(const std::string& object, const std::string& res) {
  return OnObject({object}, [res](const Obj& it) { it.SetRes(res); });
}

// The clip is declared with the object, so needs() reports the pair.
Effect EndPose(const std::string& object, const std::string& clip) {
  return OnObject({object, clip}, [clip](const Obj& it) { it.Pose(clip, kLastFrame); });
}

Effect FirstFrame(const std::string& object, const std::string& clip) {
  return OnObject({object, clip}, [clip](const Obj& it) { it.Pose(clip, 0); });
}

Effect StartClip(const std::string& object, const std::string& clip) {
  return OnObject({object, clip}, [clip](const Obj& it) { it.Play(clip); });
}

Effect LoopClip(const std::string& object, const std::string& clip) {
  return OnObject({object, clip}, [clip](const Obj& it) { it.Loop(clip); });
}

Effect LoopVideo(const std::string& video) {
  return OnObject({video}, [](const Obj& it) { it.LoopVideo(); });
}

// The prefix decides: "grm_a" is enabled and also lights "grm_a_focus", while a gate with another
// prefix is just enabled.
Effect Gate(const std::string& gate) {
  if (!gate.starts_with("grm_")) return Enable(gate);
  return All(Enable(gate), Live([gate](Session& s) { s.exits.GrmEventLightOn(gate + "_focus"); }));
}

// The two kinds shut differently. A plain gate is hidden and loses its input, with its active
// state untouched; a "grm_" gate is disabled, and the light that Gate turned on is put out under
// the same "_focus" name.
Effect ShutGate(const std::string& gate) {
  if (!gate.starts_with("grm_")) return All(Hide(gate), InputOff(gate));
  return All(Disable(gate),
             Live([gate](Session& s) { s.exits.GrmEventLightOff(gate + "_focus"); }));
}

// Calls the gate rules, not the object, so the need is written out by hand.
Effect Enter(const std::string& gate) {
  return {[gate](Session& session) { session.gates.Gate_MDown(gate); }, {{gate}}};
}

Effect CloseZone() {
  return Live([](Session& session) { session.gates.CloseSubRoom(); });
}

Effect Bbt(const std::string& remark) {
  return Live([remark](Session& session) { session.remarks.ShowBbt(remark); });
}

Effect Sfx(const std::string& sound) {
  return Live([sound](Session& session) { session.sounds.SoundSfx(sound); });
}

Effect Theme(const std::string& music) {
  return Live([music](Session& session) { session.music.SoundTheme(music); });
}

Effect Voice(const std::string& line) {
  return Live([line](Session& session) { session.sounds.SoundVoice(line); });
}

Effect Soundtrack(const std::string& track) {
  return Live([track](Session& session) { session.sounds.SoundVid(track); });
}

Effect AddAmbience(const std::string& sound, const StorySpan& span) {
  return Live([=](Session& session) { session.sounds.SoundEnvAdd(sound, span); });
}

Effect RemoveAmbience(const std::string& sound) {
  return Live([sound](Session& session) { session.sounds.SoundEnvRemove(sound); });
}

Effect StartFade(const std::string& object, double alp, double seconds) {
  return OnObject({object}, [=](const Obj& it) { it.FadeTo(alp, seconds); });
}

// Both objects are needs, since the switch works on the pair.
Effect CrossFade(const std::string& from, const std::string& to, double seconds) {
  return {[=](Session& session) { session.anim.SwitchByAlpha(from, to, seconds); }, {{from}, {to}}};
}

Effect ToggleOverlay(const std::string& win) {
  return Live([win](Session& session) { session.overlays.mmgZoomShow(win); });
}

Effect LockInput() {
  return Live([](Session& session) { session.locks.Lock(true); });
}

Effect SetHud(bool visible, bool fast) {
  return Live([=](Session& session) { session.hud_handlers.SetWidgetsVisible(visible, fast); });
}

Effect Tutorial(const std::string& step) {
  return Live([step](Session& session) { Chapter::Of(session).OfferTutorial(step); });
}

// The event is looked up when the effect runs, so it may be described after the effect is built.
Effect RunEvent(const std::string& event) {
  return Live([event](Session& session) {
    const auto& events = Chapter::Of(session).events;
    // An unknown name is reported to the trace and nothing runs; the test keeps it from reaching
    // at().
    if (!events.contains(event)) return session.engine.trace.Error("no event to run: " + event);
    events.at(event)->Run();
  });
}

Effect HandOver(const std::string& get) {
  return Live([get](Session& session) { session.queue.CallEventHandler(get); });
}

Effect Withdraw(const std::string& item) {
  return Live([item](Session& session) { session.interface.InventoryItemRemove(item); });
}

Effect PlayStatic(const std::string& video) {
  return Live([video](Session& session) { session.static_videos.VidStaticPlay(video); });
}

Effect PauseStatic(const std::string& video) {
  return Live([video](Session& session) { session.static_videos.VidStaticPause(video); });
}

Effect DetachStatic(const std::string& video) {
  return Live([video](Session& session) { session.static_videos.VidStaticDetach(video); });
}

// The condition is tested at each Apply, so an earlier change in the same All can still alter the
// answer. The needs of the inner effect are passed on whether or not it will run.
Effect OnCondition(EventList events, bool done, const Effect& effect) {
  return {[=](Session& session) {
            if (session.progress.CheckRequirements(events) == done) effect.Apply(session);
          },
          effect.needs()};
}

}  // namespace ashenveil
