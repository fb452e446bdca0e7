/*
 * Runs an animated helper that the player drags onto places in the scene, in one of three shapes
 * chosen by the story's progress. state_ records what the helper is doing and decides which
 * requests are heeded: attention starts only from rest, and zones matter only during a drag. A
 * drop is offered to item_use, which either changes the state or leaves it dragged, and then the
 * helper goes home. Most clips lead back to the idle chain, while a jump waits for SimonReturn or
 * another call.
 */
#include "game/interface/simon/simon.h"

#include <cmath>
#include <utility>

#include "engine/messages.h"
#include "game/interface/interface.h"
#include "game/interface/simon/simon_target.h"
#include "game/rules/item_use.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kCarried[] = "anm_simon_cursor_state";
constexpr char kArrow[] = "spr_simon_arrow";
constexpr char kNote[] = "obj_simon_no_simon";

constexpr Rect kRestingArea{-55, -109, 107, 214};
constexpr Rect kDraggedArea{-1, -1, 2, 2};

constexpr const char* kFidgets[] = {"vid_simon_vid_static_3", "vid_simon_vid_static_4",
                                    "vid_simon_vid_static_5"};

struct Shape {
  const char* figure;
  const char* absence;  // the remark on its note
  Cursor use;
  Cursor hover;
  Cursor drag;
};

// In the order of Simon::Person.
constexpr Shape kShapes[] = {
    {"anm_simon_elf", "no_simonbbt", CURSOR_SIMON_USE, CURSOR_SIMON_HOWER, CURSOR_SIMON_DRAG},
    {"anm_simon_mouse", "no_mousebbt", CURSOR_HELPER2, CURSOR_HELPER2_HOWER, CURSOR_HELPER2_DRAG},
    {"anm_simon_fairyext", "no_fairyextbbt", CURSOR_HELPER3, CURSOR_HELPER3_HOWER,
     CURSOR_HELPER3_DRAG},
};

const Shape& ShapeOf(auto person) { return kShapes[static_cast<int>(person)]; }

}  // namespace

void Simon::Init() {
  // Kept as a base, so that WideScreenUpdate subtracts the margin from the same x each time and
  // repeated updates don't add up.
  position_ = root().pos().x;
  // The code below asks for the CURSOR_SIMON_ cursors whatever the shape; OwnCursor swaps in those
  // that fit.
  session.cursors.DressWith([this](Cursor cursor) { return OwnCursor(cursor); });
  Subscribe(Event_Level_Pause,
            [this](const Value& message) { root().SetActive(!message["pause"].AsBool()); });
  scene[obj_simon_cursor_drag]
      .OnDragStart([this] { SimonActiveCursor(); })
      .OnDrag([this] { SimonDrag(); })
      .OnDrop([this] { Drop(); });
  scene[kNote].OnDown([this] { session.remarks.ShowBbt(ShapeOf(person_).absence); });
  PutCursorBack();
  SimonStaticStart();
}

void Simon::WideScreenUpdate() { root().SetX(position_ - engine.display.SideMargin()); }

// ---- Coming and going ----

void Simon::ShowAnim() {
  root().SetScale(0).ScaleTo(1, MOUSE_OVER_ANIM_TIME, Ease::kLinear, BeginShow());
}

// It stays active, so that what it was playing comes to its end.
void Simon::HideAnim() {
  // Input goes off at once, so the shrinking figure can't be picked up; SimonGet turns it on
  // again.
  root().SetInput(false).ScaleTo(0, MOUSE_OVER_ANIM_TIME, Ease::kLinear, [this] { root().Hide(); });
  SimonVidEnd();
}

void Simon::SimonGet() { root().Show().SetInput(true); }

void Simon::SimonFirstVid() {
  SimonGet();
  PlayThenRest("vid_simon_vid_first");
}

void Simon::SimonSetVisible(bool here) {
  SetHere(here);
  if (here) return SimonStaticStart();
  // Away is not a resting state, so SimonVidStart is ignored and a change of shape doesn't start
  // the idle clips.
  state_ = State::kAway;
  SimonStaticStop();
}

// The helper and the note about its absence take turns: one of them can be clicked, never both.
void Simon::SetHere(bool here) {
  scene[obj_simon_cursor_drag].SetVisible(here).SetInput(here);
  scene[kNote].SetEnabled(!here);
}

