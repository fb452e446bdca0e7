#include "game/frames/story_event.h"

#include <utility>

#include "game/frames/chapter.h"
#include "game/frames/story_place.h"
#include "game/rules/cursors.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/remarks.h"
#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/shell/event_queue.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

std::string DefaultTarget(EventKind kind, const std::string& place, const std::string& event) {
  switch (kind) {
    case EventKind::kOpening: return "";
    case EventKind::kGame: return "mg_" + place;
    case EventKind::kGet: return "spr_" + place + "_" + GetObjectName(event);
    case EventKind::kUse: return "gfx_" + place + "_" + GetObjectName(event) + "_zone";
    default: return "gfx_" + place + "_" + event + "_zone";
  }
}

HintType HintTypeOf(EventKind kind) {
  switch (kind) {
    case EventKind::kGet: return HintType::kGet;
    case EventKind::kUse: return HintType::kUse;
    case EventKind::kGame: return HintType::kWin;
    default: return HintType::kClick;
  }
}

Cursor CursorOf(EventKind kind) {
  switch (kind) {
    case EventKind::kGet: return CURSOR_GET;
    case EventKind::kUse: return CURSOR_USE;
    case EventKind::kTalk: return CURSOR_TALK;
    default: return CURSOR_HAND;
  }
}

bool IsWin(EventKind kind) { return kind == EventKind::kPuzzle || kind == EventKind::kGame; }

}  // namespace

StoryEvent::StoryEvent(StoryPlace& place, EventKind kind, std::string name)
    : place_(place),
      session_(place.session),
      kind_(kind),
      name_(std::move(name)),
      target_(DefaultTarget(kind, place.token(), name_)),
      keeps_target_(kind == EventKind::kGame) {}

StoryEvent& StoryEvent::Append(Effect& effects, const Effect& more) {
  effects += more;
  return *this;
}

StoryEvent& StoryEvent::Runs(const Steps& steps) {
  steps_ += steps;
  return *this;
}

StoryEvent& StoryEvent::Plays(const std::string& object, const std::string& clip) {
  return Runs(Steps().Play(object, clip));
}

StoryEvent& StoryEvent::Sound(const std::string& sound) {
  sound_ = sound;
  return *this;
}

StoryEvent& StoryEvent::LeadsTo(const std::string& event) {
  leads_to_ = event;
  return *this;
}

StoryEvent& StoryEvent::Completes(const EventList& events) {
  completes_.insert(completes_.end(), events.begin(), events.end());
  return *this;
}

StoryEvent& StoryEvent::Flow(const Effect& flow) {
  flow_ = flow;
  return *this;
}

// Though it is done only once its steps have played, her words for it come as they start.
StoryEvent& StoryEvent::HappensAfter(const Steps& steps) {
  return Flow(All([this] { place_.StepBegins(*this); }, Locked(steps, [this] { Happen(); })));
}

StoryEvent& StoryEvent::Target(const std::string& object) {
  target_ = object;
  return *this;
}

StoryEvent& StoryEvent::KeepsTarget() {
  keeps_target_ = true;
  return *this;
}

StoryEvent& StoryEvent::FliesFrom(const std::string& object) {
  flies_from_ = object;
  return *this;
}

StoryEvent& StoryEvent::KeepsItem() {
  keeps_item_ = true;
  return *this;
}

StoryEvent& StoryEvent::ByCodeOnly() {
  by_code_only_ = true;
  return *this;
}

StoryEvent& StoryEvent::CustomHint(Callback hint) {
  custom_hint_ = std::move(hint);
  return *this;
}

std::string StoryEvent::Subject() const { return GetObjectName(name_); }
std::string StoryEvent::Item() const { return "inv_" + NamePiece(name_, 1); }
bool StoryEvent::IsDone() const { return session_.progress.IsMet(name_); }

