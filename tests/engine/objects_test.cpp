/*
 * Covers the scene's objects from several sides: lookup by name, cloning, loading, drawing,
 * message delivery and the JSON values they are made from. Most tests build a few objects in a
 * bare engine and read the outcome from the log, the draw list or the collected errors. Expected
 * errors are taken out with std::exchange, which leaves the list empty for the next check.
 */
#include "engine/draw_list.h"

#include <functional>
#include <utility>

#include "tests/engine/bare_engine.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Objects = EngineTest;

TEST_F(Objects, OnlyANameThatNeverExistedIsReported) {
  Holder("gone").Delete();
  // A name that once existed gives an object on which calls do nothing, and so may be chained
  // without a report.
  scene["gone"].Show().Delete();
  scene[""].Show();
  scene.Maybe("optional").Show();
  // Two calls on one lookup make one report.
  scene["misspelt"].Show().Hide();
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("unknown object misspelt"));
}

// The one line about the lost file says it all; the names and keys that it held follow silently.
TEST_F(Objects, WhatALostSceneOrTextTableHeldIsNotTracedNameByName) {
  // No table has been lost yet, so this missing key is reported; the one after the failed load is
  // not. Both come back as their own text.
  EXPECT_EQ(engine.strings.Get("str_before"), "str_before");
  engine.strings.Load("assets/strings");
  EXPECT_EQ(engine.strings.Get("str_park_bench"), "str_park_bench");
  EXPECT_FALSE(scene.Load("assets/levels/level/rm_park"));
  scene["spr_park_bench"].Show();
  scene["gfx_park_clk_gate_zone"].Hide();
  EXPECT_THAT(std::exchange(errors, {}),
              ElementsAre("no text for the key str_before", HasSubstr("assets/strings is missing"),
                          HasSubstr("missing scene assets/levels/level/rm_park")));
  // The next level stands on its own.
  engine.SwitchLevel([] {}, [] {});
  scene["misspelt"].Show();
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("unknown object misspelt"));
}

TEST_F(Objects, ACloneRenamesItsTreeAndKeepsHandlers) {
  Holder("card");
  Box("face", {5, 5}, "card");
  scene.Clone("card", "_2", kx_level_internal);
  EXPECT_THAT(scene["card_2"].children(), ElementsAre("face_2"));
  // The clone's handler still writes "face": handlers are copied as they are, with what they
  // captured.
  scene["face_2"].Call(Slot::kDown);
  EXPECT_THAT(log, ElementsAre("face"));
  // Copy takes the object without its children, unlike Clone.
  EXPECT_TRUE(scene.Copy("card", "plain").children().empty());
}

TEST_F(Objects, ASceneLoadsUnderAnotherTokenWithItsActions) {
  SceneData data;
  data.objects.push_back({.name = "ho_bear"});
  data.objects.push_back({.name = "spr_bear_beard", .parent = "ho_bear"});
  // Slot 0 is the one that Call(Slot::kDown) runs below.
  data.objects.back().actions[0] = R"(test.Find("spr_bear_beard", 2))";
  engine.actions.Add("test.Find", [&](const Value& args) { log.push_back(args.Dump()); });

  std::string bytes = Encode(data);
  // The token is replaced where it stands as a whole part between underscores: spr_bear_beard
  // becomes spr_bearscr_beard, and "beard" keeps its "bear". Names inside the actions change in
  // the same way.
  scene.Add(DecodeScene(bytes).value(), {"bear", "bearscr"});
  EXPECT_THAT(scene["ho_bearscr"].children(), ElementsAre("spr_bearscr_beard"));
  scene["spr_bearscr_beard"].Call(Slot::kDown);
  EXPECT_THAT(log, ElementsAre(R"(["spr_bearscr_beard",2])"));

  EXPECT_FALSE(DecodeScene(bytes.substr(0, bytes.size() / 2)));
  // One flipped bit is enough for the scene to be refused.
  bytes[20] ^= 1;
  EXPECT_FALSE(DecodeScene(bytes));
}

TEST_F(Objects, DrawingFollowsDepthAndPassesAlphaAndCropsDown) {
  engine.assets.Add(
      {.pictures = {{"a", "a.png", {-5, -5, 10, 10}}, {"b", "b.png", {-5, -5, 10, 10}}}});
  // The outer crop covers 0 to 100 on both axes. The inner one, moved by 50, covers 50 to 150, so
  // 50 to 100 is left: the clip {50, 50, 50, 50} below.
  Holder("outer").SetAlp(0.5).SetCrop(Rect{0, 0, 100, 100});
  Holder("inner", "outer").SetPos({50, 50}).SetCrop(Rect{0, 0, 100, 100});
  // Made before its sibling but drawn after it because of its greater depth value. The inactive
  // sibling is drawn too.
  scene.Create("a", Kind::kSprite, "inner").SetRes("a").SetAlp(0.5).SetZ(1);
  scene.Create("b", Kind::kSprite, "inner").SetRes("b").SetActive(false);

  const auto items = DrawList(engine);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[1].picture->path, "a");
  // 0.5 from outer times 0.5 of its own.
  EXPECT_EQ(items[1].alpha, 0.25);
  EXPECT_EQ(items[1].clip, (Rect{50, 50, 50, 50}));
  EXPECT_EQ(items[1].corners[0], Vec(45, 45));
}

