/*
 * Builds the HUD from tables of widgets and layers, and ties it to the rest of the game. Init
 * listens for news of rooms, close-ups and chapters, subscribes to two of the HUD's own buttons,
 * and registers actions by name. The chapter, replay and menu tables then fill widgets_, where the
 * operations look their widget up by id and pass over one that is absent. Visibility and input are
 * separate switches, for a single widget, for the player's group or for the whole HUD.
 */
#include "game/interface/interface.h"

#include <span>

#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/rules/port.h"
#include "game/shell/messages.h"
#include "game/shell/news.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Between the chapter's panels, at 30 and below, and the windows at 1444.
constexpr double kTopLayer = 665;
constexpr double kWindowLayer = 1444;
constexpr double kLockLayer = 1490;
constexpr double kHudFadeTime = 0.6;
constexpr double kWidgetFadeTime = 0.5;
constexpr double kDialogueFade = 0.3;

// The widgets that PlayerWidgetsFade and PlayerWidgetsSetVisible switch as one group.
constexpr WidgetId kPlayerWidgets[] = {InterfaceWidget_Inventory, InterfaceWidget_BtnHint,
                                       InterfaceWidget_BtnMap,    InterfaceWidget_BtnMenu,
                                       InterfaceWidget_BtnGuide,  InterfaceWidget_Simon};

struct Layered {
  WidgetId id;
  // Left empty, the running count of adds serves: Effects, ninth in the chapter table, gets layer
  // 9 if nothing was added before.
  std::optional<double> layer;
};

// The lock and task buttons sit on the bar, so they come after it. A complex item's close-up lies
// behind the bar, or no item could be dragged into it.
constexpr Layered kChapterWidgets[] = {
    {InterfaceWidget_Pause, 1800},
    {InterfaceWidget_BtnMenu, 13},
    {InterfaceWidget_BtnHint, 11},
    {InterfaceWidget_BtnSkip, 11},
    {InterfaceWidget_BtnInfo, 9},
    {InterfaceWidget_BtnReset, 9},
    {InterfaceWidget_Inventory, 9},
    {InterfaceWidget_TaskPanel, 9},
    {InterfaceWidget_Effects},
    {InterfaceWidget_DialogHo, 30},
    {InterfaceWidget_BtnLock, 0},
    {InterfaceWidget_Lock, kLockLayer},
    {InterfaceWidget_FrameSubroom, 8},
    {InterfaceWidget_ItemPanel, 9},
    {InterfaceWidget_Popup, 17},
    {InterfaceWidget_BlackBarText, 1500},
    {InterfaceWidget_Dialog, 30},
    {InterfaceWidget_DialogVideo, 30},
    {InterfaceWidget_DialogStory, 30},
    {InterfaceWidget_DialogCharacter, 30},
    {InterfaceWidget_Window, kWindowLayer},
    {InterfaceWidget_Tutorial, 30},
    {InterfaceWidget_Map, 16},
    {InterfaceWidget_BtnMap, 11},
    {InterfaceWidget_PanelNotification, 10},
    {InterfaceWidget_StrategyGuide, 30},
    {InterfaceWidget_BtnGuide, 12},
    {InterfaceWidget_ComplexInv, 8.5},
    {InterfaceWidget_Dialog_Hint, 20},
    {InterfaceWidget_PanelHoPair, 9},
    {InterfaceWidget_Button_Task, 20},
    {InterfaceWidget_Dialog_Task, 10},
};

// A replay has no inventory, map, menu button or close-up frame, so looking those up gives null.
constexpr Layered kReplayWidgets[] = {
    {InterfaceWidget_Pause, 1800},
    {InterfaceWidget_BtnGuide, 12},
    {InterfaceWidget_BtnHint, 11},
    {InterfaceWidget_BtnInfo, 9},
    {InterfaceWidget_BtnReset, 9},
    {InterfaceWidget_TaskPanel, 9},
    {InterfaceWidget_Effects},
    {InterfaceWidget_DialogHo, 30},
    {InterfaceWidget_BtnLock, 0},
    {InterfaceWidget_Lock, kLockLayer},
    {InterfaceWidget_ItemPanel, 9},
    {InterfaceWidget_Popup},
    {InterfaceWidget_BlackBarText, 1500},
    {InterfaceWidget_Dialog, 30},
    {InterfaceWidget_DialogVideo, 30},
    {InterfaceWidget_DialogStory, 30},
    {InterfaceWidget_DialogCharacter, 30},
    {InterfaceWidget_StrategyGuide, 30},
    {InterfaceWidget_Window, kWindowLayer},
    {InterfaceWidget_Tutorial, 30},
    {InterfaceWidget_PanelNotification, 10},
    {InterfaceWidget_Dialog_Hint, 20},
    {InterfaceWidget_PanelHoPair, 9},
    {InterfaceWidget_Button_Task, 20},
    {InterfaceWidget_Dialog_Task, 1000},
};

