/*
 * Runs the developer panel for one level: it loads the panel's objects, listens for keys, and
 * moves the story forward or back. HotKey sends a key to the common shortcuts, to the rows for
 * full rights or to the review mode. Most story keys end in ProgressExecute, which changes the
 * shared progress record and then calls the handlers of the current room, so that the room follows
 * the record. Story positions count from 1, so an event stands at its position minus one in the
 * list of names. Init must run before keys are handled.
 */
#include "game/developer/panel/cheater.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/developer/story_marks.h"
#include "game/interface/interface.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/timers.h"
#include "game/session.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/place.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

using namespace cheater_keys;

// The level designer's copy marks itself with an object of this width.
constexpr double kEditorMarkerWidth = 829;
constexpr double kSkipLockSeconds = 1.5;
constexpr double kSubroomLabelDelay = 0.625;
constexpr double kSlowMotion = 0.2;

}  // namespace

Cheater::Cheater(Session& owner, DeveloperSetup setup, const PanelBotMaker& bot_maker)
    : session(owner),
      engine(owner.engine),
      scene(owner.scene),
      setup_(setup),
      bot_maker_(bot_maker) {}

// The level's objects go with the level; what is left is to stop listening.
Cheater::~Cheater() = default;

// The panel hears the bus only while its level lasts: a switch drops the marker with every object.
void Cheater::Subscribe(const char* message, std::function<void(const Value&)> handler) {
  // The subscriptions are kept as members, so they last as long as the panel, while the marker
  // check silences them as soon as the level's objects are gone.
  subscriptions_.push_back(
      engine.bus.Subscribe(message, [this, handler = std::move(handler)](const Value& params) {
        if (scene.Exists(life_marker_)) handler(params);
      }));
}

void Cheater::Init() {
  // The marker has to exist before the first message arrives, because the handlers do nothing
  // without it.
  life_marker_ = scene.FreshName("cheater_life_");
  scene.Create(life_marker_, Kind::kHolder);
  scene.Load("assets/developer/panel");
  if (setup_.in_editor) scene.Load("assets/developer/editor");
  // The panel starts hidden, inactive and without input, and hangs on the interface.
  scene["cheater"].SetZ(13).SetVisible(false).SetActive(false).SetInput(false).AttachTo(
      kx_interface);

  InitButtons();
  InitReviewMode();
  InitKeyboard();
  HeightChange();
  ControlButtons(1, 1, 1);
  ButDown();
  // UpdateRoom ignores an empty name, so the room is read here first to give the label and the
  // later handler calls a starting value.
  currentroom = session.room.GetCurrent();
  UpdateRoom(currentroom);

  Subscribe(Event_AltF1, [this](const Value&) { HandleAltF1(); });
  Subscribe(Event_Level_CheatKeyPressed,
            [this](const Value& press) { HotKey(press["key"].AsInt()); });
  onScreen = false;
  DevToolsInit();
  // Last, so that a bot that starts by itself finds the panel ready.
  if (bot_maker_) bot_ = bot_maker_(*this);
  track_objs = {"int_tutorial_impl", "spr_int_tutorial_arrow_1", "spr_int_tutorial_arrow_2"};
  trackFactor = 1;
}

// Full rights need both the launch setting and a marker object whose width rounds to 829. The
// width is measured at the first question and then kept, even as 0 when the marker is missing, so
// a marker that appears later is not noticed.
bool Cheater::IsLdCheater() const {
  if (!editor_super_cheater_width_) {
    const Obj marker = scene.Maybe("editor_super_cheater");
    editor_super_cheater_width_ = marker.Exists() ? marker.draw_width() : 0;
  }
  return std::round(*editor_super_cheater_width_) == kEditorMarkerWidth && setup_.in_editor;
}

bool Cheater::has_game() const { return !session.level.is_inmenunow(); }

const std::vector<std::string>& Cheater::GetProgressNames() const {
  return session.level.progress_names;
}

ProgressRecord& Cheater::GetGlobalProgress() const { return session.kx_global.Current(); }

void Cheater::UpdateRoom(const std::string& room) {
  // An empty name keeps the last known room, and the subroom label is cleared either way.
  if (!room.empty()) currentroom = room;
  scene["txt_cheater_current_room"].SetRawText(currentroom);
  scene["txt_cheater_current_subroom"].SetRawText("");
}

void Cheater::StartUpdateSubroom(const std::string& subroom) {
  const Obj label = scene["txt_cheater_current_subroom"];
  // The label changes after a delay, so the name is captured by value.
  scene["tmr_cheater_subroom"].StartTimer(kSubroomLabelDelay,
                                          [label, subroom] { label.SetRawText(subroom); });
}

