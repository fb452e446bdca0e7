/*
 * Turns scenes and the asset index into bytes and back. Fields lists the members of each record
 * once, and both Writer and Reader pass themselves to it as the visitor, so writing and reading
 * follow the same order. A file holds a mark, the fields and the checksum. DecodeRecord tests the
 * mark and the checksum before it reads any field, and then demands that the fields use up the
 * bytes exactly.
 */
#include "engine/scene_data.h"

#include <cstring>
#include <type_traits>

// Baked files are made on the machine that reads them, so numbers are stored as they lie in memory.
// A checksum at the end stands between a damaged file and the indices inside it.

namespace ashenveil {
namespace {

constexpr std::string_view kMagic = "AVB1";

uint64_t Checksum(std::string_view bytes) {
  // Starting from the size tells apart inputs that differ only in zeros at the end: one byte and
  // the same byte followed by a zero fill the same word, but start from 1 and 2.
  uint64_t sum = bytes.size();
  for (size_t at = 0; at < bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    // The last word may be short and is padded with zeros: of 20 bytes, the third round copies 4.
    std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
    // Rotation, xor and multiplication by an odd number can all be undone, so a change within a
    // single word always changes the sum.
    sum = ((sum << 23 | sum >> 41) ^ word) * 0x100000001b3;
  }
  return sum;
}

// These are stored as raw bytes and filled by memcpy, so a type added here must be trivially
// copyable and hold no pointers.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Vec> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, Color>;

// Hands the fields of a record to `visit`, in file order.
template <class Visit, class Record>
void Fields(Visit& visit, Record& r) {
  using T = std::remove_const_t<Record>;
  // A member left out of its list is neither written nor read, and has its default after loading.
  // Any change to a list or its order changes the format, so the files must be baked again.
  if constexpr (std::is_same_v<T, Key>) {
    visit(r.time, r.ease, r.value);
  } else if constexpr (std::is_same_v<T, TextStyle>) {
    visit(r.font, r.size, r.color, r.outline, r.outline_color, r.shadow, r.width, r.align, r.valign,
          r.line_spacing);
  } else if constexpr (std::is_same_v<T, Props>) {
    visit(r.pos, r.pos_z, r.scale, r.ang, r.alp, r.color, r.drawoff, r.visible, r.input, r.active,
          r.additive, r.drag, r.realdrag, r.drag_events_only, r.res, r.input_rect, r.input_polygon,
          r.crop, r.crop_input, r.follows, r.text, r.raw_text, r.style, r.max_length,
          r.grid_corner);
  } else if constexpr (std::is_same_v<T, RigPart>) {
    visit(r.name, r.parent, r.z, r.picture, r.text, r.style, r.additive, r.pos, r.scale, r.ang,
          r.alp, r.color);
  } else if constexpr (std::is_same_v<T, Track>) {
    visit(r.part, r.channel, r.keys);
  } else if constexpr (std::is_same_v<T, SubtitleCue>) {
    visit(r.time, r.text);
  } else if constexpr (std::is_same_v<T, Clip>) {
    visit(r.name, r.frames, r.tracks, r.subtitles);
  } else if constexpr (std::is_same_v<T, Rig>) {
    visit(r.parts, r.clips, r.bounds, r.crop, r.scale);
  } else if constexpr (std::is_same_v<T, ObjectData>) {
    visit(r.name, r.parent, r.kind, r.props, r.rig, r.clip, r.frame, r.playing, r.time);
    // No count is stored for the actions, so another slot changes the format too.
    for (auto& action : r.actions) visit(action);
  } else if constexpr (std::is_same_v<T, SceneData>) {
    visit(r.objects, r.rigs);
  } else if constexpr (std::is_same_v<T, Picture>) {
    visit(r.path, r.file, r.bounds);
  } else if constexpr (std::is_same_v<T, ParticleEffect>) {
    visit(r.name, r.picture, r.rate, r.burst, r.duration, r.prewarm, r.trail, r.additive, r.area,
          r.life, r.speed, r.direction, r.size, r.spin, r.gravity, r.growth, r.wander, r.alpha,
          r.color, r.end_color);
  } else {
    visit(r.pictures, r.effects);
  }
}

class Writer {
 public:
  // The comma fold runs from left to right, which keeps the bytes in the order of the list.
  void operator()(const auto&... fields) { (Put(fields), ...); }