constexpr Layered kMenuWidgets[] = {
    {InterfaceWidget_Window, kWindowLayer}, {InterfaceWidget_Pause, 2000},
    {InterfaceWidget_DialogVideo},          {InterfaceWidget_Popup},
    {InterfaceWidget_Lock, kLockLayer},     {InterfaceWidget_StrategyGuide},
};

void AddAll(Interface& interface, std::span<const Layered> widgets) {
  for (const auto& [id, layer] : widgets) interface.WidgetAdd(id, layer);
}

// A new request takes over from a running fade.
void SetVisible(const Obj& object, bool visible, std::optional<double> fade) {
  const double alp = visible ? 1 : 0;
  if (fade) {
    // Shown before the fade, or a hidden object would fade in unseen. On the way out it is hidden
    // only when the fade has ended.
    object.Show().FadeTo(alp, *fade, Ease::kLinear, [=] { object.SetVisible(visible); });
  } else {
    // A fade left running would go on changing the alpha set here, and its end could bring back
    // the older visibility.
    object.StopAnimation(Channel::kAlp).SetAlp(alp).SetVisible(visible);
  }
}

}  // namespace

void Interface::Init() {
  // A popup that a tap showed goes with the room or close-up that it was about.
  const auto hide_tapped_popup = [this](const std::string&) {
    // Reads and clears the flag in one step; a popup that no tap put up is left alone.
    if (std::exchange(session.port.active_popup, false)) PopupHide();
  };
  session.news.room_entered.Listen(hide_tapped_popup);
  session.news.subroom_changed.Listen(hide_tapped_popup);
  // So does a remark about the room; what the close-up says as it closes stays up.
  session.news.room_entered.Listen([this](const std::string&) { BBTHide(); });
  // An empty name means that the close-up has closed.
  session.news.subroom_changed.Listen([this](const std::string& subroom) {
    if (!subroom.empty()) BBTHide();
  });
  session.news.views_closed.Listen([this] { ComplexInvHide(); });
  session.news.subroom_flying_in.Listen(
      [this](const std::string&, Vec size, const CloseUpFlight& flight) {
        // This sets the new resting place, and the next call then works out the footprint there
        // for the new size.
        ShowFrameSubroom(flight);
        ConstructFrameSubroom(size);
      });
  session.news.subroom_flying_out.Listen([this](const std::string&, const CloseUpFlight& flight) {
    HideFrameSubroom(flight);
    HideLipSink();
  });
  // The bar's auto-hide and the hint's charge are the player's, and come back with the story.
  session.news.chapter_loading.Listen([this] {
    InventoryAutoHideLoad();
    ButtonHintReload(session.kx_global.Current().common.hinttimer);
  });
  // What the player leaves in a chapter: the bar's auto-hide and the hint's charge.
  session.news.chapter_closing.Listen([this] {
    session.kx_global.Current().common.hinttimer = ButtonHintGetTime();
    // Only a level with the bar has a setting to keep, while the hint's charge is stored either
    // way.
    if (Find(InterfaceWidget_Inventory)) InventoryAutoHideSave();
  });
  // Two of the HUD's buttons change only the HUD, until the game closes.
  subscriptions_.push_back(
      engine.bus.Subscribe(Event_ButtonGuide_Click, [this](const Value&) { StrategyGuideShow(); }));
  subscriptions_.push_back(engine.bus.Subscribe(Event_ButtonLock_Click, [this](const Value&) {
    // Flips the present setting, so one button serves both ways.
    InventoryAutoHideSet(!InventoryAutoHideGet());
  }));
  subscriptions_.push_back(engine.bus.Subscribe(Event_Application_Closing,
                                                [this](const Value&) { subscriptions_.clear(); }));
  scene.Create(int_top, Kind::kHolder, kx_interface_internal).SetZ(kTopLayer);
  engine.actions.Add("interface.InterfaceSetVisible", [this](const Value& args) {
    InterfaceSetVisible(args.At(0).AsBool(), args.At(1).AsBool());
  });
  engine.actions.Add("interface.InterfaceSetInput",
                     [this](const Value& args) { InterfaceSetInput(args.At(0).AsBool()); });
  AddItemActions();
  AddButtonActions();
  AddDialogActions();
  AddOptionalActions();
}

