#include "tests/monkey/visit.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/interface/interface.h"
#include "game/rules/minigames.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr char kTalkInput[] = "obj_int_dialog_character_input";

constexpr int kRounds = 6;
constexpr int kMostGestures = 60;  // of a round
constexpr int kMostClosings = 30;
// A run of the balance game holds the HUD until she falls or gets across, which is soon.
constexpr int kMostWaitsForTheHud = 60;  // of half a second
constexpr int kScenePasses = 20;
constexpr int kOmissionOdds = 8;
constexpr int kNewGameEvery = 14;
constexpr int kTutorialEvents = 30;
constexpr int kStride = 101;  // a prime, so that a few visits already spread over the whole story

Options OptionsFor(int number) {
  const int width = number % 3 == 0 ? 1024 : 1366;
  return {
      .config = {{"window.width", width}, {"window.height", 768}}, .seed = number, .drive = true};
}

bool IsWin(const std::string& event) { return event.starts_with("win_"); }

}  // namespace

Visit::Visit(LevelId level, int number, std::optional<size_t> point)
    : number_(number),
      point_(point),
      random_(number),
      game_(AllLevels(), OptionsFor(number)),
      walk_(game_, {.level = level, .skips_videos = true, .skips_puzzles = true}) {
  game_.on_error = [this](const std::string& line) {
    if (monkey_.on_deed) monkey_.on_deed("ERROR " + line);
    if (!std::ranges::count(faults_, line)) faults_.push_back(line);
  };
}

void Visit::Narrate() {
  monkey_.on_deed = [this](const std::string& deed) {
    fmt::print("{:7} {:22} {}\n", game_.engine().ticks(), player_.Place(), deed);
  };
}

std::vector<std::string> Visit::Go(int events_after) {
  try {
    Begin();
    if (start_.empty()) return faults_;  // a point past the end of the story
    for (int round = 0; round < kRounds && !NextEvent().empty(); ++round) {
      LeadToNextEvent();
      // A quit on the spot must not change what the place allows, whoever has left it.
      if (round == 0 && player_.InChapter()) walk_.Restart();
      monkey_.Romp(random_.Int(1, kMostGestures));
      CalmDown();
    }
    PlayOn(events_after);
    if (!NextEvent().empty()) walk_.Restart();
  } catch (const PlayerIsStuck& stuck) {
    faults_.push_back(stuck.what());
  }
  return faults_;
}

// Every other visit goes to a scene, a game or a puzzle. Some begin a new game, for its tips.
void Visit::Begin() {
  walk_.NewGame();
  story_ = walk_.Stretch();
  if (point_ && *point_ > 0) {  // the first point is a new game, as visit 0 always is
    if (*point_ >= story_.size()) return;
    start_ = story_[*point_];
    JumpToStart();
    return SetMode(random_.Pick(gamemode_types));
  }
  if (number_ % kNewGameEvery == 0) {
    start_ = story_.front();
    monkey_.Romp(kMostGestures);
    CalmDown();
    return PlayOn(random_.Int(0, kTutorialEvents));
  }
  EventList stops = story_;
  if (number_ % 2 == 1) std::erase_if(stops, std::not_fn(IsWin));
  start_ = stops[number_ / 2 * kStride % stops.size()];
  JumpToStart();
  SetMode(random_.Pick(gamemode_types));
}

void Visit::SetMode(const std::string& mode) {
  player_.Command("call common.UpdateGameMode(\"" + mode + "\")");
}

// Play never stops before an event that comes along with another, so that is no place to begin.
// A jump into events that are marked in one step lands before the first of them, which begins.
void Visit::JumpToStart() {
  for (auto event = std::ranges::find(story_, start_); event != story_.end(); ++event) {
    player_.Run("jump " + ToString(player_.habits().level) + " " + *event + "\n settle");
    start_ = game_.session().level.FirstOfGroup(*event);
    if (!std::ranges::count(player_.PossibleEvents(), start_)) continue;
    const HintRecord& hint = *game_.session().progress.FindHint(start_);
    const Obj target = game_.scene()[hint.type == HintType::kGet ? hint.get_obj : hint.use_place];
    if (IsWin(start_) || (target.input() && target.Handler(Slot::kDown))) return;
  }
}

