/*
 * Builds the devices, the engine and the game, and moves the game forward in ticks. Machine owns
 * the devices and checks the assets and the overrides before it opens any window; the engine then
 * works on references to them. Play ties ticks to the steady clock and, with a window, presents
 * once per pass, while a script calls Tick directly and needs no clock. Both ways end in
 * App::Tick.
 */
#include "app/app.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/sdl/desktop.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/window.h"
#include "game/developer/bot/bot_maker.h"
#include "game/developer/developer_tools.h"

namespace ashenveil {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTickLength = Clock::duration(std::chrono::seconds(1)) / kTicksPerSecond;
// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr auto kMostLag = 12 * kTickLength;
// About 20 passes a second while the window is away, enough to notice through its events that the
// player is back.
constexpr auto kNapWhileAway = std::chrono::milliseconds(50);

// Stands in for the window when there is none. It starts at the size of the field, and configured
// sizes reach it through Resize.
class HeadlessDisplay : public Display {
 public:
  Vec ScreenSize() const override { return size_; }
  void Resize(Vec size) { size_ = size; }

 private:
  Vec size_{kFieldWidth, kFieldHeight};
};

// The platform is made before the configuration is read, so only the command line can say.
bool PhoneHasConsent(const Options& options) {
  // Holds the command line's overrides and nothing else. Without the key, consent counts as given.
  Config overrides;
  for (const auto& [key, value] : options.config) overrides.Set(key, value);
  return overrides["phone.consent"].AsBool(true);
}

std::unique_ptr<Platform> PlatformFor(const Options& options, Files& files, Trace& trace) {
  if (options.platform != "linux") {
    return std::make_unique<PhoneStandIn>(options.platform, files, trace, PhoneHasConsent(options));
  }
  return std::make_unique<DesktopPlatform>(
      options.documents_folder.empty() ? DocumentsFolder() : options.documents_folder);
}

std::optional<Vec> ConfiguredScreenSize(const Config& config) {
  const Value& width = config["window.width"];
  const Value& height = config["window.height"];
  // One number is enough: the other side then takes the field's size. Values are rounded and then
  // clamped, so a width of 10 becomes 64 and one of 9000 becomes 8192.
  if (!width.IsNumber() && !height.IsNumber()) return std::nullopt;
  const auto pixels = [](double number) { return std::clamp(std::round(number), 64.0, 8192.0); };
  return Vec{pixels(width.AsNumber(kFieldWidth)), pixels(height.AsNumber(kFieldHeight))};
}

// A script gets the same game every time; a player never does.
uint64_t SeedFor(const Options& options) {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  // A given seed wins even for a script: --drive with --seed 7 gives 7, --drive alone gives 1, and
  // otherwise the clock decides.
  return options.seed.value_or(options.drive ? 1 : now);
}

}  // namespace

// Owns what the engine borrows. Members are built in the order they are declared and destroyed in
// reverse, so moving one can break another that uses it.
struct App::Machine {
  Machine(const Options& options, Trace& trace)
      : files(asset_folder,
              options.save_folder.empty() ? DefaultSaveFolder() : options.save_folder),
        typefaces(files, trace),
        platform(PlatformFor(options, files, trace)) {
    if (!files.Exists("assets/index.bin")) {
      throw std::runtime_error("the game's assets are not in " + asset_folder +
                               "; ./play makes them");
    }
    // Before a window opens, since the game will not start.
    const auto defaults = Value::Parse(files.Read("assets/config.json").value_or("{}"));
    // Defaults that cannot be parsed count as an empty table. The first problem found is the one
    // reported, so the save folder is tried after the overrides have passed.
    auto problem = CheckOverrides(options.config, defaults.value_or(Value::Map()));
    if (!problem && !options.save_folder.empty()) problem = CheckSaveFolder(options.save_folder);
    if (problem) throw UsageError(*problem);
    // Leaves window and speakers empty, which the rest of the code reads as being headless.
    if (options.headless) return;
    window.emplace(files, trace, typefaces);
    speakers.emplace(files, trace);
  }

  Engine::Devices Devices(Audio* other_audio) {
    Audio& own_audio = speakers ? *speakers : silence;
    // The cast gives both branches one type; Window and HeadlessDisplay have no common one that
    // the compiler would pick by itself.
    Display& display = window ? static_cast<Display&>(*window) : headless_display;
    return {other_audio ? *other_audio : own_audio, display, typefaces, *platform};
  }

  // Declared ahead of files, whose initialiser reads it.
  const std::string asset_folder = ProgramFolder() + "assets";
  Files files;
  Typefaces typefaces;
  std::unique_ptr<Platform> platform;
  HeadlessDisplay headless_display;
  Audio silence;
  // The speakers go last: they finish closing while the rest does.
  std::optional<Speakers> speakers;
  std::optional<Window> window;
  // Made at the first screenshot and kept for later ones.
  std::optional<Camera> camera;
  StampCheck stamp_check;
};

