// Houses and their parts.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/surfaces.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

enum class Top { kRound, kSquare, kPointed, kCircle };

struct Opening {
  Rect box;
  Top top;

  // The margin moves the edge outwards on each side, and zero gives the opening itself. Surround
  // cuts the plain outline out of one grown by its width to get the frame.
  Path Outline(double margin = 0) const {
    const Rect grown = Grown(box, margin);
    if (top == Top::kCircle) return Ellipse(box.Centre(), grown.Size() / 2);
    return top == Top::kSquare ? BoxPath(grown) : ArchPath(grown, top == Top::kPointed);
  }
};

// The last branch takes whatever the first three tests leave, so a name added to the choices is
// drawn as a circle until it gets a test of its own.
Top ReadTop(const Stroke& stroke) {
  const std::string top = stroke.Choice("top", {"round", "square", "pointed", "circle"});
  return top == "round"     ? Top::kRound
         : top == "square"  ? Top::kSquare
         : top == "pointed" ? Top::kPointed
                            : Top::kCircle;
}

Opening ReadOpening(const Stroke& stroke) {
  const Rect box = stroke["box"].Box();
  if (box.Empty()) stroke.keys().Fail("the box is empty");
  return {box, ReadTop(stroke)};
}

// Dressed stones, or one timber frame, round the sides and top of an opening.
void Surround(Stroke& stroke, const Opening& opening, double width, const Material& material) {
  Canvas& canvas = stroke.canvas;
  const Rect box = opening.box;
  // The band runs below the box too, and the clip's lower edge cuts that part away so that the
  // frame ends level with the opening. A circle needs its whole ring: with the box's bottom at 300
  // and a width of 10, the clip ends at 320, past the ring's lowest point at 310.
  const double foot = Bottom(box) + (opening.top == Top::kCircle ? width * 2 : 0);
  canvas.Clipped(
      BoxPath({box.x - width * 3, box.y - width * 3, box.w + width * 6, foot - box.y + width * 3}),
      [&] {
        const Path band = opening.Outline(width).Without(opening.Outline());
        DropShadow(canvas, band, {width * 0.15, width * 0.25}, 0.45);
        canvas.Solid(band, material, {.relief = 1.2, .bulge = 0.3});
        if (material.texture != Texture::kStone)
          return canvas.Line(opening.Outline(width * 0.4), 1, kInk.Faded(0.45));
        // Joints are set along the line halfway through the band. The first point is repeated at
        // the end so that the closing side is spaced out too, and with points one unit apart an
        // index counts as a distance.
        Points middle = opening.Outline(width / 2).contours.front().points;
        middle.push_back(middle.front());
        middle = Spaced(middle, 1);
        // The conversion drops the fraction, and the floor of 4 keeps the loop moving on thin
        // bands: a width of 18 puts a joint every 21 points, a width of 2 every 4.
        const size_t step = std::max<size_t>(width * 1.2, 4);
        for (size_t i = step; i < middle.size(); i += step) {
          const Vec joint = Across(middle[i] - middle[i - 1]) * (width / 2);
          canvas.Line(Polyline({middle[i] - joint, middle[i] + joint}), 1.2, kInk.Faded(0.6));
        }
        if (opening.top == Top::kCircle) return;
        const Path keystone = Turned({{width * 0.62, -width * 1.25}, {width * 0.4, width * 0.15}});
        canvas.Solid(keystone.Moved(Within(box, 0.5, 0)), material.Toned(0.12));
      });
}

// Needs at least one colour, since each pane picks one by index; Window chooses kStained just when
// the list has entries. The diamonds run past the opening, and the clip set by PaintWindow trims
// them.
void StainedGlass(Stroke& stroke, const Opening& opening) {
  const std::vector<Rgba> colors = stroke.Colors({});
  const Rect box = opening.box;
  const double size = std::max(box.w / 8, 6.0);
  for (int row = 0; row * size < box.h + size; ++row) {
    // Centres in a row lie two sizes apart and odd rows start one size to the left, so the
    // diamonds interlock. A box 80 wide has size 10, with even rows at 0, 20, 40 and odd rows at
    // -10, 10, 30 from its left edge.
    for (double x = box.x - row % 2 * size; x < Right(box) + size; x += size * 2) {
      const Path pane =
          Polygon({{0, -size}, {size, 0}, {0, size}, {-size, 0}}).Moved({x, box.y + row * size});
      const Rgba color = colors[static_cast<size_t>(stroke.dice.Roll() * colors.size())];
      WashDown(stroke.canvas, pane, {Tone(color, 0.7), color});
      stroke.canvas.Line(pane, 1.6, kInk);
    }
  }
}

