// Sky, distance, ground, water and rock.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/surfaces.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

constexpr Rect Band(double top, double bottom) {
  return {kBackdrop.x, top, kBackdrop.w, bottom - top};
}

// The chosen mood supplies the colours handed to stroke.Colors, from the top of the sky to the
// horizon. A new mood has to go into both the table and the list of choices, or the lookup cannot
// find it.
std::vector<Rgba> SkyColors(const Stroke& stroke) {
  static const Library::Shelf<std::vector<Rgba>> kMoods{
      {"dusk", {Hex(0x171a48), Hex(0x3c3478), Hex(0x8a5490), Hex(0xf0a078)}},
      {"night", {Hex(0x0a1230), Hex(0x162c58), Hex(0x2c5480), Hex(0x6a94ac)}},
      {"sunset", {Hex(0x38306a), Hex(0x94486c), Hex(0xe47448), Hex(0xffcc78)}},
      {"dawn", {Hex(0x5484bc), Hex(0x9cacd0), Hex(0xf4bca4), Hex(0xffe8b0)}},
      {"storm", {Hex(0x181428), Hex(0x342c4c), Hex(0x5c4c74), Hex(0x9c88a0)}},
      {"marsh", {Hex(0x0c2030), Hex(0x18444c), Hex(0x3c7870), Hex(0xa8c498)}}};
  return stroke.Colors(
      kMoods.at(stroke.Choice("mood", {"dusk", "night", "sunset", "dawn", "storm", "marsh"})));
}

void Moon(Stroke& stroke, const Source& numbers) {
  // The numbers are wrapped in a map under "circle" so that the ordinary region reader can take
  // them; the bounds then give back centre and radius.
  const Rect disc = ReadRegion(numbers.MakeMap({{"circle", numbers}})).Bounds();
  const Vec centre = disc.Centre();
  const double radius = disc.w / 2;
  // Both glows are added to the sky before the disc is shaded, so the disc covers their middles.
  stroke.canvas.Soft(centre, disc.Size() * 4.5, Hex(0x9aa4e0, 0.5), Blend::kAdd);
  stroke.canvas.Soft(centre, disc.Size() * 1.4, Hex(0xffeec8, 0.8), Blend::kAdd);
  stroke.canvas.Shade(Circle(centre, radius), [=](Vec at) {
    const Vec on = (at - centre) / radius;
    const double seas = Ease(-0.1, 0.5, Clouds(on.x * 1.4 + 3, on.y * 1.4 + 7));
    // The dark patches and the shading towards the lower right add up to at most 0.85, so the pale
    // colour never vanishes altogether.
    return Mix(Hex(0xfff8dc), Hex(0xcfc8c0), seas * 0.55 + 0.3 * Ease(0.3, 1.3, on.x + on.y));
  });
  stroke.AddLamp(centre, radius * 9, Hex(0x8090d0, 0.5));
}

void Sky(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Path region = stroke.Region(Band(0, 500));
  const Rect box = region.Bounds();
  const std::vector<Rgba> colors = SkyColors(stroke);
  // Hills, fog, ground and water read this air colour, so the sky has to be painted before them
  // for their haze to match it.
  stroke.easel.air = Mix(Along(colors, 0.62), Hex(0x7080a8), 0.4);
  const double cover = stroke["clouds"].Number(0.5);
  const double drift = stroke.dice.Between(0, 30);
  const auto cloud = [&](Vec at) {
    const double down = (at.y - box.y) / box.h;
    // Clouds lie flatter towards the horizon, and are lit from it.
    const double row = down * (3 + down * 3.5) + drift;
    const double column = at.x / 330 + drift + 0.16 * Clouds(at.x / 70, at.y / 36);
    const double here = Clouds(column, row) + 0.1 * Clouds(at.x / 44, at.y / 15);
    // The second sample lies slightly lower in the cloud pattern. Where the cloud thins out in
    // that direction, its underside faces the horizon and catches the light.
    const double lit = Ease(-0.1, 0.4, here - Clouds(column + 0.03, row + 0.16));
    const Rgba body = Tone(Along(colors, down * 0.75 + 0.1), -0.12);
    // Cover moves the threshold: at 0.5 clouds begin at a density of 0 and are fullest at 0.35,
    // while at 1 they begin at -0.5.
    return Mix(body, Tone(Along(colors, down * 0.7 + 0.45), 0.15), lit * 0.85)
        .Faded(0.85 * Ease(0.5 - cover, 0.85 - cover, here));
  };
  canvas.Clipped(region, [&] {
    WashDown(canvas, region, colors);
    for (int i = stroke.Count("stars", static_cast<int>(box.w * box.h / 2600)); i > 0; --i) {
      const Vec at = stroke.dice.In(box);
      // The fifth power keeps most stars small: a roll of 0.5 gives about 0.54, and only rolls
      // above roughly 0.88 pass the 1.2 that earns a halo.
      const double size = 0.5 + std::pow(stroke.dice.Roll(), 5) * 1.3;
      // The limits run backwards, so stars are full where the sky's brightness is 0.1 or less and
      // gone at 0.5.
      const Rgba light =
          kGleam.Faded(Ease(0.5, 0.1, Along(colors, (at.y - box.y) / box.h).Brightness()));
      if (size > 1.2) canvas.Soft(at, {size * 6, size * 6}, light.Faded(0.5), Blend::kAdd);
      canvas.Fill(Circle(at, size), light.Faded(size * 0.7));
    }
    // Clouds come after the stars to hide them, and the moon is painted over both.
    if (cover > 0) canvas.Shade(region, cloud);
    if (stroke["moon"]) Moon(stroke, stroke["moon"]);
  });
}

