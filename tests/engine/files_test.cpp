/*
 * Exercises the file layer on a temporary folder whose "assets" and "save" subfolders are its two
 * roots. WriteWhole puts files in place without going through Files, so a test can plant what
 * Files itself would refuse to write. Two tests fork: one to put a size limit on a process of its
 * own, the other to get the id of a process that has ended.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

class FilesTest : public testing::Test {
 protected:
  // Declared before files, which is built from its paths and is destroyed first.
  TemporaryFolder folder;
  Files files{folder / "assets", folder / "save"};
};

TEST_F(FilesTest, NoPathLeavesItsRoot) {
  // This file lies beside both roots, so "save/../secret" would reach it if the dots were
  // followed.
  ASSERT_TRUE(WriteWhole(folder / "secret", "kept"));
  ASSERT_TRUE(WriteWhole(folder / "assets/a/picture", "paint"));
  ASSERT_TRUE(files.Write("save/a/profile", "saved"));
  // The last path has an explicit length of 16: 14 characters, a zero byte and an x. Cut at the
  // zero byte, it would name save/a/profile, which exists.
  for (const std::string& path : std::vector<std::string>{
           "save/../secret", "save/a/../../secret", "assets/../secret", "save/" + folder / "secret",
           folder / "secret", "secret", "save/", "save/..", std::string("save/a/profile\0x", 16)}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.Exists(path));
    EXPECT_FALSE(files.Read(path));
    EXPECT_FALSE(files.Write(path, "spoilt"));
    EXPECT_FALSE(files.Remove(path));
    EXPECT_FALSE(files.MoveAside(path));
  }
  // A path under assets can be read but not written.
  EXPECT_FALSE(files.Write("assets/a/picture", "spoilt"));
  EXPECT_EQ(files.Read("assets/a/picture"), "paint");
}

// A limit on the size of files would end the process by a signal, unless the file layer says no.
TEST_F(FilesTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
  ASSERT_TRUE(files.Write("save/profile", "old"));
  // The limit holds for a whole process, so a child takes it on and the parent can still write.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Restored before the child builds its own Files, so that an ignored signal inherited from the
    // parent cannot make the test pass.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit tight{};
    getrlimit(RLIMIT_FSIZE, &tight);
    // Eight bytes hold the three of "old" but not the hundred that follow.
    tight.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tight);
    Files limited{folder / "assets", folder / "save"};
    // Both calls have to say no; HasRoom is asked once the write has failed.
    const bool written = limited.Write("save/profile", std::string(100, 'n')) ||
                         limited.HasRoom("save/profile", std::string(100, 'n'));
    // Leaves without destructors or exit handlers, since the child holds a copy of the parent's
    // fixture.
    _exit(written ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by the signal has not exited, so it fails here as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(files.Read("save/profile"), "old");
  // One entry means that the failed write left no partial file beside the profile.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "save"), {}), 1);
}

// Serves one file.
class OneFileSource : public AssetSource {
 public:
  OneFileSource(std::string path, std::string bytes)
      : path_(std::move(path)), bytes_(std::move(bytes)) {}
  bool Exists(const std::string& path) const override { return path == path_; }
  // Answers nothing for a path other than its own, so that the search can go on to the next
  // source.
  std::optional<std::string> Read(const std::string& path) const override {
    return path == path_ ? std::optional(bytes_) : std::nullopt;
  }

 private:
  std::string path_;
  std::string bytes_;
};

TEST_F(FilesTest, ASourceAddedLaterComesFirstUntilItIsRemovedByName) {
  ASSERT_TRUE(WriteWhole(folder / "assets/content/lamp", "the folder's"));
  files.AddSource(std::make_unique<OneFileSource>("content/lamp", "first"), "harbour");
  files.AddSource(std::make_unique<OneFileSource>("content/lamp", "second"), "harbour");
  files.AddSource(std::make_unique<OneFileSource>("content/rope", "rope"), "maps");
  // Three added sources and the assets folder itself. Sources are asked for the path without its
  // "assets/".
  EXPECT_EQ(files.SourceCount(), 4u);
  EXPECT_EQ(files.Read("assets/content/lamp"), "second");

  // One call removes both sources of that name, which takes the count from 4 to 2; a second call
  // finds none.
  EXPECT_TRUE(files.RemoveSource("harbour"));
  EXPECT_FALSE(files.RemoveSource("harbour"));
  EXPECT_FALSE(files.RemoveSource("")) << "the folder has no name, and stays";
  EXPECT_EQ(files.SourceCount(), 2u);
  EXPECT_EQ(files.Read("assets/content/lamp"), "the folder's");
  EXPECT_EQ(files.Read("assets/content/rope"), "rope");

  // The file need not exist for its path to be given.
  EXPECT_EQ(files.SavePath("save/content/a.zip"), folder / "save/content/a.zip");
  EXPECT_FALSE(files.SavePath("save/../a.zip"));
  EXPECT_FALSE(files.SavePath("assets/content/lamp"));
}

TEST_F(FilesTest, MovingAsideKeepsEveryEarlierCopy) {
  for (const char* content : {"first", "second"}) {
    ASSERT_TRUE(files.Write("save/profile", content));
    EXPECT_TRUE(files.MoveAside("save/profile"));
  }
  EXPECT_FALSE(files.Exists("save/profile"));
  // The second move finds damaged1 taken and counts on to damaged2.
  EXPECT_EQ(files.Read("save/profile.damaged1"), "first");
  EXPECT_EQ(files.Read("save/profile.damaged2"), "second");
}

TEST_F(FilesTest, OnlyTheLeftoversOfAWriterThatIsGoneAreRemoved) {
  const pid_t writer = fork();
  if (writer == 0) _exit(0);
  ASSERT_GT(writer, 0);
  // An ended child keeps its process id until it is waited for, and would still look like a
  // running writer.
  waitpid(writer, nullptr, 0);
  const std::string gone = std::to_string(writer);
  const std::string running = std::to_string(getpid());
  const std::vector<std::string> leftovers{"profile_1.json.tmp" + gone,
                                           "a/settings.json.tmp" + gone, "profiles.json.trial",
                                           "profile_2.json.trial.tmp" + gone};
  // These stay: a temporary file of a running process, names whose ending is not a number
  // throughout, one with nothing before ".tmp", and a trial that is not of a .json file.
  const std::vector<std::string> others{
      "profile_1.json",     "profile_1.json.damaged1",    "profile_1.json.tmp" + running,
      "profile_1.json.tmp", "profile_1.json.tmp1x",       ".tmp" + gone,
      "notes.trial",        "profile_1.json.damaged1.tmp"};
  for (const auto* names : {&leftovers, &others}) {
    for (const std::string& name : *names) ASSERT_TRUE(WriteWhole(folder / ("save/" + name), "x"));
  }
  files.RemoveLeftovers();
  for (const std::string& name : leftovers) EXPECT_FALSE(files.Exists("save/" + name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(files.Exists("save/" + name)) << name;
}

}  // namespace
}  // namespace ashenveil
