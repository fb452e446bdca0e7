/*
 * Draws small generated pictures into memory and checks the pixels, which work the renderer puts
 * off to later frames, and what the picture cache keeps. The fixture writes the pictures as PNG
 * files and has a camera draw a list of items in one go, which also serves as the reference for
 * partial redraws. Tests of pacing run a Renderer of their own over a canvas that may count what
 * is handed to it; most of them preload first, so that decoding does not blur the count. Cache
 * tests move time by hand with NextFrame and SetTime.
 */
#include "engine/sdl/renderer.h"

#include <gmock/gmock.h>
#include <png.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Pixel kBlack = 0xFF000000;
constexpr Pixel kWhite = 0xFFFFFFFF;
// Starts left of the field and ends far to the right, so it fills a wide screen as well as a
// narrow one.
constexpr Rect kEverywhere{-500, 0, 2000, kFieldHeight};

// The size can be changed between two shots, which lets one test go through several screens.
struct Screen : Display {
  explicit Screen(Vec pixels) : size(pixels) {}
  Vec ScreenSize() const override { return size; }
  Vec size;
};

class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    trace.SetSink([this](Trace::Level, const std::string& line) { traced.push_back(line); });
  }

  // Writes a square picture that repeats these straight-alpha pixels.
  const Picture* AddPicture(const std::string& name, std::vector<Pixel> pattern, int side = 2) {
    std::vector<Pixel> pixels(side * side);
    // The pattern runs on across the ends of rows. Two pixels on a side of 2 make columns; five on
    // a side of 8 shift by three in each row, so neighbouring rows differ.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = pattern[i % pattern.size()];
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png.height = side;
    // A Pixel is 0xAARRGGBB, which lies in memory as B, G, R, A on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    EXPECT_TRUE(
        png_image_write_to_file(&png, (folder / name).c_str(), 0, pixels.data(), 0, nullptr));
    return &pictures.emplace_back(Picture{name, "assets/" + name});
  }

  static DrawItem Item(const Picture* picture, Rect where) {
    return {.picture = picture, .corners = Quad::CornersOf(where)};
  }

  // Returns a reference, so a test that compares two shots copies the pixels of the first before
  // it takes the second.
  const Bitmap& Take(const std::vector<DrawItem>& items) {
    return camera.Take(items, View(screen));
  }

  TemporaryFolder folder;
  Files files{folder.path(), ""};
  Trace trace;
  std::vector<std::string> traced;
  Typefaces typefaces{files, trace};
  Camera camera{files, trace, typefaces};
  Screen screen{{kFieldWidth, kFieldHeight}};
  // A deque keeps its elements in place when it grows at the end, so the pointers AddPicture gave
  // out stay valid.
  std::deque<Picture> pictures;
};

TEST_F(RendererTest, TheFieldIsCentredBetweenBlackBars) {
  const std::vector items{Item(AddPicture("white", {kWhite}), kEverywhere)};
  const struct {
    Vec screen;
    bool wide;
    int bar_width;
    // The field may be from 4:3 to 16:9 when wide, and is 4:3 when not. At 180 high, 4:3 is 240
    // wide, which leaves 40 on each side of 320; 16:9 is 320 wide, which leaves 50 on each side of
    // 420. A width of 200 allows a height of 150 at most, so 250 leaves 50 above and below.
    int bar_height;
  } cases[] = {{{320, 180}, true, 0, 0},
               {{320, 180}, false, 40, 0},
               {{420, 180}, true, 50, 0},
               {{200, 250}, true, 0, 50}};
  for (const auto& [size, wide, bar_width, bar_height] : cases) {
    screen.size = size;
    screen.SetWideScreen(wide);
    const Bitmap& frame = Take(items);
    EXPECT_EQ(frame.Row(bar_height)[bar_width], kWhite);
    // The count catches white that spills into the bars, which the corner pixel alone would not
    // show.
    EXPECT_EQ(std::ranges::count(frame.pixels, kWhite),
              (size.x - 2 * bar_width) * (size.y - 2 * bar_height));
  }
}

