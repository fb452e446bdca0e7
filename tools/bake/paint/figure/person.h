#pragma once

#include <functional>

#include "tools/bake/paint/stroke.h"

namespace ashenveil::bake {

struct Mood {
  double smile;  // negative for a turned-down mouth
  double worry;  // lifts the brows' inner ends; negative knits them
  double wide;   // how far the eyes are open, 1 at rest
  bool gasping = false;
  double frown = 0;   // draws the brows down over the eyes; negative raises them high
  double lid = 0;     // how far the upper lids hang over the irises, up to 1
  double squint = 0;  // how far the cheeks push the lower lids up, up to 1
  double smirk = 0;   // lifts the corner of the mouth on the figure's left and drops the other
  double teeth = 0;   // parts the lips on the teeth: a grin when smiling, else clenched
  double tilt = 0;    // degrees that the head tips with the mood
  Vec gaze;           // where the eyes look, in units of the face: x to the right, y down
};

// What a hand does at the end of its forearm.
enum class Hand {
  kOpen,     // fingers straight, the palm flat
  kRelaxed,  // hanging at rest, the fingers together and a little curled
  kGrip,     // closed round whatever the figure holds
  kFist,     // clenched
  kLoose,    // loosely closed, the forefinger curled apart from the others: a chin rests on it
  kPoint,    // the forefinger out, the others curled
  kHip,      // bent back at the wrist, the knuckles on the hip
  kClaw,     // the fingers spread and hooked at their tips, as a hand that casts a spell
};

// Which way a figure faces: 0 towards the viewer, 1 in profile to the right, -1 to the left.
// Features move round the head by the sine of a quarter turn, widths shrink by its cosine.
struct Turn {
  explicit Turn(double amount = 0);
  double amount;
  double across;  // the sine: how far the middle of the face has come round
  double width;   // the cosine: how wide a front-facing thing still looks
  double side;    // 1 when facing right, -1 when facing left, 1 when front on
};

// A character of media/characters.yaml, as one stroke shows it.
struct Person {
  explicit Person(Stroke& by);

  Material MaterialAt(std::string_view key, const Material& fallback) const;
  // Paints one of the character's own drawings; strokes without a material are of its hair.
  // `around`, when given, paints each run of hair strokes and each run of others, in order.
  using Around = std::function<void(bool hair, const std::function<void()>& paint)>;
  void PaintOwn(std::string_view key, const Around& around = {}) const;
  // Whether any stroke of that drawing is of hair.
  bool HairIn(std::string_view key) const;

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
  Turn body;  // of the torso, hips and feet
  Turn head;  // of the face, which may look elsewhere than the body
  Rgba rim;   // the scene's light, catching the edge that is turned from the key light
  // From 0 for a figure at a speaker's size or larger to 1 for one seen small across a place: its
  // head grows, and the eyes, brows and mouth within it grow and darken, to stay readable.
  double far = 0;
  // Towards the key light, which is high on the figure's left, in the coordinates that the limb
  // being painted is drawn in; each limb sets it before it paints.
  mutable Vec light{-0.75, -0.66};
  mutable Vec lit_side{-1, 0};  // the same for the light that comes level from the left
  // Paints what the hand being painted holds, in that hand's coordinates; empty when it holds
  // nothing.
  mutable std::function<void()> held;
  // Paints only the curled fingers and thumb of a closed hand, which lie over what it holds.
  mutable bool fingers_only = false;
  // Paints a closed hand's palm without its fingers, which a clip lays over what it carries.
  mutable bool bare_palm = false;
  // Degrees that the torso is tipped over the leg that bears the weight, and the stride's.
  mutable double lean = 0;
  mutable double stride = 0;
  // Of that, the degrees that the pose leans the body, as in a lunge or a stoop.
  mutable double leaning = 0;
  // Whether the arm being painted has turned to stone: bare to above the elbow, where its sleeve
  // is pushed up, grey and cracked from the hand, and veined where the skin still holds out.
  mutable bool stone = false;
  // Whether the whole figure is a statue, whose stone darkens at the edge of each piece it is
  // painted in: its sleeves run on past the joint they grow from, and are cut back to it by
  // `ArmReach` once the stone has weathered, so that the joint shows no edge of its own.
  mutable bool statue = false;
  // Carries the head's frame into that of the hair hanging behind it, which swings back nearer
  // plumb than a tipped head: the face's outline, brought along, is where the hair gives way to it.
  mutable Transform face_in_hair{};
  // How much higher than the collar's neck the head is set, in the figure's units: a head drawn
  // smaller than a bust's sits on a longer neck.
  mutable double neck_lift = 0;
};

// Rounds a painted shape of `base` colour: a lit edge towards the light, a core shadow along the
// other side and, outside that, a thin rim of the scene's light.
void Model(const Person& person, const Path& shape, Rgba base, double size, bool skin = false);
// Paints a solid piece of dress with an outline that the light breaks on its lit side; only the
// part of the outline within `inked_within` is drawn, when it is given.
void Dress(const Person& person, const Path& shape, const Material& cloth, const Finish& finish,
           const Path* inked_within = nullptr);
// A limb round a smooth spine through `knots`, as wide at each knot as `widths` says, between
// them easing from one width to the next, with round ends.
Path Tapered(const Points& knots, const std::vector<double>& widths);

// About the middle of the face, which is 70 units wide and 92 high. The face turns by `head`.
void PaintHead(const Person& person);
void PaintHair(const Person& person);         // what lies behind the head
void PaintHangingHair(const Person& person);  // the same, in the frame of the hair's own swing
void PaintShutEyes(const Person& person);
void PaintOpenMouth(const Person& person);

// On an adult frame of middling build, standing on the origin.
void PaintBody(const Person& person);
// Each hangs straight down from its joint. `knee` eases it, positive to +x: forward for a
// turned figure, outward for one front on; `fold` is the degrees that the shin folds back at the
// knee, about `kKnee`.
void PaintLeg(const Person& person, double knee = 0, double fold = 0);
void PaintUpperArm(const Person& person);
// `bend` is the elbow's angle, positive when the forearm swings outwards.
void PaintForearm(const Person& person, Hand hand, double bend);

// What of an upper arm (`forearm` false) or a forearm is kept of its picture, in its own
// coordinates: all below the round top of its sleeve where it grows from the joint above it.
Path ArmReach(const Person& person, bool forearm);

inline constexpr Vec kNeck{0, -420};
inline constexpr Vec kShoulder{48, -383};
inline constexpr Vec kHip{20, -240};
inline constexpr Vec kKnee{1, 112};  // from the hip, in the leg's own coordinates
inline constexpr double kUpperArmLength = 86;
inline constexpr double kForearmLength = 92;  // to the palm

// An outline that is known to be sound.
inline Path Outline(std::string_view svg_path) { return ParseSvgPath(svg_path).value(); }
// Skin is shaded towards red; the violet of other shadows would make it look dead.
inline Rgba Flushed(Rgba skin, double depth) {
  return Mix(skin, {skin.r * 0.62, skin.g * 0.36, skin.b * 0.38}, depth);
}

}  // namespace ashenveil::bake
