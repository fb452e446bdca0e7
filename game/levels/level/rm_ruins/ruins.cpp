// The ruined music school, where Eric and Maya meet and lock the back door behind them.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/interface/interface.h"
#include "game/levels/level/hiding_places.h"
#include "game/levels/level/rm_ruins/keypad_puzzle.h"
#include "game/levels/level/rm_ruins/tune_puzzle.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/sounds.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kMeeting[] = "vid_ruins_vid_collusion";
constexpr char kPianoLid[] = "anm_royale_anm_use_note";
constexpr char kDoor[] = "anm_towatermill_anm";
constexpr char kKeypad[] = "obj_towatermill_win_code_zoom";
constexpr double kSkipDelay = 1;
constexpr double kFade = 0.5;
constexpr double kKeypadRipple = 1.3;
constexpr int kMusicLevels = 3;

constexpr Rect kClosedPiano{-144, -56, 369, 169};
// Open, the area starts 100 higher and is 100 taller, so its bottom edge stays put: -56 + 169 and
// -156 + 269 are both 113.
constexpr Rect kOpenPiano{-144, -156, 369, 269};

Effect DoorSprites(Verb verb, const std::string& state) {
  const std::string door = "spr_ruins_door_" + state;
  return ForEach(verb, {door, door + "_shadow", door + "_lock"});
}

}  // namespace