// Clear glass still catches a gleam; a broken window has none left to catch it.
enum class Glass { kLit, kDark, kOpen, kStained, kGone };

// Stained and lit glass fill the opening and return. Gone paints nothing, so what is already on
// the canvas shows through. Dark runs on from its wash to the gleams, and open gets the gleams
// alone.
void Glaze(Stroke& stroke, const Opening& opening, Glass glass, Rgba light) {
  Canvas& canvas = stroke.canvas;
  const Rect box = opening.box;
  if (glass == Glass::kStained) return StainedGlass(stroke, opening);
  if (glass == Glass::kGone) return;
  if (glass == Glass::kLit) {
    return canvas.Fill(opening.Outline(),
                       Gradient{Within(box, 0.5, 0.68),
                                Within(box, 0.5, -0.15),
                                {Tone(light, 1.3), light, Mix(light, Hex(0x902c10), 0.6)},
                                true});
  }
  if (glass == Glass::kDark)
    WashDown(canvas, opening.Outline(), {Hex(0x1c2450), Hex(0x34487c), Hex(0x6c7cac)});
  for (const double y : {0.35, 0.62}) {
    canvas.Line(Polyline({Within(box, -0.1, y + 0.2), Within(box, 1.1, y - 0.25)}),
                box.w * y * 0.25, kGleam.Faded(0.07));
  }
}

// Paints from the back forwards: glass, bars and inner edge clipped to the opening, then the frame
// and sill outside it, then the light. The panes are counted across and down, so {2, 3} makes one
// upright and two crossbars, and {1, 1} makes none.
void PaintWindow(Stroke& stroke, const Opening& opening, Glass glass, Vec panes,
                 const Material& frame) {
  Canvas& canvas = stroke.canvas;
  const Rect box = opening.box;
  const double width = std::clamp(box.w * 0.13, 4.0, 18.0);
  const Rgba light = stroke.ColorAt("light", Hex(0xffb848));
  canvas.Clipped(opening.Outline(), [&] {
    Glaze(stroke, opening, glass, light);
    Path bars;
    for (int i = 1; i < panes.x; ++i)
      bars.Add(Rod({Within(box, i / panes.x, 0), Within(box, i / panes.x, 1)}, width * 0.36));
    for (int i = 1; i < panes.y; ++i)
      bars.Add(Rod({Within(box, 0, i / panes.y), Within(box, 1, i / panes.y)}, width * 0.28));
    canvas.Solid(bars, stroke.Named("darkwood").Toned(-0.2), {0.4, 0.5, 0});
    canvas.Line(opening.Outline(), width * 0.7, Hex(0x2c1a14));
  });
  Surround(stroke, opening, width, frame);
  if (opening.top != Top::kCircle) {
    const Path sill = BoxPath({box.x - width * 1.6, Bottom(box), box.w + width * 3.2, width}, 1.5);
    DropShadow(canvas, sill, {1, width * 0.6});
    canvas.Solid(sill, frame.Toned(0.1));
  }
  if (glass == Glass::kLit)
    Shine(stroke, box.Centre(), std::max(box.w, box.h) * 0.95, light.Faded(0.7));
  if (glass != Glass::kLit && box.h > 120)
    stroke.AddLamp(box.Centre(), box.h * 1.2, Hex(0x90a8e8, 0.7));
}

