/*
 * Turns audio into an Ogg Vorbis file in memory, and reads sound files back into samples, both
 * through libsndfile. Encoding feeds the samples to the library in blocks, while callbacks append
 * its output to a string. Once the encoder is closed and the string complete, the pages are walked
 * from the front and given a fixed serial number and a fresh checksum.
 */
#include "tools/bake/sound/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace ashenveil::bake::sound {
namespace {

constexpr double kQuality = 0.4;
// The encoder keeps a whole write on its stack.
constexpr size_t kFramesPerWrite = 4096;

// The layout of an Ogg page's header.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr uint32_t kChecksumPolynomial = 0x04C11DB7;
constexpr uint32_t kSerial = 1;

void PutWord(std::span<char> page, size_t at, uint32_t word) {
  for (size_t i = 0; i < 4; ++i) page[at + i] = static_cast<char>(word >> (8 * i));
}

// The page's checksum field must hold zero while this runs, because Ogg defines the sum that way.
// Bits go in from the highest down, starting from a sum of zero.
uint32_t Checksum(std::span<const char> page) {
  uint32_t sum = 0;
  for (char byte : page) {
    sum ^= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << 24;
    // The top bit, 0 or 1, decides by multiplication whether the polynomial is mixed in.
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * kChecksumPolynomial);
  }
  return sum;
}

// Adds the fixed header, its table of segment lengths and the segments themselves: lengths 255 and
// 10 give 27 + 2 + 265 = 294 bytes. The casts to unsigned matter, since a signed char would read
// 255 as -1.
size_t PageSize(std::span<const char> from_page) {
  const size_t segments = static_cast<uint8_t>(from_page[kSegmentCountAt]);
  size_t size = kSegmentCountAt + 1 + segments;
  for (char length : from_page.subspan(kSegmentCountAt + 1, segments)) {
    size += static_cast<uint8_t>(length);
  }
  return size;
}

// libsndfile draws the stream's serial number from the clock, and offers no way to choose it.
void FixSerial(std::span<char> stream) {
  while (stream.size() > kSegmentCountAt) {
    const std::span<char> page = stream.first(PageSize(stream));
    PutWord(page, kSerialAt, kSerial);
    PutWord(page, kChecksumAt, 0);
    PutWord(page, kChecksumAt, Checksum(page));
    stream = stream.subspan(page.size());
  }
}

// An Ogg stream is only ever appended to, so every position is its end.
SF_VIRTUAL_IO AppendToString() {
  static constexpr auto kEnd = [](void* bytes) -> sf_count_t {
    return std::ssize(*static_cast<std::string*>(bytes));
  };
  return {.get_filelen = kEnd,
          .seek = [](sf_count_t, int, void* bytes) { return kEnd(bytes); },
          .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
          .write =
              [](const void* data, sf_count_t count, void* bytes) {
                static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), count);
                return count;
              },
          .tell = kEnd};
}

}  // namespace

std::string EncodeOgg(const Audio& audio) {
  // Declared before the file so that it outlives it: closing the encoder, even after an exception,
  // still appends here.
  std::string bytes;
  SF_VIRTUAL_IO io = AppendToString();
  SF_INFO format{.samplerate = kSampleRate,
                 .channels = audio.channels,
                 .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double quality = kQuality;
  // Must be set before the first samples are written.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (size_t frame = 0; frame < audio.Frames(); frame += kFramesPerWrite) {
    const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, audio.Frames() - frame));
    if (sf_writef_float(file.get(), &audio.samples[frame * audio.channels], count) != count) {
      throw std::runtime_error(sf_strerror(file.get()));
    }
  }
  file.reset();  // writes the last pages
  // Needs the finished stream, since a page cut short would send the walk past the end.
  FixSerial(bytes);
  return bytes;
}

Audio DecodeFile(const std::filesystem::path& path, int& rate) {
  SF_INFO format{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &format),
                                                     sf_close);
  if (!file) throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
  Audio audio{.channels = format.channels};
  audio.samples.resize(static_cast<size_t>(format.frames) * format.channels);
  // Shrinks to the frames really read, which can be fewer than the header promised.
  audio.samples.resize(
      static_cast<size_t>(sf_readf_float(file.get(), audio.samples.data(), format.frames)) *
      format.channels);
  rate = format.samplerate;
  return audio;
}

}  // namespace ashenveil::bake::sound
