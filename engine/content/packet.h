#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/content/web_client.h"
#include "engine/value.h"

namespace ashenveil {

// Carried on a packet as its `error`, or as the code of a report to the caller.
enum ContentError : int {
  ERROR_WRONG_HASH = 1,
  ERROR_WRONG_SIZE = 2,
  ERROR_NO_PACKETS = 3,
  ERROR_HAS_PACKETS_WITH_ERRORS = 4,
  ERROR_GET_MANIFEST_FAILED = 5,
  ERROR_CHECKING_PACKETS = 6,
  ERROR_DOWNLOADING_PACKETS = 7,
  ERROR_SERVER_ERROR = 8,
  ERROR_WRONG_FILENAME = 9,
  ERROR_INSTALL_PACKETS = 10,
};

// A dotted version a.b.c as the whole number (a * 10000 + b) * 10000 + c, so that versions
// order as their numbers do. A number stays as it is; a part that is no number is passed over.
// Nothing for what is neither a text nor a number.
std::optional<int64_t> VersionNumber(const Value& version, int places = 3);

struct QORSDK_Packet;
using PacketPtr = std::shared_ptr<QORSDK_Packet>;
using PacketList = std::vector<PacketPtr>;

// A request in flight, with the packet that it fetches when it fetches one.
struct RequestRecord {
  WebClient::Handle id = 0;
  PacketPtr packet;
};

// What a packet is registered as in the file layer.
struct Provider {
  std::string type = "archive";
  std::vector<std::string> filters;
  std::string path;
  std::string password;
  std::string name;
};

class QORSDK_Content;

// Always held by a PacketPtr: a hash check answers only a packet that is still held.
struct QORSDK_Packet : std::enable_shared_from_this<QORSDK_Packet> {
  // Read from the server's entry, and nothing else of it.
  std::string name;      // the file name when the entry names none
  std::string filename;  // below the content folder, and below the packets' address
  std::optional<double> size;
  std::optional<std::string> hash;  // MD5 in hexadecimal, compared exactly
  std::optional<std::string> url;
  Value version;  // from which game version on it applies: a dotted text or a number
  std::optional<bool> needUnpack;
  std::optional<std::vector<std::string>> filters;
  std::string password;  // handed to the archive reader; never traced, never written

  // What the downloader found.
  bool exist = false;
  std::optional<int64_t> realSize;
  std::optional<std::string> realHash;
  std::optional<int> error;
  bool checking = false;
  int attemts = 0;
  std::shared_ptr<RequestRecord> request;
  std::optional<WebClient::Progress> progress;
  bool installed = false;
  std::optional<Provider> provider;

  // The nine fields of an entry of the manifest or of the local packet info. Nothing when the
  // entry is not a table.
  static PacketPtr FromEntry(const Value& entry);

  void Check(QORSDK_Content& downloader, Callback done);
  void Reset();

  // For the trace: everything but the password.
  std::string Describe() const;
  // The entry of the local packet info: the fields that it keeps, the password never among them.
  Value LocalInfo() const;

  uint64_t check_serial = 0;  // an answer to an earlier check than the last one is stale
};

std::string Describe(const PacketList& packets);
PacketList WithErrors(const PacketList& packets);
PacketList Missing(const PacketList& packets);  // those that are not there and whole

// The server's document: its packets, built, and the rest as it came.
struct QORSDK_Manifest {
  QORSDK_Manifest(QORSDK_Content& downloader, Value document);
  const PacketList& GetPackets() const { return packets; }

  Value data;  // the document, without its packets
  PacketList packets;
};

}  // namespace ashenveil
