/*
 * Turns object names into pointer presses and drags, and keeps the counts that stop the bot from
 * pressing one thing forever. Place clicks, touching and the dialog click all go through
 * BotTryObjClick, while item use drags instead but logs into the same click chain, so clicks and
 * drags of one name add up and any other name breaks the run. PointOf chooses where plain clicks
 * and drags land. A true result means that the bot has acted or is waiting, not that the game has
 * reacted.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/interface/interface.h"
#include "game/rules/timers.h"
#include "game/session.h"
#include "game/shell/navigation.h"

// The bot hits things only as a player would: it moves, presses and releases the pointer. What
// does not react to plain clicks gets its click-zone twin clicked, then a search for a point that
// really reaches it, then its handlers called, and then no more.

namespace ashenveil {
namespace {

constexpr char kProbe[] = "bot_cache_obj";
constexpr char kRoot[] = "kx_application";
constexpr char kHoDialog[] = "int_dialog_ho";
constexpr std::string_view kGatePrefixes[] = {"gzz", "grm", "gho", "gmg"};
constexpr int kActivationWaits = 2;

// "spr_tram_closedbottle" gives "gfx_tram_closedbottle".
std::string TwinOf(const std::string& name) {
  const size_t cut = name.find('_');
  return cut == std::string::npos ? "" : "gfx" + name.substr(cut);
}

bool IsGate(const std::string& name) {
  return std::ranges::any_of(kGatePrefixes,
                             [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// The offsets of a search, in the searched object's own space.
std::vector<Vec> ProbeOffsets(double w, double h) {
  const int sx = static_cast<int>(std::ceil(w / 10));
  const int sy = static_cast<int>(std::ceil(h / 10));
  std::vector<Vec> offsets;
  // An empty size gives no offsets, and this also keeps the divisions below from dividing by zero.
  if (sx <= 0 || sy <= 0) return offsets;
  const int hx = (sx + 1) / 2;
  const int hy = (sy + 1) / 2;
  for (double oy = -h / sy; oy <= h / sy; oy += sy) offsets.push_back({0, oy});
  for (double ox = -w / sx; ox <= w / sx; ox += sx) offsets.push_back({ox, 0});
  const auto steps = [](int step, int half) {
    // A step of 5 gives -3 and 2. For a step of 1 the same sum would give -1 and 0 and leave the
    // positive side without points, so all three are listed.
    return step > 1 ? std::vector<int>{-half, step - half} : std::vector<int>{-1, 0, 1};
  };
  for (int j = 1; j <= static_cast<int>(h / sy); ++j) {
    for (int i = 1; i <= static_cast<int>(w / sx); ++i) {
      for (int a : steps(sx, hx)) {
        for (int b : steps(sy, hy)) offsets.push_back({double(i * a), double(j * b)});
      }
    }
  }
  return offsets;
}

}  // namespace

// Returns how often the name was logged in a row before this call, so 0 for a first press.
int Bot::BotClickLogger(const std::string& name) {
  int run = 0;
  for (auto entry = BotClickLoggerChain.rbegin();
       entry != BotClickLoggerChain.rend() && *entry == name; ++entry) {
    ++run;
  }
  BotClickLoggerChain.push_back(name);
  return run;
}

// The innermost place wins: an open complex item, then the subroom, then the room.
std::string Bot::BotGetCurrentPlace() const {
  const std::string complex = session_.interface.GetCurrentComplexInv();
  if (!complex.empty()) return complex;
  const std::string& subroom = session_.navigation.GetCurrentSubRoom();
  return subroom.empty() ? CurrentRoom() : subroom;
}

// Its origin, unless that lies outside what takes the press: then the middle of that. Where
// something else lies in front of both, a point of its area where it is in front, if any.
Vec Bot::PointOf(const std::string& name) const {
  Scene& scene = session_.scene;
  const Obj object = scene.Maybe(name);
  const Vec origin = object.ScreenPos();
  const Vec point = object.Covers(origin) ? origin : object.ScreenCentre();
  const auto reaches = [&](Vec at) {
    const std::string hit = scene.PickAt(at);
    // A hit on something under the object counts as reaching it.
    return hit == name || (!hit.empty() && scene[hit].IsUnder(name));
  };
  if (reaches(point)) return point;
  const std::vector<Vec> outline = object.HitOutline();
  if (outline.empty()) return point;
  Vec low = outline.front();
  Vec high = outline.front();
  for (const Vec corner : outline) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  constexpr int kSteps = 8;
  // Tries the 7 by 7 inner points of the outline's bounding box; for x from 100 to 180 these are
  // 110 to 170. The box can be larger than the shape, hence the Covers test as well.
  for (int j = 1; j < kSteps; ++j) {
    for (int i = 1; i < kSteps; ++i) {
      const Vec at{low.x + (high.x - low.x) * i / kSteps, low.y + (high.y - low.y) * j / kSteps};
      if (object.Covers(at) && reaches(at)) return at;
    }
  }
  return point;
}

void Bot::PlainClick(const std::string& name) {
  const Vec point = PointOf(name);
  BotMouseMove(point);
  BotMouseClick(point);
}

void Bot::FakeClick(const std::string& name) {
  for (const Slot slot : {Slot::kEnter, Slot::kDown, Slot::kUp, Slot::kLeave}) {
    // Looked up anew for each slot, because a handler may delete the object that it belongs to.
    const Obj object = session_.scene.Maybe(name);
    if (object.Exists() && object.Handler(slot)) object.Call(slot);
  }
}

// The run of presses on one name decides the method. With 3 before fake and 6 before stop, runs 0
// and 1 click plainly, run 2 clicks the twin if there is one, run 3 searches for a point and
// clicks plainly too, runs 4 and 5 call the handlers, and run 6 gives up.
bool Bot::BotTryObjClick(const std::string& name, bool fake, const std::string& error_text) {
  const Obj object = session_.scene.Maybe(name);
  // Tested before the logger, so a refused press does not lengthen the run.
  if (!object.Exists() || !object.input()) {
    BotLog("BotTryObjClick: '" + name + "' - объект не существует или Input выключен");
    return false;
  }
  const int run = BotClickLogger(name);
  // The refused press has been logged already, so the name stays refused until another name is
  // logged or a new start clears the chain.
  if (run >= settings_.BOT_CLICKS_BEFORE_STOP) return false;
  std::string target = name;
  if (run == settings_.BOT_CLICKS_BEFORE_FAKE - 1 && session_.scene.Exists(TwinOf(name))) {
    target = TwinOf(name);
  }
  if (run == settings_.BOT_CLICKS_BEFORE_FAKE) BotTryObjClick_FindClickablePoint(name);
  bool as_fake = fake;
  if (run > settings_.BOT_CLICKS_BEFORE_FAKE) {
    BotLog("BotTryObjClick: prg_current >> '" + next_event_.value_or("nil") + "'; object >> '" +
           name +
           "' - стандартный клик не удался (BOT_CLICKS_BEFORE_FAKE), возможно кликаем в "
           "прозрачку или объект перекрыт, пытаемся дёрнуть события объекта");
    if (!error_text.empty()) BotLog(error_text);
    as_fake = true;
  }
  if (as_fake) {
    FakeClick(target);
  } else {
    PlainClick(target);
  }
  return true;
}

// Every object that takes input only records the presses for a while, so that the probes reach
// nothing but the recorders; the first probe that lands on the object is clicked on the next tick.
void Bot::BotTryObjClick_FindClickablePoint(const std::string& name) {
  Scene& scene = session_.scene;
  const Obj object = scene.Maybe(name);
  if (!object.Exists()) return;
  const Props& props = object.props();
  const Rect area = props.input_rect ? *props.input_rect
                                     : Rect{-object.draw_width() / 2, -object.draw_height() / 2,
                                            object.draw_width(), object.draw_height()};
  const std::vector<Vec> offsets = ProbeOffsets(area.w, area.h);
  if (offsets.empty()) return;

  struct Saved {
    std::string name;
    Callback down, up, enter, leave;
    bool drag;
  };
  std::vector<Saved> saved;
  int presses = 0;
  int own = 0;
  std::optional<Vec> found;
  std::vector<Vec> probes;
  const auto visit = [&](const auto& self, const std::string& at) -> void {
    const Obj node = scene[at];
    // A node without input is left out together with everything under it.
    if (!node.input()) return;
    saved.push_back({at, node.Handler(Slot::kDown), node.Handler(Slot::kUp),
                     node.Handler(Slot::kEnter), node.Handler(Slot::kLeave), node.props().drag});
    node.OnDown([&, at] {
      ++presses;
      if (at != name) return;
      if (++own == 1 && presses <= static_cast<int>(probes.size())) found = probes[presses - 1];
    });
    // Without this the probes would set off the game's own reactions or start drags.
    node.OnUp({}).OnEnter({}).OnLeave({}).SetDrag(false);
    for (const std::string& child : node.children()) self(self, child);
  };
  visit(visit, kRoot);

  // Placed under the object, so that ScreenPos turns an offset in the object's space into a field
  // point whatever its position. It comes after the walk and has no input, so it is no recorder
  // itself.
  scene.Create(kProbe, Kind::kHolder, name).SetInput(false);
  for (const Vec offset : offsets) {
    const Vec point = scene[kProbe].SetPos(offset).ScreenPos();
    probes.push_back(point);
    BotMouseMove(point);
    BotMouseClick(point);
  }
  // Must happen before the function returns: the recorders hold references to its local variables.
  // It also has to precede the plain click that BotTryObjClick makes right after the search.
  for (const Saved& handlers : saved) {
    scene.Maybe(handlers.name)
        .OnDown(handlers.down)
        .OnUp(handlers.up)
        .OnEnter(handlers.enter)
        .OnLeave(handlers.leave)
        .SetDrag(handlers.drag);
  }
  scene.Maybe(kProbe).Delete();

  if (!found) return;
  const double area_size = std::round(area.w * area.h);
  const double share = presses > 0 ? 100.0 * own / presses : 0;
  // Runs after this function has ended, so the results are captured by value.
  Later(0, [this, point = *found, presses, own, area_size, share, area] {
    session_.engine.trace.Info(
        fmt::format("BOT: Clickable point finded >> \nПроверено точек >> {} из {}\nВсего найдено "
                    "кликабельных точек объекта >> {} ( {:g} percents )",
                    presses, area_size, own, share));
    session_.engine.trace.Info(
        fmt::format("{}, {}; {}, {}, {}, {}; ", point.x, point.y, area.x, area.y, area.w, area.h));
    BotMouseMove(point);
    BotMouseClick(point);
  });
}

void Bot::TryObjDragDrop(const std::string& dragged, const std::string& place) {
  // Both points are worked out before the press, while the item still lies where it is taken from.
  BotMouseDragDrop(PointOf(dragged), PointOf(place));
}

bool Bot::BotTryObjUse(const std::string& item, const std::string& place) {
  const Obj object = session_.scene.Maybe(item);
  if (!object.Exists()) {
    BotLog("BotTryObjUse: '" + item + "' - объкт для драга не существует или Input/Drag выключен");
    return false;
  }
  if (object.input() && object.props().drag) {
    if (!session_.scene.Exists(place)) {
      BotLog("BotTryObjUse: '" + place + "' - места применения не существует");
      return false;
    }
    // Drags have no twin, search or handler stage; they repeat until the stop limit.
    if (BotClickLogger(item) >= settings_.BOT_CLICKS_BEFORE_STOP) return false;
    TryObjDragDrop(item, place);
    return true;
  }
  // An item that cannot be dragged yet gets three calls of waiting, and the fourth switches it on.
  // If both flags are off, input comes on first and drag on the next call. The count is not reset
  // here, so an item that is switched off again is switched on without a new wait.
  int& waits = BotTryObjUse_activator[item];
  const bool input_off = !object.input();
  if (waits > kActivationWaits) {
    BotLog("BotTryObjUse: '" + item +
           (input_off ? "' - у объекта для драга выключен Input, включаем програмно"
                      : "' - у объекта для драга выключен Drag, включаем програмно"));
    if (input_off) {
      object.SetInput(true);
    } else {
      object.SetDrag(true);
    }
  } else {
    ++waits;
  }
  return true;
}

bool Bot::BotTryUsePlaceClick(const std::string& place) {
  // With a limit of 2 the calls give true, true, false, and then begin again. The count is shared
  // by all places, and a refused click clears it.
  if (BotTryUsePlaceClickNow >= settings_.BOT_USE_PLACE_CLICKS) {
    BotTryUsePlaceClickNow = 0;
    return false;
  }
  if (BotTryObjClick(place)) {
    ++BotTryUsePlaceClickNow;
    return true;
  }
  BotTryUsePlaceClickNow = 0;
  return false;
}

// Lists a parent before its children, and leaves out the root itself. A gate or an object without
// input drops its whole branch.
void Bot::BotToucherGetObjs(const std::string& root, std::vector<std::string>& found) const {
  const Obj object = session_.scene.Maybe(root);
  for (const std::string& child : object.children()) {
    const Obj inner = session_.scene[child];
    if (!inner.input() || IsGate(child)) continue;
    if (inner.Handler(Slot::kDown)) found.push_back(child);
    BotToucherGetObjs(child, found);
  }
}

bool Bot::BotTryTouch() {
  if (settings_.BOT_ALL_OBJS_TOUCH <= 0) return false;
  std::vector<std::string> touchable;
  BotToucherGetObjs(BotGetCurrentPlace(), touchable);
  for (const std::string& name : touchable) {
    int& touched = BotTryTouch_touched[name];
    if (touched >= settings_.BOT_ALL_OBJS_TOUCH) continue;
    // A refused click does not use up a touch; the next object is tried in the same call. At most
    // one object is touched per call.
    if (!BotTryObjClick(name, false, "BotTryTouch Error: >> " + name)) continue;
    session_.engine.trace.Info("BotTryTouch; " + name + "; ");
    ++touched;
    return true;
  }
  return false;
}

// False means that the dialog is not up or that the click was refused.
bool Bot::BotTryHoDialogClick(const std::string& event) {
  if (!Takes(kHoDialog)) return false;
  const std::string root = session_.scene.Exists("obj_int_dialog_ho_impl_root")
                               ? "obj_int_dialog_ho_impl_root"
                               : "obj_int_dialog_ho_root";
  // Still flying in: nothing else may be done while it is up.
  if (!Takes(root)) return true;
  if (BotTryObjClick(root)) {
    BotLog("BotStep: бот пытается кликнуть по диалогу хо " + event);
    return true;
  }
  BotLog("BotStep: не удалось кликнуть по диалогу хо " + event);
  return false;
}

}  // namespace ashenveil
