/*
 * Runs the phone's developer panel: its buttons arrive as engine actions, mostly as a word that
 * CheIOS_Cheater looks up and carries out. Lists of events, rooms and tools are all built by
 * CheIOS_list_update from names paired with callbacks. A tap on a row runs its callback and then
 * CheIOS_clk, which closes the list unless the callback has set list_double_click to keep it open
 * for a further list. Init has to come first, since it loads the scene the other methods reach
 * into and creates the marker that the actions check. The event list can also be searched with the
 * panel's keyboard, and the trace can be gathered into a log window.
 */
#include "game/developer/phone_panel/cheater_ios.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/developer/story_marks.h"
#include "game/interface/achievements/achievements.h"
#include "game/interface/achievements/collectibles.h"
#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/interface.h"
#include "game/rules/port.h"
#include "game/rules/progress.h"
#include "game/rules/sounds.h"
#include "game/session.h"
#include "game/shell/event_queue.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kWindow[] = "wnd_dialog_cheater";
constexpr char kColumn[] = "wnd_dialog_cheater_button";
constexpr char kListPanel[] = "obj_dialog_cheater_list_full";
constexpr char kList[] = "obj_dialog_cheater_list";
constexpr char kKeyboard[] = "obj_dialog_cheater_keyboard";
constexpr char kReadout[] = "obj_cheater_fps_object";
constexpr double kRowHeight = 32;
constexpr double kListTop = -233;
// Up to this many rows fit without scrolling, and CheIOS_list_update then hides the scroll bar.
constexpr int kRowsInView = 16;
constexpr double kKnobTravel = 474;
constexpr int kLongestSearch = 15;
constexpr size_t kLongestLog = 5000;
// The log's scroll works on the pointer's own y between these two values, a span of 581 that the
// knob follows one to one from kLogKnobTop.
constexpr double kLogTop = 135;
constexpr double kLogBottom = 716;
constexpr double kLogKnobTop = -276;
constexpr char kProfileName[] = "Cheater";
constexpr char kKeySound[] = "reserved/aud_click_menu";

// One command of the panel: the word the scene sends, the button that blinks in answer, and for a
// level key the code passed on in the event. A key of 0 means that the word has a branch of its
// own in CheIOS_Cheater.
struct Word {
  const char* word;
  const char* button;
  int key = 0;  // of a level key
};
constexpr std::array kWords{
    Word{"hint", "wnd_dialog_cheater_hint"},         Word{"next", "wnd_dialog_cheater_next"},
    Word{"visible", "spr_dialog_cheater_visible"},   Word{"level1", "wnd_dialog_cheater_f1", 112},
    Word{"level2", "wnd_dialog_cheater_f2", 113},    Word{"level3", "wnd_dialog_cheater_f3", 114},
    Word{"level4", "wnd_dialog_cheater_f4", 115},    Word{"levelscr", "wnd_dialog_cheater_f5", 116},
    Word{"levelalt", "wnd_dialog_cheater_f6", 117},  Word{"rooms", "wnd_dialog_cheater_rooms"},
    Word{"progress", "wnd_dialog_cheater_progress"}, Word{"finish", "wnd_dialog_cheater_finish"},
    Word{"drag1", "wnd_dialog_cheater_drag1"},       Word{"drag0", "wnd_dialog_cheater_drag0"},
    Word{"fps", "wnd_dialog_cheater_fps"},
};
// What the column greys while the menu's rooms are shown.
constexpr std::array kStoryButtons{"wnd_dialog_cheater_hint", "wnd_dialog_cheater_next",
                                   "wnd_dialog_cheater_rooms", "wnd_dialog_cheater_progress",
                                   "wnd_dialog_cheater_fps"};
constexpr std::array kMenuRooms{"rm_menu", "rm_sequel", "rm_extra", "rm_intro"};

constexpr std::array kSingleAchievements{
    "ho_complete_task_3", "ho_complete_task_5",  "ho_complete_task_10", "ho_less_1min",
    "ho_more_10min",      "ho_without_hint_all", "mg_without_skip_all", "coll_all",
    "puzz_all",           "mg_less_1min",        "sgm_wingame"};
// Kept in rising order, because GrantTiers stores the last one as the counter's value.
constexpr std::array kTiers{1, 3, 5, 10};

// Hide and Reveal switch the same four properties in opposite ways, so what one puts away the
// other brings back whole.
void Hide(const Obj& object) { object.SetAlp(0).SetInput(false).SetActive(false).Hide(); }
void Reveal(const Obj& object) { object.SetAlp(1).SetInput(true).SetActive(true).Show(); }

