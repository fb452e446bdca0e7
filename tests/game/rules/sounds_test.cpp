#include "game/rules/sounds.h"
#include "game/rules/music.h"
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

  music.SoundTheme("aud_tention1_mus");
  EXPECT_FALSE(game.sounds().IsPlaying(first));
  game.Run("click spr_yard_coin\n wait 13");
  EXPECT_EQ(music.theme(), "aud_tention1_mus");
  game.Run("wait 1");
  EXPECT_THAT(music.theme(), StartsWith("aud_track"));

  music.SoundHoTheme();
  game.Run("wait 200");
  music.SoundBackTheme();
  EXPECT_EQ(music.theme(), "aud_ho_mus");
  music.SoundHoTheme(false);
  EXPECT_THAT(music.theme(), StartsWith("aud_track"));
}

TEST_F(SoundsTest, AmbienceRunsOnUntilAPlaceNamesAnother) {
  StartAt("get_key");
  game.engine().test_mode = false;  // these sounds have no files
  Sounds& sounds = session().sounds;
  sounds.SoundEnv("wind");
  sounds.SoundEnvAdd("fire", {.from = {"get_coin"}, .until = {"get_key"}});
  sounds.SoundEnvAdd("rain", {.from = {"get_key"}});
  EXPECT_TRUE(game.sounds().IsPlaying("fire"));
  EXPECT_FALSE(game.sounds().IsPlaying("rain"));

  sounds.SoundEnv("wind");
  EXPECT_EQ(game.sounds().TimesPlayed("wind"), 1);
  EXPECT_TRUE(game.sounds().IsPlaying("wind"));
  EXPECT_FALSE(game.sounds().IsPlaying("fire"));
}

TEST_F(SoundsTest, DuckingIsUndoneEvenWhenTheGameClosesMeanwhile) {
  StartAt("get_coin");
  const auto music_volume = [this] {
    return game.engine().audio.Volume(SoundChannel::kSoundtrack);
  };
  struct Case {
    double voice, music, ducked;
  };
  for (const Case c : {Case{0.5, 0.4, 0.2}, Case{1, 0.15, 0.15}, Case{1, 0.5, 0.3}}) {
    game.engine().audio.SetVolume(SoundChannel::kVoice, c.voice);
    game.engine().audio.SetVolume(SoundChannel::kSoundtrack, c.music);
    session().sounds.VolumeFadingOn();
    EXPECT_DOUBLE_EQ(music_volume(), c.ducked);
    session().sounds.VolumeFadingOff();
    EXPECT_DOUBLE_EQ(music_volume(), c.music);
  }
  ASSERT_TRUE(game.game().SaveSettings());
  session().sounds.VolumeFadingOn();
  game.Restart();
  EXPECT_DOUBLE_EQ(music_volume(), 0.5);
}

TEST_F(SoundsTest, MissingEffectIsAnErrorButAMissingVoiceIsNot) {
  StartAt("get_coin");
  session().sounds.SoundVoice("unspoken_voc");
  game.ExpectError("aud file not exist; unmade");
  session().sounds.SoundSfx("unmade");
}

}  // namespace
}  // namespace ashenveil