TEST_F(RendererTest, ClearPixelsLendNoColourToTheirNeighbours) {
  // White over white stays white at any coverage. If the black hidden in the clear pixels were
  // blended in while the picture is stretched, the row would show grey.
  const Bitmap& frame = Take({Item(AddPicture("white", {kWhite}), kEverywhere),
                              Item(AddPicture("edge", {kWhite, 0x00000000}), {0, 0, 400, 400})});
  // From the start of one row to the start of the next: a whole row of the frame.
  EXPECT_THAT(std::vector(frame.Row(200), frame.Row(201)), testing::Each(kWhite));
}

TEST_F(RendererTest, PiecesMeetWithoutASeamAndKeepToTheirClip) {
  // The two pieces meet in the middle of pixel column 100. Were each to cover half of it, at alpha
  // 0.5, the column would come to 0.25 + 0.75 x 0.25 = 0.44 instead of 0.5, and the count of 0x80
  // greys would fall short.
  DrawItem left = Item(AddPicture("white", {kWhite}), {0, 0, 100.5, 300});
  left.alpha = 0.5;
  left.clip = Rect{20, 20, 200, 200};
  DrawItem right = left;
  right.corners = Quad::CornersOf({100.5, 0, 200, 300});
  const Bitmap& frame = Take({left, right});
  // The pieces reach past the clip on its far sides, so exactly its 200 x 200 pixels must be grey.
  EXPECT_EQ(std::ranges::count(frame.pixels, 0xFF808080), 200 * 200);
  EXPECT_EQ(frame.Row(19)[20], kBlack);
}

TEST_F(RendererTest, AQuarterTurnShowsEveryPixelWhereItBelongs) {
  constexpr int kSide = 8;
  const Picture* tiles =
      AddPicture("tiles", {0xFF102030, 0xFFC04010, 0x80402000, 0xFF20E060, 0x00000000}, kSide);
  const std::vector<Pixel> upright = Take({Item(tiles, {0, 0, kSide, kSide})}).pixels;
  DrawItem turned = Item(tiles, {0, 0, kSide, kSide});
  // The picture's top left corner now lies at the top right, and its top edge runs down the right
  // side.
  turned.corners = {Vec{kSide, 0}, Vec{kSide, kSide}, Vec{0, kSide}, Vec{0, 0}};  // clockwise
  const Bitmap& frame = Take({turned});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Screen column x shows picture row 7 - x, and screen row y shows picture column y. The
      // pixel at the top right, x = 7 and y = 0, is thus the picture's first.
      EXPECT_EQ(frame.Row(y)[x], upright[(kSide - 1 - x) * frame.width + y]) << x << ", " << y;
    }
  }
}

TEST_F(RendererTest, ATurnTooSmallToSeeLooksAsUprightDoes) {
  const Picture* tiles =
      AddPicture("tiles", {0xFF102030, 0xFFC04010, 0x80402000, 0xFF20E060, 0x00000000}, 8);
  const Rect where{3.3, 2.7, 29, 23};  // each pixel of the screen weighs four of the picture
  const std::vector<Pixel> upright = Take({Item(tiles, where)}).pixels;
  DrawItem turned = Item(tiles, where);
  // Lowers the right edge by next to nothing: the corners no longer form an exact upright
  // rectangle, yet the pixels must be equal to the last bit.
  turned.corners[1].y += 1e-9;
  turned.corners[2].y += 1e-9;
  EXPECT_EQ(Take({turned}).pixels, upright);
}

TEST_F(RendererTest, LightAddsUpAndGammaBendsOnlyTheMidTones) {
  DrawItem glow = Item(AddPicture("white", {kWhite}), kEverywhere);
  glow.additive = true;
  glow.color = {1, 0.25, 0};
  // Red adds up to 2 and stops at full, green comes to 0.5 or 0x80, and blue stays 0. With gamma,
  // only the green moves.
  EXPECT_EQ(Take({glow, glow}).pixels[0], 0xFFFF8000);
  screen.SetGamma(1);
  EXPECT_EQ(Take({glow, glow}).pixels[0], 0xFFFFB300);
}

