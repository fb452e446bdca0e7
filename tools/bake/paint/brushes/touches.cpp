/*
 * Reads the finish keys that brushes have in common and paints the small effects they are built
 * from: shadows, washes, grass, flames, timbers and glows. The painting helpers draw straight onto
 * the canvas, over what is there, so the caller's order decides what covers what; shadows that
 * fall behind a thing must be laid before it. The helpers that vary their results draw on dice
 * supplied by the caller or its stroke, so an added or removed roll changes what later calls get.
 */
#include "tools/bake/paint/brushes/touches.h"

#include "tools/bake/paint/effects.h"

namespace ashenveil::bake {
namespace {

// A key that takes a number, or true or false for its usual amount or none.
double Amount(const Source& value, double usual) {
  // A missing key reads as "true" and so gives the usual amount.
  const std::string text = value.Text("true");
  return text == "true" ? usual : text == "false" ? 0 : value.Number();
}

}  // namespace

// The order of the steps matters: relief is settled first because the usual bulge depends on it,
// and 'inset' comes after both. A relief of 0 also flattens the usual bulge, though a number given
// for 'bulge' still counts.
Finish FinishOf(const Stroke& stroke, Finish usual) {
  usual.ink = Amount(stroke["ink"], usual.ink);
  usual.relief = Amount(stroke["relief"], usual.relief);
  usual.bulge = Amount(stroke["bulge"], usual.relief == 0 ? 0 : usual.bulge);
  // A negative relief means sunken. It is at least 1 deep, so 0.6 becomes -1 while 2 becomes -2.
  if (stroke["inset"] && Amount(stroke["inset"], 1) != 0)
    usual.relief = -std::max(usual.relief, 1.0);
  if (stroke["grain"]) usual.grain = Radians(stroke["grain"].Number());
  return usual;
}

void InnerShadow(Canvas& canvas, const Path& region, double width, Rgba color) {
  const double pixels = width * canvas.PixelsPerUnit();
  const Rect window = canvas.Claim(region, pixels * 1.5);
  if (window.Empty()) return;
  const Plane mask = canvas.Mask(region, window);
  const Plane soft = mask.Blurred(pixels * 0.7);
  // The blurred mask is read this far up and half as far to the left, so the shadow is deeper
  // along the top and left edges. A width of 34 at one pixel per unit gives 8 down and 4 across.
  const int drop = static_cast<int>(pixels * 0.25);
  Image image = BlankImage(window);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The limits at 0 keep the shifted reading inside the plane.
      const double open = soft.At(std::max(x - drop / 2, 0), std::max(y - drop, 0));
      // The sharp mask confines the shadow to the region. It is full where the blurred mask falls
      // to about 0.41 and gone where that is 1.
      image.pixels[y * image.width + x] = Pack(color.Faded(mask.At(x, y) * Unit(1.7 * (1 - open))));
    }
  }
  canvas.Lay(image);
}

void DropShadow(Canvas& canvas, const Path& region, Vec offset, double strength) {
  // The blur grows with the distance: an offset 10 long gives 6.5.
  canvas.Layered({.opacity = strength, .blur = 1 + offset.Length() * 0.55},
                 [&] { canvas.Fill(region.Moved(offset), kShadow); });
}

void ContactShadow(Canvas& canvas, Vec foot, double width) {
  canvas.Soft(foot + Vec{width * 0.07, 0}, {width * 0.85, width * 0.15}, kShadow.Faded(0.75));
}

void WashDown(Canvas& canvas, const Path& region, std::vector<Rgba> colors) {
  const Rect box = region.Bounds();
  canvas.Fill(region, Gradient{Within(box, 0, 0), Within(box, 0, 1), std::move(colors)});
}

void WashAcross(Canvas& canvas, const Path& region, std::vector<Rgba> colors) {
  const Rect box = region.Bounds();
  canvas.Fill(region, Gradient{Within(box, 0, 0), Within(box, 1, 0), std::move(colors)});
}

Path Blade(Vec root, double height, double lean, double width) {
  // The knee is at 55 percent of the height but has only 30 percent of the lean, so the blade
  // bends mostly in its upper part. A height of 100 and a lean of 50 put it at 15, -55 from the
  // root.
  const Vec knee = root + Vec{lean * 0.3, -height * 0.55};
  const Vec half{width / 2, 0};
  return Polygon(
      {root - half, knee - half * 0.8, root + Vec{lean, -height}, knee + half * 0.8, root + half});
}

