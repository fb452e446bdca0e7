#include "tools/bake/paint/brushes/touches.h"
#include "tools/bake/paint/figure/person.h"

namespace ashenveil::bake {
namespace {

constexpr Rgba kLash = Hex(0x2a1418);
// The warm cream that lit skin climbs towards.
constexpr Rgba kSkinLight = Hex(0xf8e8d2);

// The head as a round mass: a feature drawn `x` across the front-on face lies on a face that
// curves back towards the ears, `sunk` units behind its middle (less for the eyes in their
// sockets, more for the tip of the nose). As the head turns, each comes round by how far it
// stands in front of the head's upright axis, and things near the far cheek are foreshortened
// while those on the near side still face the viewer. Front on, the features sit a little to the
// right, which turns the head that way.
constexpr double kRound = 35;  // the half-width of the face about the eyes
constexpr double kDeep = 33;   // how far the middle of the face stands before the axis

struct Placed {
  double x;
  double scale;  // how wide a small thing there still looks
};

Placed Place(const Person& person, double x, double sunk = 0) {
  const Turn& turn = person.head;
  const double a = std::abs(turn.across);
  const double u = std::clamp(x * turn.side / kRound, -0.95, 0.95);
  const double z = std::sqrt(1 - u * u);
  return {2.5 * turn.width + turn.side * (kRound * u * turn.width + (kDeep * z - sunk) * a),
          turn.width - a * (kDeep / kRound) * u / z};
}
double PlaceX(const Person& person, double x, double sunk = 0) { return Place(person, x, sunk).x; }
double Middle(const Person& person) { return PlaceX(person, 0); }
Vec MouthAt(const Person& person) { return {PlaceX(person, 0, 2), 28.5}; }
// How much narrower the mouth, nose and lines look.
double Narrow(const Person& person) { return 0.42 + 0.58 * person.head.width; }
// Which way the shaded side of the face lies, in the coordinates it is painted in.
double Dark(const Person& person) { return person.light.x > 0 ? -1 : 1; }
bool Turned(const Person& person) { return std::abs(person.head.across) > 0.05; }

// A head is deeper from brow to nape than it is wide, so as it turns the hair widens and slides
// back to cover the skull behind the ear rather than keeping to the front's outline.
constexpr double kHairBack = -9;
constexpr double kHairDeep = 0.14;

// One of the character's drawings on the head, come round as far as the face has: moved by
// `shift` and widened by `deepen` in profile. Turned, the far side of the hair would hang over
// the cheek and the mouth, so none is drawn there; unless `beyond`, neither is what lies past the
// face's outline (the hair's shadow falls only on the face).
void PaintTurned(const Person& person, std::string_view key, double shift, double deepen,
                 bool beyond = true, const Transform& face_map = {});

Path FaceOutline(const Person& person);

// A beard is a mass of hair: lit and full on the key side, sunk in shade on the far side, under
// the lip and towards its point, with strands that flow from the cheeks and the lip down to it.
// It is drawn about the front-on face; only what the beard covers is painted.
void DressBeard(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Rgba hair = person.hair.color;
  const double far = person.light.x < 0 ? 1 : -1;
  canvas.Layered({.blend = Blend::kAtop}, [&] {
    canvas.Soft({far * 26, 40}, {22, 44}, Tone(hair, -0.75).Faded(0.45));
    canvas.Soft({3, 27}, {20, 7}, Tone(hair, -0.8).Faded(0.45));
    canvas.Soft({3, 74}, {30, 16}, Tone(hair, -0.7).Faded(0.35));
    canvas.Soft({-far * 15, 38}, {15, 22}, Tone(hair, 0.55).Faded(0.35));
    for (int i = 0; i < 15; ++i) {
      const double x = -33 + 66 * i / 14.0;
      const double sway = 2 * std::sin(i * 2.1);
      // Each strand starts on the line of the cheek and the lip and curls in towards the point.
      const double top = 2 + 18 * (1 - std::abs(x) / 35);
      const Points strand = Curve({{x, top},
                                   {x * 1.08 + sway, Mix(top, 66, 0.35)},
                                   {x * 0.78 - sway, Mix(top, 66, 0.7)},
                                   {3 + x * 0.32, 68 - std::abs(x) * 0.25}});
      canvas.Line(Polyline(strand), 1.1, Tone(hair, -0.7).Faded(0.4));
      canvas.Transformed({.dx = -far * 1.6}, [&] {
        canvas.Line(Polyline(strand), 0.8, Tone(hair, 0.6).Faded(0.3 * (x * far < 0 ? 1 : 0.4)));
      });
    }
    // The sheen lies across the fullest part, on the side of the light.
    canvas.Layered({.opacity = 0.35, .blur = 2.5}, [&] {
      canvas.Fill(Rod(Curve({{-far * 26, 26}, {-far * 16, 40}, {-far * 6, 50}}), 3.5, 1.5),
                  Tone(hair, 0.9));
    });
  });
}

// Glasses, beards and freckles move with the eyes, and narrow as they do. Turned, a beard hangs
// from the jaw: its near half reaches from before the ear round to the chin, and its far half is
// foreshortened beyond the chin; what lies on the skin keeps to the face.
void PaintOnFace(const Person& person, std::string_view key) {
  Canvas& canvas = person.stroke.canvas;
  const double squash = std::max(person.head.width, 0.5);
  const double shift = PlaceX(person, 0, 8) - 2.5 * squash;
  const auto on_skin = [&](const std::function<void()>& paint) {
    canvas.Transformed({.xx = squash, .dx = shift}, paint);
  };
  if (!Turned(person)) {
    person.PaintOwn(key, [&](bool hair, const std::function<void()>& paint) {
      if (!hair) return on_skin(paint);
      canvas.Layered({}, [&] {
        paint();
        DressBeard(person);
      });
    });
    return;
  }
  const double c = person.head.width;
  const double a = std::abs(person.head.across);
  const double side = person.head.side;
  const Path face = FaceOutline(person);
  if (key == "on_lip") {
    // A moustache grows from the upper lip, so it comes round with the mouth: each wing is as
    // wide as the lip beneath it, the far one foreshortened round the cheek and kept within it.
    constexpr double kMiddle = 3;
    constexpr double kWing = 19;
    const double middle = MouthAt(person).x;
    person.PaintOwn(key, [&](bool hair, const std::function<void()>& paint) {
      for (const double half : {-1, 1}) {
        const double tip = PlaceX(person, kMiddle + half * kWing, 4);
        const double scale = std::max(std::abs(tip - middle) / kWing, 0.12);
        const auto wing = [&] {
          canvas.Transformed({.xx = scale, .dx = middle - kMiddle * scale}, [&] {
            canvas.Layered({}, [&] {
              paint();
              if (hair) DressBeard(person);
            });
          });
        };
        canvas.Clipped(BoxPath({half < 0 ? middle - 200 : middle, -200, 200, 400}),
                       [&] { half* side > 0 ? canvas.Clipped(face, wing) : wing(); });
      }
    });
    return;
  }
  const double chin = 2.5 * c + 31 * a;
  const double near = -35 * c - 6 * a;
  const double beyond = std::max(2.5 * c + 33.25 * c + 10.3 * a, chin + 7 * a);
  // The beard grows along the jaw and up the sideburn by the ear; the near cheek above the
  // mouth stays bare, so that it does not hood the face.
  const double ear = -side * (35 * c + 10 * a);
  const double corner = PlaceX(person, -side * 12, 2);
  const double far_eye = PlaceX(person, side * 22, 5);
  const Path cheek = BoxPath({-200, -200, 400, 400})
                         .Without(Polygon({{ear + side * 4, -60},
                                           {ear + side * 4, 9},
                                           {corner, 23},
                                           {corner + side * 9, 16},
                                           {corner + side * 9, -60}}))
                         .Without(Ellipse({far_eye, 0}, {9, 11}));
  person.PaintOwn(key, [&](bool hair, const std::function<void()>& paint) {
    if (!hair) return canvas.Clipped(face, [&] { on_skin(paint); });
    canvas.Clipped(cheek, [&] {
      canvas.Layered({}, [&] {
        for (const double half : {-1, 1}) {
          const double reach = half < 0 ? chin - near : beyond - chin;
          canvas.Transformed({.xx = reach / 35, .dx = side * chin}, [&] {
            canvas.Clipped(BoxPath({half * side < 0 ? -200.0 : 0.0, -200, 200, 400}), [&] {
              paint();
              DressBeard(person);
            });
          });
        }
      });
    });
  });
}

// A pen line that swells in the middle.
void Pen(Canvas& canvas, const Points& through, double width, Rgba color) {
  const Points line = Curve(through);
  const auto middle = line.begin() + std::ssize(line) / 2;
  Path path = Rod({line.begin(), middle + 1}, width * 0.3, width);
  canvas.Fill(path.Add(Rod({middle, line.end()}, width, width * 0.3)), color);
}

// Calls `place` with where each eye lies: a transform from the eye's own units, with x running
// away from the nose. The far eye grows narrow as the head turns, and is gone behind the nose in
// profile.
void PlaceEyes(const Person& person,
               const std::function<void(double side, const Transform&)>& place) {
  const double size = person.looks["eye_size"].Number(1) * (1 + 0.3 * person.far);
  const Turn& turn = person.head;
  const double across = std::abs(turn.across);
  for (const double side : {-1, 1}) {
    const bool far = across > 0.05 && side == turn.side;
    if (far && across > 0.85) continue;
    const Placed at = Place(person, side * 15, 5);
    const double narrow = std::clamp(at.scale, far ? 0.3 : 0.55, 1.0);
    place(side, Transform::Of({at.x, 2}, 0, {side * size * narrow, size}));
  }
}

// Calls `paint` about each eye, in the eye's own units.
void AtEachEye(const Person& person, const std::function<void(double side)>& paint) {
  PlaceEyes(person, [&](double side, const Transform& eye) {
    person.stroke.canvas.Transformed(eye, [&] { paint(side); });
  });
}

void ShutEye(const Person& person) {
  Pen(person.stroke.canvas, {{-7.5, 1}, {0, 3.8}, {9, 0}}, 1.9, kLash);
}

void OpenEye(const Person& person, double side) {
  Canvas& canvas = person.stroke.canvas;
  const Mood& mood = person.mood;
  const double lift = mood.wide * (person.feminine ? 5.4 : 4.5);
  const Points lid{
      {-7.5, 1.6}, {-3.5, -lift * 0.8 - mood.worry * 0.5}, {2.5, -lift * 0.92}, {8.2, 0}};
  // Cheeks raised by a smile or a scowl push the lower lid up towards a crescent.
  const double low = 3.9 - mood.squint * 2.4;
  Points rim = Curve(lid);
  for (const Vec point : Curve({lid.back(), {3, low}, {-3, low - 0.1}, lid.front()}))
    rim.push_back(point);
  const Path eye = Polygon(rim);
  const Rgba iris = person.MaterialAt("eyes", {Hex(0x6a4424)}).color;
  const Rgba crease = Flushed(person.skin, 0.8);
  // Both eyes look the way the face turns, and where the mood casts them; wide with fright, the
  // irises shrink in the whites.
  // A turned face looks on past its nose, so the pupils sit well over towards the way it turns.
  const double look = std::clamp(0.8 + 2.3 * person.head.across + mood.gaze.x, -3.3, 3.3);
  const Vec pupil{side * look, -0.5 + mood.gaze.y};
  const double iris_size = mood.wide > 1.3 ? 0.86 : 1;
  // The fold of the upper lid above the lashes gives the eye its depth.
  Pen(canvas, {{-6.5, -1}, {-3, -lift - 1.6}, {3, -lift - 1.8}, {8.5, -1.8}}, 0.8,
      crease.Faded(0.45));
  WashDown(canvas, eye, {Hex(0xb8a8ac), Hex(0xf8f2ea), Hex(0xf8f2ea)});
  // A heavy lid hangs over the top of the iris: weary, sad or sly. Sadness droops it at the
  // outer corner, slyness at the inner one.
  const double drop = mood.lid * (lift + 2.5);
  const double slant = std::clamp(mood.worry, -1.0, 1.0) * 0.35;
  const Points hung{{-7.5, 1.6},
                    {-3.5, -lift * 0.8 - mood.worry * 0.5 + drop * (1 - slant)},
                    {2.5, -lift * 0.92 + drop * (1 + slant)},
                    {8.2, drop * 0.25}};
  canvas.Clipped(eye, [&] {
    canvas.Fill(Circle(pupil, 4.5 * iris_size), Tone(iris, -0.75));
    WashDown(canvas, Circle(pupil, 3.8 * iris_size), {Tone(iris, -0.7), iris, Tone(iris, 0.6)});
    canvas.Fill(Circle(pupil, 2 * iris_size), kInk);
    canvas.Fill(Circle(pupil + Vec{-1.6 * side, -1.4}, 1.15), Hex(0xffffff));
    // The lid's own shadow falls on the white and the iris just below it.
    Points shade = Curve(hung);
    for (const Vec point : Curve({hung.back(), {2.5, -30}, {-3.5, -30}, hung.front()}))
      shade.push_back(point);
    canvas.Layered({.opacity = 0.35, .blur = 1.2}, [&] {
      canvas.Fill(Polygon(shade).Moved({0, 1.4}), Tone(iris, -0.8));
    });
    if (drop > 0) canvas.Fill(Polygon(shade), Flushed(person.skin, 0.25));
  });
  canvas.Line(eye, 0.5, Flushed(person.skin, 0.9));
  Pen(canvas, drop > 0 ? hung : lid, person.feminine ? 2 : 1.5, kLash);
  const double flick = drop * 0.25;
  if (person.feminine)
    canvas.Fill(Rod({{5.5, -lift * 0.58 + flick}, {8, -1.2 + flick}, {11, -3 + flick}}, 1.8, 0.3),
                kLash);
  // The bag under the eye bunches up as the cheek rises.
  if (mood.squint > 0) {
    Pen(canvas, {{-5.5, low + 2.4}, {0.5, low + 3.6}, {7, low + 1.4}}, 0.9,
        crease.Faded(0.4 * mood.squint));
  }
}

void Eyes(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Mood& mood = person.mood;
  const Rgba crease = Flushed(person.skin, 0.8);
  const Rgba hairline = Tone(person.hair.color, -0.35);
  AtEachEye(person, [&](double side) {
    canvas.Soft({-0.5, -2}, {14, 11}, crease.Faded(0.3 + person.looks["weary"].Number(0)));
    const double worry = mood.worry;
    // A frown draws the brows down and in; surprise lifts them clear of the lids.
    const double brow = -11.5 - 2.5 * std::max(mood.wide - 1, 0.0) + 2.4 * mood.frown;
    // The brow ridge overhangs the socket and shades the lid just below it.
    canvas.Soft({0.5, brow + 4.5}, {10, 2.6}, crease.Faded(0.2 + 0.1 * std::max(mood.frown, 0.0)));
    mood.wide > 0 ? OpenEye(person, side) : ShutEye(person);
    const double knit = std::max(mood.frown, 0.0);
    const Points arch{{-8.5 + knit, brow + 1 - worry * 3.8 + knit * 1.6},
                      {-3, brow - 1 - worry * 1.2},
                      {4, brow - 1.4 + worry * 0.6 - knit * 0.4},
                      {10.5, brow + 2 + worry - knit * 0.6}};
    Pen(canvas, arch, (person.feminine ? 2.3 : 3.5) * (1 + 0.6 * person.far), hairline);
    Pen(canvas, {{-5, 6.5}, {1, 8.2}, {7.5, 5.5}}, 0.8, crease.Faded(person.age));
    Pen(canvas, {{10, 1.5}, {12, 2.4}, {14, 4}}, 0.7,
        crease.Faded(std::max(person.age, 0.25 * mood.squint)));
  });
  // Knitted brows gather two short creases above the nose.
  if (mood.frown > 0.3 && mood.wide > 0) {
    const double x = PlaceX(person, 0, 1);
    const double deep = std::min(0.6, mood.frown - 0.2);
    for (const double side : {-1, 1}) {
      Pen(canvas,
          {{x + side * 3.2, -12 + 2.4 * mood.frown}, {x + side * 2.2, -8}, {x + side * 2.6, -4}},
          0.9, crease.Faded(deep));
    }
  }
}

void Nose(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const double size = person.looks["nose"].Number(1);
  const Rgba shade = Flushed(person.skin, 0.85);
  const double dark = Dark(person);
  // The tip stands out before the face, so it comes round further than the eyes do.
  const Placed tip = Place(person, 0.8, -5 * size);
  const double across = std::abs(person.head.across);
  const double side = person.head.side;
  if (across > 0.2) {
    // Turned, the near side of the nose shows as a plane from the bridge to the wing, lit or in
    // shade as the light falls, and its far edge is drawn down the bridge to the tip.
    const double bridge = PlaceX(person, 0, -1);
    const Vec end{PlaceX(person, 0, -9 * size), 14 + size};
    const Vec wing{end.x - side * (5 + 3 * across) * size, 16 + size};
    const Path plane = Polygon(Curve({{bridge, -3},
                                      {Mix(bridge, end.x, 0.6), 7},
                                      end,
                                      wing,
                                      {wing.x - side * 1.5, 9},
                                      {PlaceX(person, -side * 7, 5), -1}}));
    const bool lit = dark * side > 0;
    canvas.Layered({.opacity = 0.55 * across, .blur = 1.6},
                   [&] { canvas.Fill(plane, lit ? Tone(person.skin, 0.25) : shade.Faded(0.5)); });
    Pen(canvas, {{bridge, -2}, {Mix(bridge, end.x, 0.55), 7}, end + Vec{-side * 0.6, -1}}, 0.8,
        shade.Faded(0.35 + 0.35 * across));
    // The wing of the nostril curls round under the tip.
    Pen(canvas,
        {wing + Vec{side * 0.5, -4},
         wing + Vec{-side * 1.8, -1},
         wing + Vec{-side * 0.2, 1.6},
         {end.x - side * 1.5, end.y + 2.2}},
        1.1, shade);
    // The nose throws a little shadow onto the cheek away from the light.
    canvas.Soft({end.x + dark * 3, end.y + 3}, {4, 3}, shade.Faded(0.3));
    // and a short one down onto the lip below it.
    canvas.Soft({end.x + dark * 1.5, end.y + 5}, {3.6, 1.6}, shade.Faded(0.3));
    canvas.Soft({end.x - side * 2.2, end.y - 3}, {2.2, 2.6}, Tone(person.skin, 0.4).Faded(0.4));
    return;
  }
  canvas.Transformed(Transform::Of({tip.x, 16 + size}, 0, {size * Narrow(person), size}), [&] {
    canvas.Soft({3.4 * dark, -6}, {3.4, 11}, shade.Faded(0.4));
    canvas.Soft({0.5, 0}, {7, 5}, Hex(0xd86858, 0.35));
    canvas.Soft({-0.6 * dark, -2.2}, {2.6, 3}, Tone(person.skin, 0.4).Faded(0.45));
    // The tip throws a short shadow down onto the lip below it.
    canvas.Soft({0.5 + 1.2 * dark, 5}, {4, 1.7}, shade.Faded(0.3));
    Pen(canvas, {{-4.4, 1.2}, {-2.4, 2}, {0.3, 3.1}, {3, 1.9}, {4.8, 0.4}}, 1.2, shade);
    if (size > 1.2) Pen(canvas, {{1.8, -11}, {3.6, -5}, {5.2, -1}}, 0.8, shade);
  });
}

Rgba LipColor(const Person& person) {
  return Mix(Flushed(person.skin, 0.3), Hex(0xc0444c),
             person.feminine ? 0.65 - person.age * 0.3 : 0.2);
}

void Mouth(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Mood& mood = person.mood;
  const double smile = mood.smile;
  const double wide = 7.6 + std::max(smile, 0.0) * 2;
  // A smirk lifts the corner on the figure's left and pulls the other in and down.
  const Vec corner{wide, -smile * 2.7 - mood.smirk * 2.4};
  const Vec other{-wide + mood.smirk * 1.6, -smile * 2.7 + mood.smirk * 1.6};
  const double middle = smile * 0.9 - mood.smirk * 0.4;
  // Parted lips: an open grin, or teeth set hard in anger.
  const bool grin = smile > 0.5;
  const double gap = mood.teeth * (grin ? 4.4 : 2.6);
  // Anger presses the lips thin.
  const double full = 1 - 0.45 * std::clamp(mood.frown, 0.0, 1.0) * (smile < 0 ? 1 : 0);
  const Rgba lip = LipColor(person);
  const Vec at = MouthAt(person);
  const double big = 1 + 0.25 * person.far;
  canvas.Transformed({.xx = Narrow(person) * big, .yy = big, .dx = at.x, .dy = at.y}, [&] {
    canvas.Soft({0.5, 7 + gap}, {7, 2.6}, Flushed(person.skin, 0.7).Faded(0.4));
    // A sad or angry mouth pushes the chin up into a little knot below the lower lip.
    if (smile < -0.6) canvas.Soft({0, 9.5 + gap}, {5, 2}, Flushed(person.skin, 0.8).Faded(0.3));
    canvas.Fill(Polygon(Curve({other,
                               {-3.4, middle + 3 * full + gap},
                               {3.4, middle + 3 * full + gap},
                               corner,
                               {0, middle - 1 + gap}})),
                Tone(lip, 0.12));
    if (gap > 0) {
      Points opening = Curve({other, {-3, middle - 0.4}, {3, middle - 0.4}, corner});
      const Points under = Curve({corner * 0.96,
                                  {3.6, middle + gap * (grin ? 1 : 0.8)},
                                  {-3.6, middle + gap * (grin ? 1 : 0.8)},
                                  other * 0.96});
      opening.insert(opening.end(), under.begin(), under.end());
      const Path mouth = Polygon(opening);
      canvas.Fill(mouth, Hex(0x48141c));
      canvas.Clipped(mouth, [&] {
        const Rgba tooth = Hex(0xf2eadc);
        if (grin) {
          canvas.Fill(Ellipse({0, middle - 0.6}, {wide * 0.9, gap * 0.72}), tooth);
        } else {
          canvas.Fill(BoxPath({-wide, middle - 2, wide * 2, gap + 4}), tooth);
          canvas.Line(Polyline(Curve({other, {0, middle + gap * 0.45}, corner})), 0.7,
                      Hex(0x8a6a64));
        }
        // The tongue lies low in an open grin.
        if (grin)
          canvas.Fill(Ellipse({0, middle + gap + 0.6}, {wide * 0.45, gap * 0.35}), Hex(0xb05058));
      });
    }
    canvas.Fill(Polygon(Curve({other,
                               {-2.4, middle - 2.2 * full},
                               {0, middle - 1.6 * full},
                               {2.4, middle - 2.2 * full},
                               corner,
                               {0, middle}})),
                lip);
    if (gap <= 0) {
      Pen(canvas, {other * 1.08, {-3, middle}, {3, middle}, corner * 1.08}, 1.2, Tone(lip, -0.65));
    }
    // A broad smile tucks its corners into the cheeks.
    if (smile > 0.8) {
      for (const double side : {-1, 1}) {
        const Vec end = side > 0 ? corner : other;
        Pen(canvas,
            {end + Vec{side * 0.2, -2.2}, end + Vec{side * 1.6, 0}, end + Vec{side * 0.6, 2.2}},
            0.8, Flushed(person.skin, 0.9).Faded(0.45));
      }
    }
    canvas.Soft({-1, middle + 1.9 + gap}, {3, 1}, Tone(person.skin, 0.3).Faded(0.35));
  });
}

void Lines(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Mood& mood = person.mood;
  const Rgba skin_crease = Flushed(person.skin, 0.75);
  // A broad smile or a snarl folds the cheeks beside the nose at any age.
  const double fold = std::max(person.age * 0.8, 0.18 * std::max(mood.smile - 0.6, 0.0) +
                                                     0.14 * std::max(mood.frown - 0.4, 0.0));
  const Rgba crease = skin_crease.Faded(fold);
  const double out = std::max(mood.smile, 0.0) * 1.5;
  for (const double side : {-1, 1}) {
    // The fold on the far cheek is lost behind the nose in profile.
    if (std::abs(person.head.across) > 0.85 && side == person.head.side) continue;
    Pen(canvas,
        {{PlaceX(person, side * 8.5, 1), 18},
         {PlaceX(person, side * (13 + out), 2), 24},
         {PlaceX(person, side * (14 + out), 2), 31}},
        1, crease);
  }
  // Worry and surprise furrow the brow.
  const double furrow =
      std::max(person.age * 0.8, std::clamp((mood.worry - 0.9) * 0.7, 0.0, 0.4) +
                                     std::clamp((-mood.frown - 0.3) * 0.45, 0.0, 0.4));
  const double arch = std::clamp(mood.worry - 0.9, 0.0, 1.0) * 2;
  for (const double y : {-21, -26}) {
    Pen(canvas,
        {{PlaceX(person, -15.5, 2), y + 1 + arch},
         {PlaceX(person, 0, 1), y - 1},
         {PlaceX(person, 14.5, 2), y + 1 + arch}},
        0.8, skin_crease.Faded(furrow));
  }
}

// Drawn facing right; a face turned left is its mirror image.
Path FaceOutline(const Person& person) {
  const double jaw = person.looks["jaw"].Number(1);
  const double nose = person.looks["nose"].Number(1);
  const double a = std::abs(person.head.across);
  const double c = person.head.width;
  Points outline;
  if (a < 0.05) {
    const double chin = 2.5 * c;
    outline = {{0, -46},
               {26, -37},
               {34.5, -10},
               {31 + 2 * jaw, 13},
               {1 + 24 * jaw, 32},
               {chin + 8 * jaw * jaw, 44.5},
               {chin - 8 * jaw * jaw, 44.5},
               {1 - 24 * jaw, 32},
               {-31 - 2 * jaw, 13},
               {-34.5, -10},
               {-26, -37}};
  } else {
    // Turned, the edge on the side the face looks to is the nearer of two: the rounded mass of
    // brow, cheek and jaw, which narrows as it comes round, and the line down the middle of the
    // face (brow, bridge, nose, lips and chin), which stands out past it towards profile.
    struct Height {
      double y, half, round, middle;
    };
    // The cheek is flatter than the brow's ridge and the cheekbone, so below the eyes the far
    // side falls back and the nose stands out past it.
    const double tip = 34 + 10 * nose;
    const Height front[] = {{-37, 26, 24, 26},
                            {-24, 32, 30, 32},
                            {-13, 34.5, 31, 35},
                            {-4, 34.5, 29, 32},
                            {5, 34, 24, Mix(32, tip, 0.55)},
                            {14, 33, 19, tip},
                            {19, 32.5, 20, 32.5},
                            {25, 30 + jaw, 26, 34.5},
                            {29, 28 * jaw, 25, 33.5},
                            {32, 26 * jaw, 24, 34},
                            {37, 20 * jaw, 20, 30.5},
                            {42, 12 * jaw, 14, 33},
                            {45, 6 * jaw, 8, 30}};
    outline.push_back({-3 * a, -46});
    for (const Height& at : front) {
      const double mass = std::hypot(at.half * c, at.round * a);
      outline.push_back({std::max(mass, at.middle * a) + 2.5 * c * (at.y > 30 ? 1 : 0), at.y});
    }
    // The near side: the underside of the jaw runs back from the chin to its angle below the
    // ear, and above it the back of the skull comes into view.
    const struct {
      double y;
      Vec on;  // across the front-on face, and how far before the axis
    } under[] = {{45.5, {-6, 20}}, {41, {-17, 6}}, {32, {-24 * jaw, -8}}};
    for (const auto& at : under) outline.push_back({at.on.x * c + at.on.y * a, at.y});
    // The skull is deeper from brow to nape than it is wide: behind the ear it rounds out well
    // past the jaw, and over the crown it curves down to the brow.
    const Height back[] = {{20, 30 + 2 * jaw, 26, 0},
                           {4, 34, 46, 0},
                           {-14, 35, 54, 0},
                           {-32, 30, 50, 0},
                           {-43, 18, 36, 0}};
    for (const Height& at : back) outline.push_back({-std::hypot(at.half * c, at.round * a), at.y});
  }
  const Path face = Blob(outline);
  return person.head.side < 0 ? face.Mirrored() : face;
}

// One of the character's drawings on the head, come round as far as the face has. Turned, the
// far side of the hair would hang over the cheek, so none is drawn on the face beyond the nose.
void PaintTurned(const Person& person, std::string_view key, double shift, double deepen,
                 bool beyond, const Transform& face_map) {
  Canvas& canvas = person.stroke.canvas;
  const double across = person.head.across;
  const Transform round{.xx = 1 + deepen * std::abs(across), .dx = shift * across};
  if (std::abs(across) < 0.1) return canvas.Transformed(round, [&] { person.PaintOwn(key); });
  // The far side of the hair comes round with the face, as far as the far temple and a little
  // over it, rather than sliding back with the skull and leaving the face's edge bare beside it.
  const double side = person.head.side;
  const double temple = std::abs(PlaceX(person, 35 * side)) + 3;
  const Transform far_round{.xx = std::max(round.xx, (temple - shift * std::abs(across)) / 35),
                            .dx = shift * across};
  const Path far_half = BoxPath({side > 0 ? round.dx : round.dx - 400, -200, 400, 400});
  const auto own = [&](const std::function<void(bool, const std::function<void()>&)>& each) {
    person.PaintOwn(key, [&](bool hair, const std::function<void()>& run) {
      if (!hair) return canvas.Transformed(round, [&] { each(false, run); });
      canvas.Clipped(BoxPath({-200, -200, 400, 400}).Without(far_half),
                     [&] { canvas.Transformed(round, [&] { each(true, run); }); });
      canvas.Clipped(far_half, [&] { canvas.Transformed(far_round, [&] { each(true, run); }); });
    });
  };
  const auto paint = [&] { own([](bool, const std::function<void()>& run) { run(); }); };
  // Clips only intersect, so the hair is drawn twice: beyond the face, and on the face where it
  // is not cheek (above the brows, or well on the near side of the nose). The face is where it
  // really lies, though the hair be painted in a frame of its own.
  const Path face = FaceOutline(person).Mapped(face_map);
  // Hair may lie over the near cheek up to the outer corner of the near eye, and over the brow;
  // the far eye and cheek, rounded off below the brow, stay clear of it.
  const double from = PlaceX(person, -22 * side, 5) * side;
  const Path near = BoxPath({-200, -200, 400, 400})
                        .Without(Ellipse({side * (from + 64) / 2, 24}, {(64 - from) / 2, 38}));
  // Beyond the face, below the brows on the far side, only hair shows: an earring or a pin on
  // that side is behind the head.
  const Path near_within = near.Mapped(round.Inverse());
  if (beyond)
    canvas.Clipped(BoxPath({-200, -200, 400, 400}).Without(face), [&] {
      own([&](bool hair, const std::function<void()>& run) {
        hair ? run() : canvas.Clipped(near_within, run);
      });
    });
  canvas.Clipped(face, [&] { canvas.Clipped(near, paint); });
}

// The skin of the face, shaded as a round mass. A shut lid is painted with it again, so that the
// lid is the face's own skin wherever it lies.
void PaintSkin(const Person& person, const Path& face) {
  Canvas& canvas = person.stroke.canvas;
  const Rgba skin = person.skin;
  const Turn& turn = person.head;
  const double across = std::abs(turn.across);
  // Lit skin climbs towards the warm cream of lamplight, not towards a stronger orange.
  const Rgba lit = Mix(skin, kSkinLight, 0.3);
  canvas.Fill(face,
              Gradient{{-9 * Dark(person), -4},
                       {50 * Dark(person), 22},
                       {lit, Mix(skin, kSkinLight, 0.08), Flushed(skin, 0.16), Flushed(skin, 0.55)},
                       true});
  InnerShadow(canvas, face, 3.5, Flushed(skin, 0.7).Faded(0.5));
  // Round as a whole: lit towards the key, a core shadow inside the far cheek's edge and the
  // scene's light coming back off the edge itself.
  Model(person, face, skin, 7, true);
  // Then laid in planes, as the clothes are, each with a plain edge that the brush softens
  // rather than an airbrushed roll: the lit front of the brow and the near cheek, a half-tone
  // down the far cheek and under the brow, and a core shadow under the chin.
  const double dark = Dark(person);
  const Rgba half = Flushed(skin, 0.8);
  canvas.Clipped(face, [&] {
    canvas.Layered({.opacity = 0.4, .blur = 2}, [&] {
      canvas.Fill(Ellipse({PlaceX(person, dark * 40, -8), 14}, {20, 42}), half);
    });
    canvas.Soft({PlaceX(person, dark * 30, -8), 12}, {16, 36}, Flushed(skin, 1).Faded(0.2));
    // The brow overhangs the eyes: each sits under a band of half-tone, the far one deeper.
    for (const double side : {-1.0, 1.0}) {
      const Placed socket = Place(person, side * 15, 5);
      if (socket.scale < 0.2) continue;
      canvas.Layered({.opacity = side == dark ? 0.3 : 0.18, .blur = 1.8}, [&] {
        canvas.Fill(Ellipse({socket.x, -2}, {12 * socket.scale, 5.5}), half);
      });
    }
    // The forehead and the cheekbone towards the key catch the light as one plane.
    canvas.Layered({.opacity = 0.32, .blur = 2.5}, [&] {
      canvas.Fill(Ellipse({PlaceX(person, -dark * 13, -4), -24}, {15, 9}), lit);
      canvas.Fill(Ellipse({PlaceX(person, -dark * 21, 2), 11}, {7.5, 4.5}), lit);
    });
    canvas.Layered({.opacity = 0.45, .blur = 2}, [&] {
      canvas.Fill(Ellipse({Middle(person) * 0.5 + dark * 4, 48}, {30, 8}), Flushed(skin, 1));
    });
    // Turned, the jaw runs back from the chin towards the ear, with the side of the head shaded
    // beneath it.
    if (Turned(person)) {
      const double back = PlaceX(person, -turn.side * 33, 38);
      canvas.Soft({Mix(back, Middle(person), 0.45), 38}, {20 * across, 6},
                  Flushed(skin, 1).Faded(0.3 * across));
    }
  });
}

void PaintCheeks(const Person& person, const Path& face) {
  Canvas& canvas = person.stroke.canvas;
  // A smile lifts the cheeks into round, lit apples; fury floods them red.
  const Mood& mood = person.mood;
  const double lifted = std::clamp(mood.squint, 0.0, 1.0) * std::clamp(mood.smile, 0.0, 1.0);
  const double flush = person.looks["blush"].Number(0.3) + 0.12 * std::max(mood.frown - 0.7, 0.0);
  canvas.Clipped(face, [&] {
    for (const double side : {-1, 1}) {
      const Placed cheek = Place(person, side * 20, 2);
      if (cheek.scale < 0.2) continue;
      const double x = cheek.x;
      canvas.Soft({x, 17 - 3 * lifted}, {14, 11 - 1.5 * lifted}, Hex(0xe05c58, flush));
      if (lifted > 0) canvas.Soft({x - 2, 12}, {6, 4}, Tone(person.skin, 0.3).Faded(0.22 * lifted));
    }
  });
}

}  // namespace

void PaintHead(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const Rgba skin = person.skin;
  const Rgba ink = Tone(Flushed(skin, 1), -0.5);
  const Turn& turn = person.head;
  const double across = std::abs(turn.across);
  // Front on, the ears stand out from behind the face; turned, the near one lies on the side
  // of the head.
  const auto ears = [&] {
    for (const double side : {-1, 1}) {
      // The far ear goes behind the head; the near one comes round towards its middle.
      if (across > 0.25 && side == turn.side) continue;
      // Seen from the side, the ear shows its whole shell.
      const double x = side * 35 * turn.width - turn.side * 10 * across;
      // Seen from the side, the ear shows its shell: broad at the top, rimmed at the back, with
      // a narrow lobe, and joined to the head along its front.
      const double back = -turn.side;
      const Path ear = across > 0.25 ? Blob({{x + back * 0.5, -2.5},
                                             {x + back * 5, -1},
                                             {x + back * 6.5, 5},
                                             {x + back * 4.5, 11.5},
                                             {x + back * 1, 16},
                                             {x - back * 2, 14},
                                             {x - back * 2.5, 7},
                                             {x - back * 2, 0}})
                                     : Ellipse({x, 7}, {5.5, 9.5});
      canvas.Line(ear, 1.8 - 0.6 * across, ink.Faded(1 - 0.4 * across));
      canvas.Fill(ear, Flushed(skin, 0.22 + 0.12 * across));
      if (across > 0.25) {
        // The hollow of the shell inside its rim.
        canvas.Clipped(ear, [&] {
          canvas.Soft({x + back * 1.5, 6}, {3, 5.5}, Flushed(skin, 0.9).Faded(0.7));
        });
        Pen(canvas,
            {{x + back * 0.5, 0.5}, {x + back * 4, 2}, {x + back * 4, 9}, {x + back * 1, 12}}, 0.9,
            Flushed(skin, 0.95).Faded(0.7));
      } else {
        canvas.Soft({x + side * turn.width, 7}, {3.5, 7}, Flushed(skin, 0.9));
      }
    }
  };
  const bool side_on = across > 0.25;
  if (!side_on) ears();
  const Path face = FaceOutline(person);
  canvas.Line(face, 2, ink);
  PaintSkin(person, face);
  // Turned, the side of the skull behind the ear and above the temple is under the hair that
  // hangs behind, rather than bare to the crown.
  if (side_on && !person.from_behind) {
    const double side = turn.side;
    const double ear = -35 * turn.width - 10 * across;
    const Path hairline = Polygon({{-200 * side, 200},
                                   {(ear - 5) * side, 200},
                                   {(ear - 5) * side, 30},
                                   {(ear - 3) * side, 12},
                                   {(ear + 6) * side, -4},
                                   {(ear + 12) * side, -26},
                                   {(ear + 14) * side, -200},
                                   {-200 * side, -200}});
    canvas.Clipped(face, [&] {
      canvas.Clipped(hairline, [&] {
        // Short hair drawn only about the face still covers the back of the skull.
        if (!person.looks["behind"] && person.HairIn("on_head")) {
          canvas.Solid(Ellipse({kHairBack * across, -8}, {40 + 10 * across, 40}), person.hair,
                       {.relief = 0.3, .bulge = 0.8, .grain = kPi / 2});
        }
        PaintHair(person);
      });
    });
  }
  if (side_on) ears();
  if (person.from_behind) {
    canvas.Solid(Ellipse({0, -5}, {38, 45}), person.hair,
                 {.relief = 0.3, .bulge = 0.8, .grain = kPi / 2});
    return person.PaintOwn("on_head");
  }
  PaintCheeks(person, face);
  // Turned, the far eye and the far corner of the mouth go round the edge of the face.
  const auto features = [&] {
    Lines(person);
    Eyes(person);
  };
  const auto nose_and_mouth = [&] {
    Nose(person);
    person.mood.gasping ? PaintOpenMouth(person) : Mouth(person);
  };
  Turned(person) ? canvas.Clipped(face, features) : features();
  PaintOnFace(person, "on_face");
  Turned(person) ? canvas.Clipped(face, nose_and_mouth) : nose_and_mouth();
  PaintOnFace(person, "on_lip");
  canvas.Clipped(face, [&] {
    canvas.Transformed({.dx = 1, .dy = 3}, [&] {
      canvas.Layered({.opacity = 0.4, .blur = 1.5, .haze = Flushed(skin, 1)},
                     [&] { PaintTurned(person, "on_head", kHairBack, kHairDeep, false); });
    });
  });
  PaintTurned(person, "on_head", kHairBack, kHairDeep);
  // Earrings hang from the lobes, wherever the turn has brought the ears; the far one goes
  // behind the head with its ear.
  if (person.looks["on_ear"]) {
    for (const double side : {-1, 1}) {
      if (across > 0.25 && side == turn.side) continue;
      const double x = side * 35 * turn.width - turn.side * 10 * across;
      canvas.Clipped(BoxPath({x - 16, -20, 32, 80}), [&] {
        canvas.Transformed({.dx = x - side * 35}, [&] { person.PaintOwn("on_ear"); });
      });
    }
  }
}

void PaintHair(const Person& person) {
  PaintTurned(person, "behind", kHairBack - 5, kHairDeep + 0.1);
}

void PaintHangingHair(const Person& person) {
  PaintTurned(person, "behind", kHairBack - 5, kHairDeep + 0.1, true, person.face_in_hair);
}

void PaintShutEyes(const Person& person) {
  if (person.from_behind) return;
  Canvas& canvas = person.stroke.canvas;
  const Rgba crease = Flushed(person.skin, 0.8);
  // The lids are the face's own skin, painted again with all its shading where they lie, so that
  // one towards the far cheek is as shaded as the cheek about it and only the eye is covered. Both
  // lie within the face, and their edges melt into it.
  const Path face = FaceOutline(person);
  Path lids;
  PlaceEyes(person, [&](double, const Transform& eye) {
    lids.Add(Ellipse({0.8, -0.9}, {10.4, 6.8}).Mapped(eye));
  });
  canvas.Clipped(face, [&] {
    canvas.Layered({.blur = 1.2}, [&] {
      canvas.Clipped(lids, [&] {
        PaintSkin(person, face);
        PaintCheeks(person, face);
      });
    });
  });
  AtEachEye(person, [&](double) {
    // The socket's soft hollow over the lid.
    const Path lid = Ellipse({0.8, -0.9}, {10.4, 6.8});
    canvas.Layered({.blur = 1.6}, [&] {
      canvas.Clipped(lid, [&] {
        canvas.Soft({-0.5, -2}, {14, 11}, crease.Faded(0.3 + person.looks["weary"].Number(0)));
      });
    });
    ShutEye(person);
  });
}

void PaintOpenMouth(const Person& person) {
  if (person.from_behind) return;
  Canvas& canvas = person.stroke.canvas;
  const Mood& mood = person.mood;
  const double smile = mood.smile;
  // Surprise rounds the mouth into an O; fear stretches it wide with the corners pulled down;
  // fury bares both rows of teeth. A word in passing opens it less than a gasp.
  const double round = mood.gasping ? std::clamp(-mood.frown - 0.5, 0.0, 1.0) : 0;
  const double open = mood.gasping ? 1 : 0.65;
  const bool bared = mood.teeth > 0.9;
  const double big = 1 + 0.25 * person.far;
  const double half = (7.4 + smile * 1.8 + (mood.worry > 1.2 ? 1.6 : 0) + (bared ? 3.2 : 0)) *
                      (1 - 0.38 * round) * big;
  const double corner = -smile * 1.6 + (mood.worry > 1.2 ? 1.8 : 0) - mood.smirk * 1.5;
  const double depth = (3 + 3 * open) * (1 + 0.4 * round) * big;
  const Vec at = MouthAt(person);
  const Path mouth = Blob({{-half, corner + mood.smirk * 2.5},
                           {-half * 0.45, -1.4 - round * 1.5},
                           {half * 0.45, -1.4 - round * 1.5},
                           {half, corner},
                           {half * 0.5, depth},
                           {-half * 0.5, depth}})
                         .Mapped({.xx = Narrow(person), .dx = at.x, .dy = at.y});
  const double narrow = Narrow(person);
  // The lower lip throws a little shade on the chin, as the closed mouth's does.
  canvas.Soft(at + Vec{0.5, depth + 4.2}, {6.5 * narrow, 2.4},
              Flushed(person.skin, 0.7).Faded(0.4));
  // The lips about the opening are shaded as the shut ones are: the upper lip turns down out of
  // the light, the lower one catches it, lightest at its middle, and both darken into the corners.
  const Rgba lip = LipColor(person);
  canvas.Line(mouth, 2.6, Tone(lip, -0.2));
  const double low = at.y + std::max(corner, 0.0);
  canvas.Clipped(Ellipse({at.x, low + depth * 0.55}, {half * 0.92 * narrow, depth * 0.75}),
                 [&] { canvas.Line(mouth, 2.6, Tone(lip, 0.04)); });
  canvas.Clipped(Ellipse({at.x, low + depth * 0.7}, {half * 0.62 * narrow, depth * 0.6}),
                 [&] { canvas.Line(mouth, 2.6, Tone(lip, 0.16)); });
  canvas.Soft(at + Vec{0, -1.8 - round * 1.5}, {half * 0.7 * narrow, 1.4},
              Tone(lip, -0.3).Faded(0.35));
  for (const double side : {-1.0, 1.0}) {
    const double y = side < 0 ? corner + mood.smirk * 2.5 : corner;
    canvas.Soft(at + Vec{side * half * narrow, y}, {2.2 * narrow + 0.6, 1.9},
                Tone(lip, -0.65).Faded(0.8));
  }
  // The lower lip is fuller than the upper, and rounder in the light.
  canvas.Soft(at + Vec{0, depth + 1.3}, {half * 0.6 * narrow, 1.6}, Tone(lip, 0.18).Faded(0.7));
  canvas.Fill(mouth, Hex(0x48141c));
  canvas.Clipped(mouth, [&] {
    const Rgba tooth = Hex(0xe8dccc);
    canvas.Fill(Ellipse(at + Vec{0, -1.6 - round}, {half * 0.85 * Narrow(person), 2.6}), tooth);
    if (bared) {
      canvas.Fill(Ellipse(at + Vec{0, depth + 0.6}, {half * 0.8 * Narrow(person), 2.4}), tooth);
    } else {
      canvas.Fill(Ellipse(at + Vec{0, depth}, {4.5 * Narrow(person), 2.6}), Hex(0xc05860));
    }
    // The upper lip shades the top of the teeth, and the mouth deepens into its corners.
    canvas.Soft(at + Vec{0, -2.6 - round}, {half * narrow, 1.8}, Hex(0x48141c, 0.5));
    for (const double side : {-1.0, 1.0}) {
      canvas.Soft(at + Vec{side * half * 0.8 * narrow, depth * 0.3}, {half * 0.35 * narrow, depth},
                  Hex(0x2a0a10, 0.55));
    }
  });
  // A wet gleam on the lower lip.
  canvas.Soft(at + Vec{-0.8, depth + 1.6}, {3.4 * narrow, 0.9}, Hex(0xfff0e8, 0.3));
}

}  // namespace ashenveil::bake