// The bars along the bottom go and come back with every scene, close-up and mini-game; decoding one
// of their wide backgrounds anew would hold up the frame that brings it back.
void Interface::HoldPanels() {
  for (const char* panel : {"spr_int_taskpanel", "spr_int_inventory", "spr_int_itempanel"}) {
    engine.display.Hold(scene.PictureFiles(panel));
  }
}

void Interface::AddChapterWidgets() {
  AddAll(*this, kChapterWidgets);
  HoldPanels();
}
void Interface::AddReplayWidgets() {
  AddAll(*this, kReplayWidgets);
  HoldPanels();
}
void Interface::AddMenuWidgets() { AddAll(*this, kMenuWidgets); }

void Interface::WidgetAdd(WidgetId id, std::optional<double> layer) {
  // Leaves before the count rises, so a repeated add does not shift the default layers of later
  // widgets.
  if (Find(id)) return;
  // Counts even an id that none of the makers knows, so default layers follow the order of
  // requests.
  ++add_count_;
  std::unique_ptr<Widget> widget = MakeItemWidget(id);
  if (!widget) widget = MakeButtonWidget(id);
  if (!widget) widget = MakeDialogWidget(id);
  if (!widget) widget = MakeOptionalWidget(id);
  if (!widget) return;
  // Entered before Add runs, so Find already gives the widget while it is being set up.
  widgets_[id] = std::move(widget);
  // An explicit layer wins. Without one, a window still goes to 1444, even as the first widget
  // added, and the others take the count.
  widgets_[id]->Add(layer.value_or(id == InterfaceWidget_Window ? kWindowLayer : add_count_));
}

Widget* Interface::Find(WidgetId id) const {
  const auto found = widgets_.find(id);
  return found == widgets_.end() ? nullptr : found->second.get();
}

void Interface::InterfaceSetVisible(bool visible, bool fade) {
  SetVisible(scene[kx_interface_internal], visible,
             fade ? std::optional(kHudFadeTime) : std::nullopt);
}

void Interface::InterfaceSetInput(bool on) {
  scene[kx_interface_internal].SetInput(on);
  if (const Widget* pause = Find(InterfaceWidget_Pause)) {
    // The overlay hangs under the very holder that loses input, so it moves out to kx_interface
    // for as long as input is off, and back in afterwards.
    pause->root().AttachTo(on ? kx_interface_internal : kx_interface);
  }
}

void Interface::WidgetSetVisible(WidgetId id, bool visible, bool fade) {
  if (const Widget* widget = Find(id)) {
    SetVisible(widget->root(), visible, fade ? std::optional(kWidgetFadeTime) : std::nullopt);
  }
}

void Interface::WidgetSetInput(WidgetId id, bool on) {
  if (const Widget* widget = Find(id)) widget->root().SetInput(on);
}

void Interface::PlayerWidgetsFade(bool visible) {
  for (const WidgetId id : kPlayerWidgets) {
    const Widget* widget = Find(id);
    if (!widget) continue;
    // Input switches at once while the alpha takes 0.3 seconds, so a widget that is fading out no
    // longer takes clicks.
    widget->root().SetInput(visible).FadeTo(visible ? 1 : 0, kDialogueFade);
    // PlayerWidgetsSetVisible may have hidden the widget, and alpha alone would not bring it back.
    // After a fade out it stays visible at alpha 0.
    if (visible) widget->root().Show();
  }
}

void Interface::PlayerWidgetsSetVisible(bool visible, bool fade) {
  // Unlike PlayerWidgetsFade, this leaves input as it is.
  for (const WidgetId id : kPlayerWidgets) WidgetSetVisible(id, visible, fade);
}

void Interface::EnableZoom(bool on) {
  // On a phone that is not a tablet nothing is sent, whether zoom is to go on or off.
  if (engine.platform.IsPhone() && !engine.platform.IsTablet()) return;
  engine.bus.Send(Command_Level_SetZoom, Value::Map({{"zoom", on}}));
}

std::string Interface::GetGameModeDesc() const {
  // Compares by the order of the modes: kAdvanced itself still counts as "casual", and only modes
  // after it give "adv".
  return session.kx_global.gamemode <= GameMode::kAdvanced ? "casual" : "adv";
}

}  // namespace ashenveil
