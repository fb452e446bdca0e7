/*
 * Turns one written score into timed notes for numbered players. Arrange walks the form in order:
 * each passage finds its phrase, seats its instruments and appends notes at the running offset
 * beat_. Notes hold beats until FitToLength, which needs the total and so comes last, picks the
 * tempo and rewrites them as seconds. Loudness and timing draw on one shared dice, so the order of
 * notes matters to the result.
 */
#include "tools/bake/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/dice.h"
#include "tools/bake/sound/notation.h"

namespace ashenveil::bake::sound {
namespace {

constexpr size_t kMostPlayers = 16;
// Kept free after the last beat of a piece that ends. The length check in Arrange applies it to
// loops as well.
constexpr double kRingOutSeconds = 3;
// A piece that ends slows down over its last beats.
constexpr double kSlowingBeats = 6;
// On the last beat the delay comes to 0.2 * 6 * 6 / 6 = 1.2 beats.
constexpr double kSlowing = 0.2;
constexpr double kLoosenessSeconds = 0.012;
constexpr double kLeadVelocity = 84;
constexpr double kBackingVelocity = 56;

struct Phrase {
  double bar;
  Line melody;
  std::vector<Chord> chords;
};

// What one instrument does in one passage.
struct Part {
  Source instrument;
  int player = 0;
  int transposition = 0;
  int octaves = 0;
  double velocity = 0;
};

Phrase ReadPhrase(const Source& source) {
  source.AllowOnly({"bar", "chords", "melody"});
  const double bar = source["bar"].Number();
  if (bar < 1) source["bar"].Fail("a bar needs at least one beat");
  Phrase phrase{bar, ReadLine(source["melody"], bar), ReadChords(source["chords"], bar)};
  const Chord& last = phrase.chords.back();
  if (std::abs(last.beat + last.beats - phrase.melody.beats) > 1e-6) {
    source.Fail("the melody and the chords differ in their number of bars");
  }
  // AddPart dereferences ParseKey's result unchecked, so a word that is no note has to be refused
  // here.
  for (const Step& step : phrase.melody.steps) {
    if (!ParseKey(step.word)) source["melody"].Fail(fmt::format("'{}' is not a note", step.word));
  }
  return phrase;
}

// Lays the passages end to end. Until FitToLength, the notes' times are in beats.
class Arranger {
 public:
  Arranger(const Source& source, const Source& common) : source_(source), common_(common) {}

  Score Arrange() {
    source_.AllowOnly({"names", "seconds", "loop", "phrases", "form"});
    for (const Source& name : source_["names"].Items()) score_.names.push_back(name.Text());
    score_.seconds = source_["seconds"].Number();
    score_.loop = source_["loop"].Flag(false);
    if (score_.seconds <= kRingOutSeconds) source_["seconds"].Fail("too short for a piece");
    for (const Source& passage : source_["form"].Items()) AddPassage(passage);
    if (score_.names.empty() || score_.notes.empty())
      source_.Fail("a score needs names and a form");
    FitToLength();
    return std::move(score_);
  }

 private:
  // Complains at the line that asked for the name, since the common file has no line for something
  // it lacks.
  Source Common(std::string_view kind, const std::string& name, const Source& asked_at) const {
    const Source found = common_[kind][name];
    if (!found) asked_at.Fail(fmt::format("'{}' is not among the {}", name, kind));
    return found;
  }

  void AddPassage(const Source& passage) {
    const std::string& name = passage["play"].Text();
    const bool own = source_["phrases"] && source_["phrases"][name];
    const Phrase phrase =
        ReadPhrase(own ? source_["phrases"][name] : Common("phrases", name, passage));
    // Any other key is taken for an instrument, so a misspelt "level" is looked up among the
    // instruments and fails there.
    for (const auto& [key, role] : passage.Entries()) {
      if (key != "play" && key != "key" && key != "level") AddPart(passage, phrase, key, role);
    }
    beat_ += phrase.melody.beats;
  }

  void AddPart(const Source& passage, const Phrase& phrase, const std::string& instrument,
               const Source& role) {
    Part part{.instrument = Common("instruments", instrument, role),
              .transposition = static_cast<int>(passage["key"].Number(0))};
    std::string pattern = role.Text();
    // Each trailing sign shifts by one octave: "melody--" gives the pattern "melody" and octaves
    // -2, which AddNote turns into 24 keys down.
    for (; pattern.ends_with('+') || pattern.ends_with('-'); pattern.pop_back()) {
      part.octaves += pattern.back() == '+' ? 1 : -1;
    }
    const bool leads = pattern == "melody";
    part.player = Seat(part.instrument, leads);
    part.velocity = (leads ? kLeadVelocity : kBackingVelocity) * passage["level"].Number(1) *
                    part.instrument["level"].Number(1);
    if (!leads) return Accompany(phrase, part, Common("patterns", pattern, role));
    for (const Step& step : phrase.melody.steps) {
      AddNote(phrase, part, *ParseKey(step.word) + part.transposition, step.beat,
              step.beat + step.beats);
    }
  }

