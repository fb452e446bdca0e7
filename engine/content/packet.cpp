/*
 * Turns manifest entries into packets, compares their versions as whole numbers and finds out
 * whether each packet's file is present and right. The manifest's constructor builds the packets
 * with FromEntry, fills gaps from its own fields and then the downloader's options, and marks
 * those that differ from the local info. Check then looks at the disk and sets `exist` and `error`
 * apart from each other: the first says a file is there, the second that it is not the one
 * expected. LocalInfo writes the findings in the form FromEntry can read back.
 */
#include "engine/content/packet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/content/downloader.h"

namespace ashenveil {
namespace {

// Each version part gets four decimal digits. A part of 10000 or more carries into the one before
// it: with two places "1.10000" gives 20000, the same as "2.0".
constexpr int64_t kPlace = 10000;
constexpr double kLargest = 1e12;

std::optional<double> PartNumber(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  // The whole part must be a number, so "12b" is refused and not read as 12.
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return {};
  // Far beyond any version, and beyond what a whole number holds.
  if (!std::isfinite(number) || std::abs(number) >= kLargest) return {};
  return number;
}

std::optional<std::string> TextOf(const Value& value) {
  return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

// Nothing means there was no list, and defaults may step in; an empty list is a real setting and
// stands.
std::optional<std::vector<std::string>> TextsOf(const Value& value) {
  if (!value.IsList()) return std::nullopt;
  std::vector<std::string> texts;
  for (const Value& item : value.items()) {
    if (item.IsString()) texts.push_back(item.AsString());
  }
  return texts;
}

std::string Plain(double number) {
  // The default of six digits would turn 1234567 into 1.23457e+06.
  std::ostringstream text;
  text.precision(15);
  text << number;
  return text.str();
}

}  // namespace

// A number is taken as already encoded and only rounded; text is split at its dots. With three
// places "1.2.3" gives 1 * 10000 * 10000 + 2 * 10000 + 3 = 100020003.
std::optional<int64_t> VersionNumber(const Value& version, int places) {
  if (version.IsNumber()) {
    const double number = version.AsNumber();
    if (!std::isfinite(number) || std::abs(number) >= kLargest * kPlace) return std::nullopt;
    return static_cast<int64_t>(std::llround(number));
  }
  if (!version.IsString()) return std::nullopt;
  std::vector<double> parts;
  std::string_view rest = version.AsString();
  for (bool more = true; more;) {
    const size_t dot = rest.find('.');
    more = dot != std::string_view::npos;
    // A part that is no number is left out and the later ones move up, so "1.x.3" counts as "1.3".
    if (const auto number = PartNumber(rest.substr(0, dot))) parts.push_back(*number);
    if (more) rest.remove_prefix(dot + 1);
  }
  int64_t result = 0;
  for (int place = 0; place < places; ++place) {
    // Missing parts count as 0 and surplus ones are ignored, so with three places "1.2" equals
    // "1.2.0".
    const double part = place < static_cast<int>(parts.size()) ? parts[place] : 0;
    result = result * kPlace + static_cast<int64_t>(std::llround(part));
  }
  return result;
}

PacketPtr QORSDK_Packet::FromEntry(const Value& entry) {
  if (!entry.IsMap()) return nullptr;
  auto packet = std::make_shared<QORSDK_Packet>();
  packet->filename = entry["filename"].AsString();
  // The name is the key in the local info and the file layer, so an entry without one goes by its
  // file name.
  packet->name = TextOf(entry["name"]).value_or(packet->filename);
  if (entry["size"].IsNumber()) packet->size = entry["size"].AsNumber();
  packet->hash = TextOf(entry["hash"]);
  packet->url = TextOf(entry["url"]);
  if (entry["version"].IsString() || entry["version"].IsNumber()) {
    packet->version = entry["version"];
  }
  if (entry["needUnpack"].IsBool()) packet->needUnpack = entry["needUnpack"].AsBool();
  packet->filters = TextsOf(entry["filters"]);
  packet->password = entry["password"].AsString();
  return packet;
}

// Clears what was found or done on this machine and keeps what the manifest said, so the packet
// can be downloaded again.
void QORSDK_Packet::Reset() {
  progress.reset();
  exist = false;
  error.reset();
  realSize.reset();
  realHash.reset();
  request.reset();
  installed = false;
}

// Without a usable path or a hash to compute, `done` runs before this returns; otherwise it runs
// in a later Poll. The packet must be held by a shared_ptr, as FromEntry makes it, or the late
// answer finds no owner and is dropped.
void QORSDK_Packet::Check(QORSDK_Content& downloader, Callback done) {
  exist = false;
  realSize.reset();
  realHash.reset();
  error.reset();
  const uint64_t serial = ++check_serial;
  const auto path = downloader.GetFullPacketFileName(*this);
  const auto file = path ? downloader.files().SavePath(*path) : std::nullopt;
  if (!path || !file) {
    error = ERROR_WRONG_FILENAME;
    if (done) done();
    return;
  }
  // A size of 0 is treated as not given.
  const bool has_size = size && *size > 0;
  if (hash && !downloader.opts.nocheckmd5) {
    checking = true;
    downloader.Debug(name + " checking =  true");
    // A packet that nobody holds any more, or that has been checked again since, needs no answer.
    downloader.checks().Ask(*file, [this, self = weak_from_this(), serial, has_size, &downloader,
                                    done = std::move(done)](FileChecks::Answer answer) {
      // Locked first, because check_serial is a member and may be read only while the packet
      // lives. `alive` also keeps it until `done` has returned.
      const PacketPtr alive = self.lock();
      if (!alive || serial != check_serial) return;
      checking = false;
      if (answer.hash) {
        exist = true;
        realHash = answer.hash;
        realSize = answer.size;
        // The file still counts as existing, so a wrong file can be told from a missing one.
        if (*realHash != *hash) error = ERROR_WRONG_HASH;
      } else {
        exist = false;
        realSize = 0;
      }
      // Runs after the hash, so when both differ ERROR_WRONG_SIZE is the one that stays. An
      // unreadable file has realSize 0 and gets no error, only `exist` false.
      if (has_size && *realSize > 0) {
        if (static_cast<double>(*realSize) == *size) {
          exist = true;
        } else {
          error = ERROR_WRONG_SIZE;
        }
      }
      downloader.Debug(name +
                       " checking = false error = " + (error ? std::to_string(*error) : "nil") +
                       " exist =  " + (exist ? "true" : "false"));
      if (done) done();
    });
    return;
  }
  if (has_size && !downloader.opts.nochecksize) {
    std::error_code failed;
    const auto found = std::filesystem::file_size(*file, failed);
    // A missing file makes file_size fail without throwing, and is recorded as 0 bytes, hence as
    // not existing.
    realSize = failed ? 0 : static_cast<int64_t>(found);
    exist = *realSize > 0;
    // A file cut short has no hash to give it away, so its size must.
    if (exist && static_cast<double>(*realSize) != *size) error = ERROR_WRONG_SIZE;
  } else {
    std::error_code failed;
    exist = std::filesystem::is_regular_file(*file, failed);
    // Nothing was measured on this path; the manifest's size is taken over as it stands.
    if (exist && has_size) realSize = static_cast<int64_t>(*size);
  }
  if (done) done();
}

std::string QORSDK_Packet::Describe() const {
  std::string text = "{name = " + name + ", filename = " + filename;
  if (size) text += ", size = " + Plain(*size);
  if (hash) text += ", hash = " + *hash;
  if (url) text += ", url = " + *url;
  if (!version.IsNull()) text += ", version = " + version.Dump();
  if (needUnpack) text += std::string(", needUnpack = ") + (*needUnpack ? "true" : "false");
  if (filters) text += ", filters = " + Value::ListOf(*filters).Dump();
  if (exist) text += ", exist = true";
  if (realSize) text += ", realSize = " + std::to_string(*realSize);
  if (realHash) text += ", realHash = " + *realHash;
  if (error) text += ", error = " + std::to_string(*error);
  if (checking) text += ", checking = true";
  text += ", attemts = " + std::to_string(attemts);
  if (installed) text += ", installed = true";
  return text + "}";
}

// The address, version, password and error are not written, so a packet read back by GetLPI lacks
// them. Unset fields are left out, to come back as unset and not as 0 or empty.
Value QORSDK_Packet::LocalInfo() const {
  Value info = Value::Map();
  if (size) info.Set("size", *size);
  if (hash) info.Set("hash", *hash);
  info.Set("name", name);
  info.Set("filename", filename);
  info.Set("exist", exist);
  if (realHash) info.Set("realHash", *realHash);
  if (realSize) info.Set("realSize", *realSize);
  if (needUnpack) info.Set("needUnpack", *needUnpack);
  if (filters) info.Set("filters", Value::ListOf(*filters));
  return info;
}

PacketList WithErrors(const PacketList& packets) {
  PacketList failed;
  std::ranges::copy_if(packets, std::back_inserter(failed),
                       [](const PacketPtr& packet) { return packet->error.has_value(); });
  return failed;
}

// Goes by `exist` alone: a packet with a wrong hash is not missing, but WithErrors finds it.
PacketList Missing(const PacketList& packets) {
  PacketList missing;
  std::ranges::copy_if(packets, std::back_inserter(missing),
                       [](const PacketPtr& packet) { return !packet->exist; });
  return missing;
}

std::string Describe(const PacketList& packets) {
  std::string text = "{";
  for (const PacketPtr& packet : packets) {
    // More than the opening brace means a packet came before, so a comma is due.
    if (text.size() > 1) text += ", ";
    text += packet ? packet->Describe() : "nil";
  }
  return text + "}";
}

QORSDK_Manifest::QORSDK_Manifest(QORSDK_Content& downloader, Value document)
    : data(std::move(document)) {
  // A copy, needed because the next line erases the list from `data`, which also keeps the raw
  // entries out of the trace.
  const Value entries = data["packets"];
  data.Erase("packets");
  std::string traced = data.Dump();
  const std::optional<bool> need_unpack =
      data["needUnpack"].IsBool() ? std::optional(data["needUnpack"].AsBool()) : std::nullopt;
  const auto filters = TextsOf(data["filters"]);
  std::vector<Value> items = entries.items();
  // The packets may come as a list or as an object; in an object the keys are not used.
  for (const auto& [key, entry] : entries.entries()) items.push_back(entry);
  for (const Value& entry : items) {
    const PacketPtr packet = QORSDK_Packet::FromEntry(entry);
    if (!packet) continue;
    if (!packet->needUnpack)
      packet->needUnpack = need_unpack ? need_unpack : downloader.opts.needUnpack;
    if (!packet->filters) packet->filters = filters ? filters : downloader.opts.accessFilters;
    // Compared with the last saved info, before any look at the disk. A stored size of 100 against
    // a new 120 gives ERROR_WRONG_SIZE, and a differing hash then replaces it. Check clears this
    // mark and judges the file itself.
    if (const PacketPtr known = downloader.GetLPIForPacket(packet->name)) {
      if (known->size != packet->size) packet->error = ERROR_WRONG_SIZE;
      if (known->hash != packet->hash) packet->error = ERROR_WRONG_HASH;
    }
    // A packet without a version suits every game version.
    if (!packet->version.IsNull() && !downloader.IsSuitableVersion(packet->version)) {
      downloader.Debug("packet skipped " + packet->name + " ( version " + packet->version.Dump() +
                       " > " + downloader.opts.game_version.Dump() + " )");
      continue;
    }
    packets.push_back(packet);
  }
  downloader.Debug("manifest " + traced + " packets = " + Describe(packets));
}

}  // namespace ashenveil