// An empty part is found in any text, so an empty search matches all rows.
bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

CheaterIos::CheaterIos(Session& owner) : session(owner), engine(owner.engine), scene(owner.scene) {}

// The sink set by init_log_switch captures this panel, so it must not stay in the trace after the
// panel is gone.
CheaterIos::~CheaterIos() {
  if (restore_trace_) engine.trace.SetSink(*restore_trace_);
}

// Tells whether the marker made by Init is still in the scene. The actions ask this before they
// run anything.
bool CheaterIos::Alive() const { return scene.Exists(life_marker_); }

void CheaterIos::Init() {
  engine.trace.Info("cheater IOS");
  // The marker goes in before AddActions, as the actions do nothing without it. The fresh name
  // keeps it apart from the marker of another panel.
  life_marker_ = scene.FreshName("cheater_ios_life_");
  scene.Create(life_marker_, Kind::kHolder);
  scene.Load("assets/developer/phone_panel");
  AddActions();
  const Obj window = scene[kWindow];
  window.AttachTo(kx_interface_internal).SetZ(9990).SetInput(true).SetAlp(1).SetPos({0, 0});
  // The engine scales the field to every screen alike, Android's too: the window keeps scale 1.
  scene[kColumn].SetAlp(0).SetInput(false);
  Hide(scene[kListPanel]);
  Hide(scene[kKeyboard]);
  scene[kReadout].Hide();
}

// The panel's scene names its operations as actions.
void CheaterIos::AddActions() {
  Actions& actions = engine.actions;
  // Wraps the operations that take no argument in the check for life. The two that read an
  // argument are added by hand above the rest, with the same check.
  const auto add = [this, &actions](const std::string& name, std::function<void()> run) {
    actions.Add("cheater_ios." + name, [this, run](const Value&) {
      if (Alive()) run();
    });
  };
  actions.Add("cheater_ios.CheIOS_Cheater", [this](const Value& args) {
    if (Alive()) CheIOS_Cheater(args.At(0).AsString());
  });
  actions.Add("cheater_ios.CheIOS_ButtonTap", [this](const Value& args) {
    if (Alive()) CheIOS_ButtonTap(args.At(0).AsString());
  });
  add("hightlight", [this] { hightlight(); });
  add("CheIOS_fpsChange", [this] { CheIOS_fpsChange(); });
  add("CheIOS_ProgressMenuShow", [this] { CheIOS_ProgressMenuShow(); });
  add("CheIOS_OptionsMenuShow", [this] { CheIOS_OptionsMenuShow(); });
  add("CheIOS_drag", [this] { CheIOS_drag(); });
  // Letting go of the knob needs no work, since CheIOS_drag has already moved the list along with
  // it.
  add("CheIOS_dragdrop", [] {});
  add("CheIOS_BackspaceTap", [this] { CheIOS_BackspaceTap(); });
  add("CheIOS_LogShow", [this] { CheIOS_LogShow(); });
  add("CheIOS_LogHide", [this] { CheIOS_LogHide(); });
  add("CheIOS_LogScrollDrag", [this] { CheIOS_LogScrollDrag(); });
  add("CheIOS_LogScrollDragDrop", [this] { CheIOS_LogScrollDragDrop(); });
}

void CheaterIos::Blink(const std::string& button) {
  scene[button].Animate(
      Channel::kAlp, {{0, Ease::kLinear, 1}, {0.2, Ease::kLinear, 0.5}, {0.4, Ease::kLinear, 1}});
}

