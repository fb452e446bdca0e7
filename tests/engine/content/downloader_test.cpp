/*
 * Runs the content downloader against a server on this machine and a temporary folder, from the
 * request for the manifest to files read out of installed archives. A test publishes archives and
 * a manifest, makes a downloader, starts a routine with recording callbacks and ticks it with
 * RunUntil, usually until Finished holds. The callbacks fill the fixture's `reports`, `packets`
 * and `progress`, which are then compared along with the server's request counts and the files on
 * disk. Server faults and file checks are tables, with one test body run over their rows.
 */
#include "engine/content/downloader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "tests/engine/content/archives.h"
#include "tests/engine/content/loopback_server.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Fault = LoopbackServer::Fault;

constexpr char kPassword[] = "lantern-oil-and-ash";
constexpr double kStep = 0.01;

// A fixed seed gives the same bytes in every run. Noise hardly compresses, so the archive stays
// about as large as asked, and its transfer lasts long enough to be watched or cut.
std::string Noise(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class DownloaderTest : public testing::Test {
 protected:
  DownloaderTest() {
    trace.SetSink([this](Trace::Level, const std::string& line) { lines.push_back(line); });
  }

  // Runs after every test of the fixture, and the sink keeps lines of all levels, so no path,
  // failed downloads included, may write the archive password to the trace.
  void TearDown() override {
    for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr(kPassword)));
  }

  // Serves an archive of these files under /packs/, and gives its entry in the manifest.
  Value Publish(const std::string& name, std::map<std::string, std::string> entries,
                LoopbackServer::Reply reply = {}) {
    // The reply, the size and the hash must come from this one body: AES encryption salts each
    // archive afresh, so a second MakeArchive would give other bytes with another hash.
    reply.body = MakeArchive(entries, kPassword);
    published[name] = reply.body;
    server.Serve("/packs/" + name + ".zip", reply);
    return Value::Map({{"name", name},
                       {"filename", name + ".zip"},
                       {"size", reply.body.size()},
                       {"hash", Md5(reply.body)},
                       {"password", kPassword}});
  }
  void Manifest(std::vector<Value> packets) {
    server.Serve("/manifest.json",
                 {.body = Value::Map({{"packets", Value::List(std::move(packets))}}).Dump()});
  }
  int Requests(const std::string& name) const { return server.Requests("/packs/" + name + ".zip"); }

  // Makes a new downloader over the same folder and server, as if the game were started again.
  // Files on disk, request counts and whatever the callbacks recorded carry over, so a test clears
  // what it waits on. The short times keep retries quick, and `options` replace these defaults key
  // by key.
  QORSDK_Content& Downloader(const Value& options = Value::Map()) {
    Value all = Value::Map({{"manifestUrl", server.Url("/manifest.json")},
                            {"packsUrl", server.Url("/packs/")},
                            {"repeatTimeout", 0.1},
                            {"progressCheckInterval", 0.05},
                            {"downloadPacketsAttemts", 3}});
    for (const auto& [key, value] : options.entries()) all.Set(key, value);
    // Assigning alone would build the new downloader before destroying the old one, and two would
    // share the same files for a moment.
    downloader.reset();
    downloader = std::make_unique<QORSDK_Content>(files, trace, config, all);
    return *downloader;
  }
  // `packets` takes the manifest's own pointers, so a test sees the state of each packet change
  // while the downloader works on it.
  QORSDK_Content::RoutineOptions Recording() {
    return {
        .onError = [this](const ErrorReport& report) { reports.push_back(report); },
        .onProgress =
            [this](const PacketList* list) {
              // A call without a list does not count as a list heard.
              if (!list) return;
              ++lists_heard;
              for (const PacketPtr& packet : *list) {
                if (packet->progress) progress.push_back(*packet->progress);
              }
            },
        .onManifestDownloaded = [this](QORSDK_Manifest& manifest) { packets = manifest.packets; },
        .onDownloadStarted = [this] { ++downloads_started; }};
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const ErrorReport& report : reports) codes.push_back(report.error);
    return codes;
  }
  // Any report ends the wait, so a test that expects success must also check that `reports` is
  // empty. An empty packet list means that the manifest has not come yet, not that all is
  // installed.
  bool Finished() const {
    return !reports.empty() || (!packets.empty() && QORSDK_Content::IsAllPacketsInstalled(packets));
  }

  // The main loop, until the condition holds; false when it does not within ten seconds. Its
  // ticks last as long as they really take, however busy the machine is.
  bool RunUntil(const std::function<bool()>& done, double most_seconds = 10) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    // The condition is tested before the clock, so one that holds already returns true without a
    // tick.
    while (!done()) {
      const auto now = Clock::now();
      if (now - start > std::chrono::duration<double>(most_seconds)) return false;
      // A sleep of 0.01 s may take 0.03 s on a busy machine. Passing the measured time keeps the
      // downloader's timeouts in step with the server's real pauses.
      downloader->Update(std::chrono::duration<double>(now - last).count());
      last = now;
      std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    }
    return true;
  }
  // Waits on a condition that never holds, so the false that comes back says nothing and is
  // dropped. Tests use it to show that nothing more happens.
  void Run(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  // Every file below the test's folder, by its path there.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (entry.is_regular_file()) {
        found.push_back(std::filesystem::relative(entry.path(), folder.path()).string());
      }
    }
    // Directory iteration has no set order, and ElementsAre compares by position.
    std::sort(found.begin(), found.end());
    return found;
  }

  TemporaryFolder folder;
  Files files{folder / "assets", folder / "save"};
  Trace trace;
  std::vector<std::string> lines;
  Config config;
  LoopbackServer server;
  std::map<std::string, std::string> published;
  // Declared after `files`, `trace` and `config`, which it is given, so it is destroyed before
  // them.
  std::unique_ptr<QORSDK_Content> downloader;

  std::vector<ErrorReport> reports;
  PacketList packets;
  std::vector<WebClient::Progress> progress;
  int lists_heard = 0;
  int downloads_started = 0;
};

