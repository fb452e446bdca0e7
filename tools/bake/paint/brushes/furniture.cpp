// Furniture. A piece's box is its front; its top and one side recede behind that.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/surfaces.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// The painters here take their box through this, apart from Shelf, which has none, so an empty one
// is reported before sizes are worked out from it.
Rect FrontOf(const Stroke& stroke) {
  const Rect box = stroke["box"].Box();
  if (box.Empty()) stroke.keys().Fail("the box is empty");
  return box;
}

// From a corner of the front to the corner behind it: upwards, and towards the middle of the field.
Vec Recession(const Stroke& stroke) {
  const Rect box = FrontOf(stroke);
  // The default depth is 22% of the shorter side, up to 30: a front of 100 by 80 gets 17.6, one of
  // 200 by 200 gets 30. The sign of the resulting x tells Cuboid and Chest which side of the piece
  // to show.
  const double depth = stroke["depth"].Number(std::min(std::min(box.w, box.h) * 0.22, 30.0));
  const bool left = stroke["side"] ? stroke.Choice("side", {"left", "right"}) == "left"
                                   : box.Centre().x > kFieldCentre.x;
  // The top of a tall piece is nearly at eye level.
  return {left ? -depth : depth, -depth * (box.h > 220 ? 0.35 : 0.8)};
}

// The box is the front face alone; the top and side lie outside it, shifted by the recession. A
// negative x shows the left side. Side, top and front get darker, lighter and plain wood or stone,
// which gives the solid its light from above.
void Cuboid(Canvas& canvas, Rect front, Vec back, const Material& material) {
  const double edge = back.x < 0 ? 0 : 1;
  const Vec top = Within(front, edge, 0);
  const Vec foot = Within(front, edge, 1);
  const Finish face{.ink = 1.1, .relief = 0.7, .bulge = 0};
  canvas.Solid(Polygon({top, top + back, foot + back, foot}), material.Toned(-0.45), face);
  canvas.Solid(Polygon({Within(front, 0, 0), Within(front, 0, 0) + back, Within(front, 1, 0) + back,
                        Within(front, 1, 0)}),
               material.Toned(0.25), face);
  canvas.Solid(BoxPath(front), material, face);
}

// The shadow is the piece's footprint on the floor, a little wider than the front. It has to be
// painted before the piece, which then covers most of it.
void FloorShadow(Canvas& canvas, Rect front, Vec back) {
  const Vec left = Within(front, 0, 1) + Vec{-6, 3};
  const Vec right = Within(front, 1, 1) + Vec{8, 3};
  DropShadow(canvas, Polygon({left, left + back, right + back, right}), {5, 6}, 0.75);
}

void Block(Stroke& stroke) {
  FloorShadow(stroke.canvas, FrontOf(stroke), Recession(stroke));
  Cuboid(stroke.canvas, FrontOf(stroke), Recession(stroke), stroke.Stuff("stone"));
}

// Also serves as a cabinet's door. The knob is given as fractions of the box, so {0.9, 0.52} is
// near the right edge and just below the middle.
void Drawer(Stroke& stroke, Rect box, const Material& wood, Vec knob) {
  const double rim = std::min(box.w, box.h) * 0.16;
  stroke.canvas.Solid(BoxPath(box, 1), wood.Toned(0.06), {.relief = 0.9, .bulge = 0});
  stroke.canvas.Solid(BoxPath(Grown(box, -rim), 2), wood.Toned(-0.2), kSunken);
  // The raised centre appears when the shorter side is more than 43.75 units, where the rim passes
  // 7; smaller fronts keep a plain sunken panel.
  if (rim > 7) stroke.canvas.Solid(BoxPath(Grown(box, -rim * 1.5), 2), wood, {0, 1.3, 0});
  Stud(stroke.canvas, Within(box, knob.x, knob.y), std::clamp(rim * 0.6, 2.5, 5.5),
       stroke.Named("brass"));
}

