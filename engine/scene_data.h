#pragma once

// What the bake writes and the engine reads: scenes, clips, pictures and particles.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/keys.h"
#include "engine/text.h"

namespace ashenveil {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kLastFrame = 999;

enum class Kind : uint8_t {
  kHolder,
  kSprite,
  kClip,
  kVideo,
  kText,
  kTextEdit,
  kTimer,
  kParticles,
  kGrid,
};

// The handlers of an object.
enum class Slot : uint8_t {
  kDown,
  kUp,
  kEnter,
  kLeave,
  kDragStart,
  kDrag,
  kDrop,
  kTextEnter,
  kTimerEnd,
};
inline constexpr size_t kSlotCount = 9;

// The plain properties of an object.
struct Props {
  Vec pos;
  double pos_z = 0;
  Vec scale{1, 1};
  double ang = 0;
  double alp = 1;
  Color color;
  Vec drawoff;
  bool visible = true;
  bool input = true;
  bool active = true;
  bool additive = false;

  bool drag = false;
  bool realdrag = true;           // drops at release; otherwise at the next press
  bool drag_events_only = false;  // the engine does not move it

  std::string res;  // a picture's resource path, or the name of a particle effect
  std::optional<Rect> input_rect;
  std::vector<Vec> input_polygon;
  std::optional<Rect> crop;
  bool crop_input = false;
  std::string follows;  // the part of the parent's clip that carries this object

  std::string text;  // a key of the string tables, or markup when `raw_text` is set
  bool raw_text = false;
  TextStyle style;
  int max_length = 16;  // characters that a text edit takes

  Vec grid_corner;  // how much of a grid's picture each corner takes
};

// One moving piece of a clip object or a video: a picture, a caption, or just a joint.
struct RigPart {
  std::string name;
  int parent = -1;  // an earlier part; transform, alpha and colour pass down
  double z = 0;     // drawing order within the whole rig, ties by list order
  std::string picture;
  std::string text;  // a key of the string tables
  TextStyle style;
  bool additive = false;

  // The pose wherever a clip has no track.
  Vec pos;
  Vec scale{1, 1};
  double ang = 0;
  double alp = 1;
  Color color;
};

struct Track {
  int part = 0;
  Channel channel = Channel::kPos;  // position, scale, angle, alpha or colour
  Keys keys;
};

// From this time on the subtitle shows that key; an empty key hides it.
struct SubtitleCue {
  double time = 0;
  std::string text;
};

struct Clip {
  std::string name;
  int frames = 1;  // frame n shows the time n / 60
  std::vector<Track> tracks;
  std::vector<SubtitleCue> subtitles;
};

// The parts and clips of a clip object. A video is a rig with one clip.
struct Rig {
  std::vector<RigPart> parts;
  std::vector<Clip> clips;
  Rect bounds;               // its size and hit area
  std::optional<Rect> crop;  // the frame of a video
  double scale = 1;          // of everything above; 0.5 for a video that the game doubles
};

struct ObjectData {
  std::string name;
  std::string parent;  // an earlier object, one of the engine's roots, or empty for detached
  Kind kind = Kind::kHolder;
  Props props;
  std::array<std::string, kSlotCount> actions;  // by Slot: `module.Operation(literal, ...)`

  int rig = -1;      // index into the scene's rigs
  std::string clip;  // the clip it shows at first
  int frame = 0;
  bool playing = false;  // a clip or video loops, particles emit, from the start
  double time = 0;       // of a timer
};

// All objects of one folder, baked into "<folder>/scene.bin".
struct SceneData {
  std::vector<ObjectData> objects;
  std::vector<Rig> rigs;
};

struct Picture {
  std::string path;  // the resource path: "assets/levels/level/rm_park/spr_park_gate"
  std::string file;  // "assets/....png" or ".jpg"; several paths may share one file
  Rect bounds;       // where it lies about its object's origin, in field units
};

// Pairs are [least, most], drawn anew for each particle, unless said otherwise.
struct ParticleEffect {
  std::string name;
  std::string picture;
  double rate = 10;      // a second
  int burst = 0;         // at the start
  double duration = 0;   // of the emitting; 0 goes on until stopped
  bool prewarm = false;  // starts as if it had been running
  bool trail = false;    // particles stay behind when the object moves
  bool additive = true;
  Rect area;  // where they are born
  Vec life{1, 1};
  Vec speed;
  Vec direction{0, 2 * kPi};
  Vec size{10, 10};
  Vec spin;
  Vec gravity;        // x and y
  double growth = 1;  // the size at the end, as a part of the size at birth
  double wander = 0;  // how far they sway from their path
  double alpha = 1;   // at their brightest; they fade in and out
  Color color;
  Color end_color;
};

// Every picture and particle effect, baked into "assets/index.bin".
struct AssetIndex {
  std::vector<Picture> pictures;
  std::vector<ParticleEffect> effects;
};

std::string Encode(const SceneData& scene);
std::string Encode(const AssetIndex& index);

// Nothing for damaged bytes.
std::optional<SceneData> DecodeScene(std::string_view bytes);
std::optional<AssetIndex> DecodeIndex(std::string_view bytes);

}  // namespace ashenveil