TEST_F(DownloaderTest, AFreshInstallFetchesChecksAndServesEveryPacket) {
  // The archive of packet a holds this path too. The file in the assets folder has to win when it
  // is read below.
  ASSERT_TRUE(WriteWhole(folder / "assets/config.json", "the game's own"));
  const Value a = Publish("a", {{"assets/content/a.txt", "from a"},
                                {"assets/config.json", "not for a packet to give"}});
  const Value b = Publish("b", {{"assets/content/pictures/b.txt", "from b"}});
  // Unlike a and b, this packet has no password, and it names its own address, whose last part
  // differs from its filename. It must be fetched from there and still be stored under the
  // filename.
  const std::string c_bytes = MakeArchive({{"assets/content/c.txt", "from c"}});
  server.Serve("/elsewhere/c-1.zip", {.body = c_bytes});
  const Value c = Value::Map({{"name", "c"},
                              {"filename", "c.zip"},
                              {"url", server.Url("/elsewhere/c-1.zip")},
                              {"version", "1.0"},
                              {"size", c_bytes.size()},
                              {"hash", Md5(c_bytes)}});
  Manifest({a, b, c});

  Downloader().DefaultRoutine(Recording());
  EXPECT_TRUE(downloader->requests.size() == 1 && packets.empty()) << "answered at once";
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));

  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(downloads_started, 1);
  // All three files can be read below only if each packet was fetched at least once, so a sum of 3
  // means exactly once each.
  EXPECT_EQ(Requests("a") + Requests("b") + server.Requests("/elsewhere/c-1.zip"), 3);
  EXPECT_EQ(files.Read("assets/content/a.txt"), "from a");
  EXPECT_EQ(files.Read("assets/content/pictures/b.txt"), "from b");
  EXPECT_EQ(files.Read("assets/content/c.txt"), "from c");
  EXPECT_EQ(files.Read("assets/config.json"), "the game's own");
  EXPECT_EQ(files.Read("save/content/b.zip"), published["b"]);
  // The left side is 0 when no list was heard, so this line checks both that progress was reported
  // and that the manifest gave three packets.
  EXPECT_EQ(lists_heard > 0 ? packets.size() : 0, 3u);

  // What was found is kept, but never the password, the address or the version.
  ASSERT_TRUE(downloader->SaveLPI());
  const std::string saved = files.Read("save/downloads/lpi.dat").value_or("");
  const Value info = Value::Parse(saved).value_or(Value());
  EXPECT_EQ(info["packets"]["a"]["realHash"], a["hash"]);
  EXPECT_EQ(info["packets"]["c"]["exist"], Value(true));
  for (const char* kept_out : {kPassword, "password", "elsewhere", "version"}) {
    EXPECT_THAT(saved, Not(HasSubstr(kept_out)));
  }

  // A packet removed serves nothing more and leaves no file.
  downloader->RemovePacket(packets[0]);
  EXPECT_FALSE(files.Exists("assets/content/a.txt"));
  EXPECT_FALSE(files.Exists("save/content/a.zip"));
  // Removing one packet must leave the others in service.
  EXPECT_EQ(files.Read("assets/content/c.txt"), "from c");
}

