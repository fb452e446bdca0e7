// What a machine can do to a save, at every stage of both chapters and in a half-done replay.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "game/shell/dialogs.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/playthrough/save_file.h"
#include "tests/playthrough/solver.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

using testing::HasSubstr;

// While it lives, no file grows beyond a few bytes.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{kRoomLeft, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  static constexpr rlim_t kRoomLeft = 4096;

  sighandler_t handler_;
  rlimit usual_{};
};

// While it lives, the folder is read-only, even to root.
class LockedFolder {
 public:
  explicit LockedFolder(std::string folder) : folder_(std::move(folder)) {
    chmod(folder_.c_str(), S_IRUSR | S_IXUSR);
    OverridePermissions(false);
  }
  ~LockedFolder() {
    OverridePermissions(true);
    chmod(folder_.c_str(), S_IRWXU);
  }

 private:
  static void OverridePermissions(bool on) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    const uint32_t right = rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective = on ? rights[0].effective | right : rights[0].effective & ~right;
    syscall(SYS_capset, &header, rights);
  }

  std::string folder_;
};

// Where a save is made, and how play goes on from it.
struct Stage {
  std::string name;
  LevelId level;
  std::string event;  // the save stands just before it, and play goes on with it
  std::string done;   // an event that the save holds as done
  // A half-done replay: the chapter scene whose solution it follows, and how many of its moves
  // were made before the save.
  std::string scene = "";
  size_t moves = 0;

  bool replay() const { return level == LevelId::kLevelScr; }
  friend void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.name; }
  ProgressType progress() const { return *ProgressOf(level); }
};

// The beginning, middle and end of each chapter, and a scene and a mini-game left half-done in the
// replays while the main chapter was under way.
const Stage kStages[] = {
    {"main_start", LevelId::kLevel, "get_oil", "get_carrot"},
    {"main_middle", LevelId::kLevel, "win_transform", "win_statuerepair"},
    {"main_late", LevelId::kLevel, "win_safe", "get_carrot"},
    {"bonus_start", LevelId::kLevelExt, "win_commodehoext", "get_glassext"},
    {"bonus_middle", LevelId::kLevelExt, "win_flowerext", "win_puzzleext"},
    {"bonus_late", LevelId::kLevelExt, "win_shopmgext", "win_pharmacyhoext"},
    {"replay_scene", LevelId::kLevelScr, "win_bearhoscr", "get_carrot", "ho_bearho", 5},
    {"replay_game", LevelId::kLevelScr, "win_transformscr", "get_carrot", "mg_transform", 2},
};

// The chapter's last event, so that the bonus chapter is played by someone who has won the first.
constexpr char kMainChapterEnd[] = "dlg_breakage_gordon";
constexpr char kMainChapterLive[] = "opn_park";

class StageSave : public testing::TestWithParam<Stage> {
 protected:
  static const Stage& stage() { return GetParam(); }

  StageSave() {
    if (stage().level == LevelId::kLevelExt) game.Run(std::string("jump level ") + kMainChapterEnd);
    if (stage().replay()) game.Run(std::string("jump level ") + kMainChapterLive);
    game.Run("jump " + ToString(stage().level) + " " + stage().event);
    if (stage().replay()) Moves(0, stage().moves);
    game.Restart();
    Resume();
    save = *disk.Read(kSaveFile);
    saved = *SavedState::FromValue(*Value::Parse(save));
  }

  void Resume() { game.Run("resume " + ToString(stage().level)); }

  // Moves of the replayed scene's solution, in the replay's names.
  void Moves(size_t from, size_t to) {
    size_t number = 0;
    for (const std::string& line : ReplaySolutionLines(LevelId::kLevel, stage().scene)) {
      if (number == to) break;
      if (line.empty() || line.starts_with('#') || number++ < from) continue;
      game.Run(line + "\n settle");
    }
  }
  const EventRecord& Record() {
    return game.game().kx_global.Of(stage().progress()).events[stage().event];
  }