TEST_F(RendererTest, WhatIsDamagedOrMissingIsTracedOnceAndLeftOut) {
  const Picture* damaged = AddPicture("damaged", {kWhite});
  // Overwritten before the first draw, so the renderer meets the damaged bytes and not the good
  // ones.
  ASSERT_TRUE(WriteWhole(folder / "damaged", "\x89PNG\r\n\x1a\nand then nothing"));
  // Has no width, so it must leave no mark, and no complaint either.
  DrawItem flat = Item(AddPicture("white", {kWhite}), {10, 10, 0, 50});
  const std::vector items{Item(damaged, kEverywhere), DrawItem{.text = "no font"}, flat};
  // The first of two shots. The list of traces must still hold one line for the picture and one
  // for the font after the second.
  Take(items);
  EXPECT_EQ(std::ranges::count(Take(items).pixels, kBlack), kFieldWidth * kFieldHeight);
  EXPECT_THAT(traced, testing::UnorderedElementsAre(testing::HasSubstr("assets/damaged"),
                                                    testing::HasSubstr("regular.ttf")));
}

TEST_F(RendererTest, APictureBehindAFadeComesLateButOneBehindAVignetteDoesNot) {
  for (const Pixel cover : {kBlack, Pixel{0x40000000}}) {
    SoftCanvas canvas;
    Renderer renderer(files, trace, typefaces, canvas);
    const DrawItem front = Item(AddPicture("front", {cover}), kEverywhere);
    // Drawn alone first, so that the cover is already loaded and the room is the only newcomer in
    // the next frame.
    renderer.Draw({front}, View(screen));
    renderer.Draw({Item(AddPicture("room", {kWhite}), kEverywhere), front}, View(screen),
                  Renderer::Wait::kNotForFaint);
    // Full black hides the room, which may then come late. A quarter black lets it show through,
    // so the frame has to wait for it.
    EXPECT_EQ(renderer.left_some_out(), cover == kBlack);
  }
}

TEST_F(RendererTest, AFaintPictureComesLateRatherThanHoldUpTheFrame) {
  SoftCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas);
  const auto draw = [&](const DrawItem& item) {
    renderer.Draw({item}, View(screen), Renderer::Wait::kNotForFaint);
    return canvas.frame().pixels[0];
  };
  // A picture at full strength is waited for even in this mode.
  EXPECT_EQ(draw(Item(AddPicture("plain", {kWhite}), kEverywhere)), kWhite);

  DrawItem faint = Item(AddPicture("faint", {kWhite}), kEverywhere);
  faint.alpha = 0.1;
  DrawItem dark = Item(AddPicture("dark", {kWhite}), kEverywhere);
  // Almost black, though its alpha is 1: the colour makes a picture faint just as a low alpha
  // does.
  dark.color = {0.1, 0.1, 0.05};
  for (const DrawItem& item : {faint, dark}) {
    EXPECT_EQ(draw(item), kBlack);
    EXPECT_TRUE(renderer.left_some_out());
    while (renderer.pictures().IsLoading()) renderer.PrepareAhead();
    // Once decoding is done, the same item shows, and nothing is left out any more.
    EXPECT_NE(draw(item), kBlack);
    EXPECT_FALSE(renderer.left_some_out());
  }
}

