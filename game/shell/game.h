#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/profiles.h"
#include "game/session.h"
#include "game/shell/developer_panel.h"
#include "game/shell/level_module.h"
#include "game/state/saved_state.h"

namespace ashenveil {

// What lasts as long as the application: the profiles, the saved state and the running level.
// From outside, call it through Engine::Run.
class Game {
 public:
  Game(Engine& engine, LevelCatalog levels, std::string version = "");
  ~Game();

  // The first start: reads the settings and opens the menu.
  void Start();
  // Saves, and starts that level once the running handler has returned. A level that the catalog
  // lacks changes nothing and gives false.
  bool LevelSwitch(LevelId level, StartParam param = {});
  // Starts a chapter, or goes on with it.
  bool Play(ProgressType type);
  bool ReturnToMenu() { return LevelSwitch(LevelId::kMenu, {.from_game = true}); }

  // For the driver and tests. Makes a profile if there is none, sets the advanced mode, and starts
  // the level with all events before this one done, in its location. An event that the level lacks
  // (see Level::HasEvent) leaves the progress as it is.
  bool JumpTo(LevelId level, const std::string& event);
  // Goes on with the current profile's game in that level; false when there is none.
  bool Resume(LevelId level);

  bool has_session() const { return session_ != nullptr; }  // false before the first level
  Session& session() { return *session_; }
  LevelModule& module() { return *module_; }
  LevelId level() const { return level_; }
  const LevelCatalog& catalog() const { return catalog_; }
  const std::string& version() const { return version_; }

  // Adds a profile and makes it current, with a new saved state; false when the name is taken.
  bool AddProfile(const std::string& name);
  // After these two, kx_global may belong to nobody until LoadProfile.
  void SelectProfile(const std::string& name);
  void DeleteProfile(const std::string& name);
  // Reads the current profile's state into kx_global, unless it is there. False when there is no
  // profile, or its state was lost: then it has been given a new one.
  bool LoadProfile();
  // The messages that the player is owed about damaged saves, once each, in the order found:
  // "corrupt" when a profile had to begin again, "nosave" when its state was missing, "damaged"
  // when it goes on with what could be read, "listrebuilt" or "listlost" when the list of
  // profiles could not be read and was made again from the states.
  std::vector<std::string> TakeUntoldDamage() { return std::exchange(untold_damage_, {}); }
  // Whether kx_global is the state of a profile.
  bool has_state() const { return has_state_; }
  // Writes the profile list and kx_global. A failure is told to the player, and gives false.
  bool SaveProfiles();
  // The same in two halves, between which the disk works while the game goes on. A disk that is
  // slower than that is waited for in the background, and only then is a failure told.
  void BeginSave();
  void FinishSave();
  bool SaveSettings();

  Profiles profiles;
  SavedState kx_global;
  // Both set by the developer tools, or neither.
  DeveloperQuestions* developer_questions = nullptr;
  DeveloperWatch* developer_watch = nullptr;

 private:
  void StartLevel(LevelId level, const StartParam& param);
  bool ExpansionFilesReady();
  void AddActions();
  void ProfileInit();
  bool NoteSave(bool& failed, bool saved);
  void ReportSaveFailure();

  Engine& engine_;
  LevelCatalog catalog_;
  std::string version_;
  LevelId level_ = LevelId::kMenu;
  bool has_state_ = false;
  bool profiles_failed_ = false;  // at their last save
  bool settings_failed_ = false;
  bool save_failure_told_ = false;
  std::vector<std::string> untold_damage_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Service> port_;
  std::unique_ptr<LevelModule> module_;
};

}  // namespace ashenveil
