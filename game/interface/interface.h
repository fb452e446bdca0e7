#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interface/ho_list.h"
#include "game/interface/widget.h"
#include "game/interface/widget_id.h"
#include "game/shell/hud_displays.h"
#include "game/shell/news.h"

namespace ashenveil {

// Above the HUD's panels and below its windows, with the field's coordinates: for what flies.
inline constexpr char int_top[] = "int_top";

struct TutorialArrow {
  Vec pos;             // from the box
  double ang = 0;      // at 0 it points up
  std::string target;  // an object that carries it in place of the box
};

struct Notification {
  std::string text;  // a key
  std::optional<int> count;
  std::optional<int> num;
};

// What has happened to the task that the note announces.
enum class TaskState { kCurrentTask, kNewTask, kDoneTask };

// The HUD: its widgets, and the operations through which the game reaches them. An operation on a
// widget that the level has not added does nothing.
class Interface : public Service,
                  public LockDisplay,
                  public TextDisplay,
                  public ItemDisplay,
                  public StoryDisplay,
                  public WindowDisplay,
                  public HoDisplay,
                  public ButtonDisplay {
 public:
  using Service::Service;
  void Init() override;

  // ---- Adding and finding widgets ----
  void AddChapterWidgets();
  void AddReplayWidgets();
  void AddMenuWidgets();
  // Without a layer the n-th widget gets layer n. A second add of a widget is ignored.
  void WidgetAdd(WidgetId id, std::optional<double> layer = std::nullopt);

  // Null when the level has not added it.
  Widget* Find(WidgetId id) const;
  template <class WidgetClass>
  WidgetClass* Find() const {
    for (const auto& [id, widget] : widgets_) {
      if (auto* found = dynamic_cast<WidgetClass*>(widget.get())) return found;
    }
    return nullptr;
  }

  // ---- Whole widgets, and the whole HUD ----
  void InterfaceSetVisible(bool visible, bool fade = false);
  void InterfaceSetInput(bool on);  // the pause overlay stays usable
  void WidgetSetVisible(WidgetId id, bool visible, bool fade = false);
  void WidgetSetInput(WidgetId id, bool on);
  void PlayerWidgetsFade(bool visible) override;
  void PlayerWidgetsSetVisible(bool visible, bool fade) override;
  void EnableZoom(bool on);
  std::string GetGameModeDesc() const;  // "casual" or "adv": which recharge times apply

  // ---- The inventory bar. Items are named as their objects are: "inv_carrot". ----
  // `from` is the scene object that flies into the bar and is then deleted.
  void InventoryItemAdd(const std::string& item, const std::string& from = "",
                        Callback arrived = {}) override;
  void InventoryItemRemove(const std::string& item) override;
  void InventoryShowObject(const std::string& item) override;
  std::vector<std::string> InventoryItems() const;  // in the order of the bar
  void InventoryOpen() override;
  void InventorySetUsable(bool usable, bool fade) override;
  void InventoryClose();
  void InventoryAutoHideSet(bool autohide, bool force = false) override;
  bool InventoryAutoHideGet() const override;
  void InventoryShowAnim() override;
  void InventoryAutoHideSave();
  void InventoryAutoHideLoad();

  // ---- The close-up of a complex item: "inv_complex_wallet" ----
  void ComplexInvShow(const std::string& content) override;
  void ComplexInvHide() override;
  std::string GetCurrentComplexInv() const override;  // "" unless it is fully shown

  // ---- Hidden-object lists. `ho` is a scene's name without its prefix: "attic". ----
  static void TaskPanelTaskAdd(HoTaskList& list, const std::string& key, int count, bool marked,
                               HintGroups hint);
  static std::string TaskPanelGetTaskId(const std::string& ho, const std::string& key);
  void TaskPanelShow(HoTaskList list);  // less what was found on earlier visits
  void TaskPanelHide() override;
  // While a finished scene's reward is shown over the foot of the screen, the bar keeps out of
  // sight beneath it, and comes back as the reward is dismissed.
  void HoldBarDown(bool hold);
  bool HoListIsTheScenes() const override;
  // Without an object the find is only counted; the scene must then ask for the dialog itself.
  void TaskPanelTaskComplete(const std::string& ho, const std::string& key,
                             const std::optional<std::string>& object) override;
  void TaskPanelTaskUnmark(const std::string& ho, const std::string& key) override;
  void TaskPanelHoHintShow() override;

  // Both leave out an item that was found on an earlier visit. See HoItem for the hints.
  void ItemPanelItemAdd(HoItemList& list, const std::string& key, HintGroups hint = {}) const;
  void ItemPanelItemAddAny(HoItemList& list, const std::string& key, HintGroup hint_any) const;
  void ItemPanelShow(HoItemList list);
  void ItemPanelHide() override;
  void ItemPanelItemRemove(const std::string& silhouette) override;
  void ItemPanelHoHintShow() override;
  void ItemShowObject(const std::string& silhouette);
  void ItemPanelTryToComplete();

  // ---- Buttons, the map and the level's tasks: interface_buttons.cpp ----
  // `part_left` is how much of a recharge is still to run: 0 is ready.
  void ButtonHintShow() override;
  void ButtonHintHide() override;
  void ButtonHintReload(double part_left) override;
  double ButtonHintGetTime() const override;
  void StartAnimReloadBegin()
      override;  // the hint button's light goes out: right after a reload from 1
  void ButtonSkipShow() override;
  void ButtonSkipHide() override;
  void ButtonSkipReload(double part_left, double multiplier = 1) override;
  double ButtonSkipGetTime() const override;
  void ButtonInfoShow(const std::string& minigame = "") override;
  void ButtonInfoHide() override;  // and the information dialog
  void ButtonResetShow() override;
  void ButtonResetHide() override;
  void ButtonLockSet(bool autohide);  // the padlock on the bar
  // A padlock on the map button, while the player must not travel. Not counted, and not saved.
  void ButtonMapLock();
  void ButtonMapUnLock();
  void MapShow() override;
  void MapClose();
  bool is_in_map() const;

  void DialogHintShow(const std::string& room) override;
  void DialogHintHide();
  // An empty task is the current one.
  void DialogTaskShow(const std::string& task = "", TaskState state = TaskState::kCurrentTask,
                      Callback end = {});
  void DialogTaskHide(bool force = false) override;
  void SetTask(const std::string& task);
  void KeyTaskAdd(const std::string& task, Callback end = {});
  void KeyTaskDone(bool announce = false);
  void KeyUpdate();

  // ---- Dialogs, overlays and blockers: interface_dialogs.cpp ----
  void LockShow() override;
  void LockHide() override;
  void LockShowRm() override;
  void LockHideRm() override;
  void LockShowTask() override;
  void LockHideTask() override;
  void LockShowCustom(const std::string& name) override;
  void LockHideCustom(const std::string& name) override;

  void BBTShow(const std::string& key) override;
  void BBTHide() override;
  bool BBTIsUp() override;
  void HideLipSink() override;  // ends the voiced line of the black bar, if one plays
  bool GetIntShown() override;  // the back key: true when a window or an overlay took it
  void DialogShow(const std::string& key, Vec pos = kFieldCentre) override;
  void DialogHide();
  // Pictures for the column under that text; `spr_x` has the caption `txt_x`, if any.
  void PicturesAdd(const std::string& key, const std::string& picture);
  void PicturesClear(const std::string& key);
  void DialogHoShow() override;  // with the reward of the scene on screen
  void PopupShow(const std::string& key, const TextParams& params = {}) override;
  void PopupHide() override;
  void DialogCharacterShow(const std::string& speaker, Callback click = {},
                           Callback skip = {}) override;
  void DialogCharacterHide() override;
  void DialogStoryShow(const std::string& picture, const std::string& key, Callback click,
                       Callback skip, double skip_delay = 0) override;
  void DialogStoryHide() override;
  void DialogVideoShow(const std::string& video, bool block = false, Callback skip = {},
                       double skip_delay = 0);
  void DialogVideoHide();
  std::string GetDialogVideoActive() const override;  // the video that it shows, or ""
  void DialogVideoSubtitleShow(const std::string& key) override;
  void DialogVideoSubtitleHide() override;
  // Waits until a box that is still up has gone.
  void TutorialShow(const std::string& key, bool block = false, Vec pos = kFieldCentre,
                    std::vector<TutorialArrow> arrows = {});
  void TutorialHide() override;
  void WindowShow(const std::string& window, Callback open = {}, Vec from = kFieldCentre,
                  Vec to = kFieldCentre) override;
  void WindowHide(const std::string& window) override;
  void ConstructFrameSubroom(Vec size);
  void ShowFrameSubroom(const CloseUpFlight& flight);
  void HideFrameSubroom(const CloseUpFlight& flight);
  void BlockSubroomClose(bool block);
  void PanelNotificationShow(const Notification& data);
  void PanelNotificationHide();
  void StrategyGuideShow(std::optional<int> page = std::nullopt);  // default: where it was left
  // Nothing more will happen until the player answers a dialog.
  bool DialogWaitsForPlayer() const;
  // A dialog is coming or going, or frames a video that is still playing.
  bool DialogIsBusy() const;
  // A dialog, a window or a tutorial tip is on screen, or coming or going.
  bool AnyDialogUp() const;

 private:
  void HoldPanels();
  // Each of the four files makes its own widgets, giving null for any other id, and registers the
  // actions of its own operations.
  std::unique_ptr<Widget> MakeItemWidget(WidgetId id);
  std::unique_ptr<Widget> MakeButtonWidget(WidgetId id);
  std::unique_ptr<Widget> MakeDialogWidget(WidgetId id);
  std::unique_ptr<Widget> MakeOptionalWidget(WidgetId id);
  void AddItemActions();
  void AddButtonActions();
  void AddDialogActions();
  void AddOptionalActions();

  std::string CurrentHo() const;
  void BringBackBar();
  void AddToItemList(HoItemList& list, const std::string& key, HoItem item) const;
  void BeginHo(bool hide_bar);
  void EndHo();

  std::map<WidgetId, std::unique_ptr<Widget>> widgets_;
  std::vector<Subscription> subscriptions_;
  int add_count_ = 0;
  // The finds still missing in the hidden-object scene.
  int taskpanel_countdown_ = 0;
  int itempanel_countdown_ = 0;
};

}  // namespace ashenveil
