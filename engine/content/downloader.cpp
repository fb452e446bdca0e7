/*
 * Fetches a manifest, then downloads packets, writes them to files and has them checked. HandOut
 * sends the first few requests, each answer hands out one more packet, and EndPassIfOver decides
 * whether to finish or to try the failed ones again. Update has to be called regularly, since
 * answers, checks and pauses advance there. Stop changes run_, by which callbacks of an earlier
 * run know that they are stale.
 */
#include "engine/content/downloader.h"

#include <algorithm>

namespace ashenveil {
namespace {

constexpr char kTag[] = "[nc] ";

}  // namespace

struct QORSDK_Content::ManifestRun {
  // Tries left. From 3 it goes 2, 1, 0, and the third failure is reported. A start at 0 goes to -1
  // and stays there, so the request is repeated without limit.
  int attemts = 0;
  std::optional<double> pause;
  std::function<void(QORSDK_Manifest&)> onSuccess;
  ErrorHandler onError;
};

// The state of one StartDownload call, shared by its callbacks and its retry timer, and alive as
// long as one of them holds it.
struct QORSDK_Content::Download {
  PacketList packets;
  // The first packet not yet handed out in this pass.
  size_t position = 0;
  int parallel = 1;
  std::optional<double> pause;
  bool remove_wrong = true;
  Callback onSuccess;
  ErrorHandler onError;
  // The value of run_ at the start. After a Stop the two differ, and this download does nothing
  // more.
  uint64_t run = 0;
  int checks_pending = 0;  // a pass is not over while a downloaded file is being checked
  bool over = false;
};

QORSDK_Content::QORSDK_Content(Files& files, Trace& trace, const Config& settings,
                               const Value& options)
    : QORSDK_Net(ContentOptions{}), files_(files), trace_(trace) {
  opts.Merge(settings["parts.content"]);
  opts.Merge(options);
  // Has to follow both merges, because either may bring the version.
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
  // Belongs to the first request only; a retry sends a new one with a record of its own.
  return requests.back();
}

void QORSDK_Content::SendManifestRequest(const std::shared_ptr<ManifestRun>& run) {
  SendRequest({.url = opts.manifestUrl, .name = "updateManifestRequest"},
              [this, run](const Record&, NetResponse response) {
                if (response.table) {
                  // Lives only for the call of onSuccess, which has to copy what it wants to keep.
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
                  // Manifest and packet retries share this one timer, so setting up either cancels
                  // a retry that the other has waiting.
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

// Without a game version everything suits. Otherwise a version that cannot be read is refused, and
// a game at 12 accepts 11 and 12 but not 13.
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
  // Joined as they stand, so saveContentPath has to end with its own slash.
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
  // Checks that are still under way cannot be called back by the lines above; they compare this
  // number when they finish.
  ++run_;
}

QORSDK_Content& QORSDK_Content::StartDownload(DownloadOptions options) {
  Debug("StartDownload " + Describe(options.packets));
  needToStop = false;
  auto download = std::make_shared<Download>();
  // Copies the list but not the packets, so the caller's packets show the tries, errors and
  // progress of this download.
  download->packets = options.packets;
  download->parallel =
      std::max(1, options.parallelDownloadingCount.value_or(opts.parallelDownloadingCount));
  download->pause = options.repeatTimeout ? options.repeatTimeout : opts.repeatTimeout;
  // Either place can turn this on; a false in the options does not override a true in the
  // settings.
  download->remove_wrong =
      options.removeWrongPackFiles.value_or(false) || opts.removeWrongPackFiles;
  download->onSuccess = std::move(options.onSuccess);
  download->onError = std::move(options.onError);
  download->run = run_;
  for (const PacketPtr& packet : download->packets) packet->attemts = opts.downloadPacketsAttemts;
  HandOut(download, download->parallel);
  // An empty list is over before HandOut returns, and a progress timer started then would have
  // nothing to stop it.
  if (!download->over) {
    SetupProgressInterval(download->packets, options.progressCheckInterval, options.onProgress);
  }
  return *this;
}

// Sends the next `count` packets of the pass. With five packets and two in parallel, the first
// call takes two and each answer takes one more, so two stay under way until the list runs out.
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
    // Counted when sent, not when answered, so 0 in the answer means that this was the last try.
    packet->attemts = std::max(packet->attemts - 1, -1);
    packet->request = SendRequest(
        {.url = GetPacketUrl(*packet), .name = "loading packet " + packet->name, .type = kBytes},
        [this, download](const Record& record, NetResponse response) {
          PacketAnswered(download, record, std::move(response));
        },
        packet);
  }
}

// Called whenever something may have been the last piece of work. The pass ends only when all
// packets are handed out, no check is pending and no request is under way.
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
    // Stop comes before onSuccess, so that a download started inside that handler is not stopped
    // by this one's ending.
    Stop();
    if (download->onSuccess) download->onSuccess();
    return;
  }
  Warn("has error packets");
  const bool tries_left =
      std::ranges::any_of(failed, [](const PacketPtr& packet) { return packet->attemts > 0; });
  // Without a pause there is no second pass, even if packets have tries left.
  if (!download->pause || !tries_left) {
    downloadingPackets = false;
    download->over = true;
    if (download->onError) {
      download->onError({.error = ERROR_DOWNLOADING_PACKETS, .packets = failed});
    }
    return;
  }
  download->packets.clear();
  // Only failed packets with tries left go on, so good ones are not fetched again.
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
  // Moving the packet out unties it from the record, and an answer whose record has no packet is
  // ignored.
  const PacketPtr packet = std::move(record->packet);
  if (!packet) return;
  // Without its request the packet no longer counts as under way in EndPassIfOver.
  packet->request.reset();
  packet->progress.reset();
  std::optional<int> error;
  if (response.bytes) {
    Debug("packet loaded. " + packet->name + " size = " + std::to_string(response.bytes->size()));
    // A packet without a positive size is not measured here and goes straight on to its check.
    const bool has_size = packet->size && *packet->size > 0;
    if (has_size && static_cast<double>(response.bytes->size()) != *packet->size) {
      error = ERROR_WRONG_SIZE;
    }
  } else {
    error = ERROR_SERVER_ERROR;
  }
  const auto path = GetFullPacketFileName(*packet);
  // Tested last, so a bad name replaces any other error, and nothing is written for it.
  if (!path) error = ERROR_WRONG_FILENAME;
  if (error) {
    packet->error = error;
    Warn("ERROR_DOWNLOADING_PACKETS " + packet->Describe());
    // Earlier failures are only logged, as another pass may still mend them.
    if (packet->attemts == 0 && download->onError) {
      download->onError(
          {.error = ERROR_DOWNLOADING_PACKETS, .packet = packet, .response = response});
    }
    HandOut(download, 1);
    return;
  }
  if (!files_.Write(*path, *response.bytes)) Warn("cannot write " + *path);
  response.bytes.reset();  // in the file now; the report needs only the rest
  // Has to be counted before HandOut: with no packets left, that call may find nothing under way
  // and end the pass while this file is still unchecked.
  ++download->checks_pending;
  HandOut(download, 1);
  packet->Check(*this, [this, download, packet, path = *path, run = run_, response] {
    // After a Stop the result is dropped, and the file stays as it was written.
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
    // This check may have been the last thing that the pass was waiting for.
    EndPassIfOver(download);
  });
}

void QORSDK_Content::SetupProgressInterval(const PacketList& packets,
                                           std::optional<double> interval,
                                           ProgressHandler onProgress) {
  timers_.Clear(progress_timer_);
  progress_timer_ = 0;
  const auto every = interval ? interval : opts.progressCheckInterval;
  // Both a handler and an interval are needed. The earlier timer is already cleared by then, so
  // progress of a previous download is no longer reported.
  if (!onProgress || !every) return;
  Debug("SetupProgressInterval " + std::to_string(*every));
  // The timer holds its own copy of the list, so reports go on naming all the packets after a
  // retry has shortened the download's list. The pointer passed to the handler is into that copy.
  progress_timer_ = timers_.Every(*every, [this, packets, onProgress] {
    for (const Record& record : requests) {
      // Only packets with an open request are refreshed; an answered one had its progress reset.
      if (record->packet) record->packet->progress = web().ProgressOf(record->id);
    }
    onProgress(&packets);
  });
}

}  // namespace ashenveil