void Window(Stroke& stroke) {
  const Opening opening = ReadOpening(stroke);
  const Rect box = opening.box;
  const std::string kind = stroke.Choice("glass", {"lit", "dark", "clear", "gone"});
  // A list of colours wins over the glass key. It also changes the default panes to a single one,
  // so that no bars cross the coloured diamonds.
  const bool stained = !stroke.Colors({}).empty();
  const Glass glass = stained          ? Glass::kStained
                      : kind == "lit"  ? Glass::kLit
                      : kind == "dark" ? Glass::kDark
                      : kind == "gone" ? Glass::kGone
                                       : Glass::kOpen;
  if (stroke["shutters"]) {
    for (const double x : {box.x - box.w * 0.62, Right(box) + box.w * 0.12}) {
      const Path shutter = BoxPath({x, box.y + box.h * 0.08, box.w / 2, box.h * 0.92});
      stroke.canvas.Line(shutter, 2.5, kInk);
      Cover(stroke, shutter,
            {Pattern::kPlanks, stroke.MaterialAt("shutters", ""), std::max(box.h / 11, 4.0)});
    }
  }
  PaintWindow(stroke, opening, glass, stroke["panes"].Size(stained ? Vec{1, 1} : Vec{2, 3}),
              stroke.Stuff("stone"));
}

void Ironwork(Stroke& stroke, Rect leaf, const Material& metal) {
  for (const double down : {0.34, 0.8}) {
    const Vec root = Within(leaf, 0, down);
    const double width = leaf.h * 0.028;
    Path strap = Rod({root, Within(leaf, 0.55, down)}, width * 1.2, width * 0.7);
    strap.Add(LeafPath(Within(leaf, 0.52, down), Within(leaf, 0.72, down), width * 2));
    stroke.canvas.Solid(strap, metal, {0.8, 0.6, 0.4});
    for (const double along : {0.1, 0.26, 0.42})
      Stud(stroke.canvas, Within(leaf, along, down), width * 0.3, metal.Toned(0.3));
  }
}

void DoorLeaves(Stroke& stroke, const Opening& opening, const Material& wood, bool panelled,
                bool pair) {
  Canvas& canvas = stroke.canvas;
  const Rect leaf{opening.box.x, opening.box.y, opening.box.w / (pair ? 2 : 1), opening.box.h};
  const Material metal = stroke.MaterialAt("metal", panelled ? "brass" : "iron");
  const auto paint = [&] {
    Cover(stroke, BoxPath(leaf),
          {panelled ? Pattern::kPanels : Pattern::kBoards, wood,
           std::max(panelled ? leaf.h / 4 : leaf.w / 5, 4.0)});
    if (!panelled) Ironwork(stroke, leaf, metal);
    canvas.Line(BoxPath(leaf), 2, kInk);
    // This return leaves the lambda and not DoorLeaves, so a door without handles still gets its
    // second leaf and its inner shadow.
    if (!stroke["handle"].Flag(true)) return;
    const Vec knob = Within(leaf, 0.85, 0.56);
    const double size = leaf.h * 0.035;
    const Path ring =
        Circle(knob + Vec{0, size}, size * 1.1).Without(Circle(knob + Vec{0, size}, size * 0.7));
    if (!panelled) canvas.Solid(ring, stroke.Named("brass"), {0.7, 0, 1});
    Stud(canvas, knob, size * (panelled ? 0.8 : 0.55), stroke.Named("brass"));
  };
  canvas.Clipped(opening.Outline(), [&] {
    paint();
    // Mirrors about the line where the leaves meet. For a box from 100 to 180 the left leaf ends
    // at 140 and dx is 280, so 100 lands on 180 while 140 stays put, and the two handles end up
    // side by side.
    if (pair) canvas.Transformed({.xx = -1, .dx = 2 * Right(leaf)}, paint);
  });
  InnerShadow(canvas, opening.Outline(), opening.box.w * 0.07, kShadow.Faded(0.6));
}

void Door(Stroke& stroke) {
  const Opening opening = ReadOpening(stroke);
  DoorLeaves(stroke, opening, stroke.Stuff("wood"),
             stroke.Choice("kind", {"boards", "panels"}) == "panels", stroke["double"].Flag(false));
  // The frame key can hold a material or the word none, so it is tested for being a scalar before
  // its text is compared.
  if (stroke["frame"].IsScalar() && stroke["frame"].Text() == "none") return;
  Surround(stroke, opening, std::min(opening.box.w * 0.15, 22.0),
           stroke.MaterialAt("frame", "stone"));
}

