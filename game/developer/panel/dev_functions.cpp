// The numbered developer functions under the panel's "Tools" button, and the screenshot step.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/developer/panel/cheater.h"
#include "game/interface/interface.h"
#include "game/rules/smart_hints.h"
#include "game/rules/timers.h"
#include "game/session.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/pointer_shapes.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Builds a numbered list of developer tools, one clickable row for each, and holds what those
// tools do. DevToolsInit registers them through DevToolsAdd, which stores the callback in
// dev_tools_ and creates the row; DevToolsShow flips the rows, and a click goes by number to
// RunDevTool. The tools that change many objects share Walk, which goes through the scene tree
// from kx_level. SmartScreenShot stands apart from the list and works through the action registry
// and the bus.
constexpr int kPuzzlePieces = 36;
constexpr double kTimeWarp = 2.5;
constexpr long kBusyPasses = 4'999'999;
constexpr double kRowHeight = 20;
constexpr double kRowWidth = 350;

// Visits an object and then its children, depth first; a child named as its parent is skipped.
template <class Visit>
void Walk(Scene& scene, Trace& trace, const std::string& name, const Visit& visit) {
  // A missing object ends only its own branch: the error is traced and the caller goes on with the
  // next child.
  if (!scene.Exists(name)) {
    trace.Info("ERROR: obj not finded >> " + name);
    return;
  }
  visit(scene[name]);
  for (const std::string& child : scene[name].children()) {
    // Following a child that bears its parent's name would come back to this same object and
    // recurse without end.
    if (child == name) {
      trace.Info("ERROR: PARRENT IN CHILD!!!");
      continue;
    }
    Walk(scene, trace, child, visit);
  }
}

std::string FontName(Font font) {
  switch (font) {
    case Font::kBold: return "BOLD";
    case Font::kItalic: return "ITALIC";
    default: return "REGULAR";
  }
}

}  // namespace

void Cheater::DevToolsInit() {
  // A time warp or a slow motion of the level before ends with it.
  engine.speed = 1;
  InGameDoneOrder.clear();
  // Numbers come from the size of this vector, so it must be empty before the first DevToolsAdd.
  // The order of the calls below fixes each tool's number, and one put in the middle shifts all
  // those after it.
  dev_tools_.clear();
  const Obj top = scene["spr_cheater_but"];
  top.SetInput(true).SetZ(999).OnDown([this] { DevToolsShow(); });
  top.OnEnter([this] { engine.display.SetCursor(CURSOR_HAND); }).OnLeave([this] {
    engine.display.SetCursor(CURSOR_DEFAULT);
  });

  DevToolsAdd("FPS_lower", "a heavy slow-down, on or off", [this] {
    fps_lower_on_ = !fps_lower_on_;
    // Switching off only clears the flag; a step already waiting on its timer sees that and does
    // not start another.
    if (fps_lower_on_) FpsLowerStep();
  });
  DevToolsAdd("TimeWarp", "time runs two and a half times as fast, or as it should", [this] {
    time_warp_on_ = !time_warp_on_;
    // Off writes 1 and not the speed from before, so any other speed set meanwhile ends too.
    engine.speed = time_warp_on_ ? kTimeWarp : 1;
  });
  DevToolsAdd("ChangeFontForScreenObjs", "every text on screen shows its font",
              [this] { ChangeFontForScreenObjs(); });
  DevToolsAdd("DisableFX_ALL", "hides every effect, zone and gate", [this] { DisableFx(false); });
  DevToolsAdd("DisableFX_GFX_ONLY", "hides every zone and gate", [this] { DisableFx(true); });
  DevToolsAdd("Show_count_ho_without_hint", "shows the counter",
              [this] { ShowCounter("ho_without_hint", "ho wh:all "); });
  DevToolsAdd("Show_count_mg_without_skip", "shows the counter",
              [this] { ShowCounter("mg_without_skip", "mg ws:all "); });
  DevToolsAdd("Show_Global_Vars", "traces every name that the console can call", [this] {
    std::vector<std::string> names = engine.actions.Names();
    std::ranges::sort(names);
    std::string list;
    for (const std::string& name : names) list += name + "\n";
    engine.trace.Info(list);
  });
  DevToolsAdd("Show_SmartHint", "traces what the smart hint would show", [this] {
    const auto found = session.smart_hints.SmartHint_GetNearestPrg();
    engine.trace.Info("smart_hint; " + found.value_or("false"));
  });
  DevToolsAdd("Get_all_puzzles", "takes every puzzle piece", [this] {
    for (int piece = 1; piece <= kPuzzlePieces; ++piece) {
      session.kx_global.achievements.puzzle.insert(piece);
    }
  });
  DevToolsAdd("Get_all_collectibles", "takes every figurine",
              [this] { session.kx_global.achievements.miniature.fill(true); });
}

