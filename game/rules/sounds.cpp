/*
 * Plays effects, ambience and voices by name and remembers the names in one set per kind, from
 * which the "stop all" methods work. An ambience is a loop plus events that a chain of named
 * timers plays at random gaps; its table is read on first use and kept. Audio given by path has
 * sets of its own, one per channel. Around a dialogue the channel volumes are saved, lowered and
 * restored.
 */
#include "game/rules/sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/rules/music.h"
#include "game/rules/timers.h"
#include "game/shell/names.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr char kLevelsPath[] = "assets/levels/";

constexpr Audio::Options kAmbience{.loop = true, .fade_in = 0.75};
constexpr double kAmbienceChangeFade = 1;
constexpr double kExtraAmbienceFade = 0.75;
constexpr double kPathFade = 0.5;
// A floor for the gaps read from ambience tables. Without it a gap of 0 would let an event's timer
// start itself again with no pause.
constexpr double kShortestEventGap = 0.5;

// At or below this the player has all but switched a channel off, and nothing is ducked.
constexpr double kFaintVolume = 0.15;
constexpr double kDuckedAmbience = 0.6;

// The volumes under a speaker whose voice is less than `lead` louder than the music.
struct DuckingBand {
  // The least lead of voice over music at which this band no longer applies.
  double lead;
  double voice;
  double soundtrack;
};
// Ordered by rising lead, as VolumeFadingOn takes the first band that fits.
constexpr DuckingBand kDuckingBands[] = {{0.3, 0.7, 0.2}, {0.9, 0.8, 0.3}};

}  // namespace

void Sounds::Init() {
  session.news.subroom_flying_in.Listen(
      [this](const std::string&, Vec, const CloseUpFlight&) { SoundSfx("reserved/aud_open_zz"); });
  session.news.subroom_flying_out.Listen(
      [this](const std::string&, const CloseUpFlight&) { SoundSfx("reserved/aud_close_zz"); });
  engine.actions.Add("common_impl.SoundSfx",
                     [this](const Value& args) { SoundSfx(args.At(0).AsString()); });
  engine.actions.Add("common_impl.SoundEnv",
                     [this](const Value& args) { SoundEnv(args.At(0).AsString()); });
}

void Sounds::SoundSfx(const std::string& name) {
  if (name.ends_with("_mus")) {
    engine.trace.Warning("WARNING: SoundTheme run us SFX >> " + name);
    session.music.SoundTheme(name);
  } else {
    StartEffect(name, 0);
  }
}

void Sounds::SoundSfx(const std::string& name, double fade_in) {
  Stop(sfx_, name, 0);
  StartEffect(name, fade_in);
}

void Sounds::SoundSfxStop(const std::string& name, double fade_out) {
  // Unlike Stop, this stops the sound even if its name was not recorded as an effect.
  sfx_.erase(name);
  engine.audio.Stop(SoundPath + name, fade_out);
}

void Sounds::SoundSfxStopAll(double fade_out) { StopAll(sfx_, fade_out); }

bool Sounds::SoundSfxTick(const std::string& name, double period) {
  const std::string timer = "tmr_sound_tick_" + name;
  // The running timer is the only memory of the last tick, so each name has its own period.
  if (session.timers.IsRunning(timer)) return false;
  session.timers.StartTimer(timer, period);
  return true;
}

void Sounds::SoundVid(const std::string& name) {
  session.music.SoundThemeStop();
  // Recorded as an effect, which is why SoundVidStop ends it by stopping all effects. "vid_intro"
  // plays "aud_intro".
  StartEffect(ReplacePrefix(name, "vid_", "aud_"), 0);
}

void Sounds::SoundVidStop() {
  session.music.SoundThemeStop();
  session.music.SoundBackTheme();
  SoundSfxStopAll();
}

void Sounds::SoundEnv(const std::string& name) {
  // Taken out of the set before the rest is stopped, so an ambience that is already playing goes
  // on without a break. With rain and wind playing, asking for rain stops only the wind.
  const bool playing = env_.erase(name) > 0;
  SoundEnvStopAll();
  env_.insert(name);
  if (!playing) StartAmbience(name);
}

