#include "game/frames/story_place.h"

#include <algorithm>

#include "game/frames/chapter.h"
#include "game/frames/puzzle.h"
#include "game/rules/cursors.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/minigames.h"
#include "game/rules/puzzle_overlays.h"
#include "game/rules/remarks.h"
#include "game/shell/event_queue.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/news.h"

namespace ashenveil {

// A puzzle inside a close-up: when it becomes playable, and its buttons.
class StoryPlace::Nested : public Service {
 public:
  Nested(Session& owner, std::unique_ptr<Puzzle> puzzle, PuzzleSetup setup, StoryEvent& win)
      : Service(owner), puzzle_(std::move(puzzle)), setup_(std::move(setup)), win_(win) {
    puzzle_->OnWin([this] {
      if (setup_.panel) session.minigames.MiniGameHide(puzzle_->name(), /*with_win_sound=*/true);
      session.item_use.UseItemLock = false;  // the win may take the overlay away unclosed
      win_.Run();
    });
    puzzle_->OnFlourish([this] { win_.place_.StepBegins(win_); });
  }

  void Init() override {
    if (setup_.needs.empty()) return Unlock();
    for (const std::string& event : setup_.needs) {
      for (const std::string& channel : {event, event + "_end"}) {
        session.queue.AddSubscriber(channel, [this] { Unlock(); });
      }
    }
  }

  // As the close-up opens, and as the last piece is put in.
  void Present() {
    if (win_.IsDone()) return;
    puzzle_->Load();
    if (!Playable()) return;
    puzzle_->Start();
    if (setup_.overlay) {
      if (setup_.opens_itself) session.overlays.mmgZoomShow(win_.name());
    } else if (setup_.panel) {
      session.minigames.MiniGameShow(puzzle_->name());
    }
  }

  void Withdraw() {
    puzzle_->Leave();
    if (Playable() && setup_.panel) session.minigames.MiniGameHide(puzzle_->name());
  }

  bool Needs(const std::string& event) const { return std::ranges::count(setup_.needs, event) > 0; }
  bool Playable() const {
    return session.progress.CheckRequirements(setup_.needs) && !win_.IsDone();
  }
  Puzzle& puzzle() { return *puzzle_; }

 private:
  void Unlock() {
    if (!session.progress.CheckRequirements(setup_.needs) || std::exchange(unlocked_, true)) return;
    scene[win_.target()].Enable();
    if (setup_.overlay) session.overlays.mmgZoomInit(win_.name(), puzzle_->OverlayHooks());
  }