TEST_F(DownloaderTest, WhatIsPresentAndWholeIsNotFetchedAgain) {
  const Value a = Publish("a", {{"assets/content/a.txt", "from a"}});
  const Value b = Publish("b", {{"assets/content/b.txt", "from b"}});
  Manifest({a, b});
  // Placed where a download would put it, with the published bytes, so both its size and its hash
  // pass the check.
  ASSERT_TRUE(files.Write("save/content/a.zip", published["a"]));

  Downloader().DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(Requests("a"), 0);
  EXPECT_EQ(Requests("b"), 1);
  EXPECT_EQ(files.Read("assets/content/a.txt"), "from a");

  // With everything there, nothing is downloaded at all.
  packets.clear();
  // The count starts anew for this run. Had the packets of the first run stayed in the list, all
  // of them installed, Finished would have held before the first tick.
  downloads_started = 0;
  Downloader().DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(downloads_started, 0);
  // The server's counts run on from the first run, so b's single request is still the only one.
  EXPECT_EQ(Requests("a") + Requests("b"), 1);
  EXPECT_EQ(files.Read("assets/content/b.txt"), "from b");
}

// A row without an `error` expects success. A `faulty` of 99 outlasts every try, while 1 with 3
// attempts spoils the first answer only, so the second request succeeds and `requests` is 2.
struct ServerFault {
  const char* name;
  Fault fault;
  int faulty;                // the requests that have the fault, from the first on
  std::optional<int> error;  // on the packet once its tries are used up
  int requests;
  // With 1 the bytes arrive sound, but the manifest states one byte more than there is, so the
  // size check refuses every answer.
  double size_off = 0;  // what the manifest's size is off by
  int attempts = 3;
  bool pause = true;
  bool last_try_reported = true;  // besides the report as the download ends
};

class ServerFaultTest : public DownloaderTest, public testing::WithParamInterface<ServerFault> {};

TEST_P(ServerFaultTest, IsTriedAgainAfterAPauseAndReportedOnceTheTriesAreUsedUp) {
  const ServerFault& row = GetParam();
  Value a = Publish("a", {{"assets/content/a.bin", Noise(20000, 1)}},
                    {.fault = row.fault, .faulty = row.faulty});
  a.Set("size", a["size"].AsNumber() + row.size_off);
  Manifest({a});
  Value options = Value::Map({{"downloadPacketsAttemts", row.attempts}});
  // False instead of a number turns off the pause and the retries with it: the no_pause row allows
  // 3 attempts yet expects 1 request.
  if (!row.pause) options.Set("repeatTimeout", false);
  Downloader(options).DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  // Three times the repeat timeout of 0.1 s, so a request or report too many would show up in the
  // counts below.
  Run(0.3);

  EXPECT_EQ(Requests("a"), row.requests);
  // A fault that passes before the tries run out must reach no callback at all.
  if (!row.error) {
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(files.Exists("assets/content/a.bin"));
    return;
  }
  // One report as the packet's last try fails, and one as the download ends.
  ASSERT_EQ(reports.size(), row.last_try_reported ? 2u : 1u);
  for (const ErrorReport& report : reports) EXPECT_EQ(report.error, ERROR_DOWNLOADING_PACKETS);
  if (row.last_try_reported) {
    EXPECT_EQ(reports[0].packet, packets[0]);
    EXPECT_TRUE(reports[0].response);
  }
  EXPECT_THAT(reports.back().packets, ElementsAre(packets[0]));
  EXPECT_EQ(packets[0]->error, row.error);
  EXPECT_FALSE(packets[0]->installed);
  EXPECT_FALSE(files.Exists("save/content/a.zip")) << "a file that failed its check is removed";
  EXPECT_FALSE(files.Exists("assets/content/a.bin"));
}