void Table(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Vec back = Recession(stroke);
  const Material wood = stroke.Stuff("wood");
  // The profile is in units of the table's height, as half-width and distance down, and is scaled
  // by the height both ways. A leg's thickness thus follows the height and not the table's width.
  const Path leg = Turned(Curve({{0.06, 0.1},
                                 {0.06, 0.28},
                                 {0.035, 0.33},
                                 {0.072, 0.44},
                                 {0.045, 0.68},
                                 {0.03, 0.86},
                                 {0.05, 0.92},
                                 {0.03, 1}}));
  const double inset = box.h * 0.14;
  FloorShadow(canvas, box, back);
  // The back pair comes first and darker, so the front legs overlap it. The apron and then the top
  // are painted afterwards and hide the upper ends of the legs.
  for (const Vec shift : {back, Vec{}}) {
    for (const double x : {box.x + inset, Right(box) - inset}) {
      canvas.Solid(leg.Mapped(Transform::Of(Vec{x, box.y} + shift, 0, {box.h, box.h})),
                   wood.Toned(shift == Vec{} ? 0 : -0.5), kRounded);
    }
  }
  const Rect apron{box.x + inset / 2, box.y + box.h * 0.08, box.w - inset, box.h * 0.18};
  Cuboid(canvas, apron, back, wood.Toned(-0.25));
  Drawer(stroke, Rect::Around(apron.Centre(), {apron.w * 0.36, apron.h * 0.7}), wood.Toned(-0.15),
         {0.5, 0.5});
  Cuboid(canvas, {box.x, box.y, box.w, box.h * 0.08}, back, wood);
}

// Fills the box from the left with books of random size until one doesn't fit. Each turn moves x
// by at least 2.6, so the loop ends however small the box is.
void Books(Stroke& stroke, Rect box) {
  Dice& dice = stroke.dice;
  const auto colors = stroke.Colors(
      {Hex(0x7c2c28), Hex(0x2c5040), Hex(0x8a6434), Hex(0x30406c), Hex(0x54301f), Hex(0x5c3454)});
  for (double x = box.x;;) {
    const Vec size{std::max(box.h * dice.Between(0.13, 0.26), 2.0), box.h * dice.Between(0.7, 1)};
    const double lean = dice.Chance(0.12) ? 0.2 : 0;
    // A leaning book's head is displaced by about this much, so the room is added before the test
    // for space: 10 units for a book 50 high.
    x += lean * size.y;
    if (x + size.x > Right(box)) return;
    const Material cover =
        stroke.Named("leather").Dyed(colors[static_cast<size_t>(dice.Roll() * colors.size())]);
    stroke.canvas.Transformed(Transform::Of({x, Bottom(box)}, lean, {1, 1}), [&] {
      const Rect spine{0, -size.y, size.x, size.y};
      stroke.canvas.Solid(BoxPath(spine, 1.5), Varied(cover, dice, 0.15), {0.8, 0.3, 0.7});
      for (const double down : {0.1, 0.16, 0.86}) {
        stroke.canvas.Line(Polyline({Within(spine, 0.1, down), Within(spine, 0.9, down)}),
                           box.h * 0.02, Hex(0xd8b058, 0.8));
      }
      if (dice.Chance(0.6))
        stroke.canvas.Fill(
            BoxPath(Rect::Around(Within(spine, 0.5, 0.36), {size.x * 0.55, size.y * 0.16})),
            Hex(0xd8c088, 0.6));
    });
    x += size.x + 0.6;
  }
}

