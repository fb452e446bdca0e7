// The jointed figure: its skeleton, its poses, and the brushes that paint it whole.

#include "tools/bake/paint/figure/figure.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/figure/person.h"
#include "tools/bake/paint/noise.h"

namespace ashenveil::bake {
namespace {

constexpr double kAdultHeight = 520;
constexpr Vec kFaceFromNeck{0, -49};

// Degrees away from the body: at the shoulder, and then further at the elbow.
struct Arm {
  double shoulder;
  double elbow;
};

// Degrees that the thigh swings forward from plumb (outward, for a figure front on), and then
// that the shin folds back from the thigh's line at the knee.
struct Leg {
  double hip;
  double knee;
};

struct Pose {
  // Hanging at rest, the arms bend a little at the elbows and the hands come in to the thighs.
  // Not in step: on the side that bears the weight the elbow clears the hip that juts out and
  // the forearm comes back in to it; the other arm hangs nearer straight.
  Arm left{6, -16};
  Arm right{15, -33};
  double head = 0;
  double stride = 0;
  // An open hand on an arm that hangs is drawn relaxed, its fingers curled (see `AddArm`).
  Hand hand_left = Hand::kRelaxed;
  Hand hand_right = Hand::kRelaxed;
  // Degrees that the right leg stands out from the left when the figure is not striding: at
  // rest the weight sits on one leg.
  double rest = 4;
  // The forearms go behind the back, as when the wrists are tied there.
  bool behind = false;
  // Degrees that the whole body above the hips leans the way the figure faces.
  double lean = 0;
  // Set, the legs take these in place of a stride or the rest's stance; the figure then sinks
  // until the lower foot is on the ground, unless it is `aloft`, hanging clear of it.
  std::optional<Leg> leg_left;
  std::optional<Leg> leg_right;
  bool aloft = false;
};

// The value that `where` names, or `usual` when it is absent; a mistake is reported at `where`,
// or else at `context`.
template <class Value>
const Value& Pick(const Library::Shelf<Value>& shelf, const Source& where, const Source& context,
                  const char* key, const std::string& usual) {
  const std::string name = where ? where.Text() : usual;
  const auto found = shelf.find(name);
  if (found == shelf.end()) {
    std::string known;
    for (const auto& [other, value] : shelf) known += (known.empty() ? "" : " ") + other;
    (where ? where : context)
        .Fail("unknown " + std::string(key) + " '" + name + "' (one of: " + known + ")");
  }
  return found->second;
}

template <class Value>
const Value& Pick(const Library::Shelf<Value>& shelf, const Stroke& stroke, const char* key,
                  const std::string& usual) {
  return Pick(shelf, stroke[key], stroke.keys(), key, usual);
}

const Library::Shelf<Hand>& Hands() {
  static const Library::Shelf<Hand> kHands{{"open", Hand::kOpen}, {"grip", Hand::kGrip},
                                           {"fist", Hand::kFist}, {"point", Hand::kPoint},
                                           {"hip", Hand::kHip},   {"claw", Hand::kClaw}};
  return kHands;
}

constexpr Hand kOpen = Hand::kOpen;
constexpr Hand kGrip = Hand::kGrip;
constexpr Hand kFist = Hand::kFist;

// clang-format off
Pose PoseOf(const Stroke& stroke, bool feminine) {
  static const Library::Shelf<Pose> kPoses{
      {"stand", {}},
      {"clasp", {{10, -62}, {10, -66}, -2, 0, kGrip, kGrip}},
      {"hips", {{38, -84}, {38, -84}, 2, 0, Hand::kHip, Hand::kHip}},
      {"give", {.right = {24, 62}, .head = -3}},
      {"point", {.right = {78, 10}, .hand_right = Hand::kPoint}},
      {"wave", {.right = {52, 112}, .head = 3}},
      {"raise", {{135, 25}, {135, 25}}},
      {"plead", {{8, -148}, {8, -148}, 5}},
      {"fear", {{30, -178}, {35, 125}, 7}},
      // The wrists tied behind the back: the elbows stand out and the forearms go behind.
      {"bound", {{7, -52}, {7, -52}, -8, 0, kFist, kFist, 0, true}},
      {"walk", {{20, -22}, {14, 24}, 0, 11}},
      {"run", {{48, -75}, {30, 95}, -4, 22, kFist, kFist}},
      // A thing held out in front at the waist, as a lantern, a rope's end or a tool.
      {"hold", {.right = {16, 72}, .hand_right = kGrip}},
      // Both hands closed on one thing before the chest: a rope, a crossbow, a rail.
      {"grip", {{30, -100}, {34, 54}, -2, 0, kGrip, kGrip}},
      {"reach", {.right = {96, -14}, .head = -4}},
      // Thinking: the forearm folded up tight so the knuckles of a loose fist rest against the
      // chin, the other arm across the waist.
      {"chin", {{14, -70}, {-56, -140}, 6, 0, kFist, Hand::kLoose}},
      {"fold", {{16, -118}, {16, -112}, 0, 0, kFist, kFist}},
      {"shrug", {{34, 96}, {34, 96}, 6}},
      {"shake_fist", {{12, -30}, {30, 128}, -3, 0, kFist, kFist}},
      {"heart", {{16, -160}, {16, -160}, 9}},
      // The duel: a thrust with the weight driven onto the bent front knee and the back leg
      // straight, and a guard, crouched on both knees with the blade held up before the body.
      {"lunge", {.left = {34, -70}, .right = {82, 6}, .head = -6, .hand_left = kFist,
                 .hand_right = kGrip, .lean = 14, .leg_left = Leg{44, 44},
                 .leg_right = Leg{-30, 0}}},
      {"guard", {.left = {22, -96}, .right = {40, 78}, .head = -3, .hand_left = kFist,
                 .hand_right = kGrip, .lean = 6, .leg_left = Leg{31, 60},
                 .leg_right = Leg{-24, 10}}},
      // A bow drawn: the far arm straight out to the target, the near elbow raised behind in line
      // with the arrow and its hand drawn back to the cheek, the feet set apart and the body upright between them.
      {"draw", {.left = {122, 148}, .right = {92, -4}, .head = -2, .hand_left = kFist,
                .hand_right = kGrip, .lean = -3, .leg_left = Leg{18, 10},
                .leg_right = Leg{-14, 0}}},
      // Hanging by both hands from a rope or a ledge, the legs swinging apart below.
      {"hang", {.left = {170, 4}, .right = {164, 8}, .head = 6, .hand_left = kGrip,
                .hand_right = kGrip, .lean = -4, .leg_left = Leg{30, 50},
                .leg_right = Leg{-16, 24}, .aloft = true}},
      // Bent from the hips over a pot or a table, the hands out over it and the knees easing.
      {"stoop", {.left = {-16, -26}, .right = {34, 20}, .head = -4, .lean = 30,
                 .leg_left = Leg{10, 16}, .leg_right = Leg{-4, 10}}},
      // A spell thrown: one hand flung up and forward, its fingers hooked, the other clenched.
      {"cast", {.left = {30, -60}, .right = {118, -22}, .head = -5, .hand_left = kFist,
                .hand_right = Hand::kClaw, .lean = 9, .leg_left = Leg{14, 16},
                .leg_right = Leg{-10, 2}}}};
  Pose pose = Pick(kPoses, stroke, "pose", "stand");
  // A speaker, standing idle and large before the player, does not let both arms hang: a man
  // rests the knuckles of his left hand on his hip, a woman lays hers at her waist, unless the
  // hands are told what to do. Small figures in a place keep their arms at rest, as they walk
  // and as their clips turn them from there.
  constexpr double kSpeaker = 600;
  const bool idle = (!stroke["pose"] || stroke["pose"].Text() == "stand") &&
                    stroke.Length("height", kAdultHeight) >= kSpeaker;
  if (idle && !stroke["hands"] && !stroke["grasp"] && !stroke["arms"]["left"]) {
    pose.left = feminine ? Arm{14, -80} : Arm{34, -80};
    pose.hand_left = feminine ? kOpen : Hand::kHip;
  }
  // Nor does the other hand hang out of sight below the words: it comes up open before the
  // chest, as one talking does, unless it carries something.
  if (idle && !stroke["grasp"] && !stroke["holds"] && !stroke["arms"]["right"]) {
    pose.right = Arm{12, 126};
  }
  if (stroke["holds"]) pose.hand_right = kGrip;
  if (const Source arms = stroke["arms"]) {
    arms.AllowOnly({"left", "right"});
    for (const auto& [side, angles] : arms.Entries()) {
      const Vec read = angles.Point();
      (side == "left" ? pose.left : pose.right) = {read.x, read.y};
    }
  }
  if (const Source legs = stroke["legs"]) {
    legs.AllowOnly({"left", "right"});
    for (const auto& [side, angles] : legs.Entries()) {
      const Vec read = angles.Point();
      (side == "left" ? pose.leg_left : pose.leg_right) = Leg{read.x, read.y};
    }
  }
  pose.lean += stroke["lean"].Number(0);
  if (const Source hands = stroke["hands"]) {
    const bool both = hands.IsScalar();
    if (!both && hands.Items().size() != 2) hands.Fail("expected a hand, or [left, right]");
    pose.hand_left = Pick(Hands(), both ? hands : hands.Items()[0], hands, "hand", "open");
    pose.hand_right = Pick(Hands(), both ? hands : hands.Items()[1], hands, "hand", "open");
  }
  // A hand that closes round a thing carried on it by a clip's part, whatever else it would do.
  // One that is `carried` has its curled fingers painted apart, by the clip.
  for (const char* key : {"grasp", "carried"}) {
    const Source grasp = stroke[key];
    if (!grasp) continue;
    const std::string side = grasp.Text();
    if (side != "left" && side != "right" && side != "both") {
      grasp.Fail("expected left, right or both");
    }
    if (side != "right") pose.hand_left = kGrip;
    if (side != "left") pose.hand_right = kGrip;
  }
  // Arms posed alike are not held as a mirror holds them: the right one a little higher and
  // more bent, so that the figure does not stand as a cut-out folded down its middle.
  if (!pose.behind && pose.left.shoulder == pose.right.shoulder &&
      pose.left.elbow == pose.right.elbow && !stroke["arms"]) {
    pose.right.shoulder += 5;
    pose.right.elbow += pose.right.elbow < 0 ? -6 : 6;
  }
  pose.head += stroke["tilt"].Number(0);
  return pose;
}

const Mood& MoodOf(const Stroke& stroke, const Source& looks) {
  // smile, worry, wide, gasping, then frown, lid, squint, smirk, teeth, tilt, gaze.
  static const Mood kCalm{0.45, 0.1, 1};
  static const Mood kHappy{1.25, 0.2, 0.92, false, -0.3, 0, 0.75, 0, 0.8, 3};
  static const Mood kSad{-0.85, 1.35, 0.85, false, 0, 0.45, 0.1, 0, 0, 6, {0, 1.3}};
  static const Mood kWorried{-0.4, 1.05, 1.05, false, 0, 0, 0.15, 0, 0, 3};
  static const Mood kStern{-0.35, -0.6, 0.92, false, 0.55, 0.3};
  static const Mood kAngry{-0.85, -1.3, 0.92, false, 1, 0.1, 0.35};
  static const Mood kAfraid{-0.8, 1.6, 1.4, true, -0.6, 0, 0, 0, 0, -3};
  static const Mood kSurprised{-0.1, 0.5, 1.35, true, -1.1};
  static const Mood kAsleep{0.2, 0.3, 0};
  static const Mood kFurious{-1.1, -1.9, 1.05, true, 1.3, 0, 0.3, 0, 1};
  static const Mood kSly{0.75, -0.5, 0.82, false, 0.25, 0.5, 0.35, 1, 0, -5, {1.6, 0}};
  static const Mood kNeutral{0.3, 0, 1};
  static const Mood kSmile{1.05, 0.2, 0.95, false, -0.15, 0, 0.45, 0, 0, 2};
  static const Library::Shelf<Mood> kMoods{
      {"calm", kCalm},       {"happy", kHappy},   {"sad", kSad},         {"worried", kWorried},
      {"stern", kStern},     {"angry", kAngry},   {"afraid", kAfraid},   {"surprised", kSurprised},
      {"asleep", kAsleep},   {"furious", kFurious}, {"sly", kSly},
      // The plain words for the same faces.
      {"neutral", kNeutral}, {"smile", kSmile},   {"worry", kWorried},   {"fear", kAfraid},
      {"anger", kAngry},     {"surprise", kSurprised}};
  return Pick(kMoods, stroke, "mood", looks["mood"].Text("calm"));
}
// clang-format on

// How far round a view is turned, and whether it is drawn as the mirror image of its right-hand
// twin: a figure turned to the left still gestures with the arm on the side it faces.
struct View {
  double amount;
  bool mirrored;
};

View ViewOf(const Source& where) {
  static const Library::Shelf<View> kViews{{"front", {0, false}},
                                           {"half_right", {0.25, false}},
                                           {"half_left", {0.25, true}},
                                           {"three_quarter_right", {0.5, false}},
                                           {"three_quarter_left", {0.5, true}},
                                           {"profile_right", {1, false}},
                                           {"profile_left", {1, true}}};
  return Pick(kViews, where, where, "view", "front");
}

// Whether the figure is a statue of solid stone or marble: not carved wood, nor a see-through
// shape of mist.
bool Stony(const Stroke& stroke, const Source& looks) {
  const Source stuff = stroke["material"] ? stroke["material"] : looks["made_of"];
  if (!stuff || stroke["carved"].Flag(false)) return false;
  const Material material = stroke.MaterialOf(stuff);
  return (material.texture == Texture::kStone || material.texture == Texture::kMarble) &&
         material.color.a > 0.99;
}

struct Limb {
  std::string name;
  std::string parent;
  Vec joint;  // from the parent's joint
  double z;
  Transform lie;  // from the coordinates it is painted in to those of its joint
  std::function<void(const Person&)> paint;
  const char* marks = nullptr;  // the drawing that is added after a statue has turned to stone
  bool shown = true;
};

void AddArm(std::vector<Limb>& limbs, const Person& person, double side, Arm arm, Hand hand,
            bool behind, const Transform& tip) {
  const std::string name = side < 0 ? "left" : "right";
  // A hand left as the pose has it hangs relaxed only while the arm hangs; raised, held out or
  // brought to the body it opens.
  const bool hanging = std::abs(arm.shoulder) < 30 && arm.elbow > -45 && arm.elbow < 40;
  if (hand == Hand::kRelaxed && !hanging) hand = Hand::kOpen;
  const Vec scale{side * Mix(1, person.build, 0.7), person.stature};
  const Transform upper = Transform::Of({}, Radians(side * arm.shoulder), scale);
  const Transform lower = Transform::Of({}, Radians(side * (arm.shoulder + arm.elbow)), scale);
  // Turned, the shoulders draw in towards the middle; the near arm comes before the chest, and
  // the far one goes behind it unless it reaches out or across.
  const Turn& turn = person.body;
  const double across = std::abs(turn.across);
  const double spread = 0.15 + 0.85 * turn.width;
  const Vec shoulder = tip({(side * kShoulder.x * spread + 4 * turn.across) * person.build,
                            kShoulder.y * person.stature});
  const bool turned = across > 0.3;
  const bool far = turned && side == turn.side;
  const double upper_z = turned && !far ? 1 : -1;
  double lower_z = person.from_behind ? -0.5 : 5;
  const double hangs = arm.shoulder + arm.elbow;
  if (far && hangs > -25 && hangs < 60) lower_z = -0.9;
  if (behind) lower_z = -1.1;
  // Raised straight over the head, as to hang by the hands, the forearms rise behind the face
  // and in front of the hair, so the face shows between them and the fists still close above.
  if (arm.shoulder >= 158 && !person.from_behind) lower_z = 1.5;

  limbs.push_back({"arm_" + name, "body", shoulder, upper_z, upper, PaintUpperArm});
  limbs.push_back({"hand_" + name, "arm_" + name, upper({0, kUpperArmLength}), lower_z, lower,
                   [hand, arm](const Person& p) { PaintForearm(p, hand, arm.elbow); }});
}

std::vector<Limb> Skeleton(const Person& person, bool bust = false) {
  const Pose pose = PoseOf(person.stroke, person.feminine);
  const Turn& turn = person.body;
  const double across = std::abs(turn.across);
  // Legs set by the pose stand as they are told; otherwise a figure strides or stands at rest.
  const bool set_legs = pose.leg_left || pose.leg_right;
  // At rest the weight sits on the leg on the figure's right: the torso tips about the hips so
  // that the neck comes over that foot and the shoulder above it drops, the other hip sinks and
  // its knee eases forward, and the head tips back a little towards level.
  const double sway = pose.stride == 0 && !set_legs ? pose.rest / 4 : 0;
  // The tilt is across the body, so a figure turned side on shows little of it. A lean goes the
  // way the figure faces, and a figure front on leans to its right.
  person.leaning = -pose.lean;
  person.lean = 6.5 * sway * (0.25 + 0.75 * turn.width) - pose.lean;
  person.stride = pose.stride;
  const Vec pelvis{0, kHip.y * person.stature};
  const Transform tip = Transform::Of(pelvis, Radians(person.lean), {1, 1}) *
                        Transform{.dx = -pelvis.x, .dy = -pelvis.y};
  const Transform upright{.xx = person.build * (0.62 + 0.38 * turn.width), .yy = person.stature};
  const Transform frame = tip * upright;
  // Seen small, across a place, a face would shrink past reading: the head grows as the figure
  // does not, up to a quarter larger at a sixth of the field's height.
  const double full = Mix(0.98, person.stature, 0.3) * (1 + 0.26 * person.far);
  // A grown man or woman stands six heads tall and more; a child keeps a larger head. The head
  // is smaller about the neck, which rises longer out of the collar to keep the crown where it
  // was. A bust is framed on the face, and keeps it at full size.
  const double head_size = bust ? full : full * person.looks["head"].Number(0.82);
  person.neck_lift = 84 * (full - head_size);
  // A head on a leaning body follows it part of the way, and stays nearer level to look ahead.
  // A head that turns to look tips a little into the look.
  const double head_tilt =
      pose.head + person.mood.tilt - 1.8 * sway - 0.55 * pose.lean + 2.5 * person.head.across;
  const Transform head = Transform::Of({}, Radians(head_tilt), {head_size, head_size}) *
                         Transform{.dy = kFaceFromNeck.y};
  // The hair hanging behind swings back from a tipped head, about the crown, to fall nearer plumb.
  constexpr Vec kCrown{0, -40};
  const Transform swing = Transform::Of(kCrown, Radians(-0.55 * head_tilt), {1, 1}) *
                          Transform{.dx = -kCrown.x, .dy = -kCrown.y};
  const Transform hanging = head * swing;
  person.face_in_hair = swing.Inverse();
  const Vec neck = frame(kNeck) + Vec{5 * turn.across, person.looks["stoop"].Number(0) +
                                                           2 * across - person.neck_lift};
  std::vector<Limb> limbs{
      {"body", "", {}, 0, frame, PaintBody, "body_marks"},
      {"head", "body", neck, 2, head, PaintHead, "head_marks"},
      {"hair", "head", {}, person.from_behind ? 1.0 : -3.0, hanging, PaintHangingHair},
      {"eyes_shut", "head", {}, 3, head, PaintShutEyes, nullptr, false},
      {"mouth_open", "head", {}, 3, head, PaintOpenMouth, nullptr, false}};
  // The lowest point of either sole, to stand the figure on.
  double ground = -1e9;
  for (const double side : {-1, 1}) {
    // Turned, or striding, both feet point the way the figure goes.
    const bool ahead = pose.stride > 0 || across > 0.05;
    const Vec scale{person.build * (ahead ? turn.side : side), person.stature};
    const bool free = side > 0 && pose.stride == 0 && !set_legs;
    const Vec hip{side * kHip.x * (0.35 + 0.65 * turn.width), kHip.y + (free ? 6 * sway : 0)};
    const double z = across > 0.05 && side == turn.side ? -2.2 : -2;
    const double rest = free ? pose.rest : 0;
    // The free knee bends towards the other one, or forward in a figure that is turned.
    const double knee = free ? 1.6 * sway * (ahead ? 1 : -1) : 0;
    const Leg told = (side < 0 ? pose.leg_left : pose.leg_right).value_or(Leg{0, 0});
    // A set leg swings forward the way the figure faces, or outward when it is front on.
    const double swing = set_legs ? told.hip : side * pose.stride + rest;
    const double fold = set_legs ? told.knee : 0;
    const Transform lie = Transform::Of({}, Radians(swing), scale);
    const Vec at = upright(hip);
    // The sole runs from the heel to the toe, about the knee when it folds.
    const Transform shin =
        Transform::Of(kKnee, Radians(-fold), {1, 1}) * Transform{.dx = -kKnee.x, .dy = -kKnee.y};
    for (const double x : {-12.0, 34.0}) ground = std::max(ground, (at + lie(shin({x, 240}))).y);
    limbs.push_back({side < 0 ? "leg_left" : "leg_right", "body", at, z, lie,
                     [knee, fold](const Person& p) { PaintLeg(p, knee, fold); }});
    AddArm(limbs, person, side, side < 0 ? pose.left : pose.right,
           side < 0 ? pose.hand_left : pose.hand_right, pose.behind, tip);
  }
  // Bent legs lower the body until a foot is on the ground; a figure hanging clear of it keeps
  // its hips where they are.
  if (set_legs && !pose.aloft) limbs.front().joint = {0, -ground};
  // Whoever stands on the floor darkens it under the feet: a soft pool, deepest between the
  // soles; a statue of stone does so on its plinth. A figure hanging or flying clear of the
  // ground has none, nor a carved figurine or a shape of mist.
  const Stroke& stroke = person.stroke;
  const bool solid =
      (!stroke["material"] && !person.looks["made_of"]) || Stony(stroke, person.looks);
  if (!pose.aloft && solid && stroke["ground"].Flag(true)) {
    const double spread = person.build * (0.7 + 0.1 * turn.width);
    limbs.push_back(
        {"shadow", "", {}, -10, {}, [spread](const Person& p) {
           Canvas& canvas = p.stroke.canvas;
           // The key light is high on one side: the pool is deeper on the side away from it,
           // within the same spread, so that the figure's picture keeps its size whichever
           // way it is lit.
           const double far = p.lit_side.x < 0 ? 1 : -1;
           canvas.Layered({.opacity = 0.6, .blur = 9}, [&] {
             canvas.Fill(Ellipse({0, 3}, {92 * spread, 17}), Hex(0x140c18));
           });
           canvas.Layered({.opacity = 0.4, .blur = 9}, [&] {
             canvas.Fill(Ellipse({far * 34 * spread, 4}, {56 * spread, 13}), Hex(0x140c18));
           });
           canvas.Layered({.opacity = 0.7, .blur = 3}, [&] {
             canvas.Fill(Ellipse({far * 4 * spread, 1}, {58 * spread, 7}), Hex(0x100810));
           });
         }});
  }
  return limbs;
}

const Limb& Find(const std::vector<Limb>& limbs, const std::string& name, const Source& where) {
  const auto limb = std::ranges::find(limbs, name, &Limb::name);
  if (limb == limbs.end()) where.Fail("a figure has no part '" + name + "'");
  return *limb;
}

Vec JointOf(const std::vector<Limb>& limbs, const Limb& limb) {
  return limb.joint + (limb.parent.empty() ? Vec{} : JointOf(limbs, Find(limbs, limb.parent, {})));
}

bool Mirrored(const Stroke& stroke) { return ViewOf(stroke["view"]).mirrored; }

// Where the broad core shadow of a limb begins, in units from the middle of the limb, how softly
// it comes on and how deep it goes. The head is rounded by its face, and the shadow on the floor
// is a shadow already.
// Stone has no flesh to soften its turning: its far side sinks deeper, as `carved` says.
struct Turning {
  double from;
  double soft;
  double strength;
  struct {
    double from;
    double soft;
    double strength;
  } carved;
};

std::optional<Turning> TurningOf(std::string_view limb) {
  if (limb == "body") return Turning{6, 40, 0.46, {10, 44, 0.4 * 1.45}};
  if (limb.starts_with("leg_")) return Turning{0, 16, 0.4, {2, 16, 0.34 * 1.45}};
  if (limb.starts_with("arm_") || limb.starts_with("hand_"))
    return Turning{-2, 14, 0.42, {1, 13, 0.32 * 1.45}};
  return std::nullopt;
}

// The finish that the painted props have, laid over a limb's finished picture: a painter's ink
// line round its whole outline, heavier on the side turned from the key light, and the broken,
// slightly uneven colour of paint laid with a brush rather than a smooth fill. `far` points away
// from the key light, in pixels; `ink` is the line's width in pixels, and none is drawn at 0.
// `grain` takes the canvas's pixels to where the brush's dabs are laid: the limb's own frame, so
// that what is laid over a limb (a shut lid, an open mouth) shows the very same brushwork.
// Where a limb grows out of the one above it, the cloth runs on over the joint: above `open`
// units down the limb, in the frame that `limb` takes the pixels to, no line is drawn, and it
// comes in over the next eight units.
struct Seam {
  Transform limb;
  double open = -1e9;
};

// How far apart in value the broad steps of a painted form lie, how much of a step its soft
// edge takes up on each side, and how much of the smooth value is given up to the step.
constexpr double kValueStep = 0.13;
constexpr double kValueEdge = 0.2;
constexpr double kValueHold = 0.82;
// The warm light that the floor and the lit room throw back up.
constexpr Rgba kBounce = Hex(0xe8a060);
// What the lit planes climb towards: the warm white of the rooms' lamplight.
constexpr Rgba kCream = Hex(0xf6e6cc);

void InkAndBrushwork(Image& image, Vec far, double ink, const Transform& grain,
                     const Seam& seam = {}) {
  const int w = image.width;
  const int h = image.height;
  if (w < 3 || h < 3) return;
  std::vector<float> alpha(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = (image.pixels[i] >> 24) / 255.0f;
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : alpha[static_cast<size_t>(y) * w + x];
  };
  // The thinnest the line is, all round: how much of the shape a ring of that width leaves.
  const int reach = std::max(1, static_cast<int>(std::lround(ink * 0.6)));
  std::vector<float> across(alpha.size());
  std::vector<float> least(alpha.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float low = 1;
      for (int d = -reach; d <= reach; ++d) low = std::min(low, at(x + d, y));
      across[static_cast<size_t>(y) * w + x] = low;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float low = 1;
      for (int d = -reach; d <= reach; ++d) {
        const int yy = y + d;
        low = std::min(low, yy < 0 || yy >= h ? 0.0f : across[static_cast<size_t>(yy) * w + x]);
      }
      least[static_cast<size_t>(y) * w + x] = low;
    }
  }
  const Vec shade = far * (ink * 1.7);
  const Vec brush = Towards(Radians(-28));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (image.pixels[i] == 0) continue;
      Rgba color = Unpack(image.pixels[i]);
      const double a = alpha[i];
      // Where the shape ends beyond this pixel on the shaded side, the line swells.
      const double beyond = at(x + static_cast<int>(std::lround(shade.x)),
                               y + static_cast<int>(std::lround(shade.y)));
      // Just inside the line on the side towards the key, the form turns into the light: a
      // narrow lit plane, as on the bevelled edge of a painted prop.
      const double before = at(x - static_cast<int>(std::lround(shade.x * 1.6)),
                               y - static_cast<int>(std::lround(shade.y * 1.6)));
      const Vec pixel{x + image.bounds.x + 0.5, y + image.bounds.y + 0.5};
      const Vec on = grain(pixel);
      // The line is a painter's, not the edge of a cut-out: where the form faces the key it
      // thins to a hair and breaks off here and there along its run, and only on the shaded
      // side does it run whole and heavy.
      const double facing = Unit((a - before) * 1.5);
      const double gap = Unit((Noise(on.x / 6 + 61.7, on.y / 6 + 23.9) - 0.05) / 0.3);
      const double ring = (a - least[i]) * Mix(1, 0.42 * (1 - gap), facing);
      const double edge = ink > 0 ? std::max(ring, 0.9 * (a - beyond)) : 0;
      const double lit = ink > 0 ? Unit(a - before) * (1 - Unit(edge * 3)) : 0;
      const double joined = Unit((seam.limb(pixel).y - seam.open) / 8);
      // Brushwork: long soft dabs laid at a slant, and a fine tooth beneath them.
      const double u = (on.x * brush.x + on.y * brush.y) / 9.0;
      const double v = (-on.x * brush.y + on.y * brush.x) / 3.2;
      const double dab = Noise(u + 17.3, v + 5.1);
      const double tooth = Noise(on.x / 1.6 + 3.7, on.y / 1.6 + 11.9);
      // The weave of the canvas the rooms are painted on: a fine cross-grain, finer than a dab.
      const double weave = Noise(on.x / 0.9 + 41.3, on.y / 2.4 + 7.7) * 0.5 +
                           Noise(on.x / 2.4 + 13.1, on.y / 0.9 + 29.5) * 0.5;
      // The form is laid in a few broad values, as the rooms are: a lit plane, a half-tone and
      // a core shadow, each flat within itself and meeting the next at a soft but plain edge,
      // rather than a smooth airbrushed roll. The dabs wander the edges, as a brush leaves them.
      const double value = 0.3 * color.r + 0.55 * color.g + 0.15 * color.b;
      if (value > 0.02) {
        // In the darks a step is a large part of the value itself, and where a gentle roll
        // lies near a step's edge the dabs would break it into streaks along their slant:
        // there the steps are held less, their edges wander less, and a dark form reads as one
        // dark plane turning into its half-tone.
        const double deep = Ease(0.06, 0.42, value);
        const double wander = 0.12 * Mix(0.25, 1, deep);
        const double step = kValueStep;
        const double q = value / step + wander * dab;
        const double k = std::floor(q);
        const double f = q - k;
        const double t = Unit((f - 0.5 + kValueEdge) / (2 * kValueEdge));
        const double stepped = (k + t * t * (3 - 2 * t) - wander * dab) * step;
        const double held = Mix(value, stepped, kValueHold * Mix(0.3, 1, deep));
        const double ratio = std::clamp(held / value, Mix(0.85, 0.6, deep), Mix(1.2, 1.6, deep));
        const double cream_value = 0.3 * kCream.r + 0.55 * kCream.g + 0.15 * kCream.b;
        if (ratio <= 1 || value > cream_value - 0.05) {
          color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
        } else {
          // Raised, a colour climbs towards a warm cream rather than growing stronger in its
          // own hue: scaled up, skin would burn orange where its red fills first.
          const double part = Unit((value * ratio - value) / (cream_value - value));
          color = Mix(color, kCream.Faded(color.a), part);
        }
      }
      const double lift = 1 + 0.06 * dab + 0.03 * tooth + 0.03 * weave;
      color = {color.r * lift, color.g * lift,
               color.b * (1 + 0.045 * dab + 0.03 * tooth + 0.03 * weave), color.a};
      // Light comes back warm off the floor and the lit room onto the undersides: the chin, the
      // hem, the lower edge of an arm.
      // It fades up from the edge over a few lines' widths, so that it lies as light and not as
      // a second line along the edge.
      double under = 0;
      if (ink > 0) {
        const double drop = std::max(1.5, ink * 1.6);
        for (int n = 1; n <= 4; ++n)
          under += Unit(a - at(x, y + static_cast<int>(std::lround(drop * n)))) * (5 - n) / 10.0;
        under *= 1 - Unit(edge * 3);
      }
      if (under > 0.02) color = Mix(color, Tone(Mix(color, kBounce, 0.5), 0.1), 0.3 * under);
      if (lit > 0.02) color = Mix(color, Tone(color, 0.45), lit * 0.3 * joined);
      if (edge > 0.02) color = Mix(color, InkFor(color).Faded(1), Unit(edge) * 0.92 * joined);
      color.a = a;
      image.pixels[i] = Pack(color);
    }
  }
}

