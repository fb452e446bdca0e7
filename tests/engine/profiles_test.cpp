/*
 * Checks that players' states survive restarts, damage and failed writes. Commit hands over a
 * state for the current profile, Save writes what is pending, and a fresh Profiles on the same
 * folder plays the next start of the program. The tests spoil files between these steps and look
 * at three things: what Load reports, what it hands over, and whether the spoilt file was kept
 * under a ".damaged" name before a new one took its place.
 */
#include "engine/profiles.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using enum Profiles::LoadResult;

class ProfilesTest : public testing::Test {
 protected:
  // Builds a new object on the same files, so that nothing but what was saved carries over.
  Profiles Restart() {
    Profiles profiles(files);
    profiles.ReadList();
    return profiles;
  }

  // Commit takes no name, so the profile has to be made current first.
  static void AddSaved(Profiles& profiles, const std::string& name, Value state) {
    ASSERT_TRUE(profiles.Add(name));
    profiles.SetCurrent(name);
    profiles.Commit(state);
    ASSERT_TRUE(profiles.Save());
  }

  // Stores the state before judging it. Numbers and maps are accepted; a string is well-formed
  // JSON but is turned down, which makes Load report damage.
  Profiles::LoadResult Load(Profiles& profiles) {
    return profiles.Load([this](const Value& state) {
      loaded = state;
      return state.IsNumber() || state.IsMap();
    });
  }

  TemporaryFolder folder;
  Files files{folder / "assets", folder / "save"};
  Value loaded;
};

TEST_F(ProfilesTest, EachProfileKeepsItsOwnStateWhateverItIsCalled) {
  Profiles profiles = Restart();
  // A name like this would lead out of the folder if it were used as a file name. The files are
  // called after numbers instead: profile_1.json for the first profile.
  AddSaved(profiles, "../../Ann", 1);
  AddSaved(profiles, "kx_error", 2);
  AddSaved(profiles, "Cy", 3);
  EXPECT_FALSE(profiles.Add("Cy"));
  profiles.Delete("Cy");
  ASSERT_TRUE(profiles.Save());

  Profiles again = Restart();
  EXPECT_THAT(again.names(), ElementsAre("../../Ann", "kx_error"));
  // The deleted profile was the current one, and the first of the list has taken its place.
  EXPECT_EQ(again.current(), "../../Ann");
  EXPECT_EQ(Load(again), kLoaded);
  EXPECT_EQ(loaded, Value(1));
  again.SetCurrent("kx_error");
  EXPECT_EQ(Load(again), kLoaded);
  EXPECT_EQ(loaded, Value(2));
  // The state file of a deleted profile goes with it.
  EXPECT_FALSE(files.Exists("save/profile_3.json"));
}

TEST_F(ProfilesTest, AnUnreadableStateIsMovedAsideBeforeItIsReplaced) {
  Profiles profiles = Restart();
  AddSaved(profiles, "Ann", 1);
  int copy = 0;
  // An empty file, one cut off in the middle, and one that parses but is turned down by the check
  // in Load.
  for (const std::string damage : {"", "{\"progress\": {\"st", "\"well formed, but no state\""}) {
    ASSERT_TRUE(files.Write("save/profile_1.json", damage));
    EXPECT_EQ(Load(profiles), kDamaged);
    profiles.Commit(0);
    EXPECT_TRUE(profiles.Save());
    // The save that replaces the file first moves it aside, under the next free number.
    EXPECT_EQ(files.Read("save/profile_1.json.damaged" + std::to_string(++copy)), damage);
  }
}

// Far larger than any state, it would take gigabytes to parse: it is refused unread, and kept.
TEST_F(ProfilesTest, AFileFarTooLargeIsDamagedWithoutBeingParsed) {
  Profiles profiles = Restart();
  AddSaved(profiles, "Ann", 1);
  std::string huge = R"({"events": [)";
  while (huge.size() <= Profiles::kLargestFile) huge += "0,";
  // Closes the list properly, so that the size is the one thing wrong with the file.
  huge += "0]}";
  ASSERT_TRUE(files.Write("save/profile_1.json", huge));
  EXPECT_EQ(Load(profiles), kDamaged);
  // Still empty, so the callback was not given anything.
  EXPECT_EQ(loaded, Value());
  profiles.Commit(2);
  EXPECT_TRUE(profiles.Save());
  // Compared inside EXPECT_TRUE so that a failure does not print the whole text.
  EXPECT_TRUE(files.Read("save/profile_1.json.damaged1") == huge);

  // The same limit holds for the list of profiles.
  ASSERT_TRUE(files.Write("save/profiles.json", huge));
  EXPECT_TRUE(Restart().list_damaged());
}

