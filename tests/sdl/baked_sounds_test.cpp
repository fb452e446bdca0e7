/*
 * Decodes the baked .ogg files under the program's assets folder to their end and checks that the
 * loudest sample of each lies between audible and full scale.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sdl/desktop.h"
#include "engine/sdl/sound_stream.h"

namespace ashenveil {
namespace {

namespace fs = std::filesystem;

constexpr float kAudible = 0.02F;

// As the game hears them: after the lossy coding, and recordings too.
TEST(BakedSounds, NoneIsSilentOrClips) {
  int count = 0;
  for (const auto& file : fs::recursive_directory_iterator(ProgramFolder() + "assets")) {
    if (file.path().extension() != ".ogg") continue;
    SCOPED_TRACE(file.path());
    ++count;
    const auto stream = SoundStream::Open(
        (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str(), /*loop=*/false);
    ASSERT_TRUE(stream);
    float peak = 0;
    while (const auto sample = stream->Next()) {
      // Either side may hold the peak, and a swing below zero counts like one above.
      for (const float side : {sample->left, sample->right}) peak = std::max(peak, std::abs(side));
    }
    EXPECT_GT(peak, kAudible);
    EXPECT_LT(peak, 1);
  }
  // Without this, an empty folder would pass.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace ashenveil