void Sounds::SoundEnvAdd(const std::string& name, const StorySpan& span) {
  // The span is tested first, so a name outside it is never recorded. A name already in the set is
  // not started again.
  if (session.progress.IsWithin(span) && env_.insert(name).second) StartAmbience(name);
}

void Sounds::SoundEnvRemove(const std::string& name) {
  if (env_.erase(name) > 0) StopAmbience(name, kExtraAmbienceFade);
}

void Sounds::SoundEnvStopAll() {
  for (const std::string& name : std::exchange(env_, {})) {
    StopAmbience(name, kAmbienceChangeFade);
  }
}

void Sounds::SoundVoice(const std::string& name, double fade_in) {
  // The old line must go before the new name is recorded, since stopping clears the whole set.
  SoundVoiceStop();
  Start(name, SoundChannel::kVoice, {.fade_in = fade_in});
  voice_.insert(name);
}

void Sounds::SoundVoiceStop(double fade_out) { StopAll(voice_, fade_out); }

void Sounds::VolumeFadingOn() {
  const Volumes now{engine.audio.Volume(SoundChannel::kVoice),
                    engine.audio.Volume(SoundChannel::kSoundtrack),
                    engine.audio.Volume(SoundChannel::kEnv)};
  // Saved even when nothing is lowered below, so VolumeFadingOff then sets the same values. Each
  // call overwrites the saved volumes, so calls must alternate with VolumeFadingOff.
  before_dialogue_ = now;
  if (now.soundtrack <= kFaintVolume || now.voice <= kFaintVolume) return;
  for (const DuckingBand& band : kDuckingBands) {
    // With voice 1 and music 0.8 the lead is 0.2, below 0.3, so the first band sets 0.7 and 0.2.
    // Ambience at 0.9 leads by only 0.1 and goes to 0.6, while at 0.5 it stays. With music at 0.5
    // the second band applies.
    if (now.voice - now.soundtrack >= band.lead) continue;
    SetVolumes(
        {band.voice, band.soundtrack, now.voice - now.env < band.lead ? kDuckedAmbience : now.env});
    return;
  }
}

void Sounds::VolumeFadingOff() {
  if (before_dialogue_) SetVolumes(*before_dialogue_);
  // Clearing the saved volumes makes a further call do nothing, such as the one in the destructor.
  before_dialogue_.reset();
}

void Sounds::PlayAudio(SoundChannel channel, const std::string& path, Audio::Options options) {
  // A loop already recorded on its channel keeps playing. This comes before the music is stopped,
  // or asking again for the current music would restart it.
  if (options.loop && paths_[channel].contains(path)) return;
  if (channel == SoundChannel::kSoundtrack) StopAllMus();
  engine.audio.Play(kLevelsPath + path, channel, options);
  // Effects are not recorded, so a looping one is not held back by the check above.
  if (channel != SoundChannel::kSfx) paths_[channel].insert(path);
}

void Sounds::Start(const std::string& name, SoundChannel channel, Audio::Options options) {
  if (name.empty()) return;
  // A spoken line needs no recording: its subtitle carries it.
  if (channel != SoundChannel::kVoice) SoundFileCheck(name);
  engine.audio.Play(SoundPath + name, channel, options);
}

void Sounds::SoundFileCheck(const std::string& name) const {
  if (!engine.test_mode || name.ends_with("_voc")) return;
  if (!engine.files.Exists(SoundPath + name + ".ogg")) {
    engine.trace.ErrorOnce("ERROR: aud file not exist; " + name);
  }
}

void Sounds::StartEffect(const std::string& name, double fade_in) {
  Start(name, SoundChannel::kSfx, {.fade_in = fade_in});
  sfx_.insert(name);
}

