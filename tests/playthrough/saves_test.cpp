// What a machine can do to the save of a late game.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "game/shell/dialogs.h"
#include "tests/playthrough/save_file.h"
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

class LateSave : public testing::Test {
 protected:
  static constexpr char kEvent[] = "win_safe";

  LateSave() {
    game.Run(std::string("jump level ") + kEvent);
    game.Restart();
    game.Run("resume level");
    save = *disk.Read(kSaveFile);
  }

  // In a child process: saves the two games in turn, and says when it has begun.
  [[noreturn]] void SaveForEver(const SavedState (&states)[2], int pipe_end) {
    for (size_t turn = 0;; ++turn) {
      game.game().kx_global = states[turn % 2];
      if (!game.game().SaveProfiles()) _exit(1);
      if (turn == 0) close(pipe_end);
    }
  }

  // The player wins the safe, and every save on the way fails.
  void ExpectPlayGoesOnUnsaved() {
    const std::string before = *disk.Read(kSaveFile);
    game.Run("call common.SaveProfiles()\n wait 2");
    EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(), HasSubstr("could not be saved"));
    game.Run("click dialog_common_button_center\n wait 1");
    player.Play(kEvent);
    EXPECT_FALSE(game.game().SaveProfiles());
    EXPECT_TRUE(disk.Read(kSaveFile) == before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.save_folder()), {}), 2);
  }

  void ExpectNothingWasLost() {
    game.Restart();
    game.Run("resume level");
    EXPECT_TRUE(player.IsDone(kEvent));
  }

  // Plays the damaged save for a moment and closes it. Gives what was moved aside, if anything.
  std::optional<std::string> PlayOn(const std::string& damaged) {
    StartOn(game, damaged);
    game.Run("resume level");
    game.Close();
    const std::string aside = std::string(kSaveFile) + ".damaged1";
    const auto kept = disk.Read(aside);
    disk.Remove(aside);
    return kept;
  }

  TestGame game;
  Player player{game, {.wants_tips = false}};
  Files disk = DiskOf(game);
  std::string save;
};

TEST_F(LateSave, AKillLeavesTheOldSaveOrTheNew) {
  constexpr int kKills = 60;
  constexpr int kMicrosecondsApart = 211;
  const SavedState old_state = game.game().kx_global;
  player.Play(kEvent);
  const SavedState states[] = {old_state, game.game().kx_global};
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
  game.Run("resume level");
  player.Play(kEvent);
}

TEST_F(LateSave, AFullDiskIsToldAndLosesNothing) {
  {
    const FullDisk full;
    ExpectPlayGoesOnUnsaved();
  }
  ExpectNothingWasLost();
}

TEST_F(LateSave, ALockedFolderIsToldAndLosesNothing) {
  {
    const LockedFolder locked(game.save_folder());
    ExpectPlayGoesOnUnsaved();
  }
  ExpectNothingWasLost();
}

TEST_F(LateSave, OneThatIsMostlySoundKeepsItsPlaceOnAFullDisk) {
  const std::string damaged = Value::Parse(save)->Set("gamemode", "easy").Dump();
  StartOn(game, damaged);
  const FullDisk full;
  game.Run("resume level");
  game.Close();
  EXPECT_TRUE(disk.Read(kSaveFile) == damaged);
}

// Damage is told after the intro, when the profile is checked, and the damaged file is kept. The
// profile starts over only when its file cannot be read as a state at all.
TEST_F(LateSave, DamageIsToldAndKeptWhetherThePlayGoesOnOrStartsOver) {
  const std::string half = save.substr(0, save.size() / 2);
  Value wrong_type = Value::Parse(save)->Set("gamemode", "easy");
  wrong_type.Erase("checksum");  // as an earlier build would have written it
  std::string garbled = save;
  ASSERT_NE(garbled.find("get_carrot"), std::string::npos);
  garbled.replace(garbled.find("get_carrot"), 10, "get_carrou");
  std::string other_number = save;
  other_number[other_number.find("\"extra_mg_current\":1") + 19] ^= 1;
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
    EXPECT_EQ(game.game().kx_global.Of(ProgressType::kStd).events.empty(), !goes_on);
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

// Cut short, garbled or of another type, the list of profiles no longer strands the game: the
// profile comes back from its own file, the player is told once, and the list is kept.
TEST_F(LateSave, ADamagedListOfProfilesIsMadeAgainFromTheirSaves) {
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
    game.Run("resume level");
    EXPECT_TRUE(player.IsDone("get_carrot"));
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

// Without its file a listed profile begins again, and nobody speaks of a damaged file kept.
TEST_F(LateSave, AProfileWhoseSaveIsGoneIsToldSo) {
  game.Kill();
  ASSERT_TRUE(disk.Remove(kSaveFile));
  game.Start();
  EXPECT_THAT(TellsAfterTheIntro(game), testing::ElementsAre("str_dialog_common_nosave"));
  EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(), testing::Not(HasSubstr("kept")));
  EXPECT_TRUE(game.game().kx_global.Of(ProgressType::kStd).events.empty());
  EXPECT_FALSE(disk.Exists(kSaveFile + std::string(".damaged1")));
}

// A message that comes while another is shown waits for it to be dismissed.
TEST_F(LateSave, AFailedSaveAndDamageFoundLaterAreBothTold) {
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

TEST_F(LateSave, OneThatCannotBeReadInFullIsKept) {
  EXPECT_FALSE(PlayOn(save));

  Value lost_event = *Value::Parse(save);
  lost_event.Slot("progress").Slot("std").Set("get_carrot", "done");
  const std::string half = save.substr(0, save.size() / 2);
  for (const std::string& damaged :
       {half, half + std::string(half.size(), '\0'), save + save, std::string(100'000, '['),
        std::string(R"({"progress": [1, 2, 3]})"), lost_event.Dump()}) {
    EXPECT_TRUE(PlayOn(damaged) == damaged) << damaged.substr(0, 40);
  }
}

// The story events are all alike, so two stand for them. boards_test.cpp spoils the boards.
TEST_F(LateSave, NoSpoiltFieldHarmsTheGame) {
  const Value whole = *Value::Parse(save);
  const Value& chapter = whole["progress"]["std"];
  Value sample = whole;
  sample.Set("progress", {});
  for (Value damaged : Spoilt(sample)) {
    if (!damaged.IsMap()) continue;
    SCOPED_TRACE(damaged.Dump());
    PlayOn(damaged.Set("progress", whole["progress"]).Dump());
  }
  for (const char* key : {"common", "get_carrot", kEvent}) {
    for (const Value& record : Spoilt(chapter[key])) {
      SCOPED_TRACE(key + record.Dump());
      Value damaged = whole;
      damaged.Slot("progress").Slot("std").Set(key, record);
      PlayOn(damaged.Dump());
    }
  }
}

// Most of these still read as JSON, and tell a story with holes in it. Each is kept all the same.
TEST_F(LateSave, NoGarbledBytesHarmTheGame) {
  constexpr int kSaves = 30;
  Random random;
  for (int count = 1; count <= kSaves; ++count) {
    std::string damaged = save;
    for (int flips = count * count; flips > 0; --flips) {
      char& byte = damaged[random.Int(0, static_cast<int>(damaged.size()) - 1)];
      if (count % 5 == 0 || byte == '0' || byte == '1' || (byte > 'f' && count % 2)) byte ^= 1;
    }
    SCOPED_TRACE(count);
    const auto kept = PlayOn(damaged);
    EXPECT_EQ(kept == damaged, damaged != save);
  }
}

}  // namespace
}  // namespace ashenveil
