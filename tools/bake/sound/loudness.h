#pragma once

#include <string>

#include "tools/bake/sound/audio.h"

namespace ashenveil::bake::sound {

// Loudness as the ear judges a whole sound, in LUFS: the mean power of its 400 ms stretches after
// the ear's weighting (less deep bass, a little more treble), leaving out the stretches that are
// near silence or far quieter than the rest. A sound shorter than one stretch counts as one.
// A one-channel sound is measured as one channel, as it is stored.
inline constexpr double kLongBlock = 0.4;
double IntegratedLoudness(const Audio& audio, int rate = kSampleRate,
                          double block_seconds = kLongBlock);

// Silence has no loudness; this stands for it.
inline constexpr double kSilentLoudness = -70;

// What a sound is for decides how loud it is baked. The game plays each kind on its own channel.
enum class SoundKind { kEffect, kAmbience, kAmbienceEvent, kMusic, kFilm };

struct LoudnessBand {
  const char* title;
  double target;  // LUFS, as the file is stored
  double low, high;
};
const LoudnessBand& BandOf(SoundKind kind);

// How hard a sound's peaks may be held down to bring it to its loudness.
struct Limiting {
  double deepest_db = 6;
  double release_seconds = 0.15;
  double block_seconds = kLongBlock;  // of the measure
};
inline constexpr Limiting kGentleLimiting;
// A tap or a tick is mostly peak: quicker limiting keeps its tail from being held down after it.
inline constexpr Limiting kStrikeLimiting{10, 0.03};

// The measure that a kind's band is in. Every kind is measured in the same 400 ms blocks, so a
// short strike counts only as loud as its body makes it.
double LoudnessOf(const Audio& audio, SoundKind kind, int rate = kSampleRate);

// Brings a sound to that loudness, or as near as the limiting allows.
void Normalise(Audio& audio, double loudness, bool loop, Limiting limiting = kGentleLimiting);

}  // namespace ashenveil::bake::sound