  const EventRecord& SavedRecord() const {
    return saved.Of(stage().progress()).events.at(stage().event);
  }

  // The player makes the next move: does the event, or in a replay two more of its moves.
  void PlayOn() {
    if (!stage().replay()) return player.Play(stage().event);
    const EventRecord before = Record();
    Moves(stage().moves, stage().moves + 2);
    ASSERT_NE(Record(), before);
  }
  // Whether that move, made before a restart, has come back after it.
  bool PlayedOn() {
    if (!stage().replay()) return player.IsDone(stage().event);
    return Record().start && !Record().done && Record() != SavedRecord();
  }
  // Whether the game stands as the save left it.
  bool StandsAsSaved() {
    if (stage().replay()) return Record() == SavedRecord();
    return player.IsDone(stage().done) && !player.IsDone(stage().event);
  }

  // In a child process: saves the two games in turn, and says when it has begun.
  [[noreturn]] void SaveForEver(const SavedState (&states)[2], int pipe_end) {
    for (size_t turn = 0;; ++turn) {
      game.game().kx_global = states[turn % 2];
      if (!game.game().SaveProfiles()) _exit(1);
      if (turn == 0) close(pipe_end);
    }
  }

  // The player moves on, and every save on the way fails.
  void ExpectPlayGoesOnUnsaved() {
    const std::string before = *disk.Read(kSaveFile);
    game.Run("call common.SaveProfiles()\n wait 2");
    EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(), HasSubstr("could not be saved"));
    game.Run("click dialog_common_button_center\n wait 1");
    PlayOn();
    EXPECT_FALSE(game.game().SaveProfiles());
    EXPECT_TRUE(disk.Read(kSaveFile) == before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.save_folder()), {}), 2);
  }

  void ExpectNothingWasLost() {
    game.Restart();
    Resume();
    EXPECT_TRUE(PlayedOn());
  }

  // Plays the damaged save for a moment, in its own level and, after a replay, in the main
  // chapter, and closes it. Gives what was moved aside, if anything. No record of one progress may
  // turn up in another.
  std::optional<std::string> PlayOnDamaged(const std::string& damaged) {
    StartOn(game, damaged);
    if (stage().replay()) {
      // A replay whose record is lost is not offered again, and the extras start it anew.
      const Value resumed = game.Try("resume levelscr");
      EXPECT_TRUE(resumed["ok"].AsBool() || damaged != save) << resumed.Dump();
      game.Run("resume level");
    } else {
      Resume();
    }
    ExpectNoRecordStrays();
    game.Close();
    const std::string aside = std::string(kSaveFile) + ".damaged1";
    const auto kept = disk.Read(aside);
    disk.Remove(aside);
    return kept;
  }

  void ExpectNoRecordStrays() {
    const SavedState& state = game.game().kx_global;
    for (const ProgressType type : kProgressTypes) {
      for (const auto& [event, record] : state.Of(type).events) {
        const bool replayed = event.ends_with("scr");
        EXPECT_EQ(replayed, type == ProgressType::kScr) << event << " in " << ToString(type);
      }
    }
    const std::string room = game.session().room.GetCurrent();
    if (game.game().level() == LevelId::kLevel || game.game().level() == LevelId::kLevelExt) {
      EXPECT_FALSE(room.ends_with("scr")) << room;
    }
  }

  TestGame game;
  Player player{game,
                {.level = stage().replay() ? LevelId::kLevel : stage().level, .wants_tips = false}};
  Files disk = DiskOf(game);
  std::string save;
  SavedState saved;
};

