/*
 * Converts the achievement record to and from its saved `Value`, and takes one chapter's progress
 * out of the running counts. `ToValue` and `FromValue` mirror each other field by field through
 * pairs of helpers, so a change to one of a pair needs the same change in the other. `Upgrade`
 * works on the stored value itself and rewrites older shapes into those that `FromValue` reads, so
 * it has to come first for such a record. Readers drop or replace entries that do not fit.
 */
#include "game/state/achievement_state.h"

#include <algorithm>
#include <string_view>

#include "game/state/fields.h"

namespace ashenveil {
namespace {

constexpr double kLongestRun = 3600;
// Bounds what a damaged or oversized list can put into the set.
constexpr int kMostPuzzlePieces = 1000;
// The single achievements that a new profile lists as not yet earned.
constexpr std::array kSingleAchievements{
    "ho_complete_task_3", "ho_complete_task_5",  "ho_complete_task_10", "ho_less_1min",
    "ho_more_10min",      "mg_less_1min",        "ho_without_hint_all", "mg_without_skip_all",
    "morph_all",          "scr_complete_simple", "scr_complete_less6",  "scr_complete_less12",
    "scr_complete_nohint"};
// Beside a timed run, the scenes whose time ran out are a map of their own: "mg_less_1min_miss".
constexpr std::string_view kMissSuffix = "_miss";

// "ho_less_3min" is missing here because it is tiered: its counter has to be saved, and these
// three have none.
bool IsTimedOnly(std::string_view id) {
  return id == "ho_less_1min" || id == "ho_more_10min" || id == "mg_less_1min";
}

// Each kind of run writes only its own fields.
Value RunToValue(const std::string& id, const AchievementRun& run) {
  Value value = Value::Map();
  if (run.is_failed) value.Set("is_failed", true);
  // "ho_without_hint" gets a counter, while "mg_less_1min" and "morph_all" do not.
  if (!IsTimedOnly(id) && !id.ends_with("_all")) value.Set("counter", run.counter);
  if (run.time) value.Set("time", *run.time);
  if (!run.scene.empty()) value.Set("scene", run.scene);
  return value;
}

// A time outside 0 to 3600 reads as none, so the run comes back without a clock.
AchievementRun RunFrom(const Value& value) {
  return {.counter = CountFrom(value["counter"]),
          .time = NumberIn(value["time"], 0, kLongestRun),
          .scene = value["scene"].AsString(),
          .is_failed = value["is_failed"].AsBool()};
}

Value DataToValue(const std::map<std::string, AchievementRun>& data) {
  Value value = Value::Map();
  for (const auto& [id, run] : data) {
    value.Set(id, RunToValue(id, run));
    if (run.missed.empty()) continue;
    // The misses become a sibling of the run, not a field in it: "mg_less_1min" is followed by
    // "mg_less_1min_miss".
    Value& missed = value.Slot(id + std::string(kMissSuffix));
    for (const std::string& scene : run.missed) missed.Set(scene, true);
  }
  return value;
}

std::map<std::string, AchievementRun> DataFrom(const Value& value) {
  std::map<std::string, AchievementRun> data;
  for (const auto& [key, entry] : value.entries()) {
    if (!key.ends_with(kMissSuffix)) {
      // The "_miss" entry may have been read before its run. `RunFrom` builds a whole new record,
      // so the misses gathered so far are taken out first and put back after.
      std::set<std::string> missed = std::move(data[key].missed);
      data[key] = RunFrom(entry);
      data[key].missed = std::move(missed);
      continue;
    }
    // "mg_less_1min_miss" loses its last five characters and adds to the run "mg_less_1min", which
    // is created here if it has not been read yet.
    std::set<std::string>& missed = data[key.substr(0, key.size() - kMissSuffix.size())].missed;
    for (const auto& [scene, marked] : entry.entries()) {
      if (marked.IsBool() && marked.AsBool()) missed.insert(scene);
    }
  }
  return data;
}

// A map of names to true.
Value MarksToValue(const std::set<std::string>& marked) {
  Value value = Value::Map();
  for (const std::string& name : marked) value.Set(name, true);
  return value;
}

std::set<std::string> MarksFrom(const Value& value) {
  std::set<std::string> marked;
  for (const auto& [name, mark] : value.entries()) {
    if (mark.IsBool() && mark.AsBool()) marked.insert(name);
  }
  return marked;
}

// Earned names are written as true whether or not they are in the list; the list adds false for
// the rest. `MarksFrom` skips those, so the set reads back unchanged.
Value FlagsToValue(const std::set<std::string>& earned) {
  Value value = MarksToValue(earned);
  for (const char* id : kSingleAchievements) {
    if (!earned.contains(id)) value.Set(id, false);
  }
  return value;
}

// Tiered achievements without a count are written as 0, so all of them appear in the save.
Value CountsToValue(const std::map<std::string, int>& counts) {
  Value value = MapToValue(counts);
  for (const char* id : kTieredAchievements) {
    if (!counts.contains(id)) value.Set(id, 0);
  }
  return value;
}

// Absent is 0.
std::map<std::string, int> CountsFrom(const Value& value) {
  std::map<std::string, int> counts = MapFrom(value, CountFrom);
  // Drops the zeros that `CountsToValue` filled in, so that a count never set is absent again and
  // the records compare equal.
  std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
  return counts;
}

// Entry n - 1 is true for piece n.
Value PiecesToValue(const std::set<int>& pieces) {
  Value value = Value::List();
  // The list ends at the highest piece: {2, 4} becomes false, true, false, true. The test for
  // empty comes first because `rbegin` of an empty set must not be read.
  for (int number = 1; !pieces.empty() && number <= *pieces.rbegin(); ++number) {
    value.Push(pieces.contains(number));
  }
  return value;
}

std::set<int> PiecesFrom(const Value& list) {
  std::set<int> pieces;
  for (size_t i = 0; i < list.items().size() && i < kMostPuzzlePieces; ++i) {
    if (list.items()[i].IsBool() && list.items()[i].AsBool())
      pieces.insert(static_cast<int>(i) + 1);
  }
  return pieces;
}

Value MarksOf(const Value& names) {
  Value marks = Value::Map();
  for (const Value& name : names.items()) {
    if (name.IsString()) marks.Set(name.AsString(), true);
  }
  return marks;
}

template <size_t kCount>
std::array<bool, kCount> FlagsFrom(const Value& list) {
  std::array<bool, kCount> flags{};
  for (size_t i = 0; i < kCount; ++i) flags[i] = list.At(i).AsBool();
  return flags;
}

std::set<int> NumbersFrom(const Value& list) {
  std::set<int> numbers;
  for (const Value& item : list.items()) {
    // `CountFrom` gives 0 for an entry that is no usable number, and the test for more than 0
    // drops it.
    if (const int number = CountFrom(item); number > 0) numbers.insert(number);
  }
  return numbers;
}

}  // namespace

std::map<std::string, int>& AchievementState::ShareOf(ProgressType type) {
  // `kScr` has no share of its own and gets `counter_std` here.
  return type == ProgressType::kExt ? counter_ext : counter_std;
}

// Lists of names where there are maps now, piece numbers where there are flags, and the misses of
// a timed run inside its record.
Value AchievementState::Upgrade(const Value& stored) {
  // Tests read `stored` and changes go to the copy. Each part is converted only if it still has
  // its old shape, so a current record passes through unchanged.
  Value value = stored;
  for (const char* marks : {"flag", "done"}) {
    if (stored[marks].IsList()) value.Set(marks, MarksOf(stored[marks]));
  }
  const auto& pieces = stored["puzzle"].items();
  // One number is enough to mark the old shape, since the current list holds only booleans. The
  // old list 3, 1 becomes true, false, true.
  if (std::ranges::any_of(pieces, &Value::IsNumber)) {
    std::set<int> numbers;
    for (const Value& piece : pieces) {
      const int number = piece.AsInt();
      if (number > 0 && number <= kMostPuzzlePieces) numbers.insert(number);
    }
    value.Set("puzzle", PiecesToValue(numbers));
  }
  if (!stored["data"].IsMap()) return value;
  Value data = stored["data"];
  // Walks the stored map while `data` is changed, so that erasing and adding keys cannot disturb
  // the loop.
  for (const auto& [id, run] : stored["data"].entries()) {
    if (!run["missed"].IsList()) continue;
    data.Slot(id).Erase("missed");
    // A "missed" list with the scene "a" in the run "mg_less_1min" becomes the entry
    // "mg_less_1min_miss" holding "a": true.
    data.Set(id + std::string(kMissSuffix), MarksOf(run["missed"]));
  }
  return value.Set("data", std::move(data));
}

void AchievementState::ForgetChapter(ProgressType type) {
  const auto running = std::move(data);
  // A map that has been moved from is in an unspecified state, so it is emptied explicitly before
  // new runs go in.
  data.clear();
  // The replay mode has no share in the counts: its running data is dropped and both shares stay.
  if (type == ProgressType::kScr) return;
  auto& forgotten = type == ProgressType::kStd ? counter_std : counter_ext;
  auto& kept = type == ProgressType::kStd ? counter_ext : counter_std;
  for (const char* id : kTieredAchievements) {
    if (!running.contains(id)) continue;
    // With 3 in `counter_std` and 2 in `counter_ext`, forgetting `kStd` leaves a running count of
    // 2 and a standard share of 0. The run is a new one, so its failure mark, time and misses are
    // gone as well.
    data[id].counter = kept[id];
    forgotten[id] = 0;
  }
}

Value AchievementState::ToValue() const {
  // These keys are the ones that `FromValue` looks up; renaming one on a single side would lose
  // that field on loading.
  return Value::Map({{"flag", FlagsToValue(flag)},
                     {"counter", CountsToValue(counter)},
                     {"counter_std", CountsToValue(counter_std)},
                     {"counter_ext", CountsToValue(counter_ext)},
                     {"data", DataToValue(data)},
                     {"miniature", Value::ListOf(miniature)},
                     {"morphtrash", Value::ListOf(morphtrash)},
                     {"puzzle", PiecesToValue(puzzle)},
                     {"done", MarksToValue(done)},
                     {"show_miniature", Value::ListOf(show_miniature)}});
}

AchievementState AchievementState::FromValue(const Value& value) {
  return {.flag = MarksFrom(value["flag"]),
          .counter = CountsFrom(value["counter"]),
          .counter_std = CountsFrom(value["counter_std"]),
          .counter_ext = CountsFrom(value["counter_ext"]),
          .data = DataFrom(value["data"]),
          .miniature = FlagsFrom<kMiniatureCount>(value["miniature"]),
          .morphtrash = FlagsFrom<kMorphTrashCount>(value["morphtrash"]),
          .puzzle = PiecesFrom(value["puzzle"]),
          .done = MarksFrom(value["done"]),
          .show_miniature = NumbersFrom(value["show_miniature"])};
}

}  // namespace ashenveil
