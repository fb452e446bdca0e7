/*
 * Plays a score through FluidSynth and returns the finished stereo audio. Notes become a
 * time-ordered list of presses and releases, and the synth is run up to the frame of an event
 * before that event is applied. The length of the audio rendered so far serves as the clock.
 * Fading, folding a loop's tail and levelling follow, in that order.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "tools/bake/sound/score.h"

namespace ashenveil::bake::sound {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kTailSeconds = 4;
constexpr double kLastFadeSeconds = 1.5;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbSend = 90;

// Sorting compares the fields in the order they are declared, so `frame` must stay first and
// `velocity` second.
struct KeyEvent {
  size_t frame;
  int velocity;  // 0 lets the key go, and so sorts before a new press at the same frame
  int player;
  int key;
  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Score& score) {
  std::vector<KeyEvent> events;
  for (const Score::Note& note : score.notes) {
    events.push_back({ToFrames(note.start), note.velocity, note.player, note.key});
    events.push_back({ToFrames(note.end), 0, note.player, note.key});
  }
  std::ranges::sort(events);
  return events;
}

// A player's place in the list is its channel number, which is also how events name it. The
// settings are declared first because they must outlive the synth.
class Orchestra {
 public:
  explicit Orchestra(const std::vector<Score::Player>& players) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.75);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.8);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
    if (font == FLUID_FAILED) {
      throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
    }
    for (int channel = 0; const Score::Player& player : players) {
      // FluidSynth keeps the tenth channel for drums unless told otherwise.
      fluid_synth_set_channel_type(synth_.get(), channel, CHANNEL_TYPE_MELODIC);
      fluid_synth_program_select(synth_.get(), channel, font, 0, player.program);
      fluid_synth_cc(synth_.get(), channel, kVolumeControl, player.volume);
      // A pan of -1 gives 1, 0 gives the centre at 64, and 1 gives 127.
      fluid_synth_cc(synth_.get(), channel, kPanControl, static_cast<int>(64 + 63 * player.pan));
      fluid_synth_cc(synth_.get(), channel, kReverbControl, kReverbSend);
      ++channel;
    }
  }

  // A velocity of 0 counts as a release, so one call serves both kinds of event.
  void Press(const KeyEvent& event) {
    fluid_synth_noteon(synth_.get(), event.player, event.key, event.velocity);
  }

  void PlayUntil(size_t frame, Audio& audio) {
    const size_t done = audio.Frames();
    if (frame <= done) return;
    audio.samples.resize(frame * 2);
    float* out = &audio.samples[done * 2];
    fluid_synth_write_float(synth_.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
  }

 private:
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
      new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

// FluidSynth sets up its shared tables on first use, without a lock.
void WarmUp() { [[maybe_unused]] static const bool kDone = (Orchestra({}), true); }

}  // namespace

Audio Perform(const Score& score, SoundKind kind) {
  // Must come before the synth below is built, or two threads could set up the tables at once.
  WarmUp();
  Orchestra orchestra(score.players);
  Audio audio{.channels = 2};
  for (const KeyEvent& event : KeyEvents(score)) {
    orchestra.PlayUntil(event.frame, audio);
    orchestra.Press(event);
  }
  orchestra.PlayUntil(ToFrames(score.seconds + (score.loop ? kTailSeconds : 0)), audio);
  audio.Fade(0.002, kLastFadeSeconds);
  // The tail was rendered past `score.seconds`: a 60-second loop has 64 seconds here until it is
  // folded.
  if (score.loop) audio.FoldIntoLoop(score.seconds);
  Normalise(audio, BandOf(kind).target, score.loop);
  return audio;
}

}  // namespace ashenveil::bake::sound