TEST_P(StageSave, AKillLeavesTheOldSaveOrTheNew) {
  constexpr int kKills = 60;
  constexpr int kMicrosecondsApart = 211;
  const SavedState old_state = game.game().kx_global;
  PlayOn();
  const SavedState states[] = {old_state, game.game().kx_global};
  ASSERT_NE(states[0], states[1]);
  ASSERT_TRUE(game.game().SaveProfiles());  // so that no autosave is under way at the fork
  const auto file_of = [](const SavedState& state) {
    return Profiles::FileOf(state.ToValue(), "PLAYER");
  };
  pid_t last_child = 0;

  for (int kills = 0; kills < kKills; ++kills) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(states, ends[1]);
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    usleep(kills * kMicrosecondsApart);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto left = disk.Read(kSaveFile);
    ASSERT_TRUE(left == file_of(states[0]) || left == file_of(states[1])) << "kill " << kills;
    last_child = child;
  }
  // What a kill before the rename leaves, whether or not one of those did.
  ASSERT_TRUE(disk.Write(kSaveFile + std::string(".tmp") + std::to_string(last_child), "{\"pro"));
  game.Start();
  for (const auto& file : std::filesystem::directory_iterator(game.save_folder())) {
    EXPECT_THAT(file.path().filename().string(),
                testing::AnyOf("profiles.json", "profile_1.json", "settings.json"));
  }
  Resume();
  EXPECT_TRUE(StandsAsSaved() || PlayedOn());
  if (!PlayedOn()) PlayOn();
}

// A limit on the size of a file is what a full disk looks like to the game: a write that stops
// short.
TEST_P(StageSave, AFullDiskIsToldAndLosesNothing) {
  {
    const FullDisk full;
    ExpectPlayGoesOnUnsaved();
  }
  ExpectNothingWasLost();
}

TEST_P(StageSave, ALockedFolderIsToldAndLosesNothing) {
  {
    const LockedFolder locked(game.save_folder());
    ExpectPlayGoesOnUnsaved();
  }
  ExpectNothingWasLost();
}

TEST_P(StageSave, OneThatIsMostlySoundKeepsItsPlaceOnAFullDisk) {
  const std::string damaged = Value::Parse(save)->Set("gamemode", "easy").Dump();
  StartOn(game, damaged);
  const FullDisk full;
  Resume();
  EXPECT_TRUE(StandsAsSaved());
  game.Close();
  EXPECT_TRUE(disk.Read(kSaveFile) == damaged);
}

// Damage is told after the intro, when the profile is checked, and the damaged file is kept. The
// profile starts over only when its file cannot be read as a state at all.
TEST_P(StageSave, DamageIsToldAndKeptWhetherThePlayGoesOnOrStartsOver) {
  const std::string half = save.substr(0, save.size() / 2);
  Value wrong_type = Value::Parse(save)->Set("gamemode", "easy");
  wrong_type.Erase("checksum");  // as an earlier build would have written it
  std::string garbled = save;
  const size_t done_at = garbled.find('"' + stage().done + '"');
  ASSERT_NE(done_at, std::string::npos);
  garbled[done_at + stage().done.size()] ^= 1;
  std::string other_number = save;
  const size_t carousel = other_number.find("\"extra_mg_current\":");
  ASSERT_NE(carousel, std::string::npos);
  other_number[carousel + 19] ^= 1;
  const struct {
    std::string damaged;
    const char* told;
    bool goes_on;
  } kCases[] = {{half, "corrupt", false},
                {wrong_type.Dump(), "damaged", true},
                {garbled, "damaged", true},
                {other_number, "damaged", true}};
  for (const auto& [damaged, told, goes_on] : kCases) {
    SCOPED_TRACE(told + damaged.substr(0, 40));
    ASSERT_NE(damaged, save);
    StartOn(game, damaged);
    game.Run("wait 5\n click obj_int_dialog_video_skip\n wait 3");
    EXPECT_EQ(game.scene()["txt_dialog_common"].props().text,
              std::string("str_dialog_common_") + told);
    if (game.session().dialogs.IsShown("common")) {
      game.Run("click dialog_common_button_center\n wait 2");
      EXPECT_FALSE(game.session().dialogs.IsShown("common"));
    }
    EXPECT_EQ(game.game().kx_global.Of(stage().progress()).events.empty(), !goes_on);
    game.Close();
    const std::string aside = std::string(kSaveFile) + ".damaged1";
    EXPECT_TRUE(disk.Read(aside) == damaged);
    disk.Remove(aside);
  }
}