// What one spot gives, another needs. The note opens the way to the tune at the piano, whose win
// frees the holder; the holder on the back door frees the mitten and the way to the keypad; and
// the mitten in the aquarium brings out the candlestick for the fireplace and key1 for the piano.
// The net from the aquarium is used in the park's pool.
class Ruins : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"blackboard", "sky", "harp"});

    DescribeMeeting();
    DescribeAquarium();
    DescribePiano();
    DescribePianoKeys();
    DescribeBackDoor();
    DescribeFireplace();
  }

  // The film fills the screen before the room is first seen.
  void DescribeMeeting() {
    StoryEvent& meeting = Click("clk_ruinsfirst");
    meeting.ByCodeOnly()
        .Leaves(DoorSprites(Verb::kShow, "close"), Alpha("spr_ruins_royale_close", 1))
        .Unlocks(Enable("gzz_ruins_towatermill", "gzz_ruins_royale", "gzz_ruins_fireplace",
                        "gzz_ruins_aquarium"))
        .Then(Theme("aud_tention3_mus"))
        .Flow([this, &meeting] {
          meeting.Begin();
          session.sounds.SoundSfx("aud_clk_ruinsfirst_ruins");
          scene[kMeeting].PlayVideo([this, &meeting] { EndMeeting(meeting); });
        });

    // The film and the skip are put up before the room opens, and the event that plays the film
    // starts on opening. The HUD hidden here comes back only in EndMeeting, so each way out must
    // pass through it.
    OnPreOpen(UnlessDone({"clk_ruinsfirst"}, Attach(kMeeting, name()), [this, &meeting] {
      const auto skip = [this, &meeting] {
        session.sounds.SoundSfxStopAll();
        EndMeeting(meeting);
      };
      session.interface.DialogVideoShow("", /*block=*/true, skip, kSkipDelay);
      session.hud_handlers.SetWidgetsVisible(false);
    }));
    OnOpen(RunEvent("clk_ruinsfirst"));
  }

  void EndMeeting(StoryEvent& meeting) {
    // Whichever of the film's end and the skip comes second finds the event done and stops here,
    // so Finish runs once.
    if (meeting.IsDone()) return;
    meeting.Finish();
    session.interface.DialogVideoHide();
    const Obj film = scene[kMeeting];
    // Paused first, the film does not run on while it fades; the callback keeps its own handle, as
    // the local is gone by then.
    film.Pause().FadeTo(0, kFade, Ease::kLinear, [film] { film.Delete(); });
    session.hud_handlers.SetWidgetsVisible(true);
  }

  void DescribeAquarium() {
    auto& aquarium = Zone("aquarium");
    aquarium.Note("spr_aquarium_paper", "spr_aquarium_paper_back", "txt_aquarium_note");

    // The net only flies to the bar once it has been pulled free.
    aquarium.Get("net")
        .HappensAfter(Steps()
                          .Do(Sfx("aud_broken_glass"))
                          .Play("anm_aquarium_anm_net", "net")
                          .Do(Show("spr_aquarium_net")))
        .Leaves(Delete("anm_aquarium_anm_net", "spr_ruins_net"))
        .Unlocks(Enable("gfx_aquarium_mitten_zone"));

    // The candlestick is handed over in the middle of the run, between its clip and the key's, and
    // the paper is hidden until both clips are over.
    aquarium.Use("mitten")
        .Runs(Steps()
                  .Do(Hide("spr_aquarium_paper"))
                  .Play("anm_aquarium_anm_candlestick", "candlestick")
                  .Do(Enable("spr_aquarium_candlestick"), HandOver("get_candlestick"))
                  .Wait(0.5)
                  .Play("anm_aquarium_anm_key", "key")
                  .Do(Show("spr_aquarium_paper"), Enable("spr_aquarium_key1")))
        .LeadsTo("get_key1");
    aquarium.Get("candlestick").Leaves(Delete("spr_ruins_lamp", "anm_aquarium_anm_candlestick"));
    // Taking the key also completes get_candlestick, so the zone, which closes a second later,
    // does not shut with the candlestick untaken.
    aquarium.Get("key1")
        .Completes({"get_candlestick"})
        .Leaves(Delete("spr_ruins_key", "anm_aquarium_anm_key"))
        .Then(Locked(Steps().Wait(1), CloseZone()));
  }

  void DescribePiano() {
    auto& royale = Zone("royale");
    auto owned = std::make_unique<TunePuzzle>(session);
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so the lambdas below stay valid as long as its new owner keeps it.
    TunePuzzle& tune = *owned;

    royale.Use("note")
        .Plays(kPianoLid, "use_note")
        .Leaves(EndPose(kPianoLid, "use_note"), Show("spr_ruins_royale_trash_note"))
        .Then([&tune] { tune.Preview(); });
    royale.Win(std::move(owned), {.needs = {"use_note"}})
        .Runs(Steps().Do([&tune] { tune.Ripple(); }).Play(kPianoLid, "open_cover"))
        .Sound("aud_win_royale")
        .Leaves(EndPose(kPianoLid, "open_cover"),
                Show("spr_ruins_holder_tr", "spr_ruins_royale_open", "spr_ruins_royale_lit"),
                Hide("spr_ruins_royale_close"), PianoGate(kOpenPiano), [&tune] { tune.ShowWon(); })
        .Unlocks(Enable("spr_royale_holder"));
    royale.Get("holder")
        .Leaves(EndPose(kPianoLid, "close_cover"),
                Hide("spr_ruins_holder_tr", "spr_ruins_royale_open"),
                Show("spr_ruins_royale_close"), PianoGate(kClosedPiano))
        .Then(StartClip(kPianoLid, "close_cover"), Sfx("aud_close_royal_cover"));
  }

  Effect PianoGate(Rect area) {
    // The area is copied into the effect, so one for the open lid and one for the closed can exist
    // side by side.
    return [this, area] { scene["gzz_ruins_royale"].SetInputRect(area); };
  }

  // With both keys back the piano becomes a game of its own, whose progress shows in the room.
  void DescribePianoKeys() {
    // Either key may come first: the check runs in both events and holds only in the second. Each
    // event is itself in the list, so it must count as done by then.
    const EventList both{"use_key1", "use_key2"};
    for (const std::string key : {"key1", "key2"}) {
      const std::string clips = "anm_royale_anm_use_" + key;
      Zone("royale")
          .Use(key)
          .Plays(clips, "use_" + key)
          .Sound("aud_use_key1_ruins")
          .Leaves(EndPose(clips, "use_" + key), Show("spr_ruins_royale_" + key),
                  IfDone(both, Hide("spr_ruins_royale_tr_zz"), Disable("gzz_ruins_royale"),
                         Alpha("spr_ruins_royal_mg", 1)))
          .Unlocks(IfDone(both, Gate("gmg_ruins_music")))
          .Then(IfDone(both, Locked(Steps().Wait(kFade), Enter("gmg_ruins_music"))));
    }

    OnPreOpen([this] { ShowMusicLevel(); });
    On("win_music",
       Delete("spr_ruins_royal_mg", "spr_ruins_royale_mmg_1step", "spr_ruins_royale_mmg_2step",
              "spr_ruins_royale_mmg_3step"),
       Show("spr_ruins_royale_mmg_win", "spr_ruins_royale_tr_mg", "spr_ruins_paper_trash"));
    On("get_collapsedpaper", Disable("gmg_ruins_music"), Hide("spr_ruins_paper_trash"));
  }

  void ShowMusicLevel() {
    // With no record the level is 0, which hides all three pictures; level 2 shows only the
    // second. Calling this on each opening lets the room follow progress made in the game.
    const EventRecord* music = session.progress.RecordOf("win_music");
    const int reached = music ? music->state["lvl"].AsInt() : 0;
    for (int level = 1; level <= kMusicLevels; ++level) {
      scene["spr_ruins_royale_mmg_" + std::to_string(level) + "step"].SetVisible(level == reached);
    }
  }

  void DescribeBackDoor() {
    auto& door = Zone("towatermill");
    auto owned = std::make_unique<KeypadPuzzle>(session);
    KeypadPuzzle& keypad = *owned;

    door.Use("holder")
        .Plays(kDoor, "use_holder")
        .Leaves(FirstFrame(kDoor, "use_code"),
                Show("spr_towatermill_mitten_sh", "spr_ruins_hatch", "spr_ruins_mitten"))
        .Unlocks(Enable("spr_towatermill_mitten", "gfx_towatermill_code_zone"));
    door.Get("mitten").Leaves(Delete("spr_towatermill_mitten_sh", "spr_ruins_mitten"));
    door.Use("code")
        .Runs(Steps().Play(kDoor, "use_code").Do(Enable(kKeypad)).Fade(kKeypad, 1, kFade))
        .Leaves(FirstFrame(kDoor, "use_code1"))
        .Unlocks(Enable(kKeypad), Alpha(kKeypad, 1));
    // The keypad must be gone before the door's clip plays, so the run waits out the wave, fades
    // it, and only then plays use_code1. The end swaps the whole set of door sprites, shuts this
    // zone and opens the way on.
    door.Win(std::move(owned), {.needs = {"use_code"}, .panel = false})
        .CustomHint([&keypad] { keypad.Hint(); })
        .Runs(Steps()
                  .Do([&keypad] { keypad.Ripple(); })
                  .Wait(kKeypadRipple)
                  .Fade(kKeypad, 0, kFade)
                  .Play(kDoor, "use_code1"))
        .Sound("aud_win_towatermill")
        .Leaves(DoorSprites(Verb::kHide, "close"), DoorSprites(Verb::kShow, "open"),
                Hide("spr_ruins_hatch"), Alpha(kKeypad, 0), EndPose(kDoor, "use_code1"),
                ShutGate("gzz_ruins_towatermill"))
        .Unlocks(Gate("grm_ruins_watermill"));
  }

  void DescribeFireplace() {
    // The candlestick opens the gate to the search, and winning that search shuts it; in between,
    // the room shows its progress whenever it opens.
    Zone("fireplace")
        .Use("candlestick")
        .Plays("anm_fireplace_anim_fireplace", "use_lamp")
        .Leaves(EndPose("anm_fireplace_anim_fireplace", "use_lamp"), Show("spr_ruins_zz_light"))
        .Unlocks(Gate("gho_ruins_fireplaceho"));
    On("win_fireplaceho", ShutGate("gho_ruins_fireplaceho"));
    OnPreOpen([this] { ShowHidingPlaces(); });
  }

  void ShowHidingPlaces() {
    const EventRecord* search = session.progress.RecordOf("win_fireplaceho");
    if (!search) return;
    const auto is_found = [search](std::string_view task) {
      // A finished search counts each task as found, whatever its list of finds holds.
      return search->done || std::ranges::count(search->found, task, &Find::task) > 0;
    };
    for (size_t i = 0; i < kHidingPlaces.size(); ++i) {
      // A place opens only when all its tasks are found: with one of two still missing it is
      // passed over, and the rest are still looked at. Pictures are only shown here, not hidden
      // again.
      if (!std::ranges::all_of(kHidingPlaces[i], is_found)) continue;
      const std::string number = std::to_string(i + 1);
      scene["spr_ruins_ho_paint_open_" + number].Show();
      scene["spr_ruins_ho_paint_note_" + number].Show();
    }
  }
};

template struct Made<Ruins>;

}  // namespace ashenveil
