/*
 * Plays the game by itself through a chain of timed steps. BotStart sets the run up and takes the
 * first step. BotStep checks for the end, a lock or a tutorial, then BotStepEvent picks the next
 * progress event and tries to bring it about by going to its place, clicking, using an item or
 * skipping. BotStepWait books the next step, and a path that books none ends the run. BotStop does
 * not cancel a booked step, which has to see the cleared flag and give up. What cannot be played
 * goes to BotStepSkip.
 */
#include "game/developer/bot/bot.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "game/interface/interface.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/rules/timers.h"
#include "game/session.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kCredits[] = "rm_credits";
constexpr double kForceStartDelay = 0.5;
constexpr int kHeldSteps = 3;  // steps with something in hand before the bot lets it fall
constexpr Vec kFarAway{9999, 9999};
constexpr int kKeySpace = 32;
constexpr int kKeySkipRecharge = 83;
constexpr char kSkipButton[] = "obj_int_button_skip_button";
constexpr char kTransporter[] = "kx_interface_transporter";

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.starts_with(prefix);
}

// "rm_tradingroom" and "gzz_tradingroom_oakcasket" give "zz_oakcasket".
std::string CloseUpOfGate(const std::string& room, const std::string& gate) {
  // A gate without an underscore comes back unchanged. The room's name is dropped only if it
  // follows whole: seen from "rm_hall", "gmg_lab_lock" gives "mg_lab_lock".
  const size_t room_cut = room.find('_');
  const std::string subject = room_cut == std::string::npos ? room : room.substr(room_cut + 1);
  const size_t gate_cut = gate.find('_');
  if (gate_cut == std::string::npos || gate_cut < 1) return gate;
  const std::string kind = gate.substr(1, gate_cut - 1);
  std::string rest = gate.substr(gate_cut + 1);
  if (StartsWith(rest, subject + "_")) rest = rest.substr(subject.size() + 1);
  return kind + "_" + rest;
}

}  // namespace

Bot::Bot(Session& session) : session_(session), alive_(std::make_shared<Bot*>(this)) {}

Bot::~Bot() = default;

void Bot::BotLog(const std::string& text) const { session_.engine.trace.Info("BotLog: " + text); }

void Bot::Later(double seconds, Callback action) {
  // The timer may fire after the bot is gone. The weak pointer has expired by then, and the
  // action, which may use the bot, is not run.
  session_.timers.StartTimer(seconds, [alive = std::weak_ptr<Bot*>(alive_), action] {
    if (alive.lock()) action();
  });
}

void Bot::BotInit() {
  settings_ = BotSettings::Read(session_.engine.config);
  BotStartNow = false;
  BotStepNow = false;
  BotStepNowEnded = true;
  BotControllerInit(*this, session_);
  Actions& actions = session_.engine.actions;
  actions.Add("cheater.BotStart", [this](const Value&) { BotStart(); });
  actions.Add("cheater.BotStop", [this](const Value&) { BotStop(); });
  actions.Add("cheater.BotRestartCurrentLevel", [this](const Value&) { BotRestartCurrentLevel(); });
  if (settings_.BOT_START > 0) BotForceStart();
}

void Bot::BotForceStart() {
  Later(kForceStartDelay, [this] {
    // In the menu, or before a room is known, the jump key is pressed instead: BOT_START 1 gives
    // F1 itself, 3 the key two codes on. Without a profile the bot stops, and with BOT_START above
    // 0 that quits the engine too.
    if (session_.level.is_inmenunow() || session_.navigation.GetCurrentRoom().empty()) {
      // A chapter without a profile turns back to the menu, which would press the key again.
      if (!session_.game.profiles.current()) {
        BotLog("BotForceStart: there is no profile to play with");
        return BotStop();
      }
      // The chapter jump key of that number: the chapter loads, and this runs again there.
      InjectKey(kKeyF1 - 1 + settings_.BOT_START);
    } else {
      BotStart();
    }
  });
}

void Bot::KeyToggle() {
  // When the last step began but has not ended, the key starts the run afresh. Both flags must be
  // down for that, or BotStart would return at once.
  if (BotStartNow && BotStepNow && !BotStepNowEnded) {
    BotStartNow = false;
    BotStepNow = false;
  }
  if (BotStartNow) {
    BotStop();
  } else {
    BotStart();
  }
}

