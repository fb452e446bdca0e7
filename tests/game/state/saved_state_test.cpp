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
  const EventRecord scene{.start = true,
                          .skiptimer = 0.25,
                          .state = Value::List({1, 2}),
                          .found = {{.task = "owl", .object = "spr_owl"}, {.item = "key"}},
                          .unmark = {{"owl", true}, {"jar", false}}};
  for (const ProgressType type : kProgressTypes) {
    state.Of(type) = {.common = {true, true, "ho_bearho", "rm_park", 0.5, true},
                      .events = {{"get_key", {.done = true}}, {"win_bearho", scene}},
                      .task_current = "leveltask_2"};
  }
  return state;
}

TEST(SavedState, ComesBackFromItsFileUnchanged) {
  for (const SavedState& state : {SavedState{}, WellPlayed()}) {
    EXPECT_EQ(SavedState::FromValue(*Value::Parse(state.ToValue().Dump())), state);
  }
}

TEST(SavedState, BadFieldsTakeTheirDefaults) {
  const auto state = SavedState::FromValue(*Value::Parse(R"({
    "gamemode": 7, "currentprogress": "../x", "extra_ho_current": 1e30, "bbt": [1], "surprise": 1,
    "gamemode_custom": {"hint": "no", "skip_value": -5}, "strategy_guide_page": "last",
    "achievements": {"miniature": 3, "flag": [1], "puzzle": [-1, "two"]},
    "progress": {"std": {"common": {"hinttimer": -3, "currentroom": 5, "chapter": "x"}},
                 "ext": {"common": []}, "scr": {}}})"));
  EXPECT_EQ(state, SavedState{});
}

TEST(SavedState, AFileWithoutItsChaptersIsNoState) {
  for (const char* json : {"[]", "{}", R"({"progress": {"std": 1, "ext": {}, "scr": {}}})"}) {
    EXPECT_EQ(SavedState::FromValue(*Value::Parse(json)), std::nullopt) << json;
  }
}

TEST(SavedState, ResettingAChapterKeepsItsWinAndTheOtherChaptersShare) {
  const struct {
    ProgressType reset;
    ProgressType other;
    int running, counter_std, counter_ext;
  } cases[] = {{kStd, kExt, 1, 0, 1}, {kExt, kStd, 2, 2, 0}, {kScr, kStd, 0, 2, 1}};
  for (const auto& expected : cases) {
    SavedState state = WellPlayed();
    state.ProgressReset(expected.reset);
    EXPECT_EQ(state.Of(expected.reset), ProgressRecord{.common = {.gamewin = true}});
    EXPECT_EQ(state.Of(expected.other), WellPlayed().Of(expected.other));
    AchievementState& achievements = state.achievements;
    EXPECT_FALSE(achievements.data.contains("ho_less_1min"));
    EXPECT_EQ(achievements.data["ho_without_hint"].counter, expected.running);
    EXPECT_EQ(achievements.counter_std["ho_without_hint"], expected.counter_std);
    EXPECT_EQ(achievements.counter_ext["ho_without_hint"], expected.counter_ext);
  }
}

}  // namespace
}  // namespace ashenveil