// ---- Being dragged ----

void Simon::SimonActiveCursor() {
  // Set first, because SimonLeaveZone at the end does nothing in another state.
  state_ = State::kDragged;
  Play("vid_simon_vid_doready");
  PlaySound("aud_doready");
  engine.input.SetGrab({});
  // Carried under int_top with a 2 by 2 input area in place of the 107 by 214 one. PutCursorBack
  // reverses all of this.
  scene[obj_simon_cursor_drag]
      .AttachTo(int_top)
      .SetPos(engine.input.pointer())
      .SetInputRect(kDraggedArea);
  scene[kCarried].SetAlp(1).Loop("carried");
  scene[kArrow].SetAlp(0);
  SimonLeaveZone();
}

// The arrow is painted pointing left.
void Simon::SimonDrag() {
  const std::string target = SimonTarget(session);
  // Alpha tells whether there is a target, while Show and Hide follow the zones. The arrow is seen
  // only when both agree.
  scene[kArrow].SetAlp(target.empty() ? 0 : 1);
  if (target.empty()) return;
  const Vec way = scene[target].ScreenCentre() - engine.input.pointer();
  // Negating x makes left the zero angle: a target to the left gives 0, below gives pi/2 and to
  // the right gives pi. Above gives -pi/2, which the next line turns into 3pi/2.
  const double angle = std::atan2(way.y, -way.x);
  scene[kArrow].SetAng(angle < 0 ? angle + 2 * kPi : angle);
}

void Simon::SimonEnterZone(const std::string& zz) {
  // An empty name is accepted as it is; any other must be a zone that waits for the helper, so
  // "door" is checked as "zz_door".
  if (state_ != State::kDragged || !(zz.empty() || WaitsForSimon(session, "zz_" + zz))) return;
  session.cursors.ShCur(CURSOR_SIMON_HOWER);
  scene[kArrow].Hide();
}

void Simon::SimonLeaveZone() {
  if (state_ != State::kDragged) return;
  session.cursors.ShCur(CURSOR_SIMON_DRAG);
  scene[kArrow].Show();
}

// Every drop that does not send it off brings it home, also one that only opens a close-up:
// left where it fell, it could not be picked up again.
void Simon::Drop() {
  session.item_use.UseItem(obj_simon_cursor_drag);
  // Checked after the use: a state still dragged means that nothing sent the helper off. If
  // SimonJump ran meanwhile, its clip must go on, so just the cursor is put back.
  if (state_ == State::kDragged) return SimonWrongApply();
  PutCursorBack();
}

void Simon::SimonWrongApply() {
  PutCursorBack();
  PlayThenRest("vid_simon_vid_dobackready");
}

void Simon::PutCursorBack() {
  // Runs twice when a drop leads to a jump, and also outside a drag. The test keeps it from ending
  // the drag of another item.
  if (engine.input.dragged() == obj_simon_cursor_drag) engine.input.StopDrag();
  session.cursors.SetCursor(CURSOR_DEFAULT);
  scene[obj_simon_cursor_drag].AttachTo(root().name()).SetPos({}).SetInputRect(kRestingArea);
  scene[kCarried].Stop().SetAlp(0);
}

// ---- Doing a job ----

void Simon::SimonJump(Callback func) {
  state_ = State::kJumping;
  PutCursorBack();
  // Stays off until SetHere(true), which SimonReturn calls.
  scene[obj_simon_cursor_drag].SetInput(false);
  // Must come before the length is worked out, since frame_count is read from the figure's current
  // clip.
  Play("vid_simon_vid_dojump");
  PlaySound("aud_dojump");
  // The story waits for this, so it must outlive whatever interrupts the clip.
  const double seconds = static_cast<double>(Figure().frame_count()) / kFramesPerSecond;
  // Timed on the root and not by the clip's end: 60 frames at 30 a second would mean 2 s, even if
  // another clip cuts in. An empty func schedules nothing.
  if (func) root().After(seconds, std::move(func));
}

void Simon::SimonReturn() {
  PutCursorBack();
  SetHere(true);
  PlayThenRest("vid_simon_vid_doreturn");
  PlaySound("aud_doreturn");
}

// ---- Attention and speech ----

