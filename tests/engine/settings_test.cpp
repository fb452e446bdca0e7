/*
 * Checks that settings pass from one engine to the next through a save folder, and that unreadable
 * ones are set aside when new ones are saved. Launch loads the settings in its constructor, so two
 * launches on one folder act as two runs of the program, and a stored file has to be in place
 * before the launch is made.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {
namespace {

// One run of the program on a save folder.
struct Launch : Fonts {
  explicit Launch(const TemporaryFolder& folder) : files(folder / "assets", folder.path()) {
    trace.SetSink([](Trace::Level, const std::string&) {});
    engine.emplace(files, trace, Engine::Devices{audio, display, *this, platform});
    engine->LoadSettings();
  }
  double Width(std::string_view, Font, double) override { return 0; }

  Files files;
  Trace trace;
  Audio audio;
  Display display;
  Platform platform;
  // Optional, so that the sink is set before the engine is built; declared last, so that it goes
  // before the devices it was given.
  std::optional<Engine> engine;
};

TEST(Settings, LastUntilTheNextLaunch) {
  const TemporaryFolder folder;
  Launch first(folder);
  first.audio.SetVolume(SoundChannel::kVoice, 0.25);
  first.display.SetFullScreen(true);
  first.display.SetWideScreen(false);
  ASSERT_TRUE(first.engine->SaveSettings());
  // This save finds the file of the one before, and must not set it aside as damaged.
  ASSERT_TRUE(first.engine->SaveSettings());
  EXPECT_FALSE(first.files.Exists("save/settings.json.damaged1"));

  const Launch second(folder);
  EXPECT_EQ(second.audio.Volume(SoundChannel::kVoice), 0.25);
  EXPECT_TRUE(second.display.full_screen());
  EXPECT_FALSE(second.display.wide_screen());
}

TEST(Settings, WhatCannotBeReadKeepsItsDefaultAndIsNotOverwritten) {
  // Far larger than settings ever are, a file is not even read.
  const std::string huge =
      R"({"volume_sfx": 0.3, "gamma": 0.9, "volume_voice": )" + std::string(70'000, ' ') + "0.1}";
  // The first file parses, so each value is judged alone: "bright" leaves gamma at 0.5, and 7 is
  // cut to 1. The others are dropped whole, so even the 0.3 in the huge one gives way to the
  // default 0.8.
  const std::pair<std::string, double> cases[] = {{R"({"gamma": "bright", "volume_sfx": 7})", 1},
                                                  {R"({"gamma": 0.)", 0.8},
                                                  {"[]", 0.8},
                                                  {huge, 0.8}};
  for (const auto& [stored, volume] : cases) {
    SCOPED_TRACE(stored.substr(0, 40));
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteWhole(folder / "settings.json", stored));
    Launch launch(folder);
    EXPECT_EQ(launch.display.gamma(), 0.5);
    EXPECT_EQ(launch.audio.Volume(SoundChannel::kSfx), volume);
    EXPECT_TRUE(launch.engine->SaveSettings());
    EXPECT_EQ(launch.files.Read("save/settings.json.damaged1"), stored);
  }
}

}  // namespace
}  // namespace ashenveil
