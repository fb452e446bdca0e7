#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/problems.h"
#include "tools/bake/source.h"

namespace ashenveil::bake {

// The sources of one folder.
struct Folder {
  std::string path;  // below the asset folder: "levels/level/rm_park"
  std::filesystem::path on_disk;
  std::vector<Source> scene_files;
  std::vector<Source::Entry> objects;  // the top objects of all its scene files
  Source strings;
  Source guide;

  std::string Resource(const std::string& name) const;  // "assets/levels/level/rm_park/<name>"
  std::string Level() const;                            // empty for what all levels share
};

// All YAML that the scenes are baked from, parsed.
struct Project {
  std::vector<Folder> folders;       // by path
  std::vector<Source::Entry> items;  // the catalogue of inventory items
  Source config;
};

Project LoadProject(const std::filesystem::path& root, int threads, Problems& problems);

// Every file below root/folder, relative to the root, sorted.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& root,
                                              const std::string& folder);

// Changes whenever a source or the running program does. It reads no file.
std::string StampOf(const std::filesystem::path& root);

}  // namespace ashenveil::bake
