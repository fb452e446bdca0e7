#include "game/interface/overlay_place.h"

#include <gtest/gtest.h>

#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/interface/popup/popup.h"

namespace ashenveil {
namespace {

bool Inside(const Rect& box, const Rect& room) {
  return box.x >= room.x && box.y >= room.y && box.x + box.w <= room.x + room.w &&
         box.y + box.h <= room.y + room.h;
}

// The task note beside an open close-up, on each width of window the game allows: wherever it
// goes it stays on the screen above the bar and off the frame and its close button, and on a
// wide screen it finds room.
TEST(OverlayPlaceTest, ANoteBesideACloseUpNeverCoversItsFrameOrCloseButton) {
  const Vec note{346, 112};
  const struct {
    double width;
    Vec close_up;
    bool fits;
  } cases[] = {
      {1024, {660, 460}, false}, {1229, {660, 460}, true}, {1366, {660, 460}, true},
      {1366, {560, 400}, true},  {1024, {500, 360}, true}, {1366, {1000, 700}, false},
  };
  for (const auto& [width, close_up, fits] : cases) {
    const double margin = (width - kFieldWidth) / 2;
    const Rect play{-margin, 0, width, 650};
    const Rect footprint = CloseUpFrame::Footprint(close_up, {512, 350});
    const auto fit = FitOverlay(note, AreasAround(footprint, play, 10), {footprint}, 0.7);
    EXPECT_EQ(fit.has_value(), fits) << width << " " << close_up.x;
    if (!fit) continue;
    EXPECT_FALSE(Overlap(fit->box, footprint)) << width << " " << close_up.x;
    EXPECT_TRUE(Inside(fit->box, play)) << width << " " << close_up.x;
    EXPECT_GE(fit->scale, 0.7);
  }
}

TEST(OverlayPlaceTest, TheFirstAreaThatHoldsTheOverlayWins) {
  const std::vector<OverlayArea> areas{
      {{0, 0, 100, 40}},               // too small even shrunk
      {{0, 100, 400, 200}, {0, 0}},    // holds it, but over the kept box
      {{500, 100, 300, 100}, {1, 1}},  // holds it, shrunk, in its bottom right corner
      {{0, 400, 1000, 300}},
  };
  const auto fit = FitOverlay({200, 100}, areas, {{50, 120, 20, 20}}, 0.5);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->box, (Rect{600, 100, 200, 100}));
  EXPECT_EQ(fit->scale, 1);
  EXPECT_FALSE(FitOverlay({200, 100}, areas, {{0, 0, 1000, 800}}, 0.5));
}

// A name stands clear of the whole of what it names: a bar slot, or a thing in the scene.
TEST(OverlayPlaceTest, ANameLeavesWhatItNamesInSight) {
  const Vec label{200, 50};
  const struct {
    Rect named;
    Vec pointer;
    double side_margin;
  } cases[] = {
      {{580, 668, 100, 100}, {630, 718}, 171},  // a slot of the bar: the label goes above it
      {{880, 330, 40, 50}, {900, 345}, 0},      // a small thing in a scene
      {{400, 0, 120, 120}, {460, 40}, 0},       // at the top of the screen: below it
      {{-171, 0, 120, 400}, {-120, 40}, 171},   // in a corner: beside it
  };
  for (const auto& [named, pointer, side_margin] : cases) {
    const Vec place = Popup::PlaceClearOf(named, pointer, label, side_margin);
    const Rect box = Rect::Around(place, label);
    EXPECT_FALSE(Overlap(box, named)) << named.x << "," << named.y;
    EXPECT_TRUE(Inside(box, {-side_margin, 0, kFieldWidth + 2 * side_margin, kFieldHeight}))
        << named.x << "," << named.y;
    EXPECT_LE((place - pointer).Length(), 240) << named.x << "," << named.y;
  }
  // Too large to stand clear of near the pointer, it is named beside the pointer.
  EXPECT_EQ(Popup::PlaceClearOf({0, 0, 1024, 768}, {500, 400}, label, 0),
            Popup::PlaceBeside({500, 400}, label, 0));
}

}  // namespace
}  // namespace ashenveil
