#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// How the game is launched. A folder left empty is the machine's usual one.
struct Options {
  std::string save_folder;
  std::string documents_folder;
  std::vector<Value::Entry> config;  // overrides, by dotted key
  std::string platform = "linux";
  std::optional<uint64_t> seed;
  bool developer = false;
  bool headless = false;
  bool drive = false;
};

// The command line is answered without starting the game: with help, the version or a complaint.
struct EarlyExit {
  int status = 0;
  std::string message;
};

std::variant<Options, EarlyExit> ParseOptions(const std::vector<std::string>& arguments);

}  // namespace ashenveil
