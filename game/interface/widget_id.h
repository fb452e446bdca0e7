#pragma once

namespace ashenveil {

// The widgets that a level can add to its HUD.
enum class WidgetId {
  // Items and hidden-object lists.
  kInventory,
  kComplexInv,
  kTaskPanel,
  kTaskHeader,
  kItemPanel,
  kEffects,

  // Buttons, the map and the level's tasks.
  kBtnHint,
  kBtnSkip,
  kBtnInfo,
  kBtnReset,
  kBtnGuide,
  kBtnMenu,
  kBtnMap,
  kBtnLock,
  kMap,
  kDialogHint,
  kButtonTask,
  kDialogTask,

  // Dialogs, overlays and blockers.
  kLock,
  kWindow,
  kFrameSubroom,
  kBlackBarText,
  kPopup,
  kDialog,
  kDialogHo,
  kDialogVideo,
  kDialogStory,
  kDialogCharacter,
  kTutorial,
  kPanelNotification,
  kPause,
  kLoading,
  kStrategyGuide,

  // What a chapter may do without.
  kPanelHoPair,
  kCube,
  kDeployInv,
  kBtnProvidence,
  kSimon,
};

}  // namespace ashenveil
