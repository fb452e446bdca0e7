#pragma once

namespace ashenveil {

// Where a won scene or mini-game leads.
enum class WinLeads {
  kOnward,  // on through the story: to the room it was entered from, with its follow-ups
  kBack,    // out of the level, back to the extras, and the scene is forgotten for next time
};

// The widgets that a level's HUD has.
enum class Hud {
  kChapter,  // all of them
  kReplay,   // no inventory, skip, menu, map or close-up frame
  kMenu,
};

// How a level plays. The services ask it, rather than which progress the level keeps.
struct PlayPolicy {
  bool counts_achievements = true;
  bool gives_rewards = true;     // a win hands over its prize and opens what it opens
  bool fires_follow_ups = true;  // the story goes on from what the player does; notes open
  WinLeads win_leads = WinLeads::kOnward;
  bool resumes_saved_room = true;  // else it always enters the room that it is started with
  Hud hud = Hud::kChapter;

  bool leads_back() const { return win_leads == WinLeads::kBack; }
};

// The chapters of the story.
inline constexpr PlayPolicy kStoryPolicy{};

// A scene or mini-game played again from the extras, apart from the story.
inline constexpr PlayPolicy kReplayPolicy{.counts_achievements = false,
                                          .gives_rewards = false,
                                          .fires_follow_ups = false,
                                          .win_leads = WinLeads::kBack,
                                          .resumes_saved_room = false,
                                          .hud = Hud::kReplay};

// The menu tells no story.
inline constexpr PlayPolicy kMenuPolicy{.counts_achievements = false,
                                        .gives_rewards = false,
                                        .fires_follow_ups = false,
                                        .resumes_saved_room = false,
                                        .hud = Hud::kMenu};

}  // namespace ashenveil
