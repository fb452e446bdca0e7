// Walls, floors and roofs, flat or in perspective.

#include "tools/bake/paint/brushes/surfaces.h"

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// What a kind of covering falls back on when the keys name no material or size.
struct Usual {
  Pattern pattern;
  const char* material;
  double size;
};

const Library::Shelf<Usual>& Patterns() {
  static const Library::Shelf<Usual> kPatterns{{"masonry", {Pattern::kMasonry, "stone", 34}},
                                               {"bricks", {Pattern::kBricks, "brick", 17}},
                                               {"planks", {Pattern::kPlanks, "wood", 44}},
                                               {"boards", {Pattern::kBoards, "wood", 44}},
                                               {"logs", {Pattern::kLogs, "wood", 40}},
                                               {"shingles", {Pattern::kShingles, "slate", 18}},
                                               {"wallpaper", {Pattern::kWallpaper, "velvet", 56}},
                                               {"plaster", {Pattern::kPlaster, "plaster", 60}},
                                               {"panels", {Pattern::kPanels, "darkwood", 90}},
                                               {"tiles", {Pattern::kTiles, "marble", 70}},
                                               {"flags", {Pattern::kFlags, "stone", 70}}};
  return kPatterns;
}

Covering CoveringOf(const Stroke& stroke, const std::string& usual_kind) {
  // The usual kind goes first, as the choice when 'kind' is absent, and is skipped in the loop so
  // that it is listed once. It must be a name from the table.
  std::vector<std::string_view> kinds{usual_kind};
  for (const auto& [name, usual] : Patterns()) {
    if (name != usual_kind) kinds.push_back(name);
  }
  const Usual& usual = Patterns().at(stroke.Choice("kind", kinds));
  // The lower limit of 4 matters to Layout, whose loops step by the size: at 0 they would never
  // end, and at a tiny size they would paint a vast number of pieces.
  Covering covering{usual.pattern, stroke.Stuff(usual.material),
                    std::max(stroke.Length("size", usual.size), 4.0)};
  if (stroke["second"]) covering.second = stroke.MaterialOf(stroke["second"]);
  return covering;
}

// Lays a covering out on a flat rectangle, and paints each piece where `warp` sends it.
class Layout {
 public:
  using Warp = std::function<Vec(Vec)>;

  Layout(Stroke& stroke, const Covering& covering, Rect flat, Warp warp)
      : canvas_(stroke.canvas),
        dice_(stroke.dice),
        covering_(covering),
        size_(covering.size),
        flat_(flat),
        warp_(std::move(warp)) {}

  // The dark ground goes down first and shows through as the joints, since most patterns leave
  // space between their pieces. Some pieces, such as shingles and wallpaper motifs, reach past the
  // rectangle, so callers clip the canvas to the shape being covered.
  void Paint() {
    if (flat_.Empty()) return;
    canvas_.Fill(Placed(BoxPath(flat_)), Tone(covering_.material.color, -0.78));
    switch (covering_.pattern) {
      // With a size of 34, masonry stones are about 37 to 82 units long.
      case Pattern::kMasonry: return Courses(1.1, 2.4, 0.2);
      case Pattern::kBricks: return Courses(2.3, 2.5, 0.1);
      case Pattern::kFlags: return Courses(1, 1.9, 0.08);
      case Pattern::kPlanks: return Timbers(false, {.ink = 0, .relief = 0.8, .bulge = 0});
      case Pattern::kBoards: return Timbers(true, {.ink = 0, .relief = 0.8, .bulge = 0});
      case Pattern::kLogs: return Timbers(false, kRounded);
      case Pattern::kShingles: return Shingles();
      case Pattern::kWallpaper: return Wallpaper();
      case Pattern::kPlaster: return Plaster();
      case Pattern::kPanels: return Panels();
      case Pattern::kTiles: return Tiles();
    }
  }

 private:
  // Only the points are moved and the lines between them stay straight, which suits a perspective
  // view, where straight lines remain straight.
  Path Placed(Path path) const {
    for (auto& contour : path.contours) {
      for (Vec& point : contour.points) point = warp_(point);
    }
    return path;
  }

  // Each call rolls the dice anew, so it is made once per piece.
  Material Piece(double variety) { return Varied(covering_.material, dice_, variety); }

