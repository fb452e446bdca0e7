/*
 * Turns the live game into plain Values for a caller to read. Nothing is kept between calls: a
 * report is built afresh from the scene or session it is given. EventsReport asks HintReport for
 * the hint of an event, and ObjectReport lets AddPropertiesOfKind add what depends on the object's
 * kind.
 */
#include "app/reports.h"

#include "game/interface/interface.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

Value HintReport(const HintRecord* hint) {
  // The hint's type is used as an index here, so the words must stay in the order of that enum,
  // and a new type needs its word at the same place.
  constexpr const char* kTypes[] = {"get", "use", "click", "win"};
  if (!hint) return {};
  Value report = Value::Map({{"type", kTypes[static_cast<size_t>(hint->type)]}});
  // The pairs hold references into the hint, so no text is copied until it is set in the report.
  const std::pair<const char*, const std::string&> fields[] = {
      {"room", hint->room},           {"zz", hint->zz},           {"zz_gate", hint->zz_gate},
      {"use_place", hint->use_place}, {"get_obj", hint->get_obj}, {"inv_obj", hint->inv_obj}};
  for (const auto& [key, text] : fields) {
    // Empty fields are left out: a hint with only a room and a get_obj gives type, room and
    // get_obj.
    if (!text.empty()) report.Set(key, text);
  }
  return report;
}

// Kinds not named here get only the common entries.
void AddPropertiesOfKind(Value& report, const Obj& object) {
  switch (object.kind()) {
    case Kind::kText:
    case Kind::kTextEdit: report.Set("shown_text", object.ShownText()); break;
    case Kind::kClip:
    case Kind::kVideo:
      report.Set("clip", object.clip());
      report.Set("frame", object.frame());
      report.Set("playing", object.IsPlaying());
      break;
    case Kind::kTimer:
      report.Set("playing", object.IsTimerRunning());
      report.Set("time_left", object.TimeLeft());
      break;
    default: break;
  }
}

}  // namespace

Value ObjectReport(Scene& scene, const std::string& name) {
  // For an unknown name this is the only entry, so a reader has to look at "exists" before the
  // others.
  if (!scene.Exists(name)) return Value::Map({{"exists", false}});
  const Obj object = scene[name];
  const Props& props = object.props();
  const Vec screen = object.ScreenCentre();
  Value report = Value::Map({
      {"exists", true},
      {"parent", object.parent()},
      {"children", Value::ListOf(object.children())},
      {"screen", Value::List({screen.x, screen.y})},
      {"pos_x", props.pos.x},
      {"pos_y", props.pos.y},
      {"pos_z", props.pos_z},
      {"scale_x", props.scale.x},
      {"scale_y", props.scale.y},
      {"ang", props.ang},
      {"alp", props.alp},
      {"color_r", props.color.r},
      {"color_g", props.color.g},
      {"color_b", props.color.b},
      {"drawoff_x", props.drawoff.x},
      {"drawoff_y", props.drawoff.y},
      {"draw_width", object.draw_width()},
      {"draw_height", object.draw_height()},
      {"visible", props.visible},
      {"input", props.input},
      {"active", props.active},
      {"drag", props.drag},
      {"realdrag", props.realdrag},
      {"res", props.res},
      {"text", props.text},
  });
  // Comes after the map is built, because it adds its entries to that map.
  AddPropertiesOfKind(report, object);
  return report;
}

Value StateReport(Session& session) {
  return Value::Map({
      {"level", ToString(session.level.id())},
      {"room", session.room.GetCurrent()},
      {"subroom", session.subroom.current()},
      {"complex", session.interface.GetCurrentComplexInv()},
      {"inventory", Value::ListOf(session.interface.InventoryItems())},
      {"saved", session.kx_global.ToValue()},
  });
}

Value EventsReport(Session& session) {
  Value events = Value::List();
  // The list keeps the order of progress_names, and events already done stay in it with their
  // hint.
  for (const std::string& event : session.level.progress_names) {
    events.Push(Value::Map({{"name", event},
                            {"done", session.progress.IsEventDone(event)},
                            {"hint", HintReport(session.progress.FindHint(event))}}));
  }
  return events;
}

}  // namespace ashenveil
