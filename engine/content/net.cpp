/*
 * Folds option tables into the downloader's settings and keeps a record of each web request under
 * way. SendRequest adds the record to `requests`; when the web client answers, the record is taken
 * out again and the reply is passed on as raw bytes or as a parsed JSON object. The stopping
 * methods tell the web client first and then drop the record, since the record holds the id the
 * client needs.
 */
#include "engine/content/downloader.h"

#include <algorithm>

namespace ashenveil {
namespace {

// A false pause or interval is none; an absent one leaves what was there.
void MergeSeconds(std::optional<double>& seconds, const Value& value) {
  // True, text and null match neither line and change nothing.
  if (value.IsNumber()) seconds = value.AsNumber();
  if (value.IsBool() && !value.AsBool()) seconds.reset();
}

}  // namespace

// Passing the present value as the fallback keeps a setting whose new value has the wrong type.
// Unknown keys are ignored.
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
      // Items that are not text are dropped, so ["a/", 5] leaves only "a/", and an empty list
      // leaves no filters at all.
      accessFilters.clear();
      for (const Value& filter : value.items()) {
        if (filter.IsString()) accessFilters.push_back(filter.AsString());
      }
    }
    if (key == "localPacketsInfoFilename") {
      // Empty text keeps the old name. False turns the info file off: GetLPI then starts empty and
      // SaveLPI returns false.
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
    // Taken out before the answer is given, so a callback that looks at `requests` or sends a
    // retry does not count this one as still running.
    RemoveRequest(record);
    NetResponse response{.status = web.status, .failure = std::move(web.failure)};
    if (web.data && type == kBytes) {
      response.bytes = std::move(web.data);
    } else if (web.data) {
      auto table = Value::Parse(*web.data);
      if (table && table->IsMap()) {
        response.table = std::move(table);
      } else {
        // A JSON list or plain text ends here too. The status stays as the server sent it, so
        // HasData has to be asked even after a 200.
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
    // Cleared only if the packet still points to this record, so a newer request is not forgotten
    // with an old one.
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
  // A null record, or one already answered or stopped, is left alone. The packet's own `request`
  // is not cleared here; RemovePacket does that through Reset.
  if (RequestIndex(record) < 0) return *this;
  web_.Stop(record->id);
  RemoveRequest(record);
  return *this;
}

}  // namespace ashenveil