// A row of jars and bottles. With `labels: painted` the row is a stocked store cupboard's: more
// kinds of bottle, and nearly every one wears a label painted with a coloured band, a line of
// writing and a mark.
void Jars(Stroke& stroke, Rect box) {
  // Profiles are half-widths and heights in units of the jar's size, with the foot at 0 and the
  // lip first. Plain rows draw from the first four, so the order matters: a shape added after
  // those appears in painted rows alone.
  static const Points kProfiles[] = {
      {{0.06, -1}, {0.055, -0.72}, {0.16, -0.56}, {0.17, -0.3}, {0.165, -0.05}, {0.13, 0}},
      {{0.2, -0.66}, {0.19, -0.58}, {0.26, -0.5}, {0.26, -0.25}, {0.255, -0.05}, {0.21, 0}},
      {{0.08, -0.86}, {0.06, -0.6}, {0.24, -0.42}, {0.28, -0.22}, {0.2, -0.04}, {0.12, 0}},
      {{0.17, -0.8}, {0.12, -0.68}, {0.28, -0.48}, {0.25, -0.2}, {0.14, -0.04}, {0.16, 0}},
      // a square-shouldered apothecary bottle, a tall wine bottle, a squat pot and a long-necked
      // flask
      {{0.07, -0.9}, {0.07, -0.74}, {0.2, -0.66}, {0.21, -0.62}, {0.21, -0.04}, {0.19, 0}},
      {{0.045, -1.05}, {0.045, -0.7}, {0.1, -0.52}, {0.12, -0.42}, {0.12, -0.03}, {0.1, 0}},
      {{0.16, -0.46}, {0.15, -0.4}, {0.27, -0.33}, {0.29, -0.16}, {0.24, -0.02}, {0.2, 0}},
      {{0.035, -0.98}, {0.04, -0.58}, {0.08, -0.46}, {0.2, -0.3}, {0.2, -0.1}, {0.14, 0}}};
  const bool painted = stroke.Choice("labels", {"plain", "painted"}) == "painted";
  const size_t kinds = painted ? std::size(kProfiles) : 4;
  Dice& dice = stroke.dice;
  const auto colors =
      stroke.Colors({Hex(0x3c7048), Hex(0xa8642c), Hex(0x3c5c8c), Hex(0x8c3034), Hex(0xb8a078)});
  static const Rgba kBands[] = {Hex(0x8a2a22), Hex(0x2a4a7a), Hex(0x3a6a3a), Hex(0x1e1a16)};
  for (double x = box.x;;) {
    const Points& profile = kProfiles[static_cast<size_t>(dice.Roll() * kinds)];
    const double size = std::max(box.h * dice.Between(0.65, 0.95), 4.0);
    const Path jar = Turned(Curve(profile)).Mapped({.xx = size, .yy = size});
    // The width comes from the finished shape, so a squat pot takes more of the shelf than a slim
    // bottle. The first jar that doesn't fit ends the row.
    const double width = jar.Bounds().w;
    if (x + width > Right(box)) return;
    const Rgba color = colors[static_cast<size_t>(dice.Roll() * colors.size())];
    stroke.canvas.Transformed({.dx = x + width / 2, .dy = Bottom(box)}, [&] {
      // The stopper is sized from the lip, the profile's first point, and painted before the jar
      // so that the glass covers its lower end.
      const Vec lip = profile.front() * size;
      stroke.canvas.Solid(BoxPath({-lip.x * 0.85, lip.y - size * 0.07, lip.x * 1.7, size * 0.1}, 1),
                          stroke.Named("palewood"), {0.8});
      stroke.canvas.Solid(jar, {color.Faded(0.96), Texture::kSmooth, 1}, {1, 0.3, 1});
      // Leaves 40% of plain jars and 12% of painted ones without a label. The return ends the
      // lambda, so the row still moves on to the next jar.
      if (dice.Chance(painted ? 0.12 : 0.4)) return;
      if (!painted) {
        const Rect label = Rect::Around({0, -size * 0.28}, {width * 0.6, size * 0.2});
        stroke.canvas.Solid(BoxPath(label, 1), stroke.Named("parchment"), {0.4, 0, 0.4});
        stroke.canvas.Line(
            Polyline({Within(label, 0.2, 0.5), Within(label, 0.8, 0.5)}).Roughened(1, 3), 0.8,
            kInk.Faded(0.6));
        return;
      }
      const Rect label =
          Rect::Around({0, -size * dice.Between(0.22, 0.3)},
                       {width * dice.Between(0.55, 0.7), size * dice.Between(0.18, 0.26)});
      const Rgba band = kBands[static_cast<size_t>(dice.Roll() * std::size(kBands))];
      const bool oval = dice.Chance(0.3);
      const Path card =
          oval ? Ellipse(label.Centre(), {label.w / 2, label.h / 2}) : BoxPath(label, 1);
      stroke.canvas.Solid(card, stroke.Named("parchment"), {0.4, 0, 0.4});
      // An oval card gets no bands because they would stick out: at 0.14 of its height the oval
      // spans about 0.15 to 0.85 of the width, and the bands run from 0.06 to 0.94.
      if (!oval) {
        for (const double down : {0.14, 0.86})
          stroke.canvas.Line(Polyline({Within(label, 0.06, down), Within(label, 0.94, down)}),
                             std::max(label.h * 0.12, 0.8), band.Faded(0.85));
      }
      // a word of writing, and under it a shorter one or a painted mark
      stroke.canvas.Line(
          Polyline({Within(label, 0.2, 0.42), Within(label, 0.8, 0.42)}).Roughened(1.2, 3),
          std::max(label.h * 0.1, 0.8), kInk.Faded(0.8));
      if (dice.Chance(0.5)) {
        stroke.canvas.Fill(Circle(Within(label, 0.5, 0.68), label.h * 0.13), band.Faded(0.9));
      } else {
        stroke.canvas.Line(Polyline({Within(label, 0.32, 0.66), Within(label, 0.68, 0.66)}),
                           std::max(label.h * 0.08, 0.7), kInk.Faded(0.65));
      }
    });
    x += width + box.h * dice.Between(0.03, 0.18);
  }
}

