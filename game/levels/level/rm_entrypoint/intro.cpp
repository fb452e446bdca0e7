/*
 * Runs the opening in two stages: a note that loops in wait for a press, then the film, with a
 * skip that can end either. Play shows the note and keeps the film hidden, OfferContinue arms the
 * press, PlayFilm swaps the two, and End clears up and hands over to the effects set through
 * OnEnd. Those effects must be set before Play.
 */
#include "game/levels/level/rm_entrypoint/intro.h"

#include <utility>

#include "engine/preload.h"
#include "game/frames/steps.h"
#include "game/interface/interface.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/music.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

constexpr char kRoom[] = "rm_entrypoint";
constexpr char kPreintro[] = "vid_entrypoint_vid_preintro";
constexpr char kNote[] = "vid_entrypoint_img_preintro";
constexpr char kFilm[] = "vid_entrypoint_vid_intro";
constexpr double kSkipDelay = 1;
constexpr double kFadeOut = 0.4;

// The film cuts in whenever the player goes on, so its first shot is asked for until then.
void KeepReady(Engine& engine, const Obj& film) {
  constexpr double kInterval = 1;
  // An alpha of 0 means the film still waits. PlayFilm raises it to 1, and the next one-second
  // check stops asking.
  if (film.alp() > 0) return;
  PreloadPictures(engine, film.name());
  film.After(kInterval, [&engine, film] { KeepReady(engine, film); });
}

}  // namespace

void Intro::OnEnd(Effect fading, Effect gone) {
  fading_ = std::move(fading);
  gone_ = std::move(gone);
}

void Intro::Play() {
  playing_ = true;
  session.hud_handlers.SetWidgetsVisible(false, /*fast=*/true);
  session.sounds.SoundVid("aud_intro1");
  scene[kPreintro].AttachTo(kRoom).PlayVideo([this] { OfferContinue(true); });
  scene[kNote].AttachTo(kRoom).PlayVideo();
  scene[kFilm].AttachTo(kRoom).SetAlp(0);
  // Must follow SetAlp(0): a film that is already visible would end the preloading at once.
  KeepReady(engine, scene[kFilm]);
  session.interface.DialogVideoShow(
      "", /*block=*/true, [this] { End(); }, kSkipDelay);
}

void Intro::OfferContinue(bool offered) {
  scene["obj_int_dialog_video_continue"].SetActive(offered).SetVisible(offered);
  // The null handler stops a second press from starting the film again.
  scene["obj_int_dialog_video_input"].OnDown(offered ? Callback([this] { PlayFilm(); }) : nullptr);
}

void Intro::PlayFilm() {
  OfferContinue(false);
  Delete(kNote, kPreintro).Apply(session);
  scene[kFilm].SetAlp(1).PlayVideo([this] { End(); });
  session.sounds.SoundVoice("aud_intro_voc");
  session.sounds.SoundVid("aud_intro");
}

// The film's end, or the skip button at any moment.
void Intro::End() {
  // The film's end and the dialog both call this, so only the first call after Play goes through.
  if (!std::exchange(playing_, false)) return;
  OfferContinue(false);
  session.sounds.SoundVidStop();
  session.music.SoundThemeStop();
  session.interface.DialogVideoHide();
  session.hud_handlers.SetWidgetsVisible(true);
  // A skip during the note finds the film still at alpha 0, so it is made visible to give the fade
  // a picture to start from.
  scene[kFilm].SetAlp(1).Pause();
  // After a skip during the note, the note's pictures are still attached and have to go here.
  const Steps reveal =
      Steps().Do(Delete(kNote, kPreintro), fading_).Fade(kFilm, 0, kFadeOut).Do(Delete(kFilm));
  Locked(reveal, gone_).Apply(session);
}

}  // namespace ashenveil