// Paints a limb about its joint.
void PaintLimb(const Person& person, const Limb& limb) {
  Stroke& stroke = person.stroke;
  Canvas& canvas = stroke.canvas;
  person.held = nullptr;
  person.bare_palm = false;
  if (const Source carried = stroke["carried"]) {
    const std::string side = carried.Text();
    person.bare_palm = side == "both" || limb.name == "hand_" + side;
  }
  if (const Source stone = stroke["stone"]) {
    const std::string side = stone.Text();
    if (side != "left" && side != "right") stone.Fail("expected left or right");
    person.stone = limb.name == "arm_" + side || limb.name == "hand_" + side;
  }
  if (limb.name == "hand_right" && stroke["holds"]) {
    // Held things are not turned with the hand: they are painted about the palm, upright.
    const Vec palm = limb.lie({0, kForearmLength});
    const Transform upright = limb.lie.Inverse() * Transform{.dx = palm.x, .dy = palm.y};
    person.held = [&stroke, upright] {
      stroke.canvas.Transformed(upright, [&] { PaintArt(stroke.easel, stroke["holds"]); });
    };
  }
  // The key light is high on the picture's left; find where that lies for the turned limb,
  // however the figure is mirrored on its way to the screen: by its view or a flip within the
  // drawing, or by a rig or an object that shows the picture as its mirror image.
  const Transform undo = (canvas.to_pixels() * limb.lie).Inverse();
  const double from = stroke["mirrored"].Flag(false) ? 0.75 : -0.75;
  const Vec toward{undo.xx * from + undo.xy * -0.66, undo.yx * from + undo.yy * -0.66};
  person.light = toward / std::max(1e-6, toward.Length());
  const Vec level{undo.xx * from, undo.yx * from};
  person.lit_side = level / std::max(1e-6, level.Length());
  // The pool of shadow on the floor is a shadow, not paint. The shut eyes and open mouth laid
  // over the face take the face's brushwork, but no line of their own round them.
  const bool finished = limb.name != "shadow";
  const bool overlay = limb.name == "eyes_shut" || limb.name == "mouth_open";
  // The dabs keep their size in pixels, but lie in the limb's frame.
  const Transform placed = canvas.to_pixels() * limb.lie;
  const double dab_scale = std::sqrt(std::abs(placed.xx * placed.yy - placed.xy * placed.yx));
  const Transform grain = Transform{.xx = dab_scale, .yy = dab_scale} * placed.Inverse();
  const Vec far = Vec{-from, 0.66} / std::hypot(from, 0.66);
  canvas.Layered({}, [&] {
    canvas.Transformed(limb.lie, [&] {
      const auto paint = [&] { limb.paint(person); };
      const Source stuff = stroke["material"] ? stroke["material"] : person.looks["made_of"];
      // A carved figure's grain runs down each limb, as the carver cut it from the block.
      std::optional<double> carved;
      if (stuff && stroke["carved"].Flag(false)) {
        const Transform on_picture = canvas.to_pixels() * limb.lie;
        carved = std::atan2(on_picture.yy, on_picture.xy);
      }
      const bool stony = Stony(stroke, person.looks);
      // A statue's arm is cut back to its joint only after its stone has weathered, and not
      // when its hand holds something, which may reach back past the elbow.
      const bool arm = limb.name.starts_with("arm_") || limb.name.starts_with("hand_");
      person.statue = stony && arm && !person.held && !person.stone;
      const auto whole = [&] {
        const auto cast = [&] {
          stuff
              ? canvas.Layered(
                    {.cast = stroke.MaterialOf(stuff), .carved = carved, .weathered = stony}, paint)
              : paint();
        };
        person.statue ? canvas.Clipped(ArmReach(person, limb.name.starts_with("hand_")), cast)
                      : cast();
        if (limb.marks && !person.from_behind) person.PaintOwn(limb.marks);
      };
      const std::optional<Turning> turning = TurningOf(limb.name);
      if (!turning) return whole();
      // Each piece is rounded on its own, but the limb as a whole turns from the key light too: the
      // side away from it sinks into one broad core shadow, so that the figure reads as lit from
      // where the scene is lit rather than evenly all round.
      canvas.Layered({}, [&] {
        whole();
        // Only over what the limb has painted, so that its picture keeps its size.
        // A fill claims a pixel round itself: keep within that too.
        const Rect all = canvas.measured();
        if (all.w <= 6 || all.h <= 6) return;
        const Rect painted{all.x + 3, all.y + 3, all.w - 6, all.h - 6};
        const Transform back = canvas.to_pixels().Inverse();
        const Path over =
            Polygon({back({painted.x, painted.y}), back({Right(painted), painted.y}),
                     back({Right(painted), Bottom(painted)}), back({painted.x, Bottom(painted)})});
        // An arm turns from the light across its width, not along its length: measured along
        // the picture's level, a forearm held across the chest or raised over the head would
        // sink from its elbow to its fingertips into the shade, and the hand with it.
        const bool limb_of_arm = limb.name.starts_with("arm_") || limb.name.starts_with("hand_");
        const double across = -person.light.x;
        const Vec far = limb_of_arm && std::abs(across) > 1e-3 ? Vec{across > 0 ? 1.0 : -1.0, 0}
                                                               : -person.lit_side;
        const Rgba dark = Hex(0x26141e);
        const double from = stony ? turning->carved.from : turning->from;
        const double soft = stony ? turning->carved.soft : turning->soft;
        const double strength = stony ? turning->carved.strength : turning->strength;
        const Gradient turn{far * from, far * (from + soft), {dark.Faded(0), dark.Faded(strength)}};
        canvas.Layered({.blend = Blend::kAtop}, [&] { canvas.Fill(over, turn); });
      });
    });
    if (!finished) return;
    const double ink = overlay ? 0 : canvas.OutlinePixels(1.4);
    // The sleeve's round top at the shoulder, and the forearm's where it runs on from the upper
    // arm, are not ringed by a line: each limb grows out of the one above it rather than being
    // pinned on, as a paper doll's are. A statue's carved sleeves run on over the joints as
    // well: the sculptor cut each arm from the block as one.
    Seam seam{placed.Inverse()};
    if (limb.name.starts_with("arm_")) seam.open = 8;
    if (limb.name.starts_with("hand_")) seam.open = 12;
    canvas.Rework([&](Image& image) { InkAndBrushwork(image, far, ink, grain, seam); });
    // An upper arm raised well out from the side and laid over the body: the round top of its
    // sleeve lies on the chest, where the cloth of the one runs on into the other's, so it melts
    // into what is beneath rather than showing as a cap set on at the shoulder. One that hangs
    // keeps it, for there it is the shoulder's own outline.
    const double raised = std::atan2(std::abs(limb.lie.xy), limb.lie.yy);
    if (limb.name.starts_with("arm_") && limb.z > 0 && raised > Radians(40) && !person.statue) {
      const double melt = std::min(1.0, (raised - Radians(40)) / Radians(25));
      canvas.Layered({.blend = Blend::kErase}, [&] {
        canvas.Transformed(limb.lie, [&] {
          canvas.Fill(BoxPath({-40, -40, 80, 54}),
                      Gradient{{0, -10}, {0, 14}, {kInk.Faded(0.95 * melt), kInk.Faded(0)}});
        });
      });
    }
  });
}

