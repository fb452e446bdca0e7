/*
 * Plays sets of background videos in a loop: a video, a pause of random length, then the next one
 * drawn from the set. Hooks on a set's places start, pause and resume it while the story is within
 * its span, and story code can drive the same loop by naming one of its videos. Both ways meet in
 * the private methods, whose callbacks refer to the set's Loop entry, so that entry must keep its
 * address.
 */
#include "game/rules/static_videos.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr double kSoundFade = 0.25;
constexpr double kDelayStepsPerSecond = 100;

// The pause between two plays is an animation that holds the video's angle, so that it freezes
// with the video and can be cancelled.
constexpr Channel kDelayChannel = Channel::kAng;

const std::string& HolderOf(const VideoSet& set) { return set.root.empty() ? set.place : set.root; }

// Works in hundredths of a second, as the draw is made on whole numbers: limits of 1.5 and 2
// become 150 and 200, and a draw of 173 gives 1.73 seconds.
double DrawDelay(const VideoSet& set, Random& random) {
  const auto steps = [](double seconds) {
    return static_cast<int>(std::lround(seconds * kDelayStepsPerSecond));
  };
  return random.Int(steps(set.min_delay), steps(set.max_delay)) / kDelayStepsPerSecond;
}

}  // namespace

void StaticVideos::VidStaticInit(VideoSet set) {
  // An empty set is dropped here, because Current and Play index into the videos without checking.
  if (!set.videos.empty()) loops_.push_back({.set = std::move(set)});
}

void StaticVideos::VidStaticInitAll() {
  for (Loop& loop : loops_) VidStaticInitNow(loop);
}

void StaticVideos::VidStaticInitNow(Loop& loop) {
  const VideoSet& set = loop.set;
  // A set whose end has passed gets no hooks. One whose start is still to come does get them,
  // since within_span asks again whenever a hook fires.
  if (!session.progress.IsWithin({.until = set.span.until})) return;

  const auto within_span = [this, &set](Callback action) {
    return [this, &set, action = std::move(action)] {
      if (session.progress.IsWithin(set.span)) action();
    };
  };
  const Callback show_still = within_span([this, &loop] {
    if (!loop.now) Current(loop).AttachTo(HolderOf(loop.set));
  });
  const Callback pause = within_span([this, &loop] { Pause(loop); });
  const Callback resume = within_span([this, &loop] { Continue(loop, loop.set.span); });

  Navigation& navigation = session.navigation;
  if (session.progress.CheckRequirements(set.span.from)) {
    navigation.ZRMeventAdd(HookEvent::kPreOpenBefore, set.place, show_still);
  }
  navigation.ZRMeventAdd(HookEvent::kOpenBefore, set.place, resume);
  navigation.ZRMeventAdd(HookEvent::kPreCloseBefore, set.place, pause);
  for (const std::string& place : session.smart_hints.PlacesOf(set.place)) {
    // For these places the roles are swapped: opening one pauses the set, and closing it resumes
    // the set.
    if (!place.starts_with("zz_")) continue;
    navigation.ZRMeventAdd(HookEvent::kPreOpenBefore, place, pause);
    navigation.ZRMeventAdd(HookEvent::kCloseBefore, place, resume);
  }
}

void StaticVideos::VidStaticPlay(const std::string& video) {
  if (Loop* loop = Find(video)) Play(*loop, {});
}

void StaticVideos::VidStaticPause(const std::string& video) {
  if (Loop* loop = Find(video)) Pause(*loop);
}

void StaticVideos::VidStaticContinue(const std::string& video) {
  if (Loop* loop = Find(video)) Continue(*loop, {});
}

void StaticVideos::VidStaticReset(const std::string& video) {
  if (Loop* loop = Find(video)) Reset(*loop);
}

void StaticVideos::VidStaticDetach(const std::string& video) {
  Loop* loop = Find(video);
  if (!loop) return;
  Reset(*loop);
  // Noted before Detach, while the video still has its parent. The next Play puts the video back
  // there and empties the note, so it serves once.
  loop->root_last = Current(*loop).parent();
  Current(*loop).Detach();
}

StaticVideos::Loop* StaticVideos::Find(const std::string& video) {
  for (Loop& loop : loops_) {
    if (std::ranges::count(loop.set.videos, video) > 0) return &loop;
  }
  engine.trace.Error("No background video set holds " + video);
  return nullptr;
}

Obj StaticVideos::Current(Loop& loop) {
  // Asking for the current video also settles it: while none is chosen, the first one becomes
  // current, and `now` stays set.
  if (!loop.now) loop.now = 0;
  return scene[loop.set.videos[*loop.now]];
}

std::vector<std::string> StaticVideos::CurrentSounds(const Loop& loop) const {
  std::vector<std::string> sounds{loop.sfx_rnd_now};
  if (loop.now && *loop.now < loop.set.sfx.size()) sounds.push_back(loop.set.sfx[*loop.now]);
  std::erase(sounds, "");
  return sounds;
}

void StaticVideos::Play(Loop& loop, const StorySpan& span) {
  if (!session.progress.IsWithin(span)) return;
  const VideoSet& set = loop.set;
  // Must be read before Current, which fills in `now`. If it was unset, video 0 plays; otherwise
  // one is drawn, possibly the same again.
  const bool first_time = !loop.now;
  const Obj old = Current(loop);
  if (!first_time) loop.now = engine.random.Int(0, static_cast<int>(set.videos.size()) - 1);
  const Obj video = Current(loop);

  old.StopAnimation(kDelayChannel).Stop();
  if (old.name() != video.name()) old.Detach();
  video.AttachTo(loop.root_last.empty() ? HolderOf(set) : std::exchange(loop.root_last, ""));

  if (!set.sfx_rnd.empty()) loop.sfx_rnd_now = engine.random.Pick(set.sfx_rnd);
  for (const std::string& sound : CurrentSounds(loop)) {
    session.sounds.Start(sound, SoundChannel::kSfx);
  }

  loop.started = true;
  // The pause is drawn when the video starts, not when it ends. The callbacks copy `span`, as the
  // caller's may be a temporary, and Play checks it before each round, which lets the loop end.
  video.PlayVideo([this, &loop, span, video, delay = DrawDelay(set, engine.random)] {
    video.Animate(kDelayChannel, {{delay, Ease::kLinear, video.ang()}},
                  [this, &loop, span] { Play(loop, span); });
  });
}

void StaticVideos::Pause(Loop& loop) {
  loop.resumable = loop.started;
  Current(loop).StopAnimation(kDelayChannel).Pause();
  for (const std::string& sound : CurrentSounds(loop)) engine.audio.Pause(SoundPath + sound, true);
}

void StaticVideos::Continue(Loop& loop, const StorySpan& span) {
  const Obj video = Current(loop);
  if (!loop.resumable) {
    Play(loop, span);
    return;
  }
  for (const std::string& sound : CurrentSounds(loop)) engine.audio.Pause(SoundPath + sound, false);
  video.Resume();
}

void StaticVideos::Reset(Loop& loop) {
  Current(loop).StopAnimation(kDelayChannel).Stop();
  for (const std::string& sound : CurrentSounds(loop)) {
    engine.audio.Stop(SoundPath + sound, kSoundFade);
  }
  // Cleared last, as CurrentSounds needs it to name the sound to stop.
  loop.sfx_rnd_now.clear();
}

}  // namespace ashenveil
