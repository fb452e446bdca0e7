// The jointed figure: its skeleton, its poses, and the brushes that paint it whole.

#include "tools/bake/paint/figure/figure.h"

#include <utility>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/figure/person.h"

namespace ashenveil::bake {
namespace {

constexpr double kAdultHeight = 520;
constexpr Vec kFaceFromNeck{0, -44};

// Degrees away from the body: at the shoulder, and then further at the elbow.
struct Arm {
  double shoulder;
  double elbow;
};

struct Pose {
  Arm left{9, -9};
  Arm right{9, -9};
  double head = 0;
  double stride = 0;
};

template <class Value>
const Value& Pick(const Library::Shelf<Value>& shelf, const Stroke& stroke, const char* key,
                  const std::string& usual) {
  std::vector<std::string_view> names{usual};
  for (const auto& [name, value] : shelf) {
    if (name != usual) names.push_back(name);
  }
  const auto found = shelf.find(stroke.Choice(key, names));
  if (found == shelf.end()) stroke.keys().Fail("unknown " + std::string(key) + " '" + usual + "'");
  return found->second;
}

const Pose& PoseOf(const Stroke& stroke) {
  static const Library::Shelf<Pose> kPoses{{"stand", {}},
                                           {"clasp", {{10, -62}, {10, -66}, -2}},
                                           {"hips", {{38, -84}, {38, -84}, 2}},
                                           {"give", {.right = {24, 62}, .head = -3}},
                                           {"point", {.right = {78, 10}}},
                                           {"wave", {.right = {52, 112}, .head = 3}},
                                           {"raise", {{135, 25}, {135, 25}}},
                                           {"plead", {{8, -148}, {8, -148}, 5}},
                                           {"fear", {{30, -178}, {35, 125}, 7}},
                                           {"bound", {{-2, -26}, {-2, -26}, -8}},
                                           {"walk", {{20, -22}, {14, 24}, 0, 11}},
                                           {"run", {{48, -75}, {30, 95}, -4, 22}}};
  return Pick(kPoses, stroke, "pose", "stand");
}

const Mood& MoodOf(const Stroke& stroke, const Source& looks) {
  static const Library::Shelf<Mood> kMoods{
      {"calm", {0.45, 0.1, 1}},           {"happy", {1.1, 0.25, 0.92}},
      {"sad", {-0.6, 1, 0.85}},           {"worried", {-0.2, 0.8, 1.05}},
      {"stern", {-0.2, -0.5, 0.9}},       {"angry", {-0.7, -1.2, 0.85}},
      {"afraid", {-0.6, 1.1, 1.2, true}}, {"surprised", {-0.2, 0.4, 1.25, true}},
      {"asleep", {0.2, 0.3, 0}}};
  return Pick(kMoods, stroke, "mood", looks["mood"].Text("calm"));
}

struct Limb {
  std::string name;
  std::string parent;
  Vec joint;  // from the parent's joint
  double z;
  Transform lie;  // from the coordinates it is painted in to those of its joint
  void (*paint)(const Person&);
  const char* marks = nullptr;  // the drawing that is added after a statue has turned to stone
  bool shown = true;
};

void AddArm(std::vector<Limb>& limbs, const Person& person, double side, Arm arm) {
  const std::string name = side < 0 ? "left" : "right";
  const Vec scale{side * Mix(1, person.build, 0.7), person.stature};
  const Transform upper = Transform::Of({}, Radians(side * arm.shoulder), scale);
  const Transform lower = Transform::Of({}, Radians(side * (arm.shoulder + arm.elbow)), scale);
  const Vec shoulder{side * kShoulder.x * person.build, kShoulder.y * person.stature};

  limbs.push_back({"arm_" + name, "body", shoulder, -1, upper, PaintUpperArm});
  limbs.push_back({"hand_" + name, "arm_" + name, upper({0, kUpperArmLength}),
                   person.from_behind ? -0.5 : 5, lower, PaintForearm});
}

std::vector<Limb> Skeleton(const Person& person) {
  const Pose& pose = PoseOf(person.stroke);
  const Transform frame{.xx = person.build, .yy = person.stature};
  const double head_size = Mix(1.06, person.stature, 0.3);
  const Transform head = Transform::Of({}, Radians(pose.head), {head_size, head_size}) *
                         Transform{.dy = kFaceFromNeck.y};
  std::vector<Limb> limbs{{"body", "", {}, 0, frame, PaintBody, "body_marks"},
                          {"head", "body", frame(kNeck) + Vec{0, person.looks["stoop"].Number(0)},
                           2, head, PaintHead, "head_marks"},
                          {"hair",
                           "head",
                           {},
                           person.from_behind ? 1.0 : -3.0,
                           head,
                           [](const Person& p) { p.PaintOwn("behind"); }},
                          {"eyes_shut", "head", {}, 3, head, PaintShutEyes, nullptr, false},
                          {"mouth_open", "head", {}, 3, head, PaintOpenMouth, nullptr, false}};
  for (const double side : {-1, 1}) {
    const Vec scale{person.build * (pose.stride > 0 ? 1 : side), person.stature};
    limbs.push_back({side < 0 ? "leg_left" : "leg_right", "body", frame({side * kHip.x, kHip.y}),
                     -2, Transform::Of({}, Radians(side * pose.stride), scale), PaintLeg});
    AddArm(limbs, person, side, side < 0 ? pose.left : pose.right);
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

// Paints a limb about its joint.
void PaintLimb(const Person& person, const Limb& limb) {
  Stroke& stroke = person.stroke;
  Canvas& canvas = stroke.canvas;
  if (limb.name == "hand_right" && stroke["holds"]) {
    const Vec palm = limb.lie({0, kForearmLength});
    canvas.Transformed({.dx = palm.x, .dy = palm.y},
                       [&] { PaintArt(stroke.easel, stroke["holds"]); });
  }
  canvas.Transformed(limb.lie, [&] {
    const auto paint = [&] { limb.paint(person); };
    const Source stuff = stroke["material"] ? stroke["material"] : person.looks["made_of"];
    stuff ? canvas.Layered({.cast = stroke.MaterialOf(stuff)}, paint) : paint();
    if (limb.marks && !person.from_behind) person.PaintOwn(limb.marks);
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
  if (stroke["part"]) return PaintLimb(person, Find(limbs, stroke["part"].Text(), stroke["part"]));
  const double scale = stroke.Length("height", kAdultHeight) / kAdultHeight;
  stroke.canvas.Transformed({.xx = scale, .yy = scale}, [&] { PaintWhole(person, limbs); });
}

void Portrait(Stroke& stroke) {
  constexpr double kShown = 180;  // of the figure's height
  const Person person(stroke);
  const std::vector<Limb> limbs = Skeleton(person);
  const double size = stroke.Length("size", 200);
  const Vec middle = JointOf(limbs, Find(limbs, "head", {})) + Vec{0, -32};
  const Transform view =
      Transform::Of({}, 0, Vec{size, size} / kShown) * Transform{.dy = -middle.y};
  stroke.canvas.Clipped(stroke.Region(Rect::Around({}, {size, size})), [&] {
    stroke.canvas.Transformed(view, [&] { PaintWhole(person, limbs); });
  });
}

constexpr Brush kBrushes[] = {
    {"figure", "who height pose mood back material holds part", Figure},
    {"portrait", "REGION who size pose mood material", Portrait},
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
      hair(by.Named("hair").Dyed(MaterialAt("hair", by.Named("hair")).color)) {
  looks.AllowOnly(
      {"feminine", "age",    "build",    "stature", "stoop",   "mood",       "made_of",   "skin",
       "hair",     "eyes",   "eye_size", "jaw",     "nose",    "blush",      "weary",     "clothes",
       "sleeves",  "cuffs",  "rolled",   "gloves",  "legs",    "boots",      "waist",     "hem",
       "flare",    "behind", "on_face",  "on_head", "on_body", "head_marks", "body_marks"});
}

Material Person::MaterialAt(std::string_view key, const Material& fallback) const {
  return looks[key] ? stroke.MaterialOf(looks[key]) : fallback;
}

void Person::PaintOwn(std::string_view key) const {
  const Source name = looks.MakeScalar("hair");
  const Source own =
      looks.MakeMap({{"material", name}, {"color", looks["hair"] ? looks["hair"] : name}});
  const Source outer = std::exchange(stroke.easel.material, own);
  PaintArt(stroke.easel, looks[key]);
  stroke.easel.material = outer;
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
    parts.push_back(
        {limb.name, limb.parent, limb.joint, figure.MakeList({art}), limb.z, limb.shown});
  }
  return parts;
}

}  // namespace ashenveil::bake
