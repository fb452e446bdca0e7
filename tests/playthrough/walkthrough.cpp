/*
 * Turns a chapter's list of events into a run of the game. Stretch and EventsOf choose events in
 * story order, and both ways of playing pass each event through PlayOne, which skips finished
 * ones, calls the hooks and, if asked, restarts the game afterwards. A restart compares snapshots
 * from before and after, so the views have to be brought into a state that can come back before
 * the first is taken.
 */
#include "tests/playthrough/walkthrough.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/rules/item_use.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/snapshot.h"

namespace ashenveil {

void Walkthrough::NewGame(GameMode mode) {
  Game& game = player.game().game();
  player.game().Do([&] {
    // The profile comes first and the mode is set before play begins, all within one Do.
    game.AddProfile("Ada");
    game.kx_global.gamemode = mode;
    game.Play(*ProgressOf(player.habits().level));
  });
}

EventList Walkthrough::Stretch(const std::string& from, const std::string& to) const {
  EventList story = player.session().level.progress_names;
  std::erase_if(story, [](const std::string& event) { return event.starts_with("tutorial_"); });
  const auto first = from.empty() ? story.begin() : std::ranges::find(story, from);
  if (first == story.end()) throw PlayerIsStuck("the story has no event " + from);
  // The search starts at the first event, so an end that lies before the start throws as well.
  // Both ends are included: from "b" to "c" in a, b, c, d gives b and c.
  const auto last = to.empty() ? story.end() - 1 : std::find(first, story.end(), to);
  if (last == story.end()) throw PlayerIsStuck("the story does not go on to " + to);
  return {first, last + 1};
}

EventList Walkthrough::EventsOf(const std::vector<std::string>& places) const {
  Session& session = player.session();
  for (const std::string& place : places) {
    // A misspelt place would otherwise just give a shorter or empty list, and the run would pass
    // without playing it.
    if (!session.level.FindPlace(place)) throw PlayerIsStuck("the chapter has no place " + place);
  }
  const auto is_wanted = [&](const std::string& place) {
    return std::ranges::count(places, place);
  };
  EventList events = Stretch();
  std::erase_if(events, [&](const std::string& event) {
    const std::string place = PlaceOfEvent(session, event);
    const HintRecord* hint = session.progress.FindHint(event);
    // A close-up also stays if its hint's room was asked for. Scenes and mini-games in that room
    // do not, as their names lack the "zz_".
    return !is_wanted(place) && !(hint && place.starts_with("zz_") && is_wanted(hint->room));
  });
  return events;
}

void Walkthrough::Play(const EventList& events) {
  for (const std::string& event : events) PlayOne(event);
}

void Walkthrough::PlayWithJumps(const EventList& events) {
  const EventList story = Stretch();
  const auto is_done = [this](const std::string& event) { return player.IsDone(event); };
  for (const std::string& event : events) {
    const auto at = std::ranges::find(story, event);
    // No jump is made when everything earlier is done, so neighbouring events follow on from the
    // game as it stands.
    if (!std::all_of(story.begin(), at, is_done)) {
      player.Command("jump " + ToString(player.habits().level) + " " + event);
      // Which lands before the events that are marked in one step with it.
      const auto first = std::ranges::find(story, player.session().level.FirstOfGroup(event));
      std::for_each(first, at, [this](const std::string& earlier) { PlayOne(earlier); });
    }
    PlayOne(event);
  }
}

void Walkthrough::PlayOne(const std::string& event) {
  // A finished event returns before the hooks, so they see just the events that are really played.
  if (player.IsDone(event)) return;
  if (before_event) before_event(event);
  // A player spends minutes in a scene of hidden things, so it is seen at every find.
  player.before_press = {};
  if (player.on_sight) {
    player.before_press = [this, event, presses = 0]() mutable {
      // The counter starts anew with each event and counts presses in "ho_" rooms. Each sight is
      // taken before a press: the first press gives none, the second gives "_find01", which shows
      // the result of the first.
      if (!player.Room().starts_with("ho_") || presses++ == 0) return;
      player.on_sight(fmt::format("{}_find{:02}", event, presses - 1));
    };
  }
  player.Play(event);
  player.before_press = {};
  if (after_event) after_event(event);
  // Outside the chapter, or in a room the level does not know, there is nothing to resume into.
  if (restarts && player.InChapter() && player.session().level.HasRoom(player.Room())) Restart();
}

// A restart closes every view. A finished one cannot be opened again, and a puzzle's overlay is
// not up when its close-up is.
void Walkthrough::ShowWhatCanComeBack() {
  const std::string place = player.Place();
  const bool reopens = player.CanReach(place);
  if (reopens && !player.session().item_use.UseItemLock) return;
  player.CloseViews();
  if (reopens) player.GoTo(place);
}

void Walkthrough::Restart() {
  ShowWhatCanComeBack();
  const Snapshot before = TakeSnapshot(player);
  const std::string room = player.Room();
  const std::string place = player.Place();
  player.game().Restart();
  player.Run("resume " + ToString(player.habits().level) + "\n settle");
  // If the game resumes in another room, the player is not walked back, so that the walk cannot
  // hide the difference.
  if (player.Room() == room) player.GoTo(place);
  const std::string differences = Differences(before, TakeSnapshot(player));
  if (!differences.empty()) player.Fail("a restart after it changes the game:" + differences);
}

}  // namespace ashenveil