// Bytes changed where the file still reads, as a state and as a list.
TEST_F(ProfilesTest, DamageThatStillReadsIsLoadedAndKeptAside) {
  Profiles profiles = Restart();
  const Value state = Value::Map({{"event", "win_safe"}, {"count", 12}});
  AddSaved(profiles, "Ann", state);
  const std::string sound = *files.Read("save/profile_1.json");
  int copy = 0;
  // A changed text, a changed number and a changed key. All three leave valid JSON of the same
  // length, so nothing but the checksum can tell.
  for (const auto& [from, to] : {std::pair{"win_safe", "win_saff"},
                                 {"\"count\":12", "\"count\":13"},
                                 {"\"event", "\"fvent"}}) {
    std::string damaged = sound;
    damaged.replace(damaged.find(from), std::string_view(from).size(), to);
    ASSERT_TRUE(files.Write("save/profile_1.json", damaged));
    EXPECT_EQ(Load(profiles), kAltered) << damaged;
    // The state is handed over as it now reads, without the checksum entry that the file carries.
    EXPECT_TRUE(loaded.IsMap() && loaded["checksum"].IsNull() && loaded != state) << damaged;
    profiles.Commit(state);
    EXPECT_TRUE(profiles.Save());
    EXPECT_EQ(files.Read("save/profile_1.json.damaged" + std::to_string(++copy)), damaged);
    // The save wrote a sound file again, from which the next round's damage can be told.
    EXPECT_EQ(Load(profiles), kLoaded);
  }

  std::string list = *files.Read("save/profiles.json");
  list.replace(list.find("\"name\":\"Ann"), 11, "\"name\":\"Anm");
  ASSERT_TRUE(files.Write("save/profiles.json", list));
  Profiles again = Restart();
  EXPECT_TRUE(again.list_altered());
  EXPECT_THAT(again.names(), ElementsAre("Anm"));
  // The state is found although the list now spells its profile's name differently.
  EXPECT_EQ(Load(again), kLoaded);
  EXPECT_TRUE(again.Save());
  // An altered list is kept aside when it is replaced, just as a state is.
  EXPECT_EQ(files.Read("save/profiles.json.damaged1"), list);
  EXPECT_FALSE(Restart().list_altered());
}

// As earlier builds wrote them, without a checksum.
TEST_F(ProfilesTest, FilesWithoutAChecksumLoadAsTheyStand) {
  ASSERT_TRUE(files.Write("save/profiles.json",
                          R"({"current": "Ann", "profiles": [{"id": 1, "name": "Ann"}]})"));
  ASSERT_TRUE(files.Write("save/profile_1.json", R"({"event": "win_safe", "count": 12})"));
  Profiles profiles = Restart();
  EXPECT_FALSE(profiles.list_altered());
  EXPECT_EQ(Load(profiles), kLoaded);
  EXPECT_EQ(loaded, Value::Map({{"event", "win_safe"}, {"count", 12}}));
  profiles.Commit(loaded);
  EXPECT_TRUE(profiles.Save());
  // A missing checksum is not damage, so replacing these files leaves no copies behind.
  EXPECT_FALSE(files.Exists("save/profile_1.json.damaged1"));
  EXPECT_FALSE(files.Exists("save/profiles.json.damaged1"));
  EXPECT_EQ(Load(profiles), kLoaded);
}

