/*
 * Finds the folders a desktop game needs and carries out two requests of the platform: opening a
 * web page and writing out a document. Text that SDL allocates goes through Taken, which frees it
 * and turns null into an empty string. ExportDocument writes beneath the folder given at
 * construction and does not call DocumentsFolder itself.
 */
#include "engine/sdl/desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

namespace fs = std::filesystem;

std::string Taken(char* text) {
  const Handle<char, SDL_free> owned(text);
  return owned ? owned.get() : "";
}

std::string Environment(const char* name, const std::string& fallback = "") {
  const char* value = SDL_getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : fallback;
}

}  // namespace

std::string ProgramFolder() { return Taken(SDL_GetBasePath()); }

std::string DefaultSaveFolder() { return Taken(SDL_GetPrefPath("", "Ashenveil")); }

// The desktop names the folder in the user's language, and notes it in user-dirs.dirs.
std::string DocumentsFolder() {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  const std::string home = Environment("HOME");
  if (home.empty()) return "";
  std::ifstream folders(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(folders, line);) {
    if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
    // With HOME at /home/me, the line XDG_DOCUMENTS_DIR="$HOME/Papers" is cut to $HOME/Papers and
    // gives /home/me/Papers.
    const std::string folder = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    return folder.starts_with(kHome) ? home + folder.substr(kHome.size()) : folder;
  }
  // Reached too when the file cannot be opened, since it then yields no lines.
  return home + "/Documents";
}

void DesktopPlatform::OpenPage(const std::string& address) {
  Platform::OpenPage(address);
  if (address.starts_with("https://") || address.starts_with("http://")) {
    SDL_OpenURL(address.c_str());
  }
}

std::optional<std::string> DesktopPlatform::ExportDocument(const std::string& relative_path,
                                                           std::string_view bytes) {
  if (documents_folder_.empty() || !StaysInside(relative_path)) return std::nullopt;
  const fs::path wanted = fs::path(documents_folder_) / relative_path;
  fs::path file = wanted;
  std::error_code error;
  // A link counts as taken even if its target is gone. Each name is built from the wanted one, so
  // numbers do not pile up: a.txt, a (2).txt, a (3).txt.
  for (int copy = 2; fs::exists(fs::symlink_status(file, error)); ++copy) {
    file.replace_filename(
        fmt::format("{} ({}){}", wanted.stem().string(), copy, wanted.extension().string()));
  }
  if (!WriteWhole(file, bytes)) return std::nullopt;
  return file;
}

}  // namespace ashenveil
