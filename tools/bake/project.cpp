/*
 * Finds a project's YAML files, loads them on several threads and groups them by folder into a
 * Project. RoleOf decides what each file is for, and files without a role are dropped before
 * loading. StampOf digests names, sizes and times of a wider set of files, without reading their
 * contents.
 */
#include "tools/bake/project.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "tools/bake/disk.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;

enum class Role { kNone, kScene, kStrings, kGuide, kItems, kConfig };

// File names are tested before folders, so a strings.yaml counts as strings wherever it lies.
Role RoleOf(const fs::path& file) {
  if (file.extension() != ".yaml" || file.filename() == "sounds.yaml") return Role::kNone;
  if (file.filename() == "strings.yaml") return Role::kStrings;
  if (file.filename() == "guide.yaml") return Role::kGuide;
  if (file.parent_path() == "media/items") return Role::kItems;
  if (file == "game/config.yaml") return Role::kConfig;
  return *file.begin() == "game" || file == "media/particles.yaml" ? Role::kScene : Role::kNone;
}

std::vector<fs::path> SourceFiles(const fs::path& root) {
  std::vector<fs::path> files = FilesBelow(root, "game");
  // Shared with StampOf, so editing these files leaves the stamp unchanged.
  std::erase_if(files, [](const fs::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".h" ||
           file.filename() == "solution.txt";
  });
  std::ranges::move(FilesBelow(root, "media"), std::back_inserter(files));
  return files;
}

// "game/levels/crypt" becomes "levels/crypt", while a folder under media keeps its name. "game"
// itself needs its own case, as its relative path would be ".".
std::string AssetPathOf(const fs::path& folder) {
  if (folder == "game") return "";
  return (*folder.begin() == "game" ? folder.lexically_relative("game") : folder).string();
}

// Top-level keys that are not sections are objects. The whole file is kept as well, so the
// sections can still be read from it.
void AddSceneFile(Folder& folder, const Source& file) {
  for (const Source::Entry& entry : file.Entries()) {
    const std::string& key = entry.first;
    const bool section = key == "drawings" || key == "pictures" || key == "particles" ||
                         key == "templates" || key == "inventory";
    if (!section) folder.objects.push_back(entry);
  }
  folder.scene_files.push_back(file);
}

}  // namespace

std::string Folder::Resource(const std::string& name) const {
  return name.starts_with("assets/") ? name : (fs::path("assets") / path / name).string();
}

// "levels/crypt/hall" gives "crypt"; folders outside levels and the common one give an empty name.
std::string Folder::Level() const {
  constexpr std::string_view kLevels = "levels/";
  if (!path.starts_with(kLevels)) return "";
  const std::string below = path.substr(kLevels.size());
  const std::string level = below.substr(0, below.find('/'));
  return level == "common" ? "" : level;
}

std::vector<fs::path> FilesBelow(const fs::path& root, const std::string& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(root / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
  }
  // Directory iteration has no set order; sorting makes runs repeatable.
  std::ranges::sort(files);
  return files;
}

Project LoadProject(const fs::path& root, int threads, Problems& problems) {
  std::vector<fs::path> files = SourceFiles(root);
  std::erase_if(files, [](const fs::path& file) { return RoleOf(file) == Role::kNone; });
  std::vector<Source> sources(files.size());
  InParallel(files.size(), threads, problems, [&](size_t i) {
    const Source source = Source::Load(root / files[i], files[i].string());
    source.Entries();  // every one of them is a map
    // Each index writes only its own slot, so no lock is needed. If loading throws, the slot keeps
    // its default Source and the error is in `problems`.
    sources[i] = source;
  });

  Project project;
  std::map<std::string, Folder> folders;
  // Runs on one thread in file order, so the result does not depend on which load ended first.
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string path = AssetPathOf(files[i].parent_path());
    Folder& folder = folders[path];
    folder.path = path;
    folder.on_disk = root / files[i].parent_path();
    const Role role = RoleOf(files[i]);
    if (role == Role::kScene) AddSceneFile(folder, sources[i]);
    if (role == Role::kStrings) folder.strings = sources[i];
    if (role == Role::kGuide) folder.guide = sources[i];
    if (role == Role::kConfig) project.config = sources[i];
    if (role == Role::kItems) std::ranges::copy(sources[i].Entries(), back_inserter(project.items));
  }
  for (auto& [path, folder] : folders) project.folders.push_back(std::move(folder));
  return project;
}

std::string StampOf(const fs::path& root) {
  std::vector<fs::path> files = SourceFiles(root);
  files.emplace_back("package-lock.json");
  // An absolute path replaces the root when joined to it, so this is the running program, and
  // rebuilding the tool changes the stamp.
  files.emplace_back("/proc/self/exe");
  std::string listing;
  for (const fs::path& file : files) {
    // With an error code a file that is not there does not throw, but adds fixed values to the
    // listing.
    std::error_code missing;
    listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(root / file, missing),
                           fs::last_write_time(root / file, missing).time_since_epoch().count());
  }
  return Digest(listing);
}

}  // namespace ashenveil::bake