// A window shows the last picture for as long as the stamp stands still, so whatever alters the
// list must move it, and a tick that alters nothing must not.
TEST_F(Objects, TheDrawStampMovesWithEveryChangeThatCanBeSeen) {
  constexpr int kCaretBlink = 32;  // ticks
  engine.assets.Add({.pictures = {{"a", "a.png", {-5, -5, 10, 10}}}});
  scene.Create("a", Kind::kSprite, kx_level_internal).SetRes("a");
  Box("drag", {300, 300}).SetDrag(true);
  scene.Create("edit", Kind::kTextEdit, kx_level_internal);
  Holder("waiting").StartTimer(10).After(10, [] {}).OnUp([] {});
  Ticks(2);
  const DrawStamp still = StampOf(engine);
  const std::vector<DrawItem> shown = DrawList(engine);
  Ticks(10);
  EXPECT_EQ(StampOf(engine), still) << "timers and handlers change nothing on screen";
  EXPECT_EQ(DrawList(engine), shown);

  // What is set up may move the stamp; what follows, and a tick after it, must move it again.
  // Each leaves nothing that moves it by itself in the ticks of the next.
  const struct {
    const char* name;
    std::function<void()> setup;
    std::function<void()> change;
  } changes[] = {
      {"a property", {}, [&] { scene["a"].SetAlp(0.5); }},
      {"a new object", {}, [&] { Holder("new"); }},
      {"a move in the tree", {}, [&] { scene["a"].AttachTo("waiting"); }},
      {"a deletion", {}, [&] { scene["new"].Delete(); }},
      {"a text", {}, [&] { engine.strings.Set("str_new", "New"); }},
      {"a fade of one tick", [&] { scene["a"].FadeTo(1, 1.0 / kTicksPerSecond); }, {}},
      {"the focus", {}, [&] { input.SetFocus("edit"); }},
      {"the caret blinking", {}, [&] { Ticks(kCaretBlink); }},
      {"carrying",
       [&] {
         // Without this the caret would go on blinking, and could move the stamp in place of the
         // carried object.
         input.SetFocus("");
         input.Down({300, 300});
       },
       [&] {
         input.Move({350, 320});
       }},
  };
  for (const auto& [name, setup, change] : changes) {
    if (setup) setup();
    // Taken after the setup, so that starting a fade or pressing on an object does not count as
    // the change. The fade has a way to go because the first case left the alpha at 0.5.
    const DrawStamp before = StampOf(engine);
    if (change) change();
    Ticks(1);
    EXPECT_NE(StampOf(engine), before) << name;
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Objects, SubscribersMayComeAndGoDuringADelivery) {
  // Declared ahead of the subscription whose handler refers to them.
  Subscription second, late;
  const Subscription first = engine.bus.SubscribeOnce("m", [&](const Value&) {
    log.push_back("first");
    // Assigning an empty Subscription ends the old one, even though its turn in the current
    // delivery is still to come.
    second = {};
    late = engine.bus.Subscribe("m", [&](const Value&) { log.push_back("late"); });
    // Sent from within a delivery. The once-only handler is already spent and does not run again,
    // and the late one is heard once for the two sends.
    engine.bus.Send("m");
  });
  second = engine.bus.Subscribe("m", [&](const Value&) { log.push_back("second"); });
  engine.bus.Send("m");
  EXPECT_THAT(log, ElementsAre("first", "late"));
}

TEST(Values, HostileJsonIsRefusedOrReadAsTheFallback) {
  EXPECT_FALSE(Value::Parse("{\"a\":"));
  // Well formed, but nested 100,000 deep: a parser that recursed without a limit would run out of
  // stack.
  EXPECT_FALSE(Value::Parse(std::string(100000, '[') + std::string(100000, ']')));
  const Value value = Value::Parse(R"({"big":1e300,"half":0.5,"list":[1,2,"3"]})").value();
  // 1e300 does not fit an int and 0.5 is not whole, so both give the fallback.
  EXPECT_EQ(value["big"].AsInt(7), 7);
  EXPECT_EQ(value["half"].AsInt(7), 7);
  // The third element is a string, which spoils the whole list.
  EXPECT_FALSE(value["list"].AsInts(3, 0, 9));
  // An index past the end gives null, and a key looked up in null gives null again.
  EXPECT_TRUE(value["list"].At(9)["deeper"].IsNull());
}

}  // namespace
}  // namespace ashenveil
