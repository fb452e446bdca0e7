/*
 * Turns a sound file held in memory into stereo samples at the output rate, decoding it with
 * libsndfile as they are asked for. Open refuses a cut Ogg file and hands out a stream only if the
 * decoder accepted the bytes. Next walks through the decoded frames and blends the two around the
 * current place; when the block runs out, Refill decodes another, going back to the start if the
 * sound loops.
 */
#include "engine/sdl/sound_stream.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

// A file's bytes, as the decoder wants to be given them.
struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    return Of(self).position = std::clamp<sf_count_t>(from + offset, 0, Length(self));
  }
  static sf_count_t Read(void* into, sf_count_t wanted, void* self) {
    // The position is kept between 0 and the length, so what is left is never negative; at the end
    // the count is 0.
    const sf_count_t count = std::min(wanted, Length(self) - Tell(self));
    std::memcpy(into, Of(self).bytes.data() + Tell(self), count);
    Of(self).position += count;
    return count;
  }

  std::string bytes;
  sf_count_t position = 0;
};

// Whether bytes that begin as an Ogg stream are whole pages, the last of which ends a stream. The
// decoder would play a file cut short up to the cut, as if it were over.
bool IsWholeOgg(std::string_view bytes) {
  constexpr size_t kHeader = 27;
  constexpr unsigned char kLastPage = 0x04;
  size_t at = 0;
  bool ended = false;
  while (at + kHeader <= bytes.size() && bytes.substr(at, 4) == "OggS") {
    const auto byte = [&](size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const size_t segments = byte(kHeader - 1);
    if (at + kHeader + segments > bytes.size()) return false;
    size_t body = 0;
    // The header is followed by a table of segment sizes, then the segments: sizes of 255 and 10
    // make a page of 27 + 2 + 265 = 294 bytes. A cut body puts `at` past the end, which fails the
    // last test.
    for (size_t segment = 0; segment < segments; ++segment) body += byte(kHeader + segment);
    ended = (byte(5) & kLastPage) != 0;
    at += kHeader + segments + body;
  }
  return ended && at == bytes.size();
}

class DecodingStream : public SoundStream {
 public:
  DecodingStream(std::string bytes, bool loop, double pitch)
      : file_{std::move(bytes)}, loop_(loop) {
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr,
                         MemoryFile::Tell};
    // The decoder keeps a pointer to file_, so the stream must not move in memory, and file_ is
    // declared before decoder_ to outlive it.
    decoder_.reset(sf_open_virtual(&access, SFM_READ, &format_, &file_));
    // A 22050 Hz file at pitch 1 gives a step of 0.5: two output samples to a file sample.
    step_ = format_.samplerate * std::clamp(pitch, kLowestPitch, kHighestPitch) / kOutputRate;
  }

  bool Playable() const { return decoder_ && format_.channels <= 2 && format_.samplerate > 0; }

  std::optional<StereoSample> Next() override {
    // between_ starts at 1, so the first call loads a frame. A step over 1 can pass several frames
    // in one call.
    for (; between_ >= 1; between_ -= 1) {
      if (next_ == decoded_ && !Refill()) return std::nullopt;
      const float* frame = &block_[next_++ * format_.channels];
      earlier_ = later_;
      // With one channel both indexes are 0, so mono sounds on both sides.
      later_ = {frame[0], frame[format_.channels - 1]};
    }
    const auto part = static_cast<float>(between_);
    between_ += step_;
    return StereoSample{std::lerp(earlier_.left, later_.left, part),
                        std::lerp(earlier_.right, later_.right, part)};
  }

 private:
  static constexpr size_t kBlockFrames = 1024;
  static constexpr double kLowestPitch = 0.25;
  static constexpr double kHighestPitch = 4;

  bool Refill() {
    const auto read = [this] {
      return sf_readf_float(decoder_.get(), block_.data(), kBlockFrames);
    };
    next_ = 0;
    decoded_ = read();
    // If the file holds no frames, the second read is empty too and the stream ends instead of
    // looping forever.
    if (decoded_ <= 0 && loop_ && sf_seek(decoder_.get(), 0, SEEK_SET) == 0) decoded_ = read();
    return decoded_ > 0;
  }

  MemoryFile file_;
  bool loop_;
  SF_INFO format_{};
  Handle<SNDFILE, sf_close> decoder_;

  std::array<float, 2 * kBlockFrames> block_{};
  sf_count_t decoded_ = 0;
  sf_count_t next_ = 0;

  // The output lies between two of the file's samples, `between_` of the way; it moves on by
  // `step_` file samples an output sample.
  StereoSample earlier_;
  StereoSample later_;
  double between_ = 1;
  double step_ = 1;
};

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Open(std::string file, bool loop, double pitch) {
  if (file.starts_with("OggS") && !IsWholeOgg(file)) return nullptr;
  auto stream = std::make_unique<DecodingStream>(std::move(file), loop, pitch);
  return stream->Playable() ? std::move(stream) : nullptr;
}

}  // namespace ashenveil