TEST_F(RendererTest, AFrameDrawnInChangedBoxesEqualsTheSameFrameDrawnWhole) {
  constexpr int kSteadyFrames = 40;  // enough for the renderer to keep a base beneath the changes
  SoftCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas, /*redraws_changes_only=*/true);
  const Picture* room = AddPicture("room", {0xFF204060, 0xFF806040, 0xFF30A050}, 16);
  const Picture* spot = AddPicture("spot", {kWhite, 0x80808080, 0x00000000, 0xFF00FF00}, 8);
  DrawItem back = Item(room, kEverywhere);
  DrawItem still = Item(spot, {600, 500, 90, 60});
  // Edges between whole pixels touch pixels only in part, and the redrawn box has to take those in
  // too.
  DrawItem mover = Item(spot, {100.25, 80.5, 120, 90});
  DrawItem fading = Item(room, {300, 200, 200, 150});
  fading.alpha = 0.6;
  DrawItem light = Item(spot, {250, 150, 140, 140});
  light.additive = true;
  light.color = {1, 0.5, 0.25};
  DrawItem turned = Item(spot, {700, 100, 80, 80});
  turned.corners = {Vec{740, 90}, Vec{790, 140}, Vec{740, 190}, Vec{690, 140}};

  std::vector<std::pair<std::string, std::vector<DrawItem>>> frames;
  // The items are taken by value, so changing a piece afterwards does not alter the frames already
  // listed.
  const auto frame = [&frames](const std::string& name, std::vector<DrawItem> items) {
    frames.emplace_back(name, std::move(items));
  };
  for (int i = 0; i < kSteadyFrames; ++i) frame("steady", {back, still, mover, fading, light});
  mover.corners = Quad::CornersOf({113.6, 85.1, 120, 90});
  frame("a move", {back, still, mover, fading, light});
  fading.alpha = 0.2;
  frame("a fade", {back, still, mover, fading, light});
  frame("a removal", {back, still, mover, fading});
  frame("a depth swap", {back, still, fading, mover});
  frame("a turned piece comes", {back, still, fading, mover, turned});
  for (auto& corner : turned.corners) corner += Vec{3.5, -2};
  frame("a turned piece moves", {back, still, fading, mover, turned});
  back.color = {0.5, 0.5, 0.5};
  frame("the bottom changes", {back, still, fading, mover, turned});
  // The turned piece goes in the first of these frames; the rest give the renderer time to build
  // its base anew.
  for (int i = 0; i < kSteadyFrames; ++i) frame("steady again", {back, still, fading, mover});
  still.corners = Quad::CornersOf({610, 505, 90, 60});
  frame("what lay in the base moves", {back, still, fading, mover});
  // As glows and mist step now and then beneath sparks that move in every frame.
  DrawItem glow = light;
  for (int i = 0; i < 2 * kSteadyFrames; ++i) {
    // Moves in one frame out of three, while the mover below moves in each.
    if (i % 3 == 0) glow.corners = Quad::CornersOf({240.0 + i, 160, 140, 140});
    mover.corners = Quad::CornersOf({100.0 + 2.5 * i, 80.5, 120, 90});
    frame("a glow steps beneath a mover", {back, glow, still, fading, mover});
  }
  frame("another glow comes beneath", {back, light, glow, still, fading, mover});
  frame("it goes again", {back, glow, still, fading, mover});
  frame("one goes that lay beneath the mover", {back, glow, still, mover});
  for (int i = 0; i < 2 * kSteadyFrames; ++i) frame("steady once more", {back, glow, still, mover});
  frame("all but the bottom goes", {back});

  size_t most_in_base = 0;
  size_t in_base_while_stepping = 0;
  for (const auto& [name, items] : frames) {
    renderer.Draw(items, View(screen));
    most_in_base = std::max(most_in_base, renderer.base_items());
    // Overwritten by each frame of that name, so it ends up with the last one's value, after the
    // renderer has had time to adapt.
    if (name == "a glow steps beneath a mover") in_base_while_stepping = renderer.base_items();
    const std::vector<Pixel> partly = canvas.frame().pixels;
    const std::vector<Pixel>& whole = Take(items).pixels;
    // Gives the index of the first pixel that differs, or the size of the frame when none does.
    const auto differ = std::ranges::mismatch(partly, whole).in1 - partly.begin();
    EXPECT_EQ(differ, std::ssize(partly)) << name << ": the first pixel that differs";
  }
  EXPECT_GT(most_in_base, 1u) << "the test must reach the base";
  // The back, the glow, the still piece and the fading one lie beneath the mover; that makes four.
  EXPECT_EQ(in_base_while_stepping, 4u) << "what steps now and then belongs in the base";
}

// Counts what is handed over, as to a graphics card, on which a large picture's texture is made
// before it is filled.
class CardCanvas : public SoftCanvas {
 public:
  // A bitmap goes from untouched to made to handed, and is never in both sets. Filling one that
  // was not made first also counts as handed.
  void Prepare(Bitmap& bitmap) override {
    handed.insert(&bitmap);
    made.erase(&bitmap);
  }
  bool IsPrepared(const Bitmap& bitmap) const override { return handed.contains(&bitmap); }
  // Only an untouched bitmap is costly to begin; one in either set already has its texture.
  bool IsCostlyToBegin(const Bitmap& bitmap) const override {
    return !handed.contains(&bitmap) && !made.contains(&bitmap);
  }
  void PrepareHalf(Bitmap& bitmap) override { made.insert(&bitmap); }
  bool IsHalfPrepared(const Bitmap& bitmap) const override { return made.contains(&bitmap); }

