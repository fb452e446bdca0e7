// The panel's event and room lists, and the console's on-screen keyboard.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/developer/panel/cheater.h"
#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/pointer_shapes.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double kRowHeight = 17;
constexpr double kLabelSize = 13;
constexpr double kLabelMargin = 3;  // on each side of a label, within its record
// A label may shrink to four fifths of its size; FitLabel cuts the text of a longer one rather
// than going below this.
constexpr double kLeastLabelScale = 0.8;

// The lists' colours: parchment, sage, rose, plum and teal, with dark wood for the places'
// openings.
constexpr Color kParchment{0.93, 0.87, 0.74};
constexpr Color kDarkWood{0.22, 0.14, 0.08};
constexpr Color kDarkInk{0.17, 0.10, 0.05};
constexpr Color kLightInk{0.95, 0.87, 0.69};
constexpr int kKeyRows = 4;
// How many keys stand in each row. The label tables are eleven wide for all rows, so the entries
// beyond these counts are padding that KeyboardUpdate does not read.
constexpr std::array<int, kKeyRows> kKeysInRow{11, 9, 9, 4};

// The labels of the keys by layout and shift, row by row; "zz" leaves a key as it is.
using KeyTable = std::array<std::array<const char*, 11>, kKeyRows>;
// The entries follow the key positions that InitKeyboard wires up: the eleventh of row 1, the
// ninth of row 3 and the first and third of row 4 are "zz", because those keys act instead of
// typing and keep their own labels.
constexpr KeyTable kLettersUsual{{
    {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "zz"},
    {"a", "s", "d", "f", "g", "h", "j", "k", "l", "zz", "zz"},
    {"shift", "z", "x", "c", "v", "b", "n", "m", "zz", "zz", "zz"},
    {"zz", ",", "zz", ".", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
}};
constexpr KeyTable kLettersShift{{
    {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "zz"},
    {"A", "S", "D", "F", "G", "H", "J", "K", "L", "zz", "zz"},
    {"shift", "Z", "X", "C", "V", "B", "N", "M", "zz", "zz", "zz"},
    {"zz", ",", "zz", ".", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
}};
constexpr KeyTable kDigitsUsual{{
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "zz"},
    {"#", "/", "{", "}", "(", ")", "*", ":", "\"", "zz", "zz"},
    {"shift", "[", "]", "+", "=", "-", "_", ";", "zz", "zz", "zz"},
    {"zz", ",", "zz", ".", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
}};
// Mostly "zz", so shift on the digits changes just two symbol keys and the rest keep the labels of
// kDigitsUsual. That relies on the unshifted digits having been written first, which Switch does
// by clearing the shift before it updates.
constexpr KeyTable kDigitsShift{{
    {"zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
    {"zz", "\\", "zz", "zz", "zz", "zz", "zz", "zz", "'", "zz", "zz"},
    {"shift", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
    {"zz", ",", "zz", ".", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
}};

// Takes `by` off the channels that exceed it. The others drop to 0 or stay as they are, by the
// flag: kDarkWood lowered by 0.3 without zeroing is unchanged, as its largest channel is 0.22,
// while lowered by 0.2 with zeroing it becomes {0.02, 0, 0}.
Color Lowered(Color color, double by, bool zero_the_rest) {
  const auto lower = [&](double channel) {
    return channel > by ? channel - by : (zero_the_rest ? 0 : channel);
  };
  return {lower(color.r), lower(color.g), lower(color.b)};
}

// Rows and positions count from 1 here, while the tables are indexed from 0.
std::string KeyName(const char* kind, int row, int position) {
  return fmt::format("{}_cheater_console_keyboard_keys_{}_{}", kind, row, position);
}

}  // namespace

// The stem shared by the objects of one record. CreateRecord, ShowList and ProgressMouseOver put
// "spr_", "txt_" or "obj_" before it and must agree on it.
std::string Cheater::ListName(const std::string& type, int n) const {
  return fmt::format("cheater_{}_{}", type, n);
}

// Picks the colour by the first four characters, underscore included, and falls back to parchment
// for other names. A done event is darkened: parchment goes from {0.93, 0.87, 0.74} to {0.63,
// 0.57, 0.44}.
Color Cheater::ProgressColor(const std::string& event, bool done) const {
  const std::string head = event.substr(0, 4);
  Color color = kParchment;
  if (head == "use_") color = {0.89, 0.74, 0.66};
  if (head == "get_") color = {0.77, 0.83, 0.64};
  if (head == "opn_") color = kDarkWood;
  if (head == "win_") color = {0.71, 0.55, 0.70};
  if (head == "dlg_") color = {0.56, 0.72, 0.69};
  return done ? Lowered(color, 0.3, false) : color;
}

namespace {

// Fits a label into its record: shrunk a little, then cut short with an ellipsis.
void FitLabel(const Obj& label, const std::string& text, double width) {
  // Records are reused by later listings, so the scale left by an earlier text has to be undone
  // before the new one is measured.
  label.SetScale(1).SetRawText(text);
  const double full = label.draw_width();
  if (full <= width) return;
  // With a width of 100, a label 110 wide would still fit at 0.8 (88), so it is scaled to 100 /
  // 110, about 0.91. One 130 wide would need 104 at 0.8 and goes on to be cut.
  if (full * kLeastLabelScale <= width) {
    label.SetScale(width / full);
    return;
  }
  label.SetScale(kLeastLabelScale);
  std::string cut = text;
  // Drops one byte at a time until text and ellipsis fit at the least scale. It stops at one
  // remaining byte even if that is still too wide, so the label does not end up empty.
  while (cut.size() > 1) {
    cut.pop_back();
    label.SetRawText(cut + "\u2026");
    if (label.draw_width() * kLeastLabelScale <= width) return;
  }
}

}  // namespace

// Columns count from 1 and sit side by side in the list's holder, the first at x 0. A column that
// DetachColumn took out still exists, and is put back here with the records it holds.
void Cheater::CreateColumn(const std::string& type, int counter) {
  const std::string name = fmt::format("cheater_{}_column_{}", type, counter);
  if (!scene.Exists(name)) scene.Create(name, Kind::kHolder);
  scene[name].SetX(RECORD_WIDTH * (counter - 1)).AttachTo("cheater_" + type + "_names");
}

// Takes the column out of view without deleting it; a column that was not made yet is passed over.
void Cheater::DetachColumn(const std::string& type, int number) {
  const std::string name = fmt::format("cheater_{}_column_{}", type, number);
  if (scene.Exists(name)) scene[name].Detach();
}

// Input goes with visibility, so that a hidden arrow cannot be pressed and MoveList is not asked
// for a column beyond either end.
void Cheater::SetArrow(const std::string& side, const std::string& type, bool shown) {
  scene[fmt::format("obj_cheater_{}_arrow_{}", type, side)].SetVisible(shown).SetInput(shown);
}

// The letters before an event's name: "M" where its item is used, or made up, in several places,
// and "D" for an action inside a complex item; a frame marks the pick-up of a complex item.
std::string Cheater::Marks(const std::string& event, int& letters, bool& frame) const {
  // Both results are cleared first, because an event without a hint returns early and the caller
  // reads them regardless.
  letters = 0;
  frame = false;
  const HintRecord* hint = session.progress.FindHint(event);
  if (!hint) return "";
  const auto& hints = session.progress.hint();
  std::string marks;
  if (!hint->inv_obj.empty()) {
    // The count includes the event's own hint, so two or more means that another event uses the
    // same item.
    const auto uses = std::ranges::count_if(
        hints, [&](const auto& entry) { return entry.second.inv_obj == hint->inv_obj; });
    if (uses >= 2) marks = "M" + marks, ++letters;
  } else if (event.starts_with("get") && NumberFromString(event)) {
    // Strips the trailing number to find the item that the pieces make up: "get_key2" gives the
    // stem "get_key" and the item "inv_key".
    std::string stem = event;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    const std::string item = "inv" + stem.substr(3);
    const bool named = std::ranges::any_of(hints, [&](const auto& entry) {
      const HintRecord& other = entry.second;
      return other.inv_obj == item || other.get_obj == item || other.use_place == item ||
             other.zz == item || other.zz_gate == item;
    });
    // Counts the events that share the stem once their numbers are stripped. The mark needs two
    // such pieces and also some hint that names the whole item.
    const auto pieces = std::ranges::count_if(hints, [&](const auto& entry) {
      std::string key = entry.first;
      while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
      return key == stem;
    });
    if (named && pieces >= 2) marks = "M" + marks, ++letters;
  }
  // Put in front of what is there, so an event with both marks reads "DM" and `letters` is 2.
  if (hint->room == "inv_complex_inv") marks = "D" + marks, ++letters;
  // The frame needs a name of exactly two parts, "get" and the item, and an object in the scene
  // for that complex item.
  const std::vector<std::string> parts = StringDivide(event);
  frame = parts.size() == 2 && parts[0] == "get" && scene.Exists("inv_complex_" + parts[1]);
  return marks;
}

// Builds the objects of a record the first time its number is needed and refills them afterwards.
// The number is a place in the listing, not an event, so whatever depends on the entry is set
// again on each call, below the creation block.
void Cheater::CreateRecord(const Record& record) {
  const std::string base = ListName(record.type, record.obj_num);
  // These handles may stand for objects that do not exist yet; their names are then used to create
  // them.
  const Obj back = scene.Maybe("spr_" + base);
  const Obj label = scene.Maybe("txt_" + base);
  // The row within its column, from 0. With 35 rows to a column, record 36 in column 2 gives 35 -
  // 35 = 0, the top row.
  const int row = (record.obj_num - 1) - LINE_MAX_COUNT * (record.column - 1);
  if (!back.Exists()) {
    const std::string plain = scene["spr_cheater_editor_back"].props().res;
    scene.Create(label.name(), Kind::kText)
        .SetTextStyle({.size = kLabelSize, .align = Align::kStart})
        .SetInput(false);
    // A hair short of the row, so that a thin seam parts one record from the next.
    scene.Create(back.name(), Kind::kSprite)
        .SetRes(plain)
        .SetScale({RECORD_WIDTH / 2.0 - 0.5, kRowHeight / 2 - 0.5});
    // The mark bar and the frame are children of the back, so they move, attach and detach with
    // it. They take no input, which leaves the pointer to the back's handlers.
    const Obj bar = scene.Create("spr_" + base + "_dm", Kind::kSprite, back.name());
    bar.SetRes(plain).SetColor({0.62, 0.58, 0.78}).SetInput(false);
    const Obj frame = scene.Create("obj_" + base + "_complex", Kind::kHolder, back.name());
    frame.SetInput(false);
    // One side of the frame in the back's own units, where the back runs from -1 to 1: the lower
    // strip at 0.85 with a half height of 0.15 ends exactly at the edge.
    struct Strip {
      const char* side;
      Vec at;
      Vec scale;
    };
    for (const Strip& strip :
         {Strip{"d", {0, 0.85}, {1, 0.15}}, Strip{"u", {0, -0.85}, {1, 0.15}},
          Strip{"r", {0.98, 0}, {0.02, 0.9}}, Strip{"l", {-0.98, 0}, {0.02, 0.9}}}) {
      scene.Create("spr_" + base + "_complex_" + strip.side, Kind::kSprite, frame.name())
          .SetRes(plain)
          .SetColor(kDarkWood)
          .SetPos(strip.at)
          .SetScale(strip.scale)
          .SetInput(false);
    }
  }
  int letters = 0;
  bool frame = false;
  const std::string marks = record.type == "progress" ? Marks(record.text, letters, frame) : "";
  label.SetPos({-RECORD_WIDTH / 2.0 + kLabelMargin, kRowHeight * row})
      .SetTextColor(record.text_color);
  FitLabel(label, marks + record.text, RECORD_WIDTH - 2 * kLabelMargin);
  // The handlers are set again along with the colour, since the same record may now stand for
  // another event or room.
  back.SetPos({0, kRowHeight * row})
      .SetColor(record.back_color)
      .SetAlp(1)
      .OnDown(record.event_mdown)
      .OnEnter(record.event_menter)
      .OnLeave(record.event_mleave);
  const Obj bar = scene["spr_" + base + "_dm"];
  if (letters > 0) {
    // Widens the bar under the marks while its left end stays almost put. One letter gives a
    // centre of -0.93 and a half width of 0.048, so it starts near -0.98; two give -0.88 and
    // 0.095, starting near the same place.
    bar.SetAlp(1).SetX(-0.98 + 0.05 * letters).SetScale({letters / 21.0, 1});
  } else {
    bar.SetAlp(0);
  }
  scene["obj_" + base + "_complex"].SetAlp(frame ? 1 : 0);
  const std::string column = fmt::format("cheater_{}_column_{}", record.type, record.column);
  // Attaching comes last and needs the column to exist, which ShowList sees to at the first row of
  // each column. It also brings back a record that a shorter listing had detached.
  back.AttachTo(column);
  label.AttachTo(column);
}

// Lists a chapter's events or rooms, 35 to a column and five columns in view.
void Cheater::ShowList(const std::string& type, std::optional<int> shift) {
  // The number of columns scrolled past, kept between calls. MoveList changes it before calling
  // here, and ProgressMouseOver reads it.
  int& shifted = type == "progress" ? column_.progress : column_.room;
  // Without a shift the list starts afresh from its first column. Further columns left by earlier
  // scrolling are detached, and those that are still needed return through CreateColumn.
  if (!shift) {
    shifted = 0;
    SetArrow("left", type, false);
    scene["cheater_" + type + "_names"].SetX(0);
    for (int number = COLUMN_MAX_COUNT;
         scene.Exists(fmt::format("cheater_{}_column_{}", type, number)); ++number) {
      DetachColumn(type, number);
    }
  }
  const int k = shift.value_or(0);
  // The span of records in view, counted from 1. With 35 rows and five columns, a shift of 0
  // covers 1 to 175 and a shift of 1 covers 36 to 210.
  const int first = LINE_MAX_COUNT * k + 1;
  const int last = LINE_MAX_COUNT * (k + COLUMN_MAX_COUNT);
  const ProgressRecord& progress = GetGlobalProgress();

  // `position` can differ from the record's number. With the second event done and hidden, the
  // third becomes record 2 but keeps position 3, and a click needs the latter.
  struct Entry {
    std::string name;
    int position;  // in the chapter's list, from 1
    bool done;
  };
  std::vector<Entry> entries;
  if (type == "progress") {
    const std::vector<std::string>& names = GetProgressNames();
    for (size_t i = 0; i < names.size(); ++i) {
      const EventRecord* record = progress.FindEvent(names[i]);
      const bool done = record && record->done;
      if (is_show_done || !done) entries.push_back({names[i], static_cast<int>(i) + 1, done});
    }
  } else {
    const auto& rooms = session.level.room_names;
    for (size_t i = 0; i < rooms.size(); ++i) {
      entries.push_back({rooms[i].name, static_cast<int>(i) + 1, false});
    }
  }

  bool more = false;
  // One step beyond `last` is enough to know that the right arrow is needed; exactly 175 entries
  // in the first view leave it hidden.
  for (int n = first; n <= static_cast<int>(entries.size()); ++n) {
    if (n > last) {
      more = true;
      break;
    }
    const Entry& entry = entries[n - 1];
    // Rounds up: record 35 gives 69 / 35 = 1 and record 36 gives 70 / 35 = 2.
    const int column = (n + LINE_MAX_COUNT - 1) / LINE_MAX_COUNT;
    if ((n - 1) % LINE_MAX_COUNT == 0) CreateColumn(type, column);
    Record record{.obj_num = n, .type = type, .column = column, .text = entry.name};
    if (type == "progress") {
      record.back_color = ProgressColor(entry.name, entry.done);
      record.text_color = entry.name.starts_with("opn_") ? kLightInk : kDarkInk;
      // Lets ProgressMouseOver find the event behind a record's number.
      listed_events_[n] = entry.name;
      const int position = entry.position;
      // The handlers outlive `entries`, so they capture copies. A click plays from the position
      // that ProgressFindPosition() gives at that moment up to this one.
      record.event_mdown = [this, position] {
        ProgressExecute(ProgressFindPosition(), position);
        ButtonDown("progress");
      };
      record.event_menter = [this, n] { ProgressMouseOver(n, 0); };
      record.event_mleave = [this, n] { ProgressMouseOver(n, 1); };
    } else {
      const std::string prefix = GetObjectPrefix(entry.name);
      record.back_color = prefix == "ho"   ? Color{0.90, 0.80, 0.55}
                          : prefix == "mg" ? Color{0.71, 0.55, 0.70}
                                           : Color{0.89, 0.74, 0.66};
      record.text_color = kDarkInk;
      const std::string room = entry.name;
      record.event_mdown = [this, room] {
        session.navigation.GotoRoom(room);
        ButtonDown("room");
      };
      const std::string number = std::to_string(n);
      record.event_menter = [this, number] { ButtonMouseEnter("room", number); };
      record.event_mleave = [this, number] { ButtonMouseLeave("room", number); };
    }
    CreateRecord(record);
  }
  SetArrow("right", type, more);

  if (type == "progress" && !is_show_done) {
    const std::vector<std::string>& names = GetProgressNames();
    column_.done_amount = static_cast<int>(std::ranges::count_if(names, [&](const auto& event) {
      const EventRecord* record = progress.FindEvent(event);
      return record && record->done;
    }));
  }
  // Records left over from a longer listing vanish.
  const int made = static_cast<int>(entries.size());
  // The highest record number left on show by earlier calls for this list type, which tells what
  // to clear when a listing gets shorter. After 60 records a listing of 40 detaches 41 to 60 and
  // stores 40.
  int& previous = shown_records_[type];
  if (!more) {
    for (int n = made + 1; n <= previous; ++n) {
      scene.Maybe("spr_" + ListName(type, n)).Detach();
      scene.Maybe("txt_" + ListName(type, n)).Detach();
    }
  }
  previous = std::max(previous, std::min(made, last));
  if (!more) previous = std::min(made, last);
}

void Cheater::ShowProgress(std::optional<int> shift) { ShowList("progress", shift); }

void Cheater::ShowRooms(std::optional<int> shift) { ShowList("room", shift); }

void Cheater::MoveList(const std::string& side, const std::string& type) {
  int& shift = type == "progress" ? column_.progress : column_.room;
  shift += side == "right" ? 1 : -1;
  ShowList(type, shift);
  scene["cheater_" + type + "_names"].SetX(-RECORD_WIDTH * shift);
  // Drops the column that has just left the view. Going right from 0 to 1 shows columns 2 to 6 and
  // drops column 1; going left again drops column 6.
  DetachColumn(type, side == "right" ? shift : shift + COLUMN_MAX_COUNT + 1);
  SetArrow("left", type, shift != 0);
}

void Cheater::ProgressCheckDown() {
  // Hiding or showing done events renumbers the records, so the list is built again from its first
  // column. The label names what the next click will do.
  is_show_done = !is_show_done;
  scene["txt_cheater_progress_check"].SetRawText(is_show_done ? "hide done" : "show done");
  ShowProgress();
}

// Shows which stretch of the story a click would play.
void Cheater::ProgressMouseOver(int number, int state) {
  engine.display.SetCursor(state == 0 ? CURSOR_HAND : CURSOR_DEFAULT);
  const ProgressRecord& progress = GetGlobalProgress();
  // Runs from the first record in view to the one under the pointer. State 0 is entering and
  // darkens them; any other state works the colours out afresh, so no earlier colour has to be
  // stored.
  for (int n = LINE_MAX_COUNT * column_.progress + 1; n <= number; ++n) {
    const Obj back = scene.Maybe("spr_" + ListName("progress", n));
    const auto listed = listed_events_.find(n);
    if (!back.Exists() || listed == listed_events_.end()) continue;
    const std::string& event = listed->second;
    const EventRecord* record = progress.FindEvent(event);
    const Color colour = ProgressColor(event, record && record->done);
    back.SetColor(state == 0 ? Lowered(colour, 0.2, true) : colour);
  }
  const auto hovered = listed_events_.find(number);
  scene["txt_cheater_progress_hover"].SetRawText(
      state == 0 && hovered != listed_events_.end() ? hovered->second : "");
  // The arrow back warms to a deeper gold while a click would play a stretch.
  const double blue = state == 0 ? 0.35 : 1;
  scene["spr_cheater_progress_arrow_left"].Set(Channel::kColorB, {blue, blue});
}

void Cheater::InitKeyboard() {
  // Gives all keys the typing handler and the hover tint. The keys with a task of their own get
  // their handlers after the loop, which would otherwise set the typing one over them.
  for (int row = 1; row <= kKeyRows; ++row) {
    for (int position = 1; position <= kKeysInRow[row - 1]; ++position) {
      const std::string at = fmt::format("{}_{}", row, position);
      const Obj key = scene[KeyName("spr", row, position)];
      key.OnDown([this, at] { KeyDown(at); })
          .OnEnter([this, key] {
            engine.display.SetCursor(CURSOR_HAND);
            key.Set(Channel::kColorR, {0, 0});
          })
          .OnLeave([this, key] {
            engine.display.SetCursor(CURSOR_DEFAULT);
            key.Set(Channel::kColorR, {1, 1});
          });
    }
  }
  scene[KeyName("spr", 1, 11)].OnDown([this] { Backspace(); });
  scene[KeyName("spr", 3, 1)].OnDown([this] { ShiftDown(); });
  // The confirming key runs the console line first and then toggles the keyboard, which hides it
  // as it is open.
  scene[KeyName("spr", 3, 9)].OnDown([this] {
    ConsoleDown();
    KeyboardButtonDown();
  });
  scene[KeyName("spr", 4, 1)].OnDown([this] { Switch(); });
  scene[KeyName("spr", 4, 3)].OnDown([this] { Space(); });
}

void Cheater::KeyboardButtonDown() {
  const Obj keys = scene["cheater_console_keyboard_keys"];
  const bool shown = !keys.visible();
  keys.SetVisible(shown).SetInput(shown);
  // Opening starts from unshifted letters whatever was left at the last closing; the labels are
  // written just when the keys are shown.
  keyboard_layout_ = "abc";
  keyboard_shift_ = false;
  if (shown) KeyboardUpdate();
}

void Cheater::KeyboardUpdate() {
  const KeyTable& table = keyboard_layout_ == "abc"
                              ? (keyboard_shift_ ? kLettersShift : kLettersUsual)
                              : (keyboard_shift_ ? kDigitsShift : kDigitsUsual);
  for (int row = 1; row <= kKeyRows; ++row) {
    for (int position = 1; position <= kKeysInRow[row - 1]; ++position) {
      const std::string entry = table[row - 1][position - 1];
      if (entry != "zz") scene[KeyName("txt", row, position)].SetRawText(entry);
    }
  }
}

void Cheater::ShiftDown() {
  keyboard_shift_ = !keyboard_shift_;
  KeyboardUpdate();
}

void Cheater::Switch() {
  // Has to come before the layout changes: the key shows the layout being left, which is the one a
  // further press returns to.
  scene[KeyName("txt", 4, 1)].SetRawText(keyboard_layout_);
  keyboard_layout_ = keyboard_layout_ == "abc" ? "123" : "abc";
  keyboard_shift_ = false;
  KeyboardUpdate();
}

void Cheater::KeyDown(const std::string& position, std::optional<std::string> symbol) {
  const Obj field = scene["ted_cheater_execute"];
  // The key's label is its character, so KeyboardUpdate decides what gets typed. value_or()
  // evaluates its argument in any case, so the label at `position` is looked up even when a symbol
  // is passed.
  const std::string typed =
      symbol.value_or(scene["txt_cheater_console_keyboard_keys_" + position].ShownText());
  field.SetRawText(field.ShownText() + typed);
  // Shift holds for one character and then releases itself.
  if (keyboard_shift_) ShiftDown();
}

void Cheater::Backspace() {
  const Obj field = scene["ted_cheater_execute"];
  std::string text = field.ShownText();
  // pop_back() on an empty string is undefined, hence the test.
  if (!text.empty()) text.pop_back();
  field.SetRawText(text);
}

}  // namespace ashenveil
