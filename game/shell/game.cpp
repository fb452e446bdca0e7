#include "game/shell/game.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/shell/dialogs.h"

namespace ashenveil {
namespace {

constexpr char kCommonScene[] = "assets/levels/common";
constexpr char kDefaultProfile[] = "PLAYER";
constexpr double kReportDelay = 0.5;
constexpr double kWriteCheckDelay = 0.1;

// The parameter of the LevelSwitch action, as each level understands it.
StartParam ParamFor(LevelId level, const std::string& text) {
  if (level == LevelId::kMenu) return {.from_game = text == "game"};
  if (level == LevelId::kLevelScr) return {.scene = text};
  if (text.empty()) return {};
  return {.jump = Jump{.prg_elem = text}};
}

// Whether a field of the file was of a type that reading it has thrown away.
bool LostAField(const Value& stored, const Value& read) {
  const auto is_scalar = [](const Value& value) { return value.IsBool() || value.IsNumber(); };
  if (read.IsNull()) return false;
  if (stored.type() != read.type()) return !is_scalar(stored) || !is_scalar(read);
  return std::ranges::any_of(stored.entries(), [&read](const Value::Entry& field) {
    return LostAField(field.value, read[field.key]);
  });
}

}  // namespace

Game::Game(Engine& engine, LevelCatalog levels, std::string version)
    : profiles(engine.files),
      engine_(engine),
      catalog_(std::move(levels)),
      version_(std::move(version)) {
  profiles.ReadList();
  if (profiles.list_altered()) {
    engine_.trace.Warning("the list of profiles is not as it was written; it will be kept aside");
    untold_damage_.push_back("damaged");
  }
  if (profiles.list_damaged()) {
    const size_t found = profiles.names().size();
    engine_.trace.Warning(fmt::format(
        "the list of profiles cannot be read; it will be kept aside, and {} profiles were found "
        "again from their saved states",
        found));
    untold_damage_.push_back(found > 0 ? "listrebuilt" : "listlost");
  }
  engine_.strings.Load("assets/strings");
  engine_.strings.Load("assets/strings_ce");
}

Game::~Game() = default;

void Game::Start() {
  engine_.LoadSettings();
  engine_.trace.Info(fmt::format("Project < {} > version: {} ( COLLECTORS {}).",
                                 engine_.strings.Get("window_title_ce"), version_,
                                 engine_.developer ? "CHEATER " : ""));
  LevelSwitch(LevelId::kMenu);
}

bool Game::LevelSwitch(LevelId level, StartParam param) {
  if (!catalog_.modules.contains(level)) {
    engine_.trace.Warning("there is no level " + ToString(level));
    return false;
  }
  engine_.bus.Send(Command_Level_CanShowLoading, Value::Map({{"visible", true}}));
  const auto leave = [this] {
    if (has_state_) SaveProfiles();
    if (developer_watch) developer_watch->CheaterLeave();
    module_.reset();
    port_.reset();
    session_.reset();
  };
  engine_.SwitchLevel(leave, [this, level, param] { StartLevel(level, param); });
  return true;
}

bool Game::Play(ProgressType type) {
  kx_global.Of(type).common.gamestart = true;
  return LevelSwitch(ChapterOf(type));
}

bool Game::JumpTo(LevelId level, const std::string& event) {
  const auto type = ProgressOf(level);
  if (!type || !catalog_.modules.contains(level)) return false;
  if (!profiles.current()) AddProfile(kDefaultProfile);
  LoadProfile();
  kx_global.gamemode = GameMode::kAdvanced;
  kx_global.Of(*type).common.gamestart = true;
  // A replay is entered as the extras enter it, with its record as it was left.
  if (level == LevelId::kLevelScr && (event.starts_with("ho_") || event.starts_with("mg_"))) {
    kx_global.MOD_MASTERSCR_GOTO_ROOM = event;
  }
  return LevelSwitch(level, ParamFor(level, event));
}

bool Game::Resume(LevelId level) {
  if (!LoadProfile()) return false;
  std::string& replayed = kx_global.MOD_MASTERSCR_GOTO_ROOM;
  // A replay left by its gate is the last room that the replays entered; a won scene has left the
  // room of its gate there, which is no replay's.
  const std::string& last = kx_global.Of(ProgressType::kScr).common.currentroom;
  if (level == LevelId::kLevelScr && replayed.empty() &&
      (last.starts_with("ho_") || last.starts_with("mg_"))) {
    replayed = last;
  }
  return LevelSwitch(level, {.from_game = true, .scene = replayed});
}

void Game::StartLevel(LevelId level, const StartParam& param) {
  if (const auto type = ProgressOf(level)) {
    if (!LoadProfile()) {
      engine_.trace.Warning("FATAL ERROR!!! Save doesn't exist!");
      return StartLevel(LevelId::kMenu, {});
    }
    kx_global.currentprogress = *type;
  }
  engine_.trace.Info("starting level " + ToString(level));
  level_ = level;
  engine_.scene.Load(kCommonScene);
  if (!ExpansionFilesReady()) return;

  AddActions();
  session_ = std::make_unique<Session>(engine_, *this, kx_global);
  session_->Init();
  // The port layer is the phone's own: a computer has none, and no banner comes up in its play.
  if (catalog_.port_layer && engine_.platform.IsPhone()) {
    port_ = catalog_.port_layer(*session_);
    port_->Init();
  }
  module_ = catalog_.modules.at(level)(*session_);
  module_->Start(param);
  ReportSaveFailure();
}

// Until an Android build has all its data it shows only the loading picture.
bool Game::ExpansionFilesReady() {
  if (engine_.platform.Name() != "android") return true;
  const std::string state = engine_.platform.ExpansionState();
  if (state != "download" && state != "error") return true;
  engine_.scene["spr_common_loading"].AttachTo(kx_level_internal).Enable();
  if (state == "download") engine_.bus.Send(Command_Level_SetZoom, Value::Map({{"zoom", false}}));
  return false;
}

void Game::AddActions() {
  engine_.actions.Add("common.LevelSwitch", [this](const Value& args) {
    const std::string name = args.At(0).AsString();
    if (const auto level = ParseLevelId(name)) {
      LevelSwitch(*level, ParamFor(*level, args.At(1).AsString()));
    } else {
      engine_.trace.Warning("there is no level " + name);
    }
  });
  engine_.actions.Add("common.SaveProfiles", [this](const Value&) { SaveProfiles(); });
  engine_.actions.Add("common.LogTrace",
                      [this](const Value& args) { engine_.trace.Info(args.Dump()); });
}

bool Game::AddProfile(const std::string& name) {
  if (!profiles.Add(name)) return false;
  SelectProfile(name);
  ProfileInit();
  SaveProfiles();
  return true;
}

void Game::SelectProfile(const std::string& name) {
  if (profiles.current() == name) return;
  if (has_state_) profiles.Commit(kx_global.ToValue());
  if (profiles.SetCurrent(name)) has_state_ = false;
}

void Game::DeleteProfile(const std::string& name) {
  if (profiles.current() == name) has_state_ = false;
  profiles.Delete(name);
  SaveProfiles();
}

bool Game::LoadProfile() {
  if (has_state_) return true;
  const auto current = profiles.current();
  if (!current) return false;
  bool repaired = false;
  const auto loaded = profiles.Load([this, &repaired](const Value& stored) {
    const auto state = SavedState::FromValue(stored);
    if (state) kx_global = *state;
    repaired = state && LostAField(SavedState::Upgrade(stored), state->ToValue());
    return has_state_ = state.has_value();
  });
  // It is played as it reads, as a file without a checksum would be; only the file goes aside.
  if (loaded == Profiles::LoadResult::kAltered || repaired) {
    engine_.trace.Warning("the saved state of " + *current +
                          (repaired ? " could only be read in part" : " is not as it was written"));
    if (repaired) profiles.MarkDamaged();
    untold_damage_.push_back("damaged");
  }
  if (has_state_) return true;
  // A listed profile without a file has nothing to keep aside, and must not be told so.
  const bool absent = loaded == Profiles::LoadResult::kAbsent;
  engine_.trace.Warning("the saved state of " + *current +
                        (absent ? " is missing" : " cannot be read") + "; it starts over");
  untold_damage_.push_back(absent ? "nosave" : "corrupt");
  ProfileInit();
  SaveProfiles();
  return false;
}

void Game::ProfileInit() {
  kx_global = {.project = {engine_.strings.Get("window_title_ce"), version_}};
  has_state_ = true;
}

bool Game::SaveProfiles() {
  if (has_state_) profiles.Commit(kx_global.ToValue());
  return NoteSave(profiles_failed_, profiles.Save());
}

void Game::BeginSave() {
  if (has_state_) profiles.Commit(kx_global.ToValue());
  profiles.BeginSave();
}

void Game::FinishSave() {
  // A script's game waits, so that it plays the same every time.
  if (engine_.test_mode || !profiles.IsWriting()) {
    NoteSave(profiles_failed_, profiles.Save());
    return;
  }
  // Should the level end first, its own save takes this one over.
  engine_.scene[kx_interface_internal].After(kWriteCheckDelay, [this] { FinishSave(); });
}

bool Game::SaveSettings() { return NoteSave(settings_failed_, engine_.SaveSettings()); }

bool Game::NoteSave(bool& failed, bool saved) {
  failed = !saved;
  if (failed) engine_.trace.Warning("the save folder cannot be written to");
  if (!profiles_failed_ && !settings_failed_) save_failure_told_ = false;
  ReportSaveFailure();
  return saved;
}

// Tells the player once for each run of failures, when the message box is free.
void Game::ReportSaveFailure() {
  const auto due = [this] { return (profiles_failed_ || settings_failed_) && !save_failure_told_; };
  if (!due() || !session_) return;
  engine_.scene[kx_interface_internal].After(kReportDelay, [this, due] {
    if (!due() || !session_) return;
    if (session_->dialogs.IsShown("common")) return ReportSaveFailure();
    save_failure_told_ = true;
    session_->dialogs.ShowMessage("savefailed");
  });
}

}  // namespace ashenveil
