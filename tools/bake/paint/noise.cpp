/*
 * Builds wrap-around tiles of gradient noise on first use and reads them back with bilinear
 * blending. Noise and Clouds keep one tile each, which AddOctave fills octave by octave and Sample
 * looks up. The slopes come from a Dice with a fixed seed, so the tiles do not change between
 * runs.
 */
#include "tools/bake/paint/noise.h"

#include <vector>

#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {
namespace {

// Noise is read for nearly every pixel, so it is worked out once into tiles that wrap around.
constexpr int kTileSide = 512;
constexpr int kSamplesPerUnit = 16;

using Tile = std::vector<float>;

void AddOctave(Tile& tile, int cell, double weight) {
  const int cells = kTileSide / cell;
  // Seeding with the cell size gives each octave its own slopes, and gives Clouds the same first
  // octave as Noise.
  Dice dice(cell);
  std::vector<Vec> slopes(cells * cells);
  for (Vec& slope : slopes) slope = dice.InDisc(2.6);
  for (int y = 0; y < kTileSide; ++y) {
    for (int x = 0; x < kTileSide; ++x) {
      const Vec in{(x % cell + 0.5) / cell, (y % cell + 0.5) / cell};
      const auto corner = [&](int dx, int dy) {
        // The wrap by `cells` lets opposite edges of the tile meet without a seam; for that,
        // `cell` must divide kTileSide.
        const Vec slope = slopes[(y / cell + dy) % cells * cells + (x / cell + dx) % cells];
        return slope.x * (in.x - dx) + slope.y * (in.y - dy);
      };
      const double across = Ease(0, 1, in.x);
      tile[y * kTileSide + x] +=
          weight * Mix(Mix(corner(0, 0), corner(1, 0), across),
                       Mix(corner(0, 1), corner(1, 1), across), Ease(0, 1, in.y));
    }
  }
}

Tile MakeTile(int octaves) {
  Tile tile(kTileSide * kTileSide);
  for (int i = 0; i < octaves; ++i) AddOctave(tile, kSamplesPerUnit >> i, std::pow(0.5, i));
  return tile;
}

double Sample(const Tile& tile, double x, double y) {
  // The casts below cut towards zero, so coordinates are first shifted above it, by whole tiles so
  // that the masked index stays the same. For x = -0.1, u lies 1.6 below the shift: column 510,
  // fraction 0.4.
  constexpr double kKeepPositive = kTileSide * 65536.0;
  const double u = x * kSamplesPerUnit + kKeepPositive;
  const double v = y * kSamplesPerUnit + kKeepPositive;
  const auto column = static_cast<int64_t>(u);
  const auto row = static_cast<int64_t>(v);
  const auto at = [&](int dx, int dy) -> double {
    return tile[((row + dy) & (kTileSide - 1)) * kTileSide + ((column + dx) & (kTileSide - 1))];
  };
  return Mix(Mix(at(0, 0), at(1, 0), u - column), Mix(at(0, 1), at(1, 1), u - column), v - row);
}

}  // namespace

uint64_t HashOf(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char letter : text) hash = (hash ^ letter) * 0x100000001b3;
  return hash;
}

double Dice::Roll() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

Vec Dice::InDisc(double radius) {
  const double angle = Between(0, 2 * kPi);
  // The square root spreads points evenly by area; without it half of them would crowd into the
  // inner quarter.
  return Vec{std::cos(angle), std::sin(angle)} * (radius * std::sqrt(Roll()));
}

double Noise(double x, double y) {
  static const Tile kTile = MakeTile(1);
  return Sample(kTile, x, y);
}

double Clouds(double x, double y) {
  static const Tile kTile = MakeTile(4);
  return Sample(kTile, x, y);
}

}  // namespace ashenveil::bake
