/*
 * Renders effects, ambiences and music from YAML text or from the game's own files and checks the
 * samples for loudness, peaks, clicks, seams, lengths and start times. Render and Perform give
 * Audio in memory, while the SoundSources tests write source lists into a temporary folder, turn
 * them into jobs and read back what a job bakes. Paths such as media/music and "." are relative,
 * so the tests must run from the root of the project. A sound's name takes part in its result, so
 * two renders can be compared only under the same name.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <sstream>

#include "engine/value.h"
#include "tests/engine/temporary_folder.h"
#include "tools/bake/sound/effect.h"
#include "tools/bake/sound/loudness.h"
#include "tools/bake/sound/loudness_report.h"
#include "tools/bake/sound/ogg.h"
#include "tools/bake/sound/score.h"
#include "tools/bake/sound/sound_jobs.h"

namespace ashenveil::bake::sound {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A name that ends in _env asks for an ambience, which comes back as a loop; one such as aud_test
// gives a single sound that has to start and end near zero.
Audio Render(const std::string& name, std::string_view yaml) {
  return Effect(name, Source::Parse(std::string(yaml))).Render();
}

Source Common() { return Source::Load("media/music/common.yaml", "common.yaml"); }

// The floor catches a sound that came out silent, the ceiling one that comes close to full scale,
// which is 1.
void ExpectAudibleAndUnclipped(const Audio& audio) {
  EXPECT_GT(audio.Loudness(0.15), 0.01);
  EXPECT_LT(audio.Peak(), 0.81);
}

// Across the seam the wave moves no faster than on either side of it, and does not fall silent.
void ExpectSeamless(const Audio& loop) {
  // Ten milliseconds, counted in samples: the channels are interleaved, so a frame takes
  // loop.channels of them. The loop must be at least this long.
  const auto near = static_cast<ptrdiff_t>(ToFrames(0.01)) * loop.channels;
  std::vector<float> seam(loop.samples.end() - near, loop.samples.end());
  // The end is followed by the start, as in a repeated loop, so seam[near] is the first sample
  // after the seam.
  seam.insert(seam.end(), loop.samples.begin(), loop.samples.begin() + near);
  const auto step = [&](ptrdiff_t i) { return std::abs(seam[i] - seam[i - loop.channels]); };
  float steepest = 0;
  // Starts one frame in because step looks a frame back. The step at near stays out of the
  // maximum, or it would be measured against itself and could not fail.
  for (ptrdiff_t i = loop.channels; i < 2 * near; ++i) {
    if (i != near) steepest = std::max(steepest, step(i));
  }
  EXPECT_GT(steepest, 0);
  EXPECT_LE(step(near), steepest * 1.5);
}

Audio Sine(double hz, double amplitude, double seconds, int channels = 1) {
  Audio audio{.channels = channels};
  for (size_t frame = 0; frame < ToFrames(seconds); ++frame) {
    const double x = amplitude * std::sin(2 * M_PI * hz * frame / kSampleRate);
    for (int channel = 0; channel < channels; ++channel) audio.samples.push_back(float(x));
  }
  return audio;
}

TEST(Loudness, MeasuresASineAsTheEarDoesAndLeavesOutSilenceAndFaintStretches) {
  // A full-scale 1 kHz sine in one channel is -3 LUFS; each channel adds its power.
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, 0.1, 3)), -23.0, 0.1);
  // Amplitude 0.1 is 20 dB under full scale, so one channel gives -3 - 20 = -23; a second one
  // doubles the power, which adds 3 dB.
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, 0.1, 3, 2)), -20.0, 0.1);
  // Deep bass counts for less, treble for a little more.
  EXPECT_LT(IntegratedLoudness(Sine(30, 0.1, 3)), -25);
  EXPECT_NEAR(IntegratedLoudness(Sine(8000, 0.1, 3)), -19.5, 0.5);

  // The blocks that reach past the end count with the part that they hold.
  Audio gaps = Sine(1000, 0.1, 2);
  gaps.Mix(Audio{.samples = std::vector<float>(ToFrames(10))}, 2);  // silence
  // LUFS takes blocks of 400 ms, one every 100 ms. Of those that touch the two seconds of sine 17
  // are full and three hold 3/4, 1/2 and 1/4 of it, so the mean power is 18.5/20, which is 0.34 dB
  // under -23.
  const double sine_then_silence = IntegratedLoudness(gaps);
  EXPECT_NEAR(sine_then_silence, -23.3, 0.1);
  gaps.Mix(Sine(1000, 0.001, 4), 4);  // 40 dB under
  // The faint sine would measure about -63 by itself. If its four seconds were counted they would
  // pull the mean down, so an unchanged figure shows that they are left out.
  EXPECT_NEAR(IntegratedLoudness(gaps), sine_then_silence, 0.01);
  // No power means no logarithm to take, so silence and an empty buffer give a fixed constant,
  // which can be compared exactly.
  EXPECT_EQ(IntegratedLoudness(Audio{.samples = std::vector<float>(1000)}), kSilentLoudness);
  EXPECT_EQ(IntegratedLoudness(Audio{}), kSilentLoudness);
}

TEST(Loudness, NormalisingReachesTheTargetAndLimitsPeaksWithoutBreakingALoop) {
  Audio loud = Sine(440, 0.01, 2);
  loud.Mix(Sine(440, 2, 0.05), 1);  // a burst far over full scale
  Normalise(loud, -18, /*loop=*/false);
  EXPECT_NEAR(IntegratedLoudness(loud), -18, 0.5);
  EXPECT_LE(loud.Peak(), kPeakLimit);

  Audio loop = Render("aud_test_env", "river");
  loop.Amplify(8);
  Normalise(loop, -15, /*loop=*/true);
  EXPECT_NEAR(IntegratedLoudness(loop), -15, 0.5);
  EXPECT_LE(loop.Peak(), kPeakLimit);
  // Gain that changed differently at the end and at the start would leave a jump where they meet,
  // so the seam is checked after the levelling.
  ExpectSeamless(loop);
}

