// Each chapter, closed and resumed after every event and in the middle of each.

#include <algorithm>

#include "game/interface/interface.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/save_file.h"
#include "tests/playthrough/snapshot.h"
#include "tests/playthrough/solver.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// Of some twenty events each.
constexpr int kMainStretches = 24;
constexpr int kBonusStretches = 10;

struct Stretch {
  LevelId chapter;
  int number;
  int of;
};

// Watches an event tick by tick, and notes what a quit would save. Only the story is saved, so all
// the moments of an animation, a video or a dialogue come down to a few different saves.
class QuitWatch {
 public:
  QuitWatch(Player& player, std::string event) : player_(player), event_(std::move(event)) {
    player.scene().Create(kTicker, Kind::kHolder, kx_interface_internal);
    Tick();
  }
  ~QuitWatch() {
    if (player_.InChapter()) player_.scene()[kTicker].Delete();
  }

  std::vector<SavedState> saves;

 private:
  static constexpr char kTicker[] = "obj_quit_watch";

  void Tick() {
    player_.scene()[kTicker].After(0, [this] { Tick(); });
    const Session& session = player_.session();
    const bool under_way = session.locks.IsBusy() || session.interface.DialogIsBusy() ||
                           session.interface.DialogWaitsForPlayer();
    if (!under_way) return;
    const SavedState& now = session.kx_global;
    // The moves of a puzzle belong to boards_test.cpp; here only the last one counts.
    if (!saves.empty() && IsSameStory(saves.back().Current(), now.Current())) {
      if (saves.back().Current().events.at(event_) == now.Current().events.at(event_) &&
          saves.back().Current().common.currentroom == now.Current().common.currentroom) {
        return;
      }
      saves.pop_back();
    }
    saves.push_back(now);
  }

  static bool IsSameStory(const ProgressRecord& a, const ProgressRecord& b) {
    return std::ranges::equal(a.events, b.events, [](const auto& one, const auto& other) {
      return one.second.done == other.second.done && one.second.start == other.second.start;
    });
  }

  Player& player_;
  std::string event_;
};

size_t FindsIn(const SavedState& state) {
  size_t finds = 0;
  for (const auto& [event, record] : state.Current().events) finds += record.found.size();
  return finds;
}

// How the live game stood at some moment.
struct Standing {
  EventList done;
  std::string place;
  Snapshot facts;
};

class QuitAnywhere : public testing::TestWithParam<Stretch> {
 protected:
  // A stretch begins with the use of an item, since that never comes along with another event.
  EventList OwnStretch() const {
    const auto start_of = [this](int stretch) {
      if (stretch == 0) return story.begin();
      return std::find_if(story.begin() + std::ssize(story) * stretch / GetParam().of, story.end(),
                          [](const std::string& event) { return event.starts_with("use_"); });
    };
    return {start_of(GetParam().number), start_of(GetParam().number + 1)};
  }

  EventList DoneBy(const Player& player) const {
    EventList done = story;
    std::erase_if(done, [&](const std::string& event) { return !player.IsDone(event); });
    return done;
  }

  void PlayAndQuit(const std::string& event) {
    std::optional<Standing> before;
    const std::string place = PlaceOfEvent(game.session(), event);
    live.before_press = [&] {
      if (!before && live.Place() == place) before = {DoneBy(live), place, Choices(live)};
    };
    std::vector<SavedState> saves;
    {
      QuitWatch watch(live, event);
      live.Play(event);
      saves = std::move(watch.saves);
    }
    live.before_press = {};

    Standing after{.done = DoneBy(live)};
    if (live.InChapter() && game.session().level.HasRoom(live.Room())) {
      walk.Restart();
      after = {DoneBy(live), live.Place(), TakeSnapshot(live)};
    }
    for (const SavedState& save : saves) ExpectToCatchUp(save, before, after);
  }