void OpenShelves(Stroke& stroke, Rect inside, const std::string& kind, const Material& wood) {
  // Defaults to one row for each full 62 units of height, so 200 gives 3. The floor of 1 also
  // covers a low cabinet or a count of zero, since the height is divided by the rows.
  const int rows = std::max(1, stroke.Count("rows", static_cast<int>(inside.h / 62)));
  for (int row = 0; row < rows; ++row) {
    const Rect bay{inside.x, inside.y + inside.h * row / rows, inside.w, inside.h / rows - 6};
    stroke.canvas.Solid(BoxPath(bay), wood.Toned(-0.5), kSunken);
    InnerShadow(stroke.canvas, BoxPath(bay), 12, kShadow.Faded(0.75));
    // Leaves 16% of the bay as headroom, with the foot level with the bay's bottom so that things
    // stand on the board. The kind called shelves matches neither test and stays empty.
    const Rect standing{bay.x + 3, bay.y + bay.h * 0.16, bay.w - 6, bay.h * 0.84};
    if (kind == "books") Books(stroke, standing);
    if (kind == "jars") Jars(stroke, standing);
  }
}

void Cabinet(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Vec back = Recession(stroke);
  const Material wood = stroke.Stuff("darkwood");
  const std::string kind = stroke.Choice("kind", {"doors", "drawers", "shelves", "books", "jars"});
  const double rim = std::clamp(std::min(box.w, box.h) * 0.07, 4.0, 13.0);
  FloorShadow(canvas, box, back);
  Cuboid(canvas, {box.x - rim / 2, Bottom(box) - rim * 1.4, box.w + rim, rim * 1.4}, back,
         wood.Toned(-0.12));
  // Cornice, body and plinth add up to the box: the body starts one rim down and stops 1.4 rims
  // above the foot. The cornice is painted last because it juts out over the top of the body.
  Cuboid(canvas, {box.x, box.y + rim, box.w, box.h - rim * 2.4}, back, wood);
  const Rect inside{box.x + rim, box.y + rim * 2, box.w - rim * 2, box.h - rim * 4};
  if (kind == "doors") {
    for (const double side : {0, 1}) {
      // The doors leave a gap of 2 units between them, and their knobs sit at 0.9 and 0.1 so that
      // both are beside that gap.
      Drawer(stroke, {inside.x + side * (inside.w / 2 + 1), inside.y, inside.w / 2 - 1, inside.h},
             wood, {side == 0 ? 0.9 : 0.1, 0.52});
    }
  } else if (kind == "drawers") {
    const int rows = stroke.Count("rows", 3);
    for (int row = 0; row < rows; ++row) {
      Drawer(stroke, {inside.x, inside.y + inside.h * row / rows, inside.w, inside.h / rows - 4},
             wood, {0.5, 0.5});
    }
  } else {
    OpenShelves(stroke, inside, kind, wood);
  }
  Cuboid(canvas, {box.x - rim * 0.7, box.y, box.w + rim * 1.4, rim * 1.1}, back, wood.Toned(0.1));
}

