// Cloth, lamps, machinery and the marks of age.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

void Drape(Stroke& stroke) {
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const Material cloth = stroke.Stuff("velvet");
  const std::string tie = stroke.Choice("tie", {"none", "left", "right"});
  const double folds = stroke.Length("folds", std::max(box.w / 26, 2.0));
  constexpr double kTieHeight = 0.62;
  // The part of the box's width that the cloth takes up so far down.
  const auto spread = [&tie](double down) {
    if (tie == "none") return 1.0;
    // A tied cloth narrows from its full width at the top to 0.32 at the tie, then widens to 0.52
    // at the hem. Both branches give 0.32 at the tie, so the edge has no step, and the result
    // stays above zero, which the shading needs because it divides by it.
    return down < kTieHeight ? 1 - 0.68 * std::pow(Unit(down / kTieHeight), 2.4)
                             : 0.32 + 0.2 * std::sqrt((down - kTieHeight) / (1 - kTieHeight));
  };
  const auto at = [&](double across, double down) {
    return Within(box, tie == "right" ? 1 - across * spread(down) : across * spread(down), down);
  };
  // Gives the phase of the folds in radians, one full turn for each fold, with noise to make them
  // uneven. The hem and the shading both use it, so the waves of the hem line up with the light
  // and dark of the cloth.
  const auto fold = [folds](double across, double down) {
    return across * folds * 2 * kPi + 2.6 * Noise(across * folds * 0.7, down * 1.2 + 3);
  };
  Points outline{at(0, 0)};
  // The outline runs down the free edge, back along the waving hem, and closes up the side where
  // the cloth is held. Without a box the region itself is the silhouette, and the tie then affects
  // the shading and the cord.
  for (int i = 0; i < 50; ++i) outline.push_back(at(1, i / 50.0));
  for (int i = 90; i >= 0; --i)
    outline.push_back(at(i / 90.0, 1) + Vec{0, 3 * std::sin(fold(i / 90.0, 1))});
  const Path hanging = stroke["box"] ? Polygon(outline) : region;
  DropShadow(stroke.canvas, hanging, {5, 5}, 0.5);
  stroke.canvas.Line(hanging, 2.4, InkFor(cloth.color));
  stroke.canvas.Shade(hanging, [&](Vec point) {
    const double down = (point.y - box.y) / box.h;
    // Undoes what the at lambda does: it measures from the side where the cloth is held and
    // divides by the spread, so the folds crowd together towards the tie.
    const double across =
        (tie == "right" ? Right(box) - point.x : point.x - box.x) / box.w / spread(down);
    const double phase = fold(across, down);
    return Tone(cloth.color, 0.3 * std::sin(phase + 0.7) - 0.3 * Ease(0.6, 1, -std::sin(phase)) -
                                 0.3 * Ease(0.2, 0, down) +
                                 0.5 * TextureTone(cloth.texture, {point.y, point.x}));
  });
  if (tie == "none") return;
  const Material cord = stroke.Named("rope").Dyed(stroke.Named("gold").color);
  const Vec knot = at(1, kTieHeight);
  stroke.canvas.Solid(Rod(Curve({at(0, kTieHeight - 0.02), at(0.55, kTieHeight + 0.008), knot}), 6),
                      cord, kRounded);
  stroke.canvas.Solid(Rod({knot + Vec{0, 8}, knot + Vec{0, 32}}, 3, 11), cord, kRounded);
}

