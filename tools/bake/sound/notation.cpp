/*
 * Reads the text notation for melodies and harmony. ReadLine splits a line into bars and timed
 * steps but keeps each pitch as text, which can then be taken as a fixed key by ParseKey or as a
 * chord's degree by Chord::Keys. ReadChords lays chords end to end over the bars. Bad beats,
 * chords and bar lengths go to the source's Fail, while ParseKey and Chord::Keys return nothing
 * for a word they don't know.
 */
#include "tools/bake/sound/notation.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace ashenveil::bake::sound {
namespace {

constexpr int kOctave = 12;
// Roots lie in the octave from G2 and close chords in the one from G3, so that the accompaniment
// moves by small steps whatever the harmony.
constexpr int kLowestRoot = 43;
constexpr int kLowestChordKey = 55;

// Intervals in semitones over the root. A chord without a sixth or seventh has the octave, 12, as
// its top.
struct Quality {
  std::string_view suffix;
  int third, fifth, top;
};
constexpr Quality kQualities[] = {{"", 4, 7, 12},    {"m", 3, 7, 12},    {"7", 4, 7, 10},
                                  {"m7", 3, 7, 10},  {"maj7", 4, 7, 11}, {"m6", 3, 7, 9},
                                  {"sus", 5, 7, 12}, {"dim", 3, 6, 9},   {"aug", 4, 8, 12}};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  // Skipping white space before each word means that runs of spaces make no empty words.
  for (std::string word; std::getline(stream >> std::ws, word, separator);) words.push_back(word);
  return words;
}

// Takes a letter and its accidental off the front of the word.
std::optional<int> TakeSemitone(std::string_view& word) {
  // A letter's position is its semitone: C is 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kLetters = "C D EF G A B";
  const size_t letter = word.empty() ? kLetters.npos : kLetters.find(word.front());
  if (letter == kLetters.npos) return std::nullopt;
  const int accidental = word.substr(1, 1) == "#" ? 1 : word.substr(1, 1) == "b" ? -1 : 0;
  word.remove_prefix(accidental == 0 ? 1 : 2);
  // May fall outside 0 to 11: "Cb" gives -1 and "B#" gives 12.
  return static_cast<int>(letter) + accidental;
}

double ReadBeats(const Source& source, std::string_view text) {
  double beats = 0;
  const char* end = text.data() + text.size();
  // The number must fill the whole text, so "2x" fails. Writing the test as !(beats > 0) refuses
  // NaN along with zero and negatives.
  if (std::from_chars(text.data(), end, beats).ptr != end || !(beats > 0)) {
    source.Fail(fmt::format("'{}' is not a number of beats", text));
  }
  return beats;
}

Chord ReadChord(const Source& source, std::string_view word) {
  std::string_view suffix = word;
  const std::optional<int> root = TakeSemitone(suffix);
  for (const Quality& quality : kQualities) {
    // The whole suffix must match, so the table's order doesn't matter: "F#m7" is root 6 with
    // "m7", giving 3, 7 and 10.
    if (root && suffix == quality.suffix) return {*root, quality.third, quality.fifth, quality.top};
  }
  source.Fail(fmt::format("'{}' is not a chord", word));
}

int InOctaveFrom(int lowest, int semitone) {
  // The remainder of a negative number is negative in C++, hence the second modulo. From 43,
  // semitone 0 leaves -7, then 5, which gives key 48.
  return lowest + ((semitone - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> ParseKey(std::string_view word) {
  const std::optional<int> semitone = TakeSemitone(word);
  if (!semitone || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
  // "A4" gives (4 + 1) * 12 + 9 = 69. Just one octave digit, 0 to 8, may follow the note.
  return (word[0] - '0' + 1) * kOctave + *semitone;
}

Line ReadLine(const Source& source, double bar) {
  Line line;
  // A length holds until the next one is written, across rests and bars too: in "C4:2 D4 r:1 E4"
  // the notes start at 0, 2 and 5 and last 2, 2 and 1 beats.
  double beats = 1;
  for (const std::string& measure : Split(source.Text(), '|')) {
    const double start = line.beats;
    for (const std::string& word : Split(measure, ' ')) {
      const size_t colon = word.find(':');
      if (colon != word.npos) beats = ReadBeats(source, word.substr(colon + 1));
      const std::string pitch = word.substr(0, colon);
      if (pitch != "r") line.steps.push_back({pitch, line.beats, beats});
      line.beats += beats;
    }
    // A bar of 0 turns the check off. The small tolerance allows for rounding in the summed beats.
    if (bar > 0 && std::abs(line.beats - start - bar) > 1e-6) {
      source.Fail(
          fmt::format("the bar '{}' has {} beats, not {}", measure, line.beats - start, bar));
    }
  }
  if (line.steps.empty()) source.Fail("expected some notes");
  return line;
}

std::vector<int> Chord::Keys(std::string_view word, int transposition) const {
  const int base = root + transposition;
  if (word == "c") {
    // Each note is folded into the octave by itself, so the keys come in order of degree, not
    // pitch: C major gives 64, 55 and 60.
    return {InOctaveFrom(kLowestChordKey, base + third),
            InOctaveFrom(kLowestChordKey, base + fifth), InOctaveFrom(kLowestChordKey, base + top)};
  }
  const std::pair<std::string_view, int> degrees[] = {{"1", 0},
                                                      {"3", third},
                                                      {"5", fifth},
                                                      {"7", top},
                                                      {"8", kOctave},
                                                      {"10", kOctave + third},
                                                      {"12", kOctave + fifth},
                                                      {"14", kOctave + top},
                                                      {"15", 2 * kOctave}};
  for (const auto& [name, interval] : degrees) {
    // Only the root is folded and the interval is added after, so wide degrees keep their
    // distance: on G major "10" is 43 + 16 = 59.
    if (word == name) return {InOctaveFrom(kLowestRoot, base) + interval};
  }
  return {};
}

std::vector<Chord> ReadChords(const Source& source, double bar) {
  std::vector<Chord> chords;
  double beat = 0;
  for (const std::string& measure : Split(source.Text(), ' ')) {
    const std::vector<std::string> words = Split(measure, ',');
    for (const std::string& word : words) {
      Chord& chord = chords.emplace_back(ReadChord(source, word));
      chord.beat = beat;
      // Chords joined by commas share a bar equally: with 4 beats, "C,G Am" puts C at 0 and G at 2
      // for 2 beats each, then Am at 4 for 4.
      chord.beats = bar / static_cast<double>(words.size());
      beat += chord.beats;
    }
  }
  if (chords.empty()) source.Fail("expected some chords");
  return chords;
}

}  // namespace ashenveil::bake::sound
