/*
 * Checks the choice of music, the ambience of a place with its random events, the ducking of music
 * under a voice, and missing files. The sounds are recorded instead of heard, so the tests read
 * what was started, on which channel and how often. Game time is run forward in steps to let
 * themes end and events come.
 */
#include <cmath>
#include <set>

#include "game/rules/music.h"
#include "game/rules/sounds.h"
#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

using SoundsTest = RulesTest;
using testing::StartsWith;

TEST_F(SoundsTest, BackgroundTracksReturnAfterAThemeButNotOverAScene) {
  StartAt("get_coin");
  Music& music = session().music;
  const std::string first = music.theme();
  ASSERT_THAT(first, StartsWith("aud_track"));

  // This theme runs out between 13 and 14 seconds after it starts, and then a background track
  // takes over. The click on the coin meanwhile does not cut it short.
  music.SoundTheme("aud_tention1_mus");
  EXPECT_FALSE(game.sounds().IsPlaying(first));
  game.Run("click spr_yard_coin\n wait 13");
  EXPECT_EQ(music.theme(), "aud_tention1_mus");
  game.Run("wait 1");
  EXPECT_THAT(music.theme(), StartsWith("aud_track"));

  music.SoundHoTheme();
  // A scene's theme has no such end: 200 seconds later even SoundBackTheme leaves it in place.
  // SoundHoTheme(false) is what gives the music back.
  game.Run("wait 200");
  music.SoundBackTheme();
  const std::string scene_theme = music.theme();
  EXPECT_THAT(scene_theme, StartsWith("aud_ho"));
  music.SoundHoTheme(false);
  EXPECT_THAT(music.theme(), StartsWith("aud_track"));
  // The next scene has the other theme.
  music.SoundHoTheme();
  EXPECT_THAT(music.theme(), StartsWith("aud_ho"));
  EXPECT_NE(music.theme(), scene_theme);
}

// At get_key the coin is taken and the key is not. The fire needs the first done and the second
// open, so it burns; the rain waits for the key.
TEST_F(SoundsTest, AmbienceRunsOnUntilAPlaceNamesAnother) {
  StartAt("get_key");
  game.engine().test_mode = false;  // these sounds have no files
  Sounds& sounds = session().sounds;
  sounds.SoundEnv("wind");
  sounds.SoundEnvAdd("fire", {.from = {"get_coin"}, .until = {"get_key"}});
  sounds.SoundEnvAdd("rain", {.from = {"get_key"}});
  EXPECT_TRUE(game.sounds().IsPlaying("fire"));
  EXPECT_FALSE(game.sounds().IsPlaying("rain"));

  // Naming the same ambience again does not restart it, hence the count of 1, but it does clear
  // the sounds added to it.
  sounds.SoundEnv("wind");
  EXPECT_EQ(game.sounds().TimesPlayed("wind"), 1);
  EXPECT_TRUE(game.sounds().IsPlaying("wind"));
  EXPECT_FALSE(game.sounds().IsPlaying("fire"));
}

TEST_F(SoundsTest, AnAmbiencesEventsComeAtRandomGapsAndPitchesAndStopWithIt) {
  StartAt("get_coin");
  Sounds& sounds = session().sounds;
  sounds.SoundEnvAdd("aud_dog_env");  // events alone, the first every 5 to 14 s
  const auto plays = [&] {
    std::vector<RecordedSounds::Sound> found;
    for (const auto& sound : game.sounds().played) {
      if (sound.path.ends_with("/aud_dog_env_1")) found.push_back(sound);
    }
    return found;
  };
  std::vector<double> times;
  for (double now = 0; now < 150; now += 0.25) {
    game.Run("wait 0.25");
    // Plays are noticed at steps of 0.25 seconds, so a measured gap can be off by one step. The
    // margin of 0.3 below covers that.
    if (plays().size() > times.size()) times.push_back(now);
  }
  // Even at the longest gap of 14 seconds, 150 seconds hold ten events.
  ASSERT_GE(times.size(), 10U);
  std::set<double> gaps;
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 5 - 0.3);
    EXPECT_LE(times[i] - times[i - 1], 14 + 0.3);
    gaps.insert(std::round(times[i] - times[i - 1]));
  }
  EXPECT_GE(gaps.size(), 4U);  // no fixed beat
  std::set<double> pitches;
  for (const auto& play : plays()) {
    EXPECT_EQ(play.channel, SoundChannel::kEnv);
    EXPECT_THAT(play.options.pitch, testing::AllOf(testing::Ge(0.94), testing::Le(1.06)));
    EXPECT_THAT(play.options.volume, testing::AllOf(testing::Ge(0.4), testing::Le(0.8)));
    pitches.insert(play.options.pitch);
  }
  // A set drops repeats, so equal sizes mean that no two plays had the same pitch.
  EXPECT_EQ(pitches.size(), plays().size());
  EXPECT_EQ(game.sounds().TimesPlayed("aud_dog_env"), 0);  // it has no loop
  EXPECT_GT(game.sounds().TimesPlayed("aud_dog_env_2"), 3);

  sounds.SoundEnvRemove("aud_dog_env");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_dog_env_1"));
  const size_t before = game.sounds().played.size();
  // A minute is far longer than the longest gap, so an event that was still planned would show up
  // here.
  game.Run("wait 60");
  EXPECT_EQ(game.sounds().played.size(), before);
}

TEST_F(SoundsTest, DuckingIsUndoneEvenWhenTheGameClosesMeanwhile) {
  StartAt("get_coin");
  const auto music_volume = [this] {
    return game.engine().audio.Volume(SoundChannel::kSoundtrack);
  };
  struct Case {
    double voice, music, ducked;
  };
  // The second case has music that is quiet already: it stays at 0.15, since ducking must not make
  // it louder.
  for (const Case c : {Case{0.5, 0.4, 0.2}, Case{1, 0.15, 0.15}, Case{1, 0.5, 0.3}}) {
    game.engine().audio.SetVolume(SoundChannel::kVoice, c.voice);
    game.engine().audio.SetVolume(SoundChannel::kSoundtrack, c.music);
    session().sounds.VolumeFadingOn();
    EXPECT_DOUBLE_EQ(music_volume(), c.ducked);
    session().sounds.VolumeFadingOff();
    EXPECT_DOUBLE_EQ(music_volume(), c.music);
  }
  // The settings are saved at 0.5 before the ducking, and the restart comes without
  // VolumeFadingOff. The lowered volume must not be what the next start finds.
  ASSERT_TRUE(game.game().SaveSettings());
  session().sounds.VolumeFadingOn();
  game.Restart();
  EXPECT_DOUBLE_EQ(music_volume(), 0.5);
}

TEST_F(SoundsTest, MissingEffectIsAnErrorButAMissingVoiceIsNot) {
  StartAt("get_coin");
  // The voice comes before the expected error is announced, so an error raised by it would not be
  // covered.
  session().sounds.SoundVoice("unspoken_voc");
  game.ExpectError("aud file not exist; unmade");
  session().sounds.SoundSfx("unmade");
}

}  // namespace
}  // namespace ashenveil