void Hills(Stroke& stroke) {
  const Rect box = stroke["box"].Box(Band(260, 500));
  const Rgba color = stroke.ColorAt("color", Hex(0x343c6c));
  const bool peaks = stroke["peaks"].Flag(false);
  const int rows = stroke.Count("rows", 2);
  for (int row = 0; row < rows; ++row) {
    const double drift = stroke.dice.Between(0, 30);
    // Rows are painted from far to near, each starting lower. With two rows the second starts 0.21
    // of the box's height down.
    const double top = box.y + box.h * 0.42 * row / rows;
    // The two bottom corners come first, right then left, so the ridge walked from left to right
    // closes the polygon.
    Points ridge{Within(box, 1, 1), Within(box, 0, 1)};
    // Running up to one step past the edge, with x held to it below, ends the ridge exactly on the
    // right side: a box from 0 to 10 gets 0, 4, 8 and 10.
    for (double x = box.x; x < Right(box) + 4; x += 4) {
      const double swell = Noise(x / (box.h * 1.7) + drift, drift);
      // Drop measures down from the row's top. The absolute value folds the noise at zero, which
      // makes sharp summits there; without it the hills roll.
      const double drop = peaks ? 1.1 * std::abs(swell) + 0.1 * Clouds(x / 60, drift) + 0.05
                                : 0.3 + 0.36 * swell + 0.025 * Clouds(x / 50, drift);
      ridge.push_back({std::min(x, Right(box)), Mix(top, Bottom(box), Unit(drop * 0.8))});
    }
    // The nearest row has the full colour and farther ones lean towards the air: of two rows, the
    // far one is half air.
    const Rgba rock = Mix(stroke.easel.air, color, (row + 1.0) / rows);
    stroke.canvas.Shade(Polygon(ridge), [&](Vec at) {
      const double folds = Ease(-0.1, 0.2, Clouds((at.x + at.y * 0.7) / 90 + drift, at.y / 110));
      // Haze thickens towards each row's foot, so the next ridge stands out against it.
      return Mix(Tone(rock, 0.13 * folds - 0.08), stroke.easel.air,
                 0.8 * Ease(top + box.h * 0.2, Bottom(box), at.y));
    });
  }
}

void Fog(Stroke& stroke) {
  const Rect box = stroke["box"].Box(Band(360, 540));
  const Rgba color = stroke.ColorAt("color", Tone(stroke.easel.air, 0.45));
  const double strength = stroke["strength"].Number(0.55);
  const double drift = stroke.dice.Between(0, 30);
  // A narrow bank fades out over a quarter of its width at either end; a wide one fades within a
  // single unit, since it is meant to run on.
  const double fade = box.w < kWideWidth ? box.w / 4 : 1;
  stroke.canvas.Shade(BoxPath(box), [&](Vec at) {
    const double wisps = Clouds(at.x / 260 + drift, at.y / 50 + 0.5 * Noise(at.x / 130, drift));
    const double middle = Ease(1, 0, std::abs(at.y - box.Centre().y) / (box.h / 2));
    const double ends = Ease(0, fade, std::min(at.x - box.x, Right(box) - at.x));
    return color.Faded(strength * middle * ends * Unit(0.75 + wisps * 0.7));
  });
}