void Crate(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Material wood = stroke.Stuff("oak");
  const double slat = std::min(box.w, box.h) * 0.14;
  FloorShadow(canvas, box, Recession(stroke));
  Cuboid(canvas, box, Recession(stroke), wood);
  Cover(stroke, BoxPath(box), {Pattern::kPlanks, wood.Toned(-0.22), std::max(box.h / 5, 4.0)});
  const Rect inside = Grown(box, -slat);
  // The brace goes on over the planks and before the uprights and rails, which cover its ends. The
  // rails come after the uprights and so cross over them at the corners.
  canvas.Solid(Rod({Within(inside, 0, 1), Within(inside, 1, 0)}, slat), wood, {.grain = kPi / 4});
  InnerShadow(canvas, BoxPath(inside), slat * 0.5, kShadow.Faded(0.5));
  for (const double side : {0, 1})
    canvas.Solid(BoxPath({box.x + side * (box.w - slat), box.y, slat, box.h}), wood, {0.9});
  for (const double side : {0, 1}) {
    const Rect rail{box.x, box.y + side * (box.h - slat), box.w, slat};
    canvas.Solid(BoxPath(rail), wood.Toned(0.08), {0.9});
    for (const double along : {0.07, 0.93})
      Stud(canvas, Within(rail, along, 0.5), slat * 0.14, stroke.Named("iron"));
  }
}

void Barrel(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Material wood = stroke.Stuff("wood");
  // A point so far round (-1 to 1) and so far down (0 to 1) the staves.
  const auto on = [&box](double round, double down) {
    // The half-width swells from 0.4 of the box at the ends to 0.5 in the middle. The cosine
    // pushes points lowest at the front, so level lines round the barrel curve downwards as if
    // seen from above.
    const double belly = 0.4 + 0.1 * std::sin(down * kPi);
    return Within(box, 0.5 + belly * std::sin(round * kPi / 2), down * 0.92) +
           Vec{0, box.w * 0.11 * std::cos(round * kPi / 2)};
  };
  // Bends a rectangle of stave coordinates on to the barrel. Ten points along each of its four
  // sides let straight edges curve: point 13 is on side 1, three tenths of the way along. It
  // depends on BoxPath giving the four corners in order.
  const auto patch = [&on](Rect part) {
    Points rim = BoxPath(part).contours.front().points;
    Points points;
    for (int i = 0; i < 40; ++i) {
      const Vec at = Lerp(rim[i / 10], rim[(i / 10 + 1) % 4], i % 10 / 10.0);
      points.push_back(on(at.x, at.y));
    }
    return Polygon(points);
  };
  ContactShadow(canvas, Within(box, 0.5, 0.97), box.w);
  const Path body = patch({-1, 0, 2, 1});
  canvas.Line(body, 2.6, kInk);
  // Eight strips of 0.25 cover the visible half, from -1 to 1. The sine narrows them towards the
  // edges: at the middle of a barrel 100 wide, a stave beside the centre is about 19 units across
  // and an outermost one about 4.
  for (int i = 0; i < 8; ++i)
    canvas.Solid(patch({i / 4.0 - 1, 0, 0.25, 1}), Varied(wood, stroke.dice, 0.13), {0.6, 0.4, 0});
  for (const double down : {0.06, 0.26, 0.68, 0.88})
    canvas.Solid(patch({-1, down, 2, 0.065}), stroke.MaterialAt("metal", "iron"), {0.7, 0.6, 0});
  WashAcross(canvas, body,
             {kShadow.Faded(0.35), kGleam.Faded(0.1), kShadow.Faded(0.05), kShadow.Faded(0.3),
              kShadow.Faded(0.65)});
  // The radii repeat the 0.4 and 0.11 used by the on lambda, so the lid meets the upper ends of
  // the staves. Change them together.
  canvas.Solid(Ellipse(Within(box, 0.5, 0), Vec{0.4, 0.11} * box.w), wood.Toned(0.2), {1, 0.5, 0});
  canvas.Solid(Ellipse(Within(box, 0.5, 0), Vec{0.35, 0.083} * box.w),
               stroke["fill"] ? stroke.MaterialAt("fill", "") : wood.Toned(-0.1), kSunken);
}

