#pragma once

// The messages that the engine sends or obeys, with their parameters.

namespace ashenveil {

inline constexpr char Event_Application_Closing[] = "Event_Application_Closing";
inline constexpr char Event_Application_Paused[] = "Event_Application_Paused";
inline constexpr char Event_Application_Unpaused[] = "Event_Application_Unpaused";
// {togglefullscreen, togglewidescreen}: false where the change failed.
inline constexpr char Event_Application_ToggleFullScreen[] = "Event_Application_ToggleFullScreen";
// The application's width may have changed.
inline constexpr char Event_Application_Relayout[] = "Event_Application_Relayout";
// The window lost or regained the focus: the pause overlay comes and goes.
inline constexpr char Command_Pause_Show[] = "Command_Pause_Show";
inline constexpr char Command_Pause_Hide[] = "Command_Pause_Hide";
// {pause}
inline constexpr char Event_Level_Pause[] = "Event_Level_Pause";
// {key}; only in a developer build.
inline constexpr char Event_Level_CheatKeyPressed[] = "Event_Level_CheatKeyPressed";
// Alt and F1 together; only in a developer build.
inline constexpr char Event_AltF1[] = "Event_AltF1";
// Asks for a screenshot of the screen as it is; always answered by Event_Level_ScreenshotSaved
// {saved, file}, also when none could be written.
inline constexpr char Event_Level_CheaterSaveScreenshot[] = "Event_Level_CheaterSaveScreenshot";
inline constexpr char Event_Level_ScreenshotSaved[] = "Event_Level_ScreenshotSaved";
// {show, text_id}, from the cues of a playing video.
inline constexpr char Event_Video_Subtitle[] = "Event_Video_Subtitle";
inline constexpr char Event_GotoMainMenu[] = "Event_GotoMainMenu";
inline constexpr char Event_Android_BackPressed[] = "Event_Android_BackPressed";
// {error}: a handler threw.
inline constexpr char Event_qorEngine_ScriptHub_Script_Error[] =
    "Event_qorEngine_ScriptHub_Script_Error";

// {visible}
inline constexpr char Command_Level_CanShowLoading[] = "Command_Level_CanShowLoading";
// For touch screens that let the player zoom the level. {zoom}
inline constexpr char Command_Level_SetZoom[] = "Command_Level_SetZoom";
inline constexpr char Command_Level_RestoreZoom[] = "Command_Level_RestoreZoom";
inline constexpr char Command_Level_ResetZoomHO[] = "Command_Level_ResetZoomHO";

}  // namespace ashenveil