// Soil or turf whose markings grow larger towards the viewer.
void Soil(Stroke& stroke, const Path& region, const Material& material) {
  const Rect box = region.Bounds();
  stroke.canvas.Shade(region, [&](Vec at) {
    const double near = Unit((at.y - box.y) / box.h);
    const double size = 0.35 + near * 0.9;
    // The logarithm makes steps down the picture shrink by the same size as steps across. Markings
    // thus keep their proportions at every depth, about a third as tall as wide, while growing
    // from 0.35 to 1.25.
    const Vec on{(at.x - box.Centre().x) / size, std::log(size) * box.h * 3.4};
    const double patches = Clouds(on.x / 190, on.y / 150);
    const Rgba color = Mix(material.color, Hex(0x9a8a48), 0.22 * Ease(0, 0.6, patches));
    return Tone(color, 0.14 * Ease(-0.1, 0.15, patches) + 0.12 * Clouds(on.x / 40, on.y / 36) +
                           0.7 * TextureTone(Texture::kStone, on) + 0.05 - 0.3 * near);
  });
}

void Boulder(Stroke& stroke, Vec foot, double size, const Material& material) {
  Dice& dice = stroke.dice;
  Points corners;
  for (int i = 0; i < 8; ++i) {
    const Vec way = Towards((i + dice.Spread(0.35)) * kPi / 4) * dice.Between(0.8, 1.1);
    // Y runs downwards, so the cap at 0.04 cuts the underside flat: a corner straight below would
    // fall at 0.21 and is lifted to 0.04, just under the foot.
    corners.push_back(foot + Vec{way.x * 0.55, std::min(way.y * 0.45 - 0.24, 0.04)} * size);
  }
  const Path rock = Polygon(corners).Roughened(size * 0.02, size * 0.3);
  ContactShadow(stroke.canvas, foot, size);
  stroke.canvas.Solid(rock, Varied(material, dice, 0.15), {std::min(size / 22, 1.3), 1, 0.5});
  const Vec crown = foot + Vec{dice.Spread(0.15), -0.36} * size;
  stroke.canvas.Clipped(rock, [&] {
    // Each facet takes two edges, so four of them go round the eight corners, and the remainder
    // joins the last one to corner 0.
    for (size_t i = 0; i < corners.size(); i += 2) {
      const Points facet{crown, corners[i], corners[i + 1], corners[(i + 2) % corners.size()]};
      // This is greatest for facets facing up and to the left, which get a gleam; those turned
      // away go negative and are shadowed.
      const double lit = -std::sin(AngleOf(corners[i + 1] - crown) + 0.6);
      stroke.canvas.Fill(Polygon(facet).Roughened(size * 0.025, size * 0.3),
                         lit > 0 ? kGleam.Faded(lit * 0.14) : kShadow.Faded(-lit * 0.3));
    }
  });
}

// From 0 at a region's top to 1 at its bottom.
double Nearness(Rect box, Vec at) { return Unit((at.y - box.y) / box.h); }

void Pebbles(Stroke& stroke, const Path& region, int count, const Material& material) {
  const Rect box = region.Bounds();
  for (const Vec at : Scattered(region, count, stroke.dice)) {
    // Sizes run from 2 at the far edge to almost 20 at the near one.
    Boulder(stroke, at, stroke.dice.Between(5, 14) * (0.4 + Nearness(box, at)), material);
  }
}