// The last values of the longer rows are size_off, attempts, pause and last_try_reported. In
// no_retries the attempts are 0, and one request is still made.
INSTANTIATE_TEST_SUITE_P(
    Faults, ServerFaultTest,
    testing::Values(
        ServerFault{"wrong_hash", Fault::kOtherBytes, 99, ERROR_WRONG_HASH, 3},
        ServerFault{"wrong_size", Fault::kNone, 0, ERROR_WRONG_SIZE, 3, 1},
        ServerFault{"cut_off", Fault::kCutOff, 99, ERROR_SERVER_ERROR, 3},
        ServerFault{"not_found", Fault::kNotFound, 99, ERROR_SERVER_ERROR, 3},
        ServerFault{"wrong_hash_once", Fault::kOtherBytes, 1, std::nullopt, 2},
        ServerFault{"cut_off_once", Fault::kCutOff, 1, std::nullopt, 2},
        ServerFault{"not_found_twice", Fault::kNotFound, 2, std::nullopt, 3},
        // A single try, or no pause to try again after, ends the download at once.
        ServerFault{"no_retries", Fault::kNotFound, 99, ERROR_SERVER_ERROR, 1, 0, 0, true, false},
        ServerFault{"no_pause", Fault::kNotFound, 99, ERROR_SERVER_ERROR, 1, 0, 3, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloaderTest, AServerThatGoesDownMidTransferIsWaitedForUntilItComesBack) {
  Manifest({Publish("a", {{"assets/content/a.bin", Noise(50000, 2)}},
                    {.fault = Fault::kHang, .faulty = 1})});
  Downloader(Value::Map({{"downloadPacketsAttemts", 5}, {"repeatTimeout", 0.2}}))
      .DefaultRoutine(Recording());
  // Stopping the server makes sense only once the transfer is open on its side; stopped earlier,
  // the first request would not be counted.
  ASSERT_TRUE(RunUntil([&] { return server.Hanging() == 1; }));
  // Each try takes one from the 5 as it starts: the transfer cut here leaves 4, the try against
  // the stopped server 3, and the one after the restart 2.
  server.Stop();
  // Its second try finds nobody there.
  ASSERT_TRUE(RunUntil([&] { return packets[0]->attemts == 3 && !packets[0]->request; }));
  EXPECT_EQ(packets[0]->error, ERROR_SERVER_ERROR);
  server.Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  // Three tries but two requests, since the second try never reached the server.
  EXPECT_EQ(Requests("a"), 2);
  EXPECT_EQ(packets[0]->attemts, 2);
  EXPECT_TRUE(files.Exists("assets/content/a.bin"));
}

TEST_F(DownloaderTest, ASlowDownloadReportsItsProgressAsItGoes) {
  // About 64000 bytes in chunks of 4000, with 0.04 s between them, take some 0.64 s. Progress is
  // checked every 0.05 s, which leaves ample room for the three different amounts wanted below.
  Manifest(
      {Publish("a", {{"assets/content/a.bin", Noise(64000, 3)}}, {.chunk = 4000, .pause = 0.04})});
  Downloader().DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  const auto size = static_cast<int64_t>(published["a"].size());
  // A set, as the same amount may be reported more than once and should count once.
  std::set<int64_t> partway;
  for (size_t i = 0; i < progress.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(progress[i].received, progress[i - 1].received);
    }
    EXPECT_LE(progress[i].received, size);
    // The total is compared only partway, as it need not be known before the first bytes arrive.
    if (progress[i].received > 0 && progress[i].received < size) {
      partway.insert(progress[i].received);
      EXPECT_EQ(progress[i].total, size);
    }
  }
  EXPECT_GE(partway.size(), 3u);
  EXPECT_FALSE(packets[0]->progress) << "cleared once its answer came";
}

TEST_F(DownloaderTest, TwoPacketsAnsweredInOneTickAreBothCheckedBeforeTheDownloadEnds) {
  Manifest({Publish("a", {{"assets/content/a.txt", "from a"}}),
            Publish("b", {{"assets/content/b.txt", "from b"}},
                    {.fault = Fault::kOtherBytes, .faulty = 1})});
  QORSDK_Content& content = Downloader();
  content.DefaultRoutine(Recording());
  // Both transfers must be open before the loop below takes over from the ticks.
  ASSERT_TRUE(RunUntil([&] { return content.requests.size() == 2; }));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Perform moves the transfers on without an Update, so both answers lie waiting and a single
  // tick takes them together. The deadline keeps a stuck transfer from hanging the test.
  while (content.web().Ended() < 2 && std::chrono::steady_clock::now() < deadline) {
    content.web().Perform();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(content.web().Ended(), 2u);
  content.Update(kStep);
  EXPECT_TRUE(content.requests.empty());
  EXPECT_TRUE(content.downloadingPackets) << "b's hash is still being worked out";

  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(Requests("a"), 1);
  // The first answer for b held other bytes. A second request shows that its failed check was
  // still acted on after a was done.
  EXPECT_EQ(Requests("b"), 2);
  EXPECT_EQ(files.Read("assets/content/b.txt"), "from b");
}

TEST_F(DownloaderTest, StopEndsEveryActivityAndNothingAnswersAfterIt) {
  Manifest(
      {Publish("a", {{"assets/content/a.bin", Noise(64000, 4)}}, {.chunk = 4000, .pause = 0.04})});
  QORSDK_Content& content = Downloader();
  content.DefaultRoutine(Recording());
  // The first progress shows that the transfer is under way, so Stop has something to cut short.
  ASSERT_TRUE(RunUntil([&] { return !progress.empty(); }));
  content.Stop();
  EXPECT_FALSE(content.downloadingPackets);
  EXPECT_TRUE(content.requests.empty());
  const int heard = lists_heard;
  // Longer than the some 0.64 s that the whole transfer takes, so a request left alive would be
  // heard from.
  Run(1);
  EXPECT_EQ(lists_heard, heard);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_FALSE(packets[0]->installed);
  EXPECT_FALSE(files.Exists("save/content/a.zip"));

  // A check stopped on the way calls nothing back either.
  ASSERT_TRUE(files.Write("save/content/a.zip", published["a"]));
  // The file just written is whole, so the check would succeed and call back if it were left to
  // run.
  bool called = false;
  content.CheckPackets({.packets = packets,
                        .cb = [&] { called = true; },
                        .onProgress = [&](const PacketList*) { called = true; }});
  // The check goes on over later ticks, which is why a Stop straight after its start still comes
  // before any callback.
  EXPECT_TRUE(content.checkingPackets);
  content.Stop();
  EXPECT_FALSE(content.checkingPackets);
  Run(0.3);
  EXPECT_FALSE(called);
}

TEST_F(DownloaderTest, NoNameOrAddressFromTheServerLeadsOutsideTheContentFolder) {
  const std::string bytes = MakeArchive({{"assets/content/a.txt", "a"}});
  // The same sound archive stands behind every bad name. Its size and hash match, so the name
  // alone can be the reason for refusing it.
  server.Serve("/good.zip", {.body = bytes});
  // This copy matches in size and hash too, so reading it through its file address would succeed
  // and leave the packet without an error.
  ASSERT_TRUE(WriteWhole(folder / "secret.zip", bytes));
  PacketList sent;
  for (const char* name : {"../escape.zip", "../../outside.zip", "/tmp/absolute.zip",
                           "sub/../../up.zip", "..", "sub/", "back\\..\\slash.zip"}) {
    sent.push_back(QORSDK_Packet::FromEntry(Value::Map({{"filename", name},
                                                        {"url", server.Url("/good.zip")},
                                                        {"size", bytes.size()},
                                                        {"hash", Md5(bytes)}})));
  }
  // Only the web is fetched from, never a file of the machine's.
  sent.push_back(QORSDK_Packet::FromEntry(Value::Map({{"filename", "secret.zip"},
                                                      {"url", "file://" + folder / "secret.zip"},
                                                      {"size", bytes.size()},
                                                      {"hash", Md5(bytes)}})));
  Downloader(Value::Map({{"downloadPacketsAttemts", 2}}))
      .StartDownload({.packets = sent,
                      .onError = [&](const ErrorReport& report) { reports.push_back(report); }});
  // Seven bad names and one file address make 8 packets. Each reports its last failed try and the
  // end of the download adds one more, 9 reports in all.
  ASSERT_TRUE(RunUntil([&] { return reports.size() == sent.size() + 1; }));
  EXPECT_THAT(reports.back().packets, testing::SizeIs(sent.size()));
  // The bound leaves out the last packet, whose name is fine and whose address is refused instead,
  // with another error.
  for (size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_EQ(sent[i]->error, ERROR_WRONG_FILENAME);
  EXPECT_EQ(sent.back()->error, ERROR_SERVER_ERROR);
  // Two tries for each of the 7 names make 14 requests: the archive is fetched, and the name then
  // keeps it from being stored.
  EXPECT_EQ(server.Requests("/good.zip"), 2 * static_cast<int>(sent.size() - 1));

  // Nor does a name that the local packet info holds.
  ASSERT_TRUE(files.Write("save/profile_1.json", "a player's game"));
  ASSERT_TRUE(files.Write("save/downloads/lpi.dat",
                          R"({"packets": {"old": {"name": "old", "filename": "../profile_1.json",
                              "exist": true}}})"));
  // The info claims that the file exists, so there is something to delete. Followed from
  // save/content, its name would lead to the player's game.
  downloader->RemovePacket(downloader->GetLPIForPacket("old"));
  // Comparing the whole listing, rather than looking for a few paths, also catches a stray file
  // under an unforeseen name.
  EXPECT_THAT(AllFiles(),
              ElementsAre("save/downloads/lpi.dat", "save/profile_1.json", "secret.zip"));
}

TEST_F(DownloaderTest, AManifestThatCannotBeHadIsAskedForAsOftenAsAllowed) {
  // The server counts requests from the start of the test, so the expected number adds up over the
  // rounds: 1, 3, 6.
  int asked = 0;
  for (const int attempts : {1, 2, 3}) {
    SCOPED_TRACE(attempts);
    reports.clear();
    Downloader(Value::Map({{"downloadManifestAttemts", attempts}, {"repeatTimeout", 0.05}}))
        .DefaultRoutine(Recording());
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    // Four repeat timeouts, enough for one request too many to be seen.
    Run(0.2);
    asked += attempts;
    EXPECT_EQ(server.Requests("/manifest.json"), asked);
    ASSERT_THAT(Codes(), ElementsAre(ERROR_GET_MANIFEST_FAILED));
    // No manifest has been served up to here, so the server answers that there is none.
    EXPECT_EQ(reports[0].response->status, 404);
  }
  // Without a limit it is asked for until it comes.
  server.Serve("/manifest.json",
               {.body = R"({"packets": []})", .fault = Fault::kNotFound, .faulty = asked + 4});
  // `faulty` counts from the server's first request, the 6 made so far included. Requests 7 to 10
  // therefore fail, and the 11th brings an empty manifest, hence ERROR_NO_PACKETS.
  reports.clear();
  Downloader(Value::Map({{"downloadManifestAttemts", 0}, {"repeatTimeout", 0.05}}))
      .DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
  EXPECT_THAT(Codes(), ElementsAre(ERROR_NO_PACKETS));
  EXPECT_EQ(server.Requests("/manifest.json"), asked + 5);
}

TEST_F(DownloaderTest, AManifestReadsOnlyThePacketsForThisGameAndOnlyTheirOwnFields) {
  // Both versions come to 100030000, one as text and one as a number. Game version 1.2.9 comes to
  // 100020009, which is lower, so neither packet is for this game and the list ends up empty.
  Manifest({Value::Map({{"filename", "new.zip"}, {"version", "1.3"}}),
            Value::Map({{"filename", "newer.zip"}, {"version", 100030000}})});
  Downloader(Value::Map({{"game_version", "1.2.9"}})).DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
  EXPECT_THAT(Codes(), ElementsAre(ERROR_NO_PACKETS));

  const auto parsed = Value::Parse(R"({"filters": ["assets/content/maps/"], "packets": [
      {"filename": "old.zip", "version": "1.2"},
      {"filename": "any.zip", "installed": true, "exist": true, "realHash": "00", "attemts": 9},
      {"filename": "new.zip", "version": "1.3"}]})");
  const QORSDK_Manifest manifest(*downloader, *parsed);
  // Version 1.2 comes to 100020000, not above the game's 100020009, and any.zip states no version,
  // so both stay. Only new.zip is left out.
  ASSERT_EQ(manifest.GetPackets().size(), 2u);
  const QORSDK_Packet& any = *manifest.GetPackets()[1];
  EXPECT_EQ(any.name, "any.zip");
  // These fields describe what was found on this machine. The manifest's entry sets them, and they
  // must still start out empty, or a packet would count as present before any check.
  EXPECT_FALSE(any.installed || any.exist || any.realHash || any.attemts != 0);
  EXPECT_EQ(any.filters, std::vector<std::string>{"assets/content/maps/"});
  // Without an address of its own, a packet is fetched from packsUrl followed by its filename.
  EXPECT_EQ(downloader->GetPacketUrl(any), server.Url("/packs/any.zip"));
}

