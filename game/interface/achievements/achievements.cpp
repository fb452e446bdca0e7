/*
 * Times and counts how the player does in hidden-object scenes and mini-games, and turns that into
 * lasting flags, tier counts and notifications. Starting a scene or game sets room_, from which
 * the names of its timers are built. Finds, hints and skips then change the running timers and
 * unaided_, until StopHoAchievements or ShowMgAchievements settles the results and clears room_.
 * SaveAchievementsTimers stores the time left, for the next start in the same room to take up.
 * What outlasts a visit lives in session.kx_global.achievements.
 */
#include "game/interface/achievements/achievements.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/interface/interface.h"
#include "game/rules/port.h"
#include "game/shell/names.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char ho_less_1min[] = "ho_less_1min";
constexpr char ho_less_3min[] = "ho_less_3min";
constexpr char ho_more_10min[] = "ho_more_10min";
constexpr char ho_without_hint[] = "ho_without_hint";
constexpr char mg_less_1min[] = "mg_less_1min";
constexpr char mg_without_skip[] = "mg_without_skip";

constexpr double kOneMinute = 60;
constexpr double kThreeMinutes = 180;
constexpr double kOverTenMinutes = 601;
constexpr std::array kTiers{1, 3, 5, 10};
constexpr int kFirstQuickSceneTier = 3;
constexpr int kMiniGameWonAnalytics = 15;

// So many finds in as many seconds, timed from the first of them.
struct SpeedAchievement {
  const char* id;
  int need_count;
};
constexpr std::array<SpeedAchievement, 3> kSpeedAchievements{
    {{"ho_complete_task_3", 3}, {"ho_complete_task_5", 5}, {"ho_complete_task_10", 10}}};

}  // namespace

void Achievements::Init() {
  engine.actions.Add("interface.GetAchievement",
                     [this](const Value& args) { GetAchievement(args.At(0).AsString()); });
}

void Achievements::AchShow(Notification notification) {
  notification.text = "str_achievement_" + notification.text;
  session.interface.PanelNotificationShow(notification);
}

void Achievements::GetAchievement(const std::string& id) {
  if (session.kx_global.achievements.flag.insert(id).second) AchShow({.text = id});
}

// ---- Hidden-object scenes ----

void Achievements::StartHoAchievements(const std::string& ho) {
  BeginVisit("ho_" + ho);
  StartMinuteRun(ho_less_1min);
  StartTimer(ho_less_3min, SavedTime(ho_less_3min).value_or(kThreeMinutes));
  if (!IsEarned(ho_more_10min)) {
    // Unlike the other runs, this one is won by running out, so the award sits in the timer's
    // callback. StopHoAchievements ends it without a prize.
    StartTimer(ho_more_10min, SavedTime(ho_more_10min).value_or(kOverTenMinutes),
               [this] { GetAchievement(ho_more_10min); });
  }
  for (const auto& [id, need_count] : kSpeedAchievements) {
    // Drops a window left over from an earlier visit before resuming the saved one. The saved
    // finds are read before the record is blanked: with 3 of 5 finds made and 2 seconds left, two
    // more finds within those 2 seconds earn it.
    EndRun(id);
    if (const auto time = SavedTime(id)) {
      window_finds_[id] = Record(id).counter;
      StartTimer(id, *time);
      Record(id) = {};  // a window is resumed only once
    }
  }
}

void Achievements::CountTaskHoAchievement() {
  if (!IsVisiting("ho")) return;
  for (const auto& [id, need_count] : kSpeedAchievements) {
    if (IsEarned(id)) continue;
    // A window doesn't slide. With need_count 3, finds at 0, 2.5, 3.5 and 4 seconds earn nothing,
    // because the one at 3.5 opens a new window and counts as its first.
    if (!Timer(id).IsTimerRunning()) {
      window_finds_[id] = 0;
      StartTimer(id, need_count);
    }
    if (++window_finds_[id] == need_count) {
      EndRun(id);
      GetAchievement(id);
    }
  }
}

void Achievements::TaskHoWithoutHintFailed() { Record("ho_without_hint_all").is_failed = true; }

void Achievements::CountHintHoAchievement() { unaided_ = false; }

void Achievements::StopHoAchievements() {
  if (!IsVisiting("ho")) return;
  if (EndRun(ho_less_1min)) {
    // The flag is set directly, since GetAchievement would announce it at once; the notice waits
    // for ShowHoAchievements.
    session.kx_global.achievements.flag.insert(ho_less_1min);
    announcements_.push_back([this] { AchShow({.text = ho_less_1min}); });
  }
  if (EndRun(ho_less_3min)) {
    if (const auto tier = CountCompletion(ho_less_3min, kFirstQuickSceneTier)) {
      announcements_.push_back([this, tier] { AchShow({.text = ho_less_3min, .count = tier}); });
    }
  }
  EndRun(ho_more_10min);
  for (const auto& speed : kSpeedAchievements) EndRun(speed.id);
  CountUnaided(ho_without_hint, ach_ho_count);
  // Cleared last, because EndRun finds its timers through room_. A repeated call then stops at the
  // first check.
  room_.clear();
}

void Achievements::ShowHoAchievements() {
  for (const Callback& announce : std::exchange(announcements_, {})) announce();
}

// ---- Mini-games ----

void Achievements::StartMgAchievements(const std::string& mg) {
  BeginVisit("mg_" + mg);
  StartMinuteRun(mg_less_1min);
}