std::string StoryEvent::FirstLook() const {
  // A puzzle that lays itself out in the close-up waits for the player though nothing takes a
  // click.
  const bool laid_out = IsWin(kind_) && place_.PuzzleIsPlayable();
  if (IsDone() || running_) return "";
  if (!laid_out && !session_.scene.Maybe(target_).input()) return "";
  // Her own words for it say what it wants, which holds whether or not the thing is in the bar.
  // A step that code runs (a paper to read, whose own click opens it) has only those.
  if (by_code_only_) return OwnLook();
  if (std::string look = OwnLook(); !look.empty()) return look;
  // A drop zone's remark is for what does not fit; of what does, she knows she has it.
  if (kind_ == EventKind::kUse && session_.smart_hints.SmartHint_IsInvItemUsable(Item()))
    return StoryPlace::kCarried;
  if (kind_ == EventKind::kUse && !on_click_) return "need_" + Subject();
  return "";
}

std::string StoryEvent::OwnLook() const {
  const std::string look = "look_" + name_;
  return session_.engine.strings.Has("bbt_" + look) ? look : "";
}

std::string StoryEvent::OwnDoing() const {
  const std::string doing = "do_" + name_;
  return session_.engine.strings.Has("bbt_" + doing) ? doing : "";
}

bool StoryEvent::WaitsToBeTaken() const {
  return kind_ == EventKind::kGet && !IsDone() && !running_ && !by_code_only_ &&
         session_.scene.Maybe(target_).input();
}

bool StoryEvent::CanBeDoneNow() const {
  return kind_ != EventKind::kUse || session_.smart_hints.SmartHint_IsInvItemUsable(Item());
}

std::string StoryEvent::SoundName() const {
  const bool has_sound =
      kind_ != EventKind::kOpening && kind_ != EventKind::kTalk && kind_ != EventKind::kGame;
  return sound_.value_or(has_sound ? "aud_" + name_ + "_" + place_.SoundSuffix() : "");
}

void StoryEvent::Register() {
  Chapter::Of(session_).events[name_] = this;
  Subscribe();
  session_.engine.actions.Add(place_.ModuleName() + "." + name_, [this](const Value&) { Run(); });
  if (kind_ == EventKind::kOpening) return;

  HintRecord record = place_.Whereabouts();
  record.type = HintTypeOf(kind_);
  (kind_ == EventKind::kGet ? record.get_obj : record.use_place) = target_;
  if (kind_ == EventKind::kUse) record.inv_obj = Item();
  record.customhint = custom_hint_;
  record.run = [this] { Run(); };
  session_.progress.AddHint(name_, std::move(record));
  if (!by_code_only_ && !IsWin(kind_)) Bind();
}

// The event's own channel carries all four stages: a load replays it, and a plain get fires it.
void StoryEvent::Subscribe() {
  const auto stage = [this](const std::string& channel, const std::string& room,
                            const Callback& handler) {
    const Callback guarded = [this, handler] {
      if (Applies()) handler();
    };
    session_.queue.AddSubscriber(name_, guarded, room);
    session_.queue.AddSubscriber(name_ + channel, guarded, room);
  };
  const std::string room = place_.BoundRoom();
  stage("_inv", kInstant, [this] { MoveItem(); });
  stage("_beg", room, [this] {
    RemoveTarget();
    begins_.Apply(session_);
  });
  stage("_end", room, [this] {
    leaves_.Apply(session_);
    place_.AfterEnd(*this);
  });
  stage("_end", kInstant, [this] { unlocks_.Apply(session_); });
}

// A load also replays a puzzle that has only been started.
bool StoryEvent::Applies() const { return !IsWin(kind_) || running_ || IsDone(); }

void StoryEvent::Bind() {
  const Obj target = session_.scene[target_];
  session_.cursors.ShowOver(target, CursorOf(kind_));
  if (kind_ != EventKind::kUse) {
    target.OnDown([this] { Run(); });
  } else {
    target.OnDown([this] { on_click_.value_or(Bbt("need_" + Subject())).Apply(session_); });
  }
}