  // Rows of stones whose lengths are so many times their height.
  void Courses(double shortest, double longest, double wear) {
    const double joint = std::clamp(size_ * 0.035, 0.6, 1.4);
    for (double y = flat_.y; y < Bottom(flat_);) {
      const double height = size_ * (1 + dice_.Spread(wear));
      // The row starts less than one shortest stone to the left of the edge, so no gap opens there
      // and the upright joints of neighbouring rows seldom line up.
      for (double x = flat_.x - dice_.Roll() * size_ * shortest; x < Right(flat_);) {
        const double length = size_ * dice_.Between(shortest, longest);
        const Rect stone = Grown(Overlap({x, y, length, height}, flat_), -joint);
        // This has to come before the test for an empty stone, because the continue would
        // otherwise repeat the same place.
        x += length;
        if (stone.Empty()) continue;
        canvas_.Solid(
            Placed(BoxPath(stone, size_ * wear).Roughened(size_ * wear * 0.22, size_ * 0.7)),
            Piece(0.19), {.ink = 0, .relief = size_ > 24 ? 0.9 : 0.55, .bulge = 0});
      }
      y += height;
    }
  }

  void Timbers(bool upright, Finish finish) {
    // The transform swaps x and y, which makes it its own inverse. It turns the area on its side
    // to be filled with level rows, and the same transform then stands each board upright again.
    const Transform turn = upright ? Transform{0, 1, 1, 0} : Transform{};
    const Rect area = BoxPath(flat_).Mapped(turn).Bounds();
    // Boards are cut into lengths only on a wide area, over 360 units at a size of 44. Elsewhere
    // the factor of 20 makes a flat board long enough to span the whole width.
    const bool jointed = finish.bulge == 0 && area.w > std::max(size_ * 8, 360.0);
    const bool nailed = finish.bulge == 0 && size_ > 20;
    for (double y = area.y; y < Bottom(area); y += size_) {
      // The start lies at most 8 sizes to the left and a board is at least 9 long, so the first
      // one always reaches into the area.
      for (double x = area.x - dice_.Roll() * size_ * 8; x < Right(area);) {
        const double length = size_ * dice_.Between(9, 15) * (jointed ? 1 : 20);
        const Rect board = Grown(Overlap({x, y, length, size_}, area), -0.8);
        x += length;
        if (board.Empty()) continue;
        // The grain has to follow the board as it is seen, so its angle is measured between the
        // two ends after both turning and warping. The finish is this method's own copy and may be
        // changed for each board.
        finish.grain =
            -AngleOf(warp_(turn(Within(board, 1, 0.5))) - warp_(turn(Within(board, 0, 0.5))));
        canvas_.Solid(Placed(BoxPath(board).Roughened(0.7, 60).Mapped(turn)), Piece(0.15), finish);
        if (!nailed) continue;
        // Two nails sit 8 units in from the end where each board starts.
        for (const double down : {0.25, 0.75}) {
          const Vec nail = Within(board, 0, down) + Vec{8, 0};
          canvas_.Fill(Placed(Circle(turn(nail), 1.7)), kInk.Faded(0.7));
        }
      }
    }
  }

  void Shingles() {
    int row = 0;
    // Rows go from the bottom up so that each overlaps the one below: a shingle is 1.2 sizes tall
    // but rows are only 0.72 apart. The loop runs on above the top edge to cover it as well.
    for (double y = Bottom(flat_) - size_; y > flat_.y - size_ * 1.5; y -= size_ * 0.72, ++row) {
      // Every other row is shifted by half a shingle, which puts its joints over the middle of the
      // shingles below.
      for (double x = flat_.x - row % 2 * size_ / 2; x < Right(flat_); x += size_) {
        const Rect box{x, y + dice_.Spread(size_ * 0.07), size_ * 0.95, size_ * 1.2};
        const Path shingle = Placed(BoxPath(box, size_ * 0.36));
        const Rgba color = Piece(0.2).color;
        canvas_.Fill(shingle.Moved({0.5, size_ * 0.14}), kShadow.Faded(0.55));
        WashDown(canvas_, shingle, {Tone(color, -0.5), Tone(color, -0.15), Tone(color, 0.18)});
      }
    }
  }