  std::set<const Bitmap*> handed;
  std::set<const Bitmap*> made;  // and not filled yet
};

TEST_F(RendererTest, FaintPicturesReachTheCardAFewAFrameAndTheRestAtOnce) {
  constexpr int kLargeSide = 1024;  // more than a frame should hand over besides what must show
  constexpr Rect kAcross{0, 0, kFieldWidth, kFieldHeight - 1};  // whole pixels, and covers nothing
  CardCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas);
  std::vector<DrawItem> faint;
  // Hides the fixture's files from here on, so the renderer has to be built above this line.
  std::vector<std::string> files;
  for (const char* name : {"mist", "haze", "fog"}) {
    faint.push_back(Item(AddPicture(name, {kWhite}, kLargeSide), kAcross));
    faint.back().alpha = 0.5;
    files.push_back(faint.back().picture->file);
  }
  // With all three decoded beforehand, only the handing over can hold them back.
  renderer.pictures().Preload(files);
  while (renderer.pictures().IsLoading()) renderer.pictures().NextPreloaded();

  for (size_t frame = 1; frame <= faint.size(); ++frame) {
    renderer.Draw(faint, View(screen), Renderer::Wait::kNotForFaint);
    // Frame 1 hands over one picture and leaves two out; frame 3 hands over the last and leaves
    // out none.
    EXPECT_EQ(canvas.handed.size(), frame);
    EXPECT_EQ(renderer.left_some_out(), frame < faint.size());
  }

  // The canvas forgets what it had. At full strength the pictures cannot wait, so one frame must
  // take all three.
  canvas.handed.clear();
  for (DrawItem& item : faint) item.alpha = 1;
  renderer.Draw(faint, View(screen), Renderer::Wait::kNotForFaint);
  EXPECT_EQ(canvas.handed.size(), faint.size());
  EXPECT_FALSE(renderer.left_some_out());
}

