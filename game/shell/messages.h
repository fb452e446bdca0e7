#pragma once

// The messages between the HUD and the shell, with their parameters.

namespace ashenveil {

inline constexpr char Event_ButtonGuide_Click[] = "Event_ButtonGuide_Click";
// {hint_state}: whether the button is charged.
inline constexpr char Event_ButtonHint_Click[] = "Event_ButtonHint_Click";
inline constexpr char Event_ButtonInfo_Click[] = "Event_ButtonInfo_Click";
inline constexpr char Event_ButtonReset_Click[] = "Event_ButtonReset_Click";
// {skip_ready}: whether the button is charged.
inline constexpr char Event_ButtonSkip_Click[] = "Event_ButtonSkip_Click";
inline constexpr char Event_ButtonLock_Click[] = "Event_ButtonLock_Click";
inline constexpr char Event_ButtonMap_Click[] = "Event_ButtonMap_Click";
inline constexpr char Event_ButtonMenu_Click[] = "Event_ButtonMenu_Click";
inline constexpr char Event_FrameSubroom_Click[] = "Event_FrameSubroom_Click";
// {button_id}: "yes", "no" or "skip".
inline constexpr char Event_Tutorial_Click[] = "Event_Tutorial_Click";
inline constexpr char Event_HoHint_NoObjects[] = "Event_HoHint_NoObjects";
inline constexpr char Event_DialogHo_Show[] = "Event_DialogHo_Show";
inline constexpr char Event_DialogHo_Hide[] = "Event_DialogHo_Hide";
// {notification_type}: "achievement", "morphing" or "puzzle".
inline constexpr char Event_PanelNotification_Click[] = "Event_PanelNotification_Click";

// Asks the effects widget to point the sparkle at a hidden object.
inline constexpr char Command_Effect_ShowHoHint[] = "Command_Effect_ShowHoHint";
// {mode, realmode}: numbers of GameMode. They differ when the custom mode shows sparkles.
inline constexpr char Command_Interface_UpdateGameMode[] = "Command_Interface_UpdateGameMode";

}  // namespace ashenveil
