/*
 * Converts a profile's state to a Value tree and back, and holds a few operations on chapter
 * progress. ToValue and FromValue mirror each other, largely through paired helpers, so a key
 * renamed on one side has to change on the other. Reading starts with Upgrade, which brings older
 * shapes up to the current one, and then puts defaults in place of unusable fields. Each progress
 * is spread over two places in the tree: its record under `progress`, and its current task in a
 * key at the top level.
 */
#include "game/state/saved_state.h"

#include <algorithm>

#include "game/state/fields.h"

namespace ashenveil {
namespace {

// The highest page accepted on reading; a stored 1000 comes back as -1, the contents.
constexpr int kLastGuidePage = 999;

// A button that is still playing its start animation reports a little more than a whole recharge.
double RechargeFrom(const Value& value) { return std::clamp(value.AsNumber(), 0.0, 1.0); }

Value FindToValue(const Find& find) {
  Value value = Value::Map();
  if (!find.object.empty()) value.Set("object", find.object);
  if (!find.task.empty()) value.Set("task", find.task);
  if (!find.item.empty()) value.Set("item", find.item);
  return value;
}

// The optional parts are written only when they hold something, so an event that has merely been
// started is just done 0 and start 1.
Value EventToValue(const EventRecord& event) {
  Value value = Value::Map({{"done", int{event.done}}, {"start", int{event.start}}});
  if (event.skiptimer) value.Set("skiptimer", *event.skiptimer);
  if (!event.state.IsNull()) value.Set("state", event.state);
  for (const Find& find : event.found) value.Slot("found").Push(FindToValue(find));
  // The unary plus promotes the bool to an int, so that this flag is stored as 0 or 1 like the two
  // above.
  for (const auto& [task, done] : event.unmark) value.Slot("unmark").Slot(task).Set("done", +done);
  return value;
}

EventRecord EventFrom(const Value& value) {
  EventRecord event{
      .done = value["done"].AsBool(),
      .start = value["start"].AsBool(),
      .state = value["state"],
      .unmark = MapFrom(value["unmark"], [](const Value& mark) { return mark["done"].AsBool(); })};
  // The check keeps an absent timer apart from one that has run out: without a number the optional
  // stays empty, while a stored 0 gives 0.
  if (value["skiptimer"].IsNumber()) event.skiptimer = RechargeFrom(value["skiptimer"]);
  for (const Value& find : value["found"].items()) {
    if (!find.IsMap()) continue;
    // The strings fill Find by position, as task, item, object; in another order they would still
    // compile.
    event.found.push_back(
        {find["task"].AsString(), find["item"].AsString(), find["object"].AsString()});
  }
  return event;
}

// In the file, `common` stands among the event records.
Value ProgressToValue(const ProgressRecord& record, ProgressType type) {
  const ProgressCommon& common = record.common;
  Value value = MapToValue(record.events, EventToValue);
  // Set after the events, so it would overwrite an event whose id is `common`; that id is
  // reserved. `chapter` is not read back, since FromValue knows the type from the key that the
  // record stands under.
  value.Set("common", Value::Map({{"gamestart", common.gamestart},
                                  {"gamewin", common.gamewin},
                                  {"chapter", ToString(ChapterOf(type))},
                                  {"currentroom", common.currentroom},
                                  {"currentmaproom", common.currentmaproom},
                                  {"hinttimer", common.hinttimer},
                                  {"failed_without_hint", common.failed_without_hint}}));
  return value;
}

ProgressRecord ProgressFrom(const Value& value) {
  const Value& common = value["common"];
  ProgressRecord record{.common = {.gamestart = common["gamestart"].AsBool(),
                                   .gamewin = common["gamewin"].AsBool(),
                                   .currentroom = common["currentroom"].AsString(),
                                   .currentmaproom = common["currentmaproom"].AsString(),
                                   .hinttimer = RechargeFrom(common["hinttimer"]),
                                   .failed_without_hint = common["failed_without_hint"].AsBool()},
                        .events = MapFrom(value, EventFrom)};
  // MapFrom has run over the whole table, `common` included. Left in, it would pose as an event,
  // and a state read back would differ from the one written.
  record.events.erase("common");
  return record;
}

Value CustomModeToValue(const CustomMode& mode) {
  Value value = Value::Map({{"hint_value", mode.hint_value}, {"skip_value", mode.skip_value}});
  for (const auto& [name, member] : kCustomSwitches) value.Set(name, mode.*member);
  return value;
}

// A recharge time outside 15 to 90 seconds is not clamped but falls back to the default: 120 gives
// 60, not 90. A switch that is missing counts as on.
CustomMode CustomModeFrom(const Value& value) {
  const auto seconds = [&value](const char* key) {
    return NumberIn(value[key], CustomMode::kShortestRecharge, CustomMode::kLongestRecharge);
  };
  CustomMode mode;
  for (const auto& [name, member] : kCustomSwitches) mode.*member = value[name].AsBool(true);
  mode.hint_value = seconds("hint_value").value_or(mode.hint_value);
  mode.skip_value = seconds("skip_value").value_or(mode.skip_value);
  return mode;
}

std::string TaskKey(ProgressType type) { return "task_current_" + ToString(type); }

}  // namespace

// Looks up without inserting, as `events[event]` would. The pointer outlives the adding of other
// events, but not a reset of this progress.
EventRecord* ProgressRecord::FindEvent(const std::string& event) {
  const auto found = events.find(event);
  return found == events.end() ? nullptr : &found->second;
}

const EventRecord* ProgressRecord::FindEvent(const std::string& event) const {
  const auto found = events.find(event);
  return found == events.end() ? nullptr : &found->second;
}

bool ProgressRecord::IsUnderWay(const std::string& event) const {
  const EventRecord* record = FindEvent(event);
  return record && record->start && !record->done;
}

void SavedState::ProgressReset(ProgressType type) {
  // The right side is built in full before the assignment, so the old `gamewin` is still there to
  // be copied. Events, rooms, timer and current task all fall back to their defaults.
  Of(type) = {.common = {.gamewin = Of(type).common.gamewin}};
  // This setting belongs to the whole profile, so resetting any one progress turns it off for the
  // others too.
  inventory_autohide = false;
  achievements.ForgetChapter(type);
}

Value SavedState::ToValue() const {
  Value value =
      Value::Map({{"project", Value::Map({{"name", project.name}, {"version", project.version}})},
                  {"gamemode", static_cast<int>(gamemode)},
                  {"gamemode_custom", CustomModeToValue(gamemode_custom)},
                  {"inventory_autohide", inventory_autohide},
                  {"currentprogress", ToString(currentprogress)},
                  {"bonusunlock", bonusunlock},
                  {"achievements", achievements.ToValue()},
                  {"bbt", MapToValue(bbt)},
                  {"strategy_guide_page", strategy_guide_page},
                  {"is_scr", is_scr},
                  {"MOD_MASTERSCR_GOTO_ROOM", MOD_MASTERSCR_GOTO_ROOM},
                  {"extra_mg_current", extra_mg_current},
                  {"extra_ho_current", extra_ho_current},
                  {"system_with_check", Value::ListOf(system_with_check)},
                  {"notification_test", notification_test}});
  // A table, made by the first wrong use.
  if (wrongapply > 0) value.Set("wrongapply", Value::Map({{"wrongapply", wrongapply}}));
  // Each type gets a record even if it was never begun. FromValue relies on finding at least one,
  // so a new profile can be read back.
  for (const ProgressType type : kProgressTypes) {
    value.Slot("progress").Set(ToString(type), ProgressToValue(Of(type), type));
    if (!Of(type).task_current.empty()) value.Set(TaskKey(type), Of(type).task_current);
  }
  return value;
}

Value SavedState::Upgrade(const Value& stored) {
  if (!stored.IsMap()) return stored;
  Value value = stored;
  // A bare 3 becomes a table holding 3 under the same name. A table is not a number, so one
  // already in that shape passes through unchanged.
  if (stored["wrongapply"].IsNumber()) {
    value.Set("wrongapply", Value::Map({{"wrongapply", stored["wrongapply"]}}));
  }
  if (stored["achievements"].IsMap()) {
    value.Set("achievements", AchievementState::Upgrade(stored["achievements"]));
  }
  return value;
}

std::optional<SavedState> SavedState::FromValue(const Value& stored) {
  const Value value = Upgrade(stored);
  // Modes are stored by number, and one above kCustom would be read as mode 0.
  constexpr int kLastMode = static_cast<int>(GameMode::kCustom);
  SavedState state{
      .project = {value["project"]["name"].AsString(), value["project"]["version"].AsString()},
      .gamemode = static_cast<GameMode>(IntIn(value["gamemode"], 0, kLastMode, 0)),
      .gamemode_custom = CustomModeFrom(value["gamemode_custom"]),
      .inventory_autohide = value["inventory_autohide"].AsBool(),
      .currentprogress =
          ParseProgressType(value["currentprogress"].AsString()).value_or(ProgressType::kStd),
      .bonusunlock = value["bonusunlock"].AsBool(),
      .achievements = AchievementState::FromValue(value["achievements"]),
      .bbt = MapFrom(value["bbt"], CountFrom),
      .wrongapply = CountFrom(value["wrongapply"]["wrongapply"]),
      .strategy_guide_page = IntIn(value["strategy_guide_page"], -1, kLastGuidePage, -1),
      .is_scr = value["is_scr"].AsBool(),
      .MOD_MASTERSCR_GOTO_ROOM = value["MOD_MASTERSCR_GOTO_ROOM"].AsString(),
      .extra_mg_current = IntIn(value["extra_mg_current"], 1, kReplaysPerKind, 1),
      .extra_ho_current = IntIn(value["extra_ho_current"], 1, kReplaysPerKind, 1),
      .system_with_check = NamesFrom(value["system_with_check"]),
      .notification_test = value["notification_test"].AsBool()};
  // A progress that is not there at all starts afresh, as one that an earlier build never began.
  // One of another type starts afresh too, and the reader of the file is told that a field was
  // lost; the other progresses stand. A file without a single progress is no saved state.
  bool any_progress = false;
  for (const ProgressType type : kProgressTypes) {
    const Value& record = value["progress"][ToString(type)];
    if (!record.IsMap()) continue;
    any_progress = true;
    state.Of(type) = ProgressFrom(record);
    // Has to follow the line above, which replaces the whole record and would blank the task.
    state.Of(type).task_current = value[TaskKey(type)].AsString();
  }
  if (!any_progress) return std::nullopt;
  return state;
}

}  // namespace ashenveil
