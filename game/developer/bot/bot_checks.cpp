/*
 * Tells the step loop what the game's state allows: whether a lock or dialog holds the game,
 * whether one event keeps coming up, and whether a puzzle skip, a hint or a screenshot is due.
 * These are not plain queries. The lock check also presses on the dialog it finds, and the
 * counters and logs behind the answers live in the bot between calls, so an extra call in a step
 * counts as another step.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/interface/dialog_character/character_dialog.h"
#include "game/interface/dialog_story/story_dialog.h"
#include "game/interface/dialog_video/video_dialog.h"
#include "game/interface/interface.h"
#include "game/interface/lock/blockers.h"
#include "game/rules/hint_effects.h"
#include "game/rules/minigames.h"
#include "game/rules/timers.h"
#include "game/session.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"
#include "game/shell/place.h"

namespace ashenveil {
namespace {

constexpr const char* kScreenLocks[] = {"obj_int_lock", "obj_int_lock_room"};
constexpr char kLockWidget[] = "int_lock";
constexpr char kCustomLockPrefix[] = "obj_int_lock_custom_";
constexpr Vec kFieldMiddle{512, 384};
constexpr char kSaveScreenshot[] = "Event_Level_CheaterSaveScreenshot";

}  // namespace

bool Bot::HasInput(const std::string& name) const {
  const Obj object = session_.scene.Maybe(name);
  return object.Exists() && object.input() && object.InLiveTree();
}

// The object's own visible flag is not asked, only that of the objects above it, so an invisible
// object with input can still pass.
bool Bot::Takes(const std::string& name) const {
  const Obj object = session_.scene.Maybe(name);
  if (!object.Exists() || !object.InLiveTree()) return false;
  for (std::string at = name; !at.empty(); at = session_.scene[at].parent()) {
    const Obj above = session_.scene[at];
    if (!above.input() || !above.active()) return false;
    if (at != name && !above.visible()) return false;
  }
  return true;
}

// Counts the locked calls in a row; the first unlocked call sets the count back to 0.
std::pair<bool, int> Bot::BotIsGameLocked() {
  const int before = BotIsGameLocked_count;
  Interface& hud = session_.interface;
  const Blockers* blockers = hud.Find<Blockers>();
  // HasInput is enough for the locks: they count even when something above them has its input off,
  // which Takes would refuse.
  bool locked =
      (blockers && blockers->IsAnyCustomNow()) ||
      std::ranges::any_of(kScreenLocks, [this](const char* lock) { return HasInput(lock); });
  if (!locked && session_.scene.Exists(kLockWidget)) {
    for (const std::string& child : session_.scene[kLockWidget].children()) {
      if (child.starts_with(kCustomLockPrefix) && HasInput(child)) locked = true;
    }
  }
  // Under a lock nothing is pressed, the call is only counted. The dialogs are tried in the order
  // video, story, character, and only the first one that is up gets a press.
  if (locked) {
  } else if (Takes("int_dialog_video")) {
    locked = true;
    if (Takes("obj_int_dialog_video_skip")) {
      if (auto* video = hud.Find<VideoDialog>()) video->SkipClick();
    }
  } else if (Takes("int_dialog_story")) {
    locked = true;
    auto* story = hud.Find<StoryDialog>();
    if (story && Takes("obj_int_dialog_story_skip")) {
      story->SkipClick();
    } else if (story && Takes("obj_int_dialog_story_continue")) {
      story->ContinueClick();
    }
  } else if (Takes("int_dialog_character")) {
    locked = true;
    // With a repeat count of 10, counts 0 to 4 click the middle of the field and later ones skip
    // the dialog. Locked calls from before the dialog opened count too.
    if (before < settings_.BOT_GAME_PRG_REPIATS_COUNT / 2) {
      BotMouseClick(kFieldMiddle);
    } else if (auto* character = hud.Find<CharacterDialog>()) {
      character->SkipClick();
    }
  }
  BotIsGameLocked_count = locked ? before + 1 : 0;
  return {locked, BotIsGameLocked_count};
}

// Logs the event, then counts its unbroken run back from the newest entry.
Bot::StepChain Bot::BotIsStepChainLocked(const std::optional<std::string>& event) {
  if (!event) return {};
  BotStepChain_log.push_back(*event);
  int count = 0;
  for (auto entry = BotStepChain_log.rbegin(); entry != BotStepChain_log.rend(); ++entry) {
    // The limit is tested before the entry is compared: with a limit of 3, a run of four is stuck
    // as soon as the log holds any older entry.
    if (count > settings_.BOT_GAME_PRG_REPIATS_COUNT) return {true, count};
    if (*entry != *event) return {false, count};
    ++count;
  }
  return {false, count};
}

// A location answers for the puzzles of its close-ups, a complex item for its own.
bool Bot::BotTrySkipMg(bool force) {
  if (session_.minigames.current_mg().empty() && !force) return false;
  const std::string complex = session_.interface.GetCurrentComplexInv();
  Place* owner = session_.level.FindPlace(complex.empty() ? CurrentRoom() : complex);
  if (!owner) return false;
  owner->Skip();
  return true;
}

bool Bot::BotTryHint() {
  if (!settings_.BOT_HINT_ON_STEP) return false;
  const std::string place = BotGetCurrentPlace();
  const std::optional<std::string> event = BotGetNextProgresName();
  if (!Takes("int_button_hint")) return false;
  if (Takes("int_dialog_hint")) {
    BotTryObjClick("obj_int_dialog_hint_teleport");
    return true;
  }
  // One hint for each pairing of place and event in a row; without this the bot would press the
  // button at every step and never act on the hint.
  if (BotTryHint_lastPlace == place && BotTryHint_lastPrgName == event) return false;
  session_.hint_effects.DeleteHintFx();
  session_.interface.ButtonHintReload(0);
  // As the hint button's own press does.
  session_.engine.bus.Send(Command_Level_ResetZoomHO);
  session_.engine.bus.Send(Event_ButtonHint_Click, Value::Map({{"hint_state", true}}));
  BotTryHint_lastPlace = place;
  BotTryHint_lastPrgName = event;
  const double delay = settings_.BOT_HINT_SCREENSHOT_TIME;
  // Zero takes the picture at once, a positive delay takes it later, and a negative one takes
  // none.
  if (delay == 0) {
    BotMakeScreenshot();
  } else if (delay > 0) {
    Later(delay, [this] { BotMakeScreenshot(); });
  }
  return true;
}

bool Bot::BotTryMakeScreenshot() {
  if (settings_.BOT_SCREENSHOT_STEPS_WAIT <= 0) return false;
  // With a wait of 3, two calls return false, the third takes the picture and the count begins
  // again.
  if (++BotTryMakeScreenshot_stepCounter != settings_.BOT_SCREENSHOT_STEPS_WAIT) return false;
  BotTryMakeScreenshot_stepCounter = 0;
  BotMakeScreenshot();
  return true;
}

void Bot::BotMakeScreenshot() { session_.engine.bus.Send(kSaveScreenshot); }

}  // namespace ashenveil
