#pragma once

// The messages that the HUD sends or obeys, with their parameters. The HUD reports a click with
// an Event_; a Command_ tells a widget what to do.

namespace ashenveil {

// {hint_state}: whether the button is charged.
inline constexpr char Event_ButtonHint_Click[] = "Event_ButtonHint_Click";
// {skip_ready}: whether the button is charged.
inline constexpr char Event_ButtonSkip_Click[] = "Event_ButtonSkip_Click";
inline constexpr char Event_ButtonInfo_Click[] = "Event_ButtonInfo_Click";
inline constexpr char Event_ButtonReset_Click[] = "Event_ButtonReset_Click";
inline constexpr char Event_ButtonMenu_Click[] = "Event_ButtonMenu_Click";
inline constexpr char Event_ButtonGuide_Click[] = "Event_ButtonGuide_Click";
inline constexpr char Event_ButtonLock_Click[] = "Event_ButtonLock_Click";
inline constexpr char Event_ButtonMap_Click[] = "Event_ButtonMap_Click";
// {changeto}: the new auto-hide setting.
inline constexpr char Event_Inventory_Lock_Change[] = "Event_Inventory_Lock_Change";

inline constexpr char Event_DialogHo_Show[] = "Event_DialogHo_Show";
inline constexpr char Event_DialogHo_Hide[] = "Event_DialogHo_Hide";
inline constexpr char Event_HoHint_NoObjects[] = "Event_HoHint_NoObjects";
// Points the sparkle at a hidden object. {hint: [{obj_name, pos_x, pos_y, itempanel}]}; see
// SendHoHint.
inline constexpr char Command_Effect_ShowHoHint[] = "Command_Effect_ShowHoHint";

inline constexpr char Event_FrameSubroom_Click[] = "Event_FrameSubroom_Click";
// {button_id}: "yes", "no" or "skip".
inline constexpr char Event_Tutorial_Click[] = "Event_Tutorial_Click";
// {notification_type}: "achievement", "morphing" or "puzzle".
inline constexpr char Event_PanelNotification_Click[] = "Event_PanelNotification_Click";

// The task header brings the bar or the task panel to the front with these.
inline constexpr char Command_TaskPanel_DecreaseZ[] = "Command_TaskPanel_DecreaseZ";
inline constexpr char Command_TaskPanel_IncreaseZ[] = "Command_TaskPanel_IncreaseZ";
inline constexpr char Command_Inventory_DecreaseZ[] = "Command_Inventory_DecreaseZ";
inline constexpr char Command_Inventory_IncreaseZ[] = "Command_Inventory_IncreaseZ";

// {mode, realmode}: numbers of GameMode. They differ when the custom mode shows sparkles.
inline constexpr char Command_Interface_UpdateGameMode[] = "Command_Interface_UpdateGameMode";

}  // namespace ashenveil
