#include "engine/content/downloader.h"

#include <algorithm>

#include "engine/content/archive_source.h"

namespace ashenveil {
namespace {

constexpr char kTag[] = "[nc] ";
constexpr int kBytes = 2;

// A false pause or interval is none; an absent one leaves what was there.
void MergeSeconds(std::optional<double>& seconds, const Value& value) {
  if (value.IsNumber()) seconds = value.AsNumber();
  if (value.IsBool() && !value.AsBool()) seconds.reset();
}

PacketList WithErrors(const PacketList& packets) {
  PacketList failed;
  std::ranges::copy_if(packets, std::back_inserter(failed),
                       [](const PacketPtr& packet) { return packet->error.has_value(); });
  return failed;
}

PacketList Missing(const PacketList& packets) {
  PacketList missing;
  std::ranges::copy_if(packets, std::back_inserter(missing),
                       [](const PacketPtr& packet) { return !packet->exist; });
  return missing;
}

}  // namespace

void ContentOptions::Merge(const Value& options) {
  for (const auto& [key, value] : options.entries()) {
    if (key == "manifestUrl") manifestUrl = value.AsString(manifestUrl);
    if (key == "packsUrl") packsUrl = value.AsString(packsUrl);
    if (key == "parallelDownloadingCount") {
      parallelDownloadingCount = value.AsInt(parallelDownloadingCount);
    }
    if (key == "repeatTimeout") MergeSeconds(repeatTimeout, value);
    if (key == "progressCheckInterval") MergeSeconds(progressCheckInterval, value);
    if (key == "saveContentPath") saveContentPath = value.AsString(saveContentPath);
    if (key == "accessFilters" && value.IsList()) {
      accessFilters.clear();
      for (const Value& filter : value.items()) {
        if (filter.IsString()) accessFilters.push_back(filter.AsString());
      }
    }
    if (key == "localPacketsInfoFilename") {
      if (value.IsString() && !value.AsString().empty())
        localPacketsInfoFilename = value.AsString();
      if (value.IsBool() && !value.AsBool()) localPacketsInfoFilename.reset();
    }
    if (key == "downloadManifestAttemts") {
      downloadManifestAttemts = value.AsInt(downloadManifestAttemts);
    }
    if (key == "downloadPacketsAttemts") {
      downloadPacketsAttemts = value.AsInt(downloadPacketsAttemts);
    }
    if (key == "removeWrongPackFiles") removeWrongPackFiles = value.AsBool(removeWrongPackFiles);
    if (key == "needUnpack" && value.IsBool()) needUnpack = value.AsBool();
    if (key == "nocheckmd5") nocheckmd5 = value.AsBool(nocheckmd5);
    if (key == "nochecksize") nochecksize = value.AsBool(nochecksize);
    if (key == "game_version") game_version = value;
  }
}

QORSDK_Net& QORSDK_Net::Setup(const Value& options) {
  opts.Merge(options);
  return *this;
}

QORSDK_Net::Record QORSDK_Net::SendRequest(const RequestOptions& request, Answer answer,
                                           PacketPtr packet) {
  auto record = std::make_shared<RequestRecord>();
  record->packet = std::move(packet);
  record->id = web_.Send(request.url, [this, record, type = request.type,
                                       answer = std::move(answer)](WebClient::Response web) {
    RemoveRequest(record);
    NetResponse response{.status = web.status, .failure = std::move(web.failure)};
    if (web.data && type == kBytes) {
      response.bytes = std::move(web.data);
    } else if (web.data) {
      auto table = Value::Parse(*web.data);
      if (table && table->IsMap()) {
        response.table = std::move(table);
      } else {
        response.failure = "no JSON object";
      }
    }
    if (answer) answer(record, std::move(response));
  });
  requests.push_back(record);
  return record;
}

QORSDK_Net& QORSDK_Net::StopAllRequests() {
  for (const Record& record : requests) {
    web_.Stop(record->id);
    if (record->packet && record->packet->request == record) record->packet->request.reset();
  }
  requests.clear();
  return *this;
}

int QORSDK_Net::RequestIndex(const Record& record) const {
  const auto found = std::ranges::find(requests, record);
  return !record || found == requests.end() ? -1 : static_cast<int>(found - requests.begin());
}

QORSDK_Net& QORSDK_Net::RemoveRequest(const Record& record) {
  std::erase(requests, record);
  return *this;
}

QORSDK_Net& QORSDK_Net::StopRequest(const Record& record) {
  if (RequestIndex(record) < 0) return *this;
  web_.Stop(record->id);
  RemoveRequest(record);
  return *this;
}

struct QORSDK_Content::ManifestRun {
  int attemts = 0;
  std::optional<double> pause;
  std::function<void(QORSDK_Manifest&)> onSuccess;
  ErrorHandler onError;
};

struct QORSDK_Content::Download {
  PacketList packets;
  size_t position = 0;
  int parallel = 1;
  std::optional<double> pause;
  bool remove_wrong = true;
  Callback onSuccess;
  ErrorHandler onError;
  uint64_t run = 0;
  int checks_pending = 0;  // a pass is not over while a downloaded file is being checked
  bool over = false;
};

struct QORSDK_Content::Routine {
  RoutineOptions options;
  PacketList packets;  // all of the manifest's
};

QORSDK_Content::QORSDK_Content(Files& files, Trace& trace, const Config& settings,
                               const Value& options)
    : QORSDK_Net(ContentOptions{}), files_(files), trace_(trace) {
  opts.Merge(settings["parts.content"]);
  opts.Merge(options);
  SetGameVersion(opts.game_version);
  trace_.Info("content.game_version = " +
              (game_version ? std::to_string(*game_version) : std::string("nil")));
}

QORSDK_Content::~QORSDK_Content() { StopAllRequests(); }

void QORSDK_Content::Debug(const std::string& line) const { trace_.Info(kTag + line); }
void QORSDK_Content::Warn(const std::string& line) const { trace_.Warning(kTag + line); }

void QORSDK_Content::Update(double seconds) {
  web().Poll();
  checks_.Poll();
  timers_.Advance(seconds);
}

QORSDK_Net::Record QORSDK_Content::DownloadManifest(ManifestOptions options) {
  needToStop = false;
  auto run = std::make_shared<ManifestRun>();
  run->attemts = options.attemts.value_or(opts.downloadManifestAttemts);
  run->pause = options.repeatTimeout ? options.repeatTimeout : opts.repeatTimeout;
  run->onSuccess = std::move(options.onSuccess);
  run->onError = std::move(options.onError);
  SendManifestRequest(run);
  return requests.back();
}

void QORSDK_Content::SendManifestRequest(const std::shared_ptr<ManifestRun>& run) {
  SendRequest({.url = opts.manifestUrl, .name = "updateManifestRequest"},
              [this, run](const Record&, NetResponse response) {
                if (response.table) {
                  QORSDK_Manifest manifest(*this, std::move(*response.table));
                  if (run->onSuccess) run->onSuccess(manifest);
                  return;
                }
                run->attemts = std::max(run->attemts - 1, -1);
                Warn("ERROR_GET_MANIFEST_FAILED " + std::to_string(run->attemts));
                if (run->attemts == 0) {
                  if (run->onError) {
                    run->onError({.error = ERROR_GET_MANIFEST_FAILED, .response = response});
                  }
                } else if (run->pause) {
                  timers_.Clear(retry_timer_);
                  retry_timer_ = timers_.Once(*run->pause, [this, run] {
                    retry_timer_ = 0;
                    SendManifestRequest(run);
                  });
                } else {
                  SendManifestRequest(run);
                }
              });
}

bool QORSDK_Content::IsSuitableVersion(const Value& version) const {
  if (!game_version) return true;
  const auto number = VersionNumber(version);
  return number && *game_version >= *number;
}

void QORSDK_Content::SetGameVersion(const Value& version) { game_version = VersionNumber(version); }

std::optional<std::string> QORSDK_Content::GetFullPacketFileName(
    const QORSDK_Packet& packet) const {
  // The name comes from the server, or from a file that it wrote: it may lead only downwards.
  if (packet.filename.empty() || !StaysInside(packet.filename)) return std::nullopt;
  return opts.saveContentPath + packet.filename;
}

std::string QORSDK_Content::GetPacketUrl(const QORSDK_Packet& packet) const {
  return packet.url ? *packet.url : opts.packsUrl + packet.filename;
}

void QORSDK_Content::Stop() {
  Debug("Stop");
  timers_.Clear(progress_timer_);
  timers_.Clear(retry_timer_);
  progress_timer_ = retry_timer_ = 0;
  StopAllRequests();
  needToStop = true;
  downloadingPackets = false;
  checkingPackets = false;
  ++run_;
}

QORSDK_Content& QORSDK_Content::StartDownload(DownloadOptions options) {
  Debug("StartDownload " + Describe(options.packets));
  needToStop = false;
  auto download = std::make_shared<Download>();
  download->packets = options.packets;
  download->parallel =
      std::max(1, options.parallelDownloadingCount.value_or(opts.parallelDownloadingCount));
  download->pause = options.repeatTimeout ? options.repeatTimeout : opts.repeatTimeout;
  download->remove_wrong =
      options.removeWrongPackFiles.value_or(false) || opts.removeWrongPackFiles;
  download->onSuccess = std::move(options.onSuccess);
  download->onError = std::move(options.onError);
  download->run = run_;
  for (const PacketPtr& packet : download->packets) packet->attemts = opts.downloadPacketsAttemts;
  HandOut(download, download->parallel);
  if (!download->over) {
    SetupProgressInterval(download->packets, options.progressCheckInterval, options.onProgress);
  }
  return *this;
}

void QORSDK_Content::HandOut(const std::shared_ptr<Download>& download, int count) {
  if (count < 1 || needToStop || download->run != run_ || download->over) return;
  downloadingPackets = true;
  const size_t end = std::min(download->packets.size(), download->position + count);
  const PacketList taken(download->packets.begin() + static_cast<ptrdiff_t>(download->position),
                         download->packets.begin() + static_cast<ptrdiff_t>(end));
  download->position = end;
  if (taken.empty()) {
    EndPassIfOver(download);
    return;
  }
  for (const PacketPtr& packet : taken) {
    packet->attemts = std::max(packet->attemts - 1, -1);
    packet->request = SendRequest(
        {.url = GetPacketUrl(*packet), .name = "loading packet " + packet->name, .type = kBytes},
        [this, download](const Record& record, NetResponse response) {
          PacketAnswered(download, record, std::move(response));
        },
        packet);
  }
}

void QORSDK_Content::EndPassIfOver(const std::shared_ptr<Download>& download) {
  if (download->over || download->run != run_ || needToStop) return;
  if (download->position < download->packets.size() || download->checks_pending > 0) return;
  const bool in_flight = std::ranges::any_of(download->packets, [this](const PacketPtr& packet) {
    return RequestIndex(packet->request) >= 0;
  });
  if (in_flight) return;
  const PacketList failed = WithErrors(download->packets);
  if (failed.empty()) {
    Debug("all packets downloaded");
    downloadingPackets = false;
    download->over = true;
    Stop();
    if (download->onSuccess) download->onSuccess();
    return;
  }
  Warn("has error packets");
  const bool tries_left =
      std::ranges::any_of(failed, [](const PacketPtr& packet) { return packet->attemts > 0; });
  if (!download->pause || !tries_left) {
    downloadingPackets = false;
    download->over = true;
    if (download->onError) {
      download->onError({.error = ERROR_DOWNLOADING_PACKETS, .packets = failed});
    }
    return;
  }
  download->packets.clear();
  std::ranges::copy_if(failed, std::back_inserter(download->packets),
                       [](const PacketPtr& packet) { return packet->attemts > 0; });
  download->position = 0;
  Debug("download again " + Describe(download->packets));
  timers_.Clear(retry_timer_);
  retry_timer_ = timers_.Once(*download->pause, [this, download] {
    retry_timer_ = 0;
    HandOut(download, download->parallel);
  });
}

void QORSDK_Content::PacketAnswered(const std::shared_ptr<Download>& download, const Record& record,
                                    NetResponse response) {
  const PacketPtr packet = std::move(record->packet);
  if (!packet) return;
  packet->request.reset();
  packet->progress.reset();
  std::optional<int> error;
  if (response.bytes) {
    Debug("packet loaded. " + packet->name + " size = " + std::to_string(response.bytes->size()));
    const bool has_size = packet->size && *packet->size > 0;
    if (has_size && static_cast<double>(response.bytes->size()) != *packet->size) {
      error = ERROR_WRONG_SIZE;
    }
  } else {
    error = ERROR_SERVER_ERROR;
  }
  const auto path = GetFullPacketFileName(*packet);
  if (!path) error = ERROR_WRONG_FILENAME;
  if (error) {
    packet->error = error;
    Warn("ERROR_DOWNLOADING_PACKETS " + packet->Describe());
    if (packet->attemts == 0 && download->onError) {
      download->onError(
          {.error = ERROR_DOWNLOADING_PACKETS, .packet = packet, .response = response});
    }
    HandOut(download, 1);
    return;
  }
  if (!files_.Write(*path, *response.bytes)) Warn("cannot write " + *path);
  response.bytes.reset();  // in the file now; the report needs only the rest
  ++download->checks_pending;
  HandOut(download, 1);
  packet->Check(*this, [this, download, packet, path = *path, run = run_, response] {
    if (run != run_) return;
    --download->checks_pending;
    if (!packet->error) {
      Debug("packet is good! " + packet->name);
    } else {
      if (download->remove_wrong) files_.Remove(path);
      // Its last try has failed as surely as if the server had sent nothing.
      if (packet->attemts == 0 && download->onError) {
        download->onError(
            {.error = ERROR_DOWNLOADING_PACKETS, .packet = packet, .response = response});
      }
    }
    EndPassIfOver(download);
  });
}

void QORSDK_Content::SetupProgressInterval(const PacketList& packets,
                                           std::optional<double> interval,
                                           ProgressHandler onProgress) {
  timers_.Clear(progress_timer_);
  progress_timer_ = 0;
  const auto every = interval ? interval : opts.progressCheckInterval;
  if (!onProgress || !every) return;
  Debug("SetupProgressInterval " + std::to_string(*every));
  progress_timer_ = timers_.Every(*every, [this, packets, onProgress] {
    for (const Record& record : requests) {
      if (record->packet) record->packet->progress = web().ProgressOf(record->id);
    }
    onProgress(&packets);
  });
}

QORSDK_Content::LocalPacketsInfo& QORSDK_Content::GetLPI() {
  if (local_info_) return *local_info_;
  local_info_.emplace();
  const auto text =
      opts.localPacketsInfoFilename ? files_.Read(*opts.localPacketsInfoFilename) : std::nullopt;
  const auto table = text ? Value::Parse(*text) : std::nullopt;
  if (!table || !table->IsMap()) return *local_info_;
  for (const auto& [key, entry] : (*table)["packets"].entries()) {
    const PacketPtr packet = QORSDK_Packet::FromEntry(entry);
    if (!packet) continue;
    packet->exist = entry["exist"].AsBool();
    if (entry["realHash"].IsString()) packet->realHash = entry["realHash"].AsString();
    if (entry["realSize"].IsNumber()) packet->realSize = entry["realSize"].AsNumber();
    local_info_->packets[key] = packet;
  }
  return *local_info_;
}

PacketPtr QORSDK_Content::GetLPIForPacket(const std::string& name) {
  const auto& packets = GetLPI().packets;
  const auto found = packets.find(name);
  return found == packets.end() ? nullptr : found->second;
}

void QORSDK_Content::RemovePackets(const PacketList& packets) {
  for (const PacketPtr& packet : packets) RemovePacket(packet);
}

void QORSDK_Content::RemovePacket(const PacketPtr& packet) {
  Debug("RemovePacket " + (packet ? packet->Describe() : std::string("nil")));
  if (!packet) return;
  GetLPI().packets.erase(packet->name);
  if (packet->installed) files_.RemoveSource(packet->name);
  if (const auto path = GetFullPacketFileName(*packet)) files_.Remove(*path);
  Record record = packet->request;
  if (!record) {
    const auto found = std::ranges::find_if(requests, [&](const Record& other) {
      return other->packet && other->packet->name == packet->name;
    });
    if (found != requests.end()) record = *found;
  }
  if (record) StopRequest(record);
  packet->Reset();
}

bool QORSDK_Content::SaveLPI() {
  if (!local_info_ || !opts.localPacketsInfoFilename) return false;
  Value packets = Value::Map();
  for (const auto& [name, packet] : local_info_->packets) packets.Set(name, packet->LocalInfo());
  return files_.Write(*opts.localPacketsInfoFilename, Value::Map({{"packets", packets}}).Dump());
}

QORSDK_Content& QORSDK_Content::CheckPackets(CheckOptions options) {
  Debug("CheckPackets");
  needToStop = false;
  LocalPacketsInfo& info = GetLPI();
  auto count = std::make_shared<size_t>(options.packets.size());
  checkingPackets = true;
  if (options.packets.empty()) {
    checkingPackets = false;
    if (options.cb) options.cb();
    return *this;
  }
  const PacketList packets = options.packets;
  for (const PacketPtr& packet : packets) {
    info.packets[packet->name] = packet;
    packet->Check(*this,
                  [this, run = run_, count, cb = options.cb, onProgress = options.onProgress] {
                    if (needToStop || run != run_) return;
                    --*count;
                    Debug("self.checkingPackets count = " + std::to_string(*count));
                    if (*count == 0) {
                      checkingPackets = false;
                      if (cb) cb();
                    }
                    if (onProgress) onProgress(nullptr);
                  });
  }
  return *this;
}

std::optional<int> QORSDK_Content::InstallPackets(InstallOptions options) {
  Debug("InstallPackets " + Describe(options.packets));
  PacketList failed;
  int count = 0;
  for (const PacketPtr& packet : options.packets) {
    const auto path = GetFullPacketFileName(*packet);
    const auto file = path ? files_.SavePath(*path) : std::nullopt;
    // A file that failed its check is no packet to serve anything from.
    if (!file || !packet->exist || packet->error || packet->needUnpack.value_or(false)) {
      failed.push_back(packet);
      continue;
    }
    packet->provider = Provider{.filters = packet->filters.value_or(opts.accessFilters),
                                .path = *path,
                                .password = packet->password,
                                .name = packet->name};
    const size_t before = files_.SourceCount();
    if (auto source = ArchiveSource::Open(*file, packet->provider->filters, packet->password)) {
      files_.AddSource(std::move(source), packet->name);
    }
    if (files_.SourceCount() <= before) {
      failed.push_back(packet);
      continue;
    }
    packet->installed = true;
    ++count;
  }
  if (!failed.empty()) {
    if (options.onError) options.onError({.error = ERROR_INSTALL_PACKETS, .packets = failed});
    return std::nullopt;
  }
  return count;
}

bool QORSDK_Content::IsAllPacketsExist(const PacketList& packets) {
  return std::ranges::all_of(packets, [](const PacketPtr& packet) { return packet->exist; });
}

bool QORSDK_Content::IsAllPacketsInstalled(const PacketList& packets) {
  return std::ranges::all_of(packets, [](const PacketPtr& packet) { return packet->installed; });
}

QORSDK_Content& QORSDK_Content::DefaultRoutine(RoutineOptions options) {
  auto routine = std::make_shared<Routine>();
  routine->options = std::move(options);
  DownloadManifest(
      {.onSuccess = [this,
                     routine](QORSDK_Manifest& manifest) { ManifestArrived(routine, manifest); },
       .onError = routine->options.onError});
  return *this;
}

void QORSDK_Content::ManifestArrived(const std::shared_ptr<Routine>& routine,
                                     QORSDK_Manifest& manifest) {
  if (manifest.GetPackets().empty()) {
    Warn("ERROR_NO_PACKETS");
    if (routine->options.onError) routine->options.onError({.error = ERROR_NO_PACKETS});
    return;
  }
  if (routine->options.onManifestDownloaded) routine->options.onManifestDownloaded(manifest);
  // Read again, since the callback may have changed them.
  routine->packets = manifest.GetPackets();
  CheckStep(routine, routine->packets,
            [this, routine](const PacketList& missing) { FirstCheckDone(routine, missing); });
}

void QORSDK_Content::FirstCheckDone(const std::shared_ptr<Routine>& routine,
                                    const PacketList& missing) {
  Debug("notExistPackets " + Describe(missing));
  if (needToStop) return;
  if (missing.empty()) {
    Complete(routine, routine->packets);
    return;
  }
  if (routine->options.onDownloadStarted) routine->options.onDownloadStarted();
  StartDownload({.packets = missing,
                 .onSuccess = [this, routine, missing] { Downloaded(routine, missing); },
                 .onError = routine->options.onError,
                 .onProgress = routine->options.onProgress});
}

void QORSDK_Content::Downloaded(const std::shared_ptr<Routine>& routine,
                                const PacketList& downloaded) {
  CheckStep(routine, downloaded, [this, routine](const PacketList& still) {
    if (still.empty()) {
      Complete(routine, routine->packets);
      return;
    }
    Warn("ERROR_CHECKING_PACKETS " + Describe(still));
    if (routine->options.onError) {
      routine->options.onError({.error = ERROR_CHECKING_PACKETS, .packets = still});
    }
  });
}

void QORSDK_Content::CheckStep(const std::shared_ptr<Routine>& routine, const PacketList& packets,
                               std::function<void(const PacketList&)> follow_up) {
  const auto refuse = [this, routine](const PacketList& failed) {
    Warn("ERROR_HAS_PACKETS_WITH_ERRORS " + Describe(failed));
    if (routine->options.onError) {
      routine->options.onError({.error = ERROR_HAS_PACKETS_WITH_ERRORS, .packets = failed});
    }
  };
  if (const PacketList failed = WithErrors(packets); !failed.empty()) {
    refuse(failed);
    return;
  }
  CheckPackets({.packets = packets,
                .cb =
                    [packets, refuse, follow_up = std::move(follow_up)] {
                      if (const PacketList failed = WithErrors(packets); !failed.empty()) {
                        refuse(failed);
                        return;
                      }
                      follow_up(Missing(packets));
                    },
                .onProgress = routine->options.onProgress});
}

void QORSDK_Content::Complete(const std::shared_ptr<Routine>& routine, const PacketList& packets) {
  if (routine->options.onAllPacketsDownloaded) {
    routine->options.onAllPacketsDownloaded(packets);
    return;
  }
  Stop();
  InstallPackets({.packets = packets, .onError = routine->options.onError});
  if (routine->options.onProgress) routine->options.onProgress(&packets);
}

}  // namespace ashenveil
