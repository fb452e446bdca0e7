/*
 * Reads and writes whole files, and derives short names from contents. WriteFile hands its bytes
 * to MakeFile, which has a callback fill a temporary file and then renames it into place.
 */
#include "tools/bake/disk.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace ashenveil::bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void MakeFile(const fs::path& file, const FileMaker& make) {
  fs::create_directories(fs::absolute(file).parent_path());
  // It lies in the same folder because a rename cannot cross file systems. The process and thread
  // numbers keep writers apart: a.png becomes something like .120-121-a.png.
  const fs::path temporary =
      file.parent_path() / fmt::format(".{}-{}-{}", getpid(), gettid(), file.filename().string());
  std::error_code ignored;
  try {
    make(temporary);
    fs::rename(temporary, file);
  } catch (...) {
    fs::remove(temporary, ignored);
    throw;
  }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (ReadFile(file) == bytes) return;
  MakeFile(file, [&](const fs::path& temporary) {
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    // Buffered bytes may fail only on closing, so the check comes after it. The exception makes
    // MakeFile remove the temporary file.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
  });
}

std::string Digest(std::string_view bytes) {
  constexpr size_t kDigits = 24;
  gchar* const hex = g_compute_checksum_for_data(
      G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // Keeps 24 of the 40 hex digits, which is 96 bits.
  std::string digest(hex, kDigits);
  g_free(hex);
  return digest;
}

}  // namespace ashenveil::bake
