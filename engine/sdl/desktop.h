/*
 * Declares the lookups of the machine's folders and the platform that opens pages and exports
 * documents on a desktop.
 */
#pragma once

#include <string>

#include "engine/devices.h"

namespace ashenveil {

// Each is empty where the machine has no such folder.
std::string ProgramFolder();
std::string DefaultSaveFolder();
std::string DocumentsFolder();

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(std::string documents_folder)
      : documents_folder_(std::move(documents_folder)) {}

  void OpenPage(const std::string& address) override;
  std::optional<std::string> ExportDocument(const std::string& relative_path,
                                            std::string_view bytes) override;

 private:
  // Set once, at construction; while it is empty, ExportDocument writes nothing and returns
  // nullopt.
  std::string documents_folder_;
};

}  // namespace ashenveil
