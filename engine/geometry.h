#pragma once

#include <cmath>

namespace ashenveil {

inline constexpr double kPi = 3.14159265358979323846;

// The playing field. Wide screens show more on both sides, up to kWideWidth.
inline constexpr double kFieldWidth = 1024;
inline constexpr double kFieldHeight = 768;
inline constexpr double kWideWidth = 1366;

// A point or a size in field units, y down. Takes whole numbers and reals alike.
struct Vec {
  double x = 0;
  double y = 0;

  constexpr Vec() = default;
  template <class X, class Y>
  requires requires(X a, Y b) { static_cast<double>(a) * static_cast<double>(b); }
  constexpr Vec(X at_x, Y at_y) : x(static_cast<double>(at_x)), y(static_cast<double>(at_y)) {}

  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  constexpr Vec operator-() const { return {-x, -y}; }
  constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
  constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
  constexpr bool operator==(const Vec&) const = default;
  double Length() const { return std::hypot(x, y); }
};

inline constexpr Vec kFieldCentre{kFieldWidth / 2, kFieldHeight / 2};

constexpr Vec Lerp(Vec from, Vec to, double part) { return from + (to - from) * part; }

// Top left corner and size.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect Around(Vec centre, Vec size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr Vec Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr Vec Size() const { return {w, h}; }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec p) const {
    return !Empty() && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Each channel from 0 to 1.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;

  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b}; }
  constexpr bool operator==(const Color&) const = default;
};

// An affine map: x' = xx * x + xy * y + dx, y' = yx * x + yy * y + dy.
struct Transform {
  double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

  // Scales, turns anticlockwise on screen, then moves.
  static Transform Of(Vec pos, double ang, Vec scale) {
    const double c = ang == 0 ? 1 : std::cos(ang);
    const double s = ang == 0 ? 0 : std::sin(ang);
    return {c * scale.x, -s * scale.x, s * scale.y, c * scale.y, pos.x, pos.y};
  }
  constexpr Vec operator()(Vec p) const {
    return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy};
  }
  // Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    const Vec origin = (*this)({inner.dx, inner.dy});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
  }
  constexpr bool operator==(const Transform&) const = default;
  constexpr double Determinant() const { return xx * yy - xy * yx; }
  // A map that squashes everything flat has no inverse; it gives one that sends all to the origin.
  constexpr Transform Inverse() const {
    const double d = Determinant();
    if (d == 0) return {0, 0, 0, 0, 0, 0};
    return {yy / d, -yx / d, -xy / d, xx / d, (xy * dy - yy * dx) / d, (yx * dx - xx * dy) / d};
  }
};

}  // namespace ashenveil