// Some words act before the table is consulted: "finish" and the two drag words do their work
// first, and the lookup then just makes their buttons blink. A word missing from the table ends at
// the lookup.
void CheaterIos::CheIOS_Cheater(const std::string& word) {
  ProgressRecord& std_progress = session.kx_global.Of(ProgressType::kStd);
  // Without a profile there is no saved game to mark won.
  if (word == "finish" && session.game.has_state()) {
    // Marks both the standard and the extended game as won.
    std_progress.common.gamewin = true;
    session.kx_global.Of(ProgressType::kExt).common.gamewin = true;
  }
  // One request serves both words; the comparison makes it true for "drag1" and false for "drag0".
  if (word == "drag1" || word == "drag0") engine.platform.Request("SetDragMode", word == "drag1");
  session.port.TapDown(0.1);
  const auto found = std::ranges::find(kWords, word, &Word::word);
  if (found == kWords.end()) return;
  Blink(found->button);

  if (found->key != 0) {
    // Level keys answer in a developer build alone. They need a profile, so one is made if there
    // is none, except when the profile list is damaged: then nothing is added or saved over it.
    if (!engine.developer) return;
    if (!session.game.profiles.current() && !session.game.profiles.list_damaged()) {
      session.game.AddProfile(kProfileName);
      session.game.SaveProfiles();
    }
    engine.bus.Send(Event_Level_CheatKeyPressed, Value::Map({{"key", found->key}}));
  } else if (word == "next") {
    // Plays exactly one event, the first undone. The test for a positive number covers a chapter
    // with no events.
    if (const int first = CheIOS_ProgressFind(true); first > 0) {
      CheIOS_ProgressExecute(first, first);
    }
  } else if (word == "hint") {
    // Existence is tested before visibility for both buttons. The hint button goes first, and the
    // skip button is tried if that one is absent or hidden.
    if (scene.Maybe("int_button_hint").Exists() && scene["int_button_hint"].visible()) {
      session.button_display.ButtonHintReload(0);
    } else if (scene.Maybe("int_button_skip").Exists() && scene["int_button_skip"].visible()) {
      session.button_display.ButtonSkipReload(0);
    }
  } else if (word == "visible") {
    // The readings, the log and the highlight label are brought up to date on closing as well as
    // on opening.
    CheIOS_fps();
    CheIOS_LogHide();
    hightlightUpdateState();
    const Obj column = scene[kColumn];
    // The column's alpha is set to 0 or 1 here and nowhere in between, so comparing with 1 is
    // exact.
    if (column.alp() == 1) {
      column.SetAlp(0).SetInput(false);
      CheIOS_clk();
    } else {
      scene["txt_dialog_cheater_fps"].SetRawText("Hide");
      column.SetAlp(1).SetInput(true);
      // An fps readout left on the window goes back into its holder in the column now that the
      // column is open.
      if (show_fps) {
        scene[kReadout].AttachTo("spr_dialog_cheater_fps_hold").SetX(0);
        scene["spr_dialog_cheater_back_check_fps"].SetY(0);
        scene["txt_dialog_cheater_fps_check"].SetY(0);
      }
      // In the menu's own rooms there is no story to act on. The menu never sets the logical
      // room, so the room shown stands in for it.
      std::string room = session.navigation.GetCurrentRoom();
      if (room.empty()) room = session.room.GetCurrent();
      const bool story = std::ranges::find(kMenuRooms, room) == kMenuRooms.end();
      // Input and shade change together, so that a grey button also ignores taps. Going back to
      // the story restores both.
      for (const char* button : kStoryButtons) {
        const double shade = story ? 1 : 0.5;
        scene[button].SetInput(story).SetColor({shade, shade, shade});
      }
    }
  } else if (word == "rooms") {
    if (session.level.is_inmenunow()) return;
    // The keyboard is hidden because the search works on event rows, and a list of rooms has none.
    CheIOS_room_update();
    Reveal(scene[kListPanel]);
    Hide(scene[kKeyboard]);
  } else if (word == "progress") {
    if (session.level.is_inmenunow()) return;
    ShowListPanel(true);
    CheIOS_progress_update();
  } else if (word == "fps") {
    CheIOS_fps();
    scene["txt_dialog_cheater_fps"].SetRawText("Show");
    // Whatever this call does to the flag, the lines below put the readout on the window and leave
    // show_fps true, so it stays in view when the column closes.
    CheIOS_fpsChange();
    scene[kReadout].Show().AttachTo(kWindow).SetX(947);
    scene["spr_dialog_cheater_back_check_fps"].SetY(30);
    scene["txt_dialog_cheater_fps_check"].SetY(30);
    show_fps = true;
  }
}

void CheaterIos::hightlight() {
  engine.trace.Info("hightlight");
  // The game is told by the event, while the flag here just remembers what the label should say;
  // the two are flipped together.
  engine.bus.Send(Event_Level_CheatKeyPressed, Value::Map({{"key", 9}}));
  hightlight_on = !hightlight_on;
  hightlightUpdateState();
}

void CheaterIos::hightlightUpdateState() {
  scene["txt_wnd_dialog_cheater_button_highlight"].SetRawText(hightlight_on ? "h on" : "h off");
}

