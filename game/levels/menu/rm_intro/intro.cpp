// The studio's logo and the opening film; on phones, first the question of consent.

#include <utility>

#include "game/interface/interface.h"
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/dialogs.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

constexpr double kPermissionPoll = 1;
constexpr double kLogoFade = 0.8;
constexpr double kLogoHold = 1.5;
constexpr double kAfterVideo = 0.6;
constexpr double kEditionMarkY = -50;  // above the screen
constexpr int kIntroOpenedEvent = 2;
constexpr int kVideoEndedEvent = 3;

class Intro : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void Open() override {
    // Off phones the logo starts at once. A phone first waits in AwaitPermission and may then need
    // the player's consent.
    if (!engine.platform.IsPhone()) return FadeLogoIn();
    AwaitPermission();
    engine.platform.Analytics(kIntroOpenedEvent, "");
  }

 private:
  Obj Logo() const { return scene["obj_intro_logo"]; }
  Obj Video() const { return scene["vid_intro_video"]; }
  Obj Badge() const { return scene["spr_intro_logo_ce"]; }
  bool OnAndroid() const { return engine.platform.Name() == "android"; }

  void Wire() override {
    // The logo takes no press until HoldLogo, so the fade in cannot be cut short by a click.
    Logo().SetInput(false).OnDown([this] { FadeLogoOut(); });
    if (OnAndroid()) engine.display.SetPerformanceMode(true);
    // gdprShow only opens the dialog. The logo follows when this hook or the operation of the same
    // name is called.
    session.menu.gdprAcceptNextStep = [this] { gdprAcceptNextStep(); };
    Publish("gdprShow", [this] { gdprShow(); });
    Publish("gdprAcceptNextStep", [this] { gdprAcceptNextStep(); });
    scene.Create("empty_obj", Kind::kSprite, kx_interface_internal)
        .SetRes(Folder() + "/ce")
        .SetY(kEditionMarkY)
        .SetInput(false);
    engine.bus.Send("Command_Level_Loaded");
  }

  void AwaitPermission() {
    // Asked again after each second until granted, so consent is looked at only once the game may
    // start. An answer that holds no boolean counts as yes.
    if (!engine.platform.Request("GameCanStart").AsBool(true)) {
      scene["tmr_intro_gamecanstart"].StartTimer(kPermissionPoll, [this] { AwaitPermission(); });
    } else if (engine.platform.HasConsent()) {
      FadeLogoIn();
    } else {
      gdprShow();
    }
  }

  void gdprShow() { session.dialogs.DialogWindowShow("gdpr"); }

  void gdprAcceptNextStep() {
    if (OnAndroid()) engine.bus.Send(Command_Pause_Hide);
    FadeLogoIn();
  }

  void FadeLogoIn() {
    Logo().SetAlp(0).FadeTo(1, kLogoFade, Ease::kLinear, [this] { HoldLogo(); });
  }

  // The hold is an animation, so that the fade after a click replaces it.
  void HoldLogo() {
    // Opacity goes from 1 to 1, so nothing is seen but the wait. With no press the logo takes 0.8
    // + 1.5 + 0.8 = 3.1 seconds.
    Logo().SetInput(true).FadeTo(1, kLogoHold, Ease::kLinear, [this] { FadeLogoOut(); });
  }

  void FadeLogoOut() {
    Logo().SetInput(false).FadeTo(0, kLogoFade, Ease::kLinear, [this] { PlayVideo(); });
  }

  void PlayVideo() {
    playing_ = true;
    scene["obj_intro_video"].Enable();
    // Both endings lead to EndVideo: true from the dialog's callback, false from the film's own.
    session.interface.DialogVideoShow("obj_intro_video", true, [this] { EndVideo(true); });
    Video().PlayVideo([this] { EndVideo(false); });
    session.sounds.SoundVid("reserved/aud_preintro");
    // The badge stays unseen until 34 seconds, is full from 34.5 to 39.5 and gone at 40. The times
    // count from here, where the film starts too, so a film cut differently would need other keys.
    Badge().SetAlp(0).Animate(Channel::kAlp, {{34, Ease::kLinear, 0},
                                              {34.5, Ease::kLinear, 1},
                                              {39.5, Ease::kLinear, 1},
                                              {40, Ease::kLinear, 0}});
  }

  void EndVideo(bool skipped) {
    // Whichever ending comes first clears playing_; a second one returns here, so the change of
    // room and the report happen once.
    if (!std::exchange(playing_, false)) return;
    Video().Pause();
    Badge().StopAnimations();
    session.sounds.SoundVidStop();
    session.interface.DialogVideoHide();
    session.timers.StartTimer("tmr_intro_videoend", kAfterVideo, [this] { GoTo("rm_menu"); });
    if (!engine.platform.IsPhone()) return;
    engine.platform.Analytics(kVideoEndedEvent, skipped ? "yes" : "no");
    engine.bus.Send(Command_Level_CanShowLoading);
  }

  bool playing_ = false;
};

}  // namespace

RoomEntry IntroRoom() { return RoomOf<Intro>("rm_intro"); }

}  // namespace ashenveil
