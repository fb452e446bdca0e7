/*
 * Runs the map screen: it fades in on the page of the current room, turns pages by the arrows, and
 * travels to the card that is pressed. Pressing lights a card up under the magnifier, and letting
 * go starts the journey. Input is locked while the map opens, turns a page or travels. The press
 * timer carries the action that undoes a highlight, so both its timeout and an early end clear the
 * same things.
 */
#include "game/interface/map/map.h"

#include <utility>

#include "game/interface/interface.h"
#include "game/interface/popup/popup.h"
#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/gates.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/button.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr char kPressTimer[] = "tmr_map_port_click";
constexpr char kTurnTimer[] = "tmr_map_turn";
constexpr char kMagnifier[] = "anm_map_impl_anm_map_magnifer";
constexpr char kMagnified[] = "spr_map_impl_magnifer";
// The lens's frame, and how large it grows over a card: map.yaml.
constexpr Vec kLensFrame{344, 264};
constexpr double kLensScale = 0.66;

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double HIDE_ANIM_TIME = 0.3;
constexpr double kHighlightTime = 2;
constexpr double kTurnTime = 0.2;  // of each card
constexpr double kTurnStagger = 0.025;
constexpr double kTurnScale = 1.025;
constexpr double kTravelCloseTime = 0.5;
constexpr double kTravelLockTime = 1;

std::string NameOf(Side side) { return side == Side::kLeft ? "arrow_left" : "arrow_right"; }

}  // namespace

void Map::Init() {
  BindCloseButtons();
  BindArrow(Side::kLeft);
  BindArrow(Side::kRight);
  for (const MapRoom& room : map_rooms(session)) {
    // The card is local to this loop, so the handlers keep copies of it.
    const MapCard card(scene, room);
    session.cursors.ShowOver(card.highlight, CURSOR_HAND);
    card.highlight.OnDown([this, card] { Press(card); }).OnUp([this, card] { Travel(card); });
  }
}

void Map::BindCloseButtons() {
  const Callback close = [this] {
    scene["anm_map_btn_close"].Play("close");
    Close();
  };
  BindButton(session, {.name = "obj_map_btn_close", .on_press = close, .sound = ""});
  BindButton(session,
             {.name = "obj_map_btn_exit", .on_press = close, .sound = "", .on_enter = [this] {
                session.cursors.SetCursor(CURSOR_DOWN);
              }});
}

void Map::BindArrow(Side side) {
  const std::string name = NameOf(side);
  const Callback turn = [this, side, name] {
    scene["anm_map_" + name].Play(name);
    // The arrow is looked up at the press, since its target depends on the page shown then.
    // Without one the clip plays and no page turns.
    if (const auto arrow = FindMapArrow(session, pages_.shown_page(), side))
      TurnPage(arrow->screen);
  };
  BindButton(session,
             {.name = "obj_map_" + name, .on_press = turn, .glow = "spr_map_" + name + "_light"});
}

// ---- Opening and closing ----

void Map::Show() {
  if (is_in_map_) return;
  is_in_map_ = true;
  SetLocked(true);
  session.navigation.CloseViews();
  Draw(pages_.PageOfCurrentRoom());
  session.sounds.SoundSfx("reserved/aud_open_map");
  root().Enable().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, [this] { FinishShowing(); });
}

void Map::FinishShowing() {
  SetLocked(false);
  pages_.RevealNewLocations();
  if (on_shown) on_shown();
}

void Map::Close() {
  // Only the first call gets through, so the buttons and the travel timer can both ask for a
  // close.
  if (!std::exchange(is_in_map_, false)) return;
  EndHighlight();
  scene[kTurnTimer].StopTimer();  // the next opening draws its page afresh
  // During a journey the lock outlasts the map and is lifted by the timer in Travel.
  if (!travelling_) SetLocked(false);
  // SetLocked(false) has just turned the skin's input on, so this has to follow it; a fading map
  // must not take presses.
  skin().SetInput(false);
  session.sounds.SoundSfx("reserved/aud_close_map");
  root().FadeTo(0, HIDE_ANIM_TIME, Ease::kSmooth, [this] { FinishHiding(); });
}

void Map::FinishHiding() {
  root().Disable();
  if (engine.platform.IsPhone()) engine.display.Unload(scene.PictureFiles(skin().name()));
}

// The map has a blocker of its own: the general one may be raised by the location it travels to.
void Map::SetLocked(bool locked) {
  skin().SetInput(!locked);
  session.locks.LockCustom("map", locked);
}

// ---- Pages ----

void Map::Draw(int page) {
  pages_.UpdateMap(page);
  for (const Side side : {Side::kLeft, Side::kRight}) {
    const auto arrow = FindMapArrow(session, page, side);
    // An arrow works only if the page has one on that side and the progress "opn_" plus its
    // `opn_rm` is met.
    const bool on = arrow && session.progress.IsMet(std::string("opn_") + arrow->opn_rm);
    scene["obj_map_" + NameOf(side)].SetInput(on);
    session.anim.Light("anm_map_" + NameOf(side), on);
  }
}

