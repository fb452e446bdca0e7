// The bake: turns the scenes, art, texts and sounds of game/ and media/ into the asset folder.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "tools/bake/bake.h"
#include "tools/bake/disk.h"
#include "tools/bake/preview.h"
#include "tools/bake/sheets.h"
#include "tools/bake/sound/loudness_report.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a project with
// mistakes.
constexpr int kBadOptions = 2;

struct Request {
  Settings settings;
  bool check = false;
  bool loudness = false;
  // Either empty or exactly two words, as the options below demand; the same goes for the film.
  std::vector<std::string> preview;  // what to show, and the file
  std::vector<std::string> film;
  fs::path sheets;
  PreviewOptions options;
};

// The options are bound to the fields of the request, so it must outlive the parsing. What a field
// holds beforehand is its default.
void DeclareOptions(CLI::App& app, Request& request) {
  Settings& settings = request.settings;
  app.add_option("--root", settings.root, "The project's folder")->check(CLI::ExistingDirectory);
  app.add_option("--out", settings.out, "The asset folder; by default beside this program");
  // The command line wins over the environment variable, and that wins over the number of cores
  // set in main.
  app.add_option("-j,--jobs", settings.threads, "Threads; by default one for each core")
      ->envname("ASHENVEIL_BAKE_JOBS")
      ->check(CLI::Range(1, 256));
  // The exclamation mark turns the flag around: giving it stores false, while sound starts out as
  // true.
  app.add_flag("!--no-sound", settings.sound, "Leave the sounds as they are");
  app.add_flag("--check", request.check,
               "Only list what scenes and code name and the project lacks");
  app.add_flag("--loudness", request.loudness,
               "Bake, then measure every sound and list those outside their kind's band");
  app.add_option("--preview", request.preview, "Only picture an object")
      ->expected(2)
      ->option_text("NAME OUT.png");
  app.add_option("--film", request.film, "Only picture six frames of a clip or video")
      ->expected(2)
      ->option_text("NAME[:CLIP] OUT.png");
  app.add_option("--sheets", request.sheets, "Only make contact sheets of all places")
      ->option_text("DIR");
  PreviewOptions& options = request.options;
  app.add_flag("--all", options.all, "In the picture: hidden objects too");
  app.add_flag("--zones", options.zones, "In the picture: hit areas and their names");
  app.add_option("--show", options.show, "In the picture: these hidden objects")->delimiter(',');
  app.add_option("--hide", options.hide, "In the picture: not these objects")->delimiter(',');
  app.add_option("--pose", options.poses, "In the picture: NAME=CLIP[@SECONDS]")->delimiter(',');
}

void TakePicture(const Request& request, Problems& problems) {
  // Run comes here only when one of the two was given. If both were, the preview wins.
  const bool film = request.preview.empty();
  const std::vector<std::string>& words = film ? request.film : request.preview;
  Bakery bakery(request.settings, problems);
  const Image image =
      film ? Film(bakery, words[0], request.options) : Preview(bakery, words[0], request.options);
  MakeFile(words[1], [&image](const fs::path& file) { SaveImage(image, file); });
}

// A terminal gets one line that counts up; a log gets a line now and then.
void BakeWithProgress(const Settings& settings, Problems& problems) {
  const bool terminal = isatty(STDERR_FILENO) != 0;
  const auto interval = std::chrono::milliseconds(terminal ? 100 : 10'000);
  const Clock::time_point start = Clock::now();
  Clock::time_point shown = start;
  size_t count = 0;
  const bool baked = Bake(settings, problems, [&](size_t done, size_t all) {
    // Noted before the early return, so the closing line has the number even when the bake was too
    // quick to show any progress.
    count = all;
    // The time and the count need no lock of their own, because Bake makes these calls one at a
    // time.
    if (Clock::now() - shown < interval) return;
    shown = Clock::now();
    // On a terminal the carriage return lets the next count overwrite this one.
    fmt::print(stderr, "Baking pictures and sounds: {} of {}{}", done, all, terminal ? "\r" : "\n");
  });
  // The folder was up to date already, so there is nothing to tell.
  if (!baked) return;
  // The escape code clears what is left of the progress line, which may be longer than this one.
  fmt::print(stderr, "{}{} pictures and sounds in {:.1f} s\n", terminal ? "\033[K" : "", count,
             std::chrono::duration<double>(Clock::now() - start).count());
}

void ReportLoudness(const Settings& settings, const Problems& problems) {
  // After a mistake the sounds may be incomplete or from an earlier bake, so they are not
  // measured.
  if (!problems.errors().empty()) return;
  fmt::print("{}", sound::LoudnessTable(sound::MeasureBakedSounds(settings.root, settings.out)));
}

int Run(const Request& request) {
  Problems problems;
  // Whatever is thrown in here ends up among the errors printed below, so every kind of work
  // reports its failures in the same way.
  problems.Try([&] {
    const fs::path& root = request.settings.root;
    if (!fs::is_directory(root / "media")) {
      throw std::runtime_error("no project here: run the bake from its folder, or give --root");
    }
    // One run does one kind of work, and the first match wins: the check, then the sheets, then a
    // full bake if no picture was asked for.
    if (request.check) return CheckAssets(request.settings, problems);
    if (!request.sheets.empty()) {
      return WriteSheets(request.settings, request.options, request.sheets, problems);
    }
    if (request.preview.empty() && request.film.empty()) {
      BakeWithProgress(request.settings, problems);
      // This also runs when the folder was up to date, so the loudness can be listed again without
      // a new bake.
      if (request.loudness) ReportLoudness(request.settings, problems);
      return;
    }
    TakePicture(request, problems);
  });
  const std::vector<std::string> errors = problems.errors();
  const std::vector<std::string> gaps = problems.gaps();
  for (const std::string& gap : gaps) fmt::print(stderr, "{} (warning)\n", gap);
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (!errors.empty()) fmt::print(stderr, "The bake found {} mistake(s).\n", errors.size());
  // Gaps are only warnings in a bake. With two gaps and no errors a bake succeeds, but --check
  // fails.
  return errors.empty() && (gaps.empty() || !request.check) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ashenveil::bake

int main(int argc, char** argv) {
  using namespace ashenveil::bake;
  Request request;
  // The link leads to the running program, so the default folder does not depend on where the bake
  // is started. These defaults must be set before parsing, which may replace them.
  request.settings.out = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  // The number of cores may come back as 0 when it is unknown, and at least one thread is needed.
  request.settings.threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  CLI::App app("Bakes the assets of Ashenveil. See docs/scenes.md.");
  DeclareOptions(app, request);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The parser also throws for --help, with exit code 0. All real mistakes in the options share
    // one status.
    return app.exit(error) == 0 ? EXIT_SUCCESS : kBadOptions;
  }
  return Run(request);
}
