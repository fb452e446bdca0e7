/*
 * Drives libcurl's multi interface from the caller's thread. Send files a Transfer under a new
 * handle, Perform lets curl work and turns finished transfers into responses queued in ended_, and
 * Poll hands these out. A transfer whose response is set is not attached to the multi handle, and
 * every removal relies on that.
 */
#include "engine/content/web_client.h"

#include <curl/curl.h>

#include <mutex>

namespace ashenveil {
namespace {

constexpr long kConnectSeconds = 15;
// A server that sends nothing at all for this long has gone.
constexpr long kStalledSeconds = 30;
constexpr long kMostRedirects = 5;

// The global start of curl belongs to the process, so all clients share one call, whichever is
// built first.
void StartCurlOnce() {
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

// Curl keeps the plain address of this object for its callbacks, so it lives behind a unique_ptr
// and stays put while the map changes.
struct WebClient::Transfer {
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  Progress progress;
  Answer answer;
  std::optional<Response> response;  // set once it has ended

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  // Curl delivers a body in pieces of any size. Returning less than it offered would make it abort
  // the transfer.
  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->body.append(bytes, size * count);
    return size * count;
  }
  static int Moved(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(self)->progress = {received, total};
    return 0;
  }
};

WebClient::WebClient() {
  StartCurlOnce();
  multi_ = curl_multi_init();
}

WebClient::~WebClient() {
  // Curl wants this order: easy handles leave the multi handle, then they are cleaned up by clear,
  // and the multi handle goes last.
  for (auto& [handle, transfer] : transfers_) {
    if (!transfer->response) curl_multi_remove_handle(multi_, transfer->easy);
  }
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

WebClient::Handle WebClient::Send(const std::string& url, Answer answer) {
  const Handle handle = next_handle_++;
  auto transfer = std::make_unique<Transfer>();
  transfer->url = url;
  transfer->answer = std::move(answer);
  transfer->easy = IsWebAddress(url) ? curl_easy_init() : nullptr;
  if (!transfer->easy) {
    // With the response set at once, the next Poll answers this through the same queue as a real
    // transfer.
    transfer->response = Response{.failure = "not a web address: " + url};
    ended_.push_back(handle);
    transfers_.emplace(handle, std::move(transfer));
    return handle;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // A server's redirect must not lead to a local file or any other kind of address either.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // The two limits work together: a transfer fails after 30 seconds below 1 byte a second, while a
  // slow one that keeps moving may take as long as it needs.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Moved);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  // Curl leaves progress reports off by default; without this, Moved would not be called.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  // The handle itself travels in the pointer, and Perform reads it back to find the transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(handle));
  curl_multi_add_handle(multi_, easy);
  transfers_.emplace(handle, std::move(transfer));
  return handle;
}

void WebClient::Stop(Handle handle) {
  const auto found = transfers_.find(handle);
  if (found == transfers_.end()) return;
  if (!found->second->response) curl_multi_remove_handle(multi_, found->second->easy);
  transfers_.erase(found);
  // A transfer that has ended but is not yet answered is also dropped from the queue, so Ended
  // stays right.
  std::erase(ended_, handle);
}

std::optional<WebClient::Progress> WebClient::ProgressOf(Handle handle) const {
  const auto found = transfers_.find(handle);
  if (found == transfers_.end()) return std::nullopt;
  return found->second->progress;
}

void WebClient::Perform() {
  int running = 0;
  curl_multi_perform(multi_, &running);
  int waiting = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* tag = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
    const auto handle = reinterpret_cast<Handle>(tag);
    const auto found = transfers_.find(handle);
    if (found == transfers_.end()) continue;
    Transfer& transfer = *found->second;
    Response response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (message->data.result != CURLE_OK) {
      response.failure = curl_easy_strerror(message->data.result);
    } else if (response.status < 200 || response.status > 299) {
      response.failure = "status " + std::to_string(response.status);
    } else {
      // An empty body with status 204 still gives data, holding an empty text; a 404 gives the
      // failure "status 404" and no data.
      response.data = std::move(transfer.body);
    }
    transfer.body.clear();
    // The message is not valid after this removal, so its result has to be read before.
    curl_multi_remove_handle(multi_, transfer.easy);
    transfer.response = std::move(response);
    ended_.push_back(handle);
  }
}

void WebClient::Poll() {
  Perform();
  // An answer may send or stop requests, these included. What it sends answers in a later Poll.
  std::vector<Handle> due;
  due.swap(ended_);
  for (const Handle handle : due) {
    const auto found = transfers_.find(handle);
    // If 3 and 4 have both ended and the answer to 3 stops 4, then 4 is still in due but no longer
    // found here.
    if (found == transfers_.end()) continue;
    // Taken out of the map before the answer runs, so the answer may call Send or Stop, even with
    // its own handle, without disturbing this transfer.
    const std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    if (transfer->answer) transfer->answer(std::move(*transfer->response));
  }
}

}  // namespace ashenveil