void Rug(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = stroke["box"].Box();
  const Material wool = stroke.Stuff("velvet");
  const Material trim = wool.Dyed(stroke.ColorAt("trim", Hex(0xc09850)));
  const double narrow = stroke.Length("narrow", 0.72);
  // From the rug's own square, -1 to 1 both ways, on to the floor.
  const auto laid = [&](Path path) {
    for (auto& contour : path.contours) {
      for (Vec& point : contour.points) {
        // Foreshortens the rug. With narrow at 0.72 the back edge is 0.72 as wide as the front,
        // and a point halfway along the rug has size 0.837 and lands 42% of the way down the box.
        // Shapes are built flat and laid afterwards so that the pattern shrinks with the rug.
        const double size = 1 / Mix(1 / narrow, 1, (point.y + 1) / 2);
        point = Within(box, 0.5 + point.x * size / 2, (point.y + 1) / 2 * size);
      }
    }
    return path;
  };
  const auto square = [&](double half) {
    // The side borders come out half as deep as the end ones: a half of 0.92 leaves 0.04 at each
    // side and 0.08 at front and back.
    return laid(BoxPath(Rect::Around({}, Vec{1 + half, half * 2})));
  };
  const auto diamond = [&](Vec centre, double half) {
    return laid(Polygon({{0, -half}, {half, 0}, {0, half}, {-half, 0}}).Moved(centre));
  };
  DropShadow(canvas, square(1), {1, 3});
  // The fringe hangs past the front edge, and the rug painted next covers its roots.
  for (double x = -1; x < 1; x += 0.02)
    canvas.Line(laid(Polyline({{x, 1}, {x + stroke.dice.Spread(0.01), 1.05}})), 1.4, trim.color);
  canvas.Solid(square(1), wool.Toned(-0.2), {1, 0.4, 0});
  canvas.Solid(square(0.92), trim, kFlat);
  canvas.Solid(square(0.88), wool.Dyed(Hex(0x242c48)), kFlat);
  canvas.Solid(square(0.66), trim, kFlat);
  canvas.Solid(square(0.62), wool, kFlat);
  for (int i = -7; i <= 7; ++i) {
    for (const double side : {-1, 1}) {
      // Both rows sit in the middle of the dark band, which runs from 0.66 to 0.88 at the ends and
      // from 0.83 to 0.94 at the sides. The side rows stop at 5 because the next diamond, at 0.75,
      // would run into the end row at 0.77.
      canvas.Fill(diamond({i * 0.125, side * 0.77}, 0.05), trim.color);
      if (std::abs(i) < 6) canvas.Fill(diamond({side * 0.885, i * 0.125}, 0.04), trim.color);
      if (std::abs(i) == 5)
        canvas.Fill(diamond({i * 0.125, side * 0.36}, 0.11), trim.color.Faded(0.7));
    }
  }
  for (int ring = 0; ring < 5; ++ring) {
    canvas.Solid(diamond({}, 0.52 - ring * 0.1),
                 ring % 2 == 0 ? trim.Toned(-0.15) : wool.Toned(-0.2 * ring), kFlat);
  }
}

void Flame(Stroke& stroke) {
  const Vec size = stroke["size"].Size({70, 90});
  const Rgba color = stroke.ColorAt("color", stroke.Named("fire").color);
  Shine(stroke, {0, -size.y * 0.35}, std::max(size.x, size.y) * 1.1, color);
  Flames(stroke, {}, size, color);
}

// Candles and lanterns are drawn 100 units high and scaled.
void Sized(Stroke& stroke, double usual, const Canvas::Work& work) {
  const double scale = stroke.Length("height", usual) / 100;
  stroke.canvas.Transformed({.xx = scale, .yy = scale}, work);
}

void Candle(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  Sized(stroke, 70, [&] {
    const Material wax = stroke.Stuff("wax");
    const bool held = stroke["holder"].Flag(true);
    // In a holder the wax stops at -24, hidden behind the brass, which reaches up to -30; on its
    // own it goes down to 0.
    canvas.Solid(BoxPath({-7.5, -76, 15, held ? 52.0 : 76.0}, 3), wax, kRounded);
    canvas.Solid(Rod({{-5, -74}, {-6, -60}}, 5, 4).Add(Rod({{3, -74}, {4, -67}}, 6, 4)),
                 wax.Toned(0.3), {0.4, 0, 1});
    if (held) {
      canvas.Solid(
          Turned(Curve({{14, -30}, {9, -25}, {4, -21}, {7, -15}, {4, -9}, {17, -4}, {20, 0}})),
          stroke.Named("brass"), kRounded);
    }
    canvas.Line(Polyline({{0, -76}, {0.5, -82}}), 1.5, kInk);
    if (!stroke["lit"].Flag(true)) return;
    Shine(stroke, {0, -88}, 85, kLamplight);
    Flames(stroke, {0, -79}, {11, 29}, Hex(0xffac38));
  });
}