void Arch(Stroke& stroke) {
  const Opening opening = ReadOpening(stroke);
  if (!stroke["open"].Flag(false)) {
    WashDown(stroke.canvas, opening.Outline(),
             stroke.Colors({kShadow, Hex(0x141024), Hex(0x2c2438)}));
    InnerShadow(stroke.canvas, opening.Outline(), opening.box.w * 0.14, kShadow.Faded(0.8));
  }
  Surround(stroke, opening, stroke.Length("width", std::min(opening.box.w * 0.18, 34.0)),
           stroke.Stuff("stone"));
}

void Roof(Stroke& stroke, Rect walls, const Covering& wall) {
  Canvas& canvas = stroke.canvas;
  const std::string form = stroke.Choice("form", {"hip", "gable", "spire", "flat"});
  if (form == "flat")
    return canvas.Solid(BoxPath({walls.x - 10, walls.y - 14, walls.w + 20, 18}), wall.material);
  const double rise =
      stroke.Length("rise", form == "spire" ? walls.w * 1.3 : std::min(walls.w * 0.5, 130.0));
  const double half = walls.w / 2 + std::min(walls.w * 0.12, 22.0);
  // Here half is half the roof's width with its overhang, and ridge is half the length of the
  // level top, zero for a gable or spire. A hip over a wall 200 wide has a rise of 100, a half of
  // 122 and a ridge of 52; the floor of 0.3 keeps some level top on a steep roof.
  const double ridge = form == "hip" ? std::max(half - rise * 0.7, half * 0.3) : 0;
  const Points slope = Curve({{ridge, -rise}, {Mix(ridge, half, 0.44), -rise * 0.44}, {half, 6}});
  Covering tiles = ReadCovering(stroke, stroke["roof"], "shingles");
  if (!stroke["roof"].IsMap() || !stroke["roof"]["size"]) tiles.size = 14;
  canvas.Transformed({.dx = walls.Centre().x, .dy = walls.y}, [&] {
    // The chimney goes on before the roof, which then covers its foot.
    if (stroke["chimney"].Flag(false)) {
      const Rect stack{half * 0.38, -rise - 26, 30, rise};
      canvas.Line(BoxPath(stack), 2.4, kInk);
      Cover(stroke, BoxPath(stack), {Pattern::kBricks, stroke.Named("brick"), 8});
      canvas.Solid(BoxPath({stack.x - 4, stack.y - 6, stack.w + 8, 9}), stroke.Named("stone"));
    }
    const Path roof = Turned(slope);
    if (form == "gable") {
      // The profile includes the overhang, so it is narrowed until the gable is as wide as the
      // wall below it: by 100 / 122, about 0.82, for a wall 200 wide.
      Cover(stroke, roof.Mapped({.xx = walls.w / 2 / half}), wall);
      InnerShadow(canvas, roof.Mapped({.xx = walls.w / 2 / half}), 12, kShadow.Faded(0.5));
      PaintWindow(stroke, {Rect::Around({0, -rise * 0.36}, Vec{rise, rise} * 0.24), Top::kCircle},
                  Glass::kDark, {2, 2}, stroke.MaterialAt("trim", "stone"));
      Path eaves = Rod(slope, 20);
      eaves.Add(eaves.Mirrored());
      canvas.Solid(eaves.Moved({0, 6}), stroke.Named("darkwood"));
      canvas.Line(eaves, 2, kInk);
      return Cover(stroke, eaves, tiles);
    }
    canvas.Line(roof, 3, kInk);
    Cover(stroke, roof, tiles);
    WashAcross(canvas, roof, {kGleam.Faded(0.12), kShadow.Faded(0), kShadow.Faded(0.45)});
    Timber(stroke, {-half - 2, 6}, {half + 2, 6}, 7, stroke.Named("darkwood"));
    if (form == "hip")
      return Timber(stroke, {-ridge - 4, -rise}, {ridge + 4, -rise}, 7, tiles.material);
    // Flat, gable and hip have returned by now, so this finial belongs to the spire.
    canvas.Solid(Rod({{0, 6 - rise}, {0, -rise - 30}}, 5, 1).Add(Circle({0, -rise - 8}, 5)),
                 stroke.Named("brass"), kRounded);
  });
}