void StoryEvent::CheckNames() const {
  Engine& engine = session_.engine;
  std::vector<Need> needs =
      All(begins_, leaves_, unlocks_, then_, on_click_.value_or(Effect()), flow_.value_or(Effect()))
          .needs();
  needs.insert(needs.end(), steps_.needs().begin(), steps_.needs().end());
  needs.push_back({target_});
  place_.CheckNeeds(needs);
  if (kind_ == EventKind::kUse && !on_click_ && !by_code_only_)
    engine.strings.Get("bbt_need_" + Subject());
}

void StoryEvent::MoveItem() {
  if (kind_ == EventKind::kGet) {
    Chapter::Of(session_).items.Give(name_, Subject(), flies_from_.value_or(target_));
    place_.AfterGive(*this);
  } else if (kind_ == EventKind::kUse && !keeps_item_) {
    session_.item_use.ProcessMultiUseAll(Item(), Subject());
  }
}

// A pick-up itself goes with its flight; what goes here is its twin for the hint.
void StoryEvent::RemoveTarget() {
  if (keeps_target_) return;
  if (kind_ != EventKind::kGet) return session_.scene[target_].Delete();
  session_.scene.Maybe("gfx_" + GetObjectName(target_)).Delete();
}

void StoryEvent::Run() {
  if (IsDone()) return;
  if (flow_) return flow_->Apply(session_);

  if (kind_ == EventKind::kGet) session_.scene[flies_from_.value_or(target_)].Show().SetAlp(1);
  const bool at_once = steps_.empty() && (kind_ == EventKind::kGet || kind_ == EventKind::kOpening);
  if (at_once) {
    place_.StopSaying(*this);
    if (sound_ && !sound_->empty()) session_.sounds.SoundSfx(*sound_);
    MarkDone();
    session_.queue.CallEventHandler(name_);
    return FollowUp();
  }

  Begin();
  session_.locks.Lock(true);
  if (const std::string sound = SoundName(); !sound.empty()) session_.sounds.SoundSfx(sound);
  steps_.Run(session_, [this] { Finish(); });
}

// Her line about it stays up while it plays out: what the player sees is the answer to it.
void StoryEvent::Begin() {
  place_.StepBegins(*this);
  said_before_ = session_.remarks.Shown();
  running_ = true;
  if (kind_ == EventKind::kUse) session_.scene[Item()].Hide();
  session_.queue.CallEventHandler(name_ + "_inv");
  session_.queue.CallEventHandler(name_ + "_beg");
}

void StoryEvent::Finish() {
  if (kind_ == EventKind::kUse) session_.scene[Item()].Show();
  if (IsWin(kind_)) place_.BeforeWin(*this);
  if (leads_to_.empty()) MarkDone();
  // Other places listen to a mini-game's own channel, and to that of a first visit.
  const bool whole = kind_ == EventKind::kGame || kind_ == EventKind::kOpening;
  session_.queue.CallEventHandler(whole ? name_ : name_ + "_end");
  running_ = false;
  session_.locks.Lock(false);
  FollowUp();
}

void StoryEvent::Happen() {
  Begin();
  Finish();
}

void StoryEvent::MarkDone() {
  for (const StoryEvent* leader : place_.Owner().LeadersOf(name_)) {
    if (!leader->IsDone()) session_.progress.SetEventDone(leader->name_);
  }
  for (const std::string& event : completes_) {
    if (!session_.progress.IsMet(event)) session_.progress.SetEventDone(event);
  }
  session_.progress.SetEventDone(name_);
  Chapter::Of(session_).restrictions.Refresh();
}

void StoryEvent::FollowUp() {
  const int said = session_.remarks.Shown();
  place_.CloseWhenComplete(*this);
  if (kind_ == EventKind::kOpening) session_.remarks.ShowBbtOpn(place_.name());
  place_.AfterPlay(*this);
  then_.Apply(session_);
  if (!leads_to_.empty()) RunEvent(leads_to_).Apply(session_);
  // What the step itself has her say is hers to read; what the place still wants can wait.
  if (session_.remarks.Shown() == said) place_.SayWhatItWaitsFor(/*after_step=*/true);
  // Done, and with nothing said since, her line about it is out of date.
  if (session_.remarks.Shown() == std::exchange(said_before_, -1)) place_.StopSaying(*this);
}

}  // namespace ashenveil