  void Plaster() {
    const Rgba color = covering_.material.color;
    // Only the outline goes through the warp. The mottling is worked out from the point being
    // shaded.
    canvas_.Shade(Placed(BoxPath(flat_)), [color](Vec at) {
      return Tone(color, 0.4 * TextureTone(Texture::kStone, at * 0.7) +
                             0.1 * Clouds(at.x / 120, at.y / 170) - 0.04);
    });
  }

  void Wallpaper() {
    Plaster();
    const Rgba print = covering_.second ? covering_.second->color.Faded(0.5)
                                        : Tone(covering_.material.color, 0.6).Faded(0.36);
    // The motif is drawn on a scale where 100 is one column's width and shrunk at the end. One
    // scroll side is built and mirrored first; the leaves and the dot are added afterwards because
    // they already sit on the centre line.
    Path motif = Rod(Spiral({19, 0}, 15, kPi * 0.9, 1.2), 6, 3);
    motif.Add(Rod(Spiral({13, 22}, 10, kPi * 1.1, -1.1), 4, 2));
    motif.Add(motif.Mirrored()).Add(LeafPath({0, -4}, {0, -46}, 17)).Add(Circle({0, 11}, 5));
    motif = motif.Add(LeafPath({0, 24}, {0, 50}, 9)).Mapped({.xx = 0.01, .yy = 0.01});
    int column = 0;
    for (double x = flat_.x; x < Right(flat_); x += size_, ++column) {
      const Rect stripe = Overlap({x, flat_.y, size_, flat_.h}, flat_);
      if (column % 2 == 1) canvas_.Fill(Placed(BoxPath(stripe)), kShadow.Faded(0.13));
      canvas_.Line(Placed(Polyline({{x, flat_.y}, {x, Bottom(flat_)}})), 1, print.Faded(0.7));
      // Odd columns start 0.65 of the size lower, half of the 1.3 between motifs, so neighbours
      // alternate.
      for (double y = flat_.y + column % 2 * size_ * 0.65; y < Bottom(flat_); y += size_ * 1.3) {
        canvas_.Fill(Placed(motif.Mapped(Transform::Of({x + size_ / 2, y}, 0, {size_, size_}))),
                     print);
      }
    }
  }

  void Panels() {
    const Material& wood = covering_.material;
    canvas_.Solid(Placed(BoxPath(flat_)), wood, kFlat);
    // The count is rounded so that whole panels fill the wall: 300 units at a size of 90 give 3
    // columns of 100. At least one is kept, as the counts divide the width and height below.
    const double columns = std::max(1.0, std::round(flat_.w / size_));
    const double rows = std::max(1.0, std::round(flat_.h / size_ / 1.6));
    const Vec cell{flat_.w / columns, flat_.h / rows};
    const double stile = std::min(cell.x, cell.y) * 0.13;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Rect box{flat_.x + column * cell.x, flat_.y + row * cell.y, cell.x, cell.y};
        // The sunken field is painted first and a smaller raised panel on top of it, leaving a
        // recessed border between them.
        canvas_.Solid(Placed(BoxPath(Grown(box, -stile))), wood.Toned(-0.35), kSunken);
        canvas_.Solid(Placed(BoxPath(Grown(box, -stile * 1.7))), Piece(0.08), {0, 1.2, 0});
      }
    }
  }

  void Tiles() {
    // Without a second material the alternate tiles are a darker tone of the first.
    const Material other = covering_.second.value_or(covering_.material.Toned(-0.6));
    for (int row = 0; row * size_ < flat_.h; ++row) {
      for (int column = 0; column * size_ < flat_.w; ++column) {
        // Tiles are laid from the top left corner, and those in the last row and column are cut at
        // the edge.
        const Rect tile =
            Overlap({flat_.x + column * size_, flat_.y + row * size_, size_, size_}, flat_);
        const Material& material = (row + column) % 2 == 0 ? covering_.material : other;
        canvas_.Solid(Placed(BoxPath(Grown(tile, -0.7))), Varied(material, dice_, 0.08),
                      {0.5, 0.4, 0});
      }
    }
  }

  Canvas& canvas_;
  Dice& dice_;
  // This is a reference, so the covering must outlive the layout. A temporary will do only when
  // Paint is called in the same expression, as it is throughout.
  const Covering& covering_;
  double size_;
  Rect flat_;
  Warp warp_;
};

