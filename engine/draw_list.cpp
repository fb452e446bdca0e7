/*
 * Flattens the world's tree of nodes into a list of draw items, back to front. Lister walks down
 * from the root and hands each child a copy of the Pen, so what one subtree gathers never reaches
 * a sibling. A node's own look is listed before its children, hence below them. StampCheck builds
 * the list again while the stamp stands still, to catch changes that the world did not count.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

constexpr double kInvisible = 1.0 / 512;
constexpr int kCaretBlinkTicks = 32;
constexpr double kParticleFadeIn = 0.15;  // parts of its life
constexpr double kParticleFadeOut = 0.45;

// What passes down the tree.
struct Pen {
  Transform transform;
  double alpha = 1;
  Color color;
  bool additive = false;
  std::optional<Rect> clip;

  std::array<Vec, 4> Corners(Rect r) const {
    return {transform({r.x, r.y}), transform({r.x + r.w, r.y}), transform({r.x + r.w, r.y + r.h}),
            transform({r.x, r.y + r.h})};
  }

  // The turned corners are boxed in upright, so a turned crop lets through more than its own
  // shape. Without an overlap the size goes negative: a box ending at x = 10 against a clip
  // starting at 30 gives w = -20, which Shows takes as nothing to draw.
  void Crop(Rect local) {
    const auto corners = Corners(local);
    const Rect a = BoundsOf({corners.begin(), corners.end()});
    const Rect b = clip.value_or(a);
    const Vec from{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec to{std::min(a.x + a.w, b.x + b.w), std::min(a.y + a.h, b.y + b.h)};
    clip = Rect{from.x, from.y, to.x - from.x, to.y - from.y};
  }

  bool Shows() const { return alpha > kInvisible && !(clip && clip->Empty()); }
};

bool CaretShown(const Engine& engine) { return engine.ticks() / kCaretBlinkTicks % 2 == 0; }

class Lister {
 public:
  Lister(Engine& engine, std::vector<DrawItem> reused)
      : engine_(engine), world_(engine.scene.world()), items_(std::move(reused)) {
    items_.clear();
  }

  std::vector<DrawItem> List() && {
    Add(*world_.root, {});
    return std::move(items_);
  }

 private:
  void Add(const Node& node, Pen pen) {
    const Props& props = node.props;
    if (!props.visible) return;
    pen.transform = pen.transform * node.Local();
    pen.alpha *= std::min(props.alp, 1.0);
    pen.color = pen.color * props.color;
    pen.additive = pen.additive || props.additive;
    if (props.crop) pen.Crop(*props.crop);
    // Crops only narrow and alpha factors stop at 1, so a node that does not show takes its whole
    // subtree with it.
    if (!pen.Shows()) return;

    // The draw offset moves only the node's own look. Children get `pen` without it, and the crop,
    // made before it, stays where it was.
    Pen own = pen;
    own.transform = pen.transform * Transform{.dx = props.drawoff.x, .dy = props.drawoff.y};
    AddOwn(node, own);
    for (const Node* child : node.BackToFront()) Add(*child, pen);
  }

  void AddOwn(const Node& node, const Pen& pen) {
    if (node.kind == Kind::kText || node.kind == Kind::kTextEdit) {
      AddText(world_.LayoutOf(node), node.props.style, pen);
      if (node.name == engine_.input.focus()) AddCaret(node, pen);
    } else if (node.kind == Kind::kParticles) {
      AddParticles(node, pen);
    } else if (node.playback.clip) {
      AddRig(node.playback, pen);
    } else if (const Picture* picture = world_.PictureOf(node)) {
      node.grid.empty() ? AddPicture(*picture, pen) : AddGrid(node, *picture, pen);
    }
  }

  // The reference holds until the next Push, which may move the whole vector, so callers fill an
  // item before adding another.
  DrawItem& Push(const Pen& pen) {
    return items_.emplace_back(DrawItem{
        .color = pen.color, .alpha = pen.alpha, .additive = pen.additive, .clip = pen.clip});
  }

  void AddPicture(const Picture& picture, const Pen& pen) {
    DrawItem& item = Push(pen);
    item.picture = &picture;
    item.corners = pen.Corners(picture.bounds);
  }

  // Nine cells span 16 points, four to a row, so `node.grid` must hold that many. A corner 20 wide
  // on a picture 100 wide puts the cuts at 0, 0.2, 0.8 and 1, so the middle column shows 0.6 of
  // the picture.
  void AddGrid(const Node& node, const Picture& picture, const Pen& pen) {
    const Vec corner{node.props.grid_corner.x / picture.bounds.w,
                     node.props.grid_corner.y / picture.bounds.h};
    const double us[] = {0, corner.x, 1 - corner.x, 1};
    const double vs[] = {0, corner.y, 1 - corner.y, 1};
    const auto vertex = [&](int row, int column) {
      return pen.transform(node.grid[row * 4 + column]);
    };
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        DrawItem& item = Push(pen);
        item.picture = &picture;
        item.source = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
        item.corners = {vertex(row, column), vertex(row, column + 1), vertex(row + 1, column + 1),
                        vertex(row + 1, column)};
      }
    }
  }

  void AddText(const TextLayout& layout, const TextStyle& style, const Pen& pen) {
    for (const TextRun& run : layout.runs) {
      if (run.text.empty()) continue;
      DrawItem& item = Push(pen);
      item.text = run.text;
      item.style = style;
      item.style.color = run.color;
      item.transform = pen.transform * Transform{.dx = run.at.x, .dy = run.at.y};
    }
  }

  void AddCaret(const Node& node, const Pen& pen) {
    if (!CaretShown(engine_)) return;
    const Rect typed = world_.LayoutOf(node).bounds;
    const TextRun caret{"|", {typed.x + typed.w, typed.Centre().y}, node.props.style.color};
    AddText({{caret}}, node.props.style, pen);
  }

  void AddRig(const Playback& playback, Pen pen) {
    const Rig& rig = *playback.rig;
    if (rig.crop)
      pen.Crop(Rect::Around(rig.crop->Centre() * rig.scale, rig.crop->Size() * rig.scale));
    const std::vector<PartPose> poses = PoseRig(rig, *playback.clip, playback.Seconds());
    // Indices are sorted rather than poses, since poses[i] and rig.parts[i] must stay paired.
    // Parts of equal z keep the rig's order: z of 2, 0, 2 draws parts 1, 0, 2.
    std::vector<size_t> order(poses.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&rig](size_t i) { return rig.parts[i].z; });

    for (const size_t i : order) {
      const RigPart& part = rig.parts[i];
      const Pen posed{pen.transform * poses[i].transform, pen.alpha * std::min(poses[i].alpha, 1.0),
                      pen.color * poses[i].color, pen.additive || part.additive, pen.clip};
      if (!posed.Shows()) continue;
      if (const Picture* picture = world_.PictureAt(part.picture)) AddPicture(*picture, posed);
      if (!part.text.empty()) {
        AddText(LayOut(engine_.strings.Get(part.text), part.style, engine_.fonts), part.style,
                posed);
      }
    }
  }

  void AddParticles(const Node& node, const Pen& pen) {
    const ParticleEffect* effect = engine_.assets.FindEffect(node.props.res);
    const Picture* picture = effect ? world_.PictureAt(effect->picture) : nullptr;
    if (!picture) return;
    // A trail's particles do not move with the node, though its alpha, colour and clip still apply
    // to them.
    const Transform space = effect->trail ? Transform{} : pen.transform;
    const double picture_size = std::max(picture->bounds.w, picture->bounds.h);

    for (const Particle& particle : node.emitter.shown()) {
      const double part = particle.age / particle.life;
      const auto mix = [part](double from, double to) { return from + (to - from) * part; };
      // The size is that of the picture's longer side: size 32, growth 2 and half a life on a 64
      // by 16 picture give 32 * 1.5 / 64 = 0.75, so 48 by 12 before the node's own scaling.
      const double scale = particle.size * mix(1, effect->growth) / picture_size;
      const Vec sway{std::sin(particle.phase + particle.age * 1.7),
                     std::cos(particle.phase * 2 + particle.age * 1.1)};
      // Rises until 0.15 of the life, holds until 0.55 and falls to 0 at the end: both 0.075 and
      // 0.775 give 0.5.
      const double fade = std::min({1.0, part / kParticleFadeIn, (1 - part) / kParticleFadeOut});
      const Color from = effect->color;
      const Color to = effect->end_color;
      const Pen own{
          space * Transform::Of(particle.pos + sway * effect->wander, particle.ang, {scale, scale}),
          pen.alpha * effect->alpha * fade,
          pen.color * Color{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)},
          pen.additive || effect->additive, pen.clip};
      if (own.Shows()) AddPicture(*picture, own);
    }
  }

  Engine& engine_;
  const World& world_;
  std::vector<DrawItem> items_;
};

}  // namespace

std::vector<DrawItem> DrawList(Engine& engine, std::vector<DrawItem> reused) {
  return Lister(engine, std::move(reused)).List();
}

void StampCheck::AfterTick(Engine& engine) {
  DrawStamp stamp = StampOf(engine);
  if (stamp != stamp_) {
    stamp_ = std::move(stamp);
    items_.reset();
    return;
  }
  // With no list yet, one is made at once. After that the ticks are counted, and every fourth gets
  // through.
  if (items_ && ++ticks_ % kTicksBetweenLooks != 0) return;
  std::vector<DrawItem> items = DrawList(engine);
  if (items_ && items != *items_) {
    engine.trace.Error("the objects changed their looks without marking it");
  }
  // The new list becomes the measure even after an error, so one unmarked change is traced once
  // and not at every look.
  items_ = std::move(items);
}

DrawStamp StampOf(Engine& engine) {
  const std::string& focus = engine.input.focus();
  // Without focus the blink stays out of the stamp, which would otherwise change every 32 ticks.
  return {engine.scene.world().changes, focus, !focus.empty() && CaretShown(engine)};
}

}  // namespace ashenveil