void PaintWhole(const Person& person, const std::vector<Limb>& limbs) {
  std::vector<Limb> order = limbs;
  std::ranges::stable_sort(order, {}, &Limb::z);
  for (const Limb& limb : order) {
    if (!limb.shown) continue;
    const Vec joint = JointOf(limbs, limb);
    person.stroke.canvas.Transformed({.dx = joint.x, .dy = joint.y},
                                     [&] { PaintLimb(person, limb); });
  }
}

void Figure(Stroke& stroke) {
  const Person person(stroke);
  const std::vector<Limb> limbs = Skeleton(person);
  // A clip's rig mirrors a left-facing figure itself, about the figure's joint.
  if (const Source part = stroke["part"]) {
    // The fingers of a closed hand alone, to lie over what a clip's part puts in that hand.
    const std::string name = part.Text();
    if (name == "grip_left" || name == "grip_right") {
      person.fingers_only = true;
      return PaintLimb(person, Find(limbs, "hand_" + name.substr(5), part));
    }
    return PaintLimb(person, Find(limbs, name, part));
  }
  const double scale = stroke.Length("height", kAdultHeight) / kAdultHeight;
  const double mirror = Mirrored(stroke) ? -1 : 1;
  stroke.canvas.Transformed({.xx = scale * mirror, .yy = scale},
                            [&] { PaintWhole(person, limbs); });
}

