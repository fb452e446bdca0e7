#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ashenveil::bake {

using FileMaker = std::function<void(const std::filesystem::path& file)>;

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// `make` writes a temporary file with the same extension, which then takes the name at once. So
// nobody ever sees half a file, and several bakes may write the same one.
void MakeFile(const std::filesystem::path& file, const FileMaker& make);

// The same for bytes at hand. A file that holds them already is left alone.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A short name for a content.
std::string Digest(std::string_view bytes);

}  // namespace ashenveil::bake
