/*
 * Decodes each output listed by SoundKinds, measures it and sets the results against the band of
 * their kind. MeasureBakedSounds gathers the numbers and LoudnessTable only formats them.
 */
#include "tools/bake/sound/loudness_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "tools/bake/sound/loudness.h"
#include "tools/bake/sound/ogg.h"
#include "tools/bake/sound/sound_jobs.h"

namespace ashenveil::bake::sound {

bool Measured::Outside() const {
  const LoudnessBand& band = BandOf(kind);
  // A sound exactly on either edge of the band counts as inside.
  return loudness < band.low || loudness > band.high;
}

std::vector<Measured> MeasureBakedSounds(const std::filesystem::path& root,
                                         const std::filesystem::path& assets) {
  std::vector<Measured> sounds;
  for (const auto& [output, kind] : SoundKinds(root)) {
    int rate = 0;
    // The decoder fills in the file's own rate, which the measure needs for its filters and block
    // lengths.
    const Audio audio = DecodeFile(assets / output, rate);
    sounds.push_back({output, kind, LoudnessOf(audio, kind, rate)});
  }
  return sounds;
}

std::string LoudnessTable(const std::vector<Measured>& sounds) {
  // A kind appears only once a sound is added to it, so front() and back() below never meet an
  // empty list.
  std::map<SoundKind, std::vector<const Measured*>> kinds;
  for (const Measured& sound : sounds) kinds[sound.kind].push_back(&sound);
  std::string table;
  for (auto& [kind, members] : kinds) {
    std::ranges::sort(members, {}, &Measured::loudness);
    const LoudnessBand& band = BandOf(kind);
    const auto outside = std::ranges::count_if(members, &Measured::Outside);
    // After the sort, front is the quietest and back the loudest. With an even count the median is
    // the upper of the middle two: the third of four.
    table += fmt::format(
        "{:<16} {:>3}: {:6.1f} to {:6.1f} LUFS, median {:6.1f}; band {} to {} around {}; {} "
        "outside\n",
        band.title, members.size(), members.front()->loudness, members.back()->loudness,
        members[members.size() / 2]->loudness, band.low, band.high, band.target, outside);
    for (const Measured* sound : members) {
      if (sound->Outside()) table += fmt::format("  {:6.1f}  {}\n", sound->loudness, sound->output);
    }
  }
  return table;
}

}  // namespace ashenveil::bake::sound
