#include "engine/preload.h"

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

struct NoFonts : Fonts {
  double Width(std::string_view, Font, double) override { return 0; }
};

// Keeps one list for each call, so that separate preloads can be told apart.
struct WatchedDisplay : Display {
  void Preload(const std::vector<std::string>& files) override { asked.push_back(files); }
  std::vector<std::vector<std::string>> asked;
};

class Preloading : public testing::Test {
 protected:
  Preloading() {
    engine.assets.Add({.pictures = {{"backdrop", "backdrop.jpg", {0, 0, 100, 100}},
                                    {"lamp", "lamp.png", {0, 0, 10, 10}},
                                    {"key", "key.png", {0, 0, 10, 10}}}});
    scene.Create("room", Kind::kSprite, kx_level_internal).SetRes("backdrop");
    scene.Create("lamp", Kind::kSprite, "room").SetRes("lamp");
    // Hidden, and so the one picture on which the two preloads below differ.
    scene.Create("key", Kind::kSprite, "room").SetRes("key").SetVisible(false);
  }

  // No file is needed, as the pictures are registered by hand.
  Files files_{"/nonexistent", "/nonexistent"};
  Trace trace_;
  Audio audio_;
  WatchedDisplay display;
  NoFonts fonts_;
  Platform platform_;
  // Comes after the members it is built from, and so is destroyed before them.
  Engine engine{files_, trace_, {audio_, display, fonts_, platform_}};
  Scene& scene = engine.scene;
};

TEST_F(Preloading, WhatIsShownComesFirstAndWhatIsHiddenMayWait) {
  PreloadPictures(engine, "room");
  PreloadPictures(engine, "room", Hidden::kLater);
  EXPECT_THAT(display.asked, ElementsAre(ElementsAre("backdrop.jpg", "lamp.png", "key.png"),
                                         ElementsAre("backdrop.jpg", "lamp.png")));
}

}  // namespace
}  // namespace ashenveil
