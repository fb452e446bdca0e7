/*
 * Mixes a sound of steady level into memory and tells from the last sample how many copies of it
 * are heard. Because the level is constant, fades, volumes and pauses show up as plain fractions
 * that add up. Time passes only through HumsAfter, which mixes that many seconds, so calls within
 * a test build on one another.
 */
#include "engine/sdl/mixer.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include "engine/engine.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

// Given without its extension; the file on disk is hum.ogg, in the folder that stands for the
// assets.
constexpr char kHum[] = "assets/hum";
constexpr float kHumLevel = 0.2f;
// Lossy coding and the change of rate keep the level from coming out exact.
constexpr double kSlack = 0.1;

class MixerTest : public testing::Test {
 protected:
  // The hum is one second of a steady level, at another rate than the output's.
  MixerTest() {
    // One channel with 32000 samples at 32000 a second lasts exactly one second.
    SF_INFO format{.samplerate = 32000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open((folder / "hum.ogg").c_str(), SFM_WRITE, &format);
    const std::vector<float> samples(format.samplerate, kHumLevel);
    sf_writef_float(file, samples.data(), format.samplerate);
    sf_close(file);
    trace.SetSink([this](Trace::Level, const std::string&) { ++complaints; });
    mixer.SetVolume(SoundChannel::kSfx, 1);
  }

  // How many hums are heard at the end of that time.
  double HumsAfter(double seconds) {
    std::vector<StereoSample> output(static_cast<size_t>(seconds * kOutputRate));
    mixer.Mix(output);
    // A sample of 0.3 is 0.3 / 0.2 = 1.5 hums: one at full volume and one at half.
    return output.back().right / kHumLevel;
  }

  // The mixer is built on the files and the trace, so they are declared before it.
  TemporaryFolder folder;
  Files files{folder.path(), ""};
  Trace trace;
  int complaints = 0;
  Mixer mixer{files, trace};
};

TEST_F(MixerTest, ASoundLastsItsLengthUnlessItLoops) {
  mixer.SetVolume(SoundChannel::kEnv, 0.5);
  mixer.Play(kHum, SoundChannel::kSfx, {});
  mixer.Play(kHum, SoundChannel::kEnv, {.loop = true});
  // At 0.9 s both sound, 1 + 0.5. At 1.1 s the single play is over, and at 4.5 s the loop still
  // goes on.
  EXPECT_NEAR(HumsAfter(0.9), 1.5, kSlack);
  EXPECT_NEAR(HumsAfter(0.2), 0.5, kSlack);
  EXPECT_NEAR(HumsAfter(3.4), 0.5, kSlack);
}

TEST_F(MixerTest, APlayMayBeFasterAndQuieterThanTheFile) {
  mixer.Play(kHum, SoundChannel::kSfx, {.pitch = 2, .volume = 0.5});
  mixer.Play(kHum, SoundChannel::kSfx, {.pitch = 0.8, .volume = 2});  // no louder than the file
  // At pitch 2 the hum lasts 0.5 s, at 0.8 it lasts 1.25 s. So 0.45 s hears 0.5 + 1, 0.55 s and
  // 1.2 s the slow one alone, and 1.3 s nothing.
  EXPECT_NEAR(HumsAfter(0.45), 1.5, kSlack);
  EXPECT_NEAR(HumsAfter(0.1), 1, kSlack);
  EXPECT_NEAR(HumsAfter(0.65), 1, kSlack);  // 1.2 s in
  EXPECT_NEAR(HumsAfter(0.1), 0, kSlack);
}

TEST_F(MixerTest, AStopTakesOnlyThePlaysThatExistSoATrackCanCrossFadeIntoItself) {
  mixer.Play(kHum, SoundChannel::kSfx, {.loop = true});
  mixer.Stop(kHum, 1);
  mixer.Play(kHum, SoundChannel::kSfx, {.loop = true, .fade_in = 2});
  // After 0.5 s the old play is halfway through its one-second fade and the new one a quarter into
  // its two.
  EXPECT_NEAR(HumsAfter(0.5), 0.5 + 0.25, kSlack);
  EXPECT_NEAR(HumsAfter(2), 1, kSlack);
  mixer.StopAll(0);
  EXPECT_EQ(HumsAfter(0.1), 0);
}

TEST_F(MixerTest, PausesHoldASoundWhereItIsAndDoNotLiftEachOther) {
  mixer.Play(kHum, SoundChannel::kSfx, {});
  mixer.Pause(kHum, true);
  mixer.PauseAll(true);
  mixer.Play(kHum, SoundChannel::kSfx, {});
  // Only the second play sounds, as it began after both pauses. At 1.2 s it has ended, while the
  // first is still held by its own pause; once released, the first plays from its start.
  EXPECT_NEAR(HumsAfter(0.5), 1, kSlack);
  mixer.PauseAll(false);
  EXPECT_EQ(HumsAfter(0.7), 0);
  mixer.Pause(kHum, false);
  EXPECT_NEAR(HumsAfter(0.9), 1, kSlack);
}

TEST_F(MixerTest, AMissingSoundIsSilentAndADamagedOneIsTracedOnce) {
  mixer.Play("assets/absent", SoundChannel::kSfx, {});
  EXPECT_EQ(complaints, 0);
  ASSERT_TRUE(WriteWhole(folder / "hum.ogg", "OggS and then nothing"));
  // Two plays of the damaged file, one of them looped, must add up to a single complaint.
  for (const bool loop : {false, true}) mixer.Play(kHum, SoundChannel::kSfx, {.loop = loop});
  EXPECT_EQ(HumsAfter(0.1), 0);
  EXPECT_EQ(complaints, 1);
}

TEST_F(MixerTest, ALevelSwitchLetsTheSoundsDieAwayUnderTheBlackScreen) {
  // The engine needs fonts to be built, but no text matters here, so a width is just length times
  // size.
  struct EvenFonts : Fonts {
    double Width(std::string_view text, Font, double size) override { return text.size() * size; }
  } fonts;
  Display display;
  Platform platform;
  Engine engine{files, trace, {mixer, display, fonts, platform}};
  mixer.Play(kHum, SoundChannel::kSfx, {.loop = true});
  mixer.PauseAll(true);
  mixer.Play(kHum, SoundChannel::kSfx, {.loop = true});  // a click over the pause menu
  EXPECT_NEAR(HumsAfter(0.2), 1, kSlack);

  engine.SwitchLevel({}, [&] { mixer.Play(kHum, SoundChannel::kSfx, {.fade_in = 0.5}); });
  engine.Tick();
  // The old hum halfway faded, the new one halfway in; the held one is gone.
  EXPECT_NEAR(HumsAfter(0.25), 1, kSlack);
  EXPECT_NEAR(HumsAfter(0.5), 1, kSlack);
}

}  // namespace
}  // namespace ashenveil