void Chest(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Vec back = Recession(stroke);
  const Material wood = stroke.Stuff("wood");
  const Material metal = stroke.MaterialAt("metal", "brass");
  const Rect body{box.x, box.y + box.h * 0.36, box.w, box.h * 0.64};
  const double strap = box.w * 0.07;
  const bool open = stroke["open"].Flag(false);
  FloorShadow(canvas, box, back);
  Cuboid(canvas, body, back, wood);
  Cover(stroke, BoxPath(body), {Pattern::kPlanks, wood, std::max(body.h / 3, 4.0)});
  // The lid's section, from its front edge over to the hinge, swept along part of its length.
  const auto lid = [&](double from, double length) {
    const Vec start{from, body.y};
    // An open lid is a flat board standing up from the back edge. A closed one curves from the
    // front edge up to its crest halfway back; the part behind that is out of sight.
    Points arc = open ? Points{start + back, start + back * 1.3 - Vec{0, box.h * 0.6}}
                      : Curve({start, start + back * 0.12 - Vec{0, box.h * 0.22},
                               start + back * 0.5 - Vec{0, box.h * 0.32}});
    // Returns along the same points in reverse, shifted by the length, to close the shape. The
    // index starts from the size before anything is added, so new points aren't visited.
    for (size_t i = arc.size(); i-- > 0;) arc.push_back(arc[i] + Vec{length, 0});
    return Polygon(arc);
  };
  if (open) {
    const Vec corner = Within(body, 0, 0);
    const Path mouth =
        Polygon({corner, corner + back, corner + back + Vec{box.w, 0}, corner + Vec{box.w, 0}});
    // The raised lid is behind the opening, so it is painted before the dark mouth.
    canvas.Solid(lid(box.x, box.w), wood.Toned(-0.3), {.grain = 0});
    InnerShadow(canvas, lid(box.x, box.w), strap, kShadow.Faded(0.6));
    canvas.Solid(mouth, wood.Toned(-0.85), kSunken);
  } else {
    const Vec end = Within(body, back.x < 0 ? 0 : 1, 0);
    // The end of the lid uses the same first three points as its section above, so the two meet
    // along the curve. Alter both together.
    canvas.Solid(Polygon(Curve({end, end + back * 0.12 - Vec{0, box.h * 0.22},
                                end + back * 0.5 - Vec{0, box.h * 0.32},
                                end + back * 0.9 - Vec{0, box.h * 0.17}, end + back})),
                 wood.Toned(-0.45));
    canvas.Solid(lid(box.x, box.w), wood.Toned(0.12), {.bulge = 0.6, .grain = 0});
  }
  // The offsets scale the width less one strap, which sets the first band flush with the left edge
  // and the last flush with the right. On a closed chest each band goes on over the lid, swept
  // from the same section.
  for (const double along : {0.0, 0.24, 0.76, 1.0}) {
    const Rect band{box.x + along * (box.w - strap), body.y, strap, body.h};
    if (!open) canvas.Solid(lid(band.x, strap), metal, {0.8});
    canvas.Solid(BoxPath(band), metal, {0.8});
    for (const double down : {0.25, 0.55, 0.85})
      Stud(canvas, Within(band, 0.5, down), strap * 0.18, metal);
  }
  canvas.Solid(BoxPath({box.x - 1, body.y - strap * 0.2, box.w + 2, strap * 0.6}), metal, {0.9});
  if (!stroke["lock"].Flag(true)) return;
  const Vec lock = Within(body, 0.5, 0.22);
  canvas.Solid(BoxPath(Rect::Around(lock, Vec{2.2, 2.6} * strap), strap * 0.6), metal);
  canvas.Fill(Circle(lock, strap * 0.34).Add(Rod({lock, lock + Vec{0, strap * 0.7}}, strap * 0.3)),
              kInk);
}

void Shelf(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const double half = stroke.Length("width", 300) / 2;
  const double thick = stroke.Length("thickness", 14);
  const Material wood = stroke.Stuff("wood");
  DropShadow(canvas, BoxPath({-half, 0, half * 2, thick * 1.3}), {4, thick}, 0.6);
  // The bracket is in units of the shelf's thickness and begins at 0.8, behind the front board
  // that ends at 1.25. The board is painted later and hides the join.
  const Path bracket =
      Turned(Curve({{0.6, 0.8}, {0.62, 1.8}, {0.36, 2.5}, {0.4, 3.2}, {0.05, 3.8}}));
  for (const double side : {-1, 1}) {
    canvas.Solid(bracket.Mapped(Transform::Of({side * half * 0.8, 0}, 0, {thick, thick})),
                 wood.Toned(-0.25), kRounded);
  }
  // The upper surface is narrower at the back than at the front, so the shelf looks as if seen
  // slightly from above.
  canvas.Solid(Turned({{half - thick * 0.7, -thick * 0.7}, {half, thick * 0.25}}), wood.Toned(0.22),
               {1, 0.3, 0});
  canvas.Solid(BoxPath({-half, thick * 0.25, half * 2, thick}, 2), wood);
}