void Tuft(Stroke& stroke, Vec root, double height, Rgba color) {
  Dice& dice = stroke.dice;
  // One roll of wind is shared by the whole tuft, while each blade's own side sets both where it
  // stands and which way it leans, so the tuft fans out.
  const double wind = dice.Spread(0.25);
  for (int i = 0; i < 7; ++i) {
    const double side = dice.Spread(1);
    const Path blade = Blade(root + Vec{side * height * 0.25, 0}, height * dice.Between(0.5, 1.1),
                             (side * 0.5 + wind) * height, 0.6 + height * 0.065);
    WashDown(
        stroke.canvas, blade,
        {Tone(color, dice.Between(-0.1, 0.5)), Tone(color, -0.1), Tone(color, -0.5).Faded(0.6)});
  }
}

void Flames(Stroke& stroke, Vec foot, Vec size, Rgba color) {
  // A narrow fire is a single tongue. One as wide as it is high has 3 + 4 = 7.
  const int tongues = size.x < size.y * 0.55 ? 1 : 3 + static_cast<int>(size.x / size.y * 4);
  // Hotter layers come later and are smaller, down to 45 percent, so the bright core lies over the
  // outer flame.
  for (const double heat : {0.0, 0.5, 1.0}) {
    for (int i = 0; i < tongues; ++i) {
      // Places run from -1 to 1 across the fire, and the outer tongues are up to 45 percent
      // shorter. A single tongue is handled apart because the divisor would be 0.
      const double place = tongues == 1 ? 0 : 2.0 * i / (tongues - 1) - 1;
      const double shrink = 1 - heat * 0.55;
      const double height =
          size.y * shrink * (1 - 0.45 * place * place) * stroke.dice.Between(0.75, 1);
      const double width = std::min(size.x, size.y * 0.42) * shrink;
      const double sway = stroke.dice.Spread(width * 0.3);
      const Vec root = foot + Vec{place * (size.x - width) / 2 * (1 - heat * 0.3), -width / 2};
      const double rise = height - width / 2;
      const Points spine =
          Curve({root, root + Vec{sway, -rise * 0.4}, root + Vec{-sway * 0.3, -rise * 0.75},
                 root + Vec{sway * 0.5, -rise}});
      // Squaring green and blue, which are fractions, lowers them and makes the cool outer tips
      // redder. The hottest layer keeps the plain colour.
      const Rgba tip = Mix(color, {color.r, color.g * color.g, color.b * color.b}, 1 - heat);
      WashDown(stroke.canvas, Rod(spine, width, 0),
               {Tone(tip, heat * 0.9).Faded(0.75), Tone(color, heat * 1.7)});
    }
  }
}

void Timber(Stroke& stroke, Vec from, Vec to, double width, const Material& material) {
  // The timber is built lying along the x axis and then turned, so its roughness and grain follow
  // its length at any angle.
  const Transform lie = Transform::Of(from, -AngleOf(to - from), {1, 1});
  const Path timber =
      BoxPath({0, -width / 2, (to - from).Length(), width}, 1.5).Roughened(width * 0.05, 50);
  stroke.canvas.Transformed(lie, [&] {
    stroke.canvas.Solid(timber, material, {1.1, 1.1, 0.3, 0});
  });
}

void Stud(Canvas& canvas, Vec at, double radius, const Material& material) {
  canvas.Solid(Circle(at, radius), material, {.ink = 0.7, .relief = 0.2, .bulge = 1});
}

void Shine(Stroke& stroke, Vec at, double radius, Rgba color) {
  stroke.canvas.Soft(at, {radius, radius}, color.Faded(0.55), Blend::kAdd);
  // The glow only brightens the spot itself; the lamp is added to the stroke with a reach of 2.4
  // times the radius.
  stroke.AddLamp(at, radius * 2.4, color, radius);
}

// The list must not be empty. With three colours a part of 0.75 gives place 1.5, halfway between
// the second and third; at 1 the limit on the next index keeps it within the list.
Rgba Along(const std::vector<Rgba>& colors, double part) {
  const double place = Unit(part) * (colors.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
}

Rgba Varied(Rgba color, Dice& dice, double amount) {
  // Red and blue move in opposite directions, which makes the colour warmer or cooler, before a
  // second roll changes its tone.
  const double warmth = dice.Spread(amount * 0.4);
  return Tone({color.r * (1 + warmth), color.g, color.b * (1 - warmth), color.a},
              dice.Spread(amount));
}

Material Varied(const Material& material, Dice& dice, double amount) {
  return material.Dyed(Varied(material.color, dice, amount));
}

Points Scattered(const Path& region, int count, Dice& dice) {
  const Rect box = region.Bounds();
  Points points;
  // Points outside the region are thrown away, so the tries are limited to 30 for each one wanted.
  // A thin region may return fewer than asked, and an empty result is possible.
  for (int tries = count * 30; tries > 0 && std::ssize(points) < count; --tries) {
    const Vec point = dice.In(box);
    if (region.Contains(point)) points.push_back(point);
  }
  // Sorted from top to bottom, so that things painted in this order overlap those higher up.
  std::ranges::sort(points, {}, &Vec::y);
  return points;
}

}  // namespace ashenveil::bake