TEST_F(DownloaderTest, APacketThatTheLocalInfoKnowsOtherwiseIsReportedUnlessRemoved) {
  const Value a = Publish("a", {{"assets/content/a.txt", "from a"}});
  Manifest({a});
  ASSERT_TRUE(
      files.Write("save/downloads/lpi.dat",
                  R"({"packets": {"a": {"name": "a", "filename": "a.zip", "hash": "0f"}}})"));
  // The hash kept in the local info is not the one in the manifest, so the routine ends with a
  // report on the packet.
  Downloader().DefaultRoutine(Recording());
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  ASSERT_THAT(Codes(), ElementsAre(ERROR_HAS_PACKETS_WITH_ERRORS));
  EXPECT_EQ(reports[0].packets[0]->error, ERROR_WRONG_HASH);

  reports.clear();
  QORSDK_Content::RoutineOptions options = Recording();
  // Takes the place of the recording handler, so it has to fill `packets` itself. Removing the
  // packets at this point drops the old hash before it can be held against them, and a is then
  // fetched like new.
  options.onManifestDownloaded = [&](QORSDK_Manifest& manifest) {
    packets = manifest.GetPackets();
    downloader->RemovePackets(packets);
  };
  Downloader().DefaultRoutine(options);
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(files.Read("assets/content/a.txt"), "from a");
}

