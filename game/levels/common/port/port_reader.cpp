// The reader of the terms and the policy: one text object a paragraph, in a column that is
// dragged by the text or by the knob of its track.

#include <algorithm>
#include <cctype>

#include "game/levels/common/port/port_parts.h"
#include "game/shell/frame_grid.h"

namespace ashenveil {
namespace {

constexpr double kViewHeight = 530;
constexpr double kColumnEnd =
    100;  // left below the last line, so that it ends above the view's foot
constexpr double kKnobTop = 22;
constexpr double kKnobBottom = 520;
constexpr char kHolder[] = "obj_dialog_privacy";
constexpr char kTemplate[] = "txt_dialog_privacy";
constexpr char kKnob[] = "spr_dialog_privacy_scroll_button";
constexpr char kKnobHit[] = "obj_dialog_privacy_scroll_button";
constexpr char kDragSurface[] = "obj_dialog_privacy_drag";

// Splits at line breaks and drops empty lines, so "a\n\nb" gives "a" and "b". The min turns "not
// found" into the end of the text, which also ends the loop after the last line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class Reader : public PortDialog {
 public:
  explicit Reader(PortDialogs& dialogs) : PortDialog(dialogs.session, "privacy", dialogs) {}

  void Init() override {
    BindKey("dialog_privacy_button_ok", "close");
    BindKey("dialog_privacy_close", "close");
  }

  void Open(const std::string&) override {
    // Stays off while the reader is open; Close turns it on again, so each way out has to pass
    // through there.
    engine.platform.SetDragMode(false);
    common().SetDialogBackSize("dialog_privacy", 1024, 713);
    const std::vector<std::string> lines = LinesOf(TermsPolicy(engine, "en", port.reader_type));
    // Paragraphs from the last reading are taken out but used again by name below. After a text of
    // 12 lines, one of 8 leaves numbers 9 to 12 detached.
    for (const std::string& child : scene[kHolder].children()) scene[child].Detach();
    double bottom = 0;
    for (size_t n = 1; n <= lines.size(); ++n) {
      const std::string name = kTemplate + ("_" + std::to_string(n));
      const Obj line = scene.Exists(name)
                           ? scene[name].AttachTo(kHolder)
                           : scene.Clone(kTemplate, "_" + std::to_string(n), kHolder);
      // The text is set before the height is measured, as the next paragraph starts where this one
      // ends.
      line.SetRawText(lines[n - 1]).SetY(bottom);
      bottom += common().GetObjectDrawSize(name).y;
    }
    column_height_ = bottom + kColumnEnd;
    scene[kHolder].SetY(0);

    std::string title = engine.strings.Get("str_" + port.reader_type + "_title");
    // The unsigned char matters: toupper is undefined for a negative char, which bytes beyond
    // ASCII can be.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
    scene["txt_dialog_privacy_title"].SetRawText(title);

    // The track's last row ends at the foot of the view.
    FrameGridSet(scene, "dialog_privacy_scroll", {.size = {24, kViewHeight}, .corner = {12, 30}});
    scene["grd_dialog_privacy_scroll"].SetInputRect(std::nullopt);
    PlaceKnob(kKnobTop);

    scene[kDragSurface]
        .OnDown([this] { BeginDrag(); })
        .OnDrag([this] { DragProcess(); })
        .OnDrop([this] { EndDrag(); });
    scene[kKnobHit]
        .OnDown([this] { BeginScrollDrag(); })
        .OnDrag([this] { DragScrollProcess(); })
        .OnDrop([this] { EndScrollDrag(); });
  }

  void ButtonMouseDown(const std::string&, const std::string&) override { Close(); }

  void Close() override {
    engine.platform.SetDragMode(true);
    scene["spr_dialog_privacy_back"].SetAlp(0);
    Dialog::Close();
  }

 private:
  // The column's highest position, with its end at the foot of the view: a height of 1130 gives
  // -600. A column shorter than the view gives a positive value, and the clamp in DragProcess then
  // holds the text at 0.
  double BottomPosition() const { return kViewHeight - column_height_; }
  double ScrollableHeight() const { return column_height_ - kViewHeight; }

  void BeginDrag() { last_y_ = engine.input.pointer().y; }
  void EndDrag() { DragProcess(); }

  // The knob's own drag brings its steps, which move the text the other way.
  void BeginScrollDrag() { BeginDrag(); }
  void DragScrollProcess() {
    knob_dragged_ = true;
    DragProcess();
  }
  void EndScrollDrag() {
    // The last step is taken before the flag falls, so it is still scaled as a move of the knob.
    DragProcess();
    knob_dragged_ = false;
  }

  // Moves the column by the pointer's step since the last call, keeps it between BottomPosition
  // and 0, and sets the knob to match. With a height of 1130, dragging the text up by 150 gives
  // -150, a quarter of the way, and the knob goes to 22 + 498 * 0.25 = 146.5. Dragging the knob
  // down by 53 is scaled by -600 / 530 and moves the text by -60.
  void DragProcess() {
    const double y = engine.input.pointer().y;
    double delta = y - last_y_;
    if (knob_dragged_) delta *= -1 * ScrollableHeight() / kViewHeight;
    const Obj holder = scene[kHolder];
    const double moved = std::min(std::max(holder.pos().y + delta, BottomPosition()), 0.0);
    holder.SetY(moved);
    last_y_ = y;
    // A column exactly as high as the view would divide by zero here.
    const double part = BottomPosition() == 0 ? 0 : moved / BottomPosition();
    PlaceKnob(kKnobTop + (kKnobBottom - kKnobTop) * part);
  }

  void PlaceKnob(double y) {
    scene[kKnob].SetY(y);
    scene[kKnobHit].SetY(y);
  }

  double column_height_ = kColumnEnd;
  double last_y_ = 0;
  bool knob_dragged_ = false;
};

}  // namespace

std::unique_ptr<Dialog> MakeReader(PortDialogs& port) { return std::make_unique<Reader>(port); }

}  // namespace ashenveil