void CheaterIos::CheIOS_fps() {
  std::string room = session.navigation.GetCurrentRoom();
  // The logical room can be empty, as in the menu; the room on show is used then. In the same way
  // an open complex item stands in for a missing sub-room.
  if (room.empty()) room = session.room.GetCurrent();
  scene["txt_dialog_cheater_room"].SetRawText(room);
  std::string sub = session.navigation.GetCurrentSubRoom();
  if (sub.empty()) sub = session.interface.GetCurrentComplexInv();
  scene["txt_dialog_cheater_sub"].Show().SetRawText(sub);
  if (!session.level.is_inmenunow() && session.game.has_state()) {
    // FirstUndone counts from 1, hence the - 1 for the vector. With nothing undone the text is
    // left as it was.
    if (const int first = FirstUndone(session); first > 0) {
      scene["txt_dialog_cheater_info_prog"].Show().SetRawText(
          session.level.progress_names[first - 1]);
    }
    const std::string chapter = ToString(session.kx_global.currentprogress);
    scene["txt_dialog_cheater_info_level"].Show().SetRawText("chapter " + chapter);
  } else {
    scene["txt_dialog_cheater_info_level"].Hide().SetRawText("");
  }
  CheIOS_checkFps();
}

void CheaterIos::CheIOS_checkFps() {
  const std::string rate = fmt::format("{}", engine.display.frames_per_second());
  scene["txt_dialog_cheater_fps_check"].SetRawText(rate.substr(0, 2));
  // Starts itself again every 0.1 seconds until CheIOS_fpsChange stops the timer.
  scene["tmr_dialog_cheater_fps"].StartTimer(0.1, [this] { CheIOS_checkFps(); });
}

void CheaterIos::CheIOS_fpsChange() {
  show_fps = !show_fps;
  // The readout is put away when it is switched off and the column is closed. With the column open
  // just the flag changes, as the readout then sits in the column's holder.
  if (!show_fps && scene[kColumn].alp() != 1) {
    scene["tmr_dialog_cheater_fps"].StopTimer();
    scene["txt_dialog_cheater_fps"].SetRawText("Show");
    scene[kReadout].AttachTo("spr_dialog_cheater_fps_hold").SetX(0);
    scene["spr_dialog_cheater_back_check_fps"].SetY(275);
    scene["txt_dialog_cheater_fps_check"].SetY(275);
  }
}

// Positions count from 1. When everything is done the last event's position is returned, which is
// 0 for an empty list. Without as_number the answer is 0.
int CheaterIos::CheIOS_ProgressFind(bool as_number) const {
  if (!as_number) return 0;
  const int first = FirstUndone(session);
  return first > 0 ? first : static_cast<int>(session.level.progress_names.size());
}

// Plays the undone events of a stretch through the game's own marking, then the handlers that
// wait for the room now entered.
void CheaterIos::CheIOS_ProgressExecute(std::optional<int> first, std::optional<int> last) {
  // A tap on an event that lies before the first undone one gives first > last and does nothing.
  if (session.level.is_inmenunow() || !first || !last || *first > *last) return;
  const int count = static_cast<int>(session.level.progress_names.size());
  // The stretch is clamped to the chapter: 0 to 60 in a chapter of 50 becomes 1 to 50. The current
  // room is read after the marking, because the marking may have moved the player.
  if (MarkUndone(session, std::max(*first, 1), std::min(*last, count))) {
    session.queue.CallRoomEventHandlers(session.navigation.GetCurrentRoom());
  }
}

// Passing false leaves the keyboard as it is; it does not hide it.
void CheaterIos::ShowListPanel(bool with_keyboard) {
  Reveal(scene[kListPanel]);
  if (with_keyboard) Reveal(scene[kKeyboard]);
}

