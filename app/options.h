#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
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
  bool editor = false;  // a developer build run as the level designer's copy
  bool headless = false;
  bool drive = false;
};

// The command line is answered without starting the game: with help, the version or a complaint.
struct EarlyExit {
  int status = 0;
  std::string message;
};

std::variant<Options, EarlyExit> ParseOptions(const std::vector<std::string>& arguments);

// What the command line asks that only the game's files can refuse: an override of a key that
// the configuration lacks, or of another kind than its default, and a save folder given that
// cannot be written to. Its message is one line; the game then ends with status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The first problem, or nothing. `defaults` is the configuration as the assets give it.
std::optional<std::string> CheckOverrides(const std::vector<Value::Entry>& overrides,
                                          const Value& defaults);
std::optional<std::string> CheckSaveFolder(const std::string& folder);

}  // namespace ashenveil
