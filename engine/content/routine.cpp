/*
 * Takes content from the manifest to installed packets: it fetches the manifest, checks the
 * packets, downloads the missing ones and checks those again. Each step starts in the callback of
 * the one before, and a shared Routine, kept alive by those callbacks, carries the options and the
 * packet list along. A failure found here is traced, goes to onError when that is set, and ends
 * the chain.
 */
#include "engine/content/downloader.h"

namespace ashenveil {

struct QORSDK_Content::Routine {
  RoutineOptions options;
  PacketList packets;  // all of the manifest's
};

QORSDK_Content& QORSDK_Content::DefaultRoutine(RoutineOptions options) {
  auto routine = std::make_shared<Routine>();
  routine->options = std::move(options);
  // The callbacks hold the routine by shared pointer but this object by plain pointer, so it must
  // still exist when they run.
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
  // With needToStop set by now, the routine ends without a word to the caller, even when nothing
  // is missing.
  if (needToStop) return;
  if (missing.empty()) {
    Complete(routine, routine->packets);
    return;
  }
  if (routine->options.onDownloadStarted) routine->options.onDownloadStarted();
  // If two of five packets are missing, only those two are downloaded and checked again, while
  // Complete still gets all five from the routine.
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
  // A packet that already carries an error refuses the whole list before any check starts.
  if (const PacketList failed = WithErrors(packets); !failed.empty()) {
    refuse(failed);
    return;
  }
  CheckPackets({.packets = packets,
                .cb =
                    [packets, refuse, follow_up = std::move(follow_up)] {
                      // Looked at again because errors may have been set meanwhile; the captured
                      // list shares its packets with the routine and so shows them.
                      if (const PacketList failed = WithErrors(packets); !failed.empty()) {
                        refuse(failed);
                        return;
                      }
                      follow_up(Missing(packets));
                    },
                .onProgress = routine->options.onProgress});
}

void QORSDK_Content::Complete(const std::shared_ptr<Routine>& routine, const PacketList& packets) {
  // A caller that sets this callback takes over from here: no Stop, no installation and no last
  // progress report follow.
  if (routine->options.onAllPacketsDownloaded) {
    routine->options.onAllPacketsDownloaded(packets);
    return;
  }
  Stop();
  InstallPackets({.packets = packets, .onError = routine->options.onError});
  if (routine->options.onProgress) routine->options.onProgress(&packets);
}

}  // namespace ashenveil