// Builds the rows anew, deleting the former list first. The kind goes into the objects' names, and
// the exact kind "progress" also turns on the skipping of done events and the bookkeeping for the
// search.
void CheaterIos::CheIOS_list_update(const std::vector<Entry>& list, const std::string& kind) {
  scene.Maybe(kList).Delete();
  scene.Create(kList, Kind::kHolder, "obj_dialog_cheater_full").SetPos({0, kListTop});
  const ProgressRecord& progress = session.kx_global.Current();
  // Runs parallel to the list passed in: an index holds the row's name, or an empty string if the
  // event is done or the list is of another kind. Search depends on these indexes matching
  // progress_names.
  progress_rows_.assign(list.size(), "");
  const std::string back = scene["spr_dialog_cheater_row_back"].props().res;
  int shown = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Entry& entry = list[i];
    if (kind == "progress") {
      const EventRecord* record = progress.FindEvent(entry.name);
      if (record && record->done) continue;
    }
    // Rows are placed by `shown` and named by the index. If the first event is done, the second is
    // named with a 2 but sits at y 0, so done events leave no gaps.
    ++shown;
    const std::string suffix = fmt::format("{}_{}", kind, i + 1);
    const Obj row = scene.Create("obj_dialog_cheater_" + suffix, Kind::kHolder, kList);
    row.SetPos({0, kRowHeight * shown - kRowHeight});
    if (kind == "progress") progress_rows_[i] = row.name();
    const Obj sprite = scene.Create("spr_dialog_cheater_" + suffix, Kind::kSprite, row.name());
    sprite.SetRes(back);
    const Obj text = scene.Create("txt_dialog_cheater_" + suffix, Kind::kText, row.name());
    text.SetTextStyle(
            {.font = Font::kBold, .size = 17, .color = {0.17, 0.1, 0.05}, .align = Align::kStart})
        .SetRawText(entry.name)
        .SetPos({-110, 0})
        .SetZ(1)
        .SetInput(false);
    // Copied because the list passed in is gone by the time of the tap. CheIOS_clk has to come
    // after the callback, which may set list_double_click to keep the panel open.
    const Callback tap = entry.callFunc;
    sprite.OnDown([this, tap] {
      if (tap) tap();
      CheIOS_clk();
    });
    // Every other row is shaded a little, no further than its coloured names stay legible on it.
    if (shown % 2 == 0) sprite.SetColor({0.82, 0.78, 0.72});
    const std::string& name = entry.name;
    if (Contains(name, "win_")) sprite.SetColor({1, 0.7, 0.7});
    if (name == "TestFirebaseCrashlytics") {
      sprite.SetColor({1, 0.7, 0.7});
      text.SetColor({0, 0, 0});
    }
    // The first match in this chain decides, while the back's colour above is set apart from it
    // and overrides the shading of even rows.
    if (Contains(name, "win_") || Contains(name, "opn_")) {
      text.SetTextColor({0.6, 0.1, 0.1});
    } else if (Contains(name, "vid_") || Contains(name, "clk_")) {
      text.SetTextColor({0.1, 0.1, 0.6});
    } else if (Contains(name, "use_")) {
      text.SetTextColor({0.1, 0.45, 0.1});
    }
  }
  // How far the list must travel to show its last row. With 20 rows it is 4 * 32 = 128, so `value`
  // is 128 / 474, or about 0.27 units of list for one of knob. With 16 rows or fewer it is not
  // positive and the bar goes away.
  const double range = (shown - kRowsInView) * kRowHeight;
  const Obj bar = scene["obj_dialog_cheater_scroll_full"];
  if (range < 1) {
    value = 0;
    bar.SetAlp(0).SetInput(false);
  } else {
    value = range / kKnobTravel;
    bar.SetAlp(1).SetInput(true);
  }
}

void CheaterIos::CheIOS_progress_update() {
  std::vector<Entry> list;
  const std::vector<std::string>& names = session.level.progress_names;
  // Done events are passed on as well, and left out later, so that indexes still match the
  // chapter's list. The start of the stretch is looked up at the tap, not when the list is built.
  for (size_t i = 0; i < names.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    list.push_back({names[i], [this, position] {
                      CheIOS_ProgressExecute(CheIOS_ProgressFind(true), position);
                    }});
  }
  CheIOS_list_update(list, "progress");
}

void CheaterIos::CheIOS_room_update() {
  std::vector<Entry> list;
  for (const RoomEntry& room : session.level.room_names) {
    const std::string name = room.name;
    list.push_back({name, [this, name] { session.navigation.GotoRoom(name); }});
  }
  // The texts have to exist before the loop can colour them. No room is skipped, so there is a
  // text for each index.
  CheIOS_list_update(list, "room");
  for (size_t i = 0; i < list.size(); ++i) {
    const Obj text = scene[fmt::format("txt_dialog_cheater_room_{}", i + 1)];
    if (Contains(list[i].name, "mg_")) {
      text.SetTextColor({0.6, 0.1, 0.1});
    } else if (Contains(list[i].name, "ho_")) {
      text.SetTextColor({0.1, 0.1, 0.6});
    }
  }
}

void CheaterIos::CheIOS_clk() {
  // The flag spares the list for one tap: it is cleared below in either case, and the next tap
  // closes the panel unless its callback sets the flag again.
  if (!list_double_click) {
    typed_.clear();
    scene["txt_dialog_cheater_keyboard"].SetRawText("");
    scene["txt_dialog_cheater_keyboard_info"].SetRawText("").SetTextColor({1, 1, 0});
    Hide(scene[kListPanel]);
    // The knob and `value` return to the top with the search cleared, so that the next list does
    // not open with the scroll of this one.
    scene["spr_dialog_cheater_scroll"].SetY(0);
    Hide(scene[kKeyboard]);
    value = 0;
  }
  list_double_click = false;
}