void Bot::ResetRun() {
  BotClickLoggerChain.clear();
  BotStepChain_log.clear();
  BotInvObjShowed.reset();
  BotIsGameLocked_count = 0;
  BotTryUsePlaceClickNow = 0;
  BotStep_obj_in_transporter_steps = 0;
  BotTryMakeScreenshot_stepCounter = 0;
  BotTryTouch_touched.clear();
  BotTryObjUse_activator.clear();
  BotTryHint_lastPlace.reset();
  BotTryHint_lastPrgName.reset();
  BotNoHintSkips.clear();
}

void Bot::BotStart() {
  // BotStepNow outlasts BotStop while a wait is pending, so a quick restart cannot set a second
  // chain of steps beside the first.
  if (BotStartNow || BotStepNow) return;
  if (session_.level.is_inmenunow()) return;  // the menu tells no story
  session_.interface.InventoryAutoHideSet(false);
  if (TutorialSteps* tutorial = session_.hud_handlers.tutorial) tutorial->TutorialDisable();
  BotMakeGateConnections();
  ResetRun();
  BotStartNow = true;
  // The test mode: the clock runs at the bot's speed.
  session_.engine.speed = settings_.BOT_SPEED;
  session_.engine.trace.Info(fmt::format("BotStart; {}; {}; ", session_.engine.speed != 1,
                                         session_.navigation.GetCurrentRoom()));
  BotStep();
}

void Bot::BotStop() {
  BotLog("BotStop");
  // A step still waiting finds this flag down and books no other. The speed goes back to normal
  // below, and with BOT_START above 0 the engine closes as well.
  BotStartNow = false;
  BotMakeScreenshot();
  session_.engine.speed = 1;
  if (settings_.BOT_START > 0) session_.engine.Quit();
}

void Bot::BotRestartCurrentLevel() {
  const LevelId level = session_.level.id();
  BotStop();
  session_.game.LevelSwitch(level);
}

std::string Bot::Previous(const char* none) const { return Bot_prg_previous.value_or(none); }

void Bot::BotStepWait(int count) {
  // A timer, not a direct call, brings the next step, so the game can react in between. A count of
  // 2 doubles the pause.
  Later(settings_.BOT_STEP_WAIT * count, [this] { BotStep(); });
}

bool Bot::BotIsAnyObjDraging() const { return !session_.scene[kTransporter].children().empty(); }

std::optional<std::string> Bot::BotGetNextProgresName() {
  // The nearest hint wins even if its event is in BotNoHintSkips; only the walk through the
  // level's list passes those over. If neither gives an event, BotStepEvent has nothing to play
  // and stops the bot.
  if (auto nearest = session_.smart_hints.SmartHint_GetNearestPrg()) return nearest;
  for (const std::string& event : session_.level.progress_names) {
    if (session_.progress.IsEventDone(event)) continue;
    if (BotNoHintSkips.contains(event)) {
      session_.engine.trace.Info("BotNoHintSkips; " + event + "; ");
      continue;
    }
    return event;
  }
  return std::nullopt;
}

void Bot::TraceGameEnd() const {
  const ProgressCommon& common = session_.kx_global.Current().common;
  session_.engine.trace.Info(fmt::format("BotLog: the game is over; gamewin {}; room {}",
                                         common.gamewin, session_.room.GetCurrent()));
}

void Bot::BotStep() {
  // A step booked before BotStop ends up here and frees BotStepNow for the next start.
  if (!BotStartNow) {
    BotStepNow = false;
    return;
  }
  BotStepNowEnded = false;
  BotStepNow = true;

  if (session_.navigation.GetCurrentRoom() == kCredits || session_.room.GetCurrent() == kCredits) {
    BotLog("BotStep: игра кончилась, последний удачный шаг выполнен для прогресса '" + Previous() +
           "'");
    TraceGameEnd();
    BotStop();
    return;
  }

  const auto [locked, count] = BotIsGameLocked();
  // Up to the maximum a lock is simply waited out: with 5, a count of 5 still waits and 6 goes on
  // here. The handler is looked up by the previous event, as this step has not chosen its own yet.
  if (locked && count > settings_.BOT_GAME_LOCK_CHECK_MAX) {
    if (Bot_prg_previous && Execute(LockHandler_events, *Bot_prg_previous)) {
      BotStepWait();
      BotStepNowEnded = true;
      return;
    }
    BotLog(
        "BotStep: Игра заблокированна (BOT_GAME_LOCK_CHECK_MAX), последний выполненный "
        "прогресс " +
        Previous());
    BotStop();
    return;
  }
  if (locked) {
    BotStepWait();
  } else if (Takes("int_tutorial_impl") && Takes("int_tutorial")) {
    if (session_.scene.Exists("obj_int_tutorial_buttons_right")) {
      const Obj button = session_.scene["obj_int_tutorial_buttons_right"];
      if (button.Handler(Slot::kDown)) button.Call(Slot::kDown);
    }
    BotLog("BotStep: int_tutorial_impl calling event_mdown");
    BotStepWait();
  } else {
    BotStepEvent();
  }
  BotStepNowEnded = true;
}

