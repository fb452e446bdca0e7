/*
 * Builds an engine on folders that do not exist, so tests drive it through `engine`, `scene` and
 * `input` alone. Handlers made by Log append to `log` as they run, which lets a test compare their
 * order. EngineTest adds the check of `errors` after each test.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace ashenveil {

// An engine without assets or devices. Handlers write to `log`; an unexpected error fails the test.
class BareEngine {
 public:
  BareEngine() {
    trace_.SetSink([this](Trace::Level level, const std::string& line) {
      if (level == Trace::Level::kError) errors.push_back(line);
    });
  }

  Obj Holder(const std::string& name, const std::string& parent = kx_level_internal) {
    return scene.Create(name, Kind::kHolder, parent);
  }
  // 100 units square, and logging its presses.
  Obj Box(const std::string& name, Vec pos, const std::string& parent = kx_level_internal) {
    return Holder(name, parent)
        .SetPos(pos)
        .SetInputRect(Rect{-50, -50, 100, 100})
        .OnDown(Log(name));
  }
  Callback Log(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) engine.Tick();
  }

  std::vector<std::string> log;
  std::vector<std::string> errors;

 private:
  struct EvenFonts : Fonts {
    double Width(std::string_view text, Font, double size) override {
      // Depends on the byte count and size alone, so layouts can be worked out by hand: "abc" at
      // size 20 is 30 wide.
      return text.size() * size / 2;
    }
  };

  Files files_{"/nonexistent", "/nonexistent"};
  Trace trace_;
  Audio audio_;
  Display display_;
  EvenFonts fonts_;
  Platform platform_;

 public:
  // Declared after the parts it is given, since members are built in this order and destroyed in
  // reverse.
  Engine engine{files_, trace_, {audio_, display_, fonts_, platform_}};
  Scene& scene = engine.scene;
  Input& input = engine.input;
};

class EngineTest : public testing::Test, public BareEngine {
  void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }
};

}  // namespace ashenveil
