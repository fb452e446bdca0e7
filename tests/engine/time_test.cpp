/*
 * Pins down when things end on the engine's clock: animations, timers, clips, videos, flights and
 * level switches. Tests start something with a handler that writes to the log, advance the clock
 * by Ticks, and compare the log, whose order matters as much as its content. A tick is a sixtieth
 * of a second, so 0.1 s takes six. A tick first writes the new values and then runs the handlers
 * that have fallen due.
 */
#include "tests/engine/bare_engine.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = EngineTest;

// A door whose part "leaf" moves to x = 100 within 0.5 s, with a cue halfway. The 31 frames span
// 30 steps, so the clip lasts 30 ticks. The knob follows the leaf and shows where the pose has
// taken it.
SceneData DoorScene(Kind kind) {
  Rig rig{.parts = {{.name = "leaf"}}};
  rig.clips.push_back(
      {"open", 31, {{0, Channel::kPosX, {{0.5, Ease::kLinear, 100}}}}, {{0.25, "creak"}}});
  SceneData data{.rigs = {rig}};
  data.objects.push_back({.name = "door", .parent = kx_level_internal, .kind = kind, .rig = 0});
  data.objects.push_back({.name = "knob", .parent = "door", .props = {.follows = "leaf"}});
  return data;
}

TEST_F(Time, ATickWritesAllValuesAndThenRunsEndsInTheOrderOfTheirStarts) {
  const Obj first = Holder("first");
  const Obj second = Holder("second");
  second.FadeTo(0.3, 0.1, Ease::kSmooth, [&] {
    // The move was started last, yet its value is already written when the first handler runs.
    EXPECT_EQ(first.pos(), Vec(7, 9));
    log.push_back("fade");
    first.Detach();  // does not call off what has fallen due
  });
  scene.Create("timer", Kind::kTimer, "first").StartTimer(0.1, Log("timer"));
  first.MoveTo({7, 9}, 0.1, Ease::kLinear, Log("move"));
  Ticks(5);
  EXPECT_THAT(log, IsEmpty());
  Ticks(1);
  EXPECT_THAT(log, ElementsAre("fade", "timer", "move"));
  EXPECT_EQ(second.alp(), 0.3);
}

TEST_F(Time, NothingEndsInsideTheCallThatStartedIt) {
  const Obj box = Holder("box");
  // With no time to run, the value is set at once, but the handler waits for the next tick. What
  // that handler starts waits for one more, even with a negative delay.
  box.Animate(Channel::kAlp, {{0, Ease::kLinear, 0.5}}, [&] { box.After(-1, Log("later")); });
  EXPECT_EQ(box.alp(), 0.5);
  Ticks(1);
  EXPECT_THAT(log, IsEmpty());
  Ticks(1);
  EXPECT_THAT(log, ElementsAre("later"));
}

TEST_F(Time, ReplacingStoppingAndDeletingDropAnEndButSettingDoesNot) {
  // The second fade replaces the first on the same channel, and the first one's handler goes with
  // it.
  Holder("replaced").FadeTo(0, 0.1, Ease::kLinear, Log("replaced")).FadeTo(0, 0.1);
  Holder("stopped").FadeTo(0, 0.1, Ease::kLinear, Log("stopped")).StopAnimation(Channel::kAlp);
  Holder("set").FadeTo(0, 0.1, Ease::kLinear, Log("set")).SetAlp(1);
  // All fall due in the same tick. Unlike Detach, Delete drops ends that are already due, those of
  // children included, and a new object under the old name does not bring them back.
  Holder("killer").After(0.1, [&] {
    scene["victim"].Delete();
    scene["killer"].Delete();
    Holder("victim");
  });
  Holder("victim");
  Holder("child", "victim").After(0.1, Log("child"));
  Ticks(30);
  EXPECT_THAT(log, ElementsAre("set"));
  EXPECT_FALSE(scene.Exists("child"));
}

TEST_F(Time, InactiveDetachedAndPausedThingsWaitWhileInvisibleOnesRun) {
  Holder("inactive").SetActive(false).After(0.1, Log("inactive"));
  Holder("detached", "").After(0.1, Log("detached"));
  Holder("invisible").Hide().After(0.1, Log("invisible"));
  Ticks(60);
  EXPECT_THAT(log, ElementsAre("invisible"));

  scene["inactive"].SetActive(true);
  scene["detached"].AttachTo(kx_interface_internal);
  // Pausing the level holds what hangs below it, but not the interface, where the detached timer
  // now runs.
  engine.PauseLevel(true);
  Ticks(60);
  EXPECT_THAT(log, ElementsAre("invisible", "detached"));
  engine.PauseLevel(false);
  // Six ticks are the full 0.1 s.
  Ticks(6);
  EXPECT_EQ(log.back(), "inactive");
}