  // The resumed game either stands where the live one stood before, or is on its way; and when it
  // has been played on, it is the same as the live one.
  void ExpectToCatchUp(const SavedState& save, const std::optional<Standing>& before,
                       const Standing& after) {
    StartOn(other_game, save.ToValue().Dump());
    Player resumed(other_game, {.level = GetParam().chapter, .wants_tips = false});
    const EventList saved = DoneBy(resumed);
    SCOPED_TRACE("quit in " + save.Current().common.currentroom + " after " +
                 (saved.empty() ? "nothing" : saved.back()));
    try {
      resumed.Run("resume " + chapter + "\n settle");
      EXPECT_GE(FindsIn(other_game.game().kx_global), FindsIn(save));
      if (before && DoneBy(resumed) == before->done) {
        resumed.GoTo(before->place);
        if (DoneBy(resumed) == before->done) {
          EXPECT_EQ(Differences(before->facts, Choices(resumed)), "");
        }
      }
      for (const std::string& event : after.done) {
        if (resumed.IsDone(event)) continue;
        event.starts_with("win_") ? WinHalfDone(other_game, event) : resumed.Play(event);
      }
      if (after.place.empty()) return;
      if (other_game.session().item_use.UseItemLock) resumed.CloseViews();  // an overlay is up
      resumed.GoTo(after.place);
      EXPECT_EQ(Differences(after.facts, TakeSnapshot(resumed)), "");
      EXPECT_TRUE(DoneBy(resumed) == after.done);
    } catch (const PlayerIsStuck& stuck) {
      ADD_FAILURE() << stuck.what();
    }
  }

  const std::string chapter = ToString(GetParam().chapter);
  TestGame game;
  TestGame other_game;
  Walkthrough walk{game, {.level = GetParam().chapter}};
  Player& live = walk.player;
  EventList story;
};

TEST_P(QuitAnywhere, AndGoOn) {
  other_game.Do([this] { other_game.game().AddProfile("Ada"); });
  walk.NewGame();
  story = walk.Stretch();
  const EventList stretch = OwnStretch();
  ASSERT_FALSE(stretch.empty());
  if (GetParam().number > 0) game.Run("jump " + chapter + " " + stretch.front());

  for (const std::string& event : stretch) {
    SCOPED_TRACE(event);
    if (!live.IsDone(event)) PlayAndQuit(event);
  }
}

std::vector<Stretch> Stretches() {
  std::vector<Stretch> stretches;
  for (int number = 0; number < kMainStretches; ++number) {
    stretches.push_back({LevelId::kLevel, number, kMainStretches});
  }
  for (int number = 0; number < kBonusStretches; ++number) {
    stretches.push_back({LevelId::kLevelExt, number, kBonusStretches});
  }
  return stretches;
}

// The main chapter's keep their old names: Stretch/QuitAnywhere.AndGoOn/7.
INSTANTIATE_TEST_SUITE_P(Stretch, QuitAnywhere, testing::ValuesIn(Stretches()),
                         [](const auto& row) {
                           const std::string number = std::to_string(row.param.number);
                           return row.param.chapter == LevelId::kLevel ? number : "bonus_" + number;
                         });

struct SplitGroup {
  LevelId chapter;
  const char* first;  // of one of its `event_groups`
};

class SplitSave : public testing::TestWithParam<SplitGroup> {};

// The game never saves the first of a group of events that it marks in one step without the rest,
// but an older build did after a jump into one. Such a save goes on from before the group, which
// can be played.
TEST_P(SplitSave, GoesOnFromBeforeTheGroup) {
  const std::string first = GetParam().first;
  const std::string chapter = ToString(GetParam().chapter);
  TestGame game;
  Walkthrough walk(game, {.level = GetParam().chapter, .skips_videos = true, .wants_tips = false});
  walk.NewGame();
  game.Run("jump " + chapter + " " + first);
  const auto& groups = game.session().level.chapter().event_groups;
  const auto group = std::ranges::find(
      groups, first, [](const EventGroup& one) { return std::string(one.first); });
  ASSERT_NE(group, groups.end());
  const EventList events = walk.Stretch(group->first, group->last);

  SavedState save = game.game().kx_global;
  save.Current().events.at(first).done = true;
  StartOn(game, save.ToValue().Dump());
  walk.player.Run("resume " + chapter + "\n settle");
  for (const std::string& event : events) EXPECT_FALSE(walk.player.IsDone(event)) << event;
  walk.Play(events);
  for (const std::string& event : events) EXPECT_TRUE(walk.player.IsDone(event)) << event;
}

INSTANTIATE_TEST_SUITE_P(Groups, SplitSave,
                         testing::Values(SplitGroup{LevelId::kLevel, "win_secretdoor"},
                                         SplitGroup{LevelId::kLevel, "use_mitten"},
                                         SplitGroup{LevelId::kLevelExt, "use_lizardext"},
                                         SplitGroup{LevelId::kLevelExt, "use_cureext"}),
                         [](const auto& row) {
                           return ToString(row.param.chapter) + "_" + row.param.first;
                         });

}  // namespace
}  // namespace ashenveil
