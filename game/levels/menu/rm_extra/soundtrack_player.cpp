/*
 * Plays one looping soundtrack at a time and keeps the controls of each track in step with it.
 * Init binds the buttons and shows each track as idle. Starting a track pauses the one before, and
 * both ways end in ShowPlaying, which swaps the play and pause buttons. track_ survives a pause,
 * so the same track can be started again.
 */
#include "game/levels/menu/rm_extra/soundtrack_player.h"

#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/dialogs.h"

namespace ashenveil {
namespace {

constexpr int kTracks = 5;
constexpr Color kIdleTitle{0, 1, 0.964};

}  // namespace

std::string SoundtrackPlayer::ButtonOf(int track, const std::string& role) {
  return "spr_extra_button_music_track" + std::to_string(track) + "_" + role;
}

void SoundtrackPlayer::Init() {
  for (int track = 1; track <= kTracks; ++track) {
    const auto play = [this, track] {
      // Only the press tells of a missing device; PlayExtraTrack then returns without changing
      // anything.
      if (!engine.audio.HasDevice()) session.dialogs.ShowMessage("noaudio");
      PlayExtraTrack(track);
    };
    BindButton(session, {.name = ButtonOf(track, "play"), .on_press = play});
    BindButton(session,
               {.name = ButtonOf(track, "pause"), .on_press = [this] { PauseExtraTrack(); }});
    ShowPlaying(track, false);
  }
}

void SoundtrackPlayer::PlayExtraTrack(int track) {
  if (!engine.audio.HasDevice()) return;
  // Has to come before track_ changes, because the pause puts the controls of the old track back
  // to idle.
  PauseExtraTrack();
  track_ = track;
  session.sounds.PlayAudio(SoundChannel::kSoundtrack,
                           "menu/rm_extra/aud_soundtrack_" + std::to_string(track) + "_mus",
                           {.loop = true});
  ShowPlaying(track, true);
}

void SoundtrackPlayer::PauseExtraTrack() {
  session.sounds.StopAllMus();
  ShowPlaying(track_, false);
}

void SoundtrackPlayer::ShowPlaying(int track, bool playing) {
  const std::string row = "extra_music_track" + std::to_string(track);
  scene[ButtonOf(track, "play")].SetVisible(!playing).SetInput(!playing);
  scene[ButtonOf(track, "pause")].SetVisible(playing).SetInput(playing);
  scene["spr_" + row + "_back_light"].SetVisible(playing).SetActive(playing);
  scene["txt_" + row].SetTextColor(playing ? Color{} : kIdleTitle);
}

}  // namespace ashenveil