// `exist` tells only that a file is there. A damaged file has it true with an `error` beside it,
// while a missing one has it false and no error.
struct CheckCase {
  const char* name;
  bool hash;
  const char* file;  // "whole", "half", "other" or "none"
  std::string filename = "a.zip";
  bool nochecksize = false;
  bool exist;
  std::optional<int> error;
};

class CheckTest : public DownloaderTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, TellsWhetherTheFileIsThereAndWhole) {
  const CheckCase& row = GetParam();
  const std::string bytes = Noise(1000, 5);
  std::string on_disk = bytes;
  // The std::string makes these comparisons go by text, where two const char* would be compared by
  // address.
  if (row.file == std::string("half")) on_disk.resize(500);
  // As long as the right bytes, so only the hash can tell them apart.
  if (row.file == std::string("other")) on_disk = Noise(1000, 6);
  if (row.file != std::string("none")) {
    // The file is a.zip whatever filename the row has. In the upwards row a whole file lies in the
    // folder, and the packet must still be refused for its name.
    ASSERT_TRUE(files.Write("save/content/a.zip", on_disk));
  }
  Value entry = Value::Map({{"filename", row.filename}, {"size", bytes.size()}});
  if (row.hash) entry.Set("hash", Md5(bytes));
  const PacketPtr packet = QORSDK_Packet::FromEntry(entry);
  bool done = false;
  Downloader(Value::Map({{"nochecksize", row.nochecksize}}))
      .CheckPackets({.packets = {packet}, .cb = [&] { done = true; }});
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(packet->exist, row.exist);
  EXPECT_EQ(packet->error, row.error);
  EXPECT_FALSE(downloader->checkingPackets);
}

