/*
 * Reads the options, builds the game and either lets a player play or carries out commands from
 * standard input. The exit status is 0 for success, 2 for a usage error and EXIT_FAILURE
 * otherwise, which includes a script with any failed command.
 */
#include <csignal>
#include <exception>
#include <iostream>

#include "app/app.h"
#include "app/driver.h"
#include "game/levels/levels.h"

namespace ashenveil {
namespace {

// False when a command failed.
bool Drive(App& app) {
  // A script that stops listening must not keep the game from saving.
  std::signal(SIGPIPE, SIG_IGN);
  Driver driver(app);
  bool all_ok = true;
  app.Refresh();
  for (std::string line; !app.engine().closing() && Driver::ReadLine(std::cin, line);) {
    const Value answer = driver.Run(line);
    // Blank lines and comments get no answer, so a script must not wait for one.
    if (answer.IsNull()) continue;
    app.Refresh();
    all_ok = all_ok && answer["ok"].AsBool();
    // std::endl flushes, so a script on the other end of a pipe sees each answer before it sends
    // the next command.
    std::cout << Driver::AnswerLine(answer) << std::endl;
  }
  app.engine().Quit();
  return all_ok;
}

int Launch(const Options& options) {
  Trace trace;
  if (options.developer) trace.PrintFrom(Trace::Level::kInfo);
  // Built after the trace, which it uses and which must outlive it.
  App app(options, AllLevels(), trace);
  if (options.drive) return Drive(app) ? EXIT_SUCCESS : EXIT_FAILURE;
  app.Play();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ashenveil

int main(int argc, char** argv) {
  using namespace ashenveil;
  try {
    const auto parsed = ParseOptions({argv + 1, argv + argc});
    if (const auto* early = std::get_if<EarlyExit>(&parsed)) {
      (early->status == EXIT_SUCCESS ? std::cout : std::cerr) << early->message << '\n';
      return early->status;
    }
    return Launch(std::get<Options>(parsed));
  } catch (const UsageError& error) {
    std::cerr << "ashenveil: " << error.what() << " (try --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "ashenveil: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