void Achievements::CountSkipMgAchievement() {
  unaided_ = false;
  EndRun(mg_less_1min);
  Record("mg_without_skip_all").is_failed = true;
}

void Achievements::ShowMgAchievements() {
  if (IsVisiting("mg")) {
    CountUnaided(mg_without_skip, ach_mg_count);
    if (EndRun(mg_less_1min)) {
      GetAchievement(mg_less_1min);
      Record(mg_less_1min) = {};
    }
    room_.clear();
  }
  // Taken and reset on any platform, so that a skip isn't reported again for a later game.
  const bool skipped = std::exchange(session.port.skip_mg, false);
  if (session.port.inDevices()) {
    const std::string game = GetObjectName(session.room.GetCurrent());
    engine.platform.Analytics(kMiniGameWonAnalytics,
                              (game.empty() ? "void" : game) + (skipped ? " yes" : " no"));
  }
}

void Achievements::SaveAchievementsTimers(const std::string& room) {
  // Times are stored for the visited room alone; once it is completed, room_ is empty and nothing
  // is saved.
  if (room_ != (room.empty() ? session.room.GetCurrent() : room)) return;
  if (IsVisiting("mg")) SaveTime(mg_less_1min);
  if (!IsVisiting("ho")) return;
  for (const char* id : {ho_less_1min, ho_less_3min, ho_more_10min}) SaveTime(id);
  for (const auto& [id, need_count] : kSpeedAchievements) {
    SaveTime(id);
    Record(id).counter = Timer(id).IsTimerRunning() ? window_finds_[id] : 0;
  }
}

// ---- Records ----

void Achievements::BeginVisit(const std::string& room) {
  room_ = room;
  unaided_ = true;
}

bool Achievements::IsVisiting(const std::string& prefix) const {
  return GetObjectPrefix(room_) == prefix;
}

bool Achievements::IsEarned(const std::string& id) const {
  return session.kx_global.achievements.flag.contains(id);
}

void Achievements::GrantUnlessFailed(const std::string& id) {
  const auto& data = session.kx_global.achievements.data;
  if (data.contains(id) && !data.at(id).is_failed) GetAchievement(id);
}

AchievementRun& Achievements::Record(const std::string& id) {
  return session.kx_global.achievements.data[id];
}

// ---- Timed runs: one is on for as long as its timer runs ----

Obj Achievements::Timer(const std::string& id) const {
  // For room_ "ho_attic" and ho_less_1min the name is "tmr_attic_ho_less_1min". The object need
  // not exist yet: StartTimer takes the name from this handle to create it.
  return scene.Maybe("tmr_" + GetObjectName(room_) + "_" + id);
}

// There is one record per achievement, not per scene, so the scene must match: a time saved in one
// scene is lost once another scene saves its own.
std::optional<double> Achievements::SavedTime(const std::string& id) {
  const AchievementRun& record = Record(id);
  if (record.scene != GetObjectName(room_) || record.time.value_or(0) <= 0) return std::nullopt;
  return record.time;
}

void Achievements::StartTimer(const std::string& id, double seconds, Callback ran_out) {
  scene.Create(Timer(id).name(), Kind::kTimer, room_).StartTimer(seconds, std::move(ran_out));
}

// A scene or game in which the minute once ran out gets no second try.
void Achievements::StartMinuteRun(const std::string& id) {
  // Copied into the callback, so that a miss is booked to the room where the run began, even if
  // room_ has changed since.
  const std::string name = GetObjectName(room_);
  if (IsEarned(id) || Record(id).missed.contains(name)) {
    EndRun(id);
    return;
  }
  StartTimer(id, SavedTime(id).value_or(kOneMinute),
             [this, id, name] { Record(id).missed.insert(name); });
}

bool Achievements::EndRun(const std::string& id) {
  // Asked before the timer is deleted, as the answer goes with it.
  const bool was_on = Timer(id).IsTimerRunning();
  Timer(id).Delete();
  return was_on;
}

void Achievements::SaveTime(const std::string& id) {
  const Obj timer = Timer(id);
  AchievementRun& record = Record(id);
  record.time = timer.IsTimerRunning() ? std::optional(timer.TimeLeft()) : std::nullopt;
  record.scene = record.time ? GetObjectName(room_) : "";
}

// ---- Tiers ----

std::optional<int> Achievements::CountCompletion(const std::string& id, int first_tier) {
  AchievementState& state = session.kx_global.achievements;
  const int count = Record(id).counter + 1;
  Record(id) = {.counter = count};
  ++state.ShareOf(session.kx_global.currentprogress)[id];

  // state.counter holds the highest tier reached, so a tier is given once. With first_tier 3,
  // counts 1, 2 and 4 give nothing, while 3 and 5 are stored and returned.
  const bool is_tier = count >= first_tier && std::ranges::count(kTiers, count) > 0;
  if (!is_tier || count <= state.counter[id]) return std::nullopt;
  return state.counter[id] = count;
}

void Achievements::CountUnaided(const std::string& id, int all) {
  // A completion with help leaves the count as it is, so unaided ones need not be consecutive. The
  // thirteenth matches no tier and brings just the "_all" award.
  if (!unaided_) return;
  if (const auto tier = CountCompletion(id, kTiers.front())) AchShow({.text = id, .count = tier});
  if (Record(id).counter == all) GetAchievement(id + "_all");
}

}  // namespace ashenveil