void Simon::SimonVidStart() {
  if (state_ != State::kResting) return;
  state_ = State::kAttention;
  Play("vid_simon_start", [this] { Figure().Loop("vid_simon_static"); });
}

void Simon::SimonVidEnd() {
  if (state_ == State::kAttention) PlayThenRest("vid_simon_end");
}

void Simon::SimonVoc(const std::string& video) {
  // A new speech cuts off the one still playing. The idle figure is hidden next, and input stays
  // off until SimonVocStop.
  scene[std::exchange(voice_, video)].Stop().Detach();
  state_ = State::kSpeaking;
  SimonStaticStop();
  root().SetInput(false);
  scene[video].AttachTo(root().name()).PlayVideo([this] { SimonVocStop(); });
}

void Simon::SimonVocStop() {
  // Reached from the video's end and by direct calls. With no speech running it must do nothing,
  // or it would restart the idle clips over whatever is playing.
  if (voice_.empty()) return;
  scene[std::exchange(voice_, "")].Stop().Detach();
  root().SetInput(true);
  SimonStaticStart();
}

// ---- The figure. It plays one clip at a time, so a new clip ends the idle chain. ----

void Simon::SimonStaticStart() {
  state_ = State::kResting;
  // Goes round without end: the first static clip, one random fidget, then the first clip again.
  Play("vid_simon_vid_static_1", [this] { PlayThenRest(engine.random.Pick(kFidgets)); });
}

void Simon::SimonStaticStop() { Figure().Stop().Hide(); }

void Simon::Play(const std::string& clip, Callback end) {
  Figure().Show().Play(clip, std::move(end));
}

void Simon::PlayThenRest(const std::string& clip) {
  // Counts as resting from the start of the clip, so SimonVidStart may interrupt it.
  state_ = State::kResting;
  Play(clip, [this] { SimonStaticStart(); });
}

void Simon::PlaySound(const std::string& sound) {
  session.sounds.SoundSfx(IsMouseTime() ? sound + "2" : sound);
}

Obj Simon::Figure() const { return scene[ShapeOf(person_).figure]; }

// ---- The three shapes ----

const CompanionStory& Simon::Story() const { return session.level.chapter().companion; }

bool Simon::IsMouseTime() const {
  const CompanionStory& story = Story();
  // An empty mouse_from means that the chapter has no mouse time, and progress isn't asked.
  return *story.mouse_from &&
         session.progress.IsWithin({.from = {story.mouse_from}, .until = {story.mouse_until}});
}

Simon::Person Simon::PersonOfStory() const {
  // The mouse goes before the fairy when both would fit; the elf is left when neither does.
  if (IsMouseTime()) return Person::kMouse;
  const char* fairy = Story().fairy_from;
  return *fairy && session.progress.IsMet(fairy) ? Person::kFairy : Person::kElf;
}

// A chapter with a mouse time asks for a shape by name; in another, only the fairy comes.
void Simon::LoadAnotherPrg(const std::string& person) {
  const Person called_for = PersonOfStory();
  if (*Story().mouse_from) {
    // "simon" gives the elf even in mouse time; any other name gives the shape that the story
    // calls for.
    Become(person == "simon" ? Person::kElf : called_for);
  } else if (called_for == Person::kFairy) {
    Become(called_for);
  }
}

void Simon::Become(Person person) {
  // Figure() depends on person_, so the old figure is read and stopped before the change.
  const bool shown = Figure().visible();
  const std::string clip = Figure().clip();
  SimonStaticStop();
  person_ = person;
  if (state_ == State::kResting || state_ == State::kAttention) return SimonStaticStart();
  // In the other states the new figure takes over the last frame of the same clip, visible only if
  // the old one was, so that a jump or an absence isn't turned into idling.
  Figure().SetVisible(shown).Pose(clip, kLastFrame);
}

Cursor Simon::OwnCursor(Cursor cursor) const {
  // Goes by the story's progress and not by person_. Cursors other than these three pass through
  // unchanged.
  const Shape& shape = ShapeOf(PersonOfStory());
  switch (cursor) {
    case CURSOR_SIMON_USE: return shape.use;
    case CURSOR_SIMON_HOWER: return shape.hover;
    case CURSOR_SIMON_DRAG: return shape.drag;
    default: return cursor;
  }
}

}  // namespace ashenveil
