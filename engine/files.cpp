/*
 * Turns paths below "assets/" and "save/" into reads and writes. Below strips the root and refuses
 * steps that lead out of it; the rest goes either to the asset sources, newest first, or through
 * SaveFile to the save folder. WriteWhole saves by way of a temporary file, synced and then
 * renamed over the old one. The temporary name carries the process id, by which RemoveLeftovers
 * later tells whether its writer is gone.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <ranges>

namespace ashenveil {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssetRoot = "assets/";
constexpr std::string_view kSaveRoot = "save/";
constexpr std::string_view kTemporaryMark = ".tmp";

using FileHandle = std::unique_ptr<std::FILE, decltype([](std::FILE* f) { std::fclose(f); })>;

// With the root "assets/", "assets/ui/a" gives "ui/a", while "assets/../a" and the bare "assets/"
// give nothing.
std::optional<std::string> Below(std::string_view root, const std::string& path) {
  if (!path.starts_with(root)) return std::nullopt;
  std::string rest = path.substr(root.size());
  if (!StaysInside(rest)) return std::nullopt;
  return rest;
}

std::optional<fs::path> SaveFile(const std::string& folder, const std::string& path) {
  const auto rest = Below(kSaveRoot, path);
  // An empty save folder means no saves at all; joined all the same, "save/a" would land in the
  // working directory.
  if (!rest || folder.empty()) return std::nullopt;
  return fs::path(folder) / *rest;
}

// What cannot be looked at counts as there, so that nobody takes its place for free.
bool IsTaken(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

std::optional<std::string> ReadWhole(const fs::path& file, uintmax_t most_bytes = UINTMAX_MAX) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size > most_bytes) return std::nullopt;
  const FileHandle handle(std::fopen(file.c_str(), "rb"));
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken fails here, while an empty one gives an empty
  // string, not nothing.
  if (!handle || std::fread(bytes.data(), 1, size, handle.get()) != size) return std::nullopt;
  return bytes;
}

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
  const FileHandle handle(std::fopen(file.c_str(), "wb"));
  if (!handle) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, handle.get()) != 1) return false;
  // fflush hands stdio's buffer to the system and fsync sends it on to the disk, so the order
  // matters. A write that fails late shows here, before the file is renamed.
  return std::fflush(handle.get()) == 0 && fsync(fileno(handle.get())) == 0;
}

// Beside the file, and the writer's own, so that two games never write to the same one.
fs::path TemporaryOf(const fs::path& file) {
  return file.string() + std::string(kTemporaryMark) + std::to_string(getpid());
}

// Whether the name is one that TemporaryOf gave a writer that is no longer running, or one that
// earlier builds gave the trial write before a damaged save was moved aside.
bool IsLeftover(const std::string& name) {
  constexpr std::string_view kTrialMark = ".json.trial";
  if (name.ends_with(kTrialMark) && name.size() > kTrialMark.size()) return true;
  // "a.json.tmp123" gives 123, while "a.tmp", "a.tmp12x" and a number too large for pid_t are no
  // leftovers.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
  // Signal 0 only asks whether the process exists. A refusal for lack of rights means that it
  // does, so only ESRCH counts; 0 and negative numbers would ask about whole groups.
  return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

// Makes a rename outlast a power cut.
void SyncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

class FolderSource : public AssetSource {
 public:
  explicit FolderSource(fs::path folder) : folder_(std::move(folder)) {}

  bool Exists(const std::string& path) const override {
    std::error_code error;
    return fs::is_regular_file(folder_ / path, error);
  }
  std::optional<std::string> Read(const std::string& path) const override {
    return ReadWhole(folder_ / path);
  }

 private:
  fs::path folder_;
};

}  // namespace

bool StaysInside(std::string_view relative_path) {
  // The length 2 keeps the zero byte in the set, where a plain C string would end. Such a byte in
  // a path would cut it short when the system opens it.
  if (relative_path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  // The added slashes let the same searches cover start, middle and end: ".." becomes "/../",
  // while "/a", "a/" and the empty path all come to hold "//". A name such as "..a" passes.
  const std::string steps = "/" + std::string(relative_path) + "/";
  for (const char* step : {"//", "/./", "/../"}) {
    if (steps.find(step) != std::string::npos) return false;
  }
  return true;
}

bool WriteWhole(const std::string& file, std::string_view bytes) {
  const fs::path folder = fs::path(file).parent_path();
  const fs::path temporary = TemporaryOf(file);
  std::error_code error;
  fs::create_directories(folder, error);
  // A rename swaps the file in one step, but only within one file system, hence the temporary one
  // beside it. It must follow the sync, or a power cut could leave the name on missing bytes.
  if (!WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), file.c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  return true;
}

Files::Files(const std::string& asset_folder, std::string save_folder)
    : save_folder_(std::move(save_folder)) {
  // A limit on file sizes would otherwise end the game at its first save, without a word. Ignored,
  // it makes the write fail as on a full disk, and that is reported.
  std::signal(SIGXFSZ, SIG_IGN);
  AddSource(std::make_unique<FolderSource>(asset_folder));
}

void Files::AddSource(std::unique_ptr<AssetSource> source, std::string name) {
  const std::unique_lock lock(sources_mutex_);
  sources_.push_back({std::move(name), std::move(source)});
}

bool Files::RemoveSource(const std::string& name) {
  const std::unique_lock lock(sources_mutex_);
  // Unnamed sources, the asset folder among them, share the empty name; without this they would
  // all go together.
  if (name.empty()) return false;
  return std::erase_if(sources_, [&](const Named& named) { return named.name == name; }) > 0;
}

size_t Files::SourceCount() const {
  const std::unique_lock lock(sources_mutex_);
  return sources_.size();
}

std::shared_ptr<const AssetSource> Files::SourceOf(const std::string& asset) const {
  const std::unique_lock lock(sources_mutex_);
  for (const Named& named : sources_ | std::views::reverse) {
    // Asked with the mutex held, so a source's Exists must not turn to this object for an asset.
    // Reading happens after the lock is gone.
    if (named.source->Exists(asset)) return named.source;
  }
  return nullptr;
}

bool Files::Exists(const std::string& path) const {
  if (const auto asset = Below(kAssetRoot, path)) return SourceOf(*asset) != nullptr;
  const auto file = SaveFile(save_folder_, path);
  return file && IsTaken(*file);
}

std::optional<std::string> Files::Read(const std::string& path) const {
  if (const auto asset = Below(kAssetRoot, path)) {
    const auto source = SourceOf(*asset);
    return source ? source->Read(*asset) : std::nullopt;
  }
  const auto file = SaveFile(save_folder_, path);
  return file ? ReadWhole(*file) : std::nullopt;
}

std::optional<std::string> Files::SavePath(const std::string& path) const {
  const auto file = SaveFile(save_folder_, path);
  return file ? std::optional(file->string()) : std::nullopt;
}

std::optional<std::string> Files::ReadAtMost(const std::string& path, uintmax_t most_bytes) const {
  const auto file = SaveFile(save_folder_, path);
  return file ? ReadWhole(*file, most_bytes) : std::nullopt;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
  const auto file = SaveFile(save_folder_, path);
  return file && WriteWhole(*file, bytes);
}

bool Files::Remove(const std::string& path) {
  const auto file = SaveFile(save_folder_, path);
  std::error_code error;
  return file && fs::remove(*file, error);
}

std::vector<std::string> Files::Names(const std::string& folder) const {
  // Below refuses the bare root, so "save" and "save/" are let in here; "save/a/" still gives no
  // names.
  const bool is_root = folder + "/" == kSaveRoot || folder == kSaveRoot;
  const auto rest = is_root ? std::optional<std::string>("") : Below(kSaveRoot, folder);
  std::vector<std::string> names;
  if (!rest || save_folder_.empty()) return names;
  std::error_code error;
  auto entry = fs::directory_iterator(fs::path(save_folder_) / *rest, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

bool Files::MoveAside(const std::string& path) {
  constexpr int kMostCopies = 1000;
  const auto file = SaveFile(save_folder_, path);
  if (!file) return false;
  if (!IsTaken(*file)) return true;
  for (int number = 1; number <= kMostCopies; ++number) {
    const std::string aside = file->string() + ".damaged" + std::to_string(number);
    // A rename would replace a file already there, so the first free number is taken: with
    // ".damaged1" present it is ".damaged2".
    if (!IsTaken(aside)) return std::rename(file->c_str(), aside.c_str()) == 0;
  }
  return false;
}

bool Files::HasRoom(const std::string& path, std::string_view bytes) {
  const auto file = SaveFile(save_folder_, path);
  if (!file) return false;
  const fs::path temporary = TemporaryOf(*file);
  std::error_code error;
  fs::create_directories(file->parent_path(), error);
  const bool written = WriteAndSync(temporary, bytes);
  // The removal stands first, since && would skip it after a failed write and leave the partial
  // file behind.
  return fs::remove(temporary, error) && written;
}

void Files::RemoveLeftovers() {
  if (save_folder_.empty()) return;
  std::error_code error;
  auto entry = fs::recursive_directory_iterator(
      save_folder_, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    // A code of its own, so that one file that cannot be looked at or removed does not end the
    // walk.
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && IsLeftover(entry->path().filename().string())) {
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace ashenveil