TEST(Sound, EveryRecipeIsAudibleUnclippedAndFreeOfClicks) {
  for (const Recipe& recipe : AllRecipes()) {
    SCOPED_TRACE(recipe.name);
    const Audio audio = Render("aud_test", recipe.name);
    ASSERT_GT(audio.Seconds(), 0.02);
    ExpectAudibleAndUnclipped(audio);
    // A sound that begins or stops away from zero makes the speaker jump, which is heard as a
    // click.
    EXPECT_NEAR(audio.samples.front(), 0, 1e-4);
    EXPECT_NEAR(audio.samples.back(), 0, 1e-4);
  }
}

TEST(Sound, AmbiencesLoopSeamlessly) {
  for (const Recipe& recipe : AmbienceRecipes()) {
    SCOPED_TRACE(recipe.name);
    const Audio loop = Render("aud_test_env", recipe.name);
    ExpectAudibleAndUnclipped(loop);
    ExpectSeamless(loop);
  }
}

TEST(Sound, LayersStartOnTimeAndNeverAddUpToClipping) {
  const Audio audio = Render("aud_test", "[{recipe: boom, at: 2, gain: 4}, {recipe: thud, at: 2}]");
  ExpectAudibleAndUnclipped(audio);
  const auto first =
      std::ranges::find_if(audio.samples, [](float x) { return std::abs(x) > 0.01; });
  // The position is a sample index and ToFrames gives frames; the two agree only while the effect
  // has one channel. The tolerance is 5 ms.
  EXPECT_NEAR(first - audio.samples.begin(), ToFrames(2), ToFrames(0.005));
}

TEST(Sound, ANameAlwaysGivesTheSameFileAndAnotherNameAnother) {
  // Equal bytes mean that neither a clock nor a fresh random seed gets into the samples or the
  // file. Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
  const std::string door = EncodeOgg(Render("aud_door", "creak"));
  EXPECT_TRUE(door == EncodeOgg(Render("aud_door", "creak")));
  EXPECT_FALSE(door == EncodeOgg(Render("aud_gate", "creak")));
}

TEST(Music, TracksHaveTheLengthsTheGameWaitsFor) {
  const std::map<std::string, double> expected = {
      {"aud_track1_mus_env", 82}, {"aud_track2_mus_env", 96},   {"aud_track3_mus_env", 136.6},
      {"aud_track4_mus_env", 93}, {"aud_track5_mus_env", 156},  {"aud_track6_mus_env", 173.1},
      {"aud_track7_mus_env", 85}, {"aud_track8_mus_env", 62.5}, {"aud_track9_mus_env", 49},
      {"aud_ho_mus", 62},         {"aud_danger1_mus", 51.7},    {"aud_tention1_mus", 13.5},
      {"aud_tention2_mus", 19.5}, {"aud_tention3_mus", 38.5},   {"aud_maintheme_mus", 65},
      {"aud_dramatic1_mus", 59},  {"aud_dramatic2_mus", 120},   {"aud_shot_mus", 120}};
  std::map<std::string, double> lengths;
  for (const auto& file : fs::directory_iterator("media/music")) {
    // The common file holds what the scores share and is passed to ReadScore beside each of them;
    // it is no piece itself.
    if (file.path().extension() != ".yaml" || file.path().stem() == "common") continue;
    const Score score = ReadScore(Source::Load(file, file.path()), Common());
    lengths[score.names.front()] = score.seconds;
  }
  // Further tracks may exist, but those listed must match exactly, also in their lengths. A score
  // with several names is found only under its first.
  EXPECT_THAT(lengths, testing::IsSupersetOf(expected));
}