void Cheater::UpdateLocks(bool lock, bool room_lock) {
  scene["spr_cheater_current_lock"].SetVisible(lock);
  scene["spr_cheater_current_rmlock"].SetVisible(room_lock);
}

// A rolled-back event starts again as on a first visit: a scene whose win is taken back keeps
// none of its finds, or it could never be won again.
void Cheater::RollBackOne(const std::string& event, EventRecord& record) {
  record = EventRecord{};
  engine.trace.Info("set progress " + event + " done = 0");
}

// Plays forward when first is not after last, or when last is absent; rolls back when first lies
// more than one position beyond last. With first exactly one beyond last, the record stays as it
// is and only the room's handlers run.
void Cheater::ProgressExecute(std::optional<int> first, std::optional<int> last) {
  if (!has_game()) return;
  const std::vector<std::string>& names = GetProgressNames();
  ProgressRecord& progress = GetGlobalProgress();
  const int count = static_cast<int>(names.size());
  // Raised until the room's handlers have run, so that the game can ask, through DeveloperTools,
  // whether the panel is driving the story.
  is_progress_executing_now = true;
  if (first && (!last || *first <= *last)) {
    const int from = std::max(*first, 1);
    // A last position before the first is never reached, and the stretch runs to the end.
    MarkUndone(session, from, last && *last >= from ? std::min(*last, count) : count);
  } else if (first && last && *first > *last + 1) {
    // Goes from the latest event to the earliest and stops before last, which stays done: first 7
    // and last 3 take back 7, 6, 5 and 4.
    for (int i = std::min(*first, count); i >= std::max(*last + 1, 1); --i) {
      EventRecord* record = progress.FindEvent(names[i - 1]);
      if (record && record->done) RollBackOne(names[i - 1], *record);
    }
    // The chapter is built again from its saved story; a replay has no chapter to rebuild.
    const ProgressType type = session.kx_global.currentprogress;
    if (type != ProgressType::kScr) session.game.LevelSwitch(ChapterOf(type));
  }
  if (currentroom.empty()) currentroom = session.room.GetCurrent();
  session.queue.CallRoomEventHandlers(currentroom);
  is_progress_executing_now = false;
}

int Cheater::ProgressFindPosition() const {
  const int found = FirstUndone(session, false);
  // When nothing is left to do, the answer is the last position, not one past it. An empty story
  // gives 0, which ProgressFindName turns into an empty name.
  return found > 0 ? found : static_cast<int>(GetProgressNames().size());
}

std::string Cheater::ProgressFindName() const {
  const int position = ProgressFindPosition();
  return position > 0 ? GetProgressNames()[position - 1] : "";
}

void Cheater::ExecuteOne(int position) { ProgressExecute(position, position); }

void Cheater::ProgressStep() {
  if (!has_game()) return;
  is_progress_executing_now = true;
  // Marks a single event as done without going through ProgressExecute. The room's handlers are
  // called even when nothing was left to mark.
  if (const int first = FirstUndone(session); first > 0)
    MarkDone(session, GetProgressNames()[first - 1]);
  if (currentroom.empty()) currentroom = session.room.GetCurrent();
  session.queue.CallRoomEventHandlers(currentroom);
  is_progress_executing_now = false;
}

void Cheater::InsertFastExecuterFunc(const std::string& event) {
  const std::vector<std::string>& names = GetProgressNames();
  const auto found = std::ranges::find(names, event);
  const int first = has_game() ? FirstUndone(session) : 0;
  if (first > 0 && found != names.end()) {
    // The zero-based index of the event is the position of the one before it, so the event itself
    // is left to be played. With the first undone at 3 and the event at position 7, the call is
    // (3, 6); if the event is itself the first undone, the call is (3, 2) and changes nothing in
    // the record.
    ProgressExecute(first, static_cast<int>(found - names.begin()));
  }
  // The mode lasts for one event and is switched off even when the event was not found.
  InsertFastExecuter = false;
}

// Page Up: takes back the last event played in full rights, else the story's last done one. It
// only writes the record; the rooms show it at the next load.
void Cheater::PageUp() {
  ProgressRecord& progress = GetGlobalProgress();
  // Walking backwards lets entries be erased without skipping any. Tutorial steps and events that
  // are no longer done are dropped on the way.
  for (int i = static_cast<int>(InGameDoneOrder.size()) - 1; i >= 0; --i) {
    const std::string event = InGameDoneOrder[i];
    EventRecord* record = progress.FindEvent(event);
    if (IsTutorialStep(event) || !record || !record->done) {
      InGameDoneOrder.erase(InGameDoneOrder.begin() + i);
      continue;
    }
    // The entry stays in the order list; being undone now, it is dropped at the next press, which
    // moves on to an earlier event.
    record->done = record->start = false;
    record->found.clear();
    record->unmark.clear();
    engine.trace.Info("set progress " + event + " done = 0");
    return;
  }
  // Reached only when the list of played events holds nothing to take back.
  const std::vector<std::string>& names = GetProgressNames();
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    EventRecord* record = progress.FindEvent(*name);
    if (IsTutorialStep(*name) || !record || !record->done) continue;
    record->done = record->start = false;
    record->found.clear();
    record->unmark.clear();
    engine.trace.Info("set progress " + *name + " done = 0");
    return;
  }
}