void CheaterIos::CheIOS_drag() {
  const Obj knob = scene["spr_dialog_cheater_scroll"];
  // The pointer is turned into the coordinates of the knob's parent and held within the knob's
  // travel. A knob without a parent stays at 0.
  const double y = std::clamp(
      knob.parent().empty() ? 0.0 : scene[knob.parent()].ToLocal(engine.input.pointer()).y, 0.0,
      kKnobTravel);
  knob.SetY(y);
  // Moves the list against the knob. With 20 rows the full travel of 474 gives -128 - 233 = -361,
  // which brings the last row into view.
  scene.Maybe(kList).SetY(-y * value + kListTop);
}

// The search greys the undone events whose names lack what is typed.
void CheaterIos::Search() {
  const std::vector<std::string>& names = session.level.progress_names;
  int count = 0;
  // Stops at the shorter of the two, and passes over the empty names of done events and of other
  // lists.
  for (size_t i = 0; i < progress_rows_.size() && i < names.size(); ++i) {
    if (progress_rows_[i].empty()) continue;
    if (Contains(names[i], typed_.c_str())) {
      ++count;
    } else {
      // Rows that match are left as they are. Typing more can just narrow the matches, so a row
      // greyed earlier is right to stay grey; CheIOS_BackspaceTap whitens the rows because a
      // shorter text can match more.
      scene[progress_rows_[i]].SetColor({0.3, 0.3, 0.3});
    }
  }
  const Obj info = scene["txt_dialog_cheater_keyboard_info"];
  const auto restore = [this] {
    for (const std::string& row : progress_rows_) {
      if (!row.empty()) scene[row].SetColor({1, 1, 1});
    }
  };
  if (typed_.empty()) {
    restore();
    info.SetRawText("").SetTextColor({1, 1, 0});
  } else if (count == 0) {
    // Nothing matches, so greying all the rows would say nothing; they go back to white and the
    // red message tells the result.
    restore();
    info.SetRawText("Not Found").SetTextColor({1, 0, 0});
  } else {
    info.SetRawText(fmt::format("Found: {}", count)).SetTextColor({1, 1, 0});
  }
}

void CheaterIos::CheIOS_ButtonTap(const std::string& character) {
  session.sounds.SoundSfx(kKeySound);
  last_key_ = character;
  CheIOS_ButtonFadeOn();
  // The sound and the fade come even when the text is full at fifteen characters. The test for an
  // empty name also guards back() below.
  if (static_cast<int>(typed_.size()) >= kLongestSearch || character.empty()) return;
  // The last character of the key's name is what it types; the whole name is kept in last_key_ to
  // find the key's object.
  typed_ += character.back();
  scene["txt_dialog_cheater_keyboard"].SetRawText(typed_);
  Search();
}

void CheaterIos::CheIOS_BackspaceTap() {
  session.sounds.SoundSfx(kKeySound);
  CheIOS_ButtonFadeOn();
  if (!typed_.empty()) {
    for (const std::string& row : progress_rows_) {
      if (!row.empty()) scene[row].SetColor({1, 1, 1});
    }
    // Follows the whitening of the rows, so that Search starts from clean rows and greys them by
    // the shorter text.
    typed_.pop_back();
    scene["txt_dialog_cheater_keyboard"].SetRawText(typed_);
  }
  Search();
}

void CheaterIos::CheIOS_ButtonFadeOn() {
  // Without a key typed so far there is no object to fade.
  if (last_key_.empty()) return;
  const Obj key = scene.Maybe("wnd_cheater_ios_keyboard_" + last_key_);
  for (const Channel channel : {Channel::kColorR, Channel::kColorG, Channel::kColorB}) {
    key.Animate(channel,
                {{0, Ease::kLinear, 1}, {0.15, Ease::kLinear, 0.6}, {0.3, Ease::kLinear, 1}});
  }
}

void CheaterIos::init_log_switch() {
  // Lines go on to the trace as well: a tester's log must not hide an error from anyone else.
  // The panel ends with its level, and the trace goes back to what it was.
  Trace::Sink previous = engine.trace.sink();
  // A copy for the sink, which stops gathering once this marker has left the scene but still
  // passes lines on to the former sink.
  const std::string marker = life_marker_;
  engine.trace.SetSink([this, previous, marker](Trace::Level level, const std::string& line) {
    if (previous) previous(level, line);
    if (!scene.Exists(marker)) return;
    log_text += " \n" + line;
    // Replaces each tab with four spaces, which contain no tab, so the loop ends.
    for (size_t tab = log_text.find('\t'); tab != std::string::npos; tab = log_text.find('\t')) {
      log_text.replace(tab, 1, "    ");
    }
    // Drops whole lines from the front. The search starts at 2 to step over the separator that the
    // text begins with, and erasing up to the next one leaves the text beginning with a separator
    // again. A single line beyond the limit has no next separator and is kept.
    while (log_text.size() > kLongestLog) {
      const size_t next = log_text.find(" \n", 2);
      if (next == std::string::npos) break;
      log_text.erase(0, next);
    }
  });
  // Stored on the first call alone, so that a later one does not replace it with the panel's own
  // sink.
  if (!restore_trace_) restore_trace_ = previous;
}

