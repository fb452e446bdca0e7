#pragma once

namespace ashenveil {

// The widgets that a level can add to its HUD.
enum class WidgetId {
  // Items and hidden-object lists.
  InterfaceWidget_Inventory,
  InterfaceWidget_ComplexInv,
  InterfaceWidget_TaskPanel,
  InterfaceWidget_TaskHeader,
  InterfaceWidget_ItemPanel,
  InterfaceWidget_Effects,

  // Buttons, the map and the level's tasks.
  InterfaceWidget_BtnHint,
  InterfaceWidget_BtnSkip,
  InterfaceWidget_BtnInfo,
  InterfaceWidget_BtnReset,
  InterfaceWidget_BtnGuide,
  InterfaceWidget_BtnMenu,
  InterfaceWidget_BtnMap,
  InterfaceWidget_BtnLock,
  InterfaceWidget_Map,
  InterfaceWidget_Dialog_Hint,
  InterfaceWidget_Button_Task,
  InterfaceWidget_Dialog_Task,

  // Dialogs, overlays and blockers.
  InterfaceWidget_Lock,
  InterfaceWidget_Window,
  InterfaceWidget_FrameSubroom,
  InterfaceWidget_BlackBarText,
  InterfaceWidget_Popup,
  InterfaceWidget_Dialog,
  InterfaceWidget_DialogHo,
  InterfaceWidget_DialogVideo,
  InterfaceWidget_DialogStory,
  InterfaceWidget_DialogCharacter,
  InterfaceWidget_Tutorial,
  InterfaceWidget_PanelNotification,
  InterfaceWidget_Pause,
  InterfaceWidget_Loading,
  InterfaceWidget_StrategyGuide,

  // What a chapter may do without.
  InterfaceWidget_PanelHoPair,
  InterfaceWidget_Cube,
  InterfaceWidget_Deploy_Inv,
  InterfaceWidget_Btn_Providence,
  InterfaceWidget_Simon,
};
using enum WidgetId;

}  // namespace ashenveil