// One-point perspective: where a point of the far wall is seen once it has come forward.
struct Perspective {
  static constexpr double kEyeDistance = 760;
  Vec vanish;

  // At 0 the point stays where it is, and at 380, half the eye distance, it is twice as far from
  // the vanishing point. The limit of 40 keeps the divisor positive for points at or behind the
  // eye.
  Vec Forward(Vec on_wall, double by) const {
    return vanish + (on_wall - vanish) * (kEyeDistance / std::max(kEyeDistance - by, 40.0));
  }
  // How far forward things look so many times larger.
  static double DepthFor(double growth) {
    // The inverse of the scaling in Forward: a growth of 2 gives 760 * (1 - 1/2) = 380. The cap of
    // 8 gives 665, which stays clear of the limit there.
    return kEyeDistance * (1 - 1 / std::clamp(growth, 1.0, 8.0));
  }
};

// Damp and dirt that take the newness off a wall.
void Weather(Canvas& canvas, const Path& region) {
  // The noise is stretched more than twice as far down as across, so the stains look like streaks.
  // They are at most 0.26 opaque.
  canvas.Shade(region, [](Vec at) {
    return Hex(0x181c14, 0.26 * Ease(-0.1, 0.9, Clouds(at.x / 85, at.y / 190)));
  });
}

void Wall(Stroke& stroke, const char* kind) {
  const Path region = stroke.Region();
  // The line is centred on the edge and the covering then hides its inner half, so it is drawn
  // twice as wide and first.
  if (const double ink = FinishOf(stroke, {}).ink; ink > 0)
    stroke.canvas.Line(region, ink * 2, kInk);
  Cover(stroke, region, CoveringOf(stroke, kind));
}

void Planks(Stroke& stroke) { Wall(stroke, stroke["upright"].Flag(false) ? "boards" : "planks"); }

void Floor(Stroke& stroke) {
  const Path region = stroke.Region({kBackdrop.x, 520, kBackdrop.w, kFieldHeight - 520});
  const Rect box = region.Bounds();
  const Perspective view{stroke["vanish"].Point(Within(box, 0.5, -1))};
  // The division below needs this: a vanishing point level with the far edge would make the
  // divisor zero, and one beneath it would turn the sign.
  if (view.vanish.y >= box.y) stroke.keys().Fail("'vanish' must lie above the floor");
  // The near edge must come out at the bottom of the region. The usual vanishing point is one box
  // height above the floor, so the ratio is 2 and the depth 380.
  const double depth =
      Perspective::DepthFor((Bottom(box) - view.vanish.y) / (box.y - view.vanish.y));
  const Covering covering = CoveringOf(stroke, "tiles");
  stroke.canvas.Clipped(region, [&] {
    // In the flat layout x runs along the far edge and y is the distance forward from it, so rows
    // grow taller as they come nearer.
    Layout(stroke, covering, {box.x, 0, box.w, depth}, [&](Vec at) {
      return view.Forward({at.x, box.y}, at.y);
    }).Paint();
  });
  WashDown(stroke.canvas, region,
           {kShadow.Faded(0.45), kShadow.Faded(0.08), kShadow.Faded(0), kShadow.Faded(0.1)});
}

