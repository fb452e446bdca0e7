// The medals that the player has earned, and what the others take.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/sounds.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Each id is a key of the saved flags and also a part of names, as in "spr_achievements_morph_all"
// and "str_achievement_morph_all".
constexpr std::array kSingleAchievements{
    "ho_complete_task_3", "ho_complete_task_5",  "ho_complete_task_10", "ho_less_1min",
    "ho_more_10min",      "ho_without_hint_all", "mg_without_skip_all", "miniature_all",
    "morph_all",          "mg_less_1min"};
constexpr std::array kTiers{1, 3, 5, 10};
constexpr double kPanelGrowTime = 0.5;

struct Medal {
  std::string id;
  bool earned;
};

// The single medals come first, then one medal for each tier of each counter. A counter at 5 earns
// the tiers 1, 3 and 5 but not 10; one that was never stored counts as 0 and earns none.
std::vector<Medal> MedalsOf(const AchievementState& state) {
  std::vector<Medal> medals;
  for (const char* id : kSingleAchievements) medals.push_back({id, state.flag.contains(id)});
  for (const char* id : kTieredAchievements) {
    const int reached = state.counter.contains(id) ? state.counter.at(id) : 0;
    for (const int tier : kTiers) {
      medals.push_back({std::string(id) + "_" + std::to_string(tier), reached >= tier});
    }
  }
  return medals;
}

// PreOpen resets what the last visit left, Open sets off the effects of newly earned medals, and a
// click on any medal fills the one shared panel.
class MedalRoom : public TrophyRoom {
 public:
  using TrophyRoom::TrophyRoom;

  void PreOpen() override {
    TrophyRoom::PreOpen();
    // Animations stop first, or a growth still running could overwrite the zero scale. Hiding the
    // panel makes the next click open it anew.
    Panel().StopAnimations().SetScale(0).Hide();
    for (const Medal& medal : MedalsOf(state())) {
      // ClkAch later reads this alpha to tell earned medals from the others.
      scene["spr_achievements_" + medal.id].SetAlp(medal.earned ? 1 : 0);
      scene["fx_achievements_" + medal.id].StopParticles().Hide();
    }
  }

  void Open() override {
    session.sounds.SoundEnv("aud_inmill_env");
    for (const Medal& medal : MedalsOf(state())) {
      // The order matters: an unearned medal must not reach MarkSeen, or it would count as seen
      // and get no effect once it is earned.
      if (!medal.earned || !MarkSeen(medal.id)) continue;
      scene["fx_achievements_" + medal.id].Show().StartParticles();
    }
  }

 private:
  const AchievementState& state() const { return session.kx_global.achievements; }
  Obj Panel() const { return scene["spr_achievements_achievement_back"]; }
  Obj Description() const { return scene["txt_achievements_description"]; }

  void Wire() override {
    TrophyRoom::Wire();
    for (const Medal& medal : MedalsOf(state())) {
      // Unearned medals are bound too, so that their description can be read.
      Bind("spr_achievements_" + medal.id, [this, id = medal.id] { ClkAch(id); });
    }
    PublishSlot("ClkAch", Slot::kDown, "spr_achievements_");
    PublishSlot("AchMouseEnter", Slot::kEnter, "spr_achievements_");
    PublishSlot("AchMouseLeave", Slot::kLeave, "spr_achievements_");
  }

  void ClkAch(const std::string& id) {
    // Only the first click of a visit grows the panel; later ones just change its contents.
    if (!Panel().visible()) {
      Panel().Show().ScaleTo(1, kPanelGrowTime);
      session.sounds.SoundSfx("reserved/aud_achievement_zoom_in");
    }
    scene["txt_achievements_name"].SetText("str_achievement_" + id);
    scene["spr_achievements_panel_medal"]
        .SetRes(scene["spr_achievements_" + id].props().res)
        .SetAlp(scene["spr_achievements_" + id].alp() > 0 ? 1 : 0.45);
    Description().SetText("str_achievement_" + id + "_description");
    if (id == "morph_all") ShowCount("str_achievement_morphtrash", state().morphtrash);
    if (id == "miniature_all") ShowCount("str_achievement_miniature", state().miniature);
  }

  // An unfinished collection tells how far it has come.
  void ShowCount(const std::string& key, std::span<const bool> collection) {
    const auto found = std::ranges::count(collection, true);
    // A complete collection keeps the description that ClkAch has set. With 3 found out of 12, the
    // text is replaced and takes "3" and "12".
    if (found == std::ssize(collection)) return;
    Description()
        .SetText(key)
        .SetTextParam(0, std::to_string(found))
        .SetTextParam(1, std::to_string(collection.size()));
  }
};

}  // namespace

RoomEntry AchievementsRoom() { return RoomOf<MedalRoom>("rm_achievements"); }

}  // namespace ashenveil
