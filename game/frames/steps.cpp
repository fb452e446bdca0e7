/*
 * Describes a sequence first and plays it later: the builder methods append closures, and nothing
 * touches the scene until Run. A step gets a `next` callback and the following step starts when it
 * is called, so each step decides when it is over. The names of objects and clips are gathered
 * alongside, so they can be checked before anything is played. Cutscenes and talks lift the input
 * lock and restore it before going on.
 */
#include "game/frames/steps.h"

#include <memory>
#include <ranges>
#include <utility>

#include "engine/preload.h"
#include "game/interface/interface.h"
#include "game/rules/dialogue.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/event_queue.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

// Copies of the returned callback share one pending action, so a call through one spends it for
// all. It is emptied before it runs, so a nested call does nothing.
Callback OnlyOnce(Callback action) {
  return [pending = std::make_shared<Callback>(std::move(action))] {
    if (const Callback now = std::exchange(*pending, {})) now();
  };
}

// Each continuation holds the shared list, which therefore outlives the Steps it came from. A step
// that called `next` twice would play the rest twice.
void RunFrom(Session& session, const std::shared_ptr<const std::vector<Steps::Step>>& steps,
             size_t index, const Callback& done) {
  if (index == steps->size()) return done ? done() : void();
  (*steps)[index](session, [=, &session] { RunFrom(session, steps, index + 1, done); });
}

// A video cuts in at full opacity, so the steps that lead up to it have its first shot decoded.
void Announce(std::vector<Steps::Step>& earlier, const std::string& video) {
  constexpr int kStepsAhead = 3;
  // Only steps already in this list count: of five, the last three are wrapped; a video that comes
  // first wraps none.
  for (Steps::Step& step : earlier | std::views::reverse | std::views::take(kStepsAhead)) {
    step = [video, own = step](Session& session, const Callback& next) {
      PreloadPictures(session.engine, video);
      own(session, next);
    };
  }
}

// `carried` is what the dialog takes into its own layer: the video, or "" to leave it in the room.
void PlayCutscene(Session& session, const Obj& video, const std::string& carried, double skip_delay,
                  const Callback& next) {
  // Both the end of the video and a skip lead here, and only the first may call `next`. The lock
  // returns before the following step starts.
  const Callback finish = OnlyOnce([=, &session] {
    video.Pause();
    session.locks.Lock(true);
    session.interface.DialogVideoHide();
    next();
  });
  const Callback skip = [=, &session] {
    session.sounds.SoundSfxStopAll();
    finish();
  };
  session.locks.Lock(false);
  session.interface.DialogVideoShow(carried, /*block=*/true, skip, skip_delay);
  video.PlayVideo(finish);
}

void Converse(Session& session, const Speech& speech, const Callback& next) {
  const Callback hand_over = OnlyOnce([gift = speech.gift, &session] {
    if (gift.empty()) return;
    if (const HintRecord* record = session.progress.FindHint(gift))
      session.scene[record->get_obj].Show();
    session.queue.CallEventHandler(gift);
  });
  const auto switch_frase = [=, &session](int line) {
    session.dialogue.continue_visible = true;
    for (const Speech::Cue& cue : speech.cues) {
      if (cue.line == line) cue.effect.Apply(session);
    }
    if (line == speech.gift_line) hand_over();
  };
  const auto func_end = [=, &session] {
    session.locks.Lock(true);
    hand_over();
    next();
  };
  session.locks.Lock(false);
  session.dialogue.dialog_character_loc = speech.figure;
  session.dialogue.Start({speech.name, speech.phrases, speech.voices, switch_frase, func_end});
}

}  // namespace

Steps& Steps::Add(Step step, const std::vector<Need>& needs) {
  steps_.push_back(std::move(step));
  needs_.insert(needs_.end(), needs.begin(), needs.end());
  return *this;
}

Steps& Steps::operator+=(const Steps& more) {
  steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end());
  needs_.insert(needs_.end(), more.needs_.begin(), more.needs_.end());
  return *this;
}

Steps& Steps::Apply(const Effect& effect) {
  const auto step = [effect](Session& session, const Callback& next) {
    effect.Apply(session);
    next();
  };
  return Add(step, effect.needs());
}