TEST(Music, APieceFillsItsLengthAndEndsInSilenceOrLoops) {
  const std::string piece =
      "names: [x]\nseconds: 12.5\nform: [{play: veil, flute: melody, strings: pad}]\n";
  const Audio once = Perform(ReadScore(Source::Parse(piece), Common()));
  // The piece ends in a line break, so the added text becomes a key of its own at the top level.
  const Audio loop = Perform(ReadScore(Source::Parse(piece + "loop: true"), Common()));
  for (const Audio* audio : {&once, &loop}) {
    EXPECT_DOUBLE_EQ(audio->Seconds(), 12.5);
    ExpectAudibleAndUnclipped(*audio);
  }
  EXPECT_EQ(once.samples.back(), 0);
  ExpectSeamless(loop);
}

class SoundSources : public testing::Test {
 protected:
  // Replaces a file that is already there, so a test can write the same list repeatedly. The
  // stream closes at the end of its statement, which puts the text on disk before SoundJobs reads
  // it.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  // Every job writes to the same out.ogg, tables included, so make has to replace what an earlier
  // job left there.
  std::string Bake(const Job& job) {
    job.make(root_ / "out.ogg");
    return (std::ostringstream() << std::ifstream(root_ / "out.ogg").rdbuf()).str();
  }

  // Must stay above root_, which is initialised from it.
  const TemporaryFolder folder_;
  const fs::path root_ = folder_.path();
};

TEST_F(SoundSources, TheFirstListHoldsAndARecordingReplacesTheRecipe) {
  Write("game/a/sounds.yaml", "aud_door: creak\n/menu/aud_owl: hoot");
  Write("game/a/aud_owl.ogg", "a real owl");
  Write("media/sounds/shared.yaml", "aud_door: thud");
  const std::vector<Job> jobs = SoundJobs(root_);
  // Two jobs for three entries: aud_door stands in both lists, and the thud of the second is
  // dropped.
  ASSERT_EQ(jobs.size(), 2U);
  EXPECT_EQ(jobs[0].output, "levels/common/audio/aud_door.ogg");
  EXPECT_TRUE(Bake(jobs[0]) == EncodeOgg(Render("aud_door", "creak")));
  // A name with a leading slash brings its own folder under levels; a plain one goes to
  // levels/common/audio.
  EXPECT_EQ(jobs[1].output, "levels/menu/aud_owl.ogg");
  EXPECT_EQ(Bake(jobs[1]), "a real owl");
}

TEST_F(SoundSources, AnAmbienceBakesItsLoopItsEventsApartAndTheirTable) {
  Write("media/sounds/a.yaml",
        "aud_a_env: [wind, {recipe: hoot, every: [4, 9], gains: [0.2, 0.5]}, "
        "{recipe: chime, every: [10, 20], pitch: G5}]\n"
        "aud_b_env: {recipe: bark, every: [3, 6]}");
  std::map<std::string, std::string> baked;
  for (const Job& job : SoundJobs(root_)) baked[job.output] = Bake(job);
  const std::string audio = "levels/common/audio/";
  // The map sorts its keys, and '.' comes before '_'. Events are numbered from 1 in the order of
  // the list, skipping the wind; aud_b_env has nothing but an event, so it gets a table and no
  // loop.
  EXPECT_THAT(baked,
              testing::ElementsAre(
                  testing::Key(audio + "aud_a_env.json"), testing::Key(audio + "aud_a_env.ogg"),
                  testing::Key(audio + "aud_a_env_1.ogg"), testing::Key(audio + "aud_a_env_2.ogg"),
                  testing::Key(audio + "aud_b_env.json"), testing::Key(audio + "aud_b_env_1.ogg")));
  const Value table = *Value::Parse(baked[audio + "aud_a_env.json"]);
  EXPECT_EQ(table["bed"], true);
  ASSERT_EQ(table["events"].items().size(), 2U);
  const Value& hoot = table["events"].At(0);
  EXPECT_EQ(hoot["sound"], "aud_a_env_1");
  EXPECT_EQ(hoot["every"], Value::List({4, 9}));
  EXPECT_EQ(hoot["volume"], Value::List({0.2, 0.5}));
  EXPECT_LT(hoot["pitch"].At(0).AsNumber(), 1);                    // a creature's call varies
  EXPECT_EQ(table["events"].At(1)["pitch"], Value::List({1, 1}));  // a tuned one stays in tune
  EXPECT_EQ((*Value::Parse(baked[audio + "aud_b_env.json"]))["bed"], false);

  // The loop holds no event, and an event is a short sound of its own.
  const Effect effect("aud_a_env", Source::Parse("[wind, {recipe: hoot, every: [4, 9]}]"));
  // Adding an event must not change a single byte of the loop. RenderEvent counts from 0, so event
  // 0 is the one baked as aud_a_env_1.
  EXPECT_TRUE(EncodeOgg(effect.Render()) == EncodeOgg(Render("aud_a_env", "wind")));
  const Audio hoot_sound = effect.RenderEvent(0);
  EXPECT_LT(hoot_sound.Seconds(), 5);
  ExpectAudibleAndUnclipped(hoot_sound);
}