void Lantern(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  Sized(stroke, 80, [&] {
    const Material metal = stroke.MaterialAt("material", "iron");
    const Rgba light = stroke.ColorAt("color", kLamplight);
    const bool lit = stroke["lit"].Flag(true);
    if (lit) Shine(stroke, {0, 8}, 130, light);
    const Path glass = Turned({{24, -16}, {17, 38}});
    canvas.Fill(glass, Gradient{{0, 14},
                                {0, -22},
                                lit ? std::vector{kGleam, Tone(light, 0.5), Tone(light, -0.15)}
                                    : std::vector{Hex(0x6c8098, 0.6), Hex(0x283048, 0.8)},
                                true});
    // The flame goes on after the glass and before the bars, so the bars pass in front of it. The
    // lid and base come last and cover the bars' ends.
    if (lit) Flames(stroke, {0, 30}, {11, 30}, Tone(light, 0.6));
    canvas.Solid(Circle({0, -43}, 8).Without(Circle({0, -43}, 5)), metal, kRounded);
    for (const double x : {-1.0, -0.45, 0.45, 1.0})
      canvas.Solid(Rod({{x * 24, -16}, {x * 17, 38}}, 2.4), metal, {0.5});
    canvas.Solid(Turned(Curve({{5, -38}, {10, -30}, {22, -22}, {30, -18}, {28, -14}})), metal,
                 {.bulge = 0.8});
    canvas.Solid(Turned({{21, 36}, {21, 41}, {14, 44}, {17, 49}}), metal, {.bulge = 0.8});
  });
}

void Gear(Stroke& stroke) {
  const double radius = stroke.Length("radius", 50);
  const int teeth = std::max(3, stroke.Count("teeth", static_cast<int>(radius / 5) + 4));
  const int spokes = stroke.Count("spokes", radius > 24 ? 5 : 0);
  const Material metal = stroke.Stuff("brass");
  // Teeth get shallower as their number grows. At radius 50 the default is 14 teeth and the root
  // lies at about 40.7; with 8 teeth or fewer the floor of 0.68 applies.
  const double root = radius * std::max(1 - 2.6 / teeth, 0.68);
  Points rim;
  for (int i = 0; i < teeth; ++i) {
    for (const Vec corner :
         {Vec{-0.3, root}, Vec{-0.16, radius}, Vec{0.16, radius}, Vec{0.3, root}}) {
      rim.push_back(Towards((i + corner.x) * 2 * kPi / teeth - kPi / 2) * corner.y);
    }
  }
  Path arms;
  for (int i = 0; i < spokes; ++i)
    arms.Add(Rod({{}, Towards(i * 2 * kPi / spokes - kPi / 2) * (root * 0.8)}, root * 0.22,
                 root * 0.15));
  stroke.canvas.Solid(arms, metal.Toned(-0.15));
  // With spokes the disc is cut open at 0.72 of the root. The arms, already painted, reach 0.8, so
  // their outer ends are hidden under the rim, and the hub covers the inner ones.
  stroke.canvas.Solid(spokes > 0 ? Polygon(rim).Without(Circle({}, root * 0.72)) : Polygon(rim),
                      metal);
  stroke.canvas.Line(Circle({}, root * 0.86), 0.8, kInk.Faded(0.35));
  stroke.canvas.Solid(Circle({}, root * 0.3), metal);
  Stud(stroke.canvas, {}, root * 0.13, stroke.Named("steel"));
}