// The rows of the message box that the player sees after the intro, each dismissed in turn.
std::vector<std::string> TellsAfterTheIntro(TestGame& game) {
  std::vector<std::string> told;
  game.Run("wait 5\n click obj_int_dialog_video_skip\n wait 3");
  for (int most = 4; most > 0 && game.session().dialogs.IsShown("common"); --most) {
    told.push_back(game.scene()["txt_dialog_common"].props().text);
    game.Run("click dialog_common_button_center\n wait 2");
  }
  return told;
}

// A progress that cannot be read at all starts over by itself: what the other chapters and the
// replays hold stays, the player is told, and the file is kept.
TEST_P(StageSave, AnUnreadableProgressLosesNothingElse) {
  for (const ProgressType lost : kProgressTypes) {
    SCOPED_TRACE(ToString(lost));
    Value damaged = *Value::Parse(save);
    damaged.Slot("progress").Set(ToString(lost), Value::List({1, 2, 3}));
    StartOn(game, damaged.Dump());
    EXPECT_THAT(TellsAfterTheIntro(game), testing::ElementsAre("str_dialog_common_damaged"));
    for (const ProgressType type : kProgressTypes) {
      const auto& events = game.game().kx_global.Of(type).events;
      if (type == lost) {
        EXPECT_TRUE(events.empty());
      } else {
        EXPECT_EQ(events, saved.Of(type).events) << ToString(type);
      }
    }
    if (lost != stage().progress()) {
      Resume();
      EXPECT_TRUE(StandsAsSaved());
    }
    game.Close();
    EXPECT_TRUE(disk.Read(kSaveFile + std::string(".damaged1")) == damaged.Dump());
    disk.Remove(kSaveFile + std::string(".damaged1"));
  }
}

// Cut short, garbled or of another type, the list of profiles no longer strands the game: the
// profile comes back from its own file, the player is told once, and the list is kept.
TEST_P(StageSave, ADamagedListOfProfilesIsMadeAgainFromTheirSaves) {
  const std::string sound = *disk.Read("save/profiles.json");
  std::string garbled = sound;
  garbled[garbled.find('[')] ^= 1;
  std::string retyped = sound;
  retyped.replace(retyped.find("\"id\":1"), 6, "\"id\":\"1\"");
  for (const std::string& damaged : {sound.substr(0, sound.size() / 2), garbled, retyped}) {
    SCOPED_TRACE(damaged);
    game.Kill();
    ASSERT_TRUE(disk.Write("save/profiles.json", damaged));
    game.Start();
    EXPECT_THAT(TellsAfterTheIntro(game), testing::ElementsAre("str_dialog_common_listrebuilt"));
    EXPECT_THAT(game.game().profiles.names(), testing::ElementsAre("PLAYER"));
    Resume();
    EXPECT_TRUE(StandsAsSaved());
    game.Restart();
    EXPECT_THAT(TellsAfterTheIntro(game), testing::IsEmpty());
    EXPECT_TRUE(disk.Read("save/profiles.json.damaged1") == damaged);
    disk.Remove("save/profiles.json.damaged1");
  }
  // A new profile takes a file of its own.
  EXPECT_TRUE(game.game().AddProfile("Maya"));
  EXPECT_TRUE(disk.Exists("save/profile_2.json"));
  game.Restart();
  EXPECT_THAT(game.game().profiles.names(), testing::ElementsAre("PLAYER", "Maya"));
}