void Cheater::DevToolsAdd(const std::string& name, const std::string& description, Callback run) {
  dev_tools_.push_back({name, description, std::move(run)});
  // Taken after the push, so the first tool is number 1, as RunDevTool expects.
  const int n = static_cast<int>(dev_tools_.size());
  // The tool's name becomes part of the object names, so it must be unique in the list;
  // DevToolsShow builds the same name to find the row again.
  const std::string holder = "spr_cheater_but_devtools_" + name;
  const std::string label = "txt_" + holder;
  // Rows start hidden and without input, and are stacked by number: row 3 sits at y = 20 * 2 = 40.
  // The input area starts half a row higher, so it is centred on the row and meets its neighbours
  // without a gap.
  const Obj row = scene.Create(holder, Kind::kHolder, "cheater_devtools");
  row.SetVisible(false)
      .SetInput(false)
      .SetPos({0, kRowHeight * (n - 1)})
      .SetInputRect(Rect{0, -kRowHeight / 2, kRowWidth, kRowHeight})
      .OnDown([this, n] { RunDevTool(n); })
      .OnEnter([this, label] {
        engine.display.SetCursor(CURSOR_HAND);
        scene[label].SetTextColor({1, 0, 1});
      })
      .OnLeave([this, label] {
        engine.display.SetCursor(CURSOR_DEFAULT);
        scene[label].SetTextColor({1, 1, 1});
      });
  const std::string text =
      fmt::format("{}) {}", n, name) + (description.empty() ? "" : " >> " + description);
  const Obj caption = scene.Create(label, Kind::kText, holder);
  caption.SetTextStyle({.size = 16, .color = {1, 1, 1}, .align = Align::kStart})
      .SetRawText(text)
      .SetPos({4, 0})
      .SetInput(false);
  // Measured only after style and text are set. The 8 leaves 4 on each side, as the caption starts
  // at x = 4: a caption 100 wide gives 108, so the backing sits at x = 54 with a horizontal scale
  // of 54.
  const double width = caption.draw_width() + 8;
  scene.Create("spr_back_" + holder, Kind::kSprite, holder)
      .SetRes(scene["spr_cheater_editor_back"].props().res)
      .SetInput(false)
      .SetZ(-1)
      .SetPos({width / 2, 0})
      .SetScale({width / 2, kRowHeight / 2})
      .SetColor({0, 0, 0})
      .SetAlp(0.8);
}

void Cheater::DevToolsShow() {
  for (const DevTool& tool : dev_tools_) {
    const Obj row = scene["spr_cheater_but_devtools_" + tool.name];
    // Each row flips its own state and there is no separate open flag; input follows visibility,
    // so hidden rows take no clicks.
    const bool shown = !row.visible();
    row.SetVisible(shown).SetInput(shown);
  }
}

void Cheater::RunDevTool(int number) {
  if (number < 1 || number > static_cast<int>(dev_tools_.size())) return;
  // A copy, so the running callback stays valid even if the tool changes dev_tools_.
  const Callback run = dev_tools_[number - 1].run;
  run();
}

// Busy work on the game's one thread, once a tick while it is on.
void Cheater::FpsLowerStep() {
  // The timer check keeps a quick off and on from starting a second chain beside the one still
  // waiting. It also means the chain goes on only if the timer object is gone by the time its
  // callback runs.
  if (!fps_lower_on_ || scene.Exists("tmr_FPS_lower")) return;
  // volatile keeps the compiler from dropping a loop whose result is not used. The sum ends near
  // 15 million, which fits even a 32-bit long.
  volatile long sum = 0;
  for (long pass = 0; pass < kBusyPasses; ++pass) sum = sum + pass % 7;
  session.timers.StartTimer("tmr_FPS_lower", 0, [this] { FpsLowerStep(); });
}