const Sounds::Ambience& Sounds::AmbienceOf(const std::string& name) {
  if (const auto known = ambiences_.find(name); known != ambiences_.end()) return known->second;
  // The entry is made before the file is read, so a missing or damaged table is remembered as a
  // plain loop and not read again. References into a std::map stay valid when others are added, so
  // callers may hold the result.
  Ambience& ambience = ambiences_[name];
  const std::optional<std::string> file = engine.files.Read(SoundPath + name + ".json");
  if (!file) return ambience;  // a loop alone
  const std::optional<Value> table = Value::Parse(*file);
  if (!table || !table->IsMap()) {
    engine.trace.ErrorOnce("the ambience table of " + name + " is damaged");
    return ambience;
  }
  const auto span = [](const Value& pair, double fallback) {
    const double low = pair.At(0).AsNumber(fallback);
    // The upper end is never below the lower one: 4 and 2 give 4 to 4. A second number that cannot
    // be read takes the first.
    return Span{low, std::max(low, pair.At(1).AsNumber(low))};
  };
  ambience.bed = (*table)["bed"].AsBool(true);
  for (const Value& event : (*table)["events"].items()) {
    ambience.events.push_back({event["sound"].AsString(), span(event["every"], kShortestEventGap),
                               span(event["pitch"], 1), span(event["volume"], 1)});
    Span& every = ambience.events.back().every;
    // Raising the lower end can pass the upper one, so that is lifted too: 0.1 to 0.3 becomes 0.5
    // to 0.5.
    every.low = std::max(every.low, kShortestEventGap);
    every.high = std::max(every.high, every.low);
  }
  return ambience;
}

void Sounds::StartAmbience(const std::string& name) {
  const Ambience& ambience = AmbienceOf(name);
  if (ambience.bed) Start(name, SoundChannel::kEnv, kAmbience);
  // The first of each comes sooner than the rest, but not all at once.
  for (size_t i = 0; i < ambience.events.size(); ++i) {
    const Span every = ambience.events[i].every;
    // For gaps of 10 to 20 seconds the first event comes after 3 to 14.
    PlayEventLater(name, i, engine.random.Real(every.low * 0.3, every.high * 0.7));
  }
}

void Sounds::PlayEventLater(const std::string& name, size_t index, double seconds) {
  session.timers.StartTimer(
      fmt::format("tmr_ambience_{}_{}", name, index), seconds, [this, name, index] {
        // An ambience that has ended breaks the chain here, since the next timer is only started
        // at the end of this callback.
        if (!env_.contains(name)) return;
        const AmbienceEvent& event = AmbienceOf(name).events[index];
        const auto draw = [this](Span span) { return engine.random.Real(span.low, span.high); };
        // Not recorded as an effect, so SoundSfxStopAll leaves it playing. StopAmbience stops it
        // by name.
        Start(event.sound, SoundChannel::kEnv,
              {.pitch = draw(event.pitch), .volume = draw(event.volume)});
        PlayEventLater(name, index, draw(event.every));
      });
}

void Sounds::StopAmbience(const std::string& name, double fade_out) {
  engine.audio.Stop(SoundPath + name, fade_out);
  const Ambience& ambience = AmbienceOf(name);
  for (size_t i = 0; i < ambience.events.size(); ++i) {
    // The timer name must match the one built in PlayEventLater, or the events would not be
    // cancelled.
    session.timers.Cancel(fmt::format("tmr_ambience_{}_{}", name, i));
    engine.audio.Stop(SoundPath + ambience.events[i].sound, fade_out);
  }
}

void Sounds::Stop(Names& names, const std::string& name, double fade_out) {
  // Only a recorded name is stopped, so a sound started directly through Start is left alone.
  if (names.erase(name) > 0) engine.audio.Stop(SoundPath + name, fade_out);
}

void Sounds::StopAll(Names& names, double fade_out) {
  for (const std::string& name : names) engine.audio.Stop(SoundPath + name, fade_out);
  names.clear();
}

void Sounds::StopPaths(SoundChannel channel, const std::string& keep) {
  // The predicate also does the stopping: each path it removes is faded out first, and the one to
  // keep stays recorded and playing.
  std::erase_if(paths_[channel], [&](const std::string& path) {
    if (path == keep) return false;
    engine.audio.Stop(kLevelsPath + path, kPathFade);
    return true;
  });
}

void Sounds::SetVolumes(Volumes volumes) {
  engine.audio.SetVolume(SoundChannel::kVoice, volumes.voice);
  engine.audio.SetVolume(SoundChannel::kSoundtrack, volumes.soundtrack);
  engine.audio.SetVolume(SoundChannel::kEnv, volumes.env);
}

}  // namespace ashenveil
