#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/config.h"
#include "engine/content/file_checks.h"
#include "engine/content/packet.h"
#include "engine/content/timers.h"
#include "engine/content/web_client.h"
#include "engine/files.h"
#include "engine/trace.h"
#include "engine/value.h"

namespace ashenveil {

// The defaults, then the configuration's table "parts.content", then the caller's own options.
struct ContentOptions {
  std::string manifestUrl;
  std::string packsUrl;  // followed by the file name, for a packet without an address
  int parallelDownloadingCount = 3;
  std::optional<double> repeatTimeout = 5;  // seconds before a retry; nothing: at once
  std::optional<double> progressCheckInterval = 0.5;
  std::string saveContentPath = "save/content/";
  std::vector<std::string> accessFilters{"assets/content/"};
  std::optional<std::string> localPacketsInfoFilename = "save/downloads/lpi.dat";
  int downloadManifestAttemts = 2;
  int downloadPacketsAttemts = 5;
  bool removeWrongPackFiles = true;
  std::optional<bool> needUnpack;
  bool nocheckmd5 = false;
  bool nochecksize = false;
  Value game_version;

  // Key by key; a list replaces the one before whole. A false pause or interval is none.
  void Merge(const Value& options);
};

struct NetResponse {
  long status = 0;
  std::string failure;
  std::optional<std::string> bytes;  // a download of bytes
  std::optional<Value> table;        // any other request: a JSON object
  bool HasData() const { return bytes || table; }
};

// To the caller's onError. Which fields are filled depends on the code:
//   3 none; 4 and 10 `packets`; 5 `response`; 6 `packets`, the ones still missing;
//   7 `packet` and `response` for a packet whose last try failed, then `packets` at the end.
struct ErrorReport {
  int error = 0;
  PacketList packets;
  PacketPtr packet;
  std::optional<NetResponse> response;
};

using ErrorHandler = std::function<void(const ErrorReport&)>;
using ProgressHandler = std::function<void(const PacketList* packets)>;  // packets or nothing

// Web requests and the records of those in flight.
class QORSDK_Net {
 public:
  struct RequestOptions {
    std::string url;
    std::string name;
    int type = 0;  // kBytes, or else the answer is read as JSON
  };
  static constexpr int kBytes = 2;
  using Record = std::shared_ptr<RequestRecord>;
  using Answer = std::function<void(const Record& record, NetResponse response)>;

  explicit QORSDK_Net(ContentOptions options) : opts(std::move(options)) {}
  virtual ~QORSDK_Net() = default;

  QORSDK_Net& Setup(const Value& options);
  Record SendRequest(const RequestOptions& request, Answer answer, PacketPtr packet = nullptr);
  QORSDK_Net& StopAllRequests();
  int RequestIndex(const Record& record) const;  // -1 when absent
  QORSDK_Net& RemoveRequest(const Record& record);
  QORSDK_Net& StopRequest(const Record& record);

  WebClient& web() { return web_; }

  ContentOptions opts;
  std::vector<Record> requests;

 private:
  WebClient web_;
};

// Fetches the manifest of content packets, checks which are present and whole, downloads the
// others a few at a time and registers each as an archive of the file layer. The caller drives it
// by calling Update on the main loop; all callbacks come from there.
class QORSDK_Content : public QORSDK_Net {
 public:
  struct ManifestOptions {
    std::optional<int> attemts;
    std::optional<double> repeatTimeout;
    std::function<void(QORSDK_Manifest&)> onSuccess;
    ErrorHandler onError;
  };
  struct DownloadOptions {
    PacketList packets;
    std::optional<int> parallelDownloadingCount;
    std::optional<double> repeatTimeout;
    std::optional<bool> removeWrongPackFiles;
    std::optional<double> progressCheckInterval;
    Callback onSuccess;
    ErrorHandler onError;
    ProgressHandler onProgress;
  };
  struct CheckOptions {
    PacketList packets;
    Callback cb;
    ProgressHandler onProgress;
  };
  struct InstallOptions {
    PacketList packets;
    ErrorHandler onError;
  };
  struct RoutineOptions {
    ErrorHandler onError;
    ProgressHandler onProgress;
    std::function<void(QORSDK_Manifest&)> onManifestDownloaded;
    Callback onDownloadStarted;
    std::function<void(const PacketList&)> onAllPacketsDownloaded;
  };
  struct LocalPacketsInfo {
    std::map<std::string, PacketPtr> packets;
  };

  // `settings` is the configuration, whose "parts.content" comes before `options`.
  QORSDK_Content(Files& files, Trace& trace, const Config& settings, const Value& options = {});
  ~QORSDK_Content() override;

  // Moves requests, hash checks and timers on by that much time, and answers what has ended.
  void Update(double seconds);

  Record DownloadManifest(ManifestOptions options);
  bool IsSuitableVersion(const Value& version) const;
  void SetGameVersion(const Value& version);
  std::optional<std::string> GetFullPacketFileName(const QORSDK_Packet& packet) const;
  std::string GetPacketUrl(const QORSDK_Packet& packet) const;
  void Stop();
  QORSDK_Content& StartDownload(DownloadOptions options);
  void SetupProgressInterval(const PacketList& packets, std::optional<double> interval,
                             ProgressHandler onProgress);
  LocalPacketsInfo& GetLPI();
  PacketPtr GetLPIForPacket(const std::string& name);
  void RemovePackets(const PacketList& packets);
  void RemovePacket(const PacketPtr& packet);
  bool SaveLPI();
  QORSDK_Content& CheckPackets(CheckOptions options);
  std::optional<int> InstallPackets(InstallOptions options);
  static bool IsAllPacketsExist(const PacketList& packets);
  static bool IsAllPacketsInstalled(const PacketList& packets);
  QORSDK_Content& DefaultRoutine(RoutineOptions options);

  std::optional<int64_t> game_version;
  bool needToStop = false;
  bool downloadingPackets = false;
  bool checkingPackets = false;

  Files& files() { return files_; }
  FileChecks& checks() { return checks_; }
  void Debug(const std::string& line) const;  // with the downloader's tag

 private:
  struct ManifestRun;
  struct Download;
  struct Routine;

  void SendManifestRequest(const std::shared_ptr<ManifestRun>& run);
  void HandOut(const std::shared_ptr<Download>& download, int count);
  void EndPassIfOver(const std::shared_ptr<Download>& download);
  void PacketAnswered(const std::shared_ptr<Download>& download, const Record& record,
                      NetResponse response);
  void ManifestArrived(const std::shared_ptr<Routine>& routine, QORSDK_Manifest& manifest);
  void FirstCheckDone(const std::shared_ptr<Routine>& routine, const PacketList& missing);
  void Downloaded(const std::shared_ptr<Routine>& routine, const PacketList& downloaded);
  void CheckStep(const std::shared_ptr<Routine>& routine, const PacketList& packets,
                 std::function<void(const PacketList&)> follow_up);
  void Complete(const std::shared_ptr<Routine>& routine, const PacketList& packets);
  void Warn(const std::string& line) const;

  Files& files_;
  Trace& trace_;
  FileChecks checks_;
  Timers timers_;
  std::optional<LocalPacketsInfo> local_info_;
  Timers::Handle retry_timer_ = 0;
  Timers::Handle progress_timer_ = 0;
  // Raised by Stop, so that what a stopped run left under way finds it has ended.
  uint64_t run_ = 0;
};

}  // namespace ashenveil