// Making a large picture's texture costs as much as filling it, so the two go in two frames; but a
// picture that is shown before then, even faintly, comes in at once, as it would have done whole.
TEST_F(RendererTest, ALargePictureIsMadeInOneFrameAndFilledInTheNext) {
  constexpr int kLargeSide = 1024;
  // Decoding goes on meanwhile, so frames are repeated with a pause of 1 ms; the limit ends the
  // test if it never finishes.
  constexpr int kMostFrames = 5000;  // while the pictures are decoded
  constexpr Rect kAcross{0, 0, kFieldWidth, kFieldHeight - 1};
  CardCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas);
  // The order within a frame matters: what was made earlier is filled first, then the items are
  // drawn, and the next texture is made last.
  const auto frame = [&](const std::vector<DrawItem>& items) {
    renderer.PrepareAhead();
    if (!items.empty()) renderer.Draw(items, View(screen), Renderer::Wait::kNotForFaint);
    renderer.BeginAhead();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  std::vector<std::string> files;
  for (const char* name : {"hall", "stairs"}) {
    files.push_back(AddPicture(name, {kWhite}, kLargeSide)->file);
  }
  renderer.pictures().Preload(files);
  // Frames that find nothing decoded yet do nothing.
  std::vector<std::pair<size_t, size_t>> steps;  // handed over, and made only
  for (int i = 0; i < kMostFrames && canvas.handed.size() < files.size(); ++i) {
    frame({});
    const std::pair step{canvas.handed.size(), canvas.made.size()};
    // Skips frames in which nothing has happened yet or nothing has changed, so the list does not
    // depend on how long decoding takes.
    if (step != std::pair<size_t, size_t>{} && (steps.empty() || steps.back() != step))
      steps.push_back(step);
  }
  // The hall is made, then filled, then the stairs likewise. The step (1, 0) shows that a frame
  // that fills one picture does not also make the next.
  EXPECT_THAT(steps, ElementsAre(Pair(0, 1), Pair(1, 0), Pair(1, 1), Pair(2, 0)));

  canvas.handed.clear();
  renderer.pictures().Preload({AddPicture("attic", {kWhite}, kLargeSide)->file});
  // BeginAhead is left out on purpose: the loop ends with a picture chosen for preparing whose
  // texture is not made.
  for (int i = 0; i < kMostFrames && !renderer.preparing(); ++i) {
    renderer.PrepareAhead();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(renderer.preparing());
  DrawItem faint = Item(&pictures.back(), kAcross);
  faint.alpha = 0.5;
  renderer.Draw({faint}, View(screen), Renderer::Wait::kNotForFaint);
  // The draw has already handed the picture over, so this call must find nothing to make.
  renderer.BeginAhead();
  EXPECT_FALSE(renderer.left_some_out());
  EXPECT_EQ(canvas.handed.size(), 1u);
  EXPECT_TRUE(canvas.made.empty());
  EXPECT_FALSE(renderer.preparing());
}

// A film's first frame covers the room it opens over: the room's backdrop waits for frames of its
// own rather than reach the card in the same frame as the film's.
TEST_F(RendererTest, ABackdropHiddenUnderAFilmReachesTheCardInAFrameOfItsOwn) {
  constexpr int kLargeSide = 1024;
  constexpr int kMostFrames = 10;
  CardCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas);
  const DrawItem room = Item(AddPicture("room", {kWhite}, kLargeSide), kEverywhere);
  const DrawItem film = Item(AddPicture("film", {kBlack}, kLargeSide), kEverywhere);
  renderer.pictures().Preload({room.picture->file, film.picture->file});
  while (renderer.pictures().IsLoading()) renderer.pictures().NextPreloaded();

  std::vector<size_t> handed;  // in each frame
  // Runs at least one frame, then goes on until nothing is left out.
  for (int i = 0; i < kMostFrames && (handed.empty() || renderer.left_some_out()); ++i) {
    // Making a texture and handing one over untouched both raise this sum by one, while filling
    // one that was made leaves it as it is.
    const size_t before = canvas.handed.size() + canvas.made.size();
    renderer.PrepareAhead();
    renderer.Draw({room, film}, View(screen), Renderer::Wait::kNotForFaint);
    renderer.BeginAhead();
    handed.push_back(canvas.handed.size() + canvas.made.size() - before);
  }
  EXPECT_FALSE(renderer.left_some_out());
  // The room never shows in these frames, yet it must have reached the card, ready for when the
  // film ends.
  EXPECT_TRUE(canvas.handed.contains(&renderer.pictures().Get(room.picture->file).front()));
  // Two in one frame would be the very hitch that the waiting is there to prevent.
  EXPECT_THAT(handed, testing::Each(testing::Le(1u)));
  EXPECT_EQ(canvas.frame().pixels[0], kBlack);
}

// As a graphics card with a spare texture for each, which is filled a band of rows at a time.
class BandCanvas : public SoftCanvas {
 public:
  // Hands over whatever rows are left, so a bitmap begun in bands is finished without sending any
  // row twice.
  void Prepare(Bitmap& bitmap) override { Hand(bitmap, bitmap.height - rows[&bitmap]); }
  bool IsPrepared(const Bitmap& bitmap) const override {
    const auto found = rows.find(&bitmap);
    return found != rows.end() && found->second == bitmap.height;
  }
  // Begun but not complete. IsPrepared looks the bitmap up with find, so that asking does not add
  // an entry.
  bool IsHalfPrepared(const Bitmap& bitmap) const override {
    return rows.contains(&bitmap) && !IsPrepared(bitmap);
  }
  size_t PrepareSome(Bitmap& bitmap, size_t most_bytes) override {
    const size_t row = bitmap.width * sizeof(Pixel);
    const int left = bitmap.height - rows[&bitmap];
    // Takes whole rows, at least one while any are left, so that even a tiny allowance gets on,
    // and zero at the end. A row of 2048 pixels is 8192 bytes, so 4 MB would allow 512 rows.
    return Hand(bitmap, std::clamp(static_cast<int>(most_bytes / row), std::min(left, 1), left));
  }

  std::map<const Bitmap*, int> rows;  // handed over, of each
  size_t bytes = 0;                   // in all

