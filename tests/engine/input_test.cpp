/*
 * Feeds presses, moves and keys to the engine's input and checks which objects react, in what
 * order, and where they end up. A Box writes its name to the log when pressed and the other
 * handlers add their own words, so a single list shows the order of events. Ticks lets the engine
 * notice changes that came without any input.
 */
#include <chrono>

#include "tests/engine/bare_engine.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using Pointer = EngineTest;

// Front is a child of holder and lies exactly over back. Each case changes one thing and names the
// box that is then hit.
TEST_F(Pointer, HitRules) {
  const struct {
    const char* what;
    std::function<void(const Obj& holder, const Obj& front)> change;
    const char* hit;
  } cases[] = {
      {"the later sibling", [](auto&, auto&) {}, "front"},
      {"depth before attach order", [](auto& holder, auto&) { holder.SetZ(-0.5); }, "back"},
      {"hidden itself", [](auto&, auto& front) { front.Hide().SetAlp(0); }, "front"},
      {"hidden ancestor", [](auto& holder, auto&) { holder.Hide(); }, "back"},
      {"inputless ancestor", [](auto& holder, auto&) { holder.SetInput(false); }, "back"},
      {"inactive", [](auto&, auto& front) { front.SetActive(false); }, "back"},
      {"scaled to nothing", [](auto& holder, auto&) { holder.SetScale(0); }, "back"},
      {"turned away", [](auto&, auto& front) { front.SetAng(kPi / 4); }, "back"},
      {"cropped picture",
       [](auto& holder, auto&) {
         // Without the second argument the crop cuts the picture and leaves the area that takes
         // input whole.
         holder.SetCrop(Rect{0, 0, 1, 1});
       },
       "front"},
      {"cropped input",
       [](auto& holder, auto&) {
         // With true, the crop cuts the input area as well.
         holder.SetCrop(Rect{0, 0, 1, 1}, true);
       },
       "back"},
  };
  for (const auto& [what, change, hit] : cases) {
    Box("back", {100, 100});
    const Obj holder = Holder("holder");
    change(holder, Box("front", {100, 100}, "holder"));
    // The point is 45 off the boxes' position on both axes. That is inside an upright box, but for
    // one turned by 45 degrees it lies about 64 out along one of the box's own axes, beyond its
    // edge.
    EXPECT_EQ(scene.PickAt({145, 145}), hit) << what;
  }
}

TEST_F(Pointer, APressGoesToOneObjectWhichMayDeleteItself) {
  Box("parent", {100, 100});
  // Without a handler the child still takes the press, and the parent beneath hears nothing of it.
  const Obj child = Box("child", {0, 0}, "parent").OnDown({});
  input.Down({100, 100});
  // The handler deletes the object that holds it and then reads its own captured string, so it has
  // to outlive that object while it runs.
  child.OnDown([&, word = std::string("gone, and still running")] {
    child.Delete();
    log.push_back(word);
  });
  input.Down({100, 100});
  // With the child gone, this press reaches the parent.
  input.Down({100, 100});
  EXPECT_THAT(log, ElementsAre("gone, and still running", "parent"));
}

TEST_F(Pointer, HoverLeavesBeforeItEntersAlsoWithoutAMove) {
  const auto hovering = [&](const std::string& name) {
    return Box(name, {100, 100}).OnEnter(Log("+" + name)).OnLeave(Log("-" + name));
  };
  hovering("gate");
  input.Move({100, 100});
  const Obj blocker = hovering("blocker");
  // The pointer stands still; the tick alone finds that another object is now under it.
  Ticks(1);
  blocker.Delete();
  Ticks(1);
  EXPECT_THAT(log, ElementsAre("+gate", "-gate", "+blocker", "-blocker", "+gate"));
}

TEST_F(Pointer, ADragSurvivesANewParentAndDropsThroughABlocker) {
  // A disabled object still counts for Overlaps.
  Box("target", {420, 300}).Disable();
  Holder("elsewhere").SetPos({50, 50}).SetScale(2);
  const Obj piece = Box("piece", {100, 100}).SetDrag(true).OnDragStart(Log("start"));
  piece.OnDrop([&] { log.push_back(piece.Overlaps("target") ? "hit" : "miss"); });
  // Pressed 10 to the right of the piece's position, a distance that the drag keeps.
  input.Down({110, 100});
  // The new parent is moved and scaled, and the piece stops taking input in the middle of the
  // drag. Neither may end the drag or shift the piece on screen.
  piece.AttachTo("elsewhere").SetInput(false);
  Box("blocker", {400, 300});
  input.Up({400, 300});
  EXPECT_THAT(log, ElementsAre("piece", "start", "hit"));
  // 400 less the 10 at which it was gripped.
  EXPECT_EQ(piece.ScreenPos(), Vec(390, 300));

  scene["target"].Detach();
  EXPECT_FALSE(piece.Overlaps("target"));
}

TEST_F(Pointer, WithoutRealDragTheNextPressDrops) {
  const Obj piece = Box("piece", {100, 100}).SetDrag(true).SetRealDrag(false).OnDrop(Log("drop"));
  input.Down({100, 100});
  // The release is still announced, though it does not drop the piece.
  input.OnNextRelease("piece", Log("release"));
  input.Up({100, 100});
  input.Move({300, 300});
  // This press is used up by the drop: the log does not name the piece a second time.
  input.Down({300, 300});
  input.Up({300, 300});
  EXPECT_THAT(log, ElementsAre("piece", "release", "drop"));
  EXPECT_EQ(piece.pos(), Vec(300, 300));
}

TEST_F(Pointer, TypedTextIsLimitedAndNeverMarkup) {
  const Obj edit = scene.Create("edit", Kind::kTextEdit, kx_level_internal);
  input.SetFocus("edit");
  input.Type("<color>\nЖанна и другие");
  input.KeyPress(kKeyBackspace);
  // The line break is left out and the text stops at 16 characters, "<color>Жанна и д". Backspace
  // then takes off the whole two-byte letter, which leaves 15.
  EXPECT_EQ(edit.ShownText(), "<color>Жанна и ");
}

// A script may paste a whole book; the time must grow with the text, not with its square.
TEST_F(Pointer, ALongTypedTextIsCutInOnePass) {
  const Obj edit = scene.Create("edit", Kind::kTextEdit, kx_level_internal);
  input.SetFocus("edit");
  std::string book;
  // Six bytes a round, 384,000 in all, of which 16 characters are kept.
  for (int i = 0; i < 64'000; ++i) book += "Жб\nc";
  const auto start = std::chrono::steady_clock::now();
  input.Type(book);
  input.Type(book);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(edit.ShownText(), "ЖбcЖбcЖбcЖбcЖбcЖ");
}

TEST_F(Pointer, DeveloperKeysNeedADeveloperBuild) {
  // Held in a variable because the delivery ends with the Subscription.
  const Subscription keys = engine.bus.Subscribe(Event_Level_CheatKeyPressed,
                                                 [&](const Value&) { log.push_back("key"); });
  input.KeyPress(kKeyF1);
  engine.developer = true;
  input.KeyPress(kKeyF1);
  EXPECT_EQ(log.size(), 1);
}

}  // namespace
}  // namespace ashenveil