void CheaterIos::CheIOS_LogShow() {
  scene["wnd_dialog_cheater_log_win"].Show().SetInput(true);
  // The window shows the log as it stands now; lines that come later appear when it is opened
  // again.
  scene["txt_dialog_cheater_log_text"].SetRawText(log_text);
  // The button's handler is swapped here and in CheIOS_LogHide, which makes the one button open
  // and close the window.
  scene["wnd_dialog_cheater_log"].On(Slot::kDown, [this] { CheIOS_LogHide(); });
}

void CheaterIos::CheIOS_LogHide() {
  scene["wnd_dialog_cheater_log_win"].Hide().SetInput(false);
  scene["wnd_dialog_cheater_log"].On(Slot::kDown, [this] { CheIOS_LogShow(); });
  // The knob, its drag handle and the text go back to the top together, so that the next opening
  // starts at the first line.
  scene["spr_dialog_cheater_scroll_log_drag"].SetPos({380, kLogKnobTop});
  scene["obj_dialog_cheater_scroll_log_drag"].SetPos({380, kLogKnobTop});
  scene["txt_dialog_cheater_log_text"].SetY(-280).SetRawText("");
}

void CheaterIos::CheIOS_LogScrollDrag() {
  const double y = std::clamp(engine.input.pointer().y, kLogTop, kLogBottom);
  scene["spr_dialog_cheater_scroll_log_drag"].SetY(kLogKnobTop + (y - kLogTop));
  const Obj text = scene["txt_dialog_cheater_log_text"];
  // The text moves up by the share of its height that the knob has covered. Halfway, at a pointer
  // y of 425.5, the knob is at 14.5 and the text is raised by half its height.
  text.SetY(-280 - text.draw_height() * (y - kLogTop) / (kLogBottom - kLogTop));
}

void CheaterIos::CheIOS_LogScrollDragDrop() {
  // The handle joins the visible knob when it is let go; during the drag just the knob is moved.
  scene["obj_dialog_cheater_scroll_log_drag"].SetPos(
      scene["spr_dialog_cheater_scroll_log_drag"].pos());
}

void CheaterIos::CheIOS_ProgressMenuShow() {
  ShowListPanel(false);
  // Captures the bare pointer, which stays valid because the words passed are string literals.
  const auto level = [this](const char* word) { return [this, word] { CheIOS_Cheater(word); }; };
  CheIOS_list_update({{"F1", level("level1")},
                      {"F2", level("level2")},
                      {"F3", level("level3")},
                      {"F4", level("level4")},
                      {"progress->",
                       [this] {
                         // Set before the call, so that the CheIOS_clk after this tap leaves open
                         // the panel that "progress" has just filled. The kind "progress_show"
                         // keeps these rows out of the search and of the skipping of done events.
                         list_double_click = true;
                         CheIOS_Cheater("progress");
                       }}},
                     "progress_show");
}

void CheaterIos::CheIOS_OptionsMenuShow() {
  ShowListPanel(false);
  CheIOS_list_update(
      {{"exmpl->",
        [this] {
          list_double_click = true;
          example_function();
        }},
       {"log",
        [this] {
          // The sink must be in place before the window opens, since the window shows what the
          // sink has gathered.
          init_log_switch();
          CheIOS_LogShow();
        }},
       {"placement->",
        [this] {
          list_double_click = true;
          CheIOS_Placement();
        }},
       {"fin",
        [this] {
          CheIOS_Cheater("finish");
          engine.trace.Info("finish game");
        }},
       {"TestFirebaseCrashlytics", [this] { engine.platform.Request("CrashlyticsTest"); }}},
      "progress_show");
}

void CheaterIos::example_function() {
  engine.trace.Info("example_function");
  CheIOS_example_update();
}

void CheaterIos::Grant(const std::string& id) {
  // The flag is stored before the achievement is shown.
  session.kx_global.achievements.flag.insert(id);
  session.achievements.AchShow({.text = id});
}