void Visit::LeadToNextEvent() {
  const std::string event = NextEvent();
  if (monkey_.on_deed) monkey_.on_deed("-- to " + event);
  const std::string place = PlaceOfEvent(game_.session(), event);
  if (place.empty()) return;
  // A scene left with nothing more to find ends as it is entered again.
  if (!player_.WalkUpTo(event) && !player_.IsDone(event)) player_.GoTo(place);
  monkey_.Learn(SolutionOf(event));
  // Or the monkey would never find the skip button charged.
  if (!game_.session().minigames.current_mg().empty() && random_.Int(1, kRounds) == 1) {
    player_.Command(fmt::format("wait {}", game_.session().interface.ButtonSkipGetTime()));
  }
}

// ---- Afterwards ----

void Visit::CalmDown() {
  if (monkey_.on_deed) monkey_.on_deed("-- calming down");
  for (int closings = 0; closings < kMostClosings; ++closings) {
    if (game_.engine().closing() || !player_.InChapter()) ComeBackFromMenu();
    if (NextEvent().empty()) return;
    player_.Command("wait 0.6");  // for a window in flight
    player_.Command("settle");
    if (!player_.InChapter()) continue;
    // A click puts down what is still on the pointer.
    if (!game_.engine().input.dragged().empty()) {
      player_.Command("click 512,5");
      continue;
    }
    if (CloseWhatItOpened()) continue;
    player_.Settle();
    // A board laid over a talk, such as the riddles, is the player's to answer, as it would be.
    if (!game_.scene()[kTalkInput].children().empty()) return;
    if (!player_.InChapter() || game_.session().interface.DialogWaitsForPlayer()) continue;
    // The player, too, waits for what holds the HUD to let go.
    for (int waits = 0; waits < kMostWaitsForTheHud && !HudTakesInput(); ++waits) {
      player_.Command("wait 0.5");
    }
    if (!monkey_.WayOut()) return;
  }
  player_.Fail("what the monkey opened does not close");
}

bool Visit::HudTakesInput() { return game_.scene()[kx_interface_internal].input(); }

// There it may have quit, begun anew or deleted the profile.
void Visit::ComeBackFromMenu() {
  if (!game_.engine().closing()) player_.Command("settle");
  game_.Restart();
  if (NextEvent().empty()) return;
  if (!game_.Try("resume " + ToString(player_.habits().level))["ok"].AsBool()) JumpToStart();
}

bool Visit::CloseWhatItOpened() {
  if (player_.Room() == "rm_credits") player_.Command("wait 4");  // for its button
  const std::optional<Vec> button = monkey_.WayOut();
  if (button) player_.Command(fmt::format("click {},{}", button->x, button->y));
  return button.has_value();
}

void Visit::PlayOn(int events) {
  SetMode("casual");  // not every mode has a skip button
  for (; events > 0 && !NextEvent().empty(); --events) {
    const std::string event = NextEvent();
    if (monkey_.on_deed) monkey_.on_deed("-- playing " + event);
    if (PlaceOfEvent(game_.session(), event).starts_with("ho_")) FinishScene(event);
    player_.Play(event);
  }
}

// A scene has no skip button, and its solution is for one that nobody has touched: what cannot be
// done any more is passed over. So is a move now and then, to get back in step with a scene that
// is in the middle of something.
void Visit::FinishScene(const std::string& event) {
  player_.GoTo(PlaceOfEvent(game_.session(), event));
  for (int pass = 0; pass < kScenePasses; ++pass) {
    for (const std::string& move : SolutionOf(event)) {
      if (player_.IsDone(event)) return;
      if (pass > 0 && random_.Int(1, kOmissionOdds) == 1) continue;
      player_.Settle();
      game_.Try(move);
    }
    player_.Settle();
  }
}

std::vector<std::string> Visit::SolutionOf(const std::string& event) {
  const HintRecord* hint = game_.session().progress.FindHint(event);
  if (!hint || !IsWin(event)) return {};
  return SolutionLines(player_.habits().level, event, *hint);
}

std::string Visit::NextEvent() const {
  const auto next =
      std::ranges::find_if(story_, [this](const auto& event) { return !player_.IsDone(event); });
  return next == story_.end() ? "" : *next;
}

}  // namespace ashenveil
