#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/session.h"
#include "game/shell/hud_displays.h"

namespace ashenveil {

struct AchievementRun;
struct Notification;

// What the player earns in hidden-object scenes and mini-games. A run's timer hangs in its room, so
// it counts only while that room is on screen. Scenes and games are named without their prefix.
class Achievements : public Service, public AchievementTally {
 public:
  static constexpr int ach_ho_count = 13;  // in both chapters together
  static constexpr int ach_mg_count = 13;

  using Service::Service;
  void Init() override;

  // Announces on the notification panel; `text` is an achievement's id or a kind of collectible.
  void AchShow(Notification notification);
  void GetAchievement(const std::string& id);  // announced only the first time

  void StartHoAchievements(const std::string& ho);  // at every entry
  void CountTaskHoAchievement() override;           // at every find
  void TaskHoWithoutHintFailed() override;          // a hint was used: both of these
  void CountHintHoAchievement() override;
  void StopHoAchievements() override;  // the completion dialog opens
  void ShowHoAchievements() override;  // and closes

  void StartMgAchievements(const std::string& mg) override;  // at every entry while it is unsolved
  void CountSkipMgAchievement() override;
  void ShowMgAchievements();  // at the end of the win

  // Keeps the times left in that room ("mg_<game>"), by default the one on screen.
  void SaveAchievementsTimers(const std::string& room = "") override;

  // For a chapter that ends before all scenes or games can have been counted.
  void LastHoCheckAchievement() { GrantUnlessFailed("ho_without_hint_all"); }
  void LastMgCheckAchievement() { GrantUnlessFailed("mg_without_skip_all"); }

 private:
  void BeginVisit(const std::string& room);
  bool IsVisiting(const std::string& prefix) const;
  bool IsEarned(const std::string& id) const;
  void GrantUnlessFailed(const std::string& id);
  AchievementRun& Record(const std::string& id);

  Obj Timer(const std::string& id) const;
  std::optional<double> SavedTime(const std::string& id);
  void StartTimer(const std::string& id, double seconds, Callback ran_out = {});
  void StartMinuteRun(const std::string& id);
  bool EndRun(const std::string& id);  // true when it was still on
  void SaveTime(const std::string& id);

  std::optional<int> CountCompletion(const std::string& id, int first_tier);  // gives a new tier
  void CountUnaided(const std::string& id, int all);

  std::string room_;                         // being played; empty once it is completed
  bool unaided_ = false;                     // no hint or skip in this visit
  std::map<std::string, int> window_finds_;  // by speed achievement
  std::vector<Callback> announcements_;      // held back while the completion dialog is up
};

}  // namespace ashenveil