// The timbers fall on the same cell borders that House uses, so they pass between the windows.
// Both counts must be at least 1, which House ensures, and the 1.0 keeps the division from
// dropping its fraction.
void HalfTimbers(Stroke& stroke, Rect box, int columns, int floors) {
  const Material wood = stroke.MaterialAt("timber", "");
  for (int i = 0; i <= columns; ++i) {
    Timber(stroke, Within(box, 1.0 * i / columns, 0), Within(box, 1.0 * i / columns, 1), 10, wood);
  }
  for (int i = 0; i <= floors; ++i) {
    Timber(stroke, Within(box, 0, 1.0 * i / floors), Within(box, 1, 1.0 * i / floors), 10, wood);
  }
}

void House(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = stroke["box"].Box();
  const Vec grid = stroke["windows"].Size(
      {std::max(1.0, std::round(box.w / 105)), std::max(1.0, std::round(box.h / 135))});
  // The counts are held at 1 or more because the cell sizes are divided by them. The grid keeps
  // the value asked for: a zero there turns the windows off below and still leaves a cell for the
  // door.
  const int columns = std::max(static_cast<int>(grid.x), 1);
  const int floors = std::max(static_cast<int>(grid.y), 1);
  Covering wall = ReadCovering(stroke, stroke["wall"], stroke["timber"] ? "plaster" : "masonry");
  if (!stroke["wall"].IsMap() || !stroke["wall"]["size"]) wall.size /= 2;
  const Material trim = stroke.MaterialAt("trim", stroke["timber"] ? "darkwood" : "stone");
  ContactShadow(canvas, Within(box, 0.5, 1), box.w * 0.9);
  canvas.Line(BoxPath(box), 3, kInk);
  Cover(stroke, BoxPath(box), wall);
  if (stroke["timber"]) HalfTimbers(stroke, box, columns, floors);
  WashAcross(canvas, BoxPath(box),
             {kShadow.Faded(0.1), kShadow.Faded(0), kShadow.Faded(0.08), kShadow.Faded(0.35)});
  WashDown(canvas, BoxPath(box),
           {kShadow.Faded(0.6), kShadow.Faded(0.05), kShadow.Faded(0), kShadow.Faded(0),
            kShadow.Faded(0.3)});
  // The roof comes after the washes, so the wall's shading doesn't darken the eaves that hang over
  // it.
  Roof(stroke, box, wall);

  const Vec cell{box.w / columns, box.h / floors};
  // Integer division puts the door in column 1 of 3, the middle, and in column 2 of 4, right of
  // the middle. With -1 no column matches.
  const int door_column = stroke["door"].Flag(false) ? columns / 2 : -1;
  for (int floor = 0; floor < floors; ++floor) {
    for (int column = 0; column < columns; ++column) {
      const Vec centre{box.x + cell.x * (column + 0.5), box.y + cell.y * (floor + 0.52)};
      const double width = std::min(cell.x * 0.42, cell.y * 0.36);
      if (column == door_column && floor == floors - 1) {
        const Opening door{
            {centre.x - width * 0.72, Bottom(box) - cell.y * 0.78, width * 1.44, cell.y * 0.78},
            ReadTop(stroke)};
        DoorLeaves(stroke, door, stroke.Named("wood"), false, false);
        Surround(stroke, door, width * 0.2, trim);
      } else if (grid.x >= 1 && grid.y >= 1) {
        const Glass glass =
            stroke.dice.Chance(stroke["lit"].Number(0.7)) ? Glass::kLit : Glass::kDark;
        PaintWindow(stroke, {Rect::Around(centre, {width, width * 1.5}), ReadTop(stroke)}, glass,
                    {2, 3}, trim);
      }
    }
  }
}

// The house entry also lists keys read by Roof, HalfTimbers and PaintWindow, since those work on
// the same stroke.
constexpr Brush kBrushes[] = {
    {"window", "box top STUFF glass light colors panes shutters", Window},
    {"door", "box top STUFF kind double frame metal handle", Door},
    {"arch", "box top STUFF width open colors", Arch},
    {"house", "box wall roof form rise chimney timber trim windows lit light top door", House},
};

}  // namespace

std::span<const Brush> BuildingBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