// One wall of a room, with its wainscot and mouldings.
void RoomWall(Stroke& stroke, Rect flat, const Layout::Warp& warp, double shade) {
  // Bands are given in the wall's flat measures and only their corners are warped, so one set of
  // heights serves the back wall and the side walls alike.
  const auto band = [&](double top, double height) {
    return Polygon({warp({flat.x, top}), warp({Right(flat), top}),
                    warp({Right(flat), top + height}), warp({flat.x, top + height})});
  };
  const Path whole = band(flat.y, flat.h);
  const Material trim = stroke.MaterialAt("trim", "darkwood");
  // The usual panelling, 28 percent of the height, appears only if 'wall' is not given. With a
  // wall of its own the room has none unless 'wainscot' asks for it.
  const double wainscot = stroke["wainscot"].Number(stroke["wall"] ? 0 : flat.h * 0.28);
  stroke.canvas.Clipped(whole, [&] {
    Layout(stroke, ReadCovering(stroke, stroke["wall"], "wallpaper"), flat, warp).Paint();
    Weather(stroke.canvas, whole);
    const Finish moulding{.bulge = 0.6, .grain = 0};
    if (wainscot > 0) {
      // The panels stop 12 units above the floor and the skirting below is 16 high, so it overlaps
      // them and no strip of wall shows between.
      const Rect low{flat.x, Bottom(flat) - wainscot, flat.w, wainscot - 12};
      Layout(stroke, {Pattern::kPanels, trim, 84}, low, warp).Paint();
      stroke.canvas.Solid(band(low.y - 8, 11), trim.Toned(0.15), moulding);
    }
    stroke.canvas.Solid(band(Bottom(flat) - 16, 16), trim, moulding);
    stroke.canvas.Solid(band(flat.y + 12, 9), trim, moulding);
    stroke.canvas.Solid(band(flat.y, 14), trim.Toned(0.1), moulding);
    // The shade comes after the mouldings so that it dims them together with the wall.
    stroke.canvas.Fill(whole, kShadow.Faded(shade));
  });
  InnerShadow(stroke.canvas, whole, 34, kShadow.Faded(0.5));
  stroke.canvas.Line(whole, 1.5, kInk.Faded(0.8));
}

// How far, in units, and how darkly the shade where walls meet the floor and each other reaches.
constexpr double kCornerReach = 28;
constexpr double kCornerShade = 0.38;

void Room(Stroke& stroke) {
  Canvas& canvas = stroke.canvas;
  const Rect box = stroke["box"].Box(kBackdrop);
  const Rect back =
      stroke["back"].Box({box.x + box.w * 0.19, box.y + box.h * 0.09, box.w * 0.62, box.h * 0.59});
  const Perspective view{stroke["vanish"].Point(Within(back, 0.5, 0.5))};
  const Vec eye = view.vanish;
  // The eye must be at least one unit inside the back wall, because its distance to each of the
  // four edges is a divisor below.
  if (!Grown(back, -1).Contains(eye)) stroke.keys().Fail("'vanish' must lie within the back wall");
  // The side that needs the most growth decides the depth, so that all surfaces reach the edges of
  // the box, with 2 percent to spare. In the usual layout that is the floor: 61.5 / 29.5 * 1.02 is
  // about 2.13, for a depth of about 403.
  const double depth =
      Perspective::DepthFor(1.02 * std::max({(eye.x - box.x) / (eye.x - back.x),
                                             (Right(box) - eye.x) / (Right(back) - eye.x),
                                             (eye.y - box.y) / (eye.y - back.y),
                                             (Bottom(box) - eye.y) / (Bottom(back) - eye.y)}));
  // Paints a level surface at height y, either floor or ceiling. Its flat layout spans the back
  // wall's width, with y as the distance forward.
  const auto level = [&](double y, const Covering& covering, double shade) {
    const Layout::Warp warp = [&](Vec at) { return view.Forward({at.x, y}, at.y); };
    const Path whole = Polygon({warp({back.x, 0}), warp({Right(back), 0}),
                                warp({Right(back), depth}), warp({back.x, depth})});
    canvas.Clipped(whole, [&] {
      Layout(stroke, covering, {back.x, 0, back.w, depth}, warp).Paint();
    });
    canvas.Fill(whole, kShadow.Faded(shade));
    InnerShadow(canvas, whole, 30, kShadow.Faded(0.55));
  };
  canvas.Clipped(BoxPath(box), [&] {
    // Any part of the box that the surfaces do not reach, as when the growth is capped, stays this
    // colour.
    canvas.Fill(BoxPath(box), kInk);
    level(Bottom(back), ReadCovering(stroke, stroke["floor"], "boards"), 0.05);
    level(back.y, ReadCovering(stroke, stroke["ceiling"], "boards"), 0.5);
    for (const double x : {back.x, Right(back)}) {
      // A side wall's flat x is the distance forward, so 0 is the corner it shares with the back
      // wall and its height is that of the back wall.
      RoomWall(
          stroke, {0, back.y, depth, back.h},
          [&](Vec at) {
            return view.Forward({x, at.y}, at.x);
          },
          x == back.x ? 0.32 : 0.18);
    }
    // The back wall is already flat to the viewer and needs no warp. Painted last, its outline
    // lies over the edges it shares with the others.
    RoomWall(
        stroke, back, [](Vec at) { return at; }, 0);
    // Less light reaches the foot of the back wall and the corners where it meets the others.
    canvas.Layered({.opacity = kCornerShade, .blur = kCornerReach * 0.6}, [&] {
      canvas.Fill(BoxPath({back.x, Bottom(back) - kCornerReach, back.w, kCornerReach * 1.3}),
                  kShadow);
      // Each strip straddles its corner, with 0.7 of its width on the back wall and 0.3 on the
      // side wall.
      for (const double x : {back.x - kCornerReach * 0.3, Right(back) - kCornerReach * 0.7}) {
        canvas.Fill(BoxPath({x, back.y, kCornerReach, back.h}), kShadow);
      }
    });
  });
}

