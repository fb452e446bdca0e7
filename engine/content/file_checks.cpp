/*
 * Hashes files with MD5 on other threads, so that the main loop need not wait for the disk. Ask
 * starts the work and queues its future beside the callback; Poll takes the finished ones off the
 * queue and calls back on the thread that polls. Workers touch only their own path and answer, so
 * the queue has no lock.
 */
#include "engine/content/file_checks.h"

#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

namespace ashenveil {

FileChecks::~FileChecks() {
  for (Asked& pending : pending_) pending.answer.wait();
}

void FileChecks::Ask(const std::string& machine_path, Done done) {
  // std::async copies the path, so the caller's string may go at once.
  pending_.push_back({std::async(std::launch::async, &HashOf, machine_path), std::move(done)});
}

void FileChecks::Poll() {
  std::vector<Asked> finished;
  for (auto pending = pending_.begin(); pending != pending_.end();) {
    if (pending->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.push_back(std::move(*pending));
      pending = pending_.erase(pending);
    } else {
      ++pending;
    }
  }
  // Answered after the scan, because a callback may call Ask, which grows the vector being walked.
  for (Asked& pending : finished) {
    if (pending.done) pending.done(pending.answer.get());
  }
}

FileChecks::Answer FileChecks::HashOf(const std::string& machine_path) {
  using File = std::unique_ptr<std::FILE, decltype([](std::FILE* f) { std::fclose(f); })>;
  using Context = std::unique_ptr<EVP_MD_CTX, decltype([](EVP_MD_CTX* c) { EVP_MD_CTX_free(c); })>;
  const File file(std::fopen(machine_path.c_str(), "rb"));
  const Context context(EVP_MD_CTX_new());
  if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return {};
  Answer answer;
  std::array<unsigned char, 1 << 16> block{};
  while (const size_t read = std::fread(block.data(), 1, block.size(), file.get())) {
    EVP_DigestUpdate(context.get(), block.data(), read);
    answer.size += static_cast<int64_t>(read);
  }
  // fread gives 0 both at the end and on a failure, and only ferror tells a half-read file apart.
  if (std::ferror(file.get())) return {};
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return {};
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hash;
  for (unsigned int i = 0; i < length; ++i) {
    // High four bits first: a byte of 63 gives 3 and 15, written "3f".
    hash += kDigits[digest[i] >> 4];
    hash += kDigits[digest[i] & 15];
  }
  answer.hash = std::move(hash);
  return answer;
}

}  // namespace ashenveil
