/*
 * Checks how a saved state turns into JSON and back, what is accepted from damaged or older files,
 * and what resetting a chapter clears. One richly filled state serves as the sample for nearly
 * everything: it is written, read back, compared field by field with literal JSON, or reset.
 * Reading yields an optional, so a file can be refused as a whole, while single bad fields or
 * chapters fall back to their defaults.
 */
#include "game/state/saved_state.h"

#include <gtest/gtest.h>

namespace ashenveil {
namespace {

using enum ProgressType;

// No field has its default.
SavedState WellPlayed() {
  SavedState state{.project = {"Ashenveil", "1.0"},
                   .gamemode = GameMode::kCustom,
                   .gamemode_custom = {.skip = false, .text = false, .hint_value = 22.5},
                   .inventory_autohide = true,
                   .currentprogress = kExt,
                   .bonusunlock = true,
                   .achievements = {.flag = {"morph_all"},
                                    .counter = {{"ho_without_hint", 3}},
                                    .counter_std = {{"ho_without_hint", 2}},
                                    .counter_ext = {{"ho_without_hint", 1}},
                                    .data = {{"ho_without_hint", {.counter = 3}},
                                             {"ho_less_1min", {0, 4.5, "bearho", true, {"maze"}}}},
                                    .miniature = {false, true},
                                    .morphtrash = {true},
                                    .puzzle = {4},
                                    .done = {"morph_all"},
                                    .show_miniature = {2}},
                   .bbt = {{"bbt_horse", 2}},
                   .wrongapply = 3,
                   .strategy_guide_page = 12,
                   .is_scr = true,
                   .MOD_MASTERSCR_GOTO_ROOM = "ho_bearhoscr",
                   .extra_mg_current = 13,
                   .extra_ho_current = 2,
                   .system_with_check = {"offline"},
                   .notification_test = true};
  // The two finds fill different members, and the two marks have different values, so swapped or
  // dropped members show up.
  const EventRecord scene{.start = true,
                          .skiptimer = 0.25,
                          .state = Value::List({1, 2}),
                          .found = {{.task = "owl", .object = "spr_owl"}, {.item = "key"}},
                          .unmark = {{"owl", true}, {"jar", false}}};
  // The three chapters get equal records; tests that need to tell them apart change or reset one.
  for (const ProgressType type : kProgressTypes) {
    state.Of(type) = {.common = {true, true, "ho_bearho", "rm_park", 0.5, true},
                      .events = {{"get_key", {.done = true}}, {"win_bearho", scene}},
                      .task_current = "leveltask_2"};
  }
  return state;
}

TEST(SavedState, ComesBackFromItsFileUnchanged) {
  for (const SavedState& state : {SavedState{}, WellPlayed()}) {
    // Going through text and the parser, not just the value tree, covers what a real file does to
    // numbers and strings. The result is an optional, and an empty one would not equal the state
    // either.
    EXPECT_EQ(SavedState::FromValue(*Value::Parse(state.ToValue().Dump())), state);
  }
}

TEST(SavedState, BadFieldsTakeTheirDefaults) {
  // Types are wrong in some places and ranges in others: 1e30 does not fit an integer, -5 and -3
  // are below what their fields allow, and puzzle numbers start above -1. The unknown key is
  // ignored. The chapters themselves are objects, which is why a state comes back at all.
  const auto state = SavedState::FromValue(*Value::Parse(R"({
    "gamemode": 7, "currentprogress": "../x", "extra_ho_current": 1e30, "bbt": [1], "surprise": 1,
    "gamemode_custom": {"hint": "no", "skip_value": -5}, "strategy_guide_page": "last",
    "achievements": {"miniature": 3, "flag": [1], "puzzle": [-1, "two"]},
    "progress": {"std": {"common": {"hinttimer": -3, "currentroom": 5, "chapter": "x"}},
                 "ext": {"common": []}, "scr": {}}})"));
  EXPECT_EQ(state, SavedState{});
}

// What other tools read in the file.
TEST(SavedState, WritesItsFieldsInTheirOwnShapes) {
  const Value file = *Value::Parse(WellPlayed().ToValue().Dump());
  const Value& achievements = file["achievements"];
  const Value& scene = file["progress"]["std"]["win_bearho"];
  const struct {
    const Value& field;
    const char* json;
  } kCases[] = {
      {file["wrongapply"], R"({"wrongapply":3})"},
      {scene["found"], R"([{"object":"spr_owl","task":"owl"},{"item":"key"}])"},
      {achievements["flag"]["morph_all"], "true"},
      {achievements["flag"]["mg_less_1min"], "false"},
      {achievements["counter_std"],
       R"({"ho_less_3min":0,"ho_without_hint":2,"mg_without_skip":0})"},
      {achievements["puzzle"], "[false,false,false,true]"},
      {achievements["done"], R"({"morph_all":true})"},
      {achievements["data"]["ho_less_1min"], R"({"is_failed":true,"scene":"bearho","time":4.5})"},
      {achievements["data"]["ho_less_1min_miss"], R"({"maze":true})"},
      {achievements["data"]["ho_without_hint"], R"({"counter":3})"},
  };
  for (const auto& [field, json] : kCases) EXPECT_EQ(field.Dump(), json);
  // The count is wrapped in an object of its own, and a count of zero writes nothing at all.
  EXPECT_TRUE(SavedState{}.ToValue()["wrongapply"].IsNull());
}

// Earlier builds wrote some fields in shapes of their own.
TEST(SavedState, ReadsTheShapesOfEarlierBuilds) {
  const auto state = SavedState::FromValue(*Value::Parse(R"({
    "wrongapply": 3,
    "achievements": {"flag": ["morph_all"], "puzzle": [4], "done": ["morph_all"],
                     "data": {"ho_less_1min": {"counter": 0, "time": 4.5, "scene": "bearho",
                                               "is_failed": true, "missed": ["maze"]},
                              "ho_without_hint": {"counter": 3}},
                     "counter": {"ho_without_hint": 3}, "counter_std": {"ho_without_hint": 2},
                     "counter_ext": {"ho_without_hint": 1}},
    "progress": {"std": {"win_bearho": {"found": [{"object": "", "item": "key"}]}},
                 "ext": {}, "scr": {}}})"));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->wrongapply, 3);
  const SavedState played = WellPlayed();
  EXPECT_EQ(state->achievements.flag, played.achievements.flag);
  EXPECT_EQ(state->achievements.puzzle, played.achievements.puzzle);
  EXPECT_EQ(state->achievements.done, played.achievements.done);
  EXPECT_EQ(state->achievements.data, played.achievements.data);
  EXPECT_EQ(state->achievements.counter_std, played.achievements.counter_std);
  EXPECT_EQ(state->Of(kStd).events.at("win_bearho").found, std::vector<Find>{{.item = "key"}});
}

// With no readable chapter there is nothing to continue from, and an empty result tells the caller
// so, where a default state would look like a fresh game.
TEST(SavedState, AFileWithoutItsChaptersIsNoState) {
  for (const char* json : {"[]", "{}", R"({"progress": {"std": 1, "ext": [], "scr": "x"}})"}) {
    EXPECT_EQ(SavedState::FromValue(*Value::Parse(json)), std::nullopt) << json;
  }
}

// One chapter that cannot be read starts afresh; the others are not lost with it.
TEST(SavedState, AnUnreadableChapterStartsAfreshAlone) {
  Value file = WellPlayed().ToValue();
  // The number 1 stands where an object is expected, while the other two chapters stay intact.
  file.Slot("progress").Set("std", 1);
  const auto state = SavedState::FromValue(file);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Of(kStd), ProgressRecord{});
  EXPECT_EQ(state->Of(kExt), WellPlayed().Of(kExt));
}

// The running counter in data covers the chapters together: 3, of which 2 come from std and 1 from
// ext. A reset takes its own chapter's share away, so std leaves 3 - 2 = 1 and ext leaves 3 - 1 =
// 2. Resetting scr sets the running counter to 0 and leaves both shares alone.
TEST(SavedState, ResettingAChapterKeepsItsWinAndTheOtherChaptersShare) {
  const struct {
    ProgressType reset;
    ProgressType other;
    int running, counter_std, counter_ext;
  } cases[] = {{kStd, kExt, 1, 0, 1}, {kExt, kStd, 2, 2, 0}, {kScr, kStd, 0, 2, 1}};
  for (const auto& expected : cases) {
    SavedState state = WellPlayed();
    state.ProgressReset(expected.reset);
    // Everything in the chapter's record returns to its default except gamewin.
    EXPECT_EQ(state.Of(expected.reset), ProgressRecord{.common = {.gamewin = true}});
    EXPECT_EQ(state.Of(expected.other), WellPlayed().Of(expected.other));
    // The reference is not const because indexing a map may insert; a counter that the reset
    // removed then reads as 0, just like one it set to 0.
    AchievementState& achievements = state.achievements;
    EXPECT_FALSE(achievements.data.contains("ho_less_1min"));
    EXPECT_EQ(achievements.data["ho_without_hint"].counter, expected.running);
    EXPECT_EQ(achievements.counter_std["ho_without_hint"], expected.counter_std);
    EXPECT_EQ(achievements.counter_ext["ho_without_hint"], expected.counter_ext);
  }
}

}  // namespace
}  // namespace ashenveil
