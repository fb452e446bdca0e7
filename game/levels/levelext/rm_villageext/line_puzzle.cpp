/*
 * Shows a LineBoard as studs, lines and a marker, and plays each change before settling on it. A
 * press changes the board at once and animates toward it; when the time is up, ShowBoard sets
 * every sprite to the board's state and gives input back to the lit studs. Reset and Skip replace
 * the whole board and share Redraw for the glide.
 */
#include "game/levels/levelext/rm_villageext/line_puzzle.h"

#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

constexpr double kTime = 0.5;  // a move, a reset or a skip
constexpr double kWaveTime = 3 * kTime;
constexpr int kWaveDots = 10;  // the start and the end take no part in the wave
constexpr double kPeakScale = 1.2;

}  // namespace

Obj LinePuzzle::Light(int dot) const {
  return scene["spr_pharmacyext_light_" + std::to_string(dot + 1)];
}
Obj LinePuzzle::Line(int line) const {
  return scene["spr_pharmacyext_" + std::to_string(line + 1)];
}
Obj LinePuzzle::Marker() const { return scene["obj_pharmacyext_mmg_round"]; }

// Once the board is solved no stud is lit, so ShowBoard leaves them all without input.
bool LinePuzzle::Lit(int dot) const {
  return !board.Solved() && LineBoard::LineBetween(board.player, dot).has_value();
}

void LinePuzzle::Build() {
  for (int dot = 0; dot < LineBoard::kDots; ++dot) Control(Light(dot), [this, dot] { Press(dot); });
}

void LinePuzzle::ShowBoard() {
  Marker().SetPos(Light(board.player).pos()).SetScale(1);
  for (int dot = 0; dot < LineBoard::kDots; ++dot) {
    Light(dot).SetAlp(Lit(dot) ? 1 : 0).SetInput(Lit(dot));
  }
  for (int line = 0; line < LineBoard::kLines; ++line) Line(line).SetAlp(board.field[line] ? 1 : 0);
}

void LinePuzzle::Press(int dot) {
  // The line must be found before MoveTo, which puts the player on dot and so loses the stud the
  // line came from.
  const std::optional<int> line = LineBoard::LineBetween(board.player, dot);
  if (!line) return;
  Sfx("aud_slide_chip1");
  const bool redrawn = board.MoveTo(dot) == LineBoard::Step::kRedrawn;
  if (!redrawn) Line(*line).SetAlp(0).FadeTo(1, kTime, Ease::kSmooth);
  Marker().MoveTo(Light(dot).pos(), kTime, Ease::kSmooth);
  // No stud takes input while the marker glides, so a second press can't start from a stud it
  // hasn't reached.
  for (int other = 0; other < LineBoard::kDots; ++other) Light(other).SetInput(false);
  Hold(kTime, [this, redrawn] {
    if (redrawn) return Reset();
    ShowBoard();
    Commit();
  });
}

void LinePuzzle::Redraw(const LineBoard& to, Callback then) {
  Sfx("aud_slide_chip1");
  const Obj marker = Marker();
  marker.MoveTo(Light(to.player).pos(), kTime, Ease::kSmooth)
      .Animate(Channel::kScale, ThereAndBack(1, kPeakScale, kTime, Ease::kSmooth));
  for (int line = 0; line < LineBoard::kLines; ++line) {
    Line(line).FadeTo(to.field[line] ? 1 : 0, kTime, Ease::kSmooth);
  }
  for (int dot = 0; dot < LineBoard::kDots; ++dot) {
    // The same test as Lit, made on the board passed in.
    const bool lit = !to.Solved() && LineBoard::LineBetween(to.player, dot).has_value();
    Light(dot).SetInput(false).FadeTo(lit ? 1 : 0, kTime, Ease::kSmooth);
  }
  Hold(kTime, std::move(then));
}

// Back to the start, which is saved at once.
void LinePuzzle::Reset() {
  StartOver();
  Redraw(board, [this] { ShowBoard(); });
}

void LinePuzzle::Skip() {
  board = LineBoard::Drawn();
  Redraw(board, [this] {
    ShowBoard();
    Celebrate();
  });
}

// The studs flash one after the other, and then the door gives.
void LinePuzzle::Celebrate() {
  Sfx("aud_win_pharmcy");
  ShowBoard();
  const std::vector<Keys> pulses =
      Liquid({.time = kWaveTime, .count = kWaveDots, .from = 0, .to = 1, .overlap = 0.6});
  // Both waves share time, count and overlap, so a stud grows as it flashes.
  const std::vector<Keys> growth =
      Liquid({.time = kWaveTime, .count = kWaveDots, .from = 1, .to = kPeakScale, .overlap = 0.6});
  for (int dot = 0; dot < kWaveDots; ++dot) {
    Light(dot).Animate(Channel::kAlp, pulses[dot]).Animate(Channel::kScale, growth[dot]);
  }
  Hold(kWaveTime, [this] { Win(); });
}

}  // namespace ashenveil
