// The Interface's operations on dialogs, overlays and blockers.

#include <algorithm>
#include <utility>

#include "game/interface/blackbartext/black_bar_text.h"
#include "game/interface/dialog/info_dialog.h"
#include "game/interface/dialog_character/character_dialog.h"
#include "game/interface/dialog_hint/dialog_hint.h"
#include "game/interface/dialog_ho/completion_dialog.h"
#include "game/interface/dialog_story/story_dialog.h"
#include "game/interface/dialog_video/video_dialog.h"
#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/interface/interface.h"
#include "game/interface/loading/loading_widget.h"
#include "game/interface/lock/blockers.h"
#include "game/interface/panel_notification/notification_panel.h"
#include "game/interface/pause/pause_overlay.h"
#include "game/interface/popup/popup.h"
#include "game/interface/strategy_guide/strategy_guide.h"
#include "game/interface/tutorial/tutorial_box.h"
#include "game/interface/window/window_stack.h"
#include "game/rules/flashbacks.h"
#include "game/rules/hint_effects.h"
#include "game/state/saved_state.h"

namespace ashenveil {

std::unique_ptr<Widget> Interface::MakeDialogWidget(WidgetId id) {
  switch (id) {
    case InterfaceWidget_Lock: return std::make_unique<Blockers>(session);
    case InterfaceWidget_Window: return std::make_unique<WindowStack>(session);
    case InterfaceWidget_FrameSubroom: return std::make_unique<CloseUpFrame>(session);
    case InterfaceWidget_BlackBarText: return std::make_unique<BlackBarText>(session);
    case InterfaceWidget_Popup: return std::make_unique<Popup>(session);
    case InterfaceWidget_Dialog: return std::make_unique<InfoDialog>(session);
    case InterfaceWidget_DialogHo: return std::make_unique<CompletionDialog>(session);
    case InterfaceWidget_DialogVideo: return std::make_unique<VideoDialog>(session);
    case InterfaceWidget_DialogStory: return std::make_unique<StoryDialog>(session);
    case InterfaceWidget_DialogCharacter: return std::make_unique<CharacterDialog>(session);
    case InterfaceWidget_Tutorial: return std::make_unique<TutorialBox>(session);
    case InterfaceWidget_PanelNotification: return std::make_unique<NotificationPanel>(session);
    case InterfaceWidget_Pause: return std::make_unique<PauseOverlay>(session);
    case InterfaceWidget_Loading: return std::make_unique<LoadingWidget>(session);
    case InterfaceWidget_StrategyGuide: return std::make_unique<StrategyGuide>(session);
    default: return nullptr;
  }
}

void Interface::AddDialogActions() {
  const auto add = [this](const std::string& name, Actions::Operation operation) {
    engine.actions.Add("interface." + name, std::move(operation));
  };
  // The operations below outlive this method, so they capture this helper by copy; a reference to
  // it would dangle as soon as the method returned.
  const auto text = [](const Value& args) { return args.At(0).AsString(); };
  add("BBTShow", [=, this](const Value& args) { BBTShow(text(args)); });
  add("BBTHide", [this](const Value&) { BBTHide(); });
  add("DialogShow", [=, this](const Value& args) { DialogShow(text(args)); });
  add("DialogHide", [this](const Value&) { DialogHide(); });
  add("DialogHoShow", [this](const Value&) { DialogHoShow(); });
  add("PopupShow",
      [=, this](const Value& args) { PopupShow(text(args), {args.At(1).AsString()}); });
  add("PopupHide", [this](const Value&) { PopupHide(); });
  // An action cannot supply its own skip callback, so skipping is tied to DialogVideoHide. That
  // way a skipped video also gives the inventory its input back and stops the subtitle's voice.
  add("DialogVideoShow", [=, this](const Value& args) {
    DialogVideoShow(text(args), args.At(1).AsBool(), [this] { DialogVideoHide(); });
  });
  add("DialogVideoHide", [this](const Value&) { DialogVideoHide(); });
  add("DialogVideoSubtitleShow",
      [=, this](const Value& args) { DialogVideoSubtitleShow(text(args)); });
  add("TutorialShow",
      [=, this](const Value& args) { TutorialShow(text(args), args.At(1).AsBool()); });
  add("TutorialHide", [this](const Value&) { TutorialHide(); });
  // The saved page is read when the operation runs, not when it is registered, so a page saved in
  // between is the one used.
  add("StrategyGuideShow", [this](const Value& args) {
    StrategyGuideShow(args.At(0).AsInt(session.kx_global.strategy_guide_page));
  });
}

// ---- Blockers ----

void Interface::LockShow() {
  if (auto* blockers = Find<Blockers>()) blockers->Show();
}

void Interface::LockHide() {
  if (auto* blockers = Find<Blockers>()) blockers->Hide();
}

void Interface::LockShowRm() {
  if (auto* blockers = Find<Blockers>()) blockers->ShowRm();
}

void Interface::LockHideRm() {
  if (auto* blockers = Find<Blockers>()) blockers->HideRm();
}

void Interface::LockShowTask() {
  if (auto* blockers = Find<Blockers>()) blockers->ShowTask();
}

void Interface::LockHideTask() {
  if (auto* blockers = Find<Blockers>()) blockers->HideTask();
}

// Custom blockers are told apart by name, so the hide has to be given the same name as the show.
void Interface::LockShowCustom(const std::string& name) {
  if (auto* blockers = Find<Blockers>()) blockers->ShowCustom(name);
}

void Interface::LockHideCustom(const std::string& name) {
  if (auto* blockers = Find<Blockers>()) blockers->HideCustom(name);
}

// ---- Remarks, notes and labels ----

bool Interface::BBTIsUp() {
  const auto* bar = Find<BlackBarText>();
  return bar && bar->IsUp();
}

void Interface::BBTShow(const std::string& key) {
  // The speaker serves one remark only: exchange takes it and leaves an empty one behind, so the
  // next remark does not inherit it. This happens before the bar is looked up, so a speaker is
  // used up even when there is no bar to show the remark.
  Speaker speaker = std::exchange(session.remarks.speaker, {});
  if (auto* bar = Find<BlackBarText>()) bar->Show(key, std::move(speaker));
}

void Interface::BBTHide() {
  if (auto* bar = Find<BlackBarText>()) bar->Hide();
}

void Interface::HideLipSink() {
  if (auto* bar = Find<BlackBarText>()) bar->HideLipSink();
}

void Interface::DialogShow(const std::string& key, Vec pos) {
  if (auto* dialog = Find<InfoDialog>()) dialog->Show(key, pos);
}

void Interface::DialogHide() {
  if (auto* dialog = Find<InfoDialog>()) dialog->Hide();
}

void Interface::PicturesAdd(const std::string& key, const std::string& picture) {
  if (auto* dialog = Find<InfoDialog>()) dialog->PicturesAdd(key, picture);
}

void Interface::PicturesClear(const std::string& key) {
  if (auto* dialog = Find<InfoDialog>()) dialog->PicturesClear(key);
}

// The key is built from the room that is current at the time of the call: a scene named "attic"
// gives "spr_attic_win". Call it before the player is moved elsewhere, or the key will name
// another scene.
void Interface::DialogHoShow() {
  if (auto* dialog = Find<CompletionDialog>()) dialog->Show("spr_" + CurrentHo() + "_win");
}

void Interface::PopupShow(const std::string& key, const TextParams& params) {
  if (auto* popup = Find<Popup>()) popup->Show(key, params);
}

void Interface::PopupHide() {
  if (auto* popup = Find<Popup>()) popup->Hide();
}

void Interface::TutorialShow(const std::string& key, bool block, Vec pos,
                             std::vector<TutorialArrow> arrows) {
  // The remark bar is told first, so that it has already made room when the tip appears. The two
  // widgets are looked up separately, and either may be absent.
  if (auto* bar = Find<BlackBarText>()) bar->GiveWayToTip();
  if (auto* box = Find<TutorialBox>()) box->Show({key, block, pos, std::move(arrows)});
}

void Interface::TutorialHide() {
  if (auto* box = Find<TutorialBox>()) box->Hide();
}

void Interface::PanelNotificationShow(const Notification& data) {
  if (auto* panel = Find<NotificationPanel>()) panel->Show(data);
}

void Interface::PanelNotificationHide() {
  if (auto* panel = Find<NotificationPanel>()) panel->Hide();
}

// ---- Cutscenes ----

void Interface::DialogCharacterShow(const std::string& speaker, Callback click, Callback skip) {
  if (auto* dialog = Find<CharacterDialog>()) {
    dialog->Show(speaker, std::move(click), std::move(skip));
  }
}

void Interface::DialogCharacterHide() {
  if (auto* dialog = Find<CharacterDialog>()) dialog->Hide();
}

// Takes the picture before the key, while the dialog's own Show takes the key first; keep the swap
// in mind when changing either call, as both are strings and the compiler will not notice.
void Interface::DialogStoryShow(const std::string& picture, const std::string& key, Callback click,
                                Callback skip, double skip_delay) {
  auto* dialog = Find<StoryDialog>();
  // Tested before the inventory is touched. DialogStoryHide also returns early without a dialog,
  // so input switched off here would not be given back by it.
  if (!dialog) return;
  WidgetSetInput(InterfaceWidget_Inventory, false);
  dialog->Show(key, picture, std::move(click), std::move(skip), skip_delay);
}

void Interface::DialogStoryHide() {
  auto* dialog = Find<StoryDialog>();
  if (!dialog) return;
  // Input is set to on, not to what it was before DialogStoryShow, so the hide has this effect
  // even if no story was up.
  WidgetSetInput(InterfaceWidget_Inventory, true);
  dialog->Hide();
}

void Interface::DialogVideoShow(const std::string& video, bool block, Callback skip,
                                double skip_delay) {
  auto* dialog = Find<VideoDialog>();
  // A running video is not replaced: the second call is ignored, its skip callback is dropped, and
  // the inventory's input keeps the state the first call gave it.
  if (!dialog || dialog->IsActive()) return;
  WidgetSetInput(InterfaceWidget_Inventory, false);
  dialog->Show(video, block, std::move(skip), skip_delay);
}

// Ends a video for an operation and for a skip alike. Besides hiding the dialog, it restores the
// inventory's input that DialogVideoShow took away and stops the subtitle's voice, which belongs
// to the flashbacks and not to the dialog.
void Interface::DialogVideoHide() {
  auto* dialog = Find<VideoDialog>();
  if (!dialog) return;
  WidgetSetInput(InterfaceWidget_Inventory, true);
  session.flashbacks.VideoSubtitleVocStop();
  dialog->Hide();
}

// Gives an empty string when there is no dialog; otherwise the dialog itself decides what its
// subject is.
std::string Interface::GetDialogVideoActive() const {
  const auto* dialog = Find<VideoDialog>();
  return dialog ? dialog->subject() : "";
}

void Interface::DialogVideoSubtitleShow(const std::string& key) {
  if (auto* dialog = Find<VideoDialog>()) dialog->ShowSubtitle(key);
}

void Interface::DialogVideoSubtitleHide() {
  if (auto* dialog = Find<VideoDialog>()) dialog->HideSubtitle();
}

// ---- Windows, the close-up frame and the guide ----

void Interface::WindowShow(const std::string& window, Callback open, Vec from, Vec to) {
  if (auto* stack = Find<WindowStack>()) stack->Show(window, open, from, to);
}

void Interface::WindowHide(const std::string& window) {
  if (auto* stack = Find<WindowStack>()) stack->Hide(window);
}

void Interface::ConstructFrameSubroom(Vec size) {
  if (auto* frame = Find<CloseUpFrame>()) frame->Construct(size);
}

void Interface::ShowFrameSubroom(const CloseUpFlight& flight) {
  if (auto* frame = Find<CloseUpFrame>()) frame->Show(flight);
}

void Interface::HideFrameSubroom(const CloseUpFlight& flight) {
  if (auto* frame = Find<CloseUpFrame>()) frame->Hide(flight);
}

void Interface::BlockSubroomClose(bool block) {
  if (auto* frame = Find<CloseUpFrame>()) frame->BlockClose(block);
}

// Only an absent page falls back to the saved one. A page of 0 is a given page and is opened as
// such.
void Interface::StrategyGuideShow(std::optional<int> page) {
  if (auto* guide = Find<StrategyGuide>()) {
    guide->Show(page.value_or(session.kx_global.strategy_guide_page));
  }
}

// ---- What is on screen ----

bool Interface::GetIntShown() {
  if (auto* stack = Find<WindowStack>(); stack && stack->CloseTop()) return true;
  // The name is empty unless the close-up is on screen, so a leftover name from an earlier item
  // does not count as open.
  if (!GetCurrentComplexInv().empty()) {
    ComplexInvHide();
  } else if (auto* guide = Find<StrategyGuide>(); guide && guide->IsOpen()) {
    guide->Hide();
  } else if (is_in_map()) {
    MapClose();
  } else if (!session.hint_effects.dialog.empty()) {
    DialogHintHide();
  } else {
    // A tip is only reported, not closed. The result is true while it is active, though nothing
    // has changed on screen.
    auto* box = Find<TutorialBox>();
    return box && box->GetTutorialActive();
  }
  return true;
}

// Goes from the top layer down and stops at the first one that decides: a blocker gives false, an
// open window answers for itself, and only with neither up are the dialogs asked.
bool Interface::DialogWaitsForPlayer() const {
  // Every dialog lies beneath the blockers, and every other one beneath the windows.
  if (const auto* blockers = Find<Blockers>(); blockers && blockers->IsAnyUp()) return false;
  if (const auto* stack = Find<WindowStack>(); stack && !stack->Top().empty()) {
    // The top window counts as waiting when it accepts input. Dialogs beneath it are not asked,
    // even if one of them waits.
    return scene[stack->Top()].input();
  }
  return std::ranges::any_of(widgets_, [](const auto& entry) {
    // The collection holds widgets of all kinds; the cast gives null for those that are not
    // dialogs, and they are passed over.
    const auto* dialog = dynamic_cast<const DialogWidget*>(entry.second.get());
    return dialog && dialog->WaitsForPlayer();
  });
}

// Counts dialogs that are up but not ready for the player. This is not the opposite of
// DialogWaitsForPlayer: with one dialog waiting and another active but not waiting, both return
// true if no blocker or window is up, and with no dialog at all both return false.
bool Interface::DialogIsBusy() const {
  return std::ranges::any_of(widgets_, [](const auto& entry) {
    const auto* dialog = dynamic_cast<const DialogWidget*>(entry.second.get());
    return dialog && dialog->IsActive() && !dialog->WaitsForPlayer();
  });
}

// Asks only whether something is up, not whether it waits for the player, and takes no account of
// blockers. So with a blocker over an active dialog this is true while DialogWaitsForPlayer is
// false.
bool Interface::AnyDialogUp() const {
  if (const auto* stack = Find<WindowStack>(); stack && !stack->Top().empty()) return true;
  // The offer to go where a hint points.
  if (const auto* hint = Find<DialogHint>(); hint && hint->root().visible()) return true;
  return std::ranges::any_of(widgets_, [](const auto& entry) {
    const auto* dialog = dynamic_cast<const DialogWidget*>(entry.second.get());
    return dialog && dialog->IsActive();
  });
}

}  // namespace ashenveil
