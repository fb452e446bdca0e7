#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/words.h"

namespace ashenveil {
namespace {

constexpr int kUsageError = 2;

// The value is JSON where it reads as that, and otherwise a text.
Value::Entry ParseOverride(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string::npos) {
    throw CLI::ValidationError("--set", "expected KEY=VALUE, not " + assignment);
  }
  const std::string text = assignment.substr(equals + 1);
  return {assignment.substr(0, equals), Value::Parse(text).value_or(Value(text))};
}

void Describe(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", "Ashenveil " ASHENVEIL_VERSION);
  parser.add_option("--save-dir", options.save_folder, "Keep profiles and settings there")
      ->option_text("DIR")
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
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
  const auto set_seed = [&](const std::string& number) {
    options.seed = ParseNumber<uint64_t>(number);
    if (!options.seed) throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
  };
  parser.add_option_function<std::string>("--seed", set_seed, "Seed the random numbers")
      ->option_text("N");
  parser.add_flag("--headless", options.headless, "Open no window and no sound device");
  CLI::Option* developer =
      parser.add_flag("--developer", options.developer, "Switch developer keys and tools on");
  parser.add_flag("--drive", options.drive, "Take commands from standard input (docs/driver.md)")
      ->needs(developer);
}

}  // namespace

std::variant<Options, EarlyExit> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  CLI::App parser("Ashenveil, a hidden-object adventure.", "ashenveil");
  Describe(parser, options);
  try {
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{0, std::string(Trimmed(parser.help()))};
  } catch (const CLI::CallForVersion& version) {
    return EarlyExit{0, version.what()};
  } catch (const CLI::ParseError& error) {
    return EarlyExit{kUsageError, std::string("ashenveil: ") + error.what() + " (try --help)"};
  }
  return options;
}

}  // namespace ashenveil
