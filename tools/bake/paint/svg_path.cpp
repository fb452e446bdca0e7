// Reads SVG path data. The brushes need the outline itself, to clip, bend and measure it, and
// librsvg only gives pixels.

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tools/bake/paint/path.h"

namespace ashenveil::bake {
namespace {

// Reads the text once from front to back, one command at a time, and flattens curves and arcs into
// straight pieces. `rest_` is what is still unread and `pen_` the current point. A number that
// cannot be read clears `sound_` for good, and Read then gives no path at all.
class SvgPathReader {
 public:
  explicit SvgPathReader(std::string_view text) : rest_(text) {}

  std::optional<Path> Read() {
    char command = 0;
    while (sound_ && SkipBlanks()) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) command = TakeLetter();
      relative_ = std::islower(command);
      const char kind = static_cast<char>(std::toupper(command));
      if (path_.contours.empty() && kind != 'M') return std::nullopt;
      Run(kind);
      previous_ = kind;
      // Numbers without a letter repeat the last command, except that a move is followed by lines:
      // "M0 0 10 0 10 10" draws two. After Z a letter is required, because command 0 ends in the
      // default case of Run.
      if (kind == 'M') command = relative_ ? 'l' : 'L';
      if (kind == 'Z') command = 0;
    }
    if (!sound_ || path_.contours.empty()) return std::nullopt;
    return path_;
  }

 private:
  bool SkipBlanks() {
    // A plus sign counts as a blank because std::from_chars does not accept one.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,+\t\r\n"), rest_.size()));
    return !rest_.empty();
  }

  char TakeLetter() {
    const char letter = rest_.front();
    rest_.remove_prefix(1);
    return letter;
  }

  double Number() {
    SkipBlanks();
    double number = 0;
    // Stops at the first character that cannot belong to the number, so "1-2" yields 1 and then -2
    // without a separator. The check for finite values refuses "inf" and "nan", which from_chars
    // would accept.
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    sound_ = sound_ && result.ec == std::errc() && std::isfinite(number);
    rest_.remove_prefix(result.ptr - rest_.data());
    return sound_ ? number : 0;
  }

  // Takes a single character, since flags may be written without separators: "0110" is 0, 1 and
  // the number 10.
  bool Flag() { return SkipBlanks() && TakeLetter() == '1'; }
  Vec Origin() const { return relative_ ? pen_ : Vec{}; }
  // The braces matter: they fix the order of the two reads, x before y.
  Vec Point() { return Vec{Number(), Number()} + Origin(); }

  // The first handle of a curve that carries on smoothly from one of the two kinds.
  Vec Reflected(char kind, char other_kind) const {
    // Mirrors the last handle through the pen: pen (10, 0) and handle (8, 3) give (12, -3). After
    // another kind of command the pen itself serves.
    return previous_ == kind || previous_ == other_kind ? pen_ * 2 - handle_ : pen_;
  }

  void Run(char kind) {
    switch (kind) {
      case 'M': pen_ = Point(); return path_.contours.push_back({{pen_}, false});
      case 'L': return LineTo(Point());
      case 'H': return LineTo({Number() + Origin().x, pen_.y});
      case 'V': return LineTo({pen_.x, Number() + Origin().y});
      case 'C':
      case 'S': {
        // Relative points all count from the start of the curve, because the pen does not move
        // before CurveTo.
        const Vec first = kind == 'C' ? Point() : Reflected('C', 'S');
        handle_ = Point();
        return CurveTo(first, handle_, Point());
      }
      case 'Q':
      case 'T': {
        handle_ = kind == 'Q' ? Point() : Reflected('Q', 'T');
        const Vec end = Point();
        // The one handle becomes two, each two thirds of the way from an end: from (0, 0) to (6,
        // 0) with handle (3, 6) they are (2, 4) and (4, 4). `handle_` keeps the single one for a
        // following T.
        return CurveTo(Lerp(pen_, handle_, 2.0 / 3), Lerp(end, handle_, 2.0 / 3), end);
      }
      case 'A': return Arc();
      case 'Z':
        path_.contours.back().closed = true;
        pen_ = path_.contours.back().points.front();
        return;
      default: sound_ = false;
    }
  }

  void LineTo(Vec end) {
    // Drawing on after Z without a move opens a new contour where the closed one began.
    if (path_.contours.back().closed) path_.contours.push_back({{pen_}, false});
    path_.contours.back().points.push_back(pen_ = end);
  }

  void CurveTo(Vec first, Vec second, Vec end) {
    constexpr int kSteps = 14;
    // Kept apart because LineTo moves the pen at each step.
    const Vec start = pen_;
    for (int i = 1; i <= kSteps; ++i) {
      const double t = 1.0 * i / kSteps;
      const Vec middle = Lerp(first, second, t);
      LineTo(
          Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
    }
  }

  // Solved where the ellipse is a unit circle.
  void Arc() {
    const Vec radii{std::abs(Number()), std::abs(Number())};
    const Transform ellipse = Transform::Of({}, -Radians(Number()), radii);
    const bool large = Flag();
    const bool clockwise = Flag();
    const Vec end = Point();
    const Vec from = ellipse.Inverse()(pen_);
    const Vec half = (ellipse.Inverse()(end) - from) / 2;
    const double reach = half.Length();
    // The ends coincide, and the division by `reach` below would fail.
    if (reach < 1e-9) return LineTo(end);
    // `reach` is half the chord. At 0.6 the radius is 1 and the centre lies 0.8 off the chord; at
    // 2 the ellipse is too small to span it, so the circle grows to radius 2 with its centre on
    // the chord.
    const double radius = std::max(1.0, reach);
    const double away = std::sqrt(radius * radius - reach * reach) / reach;
    const Vec centre = from + half + Across(half) * (large == clockwise ? -away : away);
    const double start = AngleOf(from - centre);
    double sweep = AngleOf(from + half * 2 - centre) - start;
    // The difference of two angles may run the wrong way round; a full turn corrects it, so a
    // quarter turn back becomes three quarters forward.
    if (clockwise != (sweep > 0)) sweep += clockwise ? 2 * kPi : -2 * kPi;
    const int steps = 2 + static_cast<int>(std::abs(sweep) * 10);
    for (int i = 1; i < steps; ++i) {
      LineTo(ellipse(centre + Towards(start + sweep * i / steps) * radius));
    }
    // The end is added as given, not computed, so that rounding leaves no gap before the next
    // command.
    LineTo(end);
  }

  std::string_view rest_;
  Path path_;
  Vec pen_;
  Vec handle_;
  char previous_ = 0;
  bool relative_ = false;
  bool sound_ = true;
};

}  // namespace

std::optional<Path> ParseSvgPath(std::string_view text) { return SvgPathReader(text).Read(); }

}  // namespace ashenveil::bake