void Ground(Stroke& stroke) {
  const Path outline = stroke.Region(Band(470, kFieldHeight));
  const Rect box = outline.Bounds();
  // Only the skyline of a plain box is uneven; its other edges are the picture's.
  Points edge =
      Polyline({Within(box, 0, 0), Within(box, 1, 0)}).Roughened(7, 150).contours[0].points;
  // Roughening may shift the ends, so they are pinned to the box's sides before the bottom corners
  // are added.
  edge.front().x = box.x;
  edge.back().x = Right(box);
  edge.insert(edge.end(), {Within(box, 1, 1), Within(box, 0, 1)});
  // The uneven skyline serves a box or the default band; a region of another shape keeps its own
  // outline.
  const Path region = stroke["box"] || !HasRegion(stroke.keys()) ? Polygon(edge) : outline;
  const Material material = stroke.Stuff("grass");
  const bool turf = material.texture == Texture::kFur;
  Soil(stroke, region, material);
  const double area = box.w * box.h;
  // Over an area of 600000 the default is 15 pebbles on turf and 100 on bare ground.
  Pebbles(stroke, region, stroke.Count("pebbles", static_cast<int>(area / (turf ? 40000 : 6000))),
          turf ? stroke.Named("stone") : material.Dyed(Mix(material.color, Hex(0x888480), 0.5)));
  // Bare ground grows no tufts unless asked, and then they take the colour of grass rather than of
  // the soil.
  const int tufts = stroke.Count("tufts", turf ? static_cast<int>(area / 330) : 0);
  for (const Vec at : Scattered(region, tufts, stroke.dice)) {
    const double near = Nearness(box, at);
    const double lush = Noise(at.x / 110, at.y / 36);
    const Rgba color = turf ? material.color : stroke.Named("grass").color;
    Tuft(stroke, at, (5 + near * 15) * (1 + lush * 0.7),
         Tone(Varied(color, stroke.dice, 0.14), lush * 0.25 - near * 0.2));
  }
  // The haze comes last so that it also veils the stones and tufts at the far end.
  WashDown(stroke.canvas, region,
           {stroke.easel.air.Faded(0.3), stroke.easel.air.Faded(0), stroke.easel.air.Faded(0),
            stroke.easel.air.Faded(0)});
}

void Track(Stroke& stroke) {
  const Points spine = Spaced(stroke.Course(), 6);
  // A single point has no heading, and the width below divides by the number of points less one.
  if (spine.size() < 2) stroke.keys().Fail("this path is too short");
  const Vec widths = stroke["width"].Size({70, 380});
  Points left, right;
  for (size_t i = 0; i < spine.size(); ++i) {
    // The course runs from its far end to its near end. The power holds the path narrow for
    // longer: halfway between 70 and 380 it is about 196 wide, not 225.
    const double half = Mix(widths.x, widths.y, std::pow(i / (spine.size() - 1.0), 1.3)) / 2;
    const Vec heading = spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1];
    // Playing down the sideways part of the heading keeps the width mostly horizontal, as on
    // ground seen at a low angle.
    const Vec side = Towards(AngleOf({heading.x * 0.3, heading.y}) + kPi / 2);
    left.push_back(spine[i] + Vec{side.x, side.y * 0.25} * half);
    right.push_back(spine[i] - Vec{side.x, side.y * 0.25} * half);
  }
  // The right edge is added backwards to make one closed ring. From here on left holds both edges,
  // which is why the verge loop at the end visits only that.
  left.insert(left.end(), right.rbegin(), right.rend());
  const Path region = Polygon(left).Roughened(5, 34);
  const bool cobbled = stroke["cobbles"].Flag(false);
  const Material material = stroke.Stuff(cobbled ? "stone" : "sand");
  Soil(stroke, region, material.Toned(cobbled ? -0.55 : -0.12));
  if (cobbled) LayCobbles(stroke, region, material, 44);
  InnerShadow(stroke.canvas, region, 9, Hex(0x241c14, 0.5));
  if (!cobbled)
    Pebbles(stroke, region, static_cast<int>(spine.size() * widths.y / 600), material.Toned(-0.15));
  if (stroke["verge"].Text("") == "none") return;
  const Rgba verge = stroke.MaterialAt("verge", "grass").color;
  const Rect box = region.Bounds();
  for (const Vec at : left) {
    const double height = (5 + Nearness(box, at) * 16) * stroke.dice.Between(0.5, 1.2);
    Tuft(stroke, at + stroke.dice.InDisc(7), height, Tone(verge, stroke.dice.Between(-0.3, 0.1)));
  }
}

void Water(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const Rgba color = stroke.ColorAt("color", Hex(0x24546c));
  const double mirror = stroke["reflect"].Number(0.5);
  Image above;
  // The picture is copied before any water is painted, so reflections cannot pick up fresh water.
  // Whatever is painted later is not mirrored.
  canvas.Rework([&above](Image& image) { above = image; });
  canvas.Shade(region, [&](Vec at) {
    const double near = Nearness(box, at);
    const double size = 0.45 + near;
    const double ripple = Clouds((at.x - box.Centre().x) / size / 70, std::log(size) * box.h / 7);
    // Heights are mirrored about the region's top: a point 10 below it looks 14 above, before
    // ripples shift it.
    const Vec seen =
        canvas.to_pixels()({at.x + ripple * 12 * size, 2 * box.y - at.y + ripple * 5 - 4});
    // Mirrored points can fall outside the picture; holding them to its edge repeats the border
    // pixels and keeps the index in range.
    const int x = std::clamp<int>(seen.x - above.bounds.x, 0, above.width - 1);
    const int y = std::clamp<int>(seen.y - above.bounds.y, 0, above.height - 1);
    const Rgba reflected = Unpack(above.pixels[y * above.width + x]);
    // The reflection weakens towards the viewer and where the copied picture is transparent, so an
    // empty backdrop leaves plain water.
    Rgba water =
        Mix(Tone(color, 0.25 - near * 0.6), reflected, mirror * reflected.a * (1 - near * 0.4));
    water = Mix(water, Tone(stroke.easel.air, 0.3), 0.45 * (1 - near) * Ease(-0.5, 0.4, ripple));
    // Mixing also blends opacity, so the water's own is put back.
    water.a = color.a;
    return Tone(water, ripple * 0.14 + 0.55 * Ease(0.55, 0.7, ripple));
  });
  InnerShadow(canvas, region, 7, kShadow.Faded(0.5));
}