void Portrait(Stroke& stroke) {
  constexpr double kShown = 180;  // of the figure's height
  const Person person(stroke);
  std::vector<Limb> limbs = Skeleton(person, true);
  // A bust stands on no floor.
  std::erase_if(limbs, [](const Limb& limb) { return limb.name == "shadow"; });
  const double size = stroke.Length("size", 200);
  const Vec middle = JointOf(limbs, Find(limbs, "head", {})) + Vec{0, -32};
  const double mirror = Mirrored(stroke) ? -1 : 1;
  const Transform view =
      Transform::Of({}, 0, Vec{size * mirror, size} / kShown) * Transform{.dy = -middle.y};
  // The sitter stands a little before the ground: the light falls on the ground beyond the
  // shaded side of the face, and the figure throws a soft shadow onto it away from the key.
  Canvas& canvas = stroke.canvas;
  canvas.Clipped(stroke.Region(Rect::Around({}, {size, size})), [&] {
    canvas.Soft({size * 0.22, -size * 0.14}, {size * 0.5, size * 0.55}, kGleam.Faded(0.14));
    canvas.Soft({-size * 0.5, size * 0.5}, {size * 0.5, size * 0.45}, Hex(0x140c18, 0.22));
    canvas.Layered({.shadow = 0.3, .shadow_offset = Vec{size, size * 0.6} * 0.03},
                   [&] { canvas.Transformed(view, [&] { PaintWhole(person, limbs); }); });
  });
}