void Cheater::ChangeFontForScreenObjs() {
  // The saved texts double as the switch: while they are held, the next call restores them and
  // lets them go.
  if (font_names_) {
    engine.trace.Info(">>>> ChangeFontForScreenObjs >>>> RETURN FONTS AND VALUES");
    for (const auto& [name, text] : *font_names_) {
      const Obj object = scene.Maybe(name);
      // Objects removed since the texts were saved are passed over.
      if (!object.Exists()) continue;
      // Raw and ordinary text are set by different calls, so each goes back the way it was marked
      // when saved.
      if (text.raw) {
        object.SetRawMarkup(text.text);
      } else {
        object.SetText(text.text);
      }
    }
    font_names_.reset();
    return;
  }
  engine.trace.Info(">>>> ChangeFontForScreenObjs");
  font_names_.emplace();
  Walk(scene, engine.trace, kx_level, [this](const Obj& object) {
    if (object.kind() != Kind::kText) return;
    (*font_names_)[object.name()] = {object.props().text, object.props().raw_text};
    // Must come after the save above, since it overwrites the text, for example with [BOLD].
    object.SetRawText("[" + FontName(object.props().style.font) + "]");
  });
  engine.trace.Info("<<<< ChangeFontForScreenObjs");
}

void Cheater::DisableFx(bool zones_only) {
  engine.trace.Info(">>>> DisableFX_ALL");
  Walk(scene, engine.trace, kx_level, [zones_only](const Obj& object) {
    const std::string& name = object.name();
    const bool effect = name.starts_with("fx_") || name.starts_with("pfx_");
    const bool zone = name.starts_with("gfx_") || name.starts_with("grm_") ||
                      name.starts_with("gmg_") || name.starts_with("gho_") ||
                      name.starts_with("gzz_");
    // Goes by name prefix alone and only hides; calling it again does not bring anything back.
    // Children of a hidden object are still visited.
    if (zone || (effect && !zones_only)) object.SetVisible(false);
  });
  engine.trace.Info("<<<< DisableFX_ALL");
}

void Cheater::ShowCounter(const std::string& id, const std::string& title) {
  const AchievementState& achievements = session.kx_global.achievements;
  const auto count = [&id](const std::map<std::string, int>& counts) {
    const auto found = counts.find(id);
    // An id with no entry reads nil, which tells it apart from a count of 0.
    return found == counts.end() ? std::string("nil") : std::to_string(found->second);
  };
  const auto run = achievements.data.find(id);
  const std::string running =
      run == achievements.data.end() ? "nil" : std::to_string(run->second.counter);
  const Obj text = scene["txt_cheater_text_for_copy"];
  // With counts of 3, 2 and no entry, and a running count of 1, the first counter reads: ho wh:all
  // 3.1,std 2,ext nil. The text fades in by 0.2, holds until 3 and is gone at 4.
  text.SetRawText(title + count(achievements.counter) + "." + running + ",std " +
                  count(achievements.counter_std) + ",ext " + count(achievements.counter_ext))
      .Show()
      .Animate(Channel::kAlp, {{0, Ease::kAccelerate, 0},
                               {0.2, Ease::kAccelerate, 1},
                               {3, Ease::kLinear, 1},
                               {4, Ease::kLinear, 0}});
}

// The ~ key: moves a puzzle one step between pictures where it knows how, then takes a picture.
void Cheater::SmartScreenShot() {
  if (!IsLdCheater()) return;
  // The innermost place wins: an open complex inventory item, then the subroom, then the room.
  std::string place = session.interface.GetCurrentComplexInv();
  if (place.empty()) place = session.navigation.GetCurrentSubRoom();
  if (place.empty()) place = session.navigation.GetCurrentRoom();
  const std::string step = place + ".SmartScreenShotStep";
  // The step runs before the screenshot event is sent. A place that registers no such action just
  // gets the picture.
  if (engine.actions.Has(step)) engine.actions.Run(step + "()");
  engine.bus.Send(Event_Level_CheaterSaveScreenshot);
}

}  // namespace ashenveil
