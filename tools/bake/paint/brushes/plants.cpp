// Trees, leaves, grass and flowers.

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"

namespace ashenveil::bake {
namespace {

// Builds plants out of many small shapes, painted from back to front. Foliage and Bush go through
// LeavesInBloom to FillWithLeaves, which covers a region with clumps of single leaves. Tree grows
// its wood with GrowTree and Branch and hangs clumps on the tips they record, while Forest uses
// the same skeletons and pine tiers as flat silhouettes. Up is negative y, and GrowTree, Bush and
// Fern grow from the origin. Chance comes from the stroke's one set of dice, so an extra roll also
// changes what is rolled after it.
constexpr Rgba kLeafGreen = Hex(0x487840);

void Leaf(Canvas& canvas, Vec stem, double angle, double length, Rgba color) {
  const Vec tip = stem + Towards(angle) * length;
  const Path leaf = LeafPath(stem, tip, length * 0.56);
  // A shifted, inky copy goes underneath and sets the leaf off from those behind it.
  canvas.Fill(leaf.Moved({0.5, length * 0.11}), InkFor(color).Faded(0.5));
  canvas.Fill(leaf, color);
  // Only larger leaves get a darker half along the midrib. Clump draws leaves at 0.7 to 1.25 times
  // its size, so foliage of 13 stays plain, at 16.25 or less.
  if (length < 17) return;
  canvas.Fill(Polygon(Curve({stem, Lerp(stem, tip, 0.42) + Across(tip - stem) * 0.27, tip})),
              Tone(color, -0.22));
}

// A rounded mass of leaves, lit from the upper left.
void Clump(Stroke& stroke, Vec centre, double radius, double leaf, Rgba color) {
  Dice& dice = stroke.dice;
  // A dark, ragged backing shows between the leaves as depth.
  stroke.canvas.Fill(
      Ellipse(centre, {radius * 0.92, radius * 0.74}).Roughened(radius * 0.12, leaf * 2),
      Tone(color, -0.62));
  // The number grows with the area in leaves: radius 26 and leaf 13 make 49. There are at least 5
  // and at most 605.
  Points places(static_cast<size_t>(std::min(radius * radius / (leaf * leaf) * 11, 600.0)) + 5);
  for (Vec& place : places) place = dice.InDisc(1);
  // Lowest first, so that upper leaves overlap the ones beneath like shingles.
  std::ranges::sort(places, std::greater(), &Vec::y);
  for (const Vec place : places) {
    // Runs from 0.38 at the top of the disc to -0.58 at the bottom, with a smaller change from
    // left to right.
    const double lit = -(place.x * 0.22 + place.y * 0.48) - 0.1;
    Leaf(stroke.canvas, centre + Vec{place.x * 0.92, place.y * 0.74} * radius,
         AngleOf(place + Vec{0, 0.55}) + dice.Spread(0.7), leaf * dice.Between(0.7, 1.25),
         Tone(Varied(color, dice, 0.12), lit));
  }
}

void FillWithLeaves(Stroke& stroke, const Path& region, double leaf, Rgba color) {
  const Rect box = region.Bounds();
  // A quarter of the shorter side, kept between 1 and 3.6 leaves: a box of 400 by 200 with leaf 13
  // gives 46.8, not 50.
  const double radius = std::clamp(std::min(box.w, box.h) / 4, leaf, leaf * 3.6);
  stroke.canvas.Fill(region, Tone(color, -0.72));
  Points centres;
  // Rows climb from the bottom so that higher clumps cover lower ones, and steps shorter than a
  // clump's width make them overlap.
  for (double y = Bottom(box) - radius * 0.3; y > box.y; y -= radius * 0.72) {
    for (double x = box.x + radius * stroke.dice.Roll() * 0.6; x < Right(box); x += radius * 1.1) {
      const Vec at = Vec{x, y} + stroke.dice.InDisc(radius * 0.35);
      // Only the centre has to lie inside, so clumps can hang over the edge and break up the
      // outline.
      if (region.Contains(at)) centres.push_back(at);
    }
  }
  for (const Vec at : centres) {
    // The same light across the whole mass: 0.28 at the upper left, down to -0.35 at the lower
    // right.
    const double lit = 0.28 - 0.45 * (at.y - box.y) / box.h - 0.18 * (at.x - box.x) / box.w;
    Clump(stroke, at, radius * stroke.dice.Between(0.75, 1.15), leaf,
          Tone(Varied(color, stroke.dice, 0.14), lit));
  }
}

void Blossom(Stroke& stroke, Vec at, double radius, Rgba color) {
  const double twist = stroke.dice.Between(0, kPi);
  stroke.canvas.Fill(Circle(at + Vec{0.4, radius * 0.2}, radius), kShadow.Faded(0.3));
  for (int i = 0; i < 5; ++i) {
    // Five petals a fifth of a turn apart, from a random start. Those that point upwards are
    // lighter, and the heart is painted last to cover where they meet.
    const Vec way = Towards(twist + i * 2 * kPi / 5);
    stroke.canvas.Fill(Circle(at + Vec{way.x, way.y * 0.8} * (radius * 0.56), radius * 0.48),
                       Tone(color, -way.y * 0.3));
  }
  stroke.canvas.Fill(Circle(at, radius * 0.27), Hex(0xf0c040));
}

void LeavesInBloom(Stroke& stroke, const Path& region, double leaf) {
  FillWithLeaves(stroke, region, leaf, stroke.ColorAt("color", kLeafGreen));
  // The `flowers` key both turns the blossoms on and gives their colour.
  if (!stroke["flowers"]) return;
  const Rect box = region.Bounds();
  // One blossom for every 600 square units of the bounding box: 300 by 200 gives 100, and a box
  // smaller than 600 gives none.
  for (const Vec at : Scattered(region, static_cast<int>(box.w * box.h / 600), stroke.dice)) {
    Blossom(stroke, at, stroke.dice.Between(3, 6), stroke.ColorAt("flowers", {}));
  }
}

void Foliage(Stroke& stroke) { LeavesInBloom(stroke, stroke.Region(), stroke.Length("leaf", 13)); }

void Bush(Stroke& stroke) {
  const Vec size = stroke["size"].Size({170, 100});
  ContactShadow(stroke.canvas, {}, size.x * 0.9);
  // The outline is drawn in fractions of the bush's size and stretched by it below.
  const Path dome = Blob(
      {{-0.42, -0.1}, {-0.36, -0.55}, {-0.05, -0.85}, {0.33, -0.62}, {0.42, -0.1}, {0, -0.08}});
  LeavesInBloom(stroke, dome.Mapped({.xx = size.x, .yy = size.y}),
                stroke.Length("leaf", std::clamp(size.y / 9, 7.0, 22.0)));
}

// The wood of a tree, and the places where its leaves would grow.
struct Boughs {
  Path wood;
  Points tips;
};

// Adds one bough, then calls itself twice from its end with shorter, thinner ones. Only a count of
// exactly 0 stops it, so `forks` must not start below 0.
void Branch(Boughs& boughs, Dice& dice, Vec from, double angle, double length, double width,
            int forks) {
  const Vec way = Towards(angle);
  const Vec bend = Across(way) * dice.Spread(length * 0.14);
  const Vec end = from + way * length;
  boughs.wood.Add(
      Rod(Curve({from, Lerp(from, end, 0.35) + bend, Lerp(from, end, 0.7) - bend * 0.6, end}),
          width, width * (forks == 0 ? 0.2 : 0.66)));
  // The last two generations both bear leaves. With 3 forks a bough gives 4 + 8 tips, so the three
  // boughs of a broad tree carry 36.
  if (forks <= 1) boughs.tips.push_back(end);
  if (forks == 0) return;
  for (const double side : {-1, 1}) {
    // Turns each heading 22% of the way back to straight up, so the crown keeps rising however
    // often it forks.
    const double heading = Mix(angle + side * dice.Between(0.3, 0.85), -kPi / 2, 0.22);
    Branch(boughs, dice, end, heading, length * dice.Between(0.58, 0.8), width * 0.62, forks - 1);
  }
}

Boughs GrowTree(Dice& dice, double height, double girth, int forks) {
  Boughs boughs;
  // The trunk ends at 38% of the height, and the three boughs start from there.
  const Vec crotch{dice.Spread(height * 0.04), -height * 0.38};
  const Vec waist{dice.Spread(height * 0.025), -height * 0.18};
  boughs.wood = Rod(Curve({{0, -girth * 0.5}, waist, crotch}), girth * 1.1, girth * 0.8);
  for (const double side : {-1.0, -0.4, 0.45, 1.0}) {
    // The outer roots end level with the foot and the inner ones a little lower, as if nearer the
    // viewer.
    const Vec toe{side * girth * dice.Between(1.1, 1.5), girth * 0.25 * (1 - std::abs(side))};
    boughs.wood.Add(
        Rod(Curve({{side * girth * 0.12, -girth * 1.1}, {side * girth * 0.5, -girth * 0.28}, toe}),
            girth * 0.72, girth * 0.1));
  }
  for (const double side : {-1, 0, 1}) {
    // The middle bough goes straight up and is the longest, 0.21 of the height; the outer two lean
    // by 0.72 radians and get 0.165.
    Branch(boughs, dice, crotch + Vec{side * girth * 0.1, girth * 0.3 * std::abs(side)},
           -kPi / 2 + side * 0.72 + dice.Spread(0.15), height * (0.21 - 0.045 * std::abs(side)),
           girth * 0.58, forks);
  }
  return boughs;
}

// One ragged, drooping skirt of a pine.
Path PineTier(Dice& dice, Vec top, Vec size) {
  constexpr int kSprays = 9;
  Points points{top, top + Vec{size.x * 0.2, size.y * 0.5}};
  // Walks the hem from right to left. Spray tips hang to about 1.12 of the height in the middle
  // and 0.92 at the ends, with a notch at 0.76 between each pair.
  for (int i = 0; i <= kSprays; ++i) {
    const double place = 1 - 2.0 * i / kSprays;
    const double hem = 1.12 - 0.2 * place * place + dice.Spread(0.12);
    points.push_back(top + Vec{size.x * (place / 2 + dice.Spread(0.04)), size.y * hem});
    if (i < kSprays)
      points.push_back(top + Vec{size.x * (place - 1.0 / kSprays) * 0.37, size.y * 0.76});
  }
  points.push_back(top + Vec{-size.x * 0.2, size.y * 0.5});
  return Polygon(points);
}

// From the lowest upwards.
std::vector<Path> PineTiers(Dice& dice, Vec foot, double height, int count) {
  std::vector<Path> tiers;
  // Painted in this order, each tier covers the top of the one below. Of 11 tiers on a pine of
  // 480, the lowest starts about 157 above the foot and is 244 wide; the topmost starts at the
  // full height.
  for (int i = count - 1; i >= 0; --i) {
    const double down = 1.0 * i / count;
    tiers.push_back(PineTier(dice,
                             foot + Vec{dice.Spread(height * 0.008), height * (down * 0.74 - 1)},
                             Vec{0.09 + down * 0.46, 0.11 + down * 0.1} * height));
  }
  return tiers;
}

void Pine(Stroke& stroke, double height) {
  Dice& dice = stroke.dice;
  const Rgba color = stroke.ColorAt("color", Hex(0x2c5648));
  stroke.canvas.Solid(
      Turned(
          {{height * 0.015, -height * 0.5}, {height * 0.028, -height * 0.03}, {height * 0.05, 0}}),
      stroke.MaterialAt("material", "bark"), kRounded);
  for (const Path& tier : PineTiers(dice, {}, height, 11)) {
    const Rect box = tier.Bounds();
    stroke.canvas.Line(tier, 1.6, InkFor(color));
    WashDown(stroke.canvas, tier, {Tone(color, -0.8), Tone(color, -0.3)});
    for (const Vec at : Scattered(tier, static_cast<int>(box.w * 1.6), dice)) {
      const double side = (at.x - box.Centre().x) / box.w;
      // Needles point straight down in the middle of a tier and fan outwards towards its sides.
      const Vec tip = at + Towards(kPi / 2 - side * 2 + dice.Spread(0.3)) * (height * 0.04);
      stroke.canvas.Fill(
          LeafPath(at, tip, height * 0.007),
          Tone(color, (at.y - box.y) / box.h * 0.7 - 0.5 - side * 0.6 + dice.Spread(0.15)));
    }
  }
}

void Tree(Stroke& stroke) {
  const std::string kind = stroke.Choice("kind", {"broad", "bare", "pine", "birch"});
  const double height = stroke.Length("height", 480);
  ContactShadow(stroke.canvas, {}, height * 0.4);
  // A pine has its own way of growing, so girth and boughs do not apply to it.
  if (kind == "pine") return Pine(stroke, height);
  const bool birch = kind == "birch";
  const double girth = stroke.Length("girth", height * (birch ? 0.045 : 0.11));
  // A bare tree forks twice more, as its twigs have to make up the crown.
  Boughs boughs = GrowTree(stroke.dice, height, girth, kind == "bare" ? 5 : 3);
  const Rgba color = stroke.ColorAt("color", birch ? Hex(0xb89030) : kLeafGreen);
  const double leaf = std::clamp(height / 40, 5.0, 15.0);
  const double radius = height * (birch ? 0.06 : 0.088);
  // Lowest first, so that higher clumps overlap lower ones in both passes below.
  std::ranges::sort(boughs.tips, std::greater(), &Vec::y);
  // With no tips left, both leaf passes do nothing.
  if (kind == "bare") boughs.tips.clear();
  // The far side of the crown, dark and slightly lower, has to be painted before the wood, which
  // then stands between it and the lit clumps.
  for (const Vec tip : boughs.tips) {
    Clump(stroke, tip + stroke.dice.InDisc(radius) + Vec{0, radius * 0.6}, radius * 1.1, leaf * 1.2,
          Tone(color, -0.5));
  }
  // Birch gets pale bark only when no material was asked for.
  const Material bark = birch && !stroke["material"] ? stroke.Named("bark").Dyed(Hex(0xcfc8b8))
                                                     : stroke.MaterialAt("material", "bark");
  stroke.canvas.Solid(boughs.wood, bark, {std::min(height / 400, 1.2), 0.4, 1, kPi / 2});
  // Shade laid down the wood from top to bottom: deep under the crown, gone on the lower trunk,
  // faint at the foot.
  WashDown(stroke.canvas, boughs.wood,
           {kShadow.Faded(0.6), kShadow.Faded(0.45), kShadow.Faded(0), kShadow.Faded(0.1)});
  for (const Vec tip : boughs.tips) {
    // Tips above 64% of the height are lightened and lower ones darkened, with a little more light
    // on the left: a tip 80% up and 20% to the left gets about 0.29.
    const double lit = (-tip.y / height - 0.64) * 1.3 - tip.x / height * 0.4;
    Clump(stroke, tip + stroke.dice.InDisc(radius * 0.5), radius * stroke.dice.Between(0.65, 1.15),
          leaf, Tone(Varied(color, stroke.dice, 0.13), lit));
  }
}

void FarTree(Stroke& stroke, const std::string& kind, Vec foot, double height,
             const Gradient& paint) {
  Dice& dice = stroke.dice;
  // In a mixed wood about six trees in ten are pines. The dice are rolled only for that kind.
  if (kind == "pine" || (kind == "mixed" && dice.Chance(0.6))) {
    stroke.canvas.Fill(Rod({foot, foot - Vec{0, height / 2}}, height * 0.04), paint);
    for (const Path& tier : PineTiers(dice, foot, height, 8)) stroke.canvas.Fill(tier, paint);
    return;
  }
  // Far trees need less detail, so they fork less than those Tree grows. The skeleton stands at
  // the origin and is moved to `foot`.
  const Boughs boughs = GrowTree(dice, height * 0.9, height * 0.06, kind == "bare" ? 3 : 2);
  stroke.canvas.Fill(boughs.wood.Moved(foot), paint);
  if (kind == "bare") return;
  for (const Vec tip : boughs.tips) {
    const Path crown = Ellipse(foot + tip, Vec{0.12, 0.095} * height);
    stroke.canvas.Fill(crown.Roughened(height * 0.028, height * 0.07), paint);
  }
}

void Forest(Stroke& stroke) {
  const Rect box = stroke["box"].Box({kBackdrop.x, 300, kBackdrop.w, 190});
  // The walk along a row steps by a share of the box's height, so with no height it would never
  // reach the right edge.
  if (box.Empty()) stroke.keys().Fail("the box is empty");
  const std::string kind = stroke.Choice("kind", {"mixed", "pine", "broad", "bare"});
  const Rgba color = stroke.ColorAt("color", Hex(0x1c2c44));
  const int rows = stroke.Count("rows", 3);
  for (int row = 1; row <= rows; ++row) {
    // Rows go from far to near. Of three, the first takes 47% of the colour and the rest from the
    // air, the second 73%, the last all of it.
    const double near = 1.0 * row / rows;
    const Rgba dark = Mix(stroke.easel.air, color, 0.2 + 0.8 * near);
    // The paint fades towards the air at the bottom, like mist round the trunks.
    const Gradient paint{
        Within(box, 0, 0.3), Within(box, 0, 1), {dark, Mix(dark, stroke.easel.air, 0.45)}};
    // The farthest row also gets a solid ragged band along the foot, which closes the gaps between
    // its trunks.
    if (row == 1)
      stroke.canvas.Fill(
          BoxPath({box.x, Bottom(box) - box.h / 4, box.w, box.h / 4}).Roughened(6, 20), paint);
    for (double x = box.x; x < Right(box);
         x += box.h * stroke.dice.Between(0.1, 0.3 + 0.6 * near * near)) {
      FarTree(stroke, kind, {x, Bottom(box)}, box.h * stroke.dice.Between(0.55, 0.8 + 0.2 * near),
              paint);
    }
  }
}

void Grass(Stroke& stroke) {
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const double height = stroke.Length("height", 30);
  const Rgba color = stroke.ColorAt("color", stroke.Named("grass").color);
  // Adding the height gives even a flat region its tufts: 300 by 60 with grass of 30 makes 60.
  const int count =
      stroke.Count("count", static_cast<int>(box.w * (box.h + height) / (height * height) * 2));
  for (const Vec at : Scattered(region, count, stroke.dice)) {
    Tuft(stroke, at, height * stroke.dice.Between(0.6, 1.15), Varied(color, stroke.dice, 0.2));
  }
}

void Fern(Stroke& stroke) {
  constexpr int kFronds = 9;
  const double size = stroke.Length("size", 120);
  for (int i = 0; i < kFronds; ++i) {
    // Steps through the nine places by fours (0, 4, 8, 3, 7 and so on), so fronds painted one
    // after another lie apart. Each place comes up once because 4 and 9 share no factor; another
    // count of fronds has to keep that.
    const double side = (i * 4 % kFronds) * 2.0 / (kFronds - 1) - 1 + stroke.dice.Spread(0.1);
    const double reach = size * stroke.dice.Between(0.75, 1.05);
    // Later fronds lie in front and are lighter, from -0.4 up to 0.13.
    const Rgba color = Tone(stroke.ColorAt("color", kLeafGreen), 0.6 * i / kFronds - 0.4);
    const Points spine = Spaced(Curve({{},
                                       Vec{side * 0.35, -0.62 + side * side * 0.15} * reach,
                                       Vec{side * 0.95, -1 + side * side * 0.62} * reach}),
                                size / 17);
    stroke.canvas.Line(Polyline(spine), size / 70, Tone(color, -0.3));
    // Starts at the fourth point, which leaves the stalk bare and ensures a previous point to take
    // the direction from. Leaflets shorten towards the tip but never to nothing.
    for (size_t j = 3; j < spine.size(); ++j) {
      const double length = size * 0.2 * (1.12 - 1.0 * j / spine.size());
      for (const double turn : {-1.1, 1.1}) {
        const Vec tip = spine[j] + Towards(AngleOf(spine[j] - spine[j - 1]) + turn) * length;
        stroke.canvas.Fill(LeafPath(spine[j], tip, size / 21), Tone(color, turn * side * -0.14));
      }
    }
  }
}

void Vines(Stroke& stroke) {
  Dice& dice = stroke.dice;
  const Path stem = Polyline(stroke.Course()).Roughened(5, 40);
  // Refers into `stem`, which must stay alive and unchanged while it is used.
  const Points& spine = stem.contours.front().points;
  const double leaf = stroke.Length("leaf", 14);
  const double width = stroke.Length("width", 30);
  const Rgba color = stroke.ColorAt("color", kLeafGreen);
  stroke.canvas.Solid(Rod(spine, leaf * 0.3, leaf * 0.12), stroke.Named("bark"), {0.7, 0, 1});
  // Wider vines get closer steps, as the same leaves have more to cover: leaf 14 and width 30 put
  // one about every 3.3 units.
  for (const Vec on : Spaced(spine, leaf * leaf / width * 0.5)) {
    // Noise along the stem makes the band swell and thin out.
    const Vec at = on + dice.InDisc(width * (0.45 + 0.35 * Noise(on.x / 40, on.y / 40)));
    Leaf(stroke.canvas, at, kPi / 2 + dice.Spread(1.5), leaf * dice.Between(0.6, 1.2),
         Varied(color, dice, 0.35));
    if (stroke["flowers"] && dice.Chance(0.1))
      Blossom(stroke, at, leaf * 0.42, stroke.ColorAt("flowers", {}));
  }
}

void Flowers(Stroke& stroke) {
  Dice& dice = stroke.dice;
  const Path region = stroke.Region();
  const double height = stroke.Length("height", 34);
  const std::vector<Rgba> colors = stroke.Colors({stroke.ColorAt("color", Hex(0xe8c4d8))});
  const int count = stroke.Count("count", static_cast<int>(region.Bounds().w / 8));
  for (const Vec at : Scattered(region, count, dice)) {
    const double tall = height * dice.Between(0.55, 1.1);
    const double lean = dice.Spread(tall * 0.3);
    Tuft(stroke, at, tall * 0.6, kLeafGreen);
    stroke.canvas.Fill(Blade(at, tall, lean, 1 + tall * 0.04), kLeafGreen);
    // Relies on a roll below 1 and a list that is not empty: with three colours, 0.7 gives index
    // 2.
    const Rgba color = colors[static_cast<size_t>(dice.Roll() * colors.size())];
    // The blossom sits where the stalk ends, so it uses the same lean and height as the blade.
    Blossom(stroke, at + Vec{lean, -tall}, height * dice.Between(0.12, 0.2),
            Varied(color, dice, 0.15));
  }
}

void FallenLeaves(Stroke& stroke) {
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  const double leaf = stroke.Length("leaf", 16);
  const auto colors = stroke.Colors({Hex(0x8a3820), Hex(0xc06a24), Hex(0xc89c38)});
  // Enough leaves for about half the box, counting each as a square: 320 by 80 with leaf 16 makes
  // 50.
  const int count = stroke.Count("count", static_cast<int>(box.w * box.h / (leaf * leaf * 2)));
  for (const Vec at : Scattered(region, count, stroke.dice)) {
    const Rgba color = Along(colors, stroke.dice.Roll());
    const Vec way = stroke.dice.InDisc(1);
    const double length = leaf * stroke.dice.Between(0.6, 1.2);
    // Halving the vertical part turns most leaves towards the horizontal, as if seen lying on the
    // ground.
    Leaf(stroke.canvas, at, AngleOf({way.x, way.y * 0.5}), length,
         Varied(color, stroke.dice, 0.25));
  }
}

constexpr Brush kBrushes[] = {
    {"tree", "kind height girth STUFF", Tree},
    {"forest", "box kind color rows", Forest},
    {"foliage", "REGION color leaf flowers", Foliage},
    {"bush", "size color leaf flowers", Bush},
    {"grass", "REGION color height count", Grass},
    {"fern", "size color", Fern},
    {"vines", "points smooth width leaf color flowers", Vines},
    {"flowers", "REGION color colors height count", Flowers},
    {"leaves", "REGION colors leaf count", FallenLeaves},
};

}  // namespace

std::span<const Brush> PlantBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