constexpr Brush kBrushes[] = {
    {"figure",
     "who height pose mood back material holds grasp carried part view look tilt hands arms legs "
     "lean rim "
     "mirrored stone ground carved",
     Figure},
    {"portrait",
     "REGION who size pose mood material view look tilt hands arms legs lean grasp rim mirrored "
     "stone",
     Portrait},
};

}  // namespace

Person::Person(Stroke& by)
    : stroke(by),
      looks(by.easel.library.Character(by["who"])),
      mood(MoodOf(by, looks)),
      from_behind(by["back"].Flag(false)),
      feminine(looks["feminine"].Flag(false)),
      age(looks["age"].Number(0)),
      build(looks["build"].Number(1)),
      stature(looks["stature"].Number(1)),
      skin(MaterialAt("skin", by.Named("skin")).color),
      hair(by.Named("hair").Dyed(MaterialAt("hair", by.Named("hair")).color)),
      rim(by.ColorAt("rim", Hex(0xffe6c4, 0.8))) {
  const View view = ViewOf(by["view"]);
  if (!from_behind) body = Turn(view.amount);
  // `look` is as the viewer sees it; within a mirrored figure left and right change places.
  // Untold, a head on a body turned part way round comes round a little less than the chest, as
  // one does who still half-faces whoever watches: a face as turned as the shoulders reads as a
  // profile set on a body that faces the viewer.
  const double partway = std::abs(body.amount) < 0.99 ? 0.72 : 1;
  const double look = by["look"]
                          ? ViewOf(by["look"]).amount * (ViewOf(by["look"]).mirrored ? -1 : 1) *
                                (view.mirrored ? -1 : 1)
                          : body.amount * partway;
  if (!from_behind) head = Turn(look);
  // The rim is the colour of the scene's light, and deeper than it: a pale rim reads as a
  // sheen on plastic rather than as light caught on cloth or skin.
  const double grey = rim.Brightness();
  const auto deepen = [grey](double v) { return Unit((v + (v - grey) * 1.6) * 0.9); };
  rim = {deepen(rim.r), deepen(rim.g), deepen(rim.b), rim.a};
  // Light rimming a statue's far edge would read as light passing through it.
  if (Stony(by, looks)) rim = rim.Faded(0.15);
  // A speaker's figure and a bust keep their true proportions.
  far = std::clamp((560 - by.Length("height", kAdultHeight)) / 420, 0.0, 1.0);
  looks.AllowOnly(
      {"feminine", "age",     "build",   "stature",    "head",      "stoop",   "mood",   "made_of",
       "skin",     "hair",    "eyes",    "eye_size",   "jaw",       "nose",    "blush",  "weary",
       "clothes",  "sleeves", "cuffs",   "rolled",     "gloves",    "legs",    "boots",  "waist",
       "hem",      "chest",   "hips",    "flare",      "behind",    "on_face", "on_ear", "on_lip",
       "on_head",  "on_body", "on_back", "head_marks", "body_marks"});
}