 private:
  size_t Hand(Bitmap& bitmap, int more) {
    rows[&bitmap] += more;
    bytes += more * bitmap.width * sizeof(Pixel);
    return more * bitmap.width * sizeof(Pixel);
  }
};

// Filling a backdrop's texture takes some milliseconds: frames ahead of it take a band each, but
// one that shows it midway fills the rest at once.
TEST_F(RendererTest, ALargePictureIsHandedOverABandAFrameUnlessItShowsFirst) {
  constexpr int kLargeSide = 2048;  // 16 MB: several frames' share
  constexpr int kMostFrames = 5000;
  constexpr Rect kAcross{0, 0, kFieldWidth, kFieldHeight - 1};
  BandCanvas canvas;
  Renderer renderer(files, trace, typefaces, canvas);
  const Picture* hall = AddPicture("hall", {kWhite}, kLargeSide);
  renderer.pictures().Preload({hall->file});
  std::vector<size_t> handed;  // in each frame that handed some over
  for (int i = 0; i < kMostFrames && handed.size() < 3; ++i) {
    const size_t before = canvas.bytes;
    renderer.PrepareAhead();
    renderer.BeginAhead();
    // Frames spent waiting for the decoder hand over nothing and are not counted.
    if (canvas.bytes > before) handed.push_back(canvas.bytes - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(handed.size(), 3u);
  // At 4 MB a frame at most, three bands come to no more than 12 of the 16 MB, so the picture must
  // still be in the making below.
  for (const size_t bytes : handed) EXPECT_LE(bytes, size_t{4} << 20);
  ASSERT_TRUE(renderer.preparing());

  DrawItem item = Item(hall, kAcross);
  item.alpha = 0.5;
  renderer.Draw({item}, View(screen), Renderer::Wait::kNotForFaint);
  EXPECT_FALSE(renderer.left_some_out());
  // The total equals the picture's size exactly: the draw sent the rest at once, and no row went
  // twice.
  EXPECT_EQ(canvas.bytes, size_t{kLargeSide} * kLargeSide * sizeof(Pixel));
  renderer.PrepareAhead();
  EXPECT_FALSE(renderer.preparing());
}

TEST_F(RendererTest, TheCacheKeepsToItsBudgetButHoldsWhatIsOnScreen) {
  constexpr size_t kPictureBytes = 8 * 8 * sizeof(Pixel);
  // Room for two of the four pictures, 2 x 256 bytes.
  PictureCache cache(files, trace, 2 * kPictureBytes);
  std::vector<std::string> names;
  for (const char* name : {"a", "b", "c", "d"})
    names.push_back(AddPicture(name, {kWhite}, 8)->file);

  cache.Preload(names);
  while (cache.IsLoading()) cache.NextPreloaded();
  // Nothing has been shown yet, and preloaded pictures outlast these frames although they take
  // twice the budget.
  for (int frame = 0; frame < 5; ++frame) cache.NextFrame();
  EXPECT_EQ(cache.bytes(), 4 * kPictureBytes) << "what is about to be shown must stay";
  cache.SetTime(1000);
  // Asking for a picture marks it as on screen for this frame, so all four must stay even though
  // much time has passed.
  for (const std::string& name : names) EXPECT_FALSE(cache.Get(name).empty());
  cache.NextFrame();
  EXPECT_EQ(cache.bytes(), 4 * kPictureBytes);

  // Now only the first is in use, so the cache can drop two and get back to its budget.
  cache.Get(names[0]);
  cache.NextFrame();
  EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
  cache.Get(names[0]);
  // Names all four, but the first was asked for in this frame and stays until it is off the
  // screen.
  cache.Unload(names);
  EXPECT_EQ(cache.bytes(), kPictureBytes);
}

// The HUD's panels are hidden for whole scenes; decoding one anew would hold up the frame it
// returns in.
TEST_F(RendererTest, HeldPicturesOutlastTheBudgetWhileOthersGo) {
  constexpr size_t kPictureBytes = 8 * 8 * sizeof(Pixel);
  // The budget is one picture, so whatever else remains at the end does so because it is held.
  PictureCache cache(files, trace, kPictureBytes);
  const std::string early = AddPicture("early", {kWhite}, 8)->file;  // held before it is decoded
  const std::string late = AddPicture("late", {kWhite}, 8)->file;    // held once it is there
  const std::string room = AddPicture("room", {kWhite}, 8)->file;
  cache.Hold({early});
  for (const std::string& name : {early, late, room}) cache.Get(name);
  cache.Hold({late});
  cache.Preload({early, late});  // which holds them for a moment only, and must not cut the hold
  cache.NextFrame();
  // Far past the moment for which a preload keeps its pictures, so that only Hold can explain what
  // is left.
  cache.SetTime(100000);
  for (int frame = 0; frame < 50; ++frame) cache.NextFrame();
  // Two held pictures stay at twice the budget, and the room, which is not held, goes.
  EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
  EXPECT_NE(cache.Find(early), nullptr);
  EXPECT_NE(cache.Find(late), nullptr);
  EXPECT_EQ(cache.Find(room), nullptr);
}

// A forest shaded to black for a walk into the next maze brings its moonbeams back as it lights up.
TEST_F(RendererTest, ALightTurnedDownToBlackStaysDecodedForTheFrameThatBringsItBack) {
  constexpr size_t kPictureBytes = 8 * 8 * sizeof(Pixel);
  PictureCache cache(files, trace, kPictureBytes);
  SoftCanvas canvas;
  // This renderer works on a cache that the test owns, so the test can look up what is kept.
  Renderer renderer(cache, typefaces, canvas);
  const DrawItem ground = Item(AddPicture("ground", {kWhite}, 8), kEverywhere);
  DrawItem beams = Item(AddPicture("beams", {kWhite}, 8), {0, 0, 200, 200});
  beams.additive = true;
  renderer.Draw({ground, beams}, View(screen));
  cache.SetTime(100000);
  // The light now adds nothing to the frame, but it is still among the items at full alpha and
  // counts as in use.
  beams.color = {0, 0, 0};
  for (int frame = 0; frame < 5; ++frame) renderer.Draw({ground, beams}, View(screen));
  EXPECT_NE(cache.Find(beams.picture->file), nullptr);

  beams.alpha = 0;  // hidden, unlike a light in the dark, which only waits
  for (int frame = 0; frame < 5; ++frame) renderer.Draw({ground, beams}, View(screen));
  // With the light out of use, the budget of one picture is left to the ground.
  EXPECT_EQ(cache.Find(beams.picture->file), nullptr);
}

// A room that is left was drawn under the black until the moment it went.
TEST_F(RendererTest, APictureLetGoOnScreenGoesWithTheFirstFrameThatLeavesItOut) {
  constexpr size_t kPictureBytes = 8 * 8 * sizeof(Pixel);
  // A budget this large never forces anything out, so what goes here goes because of Unload.
  PictureCache cache(files, trace, 100 * kPictureBytes);
  const std::string room = AddPicture("room", {kWhite}, 8)->file;
  const std::string lamp = AddPicture("lamp", {kWhite}, 8)->file;  // the next room shows it too
  cache.Get(room);
  cache.Get(lamp);
  cache.NextFrame();
  cache.Get(room);
  cache.Get(lamp);
  // Both were asked for in this very frame, so the release is put off rather than carried out.
  cache.Unload({room, lamp});
  EXPECT_EQ(cache.bytes(), 2 * kPictureBytes) << "both are still on screen";

  cache.NextFrame();
  // The lamp is shown again and the room is not, so the next step lets the room go and forgets the
  // lamp's release.
  cache.Get(lamp);
  cache.NextFrame();
  EXPECT_EQ(cache.bytes(), kPictureBytes) << "the room was left out";
  cache.NextFrame();
  cache.NextFrame();
  EXPECT_EQ(cache.bytes(), kPictureBytes) << "the lamp is the next room's now, within the budget";

  cache.Get(lamp);
  cache.Unload({lamp});
  // Asking for the lamp anew cancels the release that was still waiting.
  cache.Preload({lamp});
  cache.NextFrame();
  cache.NextFrame();
  EXPECT_EQ(cache.bytes(), kPictureBytes) << "asked for again";
  // No frame has shown the lamp lately, so this time it goes at once.
  cache.Unload({lamp});
  EXPECT_EQ(cache.bytes(), 0);
}

}  // namespace
}  // namespace ashenveil