// The old page fades out, Draw switches pages between the two fades, and the new one fades in.
// FadePage works on the page shown at the time, so the second call has to come after Draw.
void Map::TurnPage(int page) {
  SetLocked(true);
  scene[kTurnTimer].StartTimer(FadePage(false), [this, page] {
    Draw(page);
    scene[kTurnTimer].StartTimer(FadePage(true), [this] { SetLocked(false); });
  });
}

// Starts the fade of the shown page, card after card, and returns how long to wait for it. Four
// cards start at 0, 0.025, 0.05 and 0.075; `start` ends at 0.1, so the length is 0.3 seconds, a
// little after the last card is done at 0.275.
double Map::FadePage(bool in) {
  double start = 0;
  for (const MapCard& card : pages_.CardsOf(pages_.shown_page())) {
    const auto animate = [&](Channel channel, double shown, double gone) {
      const double from = in ? gone : shown;
      // The first two keys hold the starting value until this card's turn comes.
      card.picture.Animate(channel, {{0, Ease::kLinear, from},
                                     {start, Ease::kLinear, from},
                                     {start + kTurnTime, Ease::kAccelerate, in ? shown : gone}});
    };
    // The alpha that the card has now is taken as its shown value, so a fade must not start while
    // another is half done.
    animate(Channel::kAlp, card.picture.alp(), 0);
    animate(Channel::kScale, 1, kTurnScale);
    start += kTurnStagger;
  }
  const double length = start + kTurnTime;
  pages_.PageRoot(pages_.shown_page())
      .SetAlp(in ? 0 : 1)
      .FadeTo(in ? 1 : 0, length, in ? Ease::kDecelerate : Ease::kAccelerate);
  return length;
}

// ---- Pressing a location, and travelling ----

void Map::Highlight(Callback end) {
  // Ends the previous highlight first, so that its popup and glow are cleared before the timer
  // gets a new end action.
  EndHighlight();
  scene[kPressTimer].StartTimer(kHighlightTime, std::move(end));
}

void Map::EndHighlight() {
  // Stopping the timer and calling its end action by hand undoes the highlight early. The check
  // keeps that from happening twice.
  if (scene[kPressTimer].IsTimerRunning()) scene[kPressTimer].StopTimer().Call(Slot::kTimerEnd);
}

void Map::Press(const MapCard& card) {
  Highlight([this, glow = card.highlight] {
    session.gates.PopupHide();
    PlayMagnifier("magnifer2");
    FadeGlow(scene[kMagnified], false);
    FadeGlow(glow, false);
  });
  scene[kMagnified].SetRes(MinibackOf(session, card.room_name));
  scene[kMagnifier].SetPos(card.picture.PosIn(skin().name()));
  // The name stands clear of the lens that grows over the card.
  auto* popup = session.interface.Find<Popup>();
  if (popup && !NameKeyOf(session, card.room_name).empty()) {
    const Obj lens = scene[kMagnifier];
    // The frame is centred on the lens, so its corners lie half its scaled size either way: 344 *
    // 0.33 = 113.52 across and 264 * 0.33 = 87.12 down, before the change to screen coordinates.
    const Vec corner = lens.ToScreen(kLensFrame * (-kLensScale / 2));
    const Vec far = lens.ToScreen(kLensFrame * (kLensScale / 2));
    popup->Show("pop_" + card.key, {},
                Rect{corner.x, corner.y, far.x - corner.x, far.y - corner.y});
  }
  PlayMagnifier("magnifer1");
  FadeGlow(scene[kMagnified], true);
  FadeGlow(card.highlight, true);
}

// The two clips mirror each other, so a half-open magnifier turns back from where it is.
void Map::PlayMagnifier(const std::string& clip) {
  const Obj magnifier = scene[kMagnifier];
  // Of 20 frames, a clip stopped at frame 5 is matched by frame 20 - 1 - 5 = 14 of the other. A
  // magnifier at rest starts from 0.
  const int left = magnifier.IsPlaying() ? magnifier.frame_count() - 1 - magnifier.frame() : 0;
  magnifier.Play(clip).SetFrame(left);
}

void Map::Travel(const MapCard& card) {
  // This comes before the check, so letting go of a locked room still clears its highlight.
  EndHighlight();
  if (card.room.locked) return;
  // Set before the close timer can run, so that Close leaves the lock alone. The map closes at 0.5
  // seconds and has faded by 0.8, and the lock goes at 1.
  travelling_ = true;
  SetLocked(true);
  session.navigation.GotoRoom(card.room_name);
  session.timers.StartTimer("tmr_tmp_map_impl_jump", kTravelCloseTime, [this] { Close(); });
  session.timers.StartTimer("tmr_tmp_map_impl_jump_lock_relase", kTravelLockTime, [this] {
    travelling_ = false;
    SetLocked(false);
  });
}

}  // namespace ashenveil