TEST_F(SoundSources, MistakesAreReportedWithFileAndLine) {
  for (const std::string mistake :
       {"b: kazoo", "b: {recipe: thud, pich: 2}", "b: []", "../b: thud",
        "b: {recipe: thud, length: -1}", "b: {recipe: thud, every: [2, 5]}",
        "b_env: [wind, {recipe: hoot, pitches: [1, 2]}]", "b_env: {recipe: hoot, every: [9, 5]}",
        "b_env: {recipe: hoot, every: 5}"}) {
    Write("game/sounds.yaml", "a: click\n" + mistake);
    EXPECT_THAT([&] { SoundJobs(root_); },
                ThrowsMessage<SourceError>(HasSubstr("game/sounds.yaml:2:")))
        << mistake;
  }
}

// All effects and ambiences of the game, and a few scores for the music, whose levelling is the
// same for every score: a theme, a film's track, and the quiet piece whose drum strokes would
// otherwise hold it under its band.
TEST(Loudness, EverySoundOfTheGameLiesInItsKindsBand) {
  const std::map<std::string, SoundKind> kinds = SoundKinds(".");
  std::vector<Job> jobs = SoundJobs(".");
  std::erase_if(jobs, [&](const Job& job) {
    // Has to come first, because at() throws for an output without a kind.
    if (!kinds.contains(job.output)) return true;  // a table of events
    const SoundKind kind = kinds.at(job.output);
    const bool score = kind == SoundKind::kMusic || kind == SoundKind::kFilm;
    return score && !job.output.ends_with("/aud_ho_mus.ogg") &&
           !job.output.ends_with("/aud_tention3_mus.ogg") &&
           !job.output.ends_with("/aud_preintro.ogg");
  });
  // Declared before the futures, whose destructors wait for their threads, so the folder outlives
  // the work in it.
  const TemporaryFolder folder;
  std::vector<std::future<std::string>> halves;
  for (size_t half = 0; half < 2; ++half) {
    // One half takes jobs 0, 2, 4 and so on, the other 1, 3, 5, each with its own file, so they
    // share only data that they read. The index is captured by value because the loop moves on
    // while the thread runs.
    halves.push_back(std::async(std::launch::async, [&, half] {
      std::string outside;
      const fs::path file = fs::path(folder.path()) / fmt::format("{}.ogg", half);
      for (size_t i = half; i < jobs.size(); i += 2) {
        jobs[i].make(file);
        int rate = 0;
        const Audio audio = DecodeFile(file, rate);
        const SoundKind kind = kinds.at(jobs[i].output);
        // Measured at the rate found in the file, which for a recording need not be that of the
        // renders.
        const Measured sound{jobs[i].output, kind, LoudnessOf(audio, kind, rate)};
        if (sound.Outside()) outside += fmt::format("{} {:.1f}\n", sound.output, sound.loudness);
      }
      return outside;
    }));
  }
  // get() also rethrows what a job threw. The text lists every sound outside its band, so one run
  // names them all.
  EXPECT_EQ(halves[0].get() + halves[1].get(), "");
  // Guards against passing because few or no jobs were found.
  EXPECT_GT(jobs.size(), 400U);
}

TEST(Music, MistakesInAPhraseAreNamed) {
  // A bar has three beats here. In the first case C4 takes one and D4, given no length, one more,
  // which makes 2; in the last, two chords stand against one bar of melody.
  const std::pair<std::string, std::string> cases[] = {
      {"chords: C, melody: 'C4:1 D4'", "has 2 beats"},
      {"chords: C, melody: 'H4:3'", "'H4' is not a note"},
      {"chords: Cx, melody: 'C4:3'", "'Cx' is not a chord"},
      {"chords: C G, melody: 'C4:3'", "number of bars"}};
  for (const auto& [phrase, message] : cases) {
    const Source score = Source::Parse(
        "{names: [x], seconds: 9, form: [{play: a, harp: melody}], phrases: {a: {bar: 3, " +
        phrase + "}}}");
    EXPECT_THAT([&] { ReadScore(score, Common()); },
                ThrowsMessage<SourceError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ashenveil::bake::sound
