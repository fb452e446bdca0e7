/*
 * Moves four coins along the rails in steps that grow with the distance to the target. Pull
 * chooses the rail and StepAlong the length of the step; Release seats a coin at its own exit, and
 * Solved asks whether all four are there. FromValue accepts only positions that such steps could
 * keep on the rails.
 */
#include "game/levels/level/rm_statuepark/coin_slide_board.h"

#include <algorithm>
#include <cmath>

namespace ashenveil {
namespace {

constexpr std::array kCrossRails{-114.0, 0.0, 114.0};
// Exits lie up to 2 off the middle of a rail, so a seated coin still counts as on it and can be
// dragged away again.
constexpr double kRailHalfWidth = 3;
constexpr Vec kRailEnds{128, 180};
constexpr double kDeadZone = 5;
constexpr double kPullRate = 0.2;
constexpr double kShortestStep = 1;
constexpr double kLongestStep = 10;
constexpr double kExitReach = 35;  // half a coin and half an exit

bool OnUprightRail(Vec pos) { return std::abs(pos.x) < kRailHalfWidth; }

bool OnCrossRail(Vec pos) {
  return std::ranges::any_of(kCrossRails,
                             [pos](double y) { return std::abs(pos.y - y) < kRailHalfWidth; });
}

// The last step may carry a coin past the end of its rail.
bool IsReachable(Vec pos) {
  return (OnUprightRail(pos) || OnCrossRail(pos)) &&
         std::abs(pos.x) <= kRailEnds.x + kLongestStep &&
         std::abs(pos.y) <= kRailEnds.y + kLongestStep;
}

void StepAlong(double& at, double distance, double rail_end) {
  // Within 5 of the target the coin rests, which keeps it from trembling around the pointer.
  if (std::abs(distance) <= kDeadZone) return;
  const double direction = distance > 0 ? 1 : -1;
  // Only outward steps stop at the end. A coin at 127 may still step to 137, and from there it can
  // only come back.
  if (at * direction >= rail_end) return;
  // A distance of 20 gives a step of 4, and one of 100 is cut to 10.
  at += direction * std::clamp(kPullRate * std::abs(distance), kShortestStep, kLongestStep);
}

}  // namespace

void CoinSlideBoard::Pull(int coin, Vec target) {
  Vec& pos = coins[coin];
  const Vec pull = target - pos;
  const bool sideways = std::abs(pull.x) > std::abs(pull.y);
  // Only at a crossing does the stronger pull choose the rail: at (0, 0) a pull of (30, 40) moves
  // the coin 8 along y. At (-50, 0) a pull of (10, 90) still moves it 2 along x, since there is no
  // upright rail to take.
  if (OnCrossRail(pos) && (sideways || !OnUprightRail(pos))) {
    StepAlong(pos.x, pull.x, kRailEnds.x);
  } else {
    StepAlong(pos.y, pull.y, kRailEnds.y);
  }
}

bool CoinSlideBoard::Release(int coin) {
  if (!AtExit(coin)) return false;
  // Coin 0 let go at (100, 114) is 22 and 2 away, so it jumps to (122, 116).
  coins[coin] = kExits[coin];
  return true;
}

bool CoinSlideBoard::AtExit(int coin) const {
  const Vec gap = coins[coin] - kExits[coin];
  return std::abs(gap.x) < kExitReach && std::abs(gap.y) < kExitReach;
}

bool CoinSlideBoard::Solved() const {
  for (int coin = 0; coin < kCoins; ++coin) {
    if (!AtExit(coin)) return false;
  }
  return true;
}

Value CoinSlideBoard::ToValue() const {
  Value saved = Value::List();
  for (const Vec pos : coins) saved.Push(Value::List({pos.x, pos.y}));
  return saved;
}

std::optional<CoinSlideBoard> CoinSlideBoard::FromValue(const Value& saved) {
  CoinSlideBoard board;
  for (int coin = 0; coin < kCoins; ++coin) {
    board.coins[coin] = {saved.At(coin).At(0).AsNumber(), saved.At(coin).At(1).AsNumber()};
  }
  // Whatever is misshapen does not come out the same again.
  if (board.ToValue() != saved || !std::ranges::all_of(board.coins, IsReachable)) {
    return std::nullopt;
  }
  return board;
}

}  // namespace ashenveil