Turn::Turn(double turned)
    : amount(turned),
      across(std::sin(turned * kPi / 2)),
      width(std::cos(turned * kPi / 2)),
      side(turned < 0 ? -1 : 1) {}

Material Person::MaterialAt(std::string_view key, const Material& fallback) const {
  return looks[key] ? stroke.MaterialOf(looks[key]) : fallback;
}

namespace {

// Whether a stroke of a character's drawing is of its hair: it names no material of its own.
bool OfHair(const Source& stroke) {
  if (!stroke.IsMap() || stroke.Entries().size() != 1) return false;
  const Source keys = stroke.Entries().front().second;
  if (!keys.IsMap() || keys["material"] || keys["color"] || keys["cast"]) return false;
  // A group, as a mirrored pair of earrings, is of hair only when all that it holds is.
  if (const Source art = keys["art"]) return std::ranges::all_of(art.Items(), OfHair);
  return true;
}

// Hair lies in masses: a sheen across the crown on the side of the key light, strands that
// flow down from the parting, and the far, lower side of each mass sunk in shade. Only what the
// hair itself covers is painted.
void DressHair(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Rgba hair = person.hair.color;
  canvas.Layered({.blend = Blend::kAtop}, [&] {
    const double far = person.light.x < 0 ? 1 : -1;
    canvas.Soft({far * 30, 46}, {44, 90}, Tone(hair, -0.7).Faded(0.32));
    canvas.Soft({-far * 34, 70}, {20, 60}, Tone(hair, -0.6).Faded(0.2));
    for (int i = 0; i < 11; ++i) {
      const double x = -31 + 6.2 * i;
      const double sway = 2.5 * std::sin(i * 2.3);
      const Points strand = Curve({{x * 0.35, -53},
                                   {x * 1.05 + sway, -22},
                                   {x * 1.3 - sway, 30},
                                   {x * 1.35 + sway, 90},
                                   {x * 1.3, 140}});
      // Every other parting runs deeper, so that the hair falls in locks rather than in a sheet.
      canvas.Line(Polyline(strand), i % 2 ? 1.5 : 0.9, Tone(hair, -0.65).Faded(i % 2 ? 0.4 : 0.3));
      canvas.Transformed({.dx = 1.8},
                         [&] { canvas.Line(Polyline(strand), 0.7, Tone(hair, 0.55).Faded(0.2)); });
    }
    Points sheen;
    const double toward = AngleOf(person.light);
    for (int i = 0; i <= 12; ++i) {
      const Vec round = Towards(toward + Radians(7.5 * i - 45));
      sheen.push_back({36 * round.x, -6 + 40 * round.y});
    }
    // The crown still rounds into the light, but its sheen is broken into a glint on each lock,
    // lying along the lock as it falls from the parting, not one glossy band as on a shell.
    canvas.Layered({.opacity = 0.22, .blur = 4},
                   [&] { canvas.Fill(Rod(sheen, 8, 3), Tone(hair, 0.85)); });
    for (size_t i = 0; i < sheen.size(); ++i) {
      const Vec at = sheen[i];
      const Vec from = at - Vec{0, -58};
      const Vec way = from / std::max(from.Length(), 1e-6);
      const double length = 7 + 3 * std::sin(i * 1.9) + 4 * (1 - std::abs(i - 6.0) / 6);
      const Path glint = Rod({at - way * length, at + way * length * 0.6}, 2.8, 0.8);
      canvas.Layered({.opacity = 0.5, .blur = 1}, [&] { canvas.Fill(glint, Tone(hair, 0.95)); });
      if (i % 2 == 0) {
        canvas.Layered({.opacity = 0.35, .blur = 0.5}, [&] {
          canvas.Fill(Rod({at - way * length * 0.7, at}, 1.1, 0.4), kGleam);
        });
      }
    }
  });
}

}  // namespace