// The machine must come first, as the engine takes its files and devices by reference. Seed,
// overrides, screen size and developer tools are all in place before the game starts in the last
// line, so its opening already runs under them.
App::App(const Options& options, LevelCatalog levels, Trace& trace, Audio* audio)
    : machine_(std::make_unique<Machine>(options, trace)),
      engine_(machine_->files, trace, machine_->Devices(audio)),
      game_(engine_, std::move(levels), ASHENVEIL_VERSION) {
  machine_->platform->Connect(engine_.bus);
  engine_.developer = options.developer;
  engine_.test_mode = options.drive;
  engine_.random = Random(SeedFor(options));
  for (const auto& [key, value] : options.config) engine_.config.Set(key, value);
  if (const auto size = ConfiguredScreenSize(engine_.config)) {
    machine_->headless_display.Resize(*size);
    if (machine_->window) machine_->window->Resize(*size);
  }
  if (options.developer) {
    developer_tools_ = std::make_unique<DeveloperTools>(
        engine_, game_, DeveloperSetup{.in_editor = options.editor});
    developer_tools_->bot_maker = BotMaker();
    AnswerScreenshotRequests(options);
  }
  engine_.Run([this] { game_.Start(); });
}

App::~App() {
  // A destructor's body runs before the members go, so the speakers can close while the game and
  // the engine are taken down.
  if (machine_->speakers) machine_->speakers->BeginClosing();
}

// A developer's review keeps its notes only in a picture, which goes into the save folder.
void App::AnswerScreenshotRequests(const Options& options) {
  const std::string folder =
      (options.save_folder.empty() ? DefaultSaveFolder() : options.save_folder) + "/screenshots";
  screenshot_request_ = engine_.bus.Subscribe(Event_Level_CheaterSaveScreenshot, [this, folder](
                                                                                     const Value&) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The number goes up even if writing fails, so a name is not used twice in one run.
    const std::string file = fmt::format("{}/review_{}.png", folder, ++screenshots_taken_);
    // Without a folder no picture is tried, but the request is still answered, with saved set to
    // false.
    const bool saved = !error && SaveScreenshot(file);
    engine_.trace.Info((saved ? "screenshot saved to " : "no screenshot could be written to ") +
                       file);
    engine_.bus.Send(Event_Level_ScreenshotSaved, Value::Map({{"saved", saved}, {"file", file}}));
  });
}

void App::Play() {
  std::optional<Window>& window = machine_->window;
  Clock::time_point next_tick = Clock::now();
  while (!engine_.closing()) {
    if (window) window->HandleEvents(engine_);
    const bool away = window && window->away();
    if (machine_->speakers) machine_->speakers->Suspend(away);

    const Clock::time_point now = Clock::now();
    // While away, the next tick is put in the future, so the loop below runs none and no lag
    // builds up. Otherwise the lag is cut to 12 ticks: after a stall of some seconds, at normal
    // speed, 13 ticks run at once, those due from 12 ticks ago up to now.
    next_tick = away ? now + kNapWhileAway : std::max(next_tick, now - kMostLag);
    // Speed 2 halves the length of a tick. The clamp rules out a division by zero and keeps the
    // catching up bounded; a new speed takes effect on the next pass.
    const auto tick_length = std::chrono::duration_cast<Clock::duration>(
        kTickLength / std::clamp(engine_.speed, 0.05, 20.0));
    for (; next_tick <= now && !engine_.closing(); next_tick += tick_length) Tick();

    if (window) window->Present(engine_);
    std::this_thread::sleep_until(next_tick);
    // Sleeping one tick longer makes two ticks due on the next pass at normal speed, so half as
    // many pictures are drawn while the game keeps its pace.
    if (engine_.display.performance_mode()) std::this_thread::sleep_until(next_tick + kTickLength);
  }
}

void App::Tick() {
  // Callers may go on ticking after the game has closed, as a long wait in a script does; those
  // ticks do nothing.
  if (engine_.closing()) return;
  if (machine_->window) machine_->window->SetTime(engine_.ticks());
  engine_.Tick();
  if (engine_.test_mode && !machine_->window) machine_->stamp_check.AfterTick(engine_);
  if (after_tick) after_tick();
}

Window* App::window() { return machine_->window ? &*machine_->window : nullptr; }

void App::Refresh() {
  if (!machine_->window) return;
  machine_->window->HandleEvents(engine_);
  machine_->window->Present(engine_);
}

bool App::SaveScreenshot(const std::string& file) {
  std::optional<Camera>& camera = machine_->camera;
  if (!camera) camera.emplace(machine_->files, engine_.trace, machine_->typefaces);
  // Draws from the engine's own state rather than from the window, so it works headless as well.
  camera->Take(DrawList(engine_), View(engine_.display));
  return camera->SavePng(file);
}

}  // namespace ashenveil