  int Seat(const Source& instrument, bool leads) {
    instrument.AllowOnly({"program", "volume", "pan", "level", "rings"});
    // The instrument's name is not part of a player: two instruments with equal program, volume,
    // pan and role share a seat, while one that both leads and accompanies takes two.
    const Score::Player player{static_cast<int>(instrument["program"].Number()),
                               static_cast<int>(instrument["volume"].Number()),
                               instrument["pan"].Number(0), leads};
    auto& players = score_.players;
    if (std::ranges::count(players, player) == 0) players.push_back(player);
    if (players.size() > kMostPlayers) source_["form"].Fail("too many instruments for one piece");
    return static_cast<int>(std::ranges::find(players, player) - players.begin());
  }

  // The pattern starts anew on every chord and repeats until the next.
  void Accompany(const Phrase& phrase, const Part& part, const Source& pattern) {
    const Line line = ReadLine(pattern);
    const bool rings = part.instrument["rings"].Flag(false);
    for (const Chord& chord : phrase.chords) {
      const double change = chord.beat + chord.beats;
      // With a chord of 4 beats and a pattern of 3, rounds start at 0 and 3, and the second is cut
      // off after one beat.
      for (double round = chord.beat; round < change; round += line.beats) {
        for (const Step& step : line.steps) {
          const double start = round + step.beat;
          // Leaves the whole round, which relies on the steps being in order of time.
          if (start >= change) break;
          const std::vector<int> keys = chord.Keys(step.word, part.transposition);
          if (keys.empty()) pattern.Fail(fmt::format("'{}' is not a step of a chord", step.word));
          const double end = rings ? change : std::min(change, start + step.beats);
          for (int key : keys) AddNote(phrase, part, key, start, end);
        }
      }
    }
  }

  // Players lean on the first beat of a bar and swell towards the middle of a phrase.
  void AddNote(const Phrase& phrase, const Part& part, int key, double start, double end) {
    const double accent = std::fmod(start, phrase.bar) == 0 ? 1.05 : 0.97;
    // Runs from 0.92 at the ends of the phrase to 1.06 in its middle. A leading note there on the
    // first beat of a bar, with both levels 1, gets 84 * 1.05 * 1.06 = 93.5 before the dice.
    const double swell = 0.92 + 0.14 * std::sin(std::numbers::pi * start / phrase.melody.beats);
    const double velocity = part.velocity * accent * swell * dice_.Between(0.96, 1.04);
    // The lower bound is 1 because MIDI reads a note-on of velocity 0 as a note-off.
    score_.notes.push_back({beat_ + start, beat_ + end, part.player, key + 12 * part.octaves,
                            std::clamp(static_cast<int>(velocity), 1, 127)});
  }

  // The tempo is whatever makes the form fill the piece's length.
  void FitToLength() {
    // Maps a beat to its delayed place. In a piece of 32 beats that ends, 26 stays 26, 29 becomes
    // 29.3 and 32 becomes 33.2.
    const auto slowed = [&](double beat) {
      const double late = score_.loop ? 0 : std::max(0.0, beat - (beat_ - kSlowingBeats));
      return beat + kSlowing * late * late / kSlowingBeats;
    };
    // Those 33.2 beats in a piece of 60 seconds share 57, about 1.72 seconds each; a loop spreads
    // its plain beats over all 60.
    const double beat_seconds =
        (score_.seconds - (score_.loop ? 0 : kRingOutSeconds)) / slowed(beat_);
    for (Score::Note& note : score_.notes) {
      // Has to be read while note.end is still in beats. Such a final note sounds one second into
      // the ring-out.
      const bool held = !score_.loop && note.end == beat_;
      note.start = slowed(note.start) * beat_seconds + dice_.Between(0, kLoosenessSeconds);
      note.end = slowed(note.end) * beat_seconds + (held ? kRingOutSeconds / 3 : 0);
    }
  }

  // Held by reference, so both sources have to outlive the Arranger.
  const Source& source_;
  const Source& common_;
  Score score_;
  Dice dice_{"players"};
  double beat_ = 0;  // where the next passage starts
};

}  // namespace

Score ReadScore(const Source& source, const Source& common) {
  return Arranger(source, common).Arrange();
}

}  // namespace ashenveil::bake::sound