Steps& Steps::Play(const std::string& object, const std::string& clip) {
  return Add(
      [=](Session& session, const Callback& next) { session.scene[object].Play(clip, next); },
      {{object, clip}});
}

Steps& Steps::Wait(double seconds) {
  return Add(
      [=](Session& session, const Callback& next) { session.timers.StartTimer(seconds, next); });
}

Steps& Steps::Fade(const std::string& object, double alp, double seconds) {
  const auto step = [=](Session& session, const Callback& next) {
    session.scene[object].FadeTo(alp, seconds);
    session.timers.StartTimer(seconds, next);
  };
  return Add(step, {{object}});
}

Steps& Steps::Move(const std::string& object, Vec to, double seconds) {
  const auto step = [=](Session& session, const Callback& next) {
    session.scene[object].MoveTo(to, seconds, Ease::kSmooth);
    session.timers.StartTimer(seconds, next);
  };
  return Add(step, {{object}});
}

Steps& Steps::MoveBy(const std::string& object, Vec way, double seconds) {
  const auto step = [=](Session& session, const Callback& next) {
    // The goal is worked out as the step starts: an object then at 100 with a way of 30 goes to
    // 130, wherever it stood when this was described.
    const Obj moved = session.scene[object];
    moved.MoveTo(moved.pos() + way, seconds, Ease::kLinear, next);
  };
  return Add(step, {{object}});
}

Steps& Steps::Video(const std::string& video) {
  const auto step = [=](Session& session, const Callback& next) {
    const Obj object = session.scene[video];
    if (object.parent().empty()) object.AttachTo(session.room.GetCurrent());
    object.Show().SetActive(true).PlayVideo(next);
  };
  // Must come before Add, or the video's own step would be among those wrapped.
  Announce(steps_, video);
  return Add(step, {{video}});
}

Steps& Steps::Cutscene(const std::string& video) {
  const auto step = [=](Session& session, const Callback& next) {
    PlayCutscene(session, session.scene[video], video, 0, next);
  };
  Announce(steps_, video);
  return Add(step, {{video}});
}

Steps& Steps::CutsceneInRoom(const std::string& video, double skip_delay) {
  const auto step = [=](Session& session, const Callback& next) {
    PlayCutscene(session, session.scene[video], "", skip_delay, next);
  };
  Announce(steps_, video);
  return Add(step, {{video}});
}

Steps& Steps::Talk(const Speech& speech) {
  std::vector<Need> needs{{speech.figure}};
  for (const Speech::Cue& cue : speech.cues) {
    needs.insert(needs.end(), cue.effect.needs().begin(), cue.effect.needs().end());
  }
  return Add([=](Session& session, const Callback& next) { Converse(session, speech, next); },
             needs);
}

Steps& Steps::IfDone(const EventList& events, const Steps& steps) {
  const auto step = [=](Session& session, const Callback& next) {
    // The events are checked when the step is reached, not when it is described. The inner steps
    // take `next` as their `done`, so the outer sequence resumes after them.
    session.progress.CheckRequirements(events) ? steps.Run(session, next) : next();
  };
  return Add(step, steps.needs());
}

// The sequence stands still until `start` has `next` called; if that never happens, `done` never
// runs and the caller's lock stays on.
Steps& Steps::Await(std::function<void(Callback next)> start) {
  return Add([start = std::move(start)](Session&, const Callback& next) { start(next); });
}

void Steps::Run(Session& session, Callback done) const {
  if (steps_.empty()) return session.timers.StartTimer(0, std::move(done));
  // The copy keeps a running sequence apart from later additions to this object. If every step
  // finishes at once, `done` runs before Run returns.
  RunFrom(session, std::make_shared<const std::vector<Step>>(steps_), 0, done);
}

Effect Locked(const Steps& steps, const Effect& afterwards) {
  const auto run = [=](Session& session) {
    session.locks.Lock(true);
    steps.Run(session, [=, &session] {
      // Released before `afterwards` runs, so an effect there that needs the lock must raise it
      // itself.
      session.locks.Lock(false);
      afterwards.Apply(session);
    });
  };
  return {run, steps.needs()};
}

}  // namespace ashenveil
