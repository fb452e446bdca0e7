#include <algorithm>

#include "tools/bake/paint/brushes/touches.h"
#include "tools/bake/paint/figure/person.h"

namespace ashenveil::bake {
namespace {

constexpr Finish kCloth{.ink = 0.85, .relief = 0.1, .bulge = 0.45, .grain = kPi / 2};
constexpr double kWaist = -292;

Material Garment(const Person& person, std::string_view key, const Material& fallback) {
  return person.stroke.Named("cloth").Dyed(person.MaterialAt(key, fallback).color);
}

Material Clothes(const Person& person) { return Garment(person, "clothes", {Hex(0x605048)}); }
Material Sleeves(const Person& person) { return Garment(person, "sleeves", Clothes(person)); }

// Skin, or a glove, which shades like the leather it is rather than flushing as skin does.
void Bare(const Person& person, const Path& path, Rgba skin, bool gloved = false) {
  const Rgba deep = gloved ? Tone(skin, -0.55) : Flushed(skin, 0.45);
  person.stroke.canvas.Line(path, 2, gloved ? InkFor(skin) : Tone(Flushed(skin, 1), -0.5));
  WashAcross(person.stroke.canvas, path, {Tone(skin, 0.15), skin, deep});
  Model(person, path, skin, 7, !gloved);
}

// An arm turned to stone is a cold grey, shaded as carved stone rather than flushed as skin.
Material Stone(const Person& person) { return person.stroke.Named("stone").Dyed(Hex(0x8e8a96)); }

void Stony(const Person& person, const Path& path) {
  Canvas& canvas = person.stroke.canvas;
  const Material stone = Stone(person);
  canvas.Line(path, 2, InkFor(stone.color));
  canvas.Layered({.cast = stone}, [&] {
    WashAcross(canvas, path, {Tone(stone.color, 0.15), stone.color, Tone(stone.color, -0.55)});
    Model(person, path, stone.color, 7);
  });
}

// Fissures in stone: each run a dark crack with a pale lip on its lower side, where the light
// from above catches the broken edge; the first run is the widest and the rest branch from it.
void Fissures(const Person& person, const std::vector<Points>& runs, double width) {
  Canvas& canvas = person.stroke.canvas;
  for (size_t i = 0; i < runs.size(); ++i) {
    const double w = i == 0 ? width : width * 0.6;
    canvas.Transformed({.dx = 0.5, .dy = 0.9},
                       [&] { canvas.Line(Polyline(runs[i]), w * 0.8, Hex(0xeae6f0, 0.4)); });
    canvas.Line(Polyline(runs[i]), w, Hex(0x221e28, 0.9));
  }
}

// Hangs from the waist down to `hem`, in folds.
void Skirts(const Person& person, double waist, double hem, double flare) {
  Canvas& canvas = person.stroke.canvas;
  const Material cloth = Clothes(person);
  const double hips = person.looks["hips"].Number(waist + 13);
  const Points side = Curve({{waist, kWaist - 4}, {hips, kWaist + 42}, {flare, hem - 6}});
  Points outline = side;
  for (int i = 1; i < 30; ++i) {
    outline.push_back(
        {flare * (1 - i / 15.0), hem - 6 + 9 * std::sin(i * kPi / 30) + 2.2 * std::sin(i * 1.05)});
  }
  for (size_t i = side.size(); i-- > 0;) outline.push_back({-side[i].x, side[i].y});
  const Path skirts = Polygon(outline);
  Dress(person, skirts, cloth, kCloth);
  canvas.Clipped(skirts, [&] {
    for (const double place : {-0.72, -0.35, 0.1, 0.45, 0.78}) {
      const Path fold = Rod(Curve({{place * waist, kWaist + 8},
                                   {place * (waist + 14), kWaist + 55},
                                   {place * flare, hem + 8}}),
                            0.5, flare * 0.15);
      canvas.Fill(fold.Moved({-flare * 0.08, 0}), Tone(cloth.color, 0.4).Faded(0.22));
      canvas.Fill(fold, Tone(cloth.color, -0.7).Faded(0.42));
    }
  });
}

// The two tails of a man's coat, parting over his trousers.
void CoatTails(const Person& person, double waist, double hem, double flare) {
  // A long coat's tails swing out wider towards the hem, as cloth falls from the hips, rather
  // than hang as two ruled strips.
  flare += std::clamp((hem - kWaist - 120) * 0.1, 0.0, 12.0);
  // Over the hips the coat fills out again below the waist before it falls to the hem.
  const double hips = person.looks["hips"].Number(waist + 7);
  Points tail = hem - kWaist > 80
                    ? Curve({{waist, kWaist - 4},
                             {Mix(waist, hips, 0.8), kWaist + 20},
                             {hips, kWaist + 48},
                             {std::max(flare, hips), hem - 6}})
                    : Curve({{waist, kWaist - 4}, {waist + 5, kWaist + 42}, {flare, hem - 6}});
  // The tails part wider over a stride, as the legs carry them apart.
  // Each tail stays a good width of cloth at its hem, however far they part.
  const double parting = std::min(
      (hem - kWaist) * (0.08 + 0.005 * std::min(std::abs(person.stride), 25.0)), flare * 0.5);
  // The hem swings round in a shallow curve, lowest at the middle of each tail, and rises and
  // falls over the three folds that each tail hangs in, so that its edge is not a ruled line:
  // it dips under each fold's ridge and is drawn up into each hollow between them.
  const double drop = std::clamp((hem - kWaist) / 160, 0.6, 1.6);
  const auto hem_at = [&](double t) {
    return Mix(hem - 7, hem + 3, t) + 6 * drop * std::sin(t * kPi) -
           4.5 * drop * std::pow(std::sin(t * kPi * 2.5), 2) * std::sin(t * kPi);
  };
  for (int i = 1; i < 16; ++i) {
    const double t = i / 16.0;
    tail.push_back({Mix(flare, parting, t), hem_at(t)});
  }
  // The inner edge falls in a long curve from the back seam, not as a ruled cut.
  for (const Vec point : Curve({{parting, hem + 3},
                                {parting * 0.82, Mix(kWaist, hem, 0.62)},
                                {parting * 0.3, kWaist + 60},
                                {0, kWaist - 4}})) {
    tail.push_back(point);
  }
  Canvas& canvas = person.stroke.canvas;
  const Material cloth = Clothes(person);
  for (const Path& side : {Polygon(tail), Polygon(tail).Mirrored()})
    Dress(person, side, cloth, kCloth);
  // Each tail hangs in two long folds from the hip, each a deep hollow with its lit ridge beside
  // it, that end where the hem rises over them.
  for (const double mirror : {-1, 1}) {
    canvas.Clipped(mirror < 0 ? Polygon(tail).Mirrored() : Polygon(tail), [&] {
      // The hollows lie where the hem is drawn up, between the ridges that it dips under.
      for (const double t : {0.2, 0.6}) {
        const double low = Mix(flare, parting, t);
        const Points run = Curve({{mirror * Mix(waist, 0, t) * 0.9, kWaist + 10},
                                  {mirror * Mix(Mix(waist, 0, t), low, 0.5), (kWaist + hem) / 2},
                                  {mirror * low, hem_at(t) + 2}});
        const Path hollow = Rod(run, 0.6, flare * 0.2);
        canvas.Layered({.blur = 1.8}, [&] {
          canvas.Fill(hollow, Tone(cloth.color, -0.75).Faded(0.55));
          // Dark cloth shows its folds by the light along their ridges more than by their shade.
          const double dim = std::clamp((0.45 - cloth.color.Brightness()) * 1.6, 0.0, 0.5);
          canvas.Fill(hollow.Moved({-mirror * flare * 0.15, 0}),
                      Tone(cloth.color, 0.45 + 0.3 * dim).Faded(0.24 + 0.3 * dim));
        });
      }
      // Along the parting the tail turns its inside to the viewer, widening towards the hem:
      // the lining in the shade of the coat, with the dusk in it.
      Points inside;
      for (const Vec point : Curve({{parting, hem + 3},
                                    {parting * 0.82, Mix(kWaist, hem, 0.62)},
                                    {parting * 0.3, kWaist + 60},
                                    {0, kWaist - 4}})) {
        inside.push_back({mirror * point.x, point.y});
      }
      const double turned = std::clamp(flare * 0.22, 5.0, 14.0);
      // Down the edge from the waist, then back up the fold where the cloth turns.
      std::reverse(inside.begin(), inside.end());
      const double width = std::max(flare - parting, 1.0);
      const double turned_at = std::clamp(1 - turned / width, 0.5, 1.0);
      for (const Vec point :
           Curve({{mirror * (parting + turned), hem_at(turned_at) - 1},
                  {mirror * (parting * 0.82 + turned * 0.4), Mix(kWaist, hem, 0.62)},
                  {mirror * parting * 0.3, kWaist + 60}})) {
        inside.push_back(point);
      }
      canvas.Layered({.blur = 1.2}, [&] {
        canvas.Fill(Polygon(inside), Mix(Tone(cloth.color, -0.8), person.rim, 0.12).Faded(0.7));
      });
      // The cloth turns under along the hem, in shade.
      canvas.Layered({.opacity = 0.35, .blur = 2}, [&] {
        Points edge;
        for (int i = 0; i <= 16; ++i) {
          const double t = i / 16.0;
          edge.push_back({mirror * Mix(flare, parting, t), hem_at(t) - 2});
        }
        canvas.Line(Polyline(edge), 4, Tone(cloth.color, -0.7));
      });
    });
  }
}

}  // namespace

void Model(const Person& person, const Path& shape, Rgba base, double size, bool skin) {
  Canvas& canvas = person.stroke.canvas;
  const Vec light = person.light;
  // Skin takes warm shadows; cloth the cool ones of the dusk.
  const Rgba dark = skin ? Flushed(base, 1) : Mix(Tone(base, -0.75), Hex(0x241c3c), 0.35);
  // The shape, less itself moved by `by`: a band along the edge that `by` points away from.
  const auto band = [&](Vec by, Rgba color) {
    canvas.Fill(shape, color);
    canvas.Layered({.blend = Blend::kErase}, [&] { canvas.Fill(shape.Moved(by), kInk); });
  };
  // Round in section: the light rolls off across the form into a broad core shadow, deepest a
  // little inside the far edge, and a faint light comes back off the scene at that edge itself.
  canvas.Clipped(shape, [&] {
    // Laid on as a painter lays it: a broad half-tone, then the core shadow with a firm edge,
    // a lit plane with a crisp edge of its own, and a narrow lit rim on the far side.
    // Dark cloth keeps the same turn of form: its light is lifted further, or it reads flat.
    const double dim = std::clamp((0.45 - base.Brightness()) * 1.6, 0.0, 0.5);
    canvas.Layered({.opacity = 0.3, .blur = size * 0.6}, [&] { band(light * size * 2.4, dark); });
    canvas.Layered({.opacity = 0.4 + 0.2 * dim, .blur = size * 0.12},
                   [&] { band(light * size * 1.3, dark); });
    canvas.Layered({.opacity = 0.3 + 0.3 * dim, .blur = size * 0.2},
                   [&] { band(-light * size * 1.4, Tone(base, 0.6 + 0.3 * dim)); });
    canvas.Layered({.opacity = 0.4, .blur = size * 0.06},
                   [&] { band(-light * size * 0.35, Tone(base, 0.8)); });
    // Dark cloth would sink into a dark place: the scene's light rims its far edge brighter and
    // wider, so that the figure still stands out against the ground behind it.
    canvas.Layered({.opacity = 0.3 + 0.5 * dim, .blur = size * (0.1 + 0.1 * dim)},
                   [&] { band(person.lit_side * size * (0.3 + 0.25 * dim), person.rim); });
  });
}

void Dress(const Person& person, const Path& shape, const Material& cloth, const Finish& finish,
           const Path* inked_within) {
  Canvas& canvas = person.stroke.canvas;
  // The outline is a painter's line: whole on the shaded side, and thinned and broken where the
  // form turns into the light, as it would be against any ground the picture is laid on.
  const double reach = canvas.OutlinePixels(finish.ink) / std::max(canvas.PixelsPerUnit(), 1e-6);
  const auto outline = [&] {
    canvas.Layered({}, [&] {
      canvas.Solid(shape, cloth, {.ink = finish.ink, .relief = 0, .bulge = 0});
      canvas.Layered({.opacity = 0.4, .blur = reach * 2, .blend = Blend::kErase},
                     [&] { canvas.Fill(shape.Moved(person.light * reach * 3.5), kInk); });
      // Here and there the light breaks the line altogether.
      canvas.Layered({.blend = Blend::kErase}, [&] {
        const Rect box = shape.Bounds();
        for (int i = 0; i < 5; ++i) {
          const Vec at = Within(box, 0.5 + person.light.x * (0.5 + 0.02 * i),
                                0.12 + 0.19 * i + person.light.y * 0.1);
          canvas.Soft(at, {reach * 2, reach * 3}, kInk.Faded(0.45));
        }
      });
    });
  };
  inked_within ? canvas.Clipped(*inked_within, outline) : outline();
  canvas.Solid(shape, cloth,
               {.ink = 0, .relief = finish.relief, .bulge = finish.bulge, .grain = finish.grain});
}

Path Tapered(const Points& knots, const std::vector<double>& widths) {
  std::vector<double> at{0};
  for (size_t i = 1; i < knots.size(); ++i)
    at.push_back(at.back() + (knots[i] - knots[i - 1]).Length());
  const Points spine = Curve(knots);
  double length = 1e-9;
  for (size_t i = 1; i < spine.size(); ++i) length += (spine[i] - spine[i - 1]).Length();
  const auto width = [&](double u) {
    const double along = u * at.back();
    size_t k = 1;
    while (k + 1 < at.size() && at[k] < along) ++k;
    const double t = std::clamp((along - at[k - 1]) / std::max(at[k] - at[k - 1], 1e-9), 0.0, 1.0);
    return Mix(widths[k - 1], widths[k], t * t * (3 - 2 * t)) / 2;
  };
  Points left;
  Points right;
  double run = 0;
  for (size_t i = 0; i < spine.size(); ++i) {
    if (i > 0) run += (spine[i] - spine[i - 1]).Length();
    const Vec along = spine[std::min(i + 1, spine.size() - 1)] - spine[i > 0 ? i - 1 : 0];
    const Vec normal = Across(along) / std::max(along.Length(), 1e-9);
    const double half = width(run / length);
    left.push_back(spine[i] + normal * half);
    right.push_back(spine[i] - normal * half);
  }
  // Round ends, so that a joint overlapping the next piece has no corner.
  const auto cap = [](Points& into, Vec centre, double radius, double from) {
    for (int i = 1; i < 8; ++i) into.push_back(centre + Towards(from - kPi * i / 8) * radius);
  };
  Points outline = left;
  const Vec end = spine.back() - spine[spine.size() - 2];
  cap(outline, spine.back(), width(1), AngleOf(Across(end)));
  outline.insert(outline.end(), right.rbegin(), right.rend());
  const Vec start = spine[1] - spine[0];
  cap(outline, spine.front(), width(0), AngleOf(-Across(start)));
  return Polygon(outline);
}

void PaintBody(const Person& person) {
  Canvas& canvas = person.stroke.canvas;
  const double waist = person.looks["waist"].Number(person.feminine ? 29 : 41);
  const double hem = -person.looks["hem"].Number(person.feminine ? 18 : 130);
  // The neck is a good half as wide as the face, and rises behind the jaw into the skull, so
  // that the head sits on it rather than on the collar.
  const double neck = person.feminine ? 14 : 18;
  // A long coat swings out a little wider at its hem than a short one, as cloth falls.
  const double flare = person.looks["flare"].Number(
      person.feminine ? 88 : waist + 14 + std::clamp((hem - kWaist - 120) * 0.08, 0.0, 7.0));
  // Skirts and tails hang from hips that tilt against the shoulders: the hip over the leg that
  // bears the weight rides up, and they trail behind a stride.
  const double trail = std::abs(person.body.across) > 0.3 ? -0.005 * person.stride : 0;
  // A lean of the pose's own is undone whole, so that the skirts fall plumb from a stooping waist.
  const double plumb = -1.5 * (person.lean - person.leaning) - person.leaning;
  const Transform hang = Transform::Of({0, kWaist}, Radians(plumb), {1, 1}) *
                         Transform{.xy = trail, .dx = -trail * kWaist, .dy = -kWaist};
  canvas.Transformed(hang,
                     [&] { (person.feminine ? Skirts : CoatTails)(person, waist, hem, flare); });
  // The shoulders slope down from the neck over the collarbones to round deltoids; under them
  // the ribs fill out the chest, which draws in above the waist, so that the body is not a tube.
  // A stout figure whose belly is wider than the chest swells out over the belt instead.
  const double chest = person.looks["chest"].Number(person.feminine ? 44 : 50);
  const bool stout = waist > chest;
  // A longer neck under a smaller head rises from shoulders that slope up to meet it.
  const double lift = person.neck_lift / std::max(person.stature, 0.1);
  const Points side = Curve({{neck + 1, -413 - 0.8 * lift},
                             {34, -405 - 0.5 * lift},
                             {50, -397},
                             {54, -382},
                             {chest, -358},
                             {Mix(chest, waist, 0.45) + (stout ? 3 : 0), -332},
                             {waist + (stout ? 1.5 : -1.5), -305},
                             {waist, kWaist}});
  Points torso = side;
  torso.push_back({0, kWaist + 9});
  for (size_t i = side.size(); i-- > 0;) torso.push_back({-side[i].x, side[i].y});
  const Material clothes = Clothes(person);
  Dress(person, Polygon(torso), clothes, kCloth);
  Model(person, Polygon(torso), clothes.color, 16);
  // At its root the neck spreads a little into the slope of the shoulders, so that it sets into
  // them rather than standing on them like a post.
  Path throat = Turned(Curve({{neck - 1.5, -452 - lift},
                              {neck - 1.5, -430 - lift * 0.8},
                              {neck + 1.5, -417},
                              {neck + 4.5, -410},
                              {neck + 7, -405},
                              {0, -398}}));
  // Turned, the neck's root comes round with the chest into the collar on the side the figure
  // faces, so that no bare patch of it shows beside the cravat and the lapels.
  // Its far side comes round as far as the lapels and the scarf worn on the chest do, so that
  // no sliver of skin shows between them and the collar behind.
  for (Path::Contour& contour : throat.contours) {
    for (Vec& point : contour.points) {
      const bool far_side = point.x * person.body.across < 0;
      const double round = far_side ? 0.55 : 0.35;
      point.x += person.body.across * waist * round * Unit((point.y + 428) / 22);
      // Above the collar the far side of a turned neck lies behind the jaw and the nape, where
      // only a narrow band of it still shows.
      if (far_side) point.x += person.body.across * neck * 0.5 * (1 - Unit((point.y + 428) / 22));
    }
  }
  Bare(person, throat, person.skin);
  WashDown(canvas, throat,
           {Flushed(person.skin, 1), Flushed(person.skin, 0.55).Faded(0.7),
            Flushed(person.skin, 0.3).Faded(0)});
  const Turn& turn = person.body;
  const double across = std::abs(turn.across);
  // Light comes from the upper left: the far flank of the chest rounds off into shade.
  canvas.Clipped(Polygon(torso), [&] {
    canvas.Soft({40, -340}, {26, 80}, Tone(clothes.color, -0.8).Faded(0.34));
    canvas.Soft({-34, -392}, {22, 14}, Tone(clothes.color, 0.6).Faded(0.26));
    // The chest is a plane that faces the key light, the belly under it turns down and away.
    canvas.Soft({-18, -372}, {26, 28}, Tone(clothes.color, 0.5).Faded(0.2));
    canvas.Soft({6, kWaist + 4}, {waist, 16}, Tone(clothes.color, -0.75).Faded(0.22));
    // The ribs round off under the chest, which throws a soft shadow across the cloth below it,
    // deeper under a bust; the hollows under the arms are in shade, however the arms hang.
    canvas.Soft({6, -340}, {chest * 0.75, 9},
                Tone(clothes.color, -0.8).Faded(person.feminine ? 0.3 : 0.16));
    canvas.Soft({-10, -362}, {chest * 0.55, 12}, Tone(clothes.color, 0.5).Faded(0.14));
    for (const double side : {-1.0, 1.0}) {
      canvas.Soft({side * (chest - 5), -368}, {8, 20}, Tone(clothes.color, -0.85).Faded(0.3));
    }
    // Where the neck sets into the shoulders the cloth dips on either side of it.
    for (const double side : {-1.0, 1.0}) {
      canvas.Soft({side * (neck + 9), -407}, {9, 5}, Tone(clothes.color, -0.7).Faded(0.22));
    }
    // The flanks draw in to the waist, their cloth turning away from the light into shade.
    for (const double side : {-1.0, 1.0}) {
      canvas.Soft({side * (waist + 2), kWaist - 24}, {9, 34},
                  Tone(clothes.color, -0.8).Faded(side * person.light.x < 0 ? 0.14 : 0.28));
    }
    if (across > 0.05) {
      canvas.Soft({turn.side * 46, -350}, {30, 70}, Tone(clothes.color, -0.8).Faded(0.35 * across));
    }
    // The cloth gathers where the body bends: creases run in from the flanks at the waist, more
    // on the side that the torso tips towards, and drag folds fall from under the arms.
    const Rgba crease = Tone(clothes.color, -0.7);
    const Rgba ridge = Tone(clothes.color, 0.5);
    for (const double side : {-1.0, 1.0}) {
      const double bent = side * person.lean > 0 ? 1.25 : 0.8;
      for (int j = 0; j < 3; ++j) {
        const double y = kWaist - 30 + 10 * j;
        const Points fold = Curve({{side * (waist + 3), y},
                                   {side * (waist - 8), y + 3},
                                   {side * (waist - 16 - 3 * j), y + 1.5}});
        canvas.Line(Polyline(fold), 1, crease.Faded((0.4 - 0.08 * j) * bent));
        canvas.Transformed({.dy = 1.8},
                           [&] { canvas.Line(Polyline(fold), 0.8, ridge.Faded(0.18 * bent)); });
      }
      // The cloth hangs from the shoulder and pulls towards the hip that the torso tips over.
      const double pull = side * person.lean > 0 ? 1.3 : 0.8;
      for (int j = 0; j < 2; ++j) {
        const Points drag = Curve({{side * (46 - 3 * j), -378 + 14 * j},
                                   {side * (36 - 4 * j), -354 + 12 * j},
                                   {side * (22 - 4 * j), -330 + 8 * j}});
        canvas.Line(Polyline(drag), 1.4, crease.Faded((0.45 - 0.12 * j) * pull));
        canvas.Transformed({.dx = -side * 2}, [&] {
          canvas.Line(Polyline(drag), 1, ridge.Faded((0.22 - 0.06 * j) * pull));
        });
      }
    }
  });
  // Seen from behind, only what shows on the back is worn: a strap across it, a bag at the hip.
  if (person.from_behind) return person.PaintOwn("on_back");
  // A turned chest shows its buttons and lapels nearer the edge it turns to.
  // Collars and lapels rise with the top of the chest, stretched up from the waist.
  const double rise = 1 + 0.75 * lift / (kWaist - kNeck.y - 10);
  // Only above the waist: what is worn below it stays where it hangs.
  const auto own = [&](bool upper) {
    const double by = upper ? rise : 1;
    canvas.Transformed({.xx = 1 - 0.45 * across,
                        .yy = by,
                        .dx = turn.across * waist * 0.55,
                        .dy = kWaist * (1 - by)},
                       [&] { person.PaintOwn("on_body"); });
  };
  const Path above = BoxPath({-400, -800, 800, 800 + kWaist});
  const Path below = BoxPath({-400, kWaist, 800, 400});
  if (person.leaning == 0 && lift == 0) {
    own(false);
  } else {
    // A stooping body's patches and pockets below the waist stay on the skirts that hang plumb.
    canvas.Clipped(above, [&] { own(true); });
    canvas.Transformed(person.leaning == 0 ? Transform{} : hang,
                       [&] { canvas.Clipped(below, [&] { own(false); }); });
  }
  // The chest is round under what is worn on it: lapels, waistcoat and shawl turn into the
  // same shade on the far flank and catch the same light on the near shoulder.
  canvas.Clipped(Polygon(torso), [&] {
    const double far = person.light.x < 0 ? 1 : -1;
    canvas.Soft({far * 42, -336}, {26, 90}, Hex(0x1c1428, 0.4));
    canvas.Soft({far * 54, -350}, {5, 60}, person.rim.Faded(0.3));
  });
  // The chin's shadow falls on the throat and the collar below it.
  Path under = Polygon(torso);
  under.Add(throat);
  canvas.Clipped(under, [&] {
    canvas.Soft({3 + 6 * turn.across, -409 - lift}, {neck + 10, 12}, Hex(0x1c0c14, 0.42));
    canvas.Soft({3 + 6 * turn.across, -398 - lift * 0.3}, {neck + 18, 8}, Hex(0x1c0c14, 0.18));
  });
}

void PaintLeg(const Person& person, double knee, double fold) {
  Canvas& canvas = person.stroke.canvas;
  const double girth = person.feminine ? 0.72 : 1;
  // Below the knee the shin and the boot turn with the fold.
  const Transform shin =
      Transform::Of(kKnee, Radians(-fold), {1, 1}) * Transform{.dx = -kKnee.x, .dy = -kKnee.y};
  const double folded = std::min(1.0, std::abs(fold) / 60);
  canvas.Transformed({.xx = girth}, [&] {
    // The boot: a shaft, an instep that rises to the ankle, a rounded toe and a heel.
    const Material leather =
        person.MaterialAt("boots", person.stroke.Named("leather").Toned(-0.45));
    const Path boot = Outline(
        "M-12 184H13L15 206C18 214 27 218 33 223C39 228 39 237 33 240H-11Q-17 240 -16 232"
        "L-14 214Z");
    canvas.Transformed(shin, [&] {
      canvas.Solid(boot, {leather.color, Texture::kPaint, 0.3}, kRounded);
      canvas.Clipped(boot, [&] {
        canvas.Fill(BoxPath({-20, 236, 60, 8}), Tone(leather.color, -0.6).Faded(0.8));
        canvas.Soft({-2 - 2 * knee, 218}, {20, 8}, Hex(0x140a10, 0.5));
        canvas.Soft({27, 228}, {6, 3}, Tone(leather.color, 0.45).Faded(0.3));
        // The welt where the upper is stitched to the sole catches the light along its top, the
        // heel stands as a block of its own, and the leather creases across the instep where the
        // foot bends.
        const Rgba deep = Tone(leather.color, -0.75);
        canvas.Line(Polyline(Curve({{-15, 233.5}, {10, 234.5}, {30, 233}, {37, 232}})), 1.1,
                    Tone(leather.color, 0.55).Faded(0.55));
        canvas.Line(Polyline({{-3, 235}, {-2, 241}}), 1.2, deep.Faded(0.8));
        canvas.Line(Polyline(Curve({{14, 207}, {19, 211}, {21, 217}})), 1, deep.Faded(0.55));
        canvas.Line(Polyline(Curve({{18, 213}, {23, 216}, {25, 221}})), 0.8, deep.Faded(0.4));
        canvas.Soft({-6, 196}, {6, 12}, Tone(leather.color, 0.5).Faded(0.25));
      });
    });
    // Full at the thigh, drawn in at the knee and falling straight to a hem that breaks over the
    // boot's instep. A folded knee comes to a point in front and the cloth bunches behind it.
    Points knots{{0, 0}, {2 + 5 * knee, 55}, {2 + 7 * knee, 100}};
    std::vector<double> widths{52, 45, 37};
    if (fold != 0) {
      knots.push_back({kKnee.x + 7 * knee + 2 * folded, kKnee.y});
      widths.push_back(37 + 3 * folded);
    }
    for (const Vec below :
         {Vec{-0.5 + 7.5 * knee, 128}, Vec{1 - knee, 166}, Vec{1 - 2 * knee, 201}})
      knots.push_back(shin(below));
    // Below the knee the calf fills the cloth out behind, and it draws in above the ankle before
    // the hem spreads over the boot.
    widths.insert(widths.end(), {40, 31, 36});
    const Path trouser = Tapered(knots, widths);
    const Material legs = Garment(person, "legs", {Hex(0x38343c)});
    Dress(person, trouser, legs, kCloth);
    Model(person, trouser, legs.color, 9);
    const Rgba crease = Tone(legs.color, -0.7);
    canvas.Clipped(trouser, [&] {
      if (fold == 0) {
        canvas.Soft({12, 110}, {9, 110}, Tone(legs.color, -0.8).Faded(0.3));
      } else {
        canvas.Soft({12, 60}, {9, 60}, Tone(legs.color, -0.8).Faded(0.3));
        canvas.Transformed(shin, [&] {
          canvas.Soft({12, 170}, {9, 60}, Tone(legs.color, -0.8).Faded(0.3));
        });
      }
      canvas.Line(Polyline(Curve({{-8 + 7 * knee, 104}, {7 * knee, 109}, {7 + 7 * knee, 106}})),
                  0.9, crease.Faded(0.5 + 0.3 * std::abs(knee)));
      // The cloth drapes from the seat to the knee in long diagonal folds, each a dark trough
      // with its lit ridge beside it, and the kneecap shows where the cloth is drawn over it.
      const Rgba ridge = Tone(legs.color, 0.55);
      canvas.Line(Polyline(Curve({{-17, 16}, {-9, 40}, {2 + 4 * knee, 70}, {5 + 7 * knee, 92}})),
                  1.3, crease.Faded(0.4));
      canvas.Line(Polyline(Curve({{-14, 17}, {-6, 40}, {5 + 4 * knee, 69}, {8 + 7 * knee, 90}})), 1,
                  ridge.Faded(0.22));
      canvas.Line(Polyline(Curve({{-19, 58}, {-10, 72}, {-2 + 6 * knee, 90}})), 1,
                  crease.Faded(0.3));
      canvas.Soft({9 + 7 * knee, 104}, {7, 11}, ridge.Faded(0.2 * (1 - folded)));
      canvas.Soft({-15 + 7 * knee, 112}, {6, 14}, Tone(legs.color, -0.8).Faded(0.3));
      // A bent knee creases the cloth behind it.
      if (knee != 0 || fold != 0) {
        const double back = knee > 0 || fold > 0 ? -1 : 1;
        const double deep = std::max(std::abs(knee), folded);
        for (const double y : {112.0, 121.0}) {
          canvas.Line(Polyline(Curve({{back * 12 + 7 * knee, y - 4},
                                      {back * 5 + 7 * knee, y},
                                      {back * 1 + 7 * knee, y - 1}})),
                      0.9, Tone(legs.color, -0.75).Faded(0.45 * deep));
        }
        // The knee itself catches the light where the cloth is drawn tight over it.
        if (folded > 0.1) {
          canvas.Soft({kKnee.x + 9, kKnee.y}, {6, 10}, Tone(legs.color, 0.5).Faded(0.3 * folded));
        }
      }
      canvas.Transformed(shin, [&] {
        // Where the hem rests on the instep the cloth folds across the front.
        const double at = 1 - 2 * knee;
        canvas.Line(Polyline(Curve({{at - 12, 186}, {at, 192}, {at + 14, 187}})), 1,
                    crease.Faded(0.6));
        canvas.Line(Polyline(Curve({{at - 10, 190}, {at + 1, 195.5}, {at + 12, 191}})), 0.8,
                    Tone(legs.color, 0.5).Faded(0.3));
        canvas.Line(Polyline(Curve({{at + 4, 170}, {at + 9, 181}, {at + 8, 190}})), 0.8,
                    crease.Faded(0.35));
        // The calf rounds the cloth out behind the shin, and the cloth stacks in a break or two
        // above the boot where it has more length than the leg.
        canvas.Soft({at - 15, 138}, {7, 24}, Tone(legs.color, -0.8).Faded(0.3));
        canvas.Soft({at + 8, 134}, {6, 20}, ridge.Faded(0.16));
        canvas.Line(Polyline(Curve({{at - 14, 174}, {at - 4, 179}, {at + 6, 176}})), 1,
                    crease.Faded(0.45));
        canvas.Line(Polyline(Curve({{at - 13, 177}, {at - 4, 182}, {at + 5, 179}})), 0.8,
                    ridge.Faded(0.22));
      });
    });
  });
}

// The upper arm of an arm turned to stone, bare below its sleeve, which is pushed up in a roll
// to the top of the arm: stone from the elbow to a ragged edge above it, and skin over that,
// veined grey where the stone is creeping on.
void PaintStoneUpperArm(const Person& person, double top, double elbow) {
  Canvas& canvas = person.stroke.canvas;
  const Path arm = Tapered({{0, 3},
                            {1.8, kUpperArmLength * 0.3},
                            {1, kUpperArmLength * 0.62},
                            {0, kUpperArmLength - 4},
                            {0, kUpperArmLength + 6}},
                           {top - 5, top - 4, elbow - 3, elbow - 6, elbow - 12});
  Bare(person, arm, person.skin);
  const Path reached = Polygon({{-24, kUpperArmLength + 30},
                                {-24, 58},
                                {-15, 53},
                                {-10, 59},
                                {-6, 45},
                                {-2, 51},
                                {2, 38},
                                {6, 48},
                                {10, 43},
                                {14, 53},
                                {24, 50},
                                {24, kUpperArmLength + 30}});
  canvas.Clipped(arm, [&] {
    // Under the skin the grey shows through ahead of the stone, in veins that branch upwards.
    const std::vector<Points> veins{{{2, 40}, {0, 33}, {2, 27}, {-1, 20}},
                                    {{-6, 47}, {-9, 40}, {-8, 33}},
                                    {{10, 45}, {12, 37}, {10, 30}},
                                    {{-14, 55}, {-15, 47}}};
    for (const Points& vein : veins) canvas.Line(Polyline(vein), 1.1, Hex(0x6c6878, 0.55));
    canvas.Soft({0, 46}, {16, 9}, Hex(0x8e8a96, 0.3));
    canvas.Clipped(reached, [&] {
      Stony(person, arm);
      Fissures(person,
               {{{-1, kUpperArmLength + 6}, {-3, 80}, {1, 70}, {-2, 62}, {1, 52}, {-1, 45}},
                {{1, 70}, {7, 64}, {5, 56}},
                {{-2, 62}, {-8, 58}}},
               1.5);
    });
  });
  // The sleeve shoved up towards the shoulder: the cloth runs on from the shoulder as a sleeve
  // does, a little fuller than the bare arm, and ends in a bunched roll whose lower edge wraps
  // round the arm unevenly and throws a shadow on the skin below it, rather than a round-ended
  // pad of its own.
  const double half = (top + 1) / 2;
  Points edge{{-half - 0.5, 24},
              {-half * 0.45, 30.5},
              {-half * 0.05, 28.5},
              {half * 0.4, 31.5},
              {half + 0.5, 25.5}};
  Points outline = Curve(edge);
  for (int i = 0; i <= 12; ++i) {
    const double angle = kPi * i / 12;
    outline.push_back({std::cos(angle) * half, 3 - std::sin(angle) * half});
  }
  const Path roll = Polygon(outline);
  canvas.Clipped(arm, [&] {
    canvas.Soft({0, 33}, {half * 1.1, 5}, Flushed(person.skin, 0.9).Faded(0.5));
  });
  const Material cloth = Sleeves(person);
  const Path below_shoulder = BoxPath({-40, 12, 80, 40});
  Dress(person, roll, cloth, {.ink = kCloth.ink, .relief = 0.2, .bulge = 0.4, .grain = kPi / 2},
        &below_shoulder);
  Model(person, roll, cloth.color, 8);
  canvas.Clipped(roll, [&] {
    // The roll's lip: the cloth turned back on itself, lit along its lower edge and creased dark
    // where it folds over above that.
    const Points lip = Curve(edge);
    canvas.Transformed(
        {.dy = -5}, [&] { canvas.Line(Polyline(lip), 1.2, Tone(cloth.color, -0.75).Faded(0.55)); });
    canvas.Transformed({.dy = -2.6}, [&] {
      canvas.Line(Polyline(lip), 1.6, Tone(cloth.color, 0.45).Faded(0.35));
    });
    // Pushed up, the cloth gathers in short slanting folds from the sides.
    for (const auto& [from, to] : {std::pair<Vec, Vec>{{-half, 12}, {-half * 0.3, 19}},
                                   {{half, 8}, {half * 0.35, 15}},
                                   {{half, 17}, {half * 0.5, 21}}}) {
      const Points fold = Curve({from, (from + to) / 2 + Vec{0, 1.5}, to});
      canvas.Line(Polyline(fold), 1, Tone(cloth.color, -0.7).Faded(0.4));
    }
  });
}

Path ArmReach(const Person& person, bool forearm) {
  const double girth = forearm && person.feminine ? 0.8 : 1;
  const double radius = forearm ? ((person.feminine ? 21 : 26) + 0.5) / girth / 2
                                : ((person.feminine ? 28 : 32) + 2) / 2;
  const double top = forearm ? -2 : 3;
  Points outline{{-400, top}};
  for (int i = 0; i <= 24; ++i) {
    const double angle = kPi * (1 + i / 24.0);
    outline.push_back({std::cos(angle) * radius * girth, top + std::sin(angle) * radius});
  }
  for (const Vec corner : {Vec{400, top}, Vec{400, 600}, Vec{-400, 600}}) outline.push_back(corner);
  return Polygon(outline);
}

void PaintUpperArm(const Person& person) {
  // Full at the shoulder, narrowing to the elbow, with the sleeve's crease at the bend.
  Canvas& canvas = person.stroke.canvas;
  const double top = person.feminine ? 28 : 32;
  const double elbow = person.feminine ? 21 : 26;
  if (person.stone) return PaintStoneUpperArm(person, top, elbow);
  // The muscle swells the sleeve a little below the shoulder, on the outer side. The sleeve ends
  // in a round end about the elbow a little wider than the forearm's top, which lies within it:
  // however the elbow bends, the two make one outline, round on the outside of the bend, and no
  // end of the upper arm juts out past the forearm as a jointed doll's does.
  // At the top the sleeve is drawn in, so that its outer edge comes down off the slope of the
  // shoulder and only swells over the deltoid below it, rather than standing out past the
  // shoulder's line as the round head of a ball set in a socket. A statue keeps its full top,
  // which `ArmReach` cuts back to its joint.
  const double head = person.statue ? top + 2 : top - 7;
  const Path sleeve = Tapered({{0, 3},
                               {2.2, kUpperArmLength * 0.3},
                               {1.2, kUpperArmLength * 0.62},
                               {0, kUpperArmLength - 4},
                               {0, kUpperArmLength}},
                              {head, top + 3, elbow + 1, elbow + 1.5, elbow + 2.5});
  // Shaded as though it ran on down the forearm, and up into the shoulder, so that its top shows
  // neither a lit crescent nor a dark ring of its own.
  const Path on_down = Tapered({{0, -30},
                                {0, 3},
                                {2.2, kUpperArmLength * 0.3},
                                {1.2, kUpperArmLength * 0.62},
                                {0, kUpperArmLength - 4},
                                {0, kUpperArmLength + 40}},
                               {top + 3, top + 3, top + 3, elbow + 1, elbow + 1.5, elbow - 2});
  const Material cloth = Sleeves(person);
  // A statue's sleeve runs on up into the shoulder, to be cut back to its round top.
  if (person.statue) {
    const Path on_up =
        Tapered({{0, -16}, {0, 3}, {2.2, kUpperArmLength * 0.3}}, {top + 2, top + 2, top + 3});
    canvas.Solid(on_up, cloth, {.ink = 0, .relief = 0, .bulge = 0});
  }
  // The shoulder's round top is not outlined, so that the arm grows out of the torso.
  // Nor is its end, which lies under the forearm, where the shading runs on across the elbow.
  const Path below_shoulder = BoxPath({-40, 16, 80, kUpperArmLength - 18});
  // The cloth runs on over the shoulder from the chest: the top of the sleeve is not rounded
  // off as a ball of its own, and a seam shows where the sleeve is set in.
  Dress(person, sleeve, cloth, {.ink = kCloth.ink, .relief = 0.2, .bulge = 0.35, .grain = kPi / 2},
        &below_shoulder);
  // Its end, which lies under the top of the forearm, shows no lit rim of its own.
  canvas.Clipped(sleeve, [&] { Model(person, on_down, cloth.color, 8); });
  // Under the arm the cloth of the sleeve meets the body's in a fold: a deep crease that runs
  // out of the arm-pit and down the inner side of the sleeve, with its lit ridge beside it.
  canvas.Clipped(sleeve, [&] {
    const Points pit = Curve({{-top * 0.62, 8}, {-top * 0.34, 18}, {-top * 0.2, 32}});
    canvas.Soft({-top * 0.45, 12}, {top * 0.3, 10}, Tone(cloth.color, -0.8).Faded(0.35));
    canvas.Line(Polyline(pit), 1.3, Tone(cloth.color, -0.75).Faded(0.55));
    canvas.Transformed(
        {.dx = 1.8}, [&] { canvas.Line(Polyline(pit), 0.9, Tone(cloth.color, 0.5).Faded(0.25)); });
  });
  canvas.Clipped(sleeve, [&] {
    canvas.Soft({9, kUpperArmLength * 0.5}, {8, 50}, Tone(cloth.color, -0.8).Faded(0.25));
    canvas.Line(
        Polyline(Curve(
            {{-6, kUpperArmLength - 14}, {1, kUpperArmLength - 9}, {8, kUpperArmLength - 13}})),
        1, Tone(cloth.color, -0.7).Faded(0.5));
    // The sleeve does not hang as a tube: it drags in long shallow folds from under the arm
    // towards the elbow, which start at the edge and die out before they cross it, so that
    // they never ring the arm.
    for (const double y : {30.0, 54.0}) {
      const Points fold = Curve({{top * 0.5, y - 12}, {top * 0.12, y - 1}, {-top * 0.12, y + 10}});
      canvas.Line(Polyline(fold), 1.1, Tone(cloth.color, -0.7).Faded(0.34));
      canvas.Transformed({.dy = -2}, [&] {
        canvas.Line(Polyline(fold), 0.9, Tone(cloth.color, 0.5).Faded(0.26));
      });
    }
  });
}

namespace {

// The wrist runs down to y 76 and the palm is at y 90; the thumb lies towards -x. The fingers of
// a closed hand are apart from the palm and thumb, so that what it holds passes between them.
struct HandShape {
  Path skin;
  Path fingers;
  Path thumb;  // of an open hand, outlined where it lies over the palm so that it reads apart
  std::vector<Points> creases;
  std::vector<Points> finger_creases;
  std::vector<Vec> knuckles;
  Vec nail;  // the middle of the thumbnail, on a closed hand's thumb
};

HandShape ShapeOf(Hand hand) {
  HandShape shape;
  Path& skin = shape.skin;
  switch (hand) {
    case Hand::kOpen: {
      // Relaxed, the fingers fan a little from a broad palm, the middle one longest, and the
      // thumb stands apart from them, angled out from the heel of the hand.
      shape.thumb = Rod(Curve({{-5.5, 81}, {-12.5, 89}, {-15, 97.5}}), 7.6, 4.6);
      skin.Add(Rod({{0, 79}, {0, 91}}, 17, 21)).Add(shape.thumb);
      // The fingers part towards their tips, so that the outline shows each one's end, and the
      // little finger curls in a little at its last joint.
      constexpr double kLengths[] = {16.5, 18.5, 17, 13.5};
      for (int i = 0; i < 4; ++i) {
        const double fan = Radians((1.5 - i) * 6.5);
        const Vec base{i * 4.9 - 7.35, 91};
        const Vec way{-std::sin(fan), std::cos(fan)};
        const Vec tip = base + way * kLengths[i] + Vec{i == 3 ? -1.2 : 0, 0};
        skin.Add(Rod(Curve({base, base + way * kLengths[i] * 0.55 + Vec{0.4, 0}, tip}), 5.2, 3.6));
        // Each finger rises from its knuckle and bends a little at its middle joint, so that the
        // hand reads as fingers and not as a mitten.
        shape.knuckles.push_back(base + Vec{0, 0.5});
        const Vec joint = base + way * kLengths[i] * 0.58;
        const Vec over{way.y * 1.5, -way.x * 1.5};
        shape.finger_creases.push_back({joint - over, joint + over});
        if (i > 0) {
          // The cleft between this finger and the one before it, as far as the shorter reaches.
          const double shorter = std::min(kLengths[i], kLengths[i - 1]);
          const double mid = Radians((2 - i) * 6.5);
          const Vec from{i * 4.9 - 9.8, 95};
          shape.creases.push_back(
              {from, from + Vec{-std::sin(mid), std::cos(mid)} * (shorter - 5.5)});
        }
      }
      // The fold at the root of the thumb.
      shape.creases.push_back({{-6, 84}, {-5, 89}, {-3.5, 93}});
      break;
    }
    case Hand::kRelaxed: {
      // Hanging at rest, the fingers lie together and curl a little in towards the palm, the
      // forefinger most, each bent at its middle joint, and the thumb lies along the forefinger.
      skin.Add(Rod({{0, 79}, {0, 90}}, 16.5, 20));
      constexpr double kLengths[] = {12.5, 15.5, 14.5, 11.5};
      for (int i = 0; i < 4; ++i) {
        const double x = i * 4.6 - 6.9;
        const double curl = 2.6 - 0.5 * i;
        const Vec base{x, 89};
        const Vec joint{x + 0.3, 89 + kLengths[i] * 0.55};
        const Vec tip{x + curl, 89 + kLengths[i]};
        skin.Add(Rod(Curve({base, joint, tip}), 5, 4)).Add(Circle(tip, 2));
        shape.creases.push_back({joint + Vec{-1.9, 0.2}, joint + Vec{1.9, -0.4}});
        if (i > 0) {
          const double shorter = std::min(kLengths[i], kLengths[i - 1]);
          shape.creases.push_back({{x - 2.3, 93}, {x - 2.2 + curl * 0.4, 89 + shorter - 1}});
        }
      }
      shape.thumb = Rod(Curve({{-6, 81}, {-10.5, 88}, {-9.5, 97}}), 7.2, 4.4);
      skin.Add(shape.thumb);
      shape.creases.push_back({{-6, 84}, {-5.5, 89}, {-4.5, 93}});
      break;
    }
    case Hand::kGrip: {
      // Curled round something as thick as a rope: fingers longer than a fist's, bent at their
      // middle joints, and the thumb apart from them, so that the hold has a hollow.
      skin.Add(Rod({{0, 78}, {0, 88}}, 17, 21));
      // The thumb wraps round the near side of the hold and over the forefinger's tip, apart
      // from the fingers by the shade it throws on them.
      shape.thumb = Rod(Curve({{-8.5, 80}, {-14, 88}, {-13, 97}, {-8, 101.5}}), 7.5, 4.6);
      shape.nail = {-9, 100};
      for (int i = 0; i < 4; ++i) {
        const double x = i * 5 - 7.5;
        const double tip = 104 - std::abs(i - 1.5) * 2;
        shape.fingers.Add(Rod(Curve({{x, 85}, {x + 1, 95}, {x - 0.8, tip}}), 6.4, 5.2))
            .Add(Circle({x - 0.8, tip}, 2.6));
        shape.finger_creases.push_back({{x - 1.4, 95.6}, {x + 0.2, 96.6}, {x + 1.8, 95.8}});
        shape.knuckles.push_back({x, 87.5});
      }
      for (int i = 0; i < 3; ++i) {
        const double x = i * 5 - 5;
        shape.finger_creases.push_back({{x + 0.3, 90}, {x + 0.5, 97}, {x - 0.2, 102}});
      }
      break;
    }
    case Hand::kFist:
    case Hand::kHip: {
      // Four curled fingers side by side, their knuckles a scalloped edge, and the thumb
      // folded across them.
      const double reach = hand == Hand::kHip ? 0.75 : 1;
      const bool fist = hand == Hand::kFist;
      skin.Add(Rod({{0, 78}, {0, 88}}, 17, 21));
      Path& fingers = fist ? shape.fingers : skin;
      // A fist's knuckles step back from the forefinger to the little finger, and the folded
      // fingers shorten with them, so that the closed hand is rounded rather than a block.
      auto knuckle = [&](int i) { return fist ? 86 + 1.1 * i : 86.0; };
      auto end = [&](int i) { return fist ? 98 - 0.6 * i * i : 86 + 11 * reach; };
      for (int i = 0; i < 4; ++i) {
        const double x = i * 5 - 7.5;
        const double width = fist ? 6.4 - 0.25 * i : 6.2;
        fingers.Add(Rod({{x, knuckle(i)}, {x, end(i)}}, width, width))
            .Add(Circle({x, end(i)}, width / 2));
        shape.knuckles.push_back({x, knuckle(i) + 1});
      }
      auto& creases = fist ? shape.finger_creases : shape.creases;
      for (int i = 0; i < 3; ++i) {
        const double x = i * 5 - 5;
        creases.push_back({{x, knuckle(i) + 3.5}, {x, fist ? end(i + 1) + 2.4 : 86 + 13 * reach}});
      }
      if (fist) {
        // Folded, each finger shows its middle joint as a crease across it below the knuckle,
        // and the thumb lies over the first two, a piece of its own with a nail at its end.
        for (int i = 0; i < 4; ++i) {
          const double x = i * 5 - 7.5;
          const double y = (knuckle(i) + end(i)) / 2 + 0.6;
          creases.push_back({{x - 2.3, y - 1}, {x, y}, {x + 2.3, y - 1}});
        }
        // Its root stands out past the forefinger's side, so that the fist's outline shows a
        // thumb and not a mitten's smooth round.
        shape.thumb = Rod(Curve({{-11.5, 81}, {-12.5, 88.5}, {-6, 94.5}, {1.5, 95.5}}), 8.2, 5.2);
        shape.nail = {0, 95};
      } else {
        // The thumb is a piece of its own, parted from the knuckles by its cleft and shade.
        shape.thumb = Rod(Curve({{-9.5, 81}, {-12, 89}, {-4, 94 * reach}}), 7.8, 5.5);
        fingers.Add(shape.thumb);
        creases.push_back({{-10, 86}, {-8, 92 * reach}, {-2.5, 95 * reach}});
      }
      break;
    }
    case Hand::kLoose: {
      // Three fingers curled into the palm, the forefinger hooked loosely apart from them so
      // that the hand does not close into a ball, and the thumb laid along its side.
      skin.Add(Rod({{0, 78}, {0, 88}}, 17, 21));
      for (int i = 1; i < 4; ++i) {
        const double x = i * 5 - 7.5;
        shape.fingers.Add(Rod({{x, 86}, {x, 95.5}}, 6.2, 6)).Add(Circle({x, 95.5}, 3));
        shape.knuckles.push_back({x, 87});
        if (i > 1) shape.finger_creases.push_back({{x - 2.5, 90}, {x - 2.5, 97}});
      }
      shape.fingers.Add(
          Rod(Curve({{-7.5, 85}, {-9.5, 93.5}, {-7.5, 99.5}, {-3.5, 100.5}}), 6.4, 5));
      shape.knuckles.push_back({-7.5, 87});
      shape.finger_creases.push_back({{-4.8, 89}, {-5.2, 95}, {-4, 97.6}});
      shape.finger_creases.push_back({{-10.6, 95.6}, {-8, 96.6}});
      shape.thumb = Rod(Curve({{-9, 80.5}, {-12.5, 86}, {-12.6, 92.5}}), 7.4, 5);
      shape.nail = {-12.4, 91.5};
      break;
    }
    case Hand::kClaw: {
      // Spread wide from a flat palm, each finger bent hard at its middle joint so that the tip
      // hooks back in like a talon, and the thumb cocked out to the side.
      skin.Add(Rod({{0, 78}, {0, 90}}, 18, 22));
      for (int i = 0; i < 4; ++i) {
        const double spread = Radians(26 - 17 * i);
        const Vec base{i * 5.2 - 7.8, 90};
        const Vec joint = base + Vec{-std::sin(spread), std::cos(spread)} * 11.5;
        const double hook = spread + Radians(i < 2 ? -46 : 46);
        const Vec tip = joint + Vec{-std::sin(hook), std::cos(hook)} * 8.5;
        skin.Add(Rod(Curve({base, joint, tip}), 5.6, 3.6));
        shape.creases.push_back({joint + Vec{-2.2, 0.4}, joint + Vec{2.2, -0.4}});
      }
      shape.thumb = Rod(Curve({{-7, 81}, {-15.5, 86}, {-19, 93}, {-16, 99}}), 7.5, 4);
      skin.Add(shape.thumb);
      break;
    }
    case Hand::kPoint: {
      // The forefinger straight out, the three others curled tight beside it, each a rounded
      // knuckle, and the thumb laid along the middle one.
      skin.Add(Rod({{0, 78}, {0, 88}}, 17, 21))
          .Add(Rod(Curve({{-6.5, 86}, {-7.5, 99}, {-6.5, 116}}), 6, 4.6));
      for (int i = 0; i < 3; ++i) {
        const double x = -1.5 + 4.9 * i;
        const double bottom = 99 - 1.2 * i;
        skin.Add(Rod({{x, 86}, {x, bottom}}, 6.2, 6)).Add(Circle({x, bottom}, 3));
        if (i > 0) shape.creases.push_back({{x - 2.45, 90}, {x - 2.45, bottom + 1}});
      }
      shape.thumb = Rod(Curve({{-9.5, 82}, {-8, 90}, {-2, 95.5}}), 7, 5);
      skin.Add(shape.thumb);
      shape.creases.push_back({{-6.6, 104}, {-4.4, 104}});
      break;
    }
  }
  return shape;
}

// The hand is drawn a size up from the wrist, as long as the face is from chin to brow, so
// that its fingers read apart at the size a figure stands in a place.
HandShape Grown(HandShape shape, double by) {
  const Transform grow{.xx = by, .yy = by, .dy = 76 * (1 - by)};
  shape.skin = shape.skin.Mapped(grow);
  shape.fingers = shape.fingers.Mapped(grow);
  shape.thumb = shape.thumb.Mapped(grow);
  for (auto* runs : {&shape.creases, &shape.finger_creases})
    for (Points& run : *runs)
      for (Vec& point : run) point = grow(point);
  for (Vec& knuckle : shape.knuckles) knuckle = grow(knuckle);
  shape.nail = grow(shape.nail);
  return shape;
}

}  // namespace

void PaintForearm(const Person& person, Hand held, double bend) {
  Canvas& canvas = person.stroke.canvas;
  const double girth = person.feminine ? 0.8 : 1;
  const double cuff = person.stone ? -2 : person.looks["rolled"].Flag(false) ? 10 : 66;
  const HandShape shape = Grown(ShapeOf(held), 1.1);
  // The forearm swells with the muscle just below the elbow, then narrows along its lower half
  // to a slim wrist, the swell leaning a little to the outer side.
  Path hand = cuff < 30 ? Tapered({{0, cuff}, {0.5, cuff + 10}, {1, 34}, {0.5, 55}, {0, 76}},
                                  {22, 26, 22.5, 15.5, 13.5})
                        : Rod({{0, cuff}, {0, 76}}, 15, 13);
  // Wound the same way as the hand's outline, so that where they overlap they merge.
  if (cuff < 30)
    for (Path::Contour& contour : hand.contours)
      std::reverse(contour.points.begin(), contour.points.end());
  hand.Add(shape.skin);
  // To show the arm that has turned, the figure has pulled off its gloves.
  const bool gloved_hands = person.looks["gloves"] && !person.stroke["stone"];
  const Rgba skin = person.stone   ? Stone(person).color
                    : gloved_hands ? person.MaterialAt("gloves", {person.skin}).color
                                   : person.skin;
  const bool gloved = person.stone || gloved_hands;
  const Rgba crease_tone = gloved ? Tone(skin, -0.5) : Flushed(skin, 0.9);
  const bool closed = !shape.fingers.contours.empty();
  // What the hand holds lies on the palm, under the fingers that close round it.
  if (!closed && person.held) person.held();
  if (!person.fingers_only && person.stone) {
    // Stone from the elbow to the fingertips, split by cracks that spread up from the hand.
    canvas.Transformed({.xx = girth}, [&] {
      Stony(person, hand);
      for (const Points& crease : shape.creases) canvas.Line(Polyline(crease), 0.7, crease_tone);
      canvas.Clipped(hand, [&] {
        Fissures(person,
                 {{{-2, 104},
                   {-4, 95},
                   {-1, 86},
                   {-5, 74},
                   {-2, 62},
                   {-6, 48},
                   {-3, 34},
                   {-5, 20},
                   {-2, 6},
                   {-4, -4}},
                  {{3, 98}, {6, 86}, {3, 74}, {7, 60}, {4, 46}, {6, 36}},
                  {{-5, 74}, {-9, 67}},
                  {{3, 74}, {-1, 67}},
                  {{-6, 48}, {-1, 41}},
                  {{4, 46}, {9, 40}},
                  {{-1, 86}, {5, 82}},
                  {{-9, 92}, {-12, 99}}},
                 1.8);
        // The cracks are deepest and thickest where it began, at the hand.
        canvas.Soft({0, 90}, {14, 12}, Hex(0x2c2834, 0.22));
      });
    });
  } else if (!person.fingers_only)
    canvas.Transformed({.xx = girth}, [&] {
      Bare(person, hand, skin, gloved);
      // The clefts between spread fingers are dark enough to part them at a figure's size, and
      // the thumb stands off the palm by the soft shade it throws on it.
      for (const Points& crease : shape.creases) canvas.Line(Polyline(crease), 1, crease_tone);
      if (!closed) {
        for (const Points& crease : shape.finger_creases)
          canvas.Line(Polyline(crease), 0.7, crease_tone.Faded(0.6));
        for (const Vec knuckle : shape.knuckles)
          canvas.Soft(knuckle, {2.2, 1.6}, Tone(skin, 0.35).Faded(0.3));
      }
      if (!closed && !shape.thumb.contours.empty()) {
        canvas.Clipped(Rod({{0, 76}, {0, 96}}, 19, 23), [&] {
          canvas.Layered({.opacity = 0.6, .blur = 0.9}, [&] {
            canvas.Fill(shape.thumb.Moved({1.8, 0.8}), crease_tone);
            canvas.Layered({.blend = Blend::kErase}, [&] { canvas.Fill(shape.thumb, kInk); });
          });
        });
        canvas.Clipped(shape.thumb, [&] {
          canvas.Soft(shape.thumb.Bounds().Centre() + Vec{-1.5, -1}, {2.5, 4},
                      Tone(skin, 0.35).Faded(0.25));
        });
      }
      // The sleeve runs on over the elbow as wide as the upper arm ends, with no waist at the
      // joint, fills out just below it and tapers to the cuff. The outline stops short of the
      // elbow, so that it reads as one piece with the upper arm.
      // A long sleeve is filled out by the muscle below the elbow and narrows towards the wrist,
      // where the cuff stands out a little round it.
      // At the elbow it is as wide as the upper arm's end, which it hides, so that no rounded
      // end of that shows on either side of it as a jointed doll's would.
      const double joint = ((person.feminine ? 21 : 26) + 0.5) / girth;
      // Its round top, which the arm's slimming draws out along its length, comes no higher
      // than the upper arm's round end about the elbow reaches, so that it lies within that.
      const double from = joint / 2 * (1 - girth);
      const Path sleeve =
          cuff < 30
              ? Rod({{0, from}, {0, cuff - 7}}, std::max(24.5, joint), 19.5)
              : Tapered({{0, from}, {0, 9}, {0.8, cuff * 0.3}, {0.6, cuff * 0.6}, {0, cuff - 7}},
                        {joint, std::max(26.5, joint), 27.5, 23, 19});
      const Material cloth = Sleeves(person);
      const Path below_elbow = BoxPath({-30, 2, 60, 100});
      // The sleeve is shaded as though it ran on up the arm, so that its round top shows no
      // lit rim of its own and the elbow does not read as a ball in a socket.
      const Path on_up = cuff < 30 ? sleeve
                                   : Tapered({{0, -26},
                                              {0, -2},
                                              {0, 9},
                                              {0.8, cuff * 0.3},
                                              {0.6, cuff * 0.6},
                                              {0, cuff - 7}},
                                             {joint, joint, std::max(26.5, joint), 27.5, 23, 19});
      // Its cloth swells as the sleeve running on from above does, so that its top is not
      // rounded off as the end of a piece of its own.
      canvas.Clipped(person.statue && cuff > 30 ? on_up : sleeve, [&] {
        Dress(person, on_up, cloth,
              {.ink = kCloth.ink, .relief = 0, .bulge = 0.55, .grain = kPi / 2}, &below_elbow);
        Model(person, on_up, cloth.color, 8);
      });
      // A bent arm gathers the sleeve in folds on the inside of the elbow and shows the point of
      // the elbow on the outside; a straight one only creases a little.
      const Rgba fold = Tone(cloth.color, -0.75);
      const double inside = bend >= 0 ? 1 : -1;
      const double bent = std::min(1.0, std::abs(bend) / 70);
      canvas.Clipped(sleeve, [&] {
        canvas.Soft({9, cuff * 0.55}, {7, cuff * 0.5}, fold.Faded(0.28));
        // Along the forearm the cloth turns round the arm in shallow folds.
        if (cuff > 30) {
          for (const double y : {cuff * 0.45, cuff * 0.7}) {
            const Points turn = Curve({{-11, y + 7}, {-4, y + 1}, {3, y - 4}});
            canvas.Line(Polyline(turn), 0.9, fold.Faded(0.28));
            canvas.Transformed({.dy = 1.6}, [&] {
              canvas.Line(Polyline(turn), 0.7, Tone(cloth.color, 0.5).Faded(0.16));
            });
          }
        }
        canvas.Soft({inside * 9, 4}, {9, 12}, fold.Faded(0.25 + 0.35 * bent));
        // Uneven, as cloth gathers: the deepest fold nearest the bend, the others shorter.
        const std::pair<double, double> folds[] = {{5, 1}, {12.5, 0.7}, {21, 0.45}};
        // Each is a dark crease with the lit roll of cloth that it tucks under just below it.
        for (const auto& [y, length] : folds) {
          const double reach = 11 * (0.4 + 0.6 * bent) * length;
          const Points crease = Curve({{inside * 12, y - 3 * length},
                                       {inside * (12 - reach * 0.6), y + 1.5},
                                       {inside * (12 - reach), y + 0.5 + length}});
          canvas.Transformed({.dy = 1.8}, [&] {
            canvas.Line(Polyline(crease), 1.1,
                        Tone(cloth.color, 0.5).Faded((0.12 + 0.2 * bent) * length));
          });
          canvas.Line(Polyline(crease), 1, fold.Faded((0.34 + 0.36 * bent) * (0.5 + 0.5 * length)));
        }
        if (bent > 0.2) {
          canvas.Soft({-inside * 10, 2}, {5, 9}, Tone(cloth.color, 0.5).Faded(0.3 * bent));
        }
      });
      Dress(person, BoxPath({-11.5, cuff - 6, 23, 12}, 3),
            Garment(person, "cuffs", cloth.Toned(-0.2)), kCloth);
    });
  if (!closed) return;
  if (person.held && !person.fingers_only) person.held();
  if (person.bare_palm && !person.fingers_only) return;
  canvas.Transformed({.xx = girth}, [&] {
    // The palm's shadow under the curled fingers, so that they stand off what they hold.
    canvas.Layered({.opacity = 0.35, .blur = 2}, [&] {
      canvas.Fill(shape.fingers.Moved({1.2, 1.6}), gloved ? Tone(skin, -0.7) : Flushed(skin, 1));
    });
    person.stone ? Stony(person, shape.fingers) : Bare(person, shape.fingers, skin, gloved);
    // The folds between the fingers are dark enough to part them at a figure's size.
    for (const Points& crease : shape.finger_creases)
      canvas.Line(Polyline(Curve(crease)), held == Hand::kFist ? 1 : 0.7,
                  held == Hand::kFist && !gloved ? Tone(crease_tone, -0.25) : crease_tone);
    for (const Vec knuckle : shape.knuckles)
      canvas.Soft(knuckle, {2.2, 1.6}, Tone(skin, 0.35).Faded(0.3));
    if (shape.thumb.contours.empty()) return;
    // The thumb closes over the fingers and stands off them by its own shade.
    canvas.Clipped(shape.fingers, [&] {
      canvas.Layered({.opacity = 0.7, .blur = 0.8}, [&] {
        canvas.Fill(shape.thumb.Moved({1.4, 1.6}), gloved ? Tone(skin, -0.7) : Flushed(skin, 1));
      });
    });
    person.stone ? Stony(person, shape.thumb) : Bare(person, shape.thumb, skin, gloved);
    const Vec end = shape.thumb.Bounds().Centre();
    canvas.Clipped(shape.thumb, [&] {
      // A thumb laid along the fingers is skin as they are, warm along its length, and does
      // not sink into a grey lump in the shade.
      if (!gloved && !person.stone) {
        const Rect bounds = shape.thumb.Bounds();
        canvas.Soft(end, {bounds.w * 0.7, bounds.h * 0.7}, Tone(skin, 0.1).Faded(0.7));
      }
      canvas.Soft(end + person.light * 2, {3, 2.4}, Tone(skin, 0.35).Faded(0.3));
      if (!gloved) canvas.Soft(shape.nail, {2, 1.5}, Tone(skin, 0.35).Faded(0.55));
    });
  });
}

}  // namespace ashenveil::bake
