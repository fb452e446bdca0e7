/*
 * Keeps one soundtrack going and fills the gaps with background tracks. Every start passes through
 * SoundTheme, which fades out the old theme and, for one that does not loop, sets a timer for its
 * length. When that runs out, or when story and room news come in, SoundBackTheme draws a track,
 * unless one of the three playing flags holds it back.
 */
#include "game/rules/music.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr char kFollowUpTimer[] = "tmr_sound_theme";
const std::string kHoThemes[] = {"aud_ho_mus", "aud_ho2_mus"};
constexpr double kThemeFade = 1;
constexpr double kUnknownLength = 120;

struct Theme {
  std::string_view name;
  double seconds;
};

constexpr int kBackgroundTracks = 8;  // the first themes of the table
// The seconds time the follow-up. The row order matters too: the background draw uses indices
// below 8, so "aud_track9_mus_env" at index 8 stays out of it.
constexpr Theme SoundThemeTimes[] = {
    {"aud_track1_mus_env", 82}, {"aud_track2_mus_env", 96},   {"aud_track3_mus_env", 136.6},
    {"aud_track4_mus_env", 93}, {"aud_track5_mus_env", 156},  {"aud_track6_mus_env", 173.1},
    {"aud_track7_mus_env", 85}, {"aud_track8_mus_env", 62.5}, {"aud_track9_mus_env", 49},
    {"aud_ho_mus", 62},         {"aud_danger1_mus", 51.7},    {"aud_tention1_mus", 13.5},
    {"aud_tention2_mus", 19.5}, {"aud_tention3_mus", 38.5},   {"aud_maintheme_mus", 65},
    {"aud_dramatic1_mus", 59},  {"aud_ho2_mus", 58},
};

double LengthOf(std::string_view name) {
  for (const Theme& theme : SoundThemeTimes) {
    if (theme.name == name) return theme.seconds;
  }
  // A theme without a row still gets its follow-up, after 120 seconds.
  return kUnknownLength;
}

}  // namespace

void Music::Init() {
  engine.actions.Add("common_impl.SoundTheme", [this](const Value& args) {
    SoundTheme(args.At(0).AsString(), args.At(1).AsBool());
  });
  // A moment's own theme gives way to the background tracks once the story moves on.
  session.news.event_done.Listen([this](const std::string&, DoneBy how) {
    if (how == DoneBy::kPlay) SoundBackTheme();
  });
  // A location or close-up has its background tracks; a hidden-object scene brings its own.
  session.news.room_shown.Listen([this](const std::string& room) {
    if (!room.empty() && !room.starts_with("ho_")) SoundBackTheme();
  });
}

void Music::SoundTheme(const std::string& name, bool loop) {
  session.timers.Cancel(kFollowUpTimer);
  if (name == theme_) return;
  if (!theme_.empty()) engine.audio.Stop(SoundPath + theme_, kThemeFade);
  theme_ = name;
  // An empty name means silence: the old theme is stopped and no follow-up is set.
  if (name.empty()) return;

  session.sounds.Start(name, SoundChannel::kSoundtrack, {.loop = loop, .fade_in = kThemeFade});
  if (loop) return;
  session.timers.StartTimer(kFollowUpTimer, LengthOf(name), [this] {
    // Must be cleared first, or SoundBackTheme would return at once and leave silence after the
    // theme.
    back_theme_playing_ = false;
    SoundBackTheme();
  });
}

void Music::SoundThemeStop() {
  SoundTheme("");
  back_theme_playing_ = false;
}

void Music::SoundHoTheme(bool on) {
  // A scene takes the other theme than the scene before it, starting with either.
  if (on && !ho_theme_playing_) {
    // After the random first pick the index steps round: with two themes, 0 gives 1 and 1 gives 0.
    // A repeated call while the scene's theme is on leaves it alone.
    last_ho_theme_ = last_ho_theme_ < 0 ? engine.random.Int(0, std::ssize(kHoThemes) - 1)
                                        : (last_ho_theme_ + 1) % std::ssize(kHoThemes);
  }
  // Switching off before any scene has played finds -1 here; the clamp keeps the index valid, and
  // the name goes unused.
  SwitchSceneTheme(ho_theme_playing_, kHoThemes[std::max(last_ho_theme_, 0)], on);
}

void Music::SoundMgTheme(bool on) { SwitchSceneTheme(mg_theme_playing_, "aud_mg_mus", on); }

void Music::SoundBackTheme() {
  if (ho_theme_playing_ || mg_theme_playing_ || back_theme_playing_) return;
  // Empties `theme_`, so that drawing the same track twice in a row starts it again instead of
  // stopping at the equal-name check. It also clears the flag, which is why that is set
  // afterwards.
  SoundThemeStop();
  back_theme_playing_ = true;
  SoundTheme(std::string(SoundThemeTimes[engine.random.Int(0, kBackgroundTracks - 1)].name));
}

void Music::SwitchSceneTheme(bool& playing, const std::string& name, bool on) {
  // `playing` is the caller's own flag. It has to change before SoundBackTheme below, which reads
  // it.
  const bool was_playing = std::exchange(playing, on);
  if (!on) {
    SoundThemeStop();
    SoundBackTheme();
  } else if (!was_playing) {
    SoundTheme(name, /*loop=*/true);
  }
}

}  // namespace ashenveil