// From the force handler on: every path ends with one wait, a skip or a stop.
void Bot::BotStepEvent() {
  next_event_ = BotGetNextProgresName();
  if (next_event_ && Execute(ForceHandler_events, *next_event_)) {
    BotLog("BotStep: ожидание ExecuteForceHandler для прогресса " + *next_event_);
    return BotStepWait();
  }
  if (BotTryHint()) return BotStepWait();
  if (BotIsStepChainLocked(next_event_).stuck) {
    BotIsStepChainLocked(next_event_);
    BotLog(
        "BotStep: бот залип на прогрессе (BOT_GAME_PRG_REPIATS_COUNT), последний выполненный "
        "прогресс " +
        Previous());
    return BotStepSkip(*next_event_);
  }
  // The first two steps with something in hand just wait. The third lets it fall, and the one
  // after finds the count at 3 and goes on to the event even if something is still held.
  if (BotStep_obj_in_transporter_steps < kHeldSteps && BotIsAnyObjDraging()) {
    if (++BotStep_obj_in_transporter_steps == kHeldSteps) {
      BotLog(
          "BotTryObjClick >> kx_interface_transporter >> в руках бота предмет? предидущий "
          "прогресс >> '" +
          Previous("FALSE") + "'");
      // The move comes first, so that the release happens far away and not over something that
      // could take the item.
      BotMouseMove(kFarAway);
      BotMouseUp(kFarAway);
    }
    return BotStepWait();
  }

  BotStep_obj_in_transporter_steps = 0;
  if (!next_event_) {
    BotLog(
        "прогресс для следующего шага не найден, последний удачный шаг выполнен для прогресса "
        "'" +
        Previous() + "'");
    return BotStop();
  }
  const std::string event = *next_event_;
  const HintRecord* hint = session_.progress.FindHint(event);
  if (BotTryHoDialogClick(event)) {
    BotStepWait();
  } else if (hint) {
    BotStepAtPlace(event, *hint);
  } else if (StartsWith(event, "opn_")) {
    BotStepOpening(event);
  } else {
    BotStepNoHint(event);
  }
  // Set whether the attempt worked or not, even if the step only walked, so it names the event
  // last tried.
  Bot_prg_previous = event;
}