void Chain(Stroke& stroke) {
  const double width = stroke.Length("width", 12);
  const Points joints = Spaced(stroke.Course(), width * 1.15);
  const Material metal = stroke.Stuff("iron");
  const Rect oval = Rect::Around({}, {width * 1.7, width});
  const Path face = BoxPath(oval, width).Without(BoxPath(Grown(oval, -width * 0.27), width));
  const Path edge = BoxPath(Rect::Around({}, {width * 1.6, width * 0.3}), width);
  // The first pass paints links 1, 3, 5 face on, and the second lays 2, 4, 6 edge on over them. A
  // link is 1.7 widths long and joints are 1.15 apart, so neighbours overlap and seem to thread
  // through each other.
  for (const size_t first : {1, 2}) {
    for (size_t i = first; i < joints.size(); i += 2) {
      const Transform lie = Transform::Of(Lerp(joints[i - 1], joints[i], 0.5),
                                          -AngleOf(joints[i] - joints[i - 1]), {1, 1});
      stroke.canvas.Solid((first == 1 ? face : edge).Mapped(lie), metal, {0.7, 0.3, 1});
    }
  }
}

void Cobweb(Stroke& stroke) {
  constexpr int kThreads = 7;
  constexpr int kRounds = 8;
  const double size = stroke.Length("size", 140);
  const Rgba silk = stroke.ColorAt("color", Hex(0xdcdcec)).Faded(0.45);
  Points ends;
  for (int i = 0; i < kThreads; ++i) {
    ends.push_back(Towards(i * kPi / 2 / (kThreads - 1)) * (size * stroke.dice.Between(0.8, 1.1)));
    stroke.canvas.Line(Polyline({{}, ends.back()}), 0.9, silk);
  }
  for (int round = 1; round <= kRounds; ++round) {
    for (int i = 1; i < kThreads; ++i) {
      if (stroke.dice.Chance(0.12)) continue;
      // Each round crosses a thread at a share of that thread's own length, up to 0.9, so the tips
      // stick out past the web. The middle of each strand is pulled 8% towards the corner to make
      // it sag.
      const Vec from = ends[i - 1] * (0.9 * round / kRounds);
      const Vec to = ends[i] * (0.9 * round / kRounds);
      stroke.canvas.Line(Polyline(Curve({from, Lerp(from, to, 0.5) * 0.92, to})), 0.7, silk);
    }
  }
}

void Crack(Stroke& stroke, Vec from, double angle, double length, double width) {
  Points line{from};
  for (int i = 0; i < 6; ++i) {
    line.push_back(line.back() + Towards(angle + stroke.dice.Spread(0.7)) * (length / 6));
    // Branches have half the width, and a crack of width 1 or less grows none, which ends the
    // recursion: 2.4 leads to 1.2 and then to 0.6. Segments turn about the starting angle and not
    // the last one, so a crack wanders without curling up.
    if (width > 1 && stroke.dice.Chance(0.3))
      Crack(stroke, line.back(), angle + stroke.dice.Spread(1.3), length * 0.45, width * 0.5);
  }
  const Path crack = Rod(line, width, 0.3);
  stroke.canvas.Fill(crack.Moved({0.7, 0.9}), kGleam.Faded(0.2));
  stroke.canvas.Fill(crack, stroke.ColorAt("color", kInk.Faded(0.8)));
}

void Cracks(Stroke& stroke) {
  const int count = stroke.Count("count", 3);
  const double start = stroke.dice.Between(0, kPi);
  // Cracks leave the centre at equal angles from a random start, 120 degrees apart for three. Each
  // is half the size long, so the whole star measures about the full size.
  for (int i = 0; i < count; ++i) {
    Crack(stroke, {}, start + i * 2 * kPi / count, stroke.Length("size", 120) / 2,
          stroke.Length("width", 2.4));
  }
}

constexpr Brush kBrushes[] = {
    {"drape", "REGION STUFF tie folds", Drape},
    {"rug", "box STUFF trim narrow", Rug},
    {"flame", "size color", Flame},
    {"candle", "height STUFF lit holder", Candle},
    {"lantern", "height STUFF lit", Lantern},
    {"gear", "radius teeth spokes STUFF", Gear},
    {"chain", "points smooth width STUFF", Chain},
    {"cobweb", "size color", Cobweb},
    {"cracks", "size count width color", Cracks},
};

}  // namespace

std::span<const Brush> DressingBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
