// The resin picture in the old pine: wood fragments pushed in and out, and two colours of resin
// dripped in, until the picture matches the painting beside it. It gives up a carved fang.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/levelext/mg_woodyext/resin_board.h"
#include "game/rules/animations.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

using Resin = ResinBoard::Resin;
constexpr int kFragments = ResinBoard::kFragments;
constexpr double kStep = 0.2;  // a fragment's move, a resin's fade, and a ring of a flood
constexpr double kSunk = 4;    // how far a pushed fragment sinks
constexpr double kSunkScale = 0.995;
constexpr double kSunkShade = 0.52;
constexpr int kResetStagger = 3;  // steps that a fragment may wait before it moves on a reset
constexpr double kResetTime = 5 * kStep;
constexpr double kSkipTime = 2 * kStep;

// The colour multipliers of a resin layer.
Color Tint(Resin resin) {
  switch (resin) {
    case ResinBoard::kRed: return {1, 0.220, 0.412};
    case ResinBoard::kBlue: return {0.329, 0.627, 1};
    default: return {1, 1, 1};
  }
}

class ResinView : public BoardPuzzle<ResinBoard> {
 public:
  using BoardPuzzle::BoardPuzzle;

 private:
  Obj Wood(int fragment) const { return Own("spr", "wood" + std::to_string(fragment)); }
  Obj Layer(int fragment) const { return Own("spr", "color" + std::to_string(fragment)); }

  void Build() override {
    for (int fragment = 1; fragment <= kFragments; ++fragment) {
      rest_[fragment - 1] = Wood(fragment).pos();
      Control(Layer(fragment), [this, fragment] { Press(fragment); });
    }
    for (const std::string input : {"obj_blue_input", "spr_colorblue_arrow"}) {
      Control(Named(input), [this] { Drip(ResinBoard::kBlueSource, "blue", "blue1", "blue2"); });
    }
    for (const std::string input : {"obj_red_input", "spr_colorrad_arrow"}) {
      Control(Named(input), [this] { Drip(ResinBoard::kRedSource, "red", "rad1", "rad2"); });
    }
  }

  // "obj_red_input" is obj_woodyext_red_input, and the like in a replay.
  Obj Named(const std::string& name) const {
    const size_t cut = name.find('_');
    return Own(name.substr(0, cut), name.substr(cut + 1));
  }

  void ShowBoard() override {
    for (int fragment = 1; fragment <= kFragments; ++fragment) {
      const ResinBoard::Fragment& piece = board.at(fragment);
      const Obj wood = Wood(fragment).StopAnimations();
      wood.SetPos(rest_[fragment - 1] + Vec{0, piece.pushed ? kSunk : 0})
          .SetScale(piece.pushed ? kSunkScale : 1)
          .SetColor(piece.pushed ? Color{kSunkShade, kSunkShade, kSunkShade} : Color{});
      Layer(fragment)
          .StopAnimations()
          .SetAlp(piece.resin == ResinBoard::kNone ? 0 : 1)
          .SetColor(Tint(piece.resin));
    }
  }

  // ---- The fragments ----

  // No lock: another fragment may be pressed while this one moves.
  void Press(int fragment) {
    if (session.sounds.SoundSfxTick("aud_clk_wood_fragment")) Sfx("aud_clk_wood_fragment");
    board.Toggle(fragment);
    Sink(fragment, board.at(fragment).pushed);
    Wood(fragment).After(kStep, [this] { MoveEnded(); });
  }

  void Sink(int fragment, bool in) {
    const Obj wood = Wood(fragment);
    const double shade = in ? kSunkShade : 1;
    Layer(fragment).FadeTo(0, kStep, in ? Ease::kDecelerate : Ease::kAccelerate);
    wood.MoveTo(rest_[fragment - 1] + Vec{0, in ? kSunk : 0}, kStep, Ease::kAccelerate)
        .ScaleTo(in ? kSunkScale : 1, kStep, Ease::kAccelerate);
    for (const Channel channel : {Channel::kColorR, Channel::kColorG, Channel::kColorB}) {
      wood.Animate(channel, {{kStep, Ease::kAccelerate, shade}});
    }
  }

  // Two moves may end on a solved board one after the other: the first of them wins.
  void MoveEnded() {
    if (won() || celebrating_) return;
    if (!board.Solved()) return Save();
    celebrating_ = true;
    Celebrate();
  }

  // ---- The sources ----

  void Drip(ResinBoard::Source source, const std::string& side, const std::string& first,
            const std::string& second) {
    if (session.locks.Lock(true)) {
      Sfx("aud_xx_resin");
      const std::vector<std::vector<int>> rings = board.Flood(source);
      const Obj drip = Own("anm", "anm_" + side);
      const bool flows = !rings.empty();
      drip.Play(first, [this, drip, second, flows] {
        Sfx("aud_xx_resin");
        drip.Play(second, [this, flows] {
          if (!flows) session.locks.Lock(false);
        });
      });
      if (flows) Flow(rings, source.resin);
    }
    Save();
  }

