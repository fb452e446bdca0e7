// The driver's jump lands before any event of a chapter, and a player can go on from there.

#include <algorithm>

#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/news.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// Whether the event waits for the player's own move: a win, or a press or drop on a target that
// takes it. An event that comes along with another's animation does not, and play never stops
// before it.
bool WaitsForAMove(Player& player, const std::string& event) {
  if (!std::ranges::count(player.PossibleEvents(), event)) return false;
  if (event.starts_with("win_")) return true;
  const HintRecord& hint = *player.session().progress.FindHint(event);
  const Obj target = player.scene()[hint.type == HintType::kGet ? hint.get_obj : hint.use_place];
  return target.input() && target.Handler(Slot::kDown);
}

class Jumps : public testing::TestWithParam<LevelId> {};

// Events that are marked in one step have no state between them, so a jump to a later one of them
// lands before the first: all that is undone before the event then comes just before it. A first
// visit, and what follows it on entering, is done as soon as the jump arrives.
TEST_P(Jumps, LandBeforeEveryEventOfTheChapterAndPlayOnFromThere) {
  TestGame game;
  Walkthrough walk(game, {.level = GetParam(), .skips_videos = true, .wants_tips = false});
  Player& player = walk.player;
  walk.NewGame();
  const EventList story = walk.Stretch();
  const std::string chapter = ToString(GetParam());
  int played = 0;
  for (auto event = story.begin(); event != story.end(); ++event) {
    SCOPED_TRACE("jump " + chapter + " " + *event);
    game.Run("jump " + chapter + " " + *event);
    ASSERT_TRUE(player.InChapter());
    const auto is_done = [&](const std::string& other) { return player.IsDone(other); };
    const auto first_undone = std::find_if_not(story.begin(), event + 1, is_done);
    EXPECT_TRUE(std::all_of(story.begin(), first_undone, is_done));
    if (first_undone == event + 1) continue;  // the arrival did it
    EXPECT_EQ(*first_undone, player.session().level.FirstOfGroup(*event));
    EXPECT_TRUE(std::none_of(first_undone, event + 1, is_done));
    if (!WaitsForAMove(player, *first_undone)) continue;
    try {
      walk.Play({first_undone, event + 1});
      ++played;
    } catch (const PlayerIsStuck& stuck) {
      ADD_FAILURE() << stuck.what();
    }
  }
  EXPECT_GT(played, std::ssize(story) / 2);
}

// The chapter's record lists every run of events that play marks in one tick, and nothing else.
TEST_P(Jumps, KnowWhichEventsPlayMarksInOneStep) {
  TestGame game;
  Walkthrough walk(game, {.level = GetParam(), .skips_videos = false, .wants_tips = false});
  walk.NewGame();
  std::vector<std::pair<int64_t, EventList>> steps;
  const Session* heard = nullptr;
  walk.before_event = [&](const std::string&) {
    if (std::exchange(heard, &game.session()) == &game.session()) return;
    game.session().news.event_done.Listen([&](const std::string& event, DoneBy how) {
      if (how != DoneBy::kPlay) return;
      const int64_t tick = game.engine().ticks();
      if (steps.empty() || steps.back().first != tick) steps.push_back({tick, {}});
      steps.back().second.push_back(event);
    });
  };
  const EventList story = walk.Stretch();
  walk.Play(story);

  // As a stretch of the story, which has nothing else inside it.
  std::vector<std::string> played;
  for (const auto& [tick, events] : steps) {
    std::vector<ptrdiff_t> places;
    for (const std::string& event : events) {
      const auto found = std::ranges::find(story, event);
      if (found != story.end()) places.push_back(found - story.begin());
    }
    if (places.size() < 2) continue;
    std::ranges::sort(places);
    std::string line = story[places.front()] + ".." + story[places.back()];
    if (places.back() - places.front() + 1 != std::ssize(places)) line += " (with others between)";
    played.push_back(line);
  }
  std::vector<std::string> listed;
  for (const EventGroup& group :
       game.game().catalog().FindChapter(GetParam())->record->event_groups) {
    listed.push_back(std::string(group.first) + ".." + group.last);
  }
  for (const std::string& group : played) {
    EXPECT_TRUE(std::ranges::count(listed, group)) << "the record lacks " << group;
  }
  for (const std::string& group : listed) {
    EXPECT_TRUE(std::ranges::count(played, group))
        << "play never marks " << group << " in one step";
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Jumps, testing::Values(LevelId::kLevel, LevelId::kLevelExt),
                         [](const auto& row) { return ToString(row.param); });

}  // namespace
}  // namespace ashenveil