void Rocks(Stroke& stroke) {
  const Material material = stroke.Stuff("stone");
  // Without a region this is a group of three around the origin, the smaller two painted last so
  // that they stand in front.
  if (!HasRegion(stroke.keys())) {
    const double size = stroke.Length("size", 100);
    Boulder(stroke, {}, size, material);
    Boulder(stroke, Vec{0.45, 0.06} * size, size * 0.45, material);
    return Boulder(stroke, Vec{-0.42, 0.1} * size, size * 0.28, material);
  }
  for (const Vec at : Scattered(stroke.Region(), stroke.Count("count", 8), stroke.dice)) {
    Boulder(stroke, at, stroke.Length("size", 50) * stroke.dice.Between(0.4, 1.3), material);
  }
}

void Cliff(Stroke& stroke) {
  Dice& dice = stroke.dice;
  const Path region = stroke.Region().Roughened(8, 60);
  const Rect box = region.Bounds();
  const Material material = stroke.Stuff("darkstone");
  const double size = stroke.Length("size", 80);
  // This dark base is what shows through wherever the slabs leave gaps.
  stroke.canvas.Solid(region, material.Toned(-0.4), {.ink = 1.8, .bulge = 0});
  stroke.canvas.Clipped(region, [&] {
    // Rows climb from the bottom, so upper slabs overlap lower ones. The steps are shorter than
    // most slabs, and the random start of each row keeps the joints from lining up.
    for (double y = Bottom(box); y > box.y - size; y -= size * 0.85) {
      for (double x = box.x - dice.Roll() * size; x < Right(box) + size / 2; x += size * 0.62) {
        const Vec at = Vec{x, y} + dice.InDisc(size * 0.35);
        const Vec half{size * dice.Between(0.35, 0.65), size * dice.Between(0.6, 1.2)};
        Points corners;
        for (const Vec way :
             Points{{-1, -0.7}, {-0.2, -1}, {0.9, -0.8}, {1, 0.4}, {0.3, 1}, {-0.8, 0.7}}) {
          corners.push_back(at + Vec{way.x * half.x, way.y * half.y} + dice.InDisc(size * 0.16));
        }
        const Path slab = Polygon(corners).Roughened(2, 22);
        stroke.canvas.Fill(slab.Moved({size * 0.05, size * 0.12}), kShadow.Faded(0.3));
        stroke.canvas.Solid(slab, Varied(material, dice, 0.16), {0.8, 1.6, 0});
        // These corners run down the right side from the top, and with the centre they form the
        // half that is shaded.
        const Path flank = Polygon({corners[1], corners[2], corners[3], corners[4], at});
        stroke.canvas.Fill(flank.Roughened(2, 22), kShadow.Faded(dice.Between(0.1, 0.35)));
      }
    }
  });
  // Painted over the finished slabs, this darkens the whole face towards its foot.
  WashDown(stroke.canvas, region, {kShadow.Faded(0), kShadow.Faded(0.45)});
}

constexpr Brush kBrushes[] = {
    {"sky", "REGION mood colors moon stars clouds", Sky},
    {"hills", "box color rows peaks", Hills},
    {"fog", "box color strength", Fog},
    {"ground", "REGION STUFF tufts pebbles", Ground},
    {"path", "points smooth width STUFF cobbles verge", Track},
    {"water", "REGION color reflect", Water},
    {"rocks", "REGION STUFF size count", Rocks},
    {"cliff", "REGION STUFF size", Cliff},
};

}  // namespace

// The table lasts as long as the program, so the returned view stays valid.
std::span<const Brush> LandBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