  void Flow(const std::vector<std::vector<int>>& rings, Resin resin) {
    Sfx("aud_liquid");
    const Color tint = Tint(resin);
    for (size_t ring = 0; ring < rings.size(); ++ring) {
      const double start = static_cast<double>(ring) * kStep;
      for (const int fragment : rings[ring]) Paint(Layer(fragment), tint, start);
    }
    Own("obj", "color_root").After(static_cast<double>(rings.size()) * kStep, [this] {
      Save();
      session.locks.Lock(false);
      if (!liquid_runs_out_) session.sounds.SoundSfxStop("aud_liquid");
    });
  }

  // From its present look, after `start`, linearly over a step.
  static void Paint(const Obj& layer, Color tint, double start) {
    layer.Animate(Channel::kAlp,
                  {{start, Ease::kLinear, layer.alp()}, {start + kStep, Ease::kLinear, 1}});
    const std::array<std::pair<Channel, double>, 3> channels = {
        {{Channel::kColorR, tint.r}, {Channel::kColorG, tint.g}, {Channel::kColorB, tint.b}}};
    for (const auto& [channel, value] : channels) {
      const double now = layer.Get(channel).x;
      layer.Animate(channel, {{start, Ease::kLinear, now}, {start + kStep, Ease::kLinear, value}});
    }
  }

  // ---- The buttons ----

  // Every fragment comes out, some after a moment; one that is out goes in and out again.
  void Reset() override {
    const ResinBoard before = board;
    StartOver();
    for (int fragment = 1; fragment <= kFragments; ++fragment) {
      const double wait = kStep * engine.random.Int(0, kResetStagger);
      const bool was_in = before.at(fragment).pushed;
      Wood(fragment).After(wait, [this, fragment, was_in] {
        if (was_in) return Sink(fragment, false);
        Sink(fragment, true);
        Wood(fragment).After(kStep, [this, fragment] { Sink(fragment, false); });
      });
    }
    Hold(kResetTime, [this] { Save(); });
  }

  void Skip() override {
    for (int fragment = 1; fragment <= kFragments; ++fragment) {
      const Resin goal = ResinBoard::Goal(fragment);
      const bool in = goal != ResinBoard::kNone;
      const ResinBoard::Fragment was = board.at(fragment);
      if (was.pushed != in) Sink(fragment, in);
      if (skip_keeps_spilt_ && in && was.pushed && was.resin != ResinBoard::kNone) continue;
      board.at(fragment) = {.resin = goal, .pushed = in};
      if (in) Paint(Layer(fragment).StopAnimation(Channel::kAlp), Tint(goal), 0);
    }
    celebrating_ = true;
    Hold(kSkipTime, [this] { Celebrate(); });
  }

  std::array<Vec, kFragments> rest_;
  bool celebrating_ = false;
  // A replay lets the resin's sound run to its end, and its skip paints only empty fragments: one
  // that already holds resin of the other colour keeps it.
  const bool liquid_runs_out_ = replayed();
  const bool skip_keeps_spilt_ = replayed();
};

}  // namespace

class WoodyExt : public MiniGame {
 public:
  WoodyExt(Session& owner, const std::string& name) : MiniGame(owner, name, "forestext") {
    ambience = "aud_forest_env";
  }

 private:
  StoryEvent& Describe() override {
    const std::string roots[] = {Named("obj", "wood_root"), Named("obj", "color_root")};
    const std::string finale = Named("anm", "anm_final");
    const std::string picture = Named("spr", "color_all");
    return Game<ResinView>()
        .Runs(Steps()
                  .Do(StartFade(roots[0], 0, 1), StartFade(roots[1], 0, 1),
                      [this, picture] {
                        session.anim.FxAnmObj(picture, "assets/interface/resources/effects_ho_fly",
                                              /*with_sound=*/false);
                      })
                  .Wait(1)
                  .Play(finale, "final"))
        .Sound("aud_win_woody")
        .Leaves(Disable(roots[0], roots[1], Named("spr", "colorblue_arrow"),
                        Named("spr", "colorrad_arrow"), Named("obj", "blue_input"),
                        Named("obj", "red_input"), picture),
                FirstFrame(finale, "final_stop"));
  }

  void DescribeOutcome(StoryEvent& win) override {
    win.Unlocks(Enable(Named("spr", "fangext")));
    Get("fangext");
  }
};

template struct Made<WoodyExt>;

}  // namespace ashenveil