// Delete: plays the story up to the first event that the room now shown is waiting for.
void Cheater::DeleteKey() {
  const std::vector<std::string>& names = GetProgressNames();
  const ProgressRecord& progress = GetGlobalProgress();
  const std::string shown = session.room.GetCurrent();
  int stop = 0;
  // Written as i + 1 < size so that an empty list does not wrap around, since the index is
  // unsigned.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (IsTutorialStep(names[i])) continue;
    const EventRecord* next = progress.FindEvent(names[i + 1]);
    const HintRecord* hint = session.progress.FindHint(names[i + 1]);
    if (next && !next->done && hint && hint->room == shown) {
      // The position of the event before the one found: if the room waits for the event at
      // position 6, i is 4 and stop is 5. Without a match stop remains 0 and nothing is played.
      stop = static_cast<int>(i) + 1;
      break;
    }
  }
  // Events are played one by one in story order, passing over tutorial steps and those already
  // done, and each call also runs the room's handlers.
  for (int i = 1; i <= stop; ++i) {
    const EventRecord* record = progress.FindEvent(names[i - 1]);
    if (!IsTutorialStep(names[i - 1]) && record && !record->done) ExecuteOne(i);
  }
}

void Cheater::SpaceKey() {
  // Works only while a minigame is current. An open complex item takes the skip, and the room
  // behind it is left alone even if the item's place is not found.
  if (session.minigames.current_mg().empty()) return;
  const std::string complex = session.interface.GetCurrentComplexInv();
  if (!complex.empty()) {
    if (Place* item = session.level.FindPlace(complex)) item->Skip();
    return;
  }
  if (Place* place = session.level.FindPlace(session.room.GetCurrent())) place->Skip();
}

void Cheater::SkipKey() {
  // After one skip further presses are ignored for 1.5 seconds, so a held or repeated key does not
  // skip the next thing as well.
  if (SkipVideoNow) return;
  SkipVideo();
  ProgressRecord& progress = GetGlobalProgress();
  const EventRecord* start = has_game() ? progress.FindEvent("opn_entrypoint") : nullptr;
  // With full rights the opening event is also finished, if still undone. It is marked done before
  // its handler is called, so the handler finds the record already changed.
  if (IsLdCheater() && start && !start->done) {
    session.progress.SetEventDone("opn_entrypoint");
    session.queue.CallEventHandler("opn_entrypoint");
    if (session.hud_handlers.tutorial) session.hud_handlers.tutorial->TutorialDisable();
  }
  SkipVideoNow = true;
  // On the level's clock: the panel's own objects stand still while it is hidden.
  session.timers.StartTimer("tmr_cheater_skip_lock", kSkipLockSeconds,
                            [this] { SkipVideoNow = false; });
}

void Cheater::ScrollLockKey() {
  engine.trace.Info(
      fmt::format("cheater_hotkey_interface_visibility; {}", cheater_hotkey_interface_visibility));
  // Any value other than 1 counts as hidden, so the next press shows the interface; the trace
  // above gives the value before the change.
  const bool show = cheater_hotkey_interface_visibility != 1;
  cheater_hotkey_interface_visibility = show ? 1 : 0;
  session.hud_handlers.InterfaceSetVisible(show);
  scene.Maybe("int_pause").SetVisible(show);
}

void Cheater::TrackSelect(const char* mark) {
  // The selection counts from 1, and 0 means that none is made, so callers must have a selection
  // before coming here.
  const std::string& name = track_objs[track_select - 1];
  const Obj tracked = scene.Maybe(name);
  if (!tracked.Exists()) {
    engine.trace.Info("Error: no such object <" + name + "> press Z again");
    return;
  }
  engine.trace.Info(fmt::format("{}{} @ {} pos_x:{} pos_y:{} ang:{:.2f}", mark, name,
                                tracked.parent(), tracked.pos().x, tracked.pos().y, tracked.ang()));
}