// The states name their profiles, so a list that cannot be read is made again from them; a state
// of an earlier build takes its name from what is left of the list.
TEST_F(ProfilesTest, ALostListIsMadeAgainFromTheStates) {
  Profiles profiles = Restart();
  AddSaved(profiles, "Ann", Value::Map({{"n", 1}}));
  AddSaved(profiles, "Bea", Value::Map({{"n", 2}}));
  AddSaved(profiles, "Cy", Value::Map({{"n", 3}}));
  profiles.SetCurrent("Bea");
  ASSERT_TRUE(profiles.Save());
  ASSERT_TRUE(files.Write("save/profile_2.json", R"({"n": 2})"));  // as earlier builds wrote it
  // Cy's name appears in none of the expected lists, since this state can no longer be read.
  ASSERT_TRUE(files.Write("save/profile_3.json", "{\"n\": "));     // lost for good
  const std::string sound = *files.Read("save/profiles.json");
  std::string retyped = sound;
  // The list still parses, but one id has the wrong type, which is enough to count the whole list
  // as damaged.
  retyped.replace(retyped.find("\"id\":3"), 6, "\"id\":[3]");
  std::string flipped = sound;
  // Turns "Ann" into "ann" in the list. The name expected is still "Ann", because the one in the
  // state goes before the one in the list.
  flipped[flipped.find("Ann")] ^= 0x20;
  // A state without a name is called "PLAYER 2" after its number when the list has no name for it
  // either. If the current name is then not among the profiles, the first becomes current.
  const struct {
    std::string list;
    std::vector<std::string> names;
    std::string current;
  } kCases[] = {
      {sound.substr(0, sound.find("Cy")), {"Ann", "Bea"}, "Bea"},
      {sound.substr(0, sound.rfind("Bea")), {"Ann", "PLAYER 2"}, "Ann"},
      {retyped, {"Ann", "Bea"}, "Bea"},
      {flipped.substr(0, flipped.size() - 3), {"Ann", "Bea"}, "Bea"},
      {R"({"current": "Bea", "profiles": {"id": 1}})", {"Ann", "PLAYER 2"}, "Ann"},
      {"[]", {"Ann", "PLAYER 2"}, "Ann"},
  };
  for (const auto& [list, names, current] : kCases) {
    SCOPED_TRACE(list);
    ASSERT_TRUE(files.Write("save/profiles.json", list));
    Profiles again = Restart();
    EXPECT_TRUE(again.list_damaged());
    EXPECT_EQ(again.names(), names);
    EXPECT_EQ(again.current(), current);
    // The last name belongs to profile 2 in all the cases, hence the same state below.
    again.SetCurrent(names.back());
    EXPECT_EQ(Load(again), kLoaded);
    EXPECT_EQ(loaded, Value::Map({{"n", 2}}));
    // The new profile must not be given number 3, whose unreadable file is still there.
    ASSERT_TRUE(again.Add("Dee"));
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(files.Read("save/profiles.json.damaged1"), list);
    // Makes room for the next case, which expects its copy under the same number.
    ASSERT_TRUE(files.Remove("save/profiles.json.damaged1"));
    Profiles saved = Restart();
    EXPECT_FALSE(saved.list_damaged());
    EXPECT_THAT(saved.names(), ElementsAre(names[0], names[1], "Dee"));
    saved.Delete("Dee");
    ASSERT_TRUE(saved.Save());
    // Untouched by adding, saving and deleting the new profile.
    EXPECT_EQ(files.Read("save/profile_3.json"), "{\"n\": ");
  }
}

TEST_F(ProfilesTest, ASaveInTheBackgroundIsNeitherLostNorPutOverANewerOne) {
  Profiles profiles = Restart();
  AddSaved(profiles, "Ann", 1);
  profiles.Commit(2);
  // Begins writing 2 while 3 is still to come; the Save below has to leave 3 in the file,
  // whichever write ends first.
  profiles.BeginSave();
  profiles.Commit(3);
  EXPECT_TRUE(profiles.Save());
  EXPECT_EQ(files.Read("save/profile_1.json"), "3\n");

  std::filesystem::remove_all(folder / "save");
  // A plain file in the folder's place makes every write below it fail.
  ASSERT_TRUE(WriteWhole(folder / "save", "a file where the folder should be"));
  profiles.Commit(4);
  profiles.BeginSave();
  EXPECT_FALSE(profiles.Save());
  std::filesystem::remove(folder / "save");
  // Nothing was committed in between: the state whose write failed is still pending and goes out
  // now.
  EXPECT_TRUE(profiles.Save());
  EXPECT_EQ(files.Read("save/profile_1.json"), "4\n");
}

TEST_F(ProfilesTest, WhatCouldNotBeWrittenIsReportedAndWrittenLater) {
  ASSERT_TRUE(WriteWhole(folder / "save", "a file where the folder should be"));
  Profiles profiles = Restart();
  profiles.Add("Ann");
  profiles.Commit(7);
  EXPECT_FALSE(profiles.Save());
  // Nothing is on disk yet, so the state comes from memory.
  EXPECT_EQ(Load(profiles), kLoaded);

  std::filesystem::remove(folder / "save");
  EXPECT_TRUE(profiles.Save());
  Profiles again = Restart();
  // Cleared so that the 7 below can come from nowhere but the file.
  loaded = {};
  EXPECT_EQ(Load(again), kLoaded);
  EXPECT_EQ(loaded, Value(7));
}

}  // namespace
}  // namespace ashenveil
