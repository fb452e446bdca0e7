// Turns a one-colour icon into a solid thing. The gaps that an icon draws its details with are
// closed and become creases, and the whole is modelled as one body.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"
#include "tools/bake/paint/effects.h"
#include "tools/bake/paint/relief.h"

namespace ashenveil::bake {
namespace {

constexpr double kIconSide = 512;
// Spreading the icon by half of this from both sides closes a gap of up to this width. On a prop
// 100 units wide, 21 icon units come to 21 / 512 * 100, about 4.1 units.
constexpr double kWidestCrease = 21;  // in the icon's units

struct Part {
  Plane mask;
  Material material;
};

// Wraps the part's keys in a stroke of their own, so that Stuff reads the part's material and not
// the prop's.
Material PartMaterial(const Stroke& stroke, const Source& keys, const char* fallback) {
  return Stroke(stroke.easel, keys, 0).Stuff(fallback);
}

// Part regions are given in percent of the prop's size with the origin at its top left corner. On
// a 200 by 100 prop the point 50, 50 lands at 0, 0, the centre on which the icon is also placed.
std::vector<Part> ReadParts(const Stroke& stroke, Vec size, Rect window) {
  const Transform from_percent = Transform::Of(-size / 2, 0, size / 100);
  const Source list = stroke["parts"];
  std::vector<Part> parts;
  for (const Source& keys : list.Items()) {
    const Path region = ReadBareRegion(keys, "STUFF").Mapped(from_percent);
    parts.push_back({stroke.canvas.Mask(region, window), PartMaterial(stroke, keys, "paint")});
  }
  return parts;
}

// Later parts lie over earlier ones. Colours blend by coverage, which keeps edges smooth, but the
// rest of a material switches whole at one half: a cover of 0.3 gives three tenths of the part's
// colour on the texture beneath.
Material MaterialAt(const std::vector<Part>& parts, const Material& main, int x, int y) {
  Material material = main;
  for (const Part& part : parts) {
    const double cover = part.mask.At(x, y);
    const Rgba color = Mix(material.color, part.material.color, cover);
    material = (cover > 0.5 ? part.material : material).Dyed(color);
  }
  return material;
}

void Prop(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Vec size = stroke["size"].Size({100, 100});
  const Path icon = stroke.easel.library.Icon(stroke["icon"])
                        .Mapped(Transform::Of(-size / 2, 0, size / kIconSide));
  const Material main = stroke.Stuff(stroke["color"] ? "paint" : "wood");
  // An accent colours the gaps, so its presence also makes a metal prop solid unless 'solid' says
  // otherwise.
  const std::optional<Material> accent =
      stroke["accent"] ? std::optional(stroke.MaterialOf(stroke["accent"])) : std::nullopt;
  // A wide hole in a metal thing is nearly always a real one: a key's bow, a ring, a handle.
  const bool solid = stroke["solid"].Flag(accent || main.texture != Texture::kMetal);
  const Finish finish = FinishOf(stroke, {.relief = 0.6, .bulge = 0.9});
  // Small props get a thinner outline: three quarters of it at a width of 40, all of it from 80
  // up.
  const double ink = canvas.OutlinePixels(finish.ink) * std::min(1.0, 0.5 + size.x / 160);
  const double crease = kWidestCrease / 2 * size.x / kIconSide * canvas.PixelsPerUnit();
  const Rect extent = icon.Mapped(canvas.to_pixels()).Bounds();
  const Rect window =
      canvas.Claim(icon, std::max(ink + crease + Relief::Margin(icon, canvas, finish),
                                  canvas.OcclusionMargin(extent)));
  if (window.Empty()) return;

  const Plane face = canvas.Mask(icon, window);
  const Plane widened = face.Spread(crease);
  // Growing and then shrinking by the same amount leaves the outer shape nearly as it was but
  // keeps closed gaps shut. Filled has to come in between, while the thin openings into a hole are
  // sealed.
  Plane body = (solid ? widened.Filled() : widened).Spread(-crease - 0.6).Blurred(0.4);
  // The extra shrinking and the blur eat into the edge, so the icon's own coverage is put back as
  // a lower limit.
  for (size_t i = 0; i < body.values.size(); ++i) {
    body.values[i] = std::max(body.values[i], face.values[i]);
  }
  const Plane beside_face = face.Blurred(crease * 0.7);
  const Relief relief(face, body, window, icon, canvas, finish);
  const std::vector<Part> parts = ReadParts(stroke, size, window);

  Image image = BlankImage(window);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (body.At(x, y) < 0.004) continue;
      const Material material = MaterialAt(parts, main, x, y);
      const SurfacePoint point = relief.At(x, y);
      Rgba color = ColorAt(material, point, canvas.modelling());
      if (face.At(x, y) < 1) {
        // A narrow gap has much of the face around it and turns darkest. The middle of a wide
        // filled hole has next to none and only gets the base tone of -0.36.
        const double sunk = Ease(0, 0.45, beside_face.At(x, y));
        const Rgba gap = accent ? Tone(ColorAt(*accent, point, canvas.modelling()), -0.3 * sunk)
                                : Tone(color, -0.36 - 0.36 * sunk);
        color = Mix(gap, color, face.At(x, y));
      }
      image.pixels[y * image.width + x] = Pack(color.Faded(body.At(x, y)));
    }
  }
  if (ink > 0) AddOutline(image, body, ink, main.color, canvas.Below(window));
  // This has to come before Lay, or it would work on the prop's own pixels instead of what lies
  // under them.
  canvas.Occlude(body, window, extent);
  canvas.Lay(image);
}

constexpr Brush kBrushes[] = {
    {"prop", "icon size STUFF accent parts solid ink relief inset bulge grain", Prop},
};

}  // namespace

std::span<const Brush> PropBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
