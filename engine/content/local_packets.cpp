// What lies on disk: the local packet info, the checks of the files, installing and removing.
#include <algorithm>

#include "engine/content/archive_source.h"
#include "engine/content/downloader.h"

namespace ashenveil {

QORSDK_Content::LocalPacketsInfo& QORSDK_Content::GetLPI() {
  if (local_info_) return *local_info_;
  // Filled before the file is read, so a missing or malformed file leaves an empty info and is not
  // read again at the next call.
  local_info_.emplace();
  const auto text =
      opts.localPacketsInfoFilename ? files_.Read(*opts.localPacketsInfoFilename) : std::nullopt;
  const auto table = text ? Value::Parse(*text) : std::nullopt;
  if (!table || !table->IsMap()) return *local_info_;
  for (const auto& [key, entry] : (*table)["packets"].entries()) {
    const PacketPtr packet = QORSDK_Packet::FromEntry(entry);
    if (!packet) continue;
    // FromEntry reads only what a manifest may hold, so the findings that LocalInfo saved are put
    // back here. They are the last known state until Check works them out anew.
    packet->exist = entry["exist"].AsBool();
    if (entry["realHash"].IsString()) packet->realHash = entry["realHash"].AsString();
    if (entry["realSize"].IsNumber()) packet->realSize = entry["realSize"].AsNumber();
    local_info_->packets[key] = packet;
  }
  return *local_info_;
}

PacketPtr QORSDK_Content::GetLPIForPacket(const std::string& name) {
  const auto& packets = GetLPI().packets;
  // A lookup with [] would insert a null packet under an unknown name, and SaveLPI calls through
  // every pointer in the map.
  const auto found = packets.find(name);
  return found == packets.end() ? nullptr : found->second;
}

void QORSDK_Content::RemovePackets(const PacketList& packets) {
  for (const PacketPtr& packet : packets) RemovePacket(packet);
}

// Forgets the packet in memory, in the file layer and on disk, and stops its download. The info
// file keeps the old entry until SaveLPI is next called.
void QORSDK_Content::RemovePacket(const PacketPtr& packet) {
  Debug("RemovePacket " + (packet ? packet->Describe() : std::string("nil")));
  if (!packet) return;
  GetLPI().packets.erase(packet->name);
  if (packet->installed) files_.RemoveSource(packet->name);
  if (const auto path = GetFullPacketFileName(*packet)) files_.Remove(*path);
  // Held by value, since StopRequest erases the element of `requests` that may be found below. The
  // search by name also finds a download begun through another object for the same packet.
  Record record = packet->request;
  if (!record) {
    const auto found = std::ranges::find_if(requests, [&](const Record& other) {
      return other->packet && other->packet->name == packet->name;
    });
    if (found != requests.end()) record = *found;
  }
  if (record) StopRequest(record);
  // Comes last, because it clears `installed` and `request`, which the steps above read.
  packet->Reset();
}

bool QORSDK_Content::SaveLPI() {
  // Also false when GetLPI was never called, so an info that was never loaded cannot overwrite the
  // file with an empty one.
  if (!local_info_ || !opts.localPacketsInfoFilename) return false;
  Value packets = Value::Map();
  for (const auto& [name, packet] : local_info_->packets) packets.Set(name, packet->LocalInfo());
  return files_.Write(*opts.localPacketsInfoFilename, Value::Map({{"packets", packets}}).Dump());
}

QORSDK_Content& QORSDK_Content::CheckPackets(CheckOptions options) {
  Debug("CheckPackets");
  needToStop = false;
  LocalPacketsInfo& info = GetLPI();
  // Starts at the full number instead of growing in the loop, since Check may answer before it
  // returns. With three packets and a first one that answers at once it goes from 3 to 2; growing
  // from 0, it would have reached 0 and ended the whole check there.
  auto count = std::make_shared<size_t>(options.packets.size());
  checkingPackets = true;
  // With no packets no check would ever answer, so the end is reported here.
  if (options.packets.empty()) {
    checkingPackets = false;
    if (options.cb) options.cb();
    return *this;
  }
  const PacketList packets = options.packets;
  for (const PacketPtr& packet : packets) {
    // The new packet replaces the stored one of that name, so the next SaveLPI writes what this
    // check finds.
    info.packets[packet->name] = packet;
    packet->Check(*this,
                  [this, run = run_, count, cb = options.cb, onProgress = options.onProgress] {
                    // A hash may arrive after Stop, or even once another run has begun and lowered
                    // needToStop again; the run number tells that case.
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

// One failure makes the whole result nothing, but packets that did open stay installed. Of three
// with one bad file, two serve their contents and onError gets the third. An empty list gives 0.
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
    // A packet counts as installed only if the number of sources grew, which covers an archive
    // that does not open.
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

// True for an empty list, and for a packet whose file is there with the wrong hash: `exist` does
// not look at `error`.
bool QORSDK_Content::IsAllPacketsExist(const PacketList& packets) {
  return std::ranges::all_of(packets, [](const PacketPtr& packet) { return packet->exist; });
}

bool QORSDK_Content::IsAllPacketsInstalled(const PacketList& packets) {
  return std::ranges::all_of(packets, [](const PacketPtr& packet) { return packet->installed; });
}

}  // namespace ashenveil