void CheaterIos::GrantTiers(const std::string& id) {
  // The counter goes straight to 10, and one notice follows for each of the tiers 1, 3, 5 and 10.
  session.kx_global.achievements.counter[id] = kTiers.back();
  for (const int tier : kTiers) session.achievements.AchShow({.text = id, .count = tier});
}

void CheaterIos::CheIOS_example_update() {
  ShowListPanel(false);
  // The grants write a profile's saved game: without a profile there is none to write.
  const auto granting = [this](std::function<void()> grant) {
    // The profile is looked for at the tap, not when the list is built, as it may come or go in
    // between. Without one the row just closes the list.
    return [this, grant] {
      if (session.game.has_state()) grant();
    };
  };
  auto& achievements = session.kx_global.achievements;
  CheIOS_list_update(
      {{"set notif time(3,6,9)", granting([this] { session.kx_global.notification_test = true; })},
       {"getAllCollect", granting([this, &achievements] {
          achievements.miniature.fill(true);
          engine.trace.Info(
              fmt::format("!!!You get {} Collectibles!!!", achievements.miniature.size()));
        })},
       {"getAllCollectWithoutFirst", granting([this, &achievements] {
          achievements.miniature.fill(true);
          // Fills all and then takes the first away, so exactly one is missing whatever was held
          // before.
          achievements.miniature[0] = false;
          const size_t count = achievements.miniature.size();
          engine.trace.Info(fmt::format("!!!You get {}/{} Collectibles!!!", count - 1, count));
        })},
       {"getAllAch", granting([this] {
          for (const char* id : kSingleAchievements) Grant(id);
          for (const char* id : kTieredAchievements) GrantTiers(id);
          engine.trace.Info("You got all achiev!");
        })},
       {"getAllAchWithoutFirst", granting([this, &achievements] {
          // Removes the first flag in case it was granted earlier; the loop then starts at 1 and
          // grants the others.
          achievements.flag.erase(kSingleAchievements[0]);
          for (size_t i = 1; i < kSingleAchievements.size(); ++i) Grant(kSingleAchievements[i]);
          for (const char* id : kTieredAchievements) GrantTiers(id);
          engine.trace.Info("You got achiev without first!");
        })},
       {"getAllPuzzlesWithoutFirst", granting([this, &achievements] {
          achievements.puzzle.erase(1);
          for (int piece = 2; piece <= 36; ++piece) {
            session.collectibles.GetPuzzle(fmt::format("spr_puzzle_{}", piece));
          }
          engine.trace.Info("!!!You got 47/48 Puzzles!");
        })},
       // The game keeps no screen savers to unlock.
       {"getAllPuzzles", [this] { engine.trace.Info("getAllPuzzles: no screen savers to take"); }},
       {"ShowRewiew",
        [this] {
          engine.platform.Request("ShowReview");
          engine.trace.Info("ShowRewiew: the platform's review prompt");
        }},
       {"ShowLikeWindow",
        [this] {
          // The dialog comes 0.3 seconds after the tap, when CheIOS_clk has already closed the
          // list.
          session.port.callFuncTimer(0.3, [this] {
            engine.platform.Request("dialog", Value::Map({{"show", "like"}}));
          });
        }},
       {"crosspromo->",
        [this] {
          // Another nested list: the flag keeps the panel open and the new rows replace the ones
          // just tapped.
          list_double_click = true;
          ShowListPanel(false);
          CheIOS_list_update(
              {{"test_placement", [this] { Placement("test_placement", {}); }},
               {"unlock_new_location", [this] { Placement("unlock_new_location", "test_room"); }},
               {"start_game", [this] { Placement("start_game", 1); }},
               {"after_outro_std", [this] { Placement("after_outro_std", {}); }},
               {"after_outro_ext", [this] { Placement("after_outro_ext", {}); }}},
              "list_func_cross");
        }}},
      "example");
}

void CheaterIos::Placement(const std::string& name, const Value& argument) {
  if (!engine.platform.IsPhone()) return;  // the marketing service is the phone's
  engine.platform.Request("ShowPlacement", Value::Map({{"name", name}, {"argument", argument}}));
  engine.trace.Info("marketing callback " + name);
}

void CheaterIos::CheIOS_Placement() {
  ShowListPanel(false);
  std::vector<Entry> list;
  for (const char* name :
       {"complete_hour1", "complete_hour2", "complete_hour3", "complete_hour4"}) {
    // Again the pointer alone is captured; the names are literals and outlive the list.
    list.push_back({name, [this, name] { Placement(name, {}); }});
  }
  CheIOS_list_update(list, "placement");
}

}  // namespace ashenveil
