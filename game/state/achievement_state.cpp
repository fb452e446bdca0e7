#include "game/state/achievement_state.h"

#include "game/state/fields.h"

namespace ashenveil {
namespace {

constexpr double kLongestRun = 3600;

Value RunToValue(const AchievementRun& run) {
  Value value = Value::Map({{"counter", run.counter}});
  if (run.time) value.Set("time", *run.time);
  if (!run.scene.empty()) value.Set("scene", run.scene);
  if (run.is_failed) value.Set("is_failed", true);
  if (!run.missed.empty()) value.Set("missed", Value::ListOf(run.missed));
  return value;
}

AchievementRun RunFrom(const Value& value) {
  return {.counter = CountFrom(value["counter"]),
          .time = NumberIn(value["time"], 0, kLongestRun),
          .scene = value["scene"].AsString(),
          .is_failed = value["is_failed"].AsBool(),
          .missed = NamesFrom(value["missed"])};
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
    if (const int number = CountFrom(item); number > 0) numbers.insert(number);
  }
  return numbers;
}

}  // namespace

std::map<std::string, int>& AchievementState::ShareOf(ProgressType type) {
  return type == ProgressType::kExt ? counter_ext : counter_std;
}

void AchievementState::ForgetChapter(ProgressType type) {
  const auto running = std::move(data);
  data.clear();
  if (type == ProgressType::kScr) return;
  auto& forgotten = type == ProgressType::kStd ? counter_std : counter_ext;
  auto& kept = type == ProgressType::kStd ? counter_ext : counter_std;
  for (const char* id : kTieredAchievements) {
    if (!running.contains(id)) continue;
    data[id].counter = kept[id];
    forgotten[id] = 0;
  }
}

Value AchievementState::ToValue() const {
  return Value::Map({{"flag", Value::ListOf(flag)},
                     {"counter", MapToValue(counter)},
                     {"counter_std", MapToValue(counter_std)},
                     {"counter_ext", MapToValue(counter_ext)},
                     {"data", MapToValue(data, RunToValue)},
                     {"miniature", Value::ListOf(miniature)},
                     {"morphtrash", Value::ListOf(morphtrash)},
                     {"puzzle", Value::ListOf(puzzle)},
                     {"done", Value::ListOf(done)},
                     {"show_miniature", Value::ListOf(show_miniature)}});
}

AchievementState AchievementState::FromValue(const Value& value) {
  return {.flag = NamesFrom(value["flag"]),
          .counter = MapFrom(value["counter"], CountFrom),
          .counter_std = MapFrom(value["counter_std"], CountFrom),
          .counter_ext = MapFrom(value["counter_ext"], CountFrom),
          .data = MapFrom(value["data"], RunFrom),
          .miniature = FlagsFrom<kMiniatureCount>(value["miniature"]),
          .morphtrash = FlagsFrom<kMorphTrashCount>(value["morphtrash"]),
          .puzzle = NumbersFrom(value["puzzle"]),
          .done = NamesFrom(value["done"]),
          .show_miniature = NumbersFrom(value["show_miniature"])};
}

}  // namespace ashenveil