  std::string Finish() && {
    // The sum is taken before it is appended, so it covers the mark and all fields but not itself.
    Put(Checksum(bytes_));
    return std::move(bytes_);
  }

 private:
  template <class T>
  void Put(const T& value) {
    if constexpr (Plain<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      // Fields calls this object again with the members, so nested records unfold down to plain
      // values, strings, lists and optionals.
      Fields(*this, value);
    }
  }
  void Put(const std::string& text) {
    Put(static_cast<uint32_t>(text.size()));
    bytes_ += text;
  }
  template <class T>
  void Put(const std::vector<T>& items) {
    Put(static_cast<uint32_t>(items.size()));
    for (const T& item : items) Put(item);
  }
  template <class T>
  void Put(const std::optional<T>& value) {
    Put(value.has_value());
    if (value) Put(*value);
  }

  std::string bytes_{kMagic};
};

// An overrun is remembered: from then on nothing more is taken and plain fields keep their values.
// So one call of TookAll at the end is enough.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  void operator()(auto&... fields) { (Take(fields), ...); }
  bool TookAll() const { return !overrun_ && rest_.empty(); }

 private:
  std::string_view Bytes(size_t count) {
    overrun_ = overrun_ || count > rest_.size();
    const std::string_view taken = rest_.substr(0, overrun_ ? 0 : count);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  size_t Count() {
    uint32_t count = 0;
    Take(count);
    // Every item takes at least one byte, so a count above the bytes left must be wrong. Refusing
    // it here keeps a list from being resized to billions of items.
    overrun_ = overrun_ || count > rest_.size();
    return overrun_ ? 0 : count;
  }

  template <class T>
  void Take(T& value) {
    if constexpr (Plain<T>) {
      const std::string_view bytes = Bytes(sizeof value);
      if (!overrun_) std::memcpy(&value, bytes.data(), sizeof value);
    } else {
      Fields(*this, value);
    }
  }
  void Take(std::string& text) { text = Bytes(Count()); }
  template <class T>
  void Take(std::vector<T>& items) {
    items.resize(Count());
    for (T& item : items) Take(item);
  }
  template <class T>
  void Take(std::optional<T>& value) {
    bool present = false;
    Take(present);
    if (present) Take(value.emplace());
  }

  std::string_view rest_;
  bool overrun_ = false;
};

template <class Record>
std::string EncodeRecord(const Record& record) {
  Writer writer;
  writer(record);
  return std::move(writer).Finish();
}

template <class Record>
std::optional<Record> DecodeRecord(std::string_view bytes) {
  uint64_t stored = 0;
  // The mark takes 4 bytes and the sum 8, so anything under 12 is refused before the sum is read
  // from the end.
  if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + sizeof stored)
    return std::nullopt;
  std::memcpy(&stored, bytes.data() + bytes.size() - sizeof stored, sizeof stored);
  bytes.remove_suffix(sizeof stored);
  if (stored != Checksum(bytes)) return std::nullopt;

  Reader reader(bytes.substr(kMagic.size()));
  Record record;
  reader(record);
  // Bytes left over are a failure as much as bytes lacking, as both mean that the layout does not
  // match.
  if (!reader.TookAll()) return std::nullopt;
  return record;
}

}  // namespace

std::string Encode(const SceneData& scene) { return EncodeRecord(scene); }
std::string Encode(const AssetIndex& index) { return EncodeRecord(index); }
std::optional<SceneData> DecodeScene(std::string_view bytes) {
  return DecodeRecord<SceneData>(bytes);
}
std::optional<AssetIndex> DecodeIndex(std::string_view bytes) {
  return DecodeRecord<AssetIndex>(bytes);
}

}  // namespace ashenveil