void Bot::BotStepAtPlace(const std::string& event, const HintRecord& hint) {
  // The target is the close-up if the hint names one, else the one worked out from its gate, else
  // the room itself. Going there takes steps of its own; the action comes once BotTryGoTo returns
  // false.
  std::string zz_to_go = hint.zz;
  if (zz_to_go.empty() && !hint.zz_gate.empty()) {
    zz_to_go = CloseUpOfGate(hint.room, hint.zz_gate);
    BotLog("BotStep: zz_to_go Remake " + event + " >> " + zz_to_go);
  }
  const std::string place = zz_to_go.empty() ? hint.room : zz_to_go;
  session_.engine.trace.Info("BotStep; " + event + "; " + place + "; " + BotGetCurrentPlace() +
                             "; ");
  if (BotTryGoTo(place)) return BotStepWait();

  const bool is_ho = StartsWith(hint.zz, "ho_") || StartsWith(hint.zz_gate, "gho_");
  const bool is_mg = StartsWith(hint.zz, "mg_") || StartsWith(hint.zz_gate, "gmg_");
  if (ExecuteActionHandler(event) || BotTryTouch()) {
    BotStepWait();
  } else if (hint.type == HintType::kGet) {
    if (BotTryObjClick(hint.get_obj)) {
      BotStepWait();
    } else {
      BotLog("BotStep: не удалось подобрать предмет для прогресса " + event);
      BotStepSkip(event);
    }
  } else if (hint.type == HintType::kUse) {
    if (!BotInvObjShow(hint.inv_obj)) {
      BotStepWait();
    } else if (BotTryUsePlaceClick(hint.use_place) || BotTryObjUse(hint.inv_obj, hint.use_place)) {
      BotStepWait();
    } else {
      BotLog("BotStep: не удалось применить предмет для прогресса " + event);
      BotStepSkip(event);
    }
  } else if (hint.type == HintType::kClick && StartsWith(event, "win_")) {
    // The ways are tried in turn: skip, click the place if one is named, then the skip button
    // after its key. BotStepSkip comes only when none of them has worked.
    if (BotTrySkipMg(false) || (!hint.use_place.empty() && BotTryObjClick(hint.use_place))) {
      BotStepWait();
    } else if (Takes(kSkipButton)) {
      InjectKey(kKeySkipRecharge);
      if (BotTryObjClick(kSkipButton)) {
        BotStepWait();
      } else {
        BotLog("BotStep: не удалось скипнуть ммг " + event);
        BotStepSkip(event);
      }
    } else {
      BotLog("BotStep: не удалось открыть/скипнуть ммг " + event);
      BotStepSkip(event);
    }
  } else if (hint.type == HintType::kClick) {
    if (BotTryObjClick(hint.use_place)) {
      BotStepWait();
    } else {
      BotLog("BotStep: не удалось кликнуть по зоне клика для прогресса " + event);
      BotStepSkip(event);
    }
  } else if (hint.type == HintType::kWin && is_ho) {
    InjectKey(kKeySpace);
    BotStepWait(2);
  } else if (hint.type == HintType::kWin && is_mg) {
    if (BotTrySkipMg(hint.zz.empty())) {
      BotStepWait(2);
    } else {
      BotLog("BotStep: не удалось cкипнуть мг " + event);
      BotStepSkip(event);
    }
  } else {
    // A win of some other place: whatever can skip it.
    if (BotTrySkipMg(true)) {
      BotStepWait(2);
    } else {
      BotStepSkip(event);
    }
  }
  BotTryMakeScreenshot();
}

void Bot::BotStepOpening(const std::string& event) {
  // For "opn_cellar" this tries "rm_cellar" and, if there is no such object, "ho_cellar".
  std::string room = "rm_" + event.substr(4);
  if (!session_.scene.Exists(room)) room = "ho_" + event.substr(4);
  if (BotTryGoTo(room)) {
    BotStep_BotTryGoTo_last.reset();
    BotStepWait();
  } else if (BotStep_BotTryGoTo_last != room) {
    // The first failure is only noted and tried again after a wait; a second for the same room
    // skips the event. A success in between clears the note.
    BotStep_BotTryGoTo_last = room;
    BotStepWait();
  } else {
    BotLog("BotStep: не удается пройти в " + room + " (" + event + ")");
    BotStepSkip(event);
  }
}

void Bot::BotStepNoHint(const std::string& event) {
  BotLog("BotStep: не найден хинт для " + event);
  // The first time, the event is only put aside, and BotGetNextProgresName looks further down the
  // list. If it still comes back, as the nearest hint may bring it, it goes to BotStepSkip.
  if (settings_.NO_HINT_SKIP && !BotNoHintSkips.contains(event)) {
    BotNoHintSkips.insert(event);
    BotStepWait();
  } else {
    BotStepSkip(event);
  }
}

void Bot::BotStepSkip(const std::string& event) {
  if (Execute(StackHandler_events, event)) return BotStepWait();
  if (settings_.BOT_ALLOW_SKIP) {
    // Marked done before its handler is called, so that the handler runs with the progress already
    // in place.
    session_.progress.SetEventDone(event);
    session_.queue.CallEventHandler(event);
    BotLog("BotStepSkip: програмное выполнение прогресса " + event);
    return BotStepWait();
  }
  BotLog("BotStepSkip: бот не смог выполнить '" + event + "' и был остановлен");
  BotStop();
}

}  // namespace ashenveil
