#pragma once

#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {

struct Mood {
  double smile;  // negative for a turned-down mouth
  double worry;  // lifts the brows' inner ends; negative knits them
  double wide;   // how far the eyes are open, 1 at rest
  bool gasping = false;
};

// A character of media/characters.yaml, as one stroke shows it.
struct Person {
  explicit Person(Stroke& by);

  Material MaterialAt(std::string_view key, const Material& fallback) const;
  // Paints one of the character's own drawings; strokes without a material are of its hair.
  void PaintOwn(std::string_view key) const;

  Stroke& stroke;
  Source looks;
  Mood mood;
  bool from_behind;
  bool feminine;
  double age;  // from 0, smooth, to 1, deeply lined
  double build;
  double stature;
  Rgba skin;
  Material hair;
};

// About the middle of the face, which is 70 units wide and 92 high.
void PaintHead(const Person& person);
void PaintShutEyes(const Person& person);
void PaintOpenMouth(const Person& person);

// On an adult frame of middling build, standing on the origin.
void PaintBody(const Person& person);
// Each hangs straight down from its joint.
void PaintLeg(const Person& person);
void PaintUpperArm(const Person& person);
void PaintForearm(const Person& person);

inline constexpr Vec kNeck{0, -420};
inline constexpr Vec kShoulder{45, -381};
inline constexpr Vec kHip{20, -240};
inline constexpr double kUpperArmLength = 86;
inline constexpr double kForearmLength = 92;  // to the palm

// An outline that is known to be sound.
inline Path Outline(std::string_view svg_path) { return ParseSvgPath(svg_path).value(); }
// Skin is shaded towards red; the violet of other shadows would make it look dead.
inline Rgba Flushed(Rgba skin, double depth) {
  return Mix(skin, {skin.r * 0.62, skin.g * 0.36, skin.b * 0.38}, depth);
}

}  // namespace ashenveil::bake