void Cobbles(Stroke& stroke) {
  const Path region = stroke.Region();
  const Material material = stroke.Stuff("stone");
  // This dark ground shows between the stones laid next.
  stroke.canvas.Solid(region, material.Toned(-0.6), kFlat);
  LayCobbles(stroke, region, material, std::max(stroke.Length("size", 52), 8.0));
}

constexpr std::string_view kWallKeys = "REGION STUFF kind size second ink";

constexpr Brush kBrushes[] = {
    {"masonry", kWallKeys, [](Stroke& stroke) { Wall(stroke, "masonry"); }},
    {"wall", kWallKeys, [](Stroke& stroke) { Wall(stroke, "plaster"); }},
    {"shingles", kWallKeys, [](Stroke& stroke) { Wall(stroke, "shingles"); }},
    {"wallpaper", kWallKeys, [](Stroke& stroke) { Wall(stroke, "wallpaper"); }},
    {"planks", "REGION STUFF size upright ink", Planks},
    {"floor", "REGION STUFF kind size second vanish", Floor},
    {"cobbles", "REGION STUFF size", Cobbles},
    {"room", "box back vanish wall floor ceiling wainscot trim", Room},
};

}  // namespace

Covering ReadCovering(const Stroke& stroke, const Source& value, const char* usual) {
  // A bare name such as "bricks" is turned into a map with only 'kind', so both forms take the
  // same path.
  const Source keys = value.IsScalar() ? value.MakeMap({{"kind", value}}) : value;
  keys.AllowOnly({"kind", "material", "color", "size", "second"});
  // The keys get a stroke of their own, so a room's floor, ceiling and wall each read their own
  // material and size.
  return CoveringOf(Stroke(stroke.easel, keys, 0), usual);
}

// The layout fills the bounding box and the clip cuts it to the region. Weathering goes over the
// finished pieces.
void Cover(Stroke& stroke, const Path& region, const Covering& covering) {
  stroke.canvas.Clipped(region, [&] {
    Layout(stroke, covering, region.Bounds(), [](Vec at) { return at; }).Paint();
  });
  Weather(stroke.canvas, region);
}

// The size must be above zero, or neither loop would advance.
void LayCobbles(Stroke& stroke, const Path& region, const Material& material, double size) {
  Dice& dice = stroke.dice;
  const Rect box = region.Bounds();
  for (double y = box.y; y < Bottom(box);) {
    const double near = (y - box.y) / box.h;
    // With a size of 52, stones are about 19 wide and 6 high at the top and near 52 by 24 at the
    // bottom. Their height grows faster than their width, as on ground seen from less of a slant.
    const Vec stone = Vec{1, 0.3 + 0.16 * near} * (size * Mix(0.36, 1, near));
    for (double x = box.x - dice.Roll() * stone.x; x < Right(box);) {
      const Rect place{x, y + dice.Spread(stone.y * 0.1), stone.x * dice.Between(0.7, 1.35),
                       stone.y};
      x += place.w;
      // A stone is kept or dropped whole by its centre, so those at the rim may stick out a
      // little. The place has already advanced, so skipping one leaves the rest of the row going.
      if (!region.Contains(place.Centre())) continue;
      const Path cobble = BoxPath(Grown(place, -stone.y * 0.06), stone.y * 0.42);
      stroke.canvas.Solid(cobble.Roughened(stone.y * 0.1, stone.x * 0.6),
                          Varied(material, dice, 0.22), {.ink = 0, .relief = 0.3, .bulge = 0.45});
    }
    y += stone.y;
  }
}

std::span<const Brush> SurfaceBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
