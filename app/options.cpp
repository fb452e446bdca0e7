/*
 * Reads the command line into Options and checks the settings and the save folder given there.
 * Parsing looks at the form of the arguments alone and reports a mistake as an early exit. Whether
 * an override names a real setting with a fitting value is left to CheckOverrides, which needs the
 * game's defaults and so runs later. Both checks return the text of the first problem, or nothing
 * when all is well.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/config.h"
#include "engine/files.h"

#include "app/words.h"

namespace ashenveil {
namespace {

constexpr int kUsageError = 2;
constexpr int kLeastScreenSide = 64;
constexpr int kLongestScreenSide = 8192;

bool IsScreenSide(const Value& value) {
  // Something that is no number falls back to 0, and IsNumber below refuses it in any case.
  const int pixels = value.AsInt(0);
  return value.IsNumber() && pixels >= kLeastScreenSide && pixels <= kLongestScreenSide;
}
bool IsSwitch(const Value& value) { return value.IsBool(); }

// Keys that the configuration file has no default for: they are read before it, or only when
// given.
struct LaunchKey {
  std::string_view key;
  // Tells whether a value is acceptable; when it is not, the text in expected completes the error
  // message.
  bool (*fits)(const Value& value);
  std::string_view expected;
};
constexpr LaunchKey kLaunchKeys[] = {
    {"window.width", IsScreenSide, "a whole number of pixels from 64 to 8192"},
    {"window.height", IsScreenSide, "a whole number of pixels from 64 to 8192"},
    {"phone.consent", IsSwitch, "true or false"},
    {"application.f2p", IsSwitch, "true or false"},
};

constexpr std::string_view kBotClickerKeys = "bot.clicker.";

// Names the type of a default in words, for the message about an override of another type.
std::string_view KindOf(const Value& value) {
  switch (value.type()) {
    case Value::Type::kBool: return "true or false";
    case Value::Type::kNumber: return "a number";
    case Value::Type::kString: return "a text";
    case Value::Type::kList: return "a list";
    case Value::Type::kMap: return "a table of its own settings";
    case Value::Type::kNull: break;
  }
  return "nothing";
}

// Whether an override has the shape of the default that it replaces, down to each setting.
bool Fits(const Value& value, const Value& default_value) {
  if (value.type() != default_value.type()) return false;
  if (value.IsMap()) {
    return std::ranges::all_of(value.entries(), [&](const Value::Entry& entry) {
      // An override may leave out keys of the default table. A key that the default lacks is
      // compared with null, so a value given for it does not fit.
      return Fits(entry.value, default_value[entry.key]);
    });
  }
  if (value.IsList() && !default_value.items().empty()) {
    // Items are measured against the default's first one: a default of [1, 2] accepts [5] and
    // refuses ["a"]. An empty default list says nothing about its items, so any are accepted.
    return std::ranges::all_of(value.items(), [&](const Value& item) {
      return Fits(item, default_value.items().front());
    });
  }
  return true;
}

// The value is JSON where it reads as that, and otherwise a text.
Value::Entry ParseOverride(const std::string& assignment) {
  // The first equals sign divides, so a.b=x=y sets a.b to the text x=y. A missing key or a missing
  // sign is an error.
  const size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string::npos) {
    throw CLI::ValidationError("--set", "expected KEY=VALUE, not " + assignment);
  }
  const std::string text = assignment.substr(equals + 1);
  // Thus true becomes a switch and 3 a number, while hello, which is not JSON, stays a text. To
  // give the text "3", the quotes must be part of the value.
  return {assignment.substr(0, equals), Value::Parse(text).value_or(Value(text))};
}

// Binds each option to a field of options, which is filled during parsing and so must live until
// that is over.
void Describe(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", "Ashenveil " ASHENVEIL_VERSION);
  parser.add_option("--save-dir", options.save_folder, "Keep profiles and settings there")
      ->option_text("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
  // Adds to the list in the order given, and repeated keys are kept.
  const auto set_all = [&](const std::vector<std::string>& assignments) {
    std::ranges::transform(assignments, std::back_inserter(options.config), ParseOverride);
  };
  parser
      .add_option_function<std::vector<std::string>>("--set", set_all,
                                                     "Override a configuration key")
      ->option_text("KEY=VALUE")
      ->allow_extra_args(false);
  parser.add_option("--platform", options.platform, "Report that platform: linux, ios or android")
      ->option_text("NAME")
      ->check(CLI::IsMember({"linux", "ios", "android"}));
  // Read as text and parsed here, so that a negative number or a word gets this message.
  const auto set_seed = [&](const std::string& number) {
    options.seed = ParseNumber<uint64_t>(number);
    if (!options.seed) throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
  };
  parser.add_option_function<std::string>("--seed", set_seed, "Seed the random numbers")
      ->option_text("N");
  parser.add_flag("--headless", options.headless, "Open no window and no sound device");
  // Kept because --drive and --editor need it: either one without --developer is a parse error.
  CLI::Option* developer =
      parser.add_flag("--developer", options.developer, "Switch developer keys and tools on");
  parser.add_flag("--drive", options.drive, "Take commands from standard input (docs/driver.md)")
      ->needs(developer);
  parser
      .add_flag("--editor", options.editor,
                "Run as the level designer's copy: the developer panel takes full rights")
      ->needs(developer);
}

}  // namespace

std::optional<std::string> CheckOverrides(const std::vector<Value::Entry>& overrides,
                                          const Value& defaults) {
  Config config;
  // Overrides are compared with the defaults and not applied here, so one override cannot change
  // what another is checked against.
  config.Replace(defaults);
  for (const auto& [key, value] : overrides) {
    const std::string told = fmt::format("--set {}={}", key, value.Dump());
    // The bot's clicker keys are named after events, and only announced.
    if (key.starts_with(kBotClickerKeys)) continue;
    // These come before the look-up in the defaults, where they would be turned down as unknown
    // settings.
    const LaunchKey* launch = std::ranges::find(kLaunchKeys, key, &LaunchKey::key);
    if (launch != std::end(kLaunchKeys)) {
      if (!launch->fits(value)) return fmt::format("{}: expected {}", told, launch->expected);
      continue;
    }
    const Value& default_value = config[key];
    if (default_value.IsNull()) return fmt::format("{}: there is no setting {}", told, key);
    // With a default of true, for instance, the value 3 is refused as not being true or false.
    if (!Fits(value, default_value)) {
      return fmt::format("{}: expected {}, as the setting is", told, KindOf(default_value));
    }
  }
  return std::nullopt;
}

// A folder given on the command line is made if it is not there, and tried with a file that is
// removed again, so that a mistake shows at once rather than at the first save.
std::optional<std::string> CheckSaveFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The error_code forms do not throw for file system errors. The outcome is left to the next
  // line, which also accepts a folder that was there before.
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    return fmt::format("--save-dir {}: that is not a folder, and cannot be made one", folder);
  }
  const std::string trial = (fs::path(folder) / ".ashenveil-trial").string();
  const bool written = WriteWhole(trial, "");
  // Removed before the result is looked at, so a trial that failed half-way leaves no file either.
  fs::remove(trial, error);
  if (!written) return fmt::format("--save-dir {}: the game cannot write there", folder);
  return std::nullopt;
}

std::variant<Options, EarlyExit> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  CLI::App parser("Ashenveil, a hidden-object adventure.", "ashenveil");
  Describe(parser, options);
  try {
    // CLI11 expects a vector of arguments in reverse order, last one first.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{0, std::string(Trimmed(parser.help()))};
  } catch (const CLI::CallForVersion& version) {
    return EarlyExit{0, version.what()};
  } catch (const CLI::ParseError& error) {
    // Help and version are also parse errors to CLI11, so their handlers must stand above this one
    // or they would end with status 2.
    return EarlyExit{kUsageError, std::string("ashenveil: ") + error.what() + " (try --help)"};
  }
  return options;
}

}  // namespace ashenveil