TEST_P(StageSave, OneThatCannotBeReadInFullIsKept) {
  EXPECT_FALSE(PlayOnDamaged(save));

  Value lost_event = *Value::Parse(save);
  lost_event.Slot("progress").Slot(ToString(stage().progress())).Set(stage().event, "done");
  const std::string half = save.substr(0, save.size() / 2);
  for (const std::string& damaged :
       {half, half + std::string(half.size(), '\0'), save + save, std::string(100'000, '['),
        std::string(R"({"progress": [1, 2, 3]})"), lost_event.Dump()}) {
    EXPECT_TRUE(PlayOnDamaged(damaged) == damaged) << damaged.substr(0, 40);
  }
}

// The story events are all alike, so two stand for them, and the one that play goes on with.
// boards_test.cpp spoils the boards.
TEST_P(StageSave, NoSpoiltFieldHarmsTheGame) {
  const Value whole = *Value::Parse(save);
  Value sample = whole;
  sample.Set("progress", {});
  for (Value damaged : Spoilt(sample)) {
    if (!damaged.IsMap()) continue;
    SCOPED_TRACE(damaged.Dump());
    PlayOnDamaged(damaged.Set("progress", whole["progress"]).Dump());
  }
  std::vector<std::pair<ProgressType, std::string>> records{{ProgressType::kStd, "common"},
                                                            {ProgressType::kStd, stage().done}};
  if (stage().progress() != ProgressType::kStd) records.emplace_back(stage().progress(), "common");
  records.emplace_back(stage().progress(), stage().event);
  for (const auto& [type, key] : records) {
    const Value& chapter = whole["progress"][ToString(type)];
    for (const Value& record : Spoilt(chapter[key])) {
      SCOPED_TRACE(key + record.Dump());
      Value damaged = whole;
      damaged.Slot("progress").Slot(ToString(type)).Set(key, record);
      PlayOnDamaged(damaged.Dump());
    }
  }
}

// Most of these still read as JSON, and tell a story with holes in it. Each is kept all the same.
TEST_P(StageSave, NoGarbledBytesHarmTheGame) {
  constexpr int kSaves = 30;
  Random random;
  for (int count = 1; count <= kSaves; ++count) {
    std::string damaged = save;
    for (int flips = count * count; flips > 0; --flips) {
      char& byte = damaged[random.Int(0, static_cast<int>(damaged.size()) - 1)];
      if (count % 5 == 0 || byte == '0' || byte == '1' || (byte > 'f' && count % 2)) byte ^= 1;
    }
    SCOPED_TRACE(count);
    const auto kept = PlayOnDamaged(damaged);
    EXPECT_EQ(kept == damaged, damaged != save);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageSave, testing::ValuesIn(kStages),
                         [](const auto& row) { return row.param.name; });

// Without its file a listed profile begins again, and nobody speaks of a damaged file kept.
TEST(LostSave, AProfileWhoseSaveIsGoneIsToldSo) {
  TestGame game;
  Files disk = DiskOf(game);
  game.Run("jump level win_safe");
  game.Kill();
  ASSERT_TRUE(disk.Remove(kSaveFile));
  game.Start();
  EXPECT_THAT(TellsAfterTheIntro(game), testing::ElementsAre("str_dialog_common_nosave"));
  EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(), testing::Not(HasSubstr("kept")));
  EXPECT_TRUE(game.game().kx_global.Of(ProgressType::kStd).events.empty());
  EXPECT_FALSE(disk.Exists(kSaveFile + std::string(".damaged1")));
}

// A message that comes while another is shown waits for it to be dismissed.
TEST(LostSave, AFailedSaveAndDamageFoundLaterAreBothTold) {
  TestGame game;
  game.Run("jump level win_safe");
  const LockedFolder locked(game.save_folder());
  game.Run("call common.SaveProfiles()\n wait 2");
  game.Do([&] { game.session().dialogs.ShowMessage("damaged"); });
  game.Run("wait 1");
  EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(), HasSubstr("could not be saved"));
  game.Run("click dialog_common_button_center\n wait 2");
  EXPECT_EQ(game.scene()["txt_dialog_common"].props().text, "str_dialog_common_damaged");
  game.Run("click dialog_common_button_center\n wait 2");
  EXPECT_FALSE(game.session().dialogs.IsShown("common"));
}

}  // namespace
}  // namespace ashenveil
