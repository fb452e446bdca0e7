#pragma once

#include <optional>
#include <string>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace ashenveil {

// What the HUD shows for the rules and the shell below it. Each is a small part of the HUD
// (`Interface` implements them all), so that those below can have a thing shown without knowing
// the widgets. An operation on a widget that the level has not added does nothing.

// The blockers over the field while the player must wait.
class LockDisplay {
 public:
  virtual void LockShow() = 0;
  virtual void LockHide() = 0;
  virtual void LockShowRm() = 0;
  virtual void LockHideRm() = 0;
  virtual void LockShowTask() = 0;
  virtual void LockHideTask() = 0;
  virtual void LockShowCustom(const std::string& name) = 0;
  virtual void LockHideCustom(const std::string& name) = 0;

 protected:
  ~LockDisplay() = default;
};

// The black bar's texts and the popups.
class TextDisplay {
 public:
  virtual void BBTShow(const std::string& key) = 0;
  virtual void BBTHide() = 0;
  virtual bool BBTIsUp() = 0;      // a text is in the black bar, or on its way there
  virtual void HideLipSink() = 0;  // ends the voiced line of the black bar, if one plays
  virtual void PopupShow(const std::string& key, const TextParams& params = {}) = 0;
  virtual void PopupHide() = 0;
  virtual bool GetIntShown() = 0;  // the back key: true when a window or an overlay took it
  // A message in the HUD's own dialog, with a text key: "str_dialog_hnt_not_ready".
  virtual void DialogShow(const std::string& key, Vec pos = kFieldCentre) = 0;

 protected:
  ~TextDisplay() = default;
};

// The inventory bar and the close-up of a complex item. Items are named as their objects are.
class ItemDisplay {
 public:
  // `from` is the scene object that flies into the bar and is then deleted.
  virtual void InventoryItemAdd(const std::string& item, const std::string& from = "",
                                Callback arrived = {}) = 0;
  virtual void InventoryItemRemove(const std::string& item) = 0;
  virtual void InventoryShowObject(const std::string& item) = 0;
  virtual void InventoryOpen() = 0;
  // The bar shown and taking clicks, or hidden and not.
  virtual void InventorySetUsable(bool usable, bool fade) = 0;
  virtual void InventoryAutoHideSet(bool autohide, bool force = false) = 0;
  virtual bool InventoryAutoHideGet() const = 0;
  virtual void InventoryShowAnim() = 0;  // the bar slides into view, if it hides
  virtual void ComplexInvShow(const std::string& content) = 0;
  virtual void ComplexInvHide() = 0;
  virtual std::string GetCurrentComplexInv() const = 0;  // "" unless it is fully shown

 protected:
  ~ItemDisplay() = default;
};

// The windows of the story: a speaker, a flashback's pictures, a video's subtitles.
class StoryDisplay {
 public:
  virtual void DialogTaskHide(bool force = false) = 0;
  virtual void DialogCharacterShow(const std::string& speaker, Callback click = {},
                                   Callback skip = {}) = 0;
  virtual void DialogCharacterHide() = 0;
  virtual void DialogStoryShow(const std::string& picture, const std::string& key, Callback click,
                               Callback skip, double skip_delay = 0) = 0;
  virtual void DialogStoryHide() = 0;
  virtual void DialogVideoSubtitleShow(const std::string& key) = 0;
  virtual void DialogVideoSubtitleHide() = 0;
  virtual std::string GetDialogVideoActive() const = 0;  // the video that it shows, or ""

 protected:
  ~StoryDisplay() = default;
};

// The lists of a hidden-object scene and its completion dialog. `ho` is a scene's name without its
// prefix: "attic".
class HoDisplay {
 public:
  // Without an object the find is only counted; the scene must then ask for the dialog itself.
  virtual void TaskPanelTaskComplete(const std::string& ho, const std::string& key,
                                     const std::optional<std::string>& object) = 0;
  virtual void TaskPanelTaskUnmark(const std::string& ho, const std::string& key) = 0;
  virtual void TaskPanelHide() = 0;
  virtual void TaskPanelHoHintShow() = 0;  // both point out a find that is still missing
  virtual void ItemPanelHoHintShow() = 0;
  virtual void ItemPanelItemRemove(const std::string& silhouette) = 0;
  virtual void ItemPanelHide() = 0;
  virtual void DialogHoShow() = 0;  // with the reward of the scene on screen
  // True while the scene draws its list itself where the panel stands, the panel put out of sight.
  virtual bool HoListIsTheScenes() const = 0;

 protected:
  ~HoDisplay() = default;
};

// The HUD's buttons and the tutorial's box. `part_left` is how much of a recharge is still to run:
// 0 is ready.
class ButtonDisplay {
 public:
  virtual void ButtonHintShow() = 0;
  virtual void ButtonHintHide() = 0;
  virtual void ButtonSkipShow() = 0;
  virtual void ButtonSkipHide() = 0;
  virtual void ButtonInfoShow(const std::string& minigame = "") = 0;
  virtual void ButtonInfoHide() = 0;  // and the information dialog
  virtual void ButtonResetShow() = 0;
  virtual void ButtonResetHide() = 0;
  virtual void ButtonHintReload(double part_left) = 0;
  virtual double ButtonHintGetTime() const = 0;
  virtual void StartAnimReloadBegin() = 0;  // the hint button's light goes out
  virtual void ButtonSkipReload(double part_left, double multiplier = 1) = 0;
  virtual double ButtonSkipGetTime() const = 0;
  virtual void MapShow() = 0;
  virtual void DialogHintShow(const std::string& room) = 0;  // offers to go there
  virtual void TutorialHide() = 0;
  // The widgets that the player acts on: the bar, the hint, map, menu and guide buttons and the
  // companion. Faded out without input around a dialogue, or hidden around a story video.
  virtual void PlayerWidgetsFade(bool visible) = 0;
  virtual void PlayerWidgetsSetVisible(bool visible, bool fade) = 0;

 protected:
  ~ButtonDisplay() = default;
};

// The windows that the standard dialogs stand in.
class WindowDisplay {
 public:
  virtual void WindowShow(const std::string& window, Callback open = {}, Vec from = kFieldCentre,
                          Vec to = kFieldCentre) = 0;
  virtual void WindowHide(const std::string& window) = 0;

 protected:
  ~WindowDisplay() = default;
};

// The tally of achievements, told what the player does in hidden-object scenes and mini-games;
// `Achievements` implements it. Scenes and games are named without their prefix.
class AchievementTally {
 public:
  virtual void CountTaskHoAchievement() = 0;   // at every find
  virtual void TaskHoWithoutHintFailed() = 0;  // a hint was used: both of these
  virtual void CountHintHoAchievement() = 0;
  virtual void StopHoAchievements() = 0;                        // the completion dialog opens
  virtual void ShowHoAchievements() = 0;                        // and closes
  virtual void StartMgAchievements(const std::string& mg) = 0;  // at every entry while unsolved
  virtual void CountSkipMgAchievement() = 0;
  // Keeps the times left in that room ("mg_<game>"), by default the one on screen.
  virtual void SaveAchievementsTimers(const std::string& room = "") = 0;

 protected:
  ~AchievementTally() = default;
};

}  // namespace ashenveil