void Fireplace(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = FrontOf(stroke);
  const Material stone = stroke.Stuff("stone");
  const Rect hearth{box.x + box.w * 0.2, box.y + box.h * 0.3, box.w * 0.6, box.h * 0.65};
  const Path mouth = ArchPath(hearth);
  DropShadow(canvas, BoxPath(box), {7, 5});
  canvas.Line(BoxPath(box), 2.6, kInk);
  Cover(stroke, BoxPath(box), {Pattern::kMasonry, stone, std::max(box.h / 8, 4.0)});
  // A larger arch in lighter stone is laid down first, and the brick of the mouth then covers all
  // but a border 4% of the box's width.
  canvas.Solid(ArchPath(Grown(hearth, box.w * 0.04)), stone.Toned(0.14));
  Cover(stroke, mouth,
        {Pattern::kBricks, stroke.Named("brick").Toned(-0.55), std::max(box.h / 16, 4.0)});
  InnerShadow(canvas, mouth, hearth.w * 0.2, kShadow);
  DropShadow(canvas, BoxPath({box.x, box.y, box.w, box.h * 0.1}), {0, box.h * 0.05});
  const Material mantel = stroke.MaterialAt("mantel", "darkwood");
  canvas.Solid(
      BoxPath({box.x - box.w * 0.025, box.y + box.h * 0.05, box.w * 1.05, box.h * 0.06}, 3),
      mantel.Toned(-0.2), kRounded);
  canvas.Solid(BoxPath({box.x - box.w * 0.06, box.y, box.w * 1.12, box.h * 0.06}, 2), mantel);
  canvas.Solid(Turned({{box.w * 0.52, -box.h * 0.06},
                       {box.w * 0.58, box.h * 0.03},
                       {box.w * 0.58, box.h * 0.07}})
                   .Moved(Within(box, 0.5, 1)),
               stone.Toned(-0.1));
  const bool lit = stroke["lit"].Flag(true);
  // The flames go on before the logs, which cross in front of them. The glow waits until the end
  // so that it falls on the logs and stones as well.
  if (lit)
    Flames(stroke, Within(hearth, 0.5, 0.93), {hearth.w * 0.6, hearth.h * 0.72},
           stroke.Named("fire").color);
  for (const double side : {-1, 1}) {
    canvas.Solid(
        Rod({Within(hearth, 0.5 + side * 0.3, 0.95), Within(hearth, 0.5 - side * 0.14, 0.86)},
            hearth.w * 0.09),
        stroke.Named("bark").Toned(-0.3), kRounded);
  }
  if (lit) Shine(stroke, Within(hearth, 0.5, 0.75), box.w * 0.7, Hex(0xff9438));
}

// Books and Jars take a box so that a cabinet's shelves can use them too; the lambdas give them
// the whole front instead. The cabinet entry lists rows, colors and labels because the painters it
// calls read them from its stroke.
constexpr Brush kBrushes[] = {
    {"block", "box depth side STUFF", Block},
    {"table", "box depth side STUFF", Table},
    {"cabinet", "box depth side STUFF kind rows colors labels", Cabinet},
    {"crate", "box depth side STUFF", Crate},
    {"chest", "box depth side STUFF metal open lock", Chest},
    {"barrel", "box STUFF metal fill", Barrel},
    {"shelf", "width thickness STUFF", Shelf},
    {"books", "box colors", [](Stroke& stroke) { Books(stroke, FrontOf(stroke)); }},
    {"jars", "box colors labels", [](Stroke& stroke) { Jars(stroke, FrontOf(stroke)); }},
    {"fireplace", "box STUFF mantel lit", Fireplace},
};

}  // namespace

std::span<const Brush> FurnitureBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
