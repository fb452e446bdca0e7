#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ashenveil {

inline constexpr int kOutputRate = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

// A sound file, decoded a little at a time as it plays. Long tracks thus start at once, may
// overlap, and take no more memory than their files.
class SoundStream {
 public:
  // Nothing for damaged bytes. A pitch over 1 plays the file faster.
  static std::unique_ptr<SoundStream> Open(std::string file, bool loop, double pitch = 1);

  virtual ~SoundStream() = default;
  // At the output rate; nothing once the sound is over.
  virtual std::optional<StereoSample> Next() = 0;
};

}  // namespace ashenveil