TEST_F(Time, AChainOfTimersCarriesItsRemainder) {
  int fired = 0;
  const Obj timer = scene.Create("timer", Kind::kTimer, kx_level_internal);
  timer.StartTimer(0.02, [&] {
    ++fired;
    timer.RestartTimer();
  });
  // 600 ticks are 10 s, which holds 500 timers of 0.02 s. Each lasts 1.2 ticks; if the remainder
  // were lost, each would take two and only 300 would fire.
  Ticks(600);
  EXPECT_EQ(fired, 500);
}

TEST_F(Time, AClipHoldsItsLastPoseAndCarriesWhatFollowsIt) {
  scene.Add(DoorScene(Kind::kClip));
  const Subscription cues = engine.bus.Subscribe(
      Event_Video_Subtitle, [&](const Value& cue) { log.push_back(cue["text_id"].AsString()); });
  scene["door"].Play("open", Log("opened"));
  // 15 ticks are 0.25 s, half of the way to 100.
  Ticks(15);
  EXPECT_DOUBLE_EQ(scene["knob"].ScreenPos().x, 50);
  Ticks(60);
  EXPECT_THAT(log, ElementsAre("creak", "opened"));
  EXPECT_DOUBLE_EQ(scene["knob"].ScreenPos().x, 100);

  // Pose takes the place of the running clip, so its end is dropped; frames count from 0, which
  // makes 30 the last of 31.
  scene["door"].Play("open", Log("dropped")).Pose("open", kLastFrame);
  Ticks(60);
  EXPECT_EQ(log.back(), "opened");
  EXPECT_EQ(scene["door"].frame(), 30);
}

TEST_F(Time, AMissingClipIsReportedAndCannotLockTheGame) {
  scene.Add(DoorScene(Kind::kClip));
  // The end still comes, on the next tick, so a caller that waits for it is not left hanging.
  scene["door"].Play("shut", Log("ended"));
  Ticks(1);
  EXPECT_THAT(log, ElementsAre("ended"));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("missing clip shut of door"));
}

TEST_F(Time, AStoppedVideoHasNoEndUntilItIsResumed) {
  scene.Add(DoorScene(Kind::kVideo));
  const Obj video = scene["door"].PlayVideo(Log("end"));
  Ticks(20);
  video.Stop();
  Ticks(60);
  EXPECT_THAT(log, IsEmpty());
  for (int plays = 1; plays <= 2; ++plays) {
    video.Resume();
    // Resume plays all 30 ticks again, not the 10 that were left at the stop. The second round
    // shows that it also works after an end, and that the handler is kept.
    Ticks(29);
    EXPECT_EQ(log.size(), plays - 1);
    Ticks(1);
    EXPECT_EQ(log.size(), plays);
  }
}

TEST_F(Time, AFlightTracksItsTargetAndEndsWithoutIt) {
  const Obj target = Holder("target").SetPos({500, 0});
  Holder("shelf").SetPos({100, 100}).SetScale(2);
  const Obj item = Holder("item", "shelf").SetPos({10, 0}).Fly({.target = "target"}, Log("landed"));
  EXPECT_EQ(item.parent(), kx_interface_transporter);
  // 100 + 2 * 10: the item moves to another parent for the flight without a jump on screen.
  EXPECT_EQ(item.ScreenPos(), Vec(120, 100));
  target.SetPos({600, 50});
  Ticks(10);
  target.Delete();
  Ticks(20);
  EXPECT_THAT(log, ElementsAre("landed"));
  // The place the target had when it was last there, not the one it had at the start.
  EXPECT_EQ(item.ScreenPos(), Vec(600, 50));
}

TEST_F(Time, ALevelSwitchWaitsForItsHandlerAndDropsEverything) {
  Holder("a").After(0, [&] {
    // The switch is put off until the running handler returns, so "handler" comes before "leave".
    // The timer of b was due in the same tick and is dropped with the level.
    engine.SwitchLevel(Log("leave"),
                       [&] { log.push_back(engine.level_loading() ? "start" : "?"); });
    log.push_back("handler");
  });
  Holder("b").After(0, Log("too late"));
  Ticks(2);
  EXPECT_THAT(log, ElementsAre("handler", "leave", "start"));
  EXPECT_FALSE(scene.Exists("a"));
}

TEST_F(Time, AFailingHandlerIsReportedAndTheTickGoesOn) {
  const Subscription report =
      engine.bus.Subscribe(Event_qorEngine_ScriptHub_Script_Error,
                           [&](const Value& p) { log.push_back(p["error"].AsString()); });
  // Both are due in one tick; the exception must not keep the second from running.
  Holder("a").After(0, [] { throw std::runtime_error("oops"); }).After(0, Log("next"));
  Ticks(1);
  EXPECT_THAT(log, ElementsAre("oops", "next"));
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);
}

}  // namespace
}  // namespace ashenveil
