// Review mode: the game stands still while a tester pins notes to the screen; leaving it keeps a
// screenshot with the notes, which is their only record.
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "game/developer/panel/cheater.h"
#include "game/session.h"
#include "game/shell/pointer_shapes.h"

namespace ashenveil {
namespace {

// With a mark at scale 1 this leaves a gap of 186 - 150 - 32 = 4 units, which the link bridges.
constexpr double kBackOffset = 186;  // half the back's width and a little over half the mark's
constexpr double kMarkHalf = 32;     // the mark is 64 units square at scale 1
constexpr double kBackHalfWidth = 150;
constexpr double kBackHalfHeight = 32;
// Half the link's width; the band is 18 units across.
constexpr double kLinkHalf = 9;
constexpr double kTypingTick = 0.01;
constexpr double kField = 1000;       // over all else
constexpr double kFieldMargin = 171;  // of a wide screen, either side

// The objects of one note share its number. Edit exists while the note is typed, and Note takes
// its place when it is finished.
std::string Mark(int n) { return fmt::format("spr_cheater_review_field_mark_{}", n); }
std::string Back(int n) { return fmt::format("spr_cheater_review_field_back_{}", n); }
std::string Link(int n) { return fmt::format("grd_cheater_review_field_link_{}", n); }
std::string Edit(int n) { return fmt::format("ted_cheater_review_field_text_{}", n); }
std::string Note(int n) { return fmt::format("txt_cheater_review_field_text_{}", n); }
std::string Timer(int n) { return fmt::format("tmr_cheater_review_field_text_{}", n); }

constexpr char kFieldName[] = "obj_cheater_review_field";

// Runs green and blue together from 0 to 1 and back in 0.6 seconds, so a red mark pulses to white.
// One channel alone carries the callback; with both, each cycle would start the loop twice.
void LoopColour(Scene& scene, const std::string& name) {
  const Obj mark = scene[name];
  for (const Channel channel : {Channel::kColorG, Channel::kColorB}) {
    mark.Animate(channel, {{0, Ease::kSmooth, 0}, {0.3, Ease::kSmooth, 1}, {0.6, Ease::kSmooth, 0}},
                 channel == Channel::kColorG ? Callback([&scene, name] { LoopColour(scene, name); })
                                             : Callback{});
  }
}

// Ends at the alpha it began with, so the restart shows no jump. ReleaseReview stops it.
void LoopAlpha(const Obj& label) {
  label.Animate(Channel::kAlp,
                {{0, Ease::kSmooth, 0.5}, {1.5, Ease::kSmooth, 1.0}, {3.0, Ease::kSmooth, 0.5}},
                [label] { LoopAlpha(label); });
}

}  // namespace

void Cheater::InitReviewMode() {
  reviewmode_enabled = false;
  review_mark_count = 0;
  review_text_editing = false;
  review_mark_dragged_.reset();
  // Screenshots may be saved for other reasons too; ReleaseReview tells them apart by
  // awaiting_screenshot_.
  Subscribe(Event_Level_ScreenshotSaved, [this](const Value&) { ReleaseReview(); });
}

// The first call opens the review. A later one just asks for the screenshot, and the notes stay up
// until the saved event reaches ReleaseReview, since they have to be in the picture.
void Cheater::ReviewMode() {
  if (!reviewmode_enabled) {
    reviewmode_enabled = true;
    scene[kx_level].SetActive(false);
    // The field's own coordinates are the screen's, so that a note sits where it was pinned.
    scene.Copy("obj_cheater_default_review_field", kFieldName, kx_application)
        .SetZ(kField)
        .SetPos(scene[kx_application].ToLocal({0, 0}))
        .SetInputRect(Rect{-kFieldMargin, 0, kFieldWidth + 2 * kFieldMargin, kFieldHeight});
    const Obj label = scene["txt_cheater_review_field"];
    label.AttachTo(kFieldName);
    LoopAlpha(label);
    return;
  }
  // Turns a note still being typed into plain text before the picture is taken.
  if (review_text_editing) ReviewFinishNote();
  // Set before the event is sent, so that an answer arriving during the send is not ignored.
  awaiting_screenshot_ = true;
  engine.bus.Send(Event_Level_CheaterSaveScreenshot);
}

void Cheater::ReleaseReview() {
  // Reads and clears the flag in one step, so one request releases the review once.
  if (!std::exchange(awaiting_screenshot_, false)) return;
  reviewmode_enabled = false;
  review_mark_dragged_.reset();
  // The label belongs to the panel and is used again by the next review, so it leaves the field
  // before the field is deleted.
  scene["txt_cheater_review_field"].StopAnimations().Detach();
  scene[kFieldName].Delete();
  scene[kx_level].SetActive(true);
}

void Cheater::ReviewMark() {
  // One note at a time: ReviewBackUpdate and ReviewFinishNote take the latest number to be the
  // note being typed.
  if (review_text_editing) return;
  const int n = ++review_mark_count;
  const Vec at = engine.input.pointer();

  const Obj mark = scene.Copy("spr_cheater_default_review_field_mark", Mark(n), kFieldName);
  mark.SetPos(at).SetColor({1, 0, 0}).SetDragEventsOnly(true);
  mark.OnDragStart([this, n] { ReviewMarkDragStart(n); })
      .OnDrag([this, n] { ReviewMarkDrag(n); })
      .OnDrop([this, n] { ReviewMarkDrop(n); });
  LoopColour(scene, Mark(n));

  // Puts the back on the side with more room. A mark at x 600 gets its back at 414, one at x 300
  // gets it at 486.
  const Vec back_at{at.x > 512 ? at.x - kBackOffset : at.x + kBackOffset, at.y};
  const Obj back = scene.Copy("spr_cheater_default_review_field_back", Back(n), kFieldName);
  back.SetPos(back_at).SetDragEventsOnly(true);
  back.OnDragStart([this, n] { ReviewBackDragStart(n); })
      .OnDrag([this, n] { ReviewBackDrag(n); })
      .OnDrop([this, n] { ReviewBackDrop(n); });

  scene.Copy("ted_cheater_default_review_field_text", Edit(n), kFieldName).SetPos(back_at);
  engine.input.SetFocus(Edit(n));
  scene.Copy("grd_cheater_default_review_field_link", Link(n), kFieldName);
  // Needs the mark and the back in place, as the band is worked out from their positions.
  ReviewLinkUpdatePos(n);
  review_text_editing = true;
  scene.Create(Timer(n), Kind::kTimer, kFieldName).StartTimer(kTypingTick, [this] {
    ReviewBackUpdate();
  });
}

void Cheater::ReviewMarkDragStart(int n) {
  engine.display.SetCursor(CURSOR_NULL);
  // Remembered for ReviewMarkResize, which acts on the mark being dragged and does nothing between
  // drags.
  review_mark_dragged_ = n;
}

void Cheater::ReviewMarkDrag(int n) {
  scene[Mark(n)].SetPos(engine.input.pointer());
  ReviewLinkUpdatePos(n);
}

void Cheater::ReviewMarkDrop(int /*n*/) {
  engine.display.SetCursor(CURSOR_DEFAULT);
  review_mark_dragged_.reset();
}

void Cheater::ReviewBackDragStart(int /*n*/) { engine.display.SetCursor(CURSOR_NULL); }

// The note rides on its back, whether it is still being typed or finished.
void Cheater::ReviewBackDrag(int n) {
  const Vec pointer = engine.input.pointer();
  scene[Back(n)].SetPos(pointer);
  // One of the two is absent at any time, hence Maybe.
  scene.Maybe(Note(n)).SetPos(pointer);
  scene.Maybe(Edit(n)).SetPos(pointer);
  ReviewLinkUpdatePos(n);
}

void Cheater::ReviewBackDrop(int /*n*/) { engine.display.SetCursor(CURSOR_DEFAULT); }

// The back grows with what is typed on it.
void Cheater::ReviewBackUpdate() {
  // Breaks the chain of timers, since each run starts the next one below.
  if (!review_text_editing) return;
  const int n = review_mark_count;
  const Obj back = scene[Back(n)];
  const double height = scene[Edit(n)].draw_height();
  // The back is 64 units high at scale 1, so text 96 high gives 1.5; shorter text leaves it at 1.
  // The width is kept.
  back.SetScale({back.scale().x, std::max(1.0, height / (2 * kBackHalfHeight))});
  scene[Timer(n)].StartTimer(kTypingTick, [this] { ReviewBackUpdate(); });
}

void Cheater::ReviewFinishNote() {
  const int n = review_mark_count;
  review_text_editing = false;
  scene[Timer(n)].Delete();
  const Obj edit = scene[Edit(n)];
  // Text, place and style are read before the edit field is deleted, because the finished note is
  // made from them.
  const std::string text = edit.ShownText();
  const Vec at = edit.pos();
  const TextStyle style = edit.props().style;
  edit.Delete();
  // An empty note leaves nothing behind, but its number stays used up.
  if (text.empty()) {
    scene[Mark(n)].Delete();
    scene[Back(n)].Delete();
    scene[Link(n)].Delete();
    return;
  }
  const Obj mark = scene[Mark(n)];
  // The pulse has to stop first, or its callback would start it again over the fade to plain red.
  mark.StopAnimation(Channel::kColorG).StopAnimation(Channel::kColorB);
  mark.Animate(Channel::kColorG, {{0.3, Ease::kSmooth, 0}})
      .Animate(Channel::kColorB, {{0.3, Ease::kSmooth, 0}})
      .SetInput(true);
  scene[Back(n)].SetInput(true);
  scene.Create(Note(n), Kind::kText, kFieldName)
      .SetTextStyle(style)
      .SetRawText(text)
      .SetPos(at)
      .SetInput(false);
}

void Cheater::ReviewMarkResize(double step) {
  if (!review_mark_dragged_) return;
  const Obj mark = scene[Mark(*review_mark_dragged_)];
  mark.SetScale(mark.scale().x + step);
  ReviewLinkUpdatePos(*review_mark_dragged_);
}

// Lays the band between the mark and its back, from the mark's edge to the back's facing edge.
void Cheater::ReviewLinkUpdatePos(int n) {
  const Obj mark = scene[Mark(n)];
  const Obj back = scene[Back(n)];
  const Vec m = mark.pos();
  const Vec b = back.pos();
  // The direction from mark to back picks the facing sides in quarter turns: 0.785 is about 45
  // degrees and 2.355 about 135. For a mark at (300, 200) and a back at (486, 200) it is 0, and
  // the band runs from x 332 to x 336.
  const double a = std::atan2(b.y - m.y, b.x - m.x);
  Vec from;
  Vec to;
  if (a >= -0.785 && a < 0.785) {
    from = {m.x + kMarkHalf * mark.scale().x, m.y};
    to = {b.x - kBackHalfWidth, b.y};
  } else if (a >= -2.355 && a < -0.785) {
    from = {m.x, m.y - kMarkHalf * mark.scale().y};
    to = {b.x, b.y + kBackHalfHeight * back.scale().y};
  } else if (a >= 0.785 && a < 2.355) {
    from = {m.x, m.y + kMarkHalf * mark.scale().y};
    to = {b.x, b.y - kBackHalfHeight * back.scale().y};
  } else {
    from = {m.x - kMarkHalf * mark.scale().x, m.y};
    to = {b.x + kBackHalfWidth, b.y};
  }
  // The band's own direction, which can differ from that between the centres. Turning it by 1.57,
  // about a right angle, gives the offsets to its two long sides.
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  const Vec left{kLinkHalf * std::cos(angle - 1.57), kLinkHalf * std::sin(angle - 1.57)};
  const Vec right{kLinkHalf * std::cos(angle + 1.57), kLinkHalf * std::sin(angle + 1.57)};
  const Vec corners[4] = {from + left, to + left, from + right, to + right};
  // The grid has four rows of four vertices; the band uses its outer ones, mark end first.
  const Obj link = scene[Link(n)];
  // All sixteen vertices fall on the four corners: rows 0 and 1 on one long side, rows 2 and 3 on
  // the other, columns 0 and 1 at the mark and 2 and 3 at the back. Vertex 9, row 2 and column 1,
  // lands on from + right.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int corner = (row < 2 ? 0 : 2) + (column < 2 ? 0 : 1);
      link.SetGridVertex(row * 4 + column, corners[corner]);
    }
  }
}

}  // namespace ashenveil