  std::unique_ptr<Puzzle> puzzle_;
  PuzzleSetup setup_;
  StoryEvent& win_;
  bool unlocked_ = false;
};

StoryPlace::StoryPlace(Session& owner, std::string name)
    : Place(owner, std::move(name)), token_(LastNamePiece(this->name())) {
  session.news.room_entered.Listen([this](const std::string&) { said_ = said_for_ = ""; });
}

StoryPlace::~StoryPlace() = default;

StoryEvent& StoryPlace::AddEvent(EventKind kind, const std::string& event) {
  return events_.emplace_back(*this, kind, event);
}

StoryEvent& StoryPlace::Get(const std::string& item) {
  return AddEvent(EventKind::kGet, "get_" + item);
}

StoryEvent& StoryPlace::Use(const std::string& subject) {
  return AddEvent(EventKind::kUse, "use_" + subject);
}

StoryEvent& StoryPlace::Click(const std::string& event) {
  return AddEvent(EventKind::kClick, event);
}

StoryEvent& StoryPlace::Win(std::unique_ptr<Puzzle> puzzle, PuzzleSetup setup) {
  StoryEvent& win = AddEvent(EventKind::kPuzzle, "win_" + puzzle->name());
  puzzle_ = std::make_unique<Nested>(session, std::move(puzzle), std::move(setup), win);
  return win;
}

void StoryPlace::Note(const std::string& small, const std::string& large,
                      const std::string& remark) {
  session.notes.NoteInit(small, large, {.remark = remark});
}

void StoryPlace::Sights(std::initializer_list<const char*> sights) {
  for (const char* sight : sights) Idle("gfx_" + token_ + "_" + sight, Bbt(token_ + "_" + sight));
}

void StoryPlace::AddIdle(const std::string& object, const Effect& effect) {
  session.cursors.ShowOver(scene[object], CURSOR_HAND);
  scene[object].OnDown([this, effect] { effect.Apply(session); });
  needs_.insert(needs_.end(), effect.needs().begin(), effect.needs().end());
}

void StoryPlace::Listen(const std::string& event, const Effect& effect, const std::string& room) {
  // A load also replays a scene or a game that has only been started.
  const Effect answer = event.starts_with("win_") ? IfDone({event}, effect) : effect;
  // Played live, most events fire only their stages.
  for (const std::string& channel : {event, event + "_end"}) {
    session.queue.AddSubscriber(
        channel, [this, answer] { answer.Apply(session); }, room.empty() ? kInstant : room);
  }
  needs_.insert(needs_.end(), effect.needs().begin(), effect.needs().end());
}

void StoryPlace::Restrict(Restriction restriction, StorySpan span) {
  Chapter::Of(session).restrictions.During(restriction, std::move(span));
}

void StoryPlace::RegisterEvents() {
  for (StoryEvent& event : events_) event.Register();
  if (puzzle_) puzzle_->Init();
}

bool StoryPlace::IsDone(const std::string& event) const { return session.progress.IsMet(event); }

void StoryPlace::SayWhatItWaitsFor(bool after_step) {
  // A puzzle laid out in it may hold the player's input while it shows its first move.
  if (!IsInView() || (session.locks.IsBusy() && !PuzzleIsPlayable())) return;
  const auto [line, event] = WhatItWaitsFor();
  if (!event) return;
  // Of what she carries she names the thing, so two such lines are two different ones.
  const std::string carried = line == kCarried ? engine.strings.Get("pop_" + event->Item()) : "";
  if (line + carried == said_ && !after_step && LineIsUp()) return;
  Say(line, carried, *event);
}

void StoryPlace::Say(const std::string& line, const std::string& carried, const StoryEvent& event) {
  said_ = line + carried;
  said_for_ = event.name();
  if (line == kAnyPickUp) {
    session.remarks.ShowBbtInTurn(line, kAnyPickUpVariants);
  } else if (line == kCarried) {
    session.remarks.ShowBbtNaming(line, carried);
  } else {
    session.remarks.ShowBbt(line);
  }
  said_as_ = session.remarks.Shown();
}

bool StoryPlace::LineIsUp() const {
  return !said_for_.empty() && session.remarks.Shown() == said_as_ &&
         session.text_display.BBTIsUp();
}

// What the player can do at once comes before what wants a thing yet to be found.
std::pair<std::string, const StoryEvent*> StoryPlace::WhatItWaitsFor() const {
  for (const StoryEvent& event : events_) {
    std::string line = event.FirstLook();
    if (!line.empty() && event.CanBeDoneNow()) return {line, &event};
  }
  // A pick-up with no words of its own is pointed out all the same.
  for (const StoryEvent& event : events_) {
    if (event.WaitsToBeTaken()) return {kAnyPickUp, &event};
  }
  for (const StoryEvent& event : events_) {
    if (std::string line = event.FirstLook(); !line.empty()) return {line, &event};
  }
  return {};
}

bool StoryPlace::PuzzleIsPlayable() const { return puzzle_ && puzzle_->Playable(); }

// Once the player sets about what she asked for, her words are out of date.
void StoryPlace::StopSaying(const StoryEvent& event) {
  if (event.name() != said_for_) return;
  if (LineIsUp()) session.text_display.BBTHide();
  said_for_.clear();
}

// A step with words for itself has her say what is happening while it plays. Otherwise her words
// stay up while the step they asked for plays; words about something else give way to those of the
// step, if it has its own, and what she said she carries is on its way out of the bar.
void StoryPlace::StepBegins(const StoryEvent& event) {
  const std::string doing = event.OwnDoing();
  if (!doing.empty() && said_ == doing && LineIsUp()) return;  // said as its steps began
  if (!doing.empty() && IsInView()) return Say(doing, "", event);
  if (!LineIsUp()) return;
  if (said_for_ == event.name() && !said_.starts_with(kCarried)) return;
  if (const std::string own = event.OwnLook(); !own.empty()) return Say(own, "", event);
  session.text_display.BBTHide();
  said_for_.clear();
}

std::vector<const StoryEvent*> StoryPlace::LeadersOf(const std::string& event) const {
  std::vector<const StoryEvent*> leaders;
  for (const StoryEvent& candidate : events_) {
    if (candidate.leads_to_ != event) continue;
    const auto earlier = Owner().LeadersOf(candidate.name());
    leaders.insert(leaders.end(), earlier.begin(), earlier.end());
    leaders.push_back(&candidate);
  }
  return leaders;
}

// Under test, every name that the place will ever use is looked up before any of it is played.
void StoryPlace::Load() {
  if (!engine.test_mode) return;
  for (const StoryEvent& event : events_) event.CheckNames();
  CheckNeeds(needs_);
  CheckNeeds(All(pre_open_, open_, pre_close_, close_).needs());
}

void StoryPlace::CheckNeeds(const std::vector<Need>& needs) const {
  for (const auto& [object, clip] : needs) {
    const bool has_clip = scene[object].HasClip(clip);  // reports an unknown object
    if (!has_clip && !clip.empty() && scene.Exists(object)) {
      engine.trace.ErrorOnce("missing clip " + clip + " of " + object);
    }
  }
}

// An entry is also the first thing after a load, whichever place it opens.
void StoryPlace::PreOpen() {
  Chapter::Of(session).restrictions.Refresh();
  if (puzzle_) puzzle_->Present();
  pre_open_.Apply(session);
}

void StoryPlace::Open() { open_.Apply(session); }

void StoryPlace::PreClose() {
  if (LineIsUp()) session.text_display.BBTHide();
  said_for_.clear();
  if (puzzle_) puzzle_->Withdraw();
  pre_close_.Apply(session);
}

void StoryPlace::Close() { close_.Apply(session); }

void StoryPlace::Reset() {
  if (puzzle_ && puzzle_->Playable()) puzzle_->puzzle().PressReset();
}

void StoryPlace::Skip() {
  if (puzzle_ && puzzle_->Playable()) puzzle_->puzzle().PressSkip();
}

void StoryPlace::AfterPlay(const StoryEvent& event) {
  if (!puzzle_) return;
  if (event.kind() == EventKind::kPuzzle) puzzle_->puzzle().AfterWin();
  if (puzzle_->Needs(event.name())) puzzle_->Present();
}

}  // namespace ashenveil