// hashed_half expects the size error although its hash is wrong as well, so the size takes
// precedence. unsized_half passes with half a file, because it has no hash and its size check is
// turned off.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckTest,
    testing::Values(
        CheckCase{"hashed_whole", true, "whole", "a.zip", false, true, std::nullopt},
        CheckCase{"hashed_other", true, "other", "a.zip", false, true, ERROR_WRONG_HASH},
        CheckCase{"hashed_half", true, "half", "a.zip", false, true, ERROR_WRONG_SIZE},
        CheckCase{"hashed_none", true, "none", "a.zip", false, false, std::nullopt},
        CheckCase{"sized_whole", false, "whole", "a.zip", false, true, std::nullopt},
        CheckCase{"sized_half", false, "half", "a.zip", false, true, ERROR_WRONG_SIZE},
        CheckCase{"unsized_half", false, "half", "a.zip", true, true, std::nullopt},
        CheckCase{"sized_none", false, "none", "a.zip", false, false, std::nullopt},
        CheckCase{"no_name", true, "none", "", false, false, ERROR_WRONG_FILENAME},
        CheckCase{"upwards", true, "whole", "../a.zip", false, false, ERROR_WRONG_FILENAME}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloaderTest, OnlyAPacketThatPassedItsCheckIsInstalled) {
  const std::string archive = MakeArchive({{"assets/content/good.txt", "good"}}, kPassword);
  // Four packets share one sound archive, so what sets them apart is the state given to each
  // below. Only junk differs in its bytes.
  const std::map<std::string, std::string> on_disk{{"good", archive},
                                                   {"spoilt", archive},
                                                   {"packed", archive},
                                                   {"locked", archive},
                                                   {"junk", "no archive at all"}};
  PacketList all;
  for (const auto& [name, bytes] : on_disk) {
    ASSERT_TRUE(files.Write("save/content/" + name + ".zip", bytes));
    const PacketPtr packet = QORSDK_Packet::FromEntry(
        Value::Map({{"name", name}, {"filename", name + ".zip"}, {"password", kPassword}}));
    // Set by hand in place of a check, which would otherwise find the file and set it.
    packet->exist = true;
    all.push_back(packet);
  }
  const auto named = [&](const std::string& name) {
    return *std::ranges::find_if(all,
                                 [&](const PacketPtr& packet) { return packet->name == name; });
  };
  named("spoilt")->error = ERROR_WRONG_HASH;
  named("packed")->needUnpack = true;
  named("locked")->password = "not the password";

  const std::optional<int> count = Downloader().InstallPackets(
      {.packets = all, .onError = [&](const ErrorReport& report) { reports.push_back(report); }});
  // One failure is enough for there to be no count, yet the good packet is installed all the same.
  EXPECT_FALSE(count);
  ASSERT_THAT(Codes(), ElementsAre(ERROR_INSTALL_PACKETS));
  EXPECT_THAT(reports[0].packets, testing::UnorderedElementsAre(named("spoilt"), named("packed"),
                                                                named("locked"), named("junk")));
  EXPECT_TRUE(named("good")->installed);
  EXPECT_EQ(files.Read("assets/content/good.txt"), "good");

  // Asked for alone, the good packet gives a count of 1, although it is installed already.
  EXPECT_EQ(downloader->InstallPackets({.packets = {named("good")}}), 1);
}

TEST(VersionNumber, ReadsEachPartOfADottedVersionAsFourDigits) {
  // 2 * 10000 * 10000 + 1 * 10000 + 5. Missing parts count as 0, as the next line shows, so
  // versions of different lengths compare as plain numbers.
  EXPECT_EQ(VersionNumber("2.1.5"), 200010005);
  EXPECT_EQ(VersionNumber("1.3"), 100030000);
  // Three parts are read by default, and the fourth is dropped.
  EXPECT_EQ(VersionNumber("1.2.3.4"), 100020003);
  // A part that is no number is skipped and the next one moves up, so this reads like 1.2.
  EXPECT_EQ(VersionNumber("1.x.2"), 100020000);
  EXPECT_EQ(VersionNumber(7), 7);
  // The second argument is the number of parts: 2 * 10000 + 1.
  EXPECT_EQ(VersionNumber("2.1", 2), 20001);
  EXPECT_EQ(VersionNumber(Value()), std::nullopt);
  EXPECT_EQ(VersionNumber(Value::List()), std::nullopt);
}

}  // namespace
}  // namespace ashenveil
