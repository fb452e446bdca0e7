#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sdl/desktop.h"
#include "engine/sdl/picture_file.h"
#include "engine/sdl/sound_stream.h"

namespace ashenveil {
namespace {

namespace fs = std::filesystem;

// The bytes of the first baked asset with that extension.
std::string FirstBaked(const std::string& extension) {
  for (const auto& file : fs::recursive_directory_iterator(ProgramFolder() + "assets")) {
    if (file.path().extension() == extension) {
      return (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    }
  }
  ADD_FAILURE() << "no baked " << extension;
  return "";
}

// A file cut short must not pass for a whole one, whatever the decoder makes of the rest.
TEST(DamagedAssets, APictureCutShortIsRefused) {
  for (const char* extension : {".jpg", ".png"}) {
    SCOPED_TRACE(extension);
    const std::string whole = FirstBaked(extension);
    ASSERT_TRUE(ReadPicture(whole));
    for (const size_t kept : {whole.size() / 2, whole.size() * 9 / 10}) {
      EXPECT_FALSE(ReadPicture(whole.substr(0, kept))) << kept << " of " << whole.size();
    }
  }
}

// The decoder is strict with what it warns of, and no picture of the game's own may set it off.
TEST(DamagedAssets, EveryBakedPhotoReadsWhole) {
  int count = 0;
  for (const auto& file : fs::recursive_directory_iterator(ProgramFolder() + "assets")) {
    if (file.path().extension() != ".jpg") continue;
    ++count;
    EXPECT_TRUE(ReadPicture((std::ostringstream() << std::ifstream(file.path()).rdbuf()).str()))
        << file.path();
  }
  EXPECT_GT(count, 0);
}

TEST(DamagedAssets, ASoundCutShortIsRefused) {
  const std::string whole = FirstBaked(".ogg");
  ASSERT_TRUE(SoundStream::Open(whole, false));
  // Where a page of the stream begins, the cut looks like the end of a shorter file.
  const size_t last_page = whole.rfind("OggS");
  ASSERT_GT(last_page, 0);
  for (const size_t kept : {whole.size() / 2, last_page, whole.size() - 1}) {
    EXPECT_FALSE(SoundStream::Open(whole.substr(0, kept), false)) << kept << " of " << whole.size();
  }
  EXPECT_FALSE(SoundStream::Open(whole + "more", false));
}

}  // namespace
}  // namespace ashenveil