void Cheater::TrackKey(int key) {
  if (track_select == 0) return;
  const Obj tracked = scene.Maybe(track_objs[track_select - 1]);
  if (!tracked.Exists()) return;
  // The shift mode multiplies both kinds of change by ten: a turn grows from 0.01 to 0.1 and a
  // move from 1 to 10 with a trackFactor of 1. The trackFactor itself acts on moves only.
  const double factor = track_shift_on ? 10 : 1;
  const double step = trackFactor * factor;
  switch (key) {
    case 105: tracked.SetAng(tracked.ang() - 0.01 * factor); break;
    case 99: tracked.SetAng(tracked.ang() + 0.01 * factor); break;
    case 104: tracked.SetY(tracked.pos().y - step); break;
    case 98: tracked.SetY(tracked.pos().y + step); break;
    case 100: tracked.SetX(tracked.pos().x - step); break;
    case 102: tracked.SetX(tracked.pos().x + step); break;
    default: break;
  }
}

// The rows that only the level designer's copy reaches. True when the key had a row.
bool Cheater::FullRightsRow(int key) {
  switch (key) {
    case kSpace: SpaceKey(); return true;
    case kPageUp:
      if (has_game()) PageUp();
      return true;
    case kPageDown:
      if (has_game()) {
        if (const int first = FirstUndone(session, true); first > 0) ExecuteOne(first);
      }
      return true;
    case kDelete:
      if (has_game()) DeleteKey();
      return true;
    case kNumLock:
      // Alternates between 1, normal speed, and 2, slow motion.
      slow_motion_ = slow_motion_ % 2 + 1;
      engine.speed = slow_motion_ == 2 ? kSlowMotion : 1;
      engine.trace.Info(slow_motion_ == 2 ? fmt::format("SlowMotion speed >> {}", kSlowMotion)
                                          : "SlowMotion disabled");
      return true;
    case kEnd: session.game.LevelSwitch(LevelId::kLevel); return true;
    case kHome: session.game.LevelSwitch(LevelId::kLevelExt); return true;
    case kScrollLock: ScrollLockKey(); return true;
    case kFastExecution:
    // Only flips the mode; the game reads it through DeveloperTools, and InsertFastExecuterFunc
    // switches it off again.
    case kInsert: InsertFastExecuter = !InsertFastExecuter; return true;
    case 'C':
      keycodes_logging_off = !keycodes_logging_off;
      engine.trace.Info(keycodes_logging_off ? "keycodes_logging_off" : "keycodes_logging_on");
      return true;
    case kShift:
      // A press switches the mode and it stays until the next press; the key need not be held.
      track_shift_on = !track_shift_on;
      engine.trace.Info(track_shift_on ? "track_shift_on" : "track_shift_off");
      return true;
    case 'Z':
      // Steps round the list: with three names, 0 leads to 1 and 3 leads back to 1.
      track_select = track_select % static_cast<int>(track_objs.size()) + 1;
      TrackSelect(">>");
      return true;
    case 'X':
      // Traces the selected object again without moving on to the next, which shows where the
      // tracking keys have put it.
      if (setup_.in_editor && track_select > 0) TrackSelect("||");
      return true;
    case 105:
    case 99:
    case 104:
    case 98:
    case 100:
    case 102: TrackKey(key); return true;
    default: return false;
  }
}

void Cheater::HotKey(int key) {
  if (!keycodes_logging_off) engine.trace.Info(fmt::format("BotLog: CheaterKeyPress {}", key));
  // The first matching branch takes the key, so Q, B and S do not reach the rows for full rights.
  // In review mode this whole block is skipped.
  if (!reviewmode_enabled) {
    if (key == 'Q') {
      if (has_game()) {
        if (const int first = FirstUndone(session, true); first > 0) ExecuteOne(first);
      }
    } else if (key == kTilde) {
      SmartScreenShot();
    } else if (key == 'B') {
      if (has_game() && bot_) bot_->Toggle();
    } else if (key == 'S') {
      SkipKey();
    } else if (key == 'W' && setup_.in_editor) {
      if (session.room.GetCurrent() == "rm_intro") {
        session.interface.DialogVideoHide();
        session.navigation.GotoRoom("rm_menu");
      }
    } else if (IsLdCheater()) {
      // Alt arms the tools for the next key that gets this far, and a second Alt disarms them.
      // That key uses up the arming whether or not it is a digit.
      if (key == kAlt) {
        LdCheaterAlt = !LdCheaterAlt;
      } else if (LdCheaterAlt) {
        LdCheaterAlt = false;
        // Digits 1 to 9 become tool numbers by subtracting '0', so '7' runs tool 7; '0' runs none.
        if (const int number = key - '0'; number >= 1 && number <= 9) RunDevTool(number);
      }
      FullRightsRow(key);
    }
  }
  // Stands outside the check above, so these keys work in review mode too and ReviewMode can still
  // be called while it is on.
  if (key == kPause || key == kF12) {
    ReviewMode();
  } else if (key == kNumPlus || key == kEquals) {
    ReviewMarkUp();
  } else if (key == kNumMinus || key == kMinus) {
    ReviewMarkDown();
  }
}

}  // namespace ashenveil