void Person::PaintOwn(std::string_view key, const Around& around) const {
  const Source name = looks.MakeScalar("hair");
  const Source own =
      looks.MakeMap({{"material", name}, {"color", looks["hair"] ? looks["hair"] : name}});
  const Source outer = std::exchange(stroke.easel.material, own);
  const Source drawing = looks[key];
  const bool dressed = key == "behind" || key == "on_head";
  if (!around && !dressed) {
    PaintArt(stroke.easel, drawing);
  } else {
    // The hair is dressed, stroke by stroke in their order; a cap, a hat or a pin is not.
    const std::vector<Source>& strokes = drawing.Items();
    for (size_t i = 0; i < strokes.size();) {
      const bool hair = OfHair(strokes[i]);
      size_t end = i;
      while (end < strokes.size() && OfHair(strokes[end]) == hair) ++end;
      const Source run = drawing.MakeList({strokes.begin() + i, strokes.begin() + end});
      const auto paint = [&] {
        hair&& dressed ? stroke.canvas.Layered({},
                                               [&] {
                                                 PaintArt(stroke.easel, run);
                                                 DressHair(*this);
                                               })
                       : PaintArt(stroke.easel, run);
      };
      around ? around(hair, paint) : paint();
      i = end;
    }
  }
  stroke.easel.material = outer;
}

bool Person::HairIn(std::string_view key) const {
  return looks[key] && std::ranges::any_of(looks[key].Items(), OfHair);
}

std::span<const Brush> FigureBrushes() { return kBrushes; }

std::vector<FigurePart> FigureParts(const Library& library, const Source& figure) {
  Canvas nowhere(std::nullopt, {});
  Easel easel{library, nowhere};
  Stroke stroke(easel, figure, 0);
  std::vector<FigurePart> parts;
  for (const Limb& limb : Skeleton(Person(stroke))) {
    const Source art =
        figure.MakeMap({{"figure", figure.With("part", figure.MakeScalar(limb.name))}});
    const Vec down = limb.lie({0, 1}) - limb.lie({0, 0});
    parts.push_back({limb.name, limb.parent, limb.joint, figure.MakeList({art}), limb.z, limb.shown,
                     std::atan2(down.x, down.y)});
  }
  return parts;
}

}  // namespace ashenveil::bake
