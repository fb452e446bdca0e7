#include "game/interface/taskpanel/task_panel.h"

#include <algorithm>
#include <utility>

#include "engine/preload.h"
#include "game/interface/interface.h"
#include "game/interface/slot_strip.h"
#include "game/interface/taskheader/shelf.h"
#include "game/interface/taskheader/task_header.h"
#include "game/rules/locks.h"
#include "game/rules/replay_names.h"
#include "game/rules/sounds.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr char kRows[] = "obj_int_taskpanel";
constexpr int kRowCount = 18;  // as many as the scene has
constexpr int kMaxLines = 3;
constexpr int kRoomyLine = 4;  // with more tasks than this in a line, a new one is begun
constexpr double kListWidth = 716;
constexpr double kLineHeight = 28;
constexpr double kRowGap = 8;

// A silhouette on a scene's own list, `spr_<ho>_<key>_int`, is drawn up to the size of its share of
// the cell, so that its outline reads at a glance; never smaller than the scene drew it.
constexpr Vec kSilhouetteRoom{54, 62};
constexpr double kMostSilhouetteGrowth = 1.5;

// A piece of a scene's own list that the player has earned and may now carry off it glows, and so
// stands apart from those still to be won.
constexpr char kGlint[] = "assets/interface/resources/taskpanel_glint";
constexpr char kGlintSuffix[] = "_glint";
constexpr double kGlintSize = 80;  // of its picture
constexpr double kGlintGrowth = 1.3;
constexpr double kGlintCheckTime = 0.25;
constexpr double kGlintPulseTime = 0.9;
constexpr double kGlintLow = 0.35;

constexpr char kFindEffect[] = "assets/interface/resources/effects_ho";
constexpr char kFindSound[] = "reserved/aud_hide";
constexpr double kFindTime = 0.6;
constexpr double kSparkleTime = 5;
constexpr double kSparkleLayer = 39;

// On the task header's shelf a find flies to its line.
constexpr char kTrailEffect[] = "assets/interface/resources/effects_ho_fly";
constexpr double kFlightTime = 0.5;
constexpr double kLandingTime = 0.3;

struct Inks {
  Color normal;
  Color marked;
  Color completed;
};
constexpr Inks kInks{TaskPanel::GetTaskColors(), TaskPanel::GetTaskMarkedColors(),
                     TaskPanel::GetTaskFoundInk()};
constexpr Inks kShelfInks{
    {1, 0.89411, 0.78}, {1, 0.705882, 0.368627}, {0.552941, 0.454902, 0.443137}};

// A cog stands before a name that needs a step first, and a key on the panel's rail says so.
constexpr char kLegend[] = "spr_int_taskpanel_legend";
constexpr char kLegendCog[] = "spr_int_taskpanel_legend_cog";
constexpr char kLegendInk[] = "spr_int_taskpanel_legend_ink";
constexpr double kMarkGap = 11;        // from the name's first letter to the cog's middle
constexpr double kMarkRoom = 20;       // that a marked name takes more in its line
constexpr double kStrikeLength = 100;  // as drawn
constexpr double kStrikeOverhang = 8;

// The parameters of a row's pattern.
enum Param { kRed, kGreen, kBlue, kName, kCount };

}  // namespace

void TaskPanel::Init() {
  ObeyLayerCommands(Command_TaskPanel_DecreaseZ, Command_TaskPanel_IncreaseZ);
}

// ---- Coming and going ----

void TaskPanel::Show(const HoTaskList& list) {
  shown_ = true;
  rows_.clear();
  for (const HoTask& task : list) {
    rows_.push_back({task, static_cast<int>(rows_.size()) + 1, task.count == 0});
  }
  ShowTextPanel();  // in case the last scene's slide down was cut short
  // A row that this list leaves empty may still hold the last list's strike or cog.
  for (int number = 1; number <= kRowCount; ++number) {
    RowPart("txt_", number).SetText("");
    const std::string row = "spr_int_taskpanel_task_" + std::to_string(number);
    scene.Maybe(row + "_strike").Hide();
    scene.Maybe(row + "_mark").Hide();
  }
  for (const Row& row : rows_) SetTask(row);
  ArrangeRows();
  skin().Animate(Channel::kPosY, SlideKeys(true), BeginShow());
}

void TaskPanel::Hide() {
  if (!shown_) return;
  shown_ = false;
  skin().Animate(Channel::kPosY, SlideKeys(false), BeginHide([this] {
                   done_suffix_.clear();
                   ShowTextPanel();
                   ShowLegend();
                 }));
}

Keys TaskPanel::SlideKeys(bool up) const {
  const double y = up ? SHOW_POS_Y : kPanelHiddenY;
  if (HasShelf(session)) return DipAndRiseTo(y);
  return {{kPanelSlideTime, up ? Ease::kDecelerate : Ease::kAccelerate, y}};
}

void TaskPanel::HideTextPanel(const std::string& ho) {
  if (!own_list_.empty()) return;
  own_list_ = "obj_" + ho + "_taskpanel";
  scene[kRows].Hide();
  ShowLegend();
  const Obj list = scene[own_list_];
  list.SetPos(list.pos() - Vec{skin().pos().x, SHOW_POS_Y});
  list.Show().SetInput(true).AttachTo(skin().name());
  FitSilhouettes(ho);
  WatchEarnedPieces(++own_list_visit_);
  // It has left the scene before the scene's pictures are asked for, so it asks for its own while
  // the panel slides up, or the frame that brings it into sight would decode them.
  PreloadPictures(engine, own_list_);
}

void TaskPanel::ShowTextPanel() {
  if (own_list_.empty()) return;
  scene[kRows].Show();
  for (const std::string& piece : scene[own_list_].children()) {
    scene.Maybe(piece + kGlintSuffix).Delete();
  }
  const Obj list = scene[std::exchange(own_list_, "")];
  list.SetPos(list.pos() + Vec{skin().pos().x, SHOW_POS_Y});
  list.Hide().SetInput(false).Detach();
  ShowLegend();
}

// The fitted scale is set outright, so a list carried again keeps its size.
void TaskPanel::FitSilhouettes(const std::string& ho) {
  for (const Row& row : rows_) {
    const std::string key = NamePiece(row.task.name, 2);
    const Obj silhouette = scene.Maybe("spr_" + ho + "_" + key + "_int");
    if (!silhouette.Exists() || !silhouette.IsUnder(own_list_)) continue;
    const Rect bounds = silhouette.DrawBounds();
    if (bounds.w <= 0 || bounds.h <= 0) continue;
    const double fit = std::min(kSilhouetteRoom.x / bounds.w, kSilhouetteRoom.y / bounds.h);
    silhouette.SetScale(std::clamp(fit, 1.0, kMostSilhouetteGrowth));
  }
}

bool TaskPanel::IsEarned(const Obj& piece) {
  const Props& props = piece.props();
  return piece.kind() == Kind::kSprite && props.drag && props.input && props.visible &&
         props.active;
}

// Looks over the list while it rides on the panel, until it is given back or carried again.
void TaskPanel::WatchEarnedPieces(int visit) {
  if (own_list_.empty() || visit != own_list_visit_) return;
  for (const std::string& name : scene[own_list_].children()) {
    const Obj piece = scene[name];
    const Obj glint = scene.Maybe(name + kGlintSuffix);
    if (IsEarned(piece) && !glint.Exists()) {
      Glint(piece);
    } else if (!IsEarned(piece) && glint.Exists()) {
      glint.Delete();
    }
  }
  skin().After(kGlintCheckTime, [this, visit] { WatchEarnedPieces(visit); });
}

void TaskPanel::Glint(const Obj& piece) {
  const Rect bounds = piece.DrawBounds();
  const double size = std::max({bounds.w, bounds.h, 1.0});
  const Obj glint = scene.Create(piece.name() + kGlintSuffix, Kind::kSprite, piece.name());
  glint.SetRes(kGlint).SetInput(false).SetAdditive(true).SetAlp(kGlintLow);
  glint.SetPos({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});
  glint.SetScale(size * kGlintGrowth / kGlintSize);
  Pulse(glint);
}

void TaskPanel::Pulse(const Obj& glint) {
  glint.Animate(Channel::kAlp,
                {{0, Ease::kLinear, kGlintLow},
                 {kGlintPulseTime, Ease::kSmooth, 1},
                 {2 * kGlintPulseTime, Ease::kSmooth, kGlintLow}},
                [this, glint] { Pulse(glint); });
}

// ---- Rows ----

TaskPanel::Row* TaskPanel::FindRow(const std::string& id) {
  const auto found = std::ranges::find(rows_, id, [](const Row& row) { return row.task.name; });
  return found == rows_.end() ? nullptr : &*found;
}

Obj TaskPanel::RowPart(const std::string& prefix, int number) const {
  return scene.Maybe(prefix + "int_taskpanel_task_" + std::to_string(number));
}

// Spreads the tasks evenly over the lines, and gives each room by the length of its text.
void TaskPanel::ArrangeRows() {
  const int count = std::min(static_cast<int>(rows_.size()), kRowCount);
  const int lines = std::min((count + kRoomyLine - 1) / kRoomyLine, kMaxLines);
  const auto first_of = [&](int line) { return 1 + (line * count + lines / 2) / lines; };
  const auto marked = [&](int number) { return rows_[number - 1].task.marked; };
  const auto width_of = [&](int number) {
    return RowPart("txt_", number).draw_width() + kRowGap + (marked(number) ? kMarkRoom : 0);
  };

  for (int line = 0; line < lines; ++line) {
    const int first = first_of(line);
    const int end = first_of(line + 1);
    double taken = 0;
    for (int number = first; number < end; ++number) taken += width_of(number);
    const double squeeze = std::min(1.0, kListWidth / taken);
    const double spare = (kListWidth - taken * squeeze) / (end - first);

    Vec left{-kListWidth / 2, (line - (lines - 1) / 2.0) * kLineHeight};
    for (int number = first; number < end; ++number) {
      const double width = width_of(number) * squeeze + spare;
      RowPart("obj_", number).SetPos(left + Vec{width / 2, 0}).SetScale({squeeze, 1});
      RowPart("txt_", number).SetX(marked(number) ? kMarkRoom / 2 : 0);
      Colour(rows_[number - 1]);  // which places the cog by the name
      left.x += width;
    }
  }
}

void TaskPanel::SetTask(const Row& row) {
  const int count = row.task.count;
  RowPart("txt_", row.number)
      .SetText(count > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern")
      .SetTextParamMarkup(kName, engine.strings.Get(TextKey(row)))
      .SetTextParam(kCount, std::to_string(count));
  Colour(row);
}

void TaskPanel::Colour(const Row& row) {
  const Inks& inks = HasShelf(session) ? kShelfInks : kInks;
  const bool waits = row.task.marked && row.task.count > 0;
  const Color color = waits ? inks.marked : row.task.count < 1 ? inks.completed : inks.normal;
  const Obj text = RowPart("txt_", row.number);
  text.SetTextParamMarkup(kRed, std::to_string(color.r))
      .SetTextParamMarkup(kGreen, std::to_string(color.g))
      .SetTextParamMarkup(kBlue, std::to_string(color.b));
  const Obj mark = scene.Maybe(RowPart("spr_", row.number).name() + "_mark");
  mark.SetVisible(waits).SetColor(color).SetX(text.pos().x - text.draw_width() / 2 - kMarkGap);
  // A found name is struck through, in whatever words the scene gives it once found.
  const Obj strike = scene.Maybe(RowPart("spr_", row.number).name() + "_strike");
  StrikeThrough(strike, text, row.task.count < 1);
  ShowLegend();
}

void TaskPanel::StrikeThrough(const Obj& strike, const Obj& name, bool struck) {
  struck = struck && name.draw_width() > 0;
  strike.SetVisible(struck).SetX(name.pos().x).SetColor(GetTaskStrikeInk());
  if (struck) strike.SetScale({(name.draw_width() + kStrikeOverhang) / kStrikeLength, 1});
}

bool TaskPanel::AnyWaiting() const {
  return std::ranges::any_of(rows_, [](const Row& row) {
    return row.task.marked && row.task.count > 0 && row.number <= kRowCount;
  });
}

// A scene's own list draws such a thing in another ink, where the panel's rows put the cog; the
// key shows the one that the panel shows.
void TaskPanel::ShowLegend() {
  const bool rows = own_list_.empty();
  const Color ink = (HasShelf(session) ? kShelfInks : kInks).marked;
  scene[kLegend].SetVisible(shown_ && AnyWaiting());
  scene[kLegendCog].SetVisible(rows).SetColor(ink);
  scene[kLegendInk].SetVisible(!rows).SetColor(ink);
}

// A replayed scene shows the texts of the scene that it replays.
std::string TaskPanel::TextKey(const Row& row) const {
  const std::string ho = NamePiece(row.task.name, 1);
  const std::string key = ReplacePrefix(row.task.name, "tsk_" + ho, "tsk_" + OriginalNameOf(ho));
  return row.task.count < 1 || row.reads_as_found ? key + done_suffix_ : key;
}

void TaskPanel::ShowAsFound(const std::string& id) {
  Row* row = FindRow(id);
  if (!row || row->reads_as_found) return;
  row->reads_as_found = true;
  SetTask(*row);
  ArrangeRows();
}

void TaskPanel::SetTaskMark(const std::string& id, bool marked) {
  Row* row = FindRow(id);
  if (!row) return;
  row->task.marked = marked;
  Colour(*row);
}

void TaskPanel::GreyOut(const std::string& id) {
  const Row* row = FindRow(id);
  if (!row) return;
  Row as_found = *row;
  as_found.task.count = 0;
  Colour(as_found);
}

// ---- Finds ----

void TaskPanel::CompleteTask(const std::string& id, const std::optional<std::string>& object) {
  Row* row = FindRow(id);
  if (row && row->task.count > 0) --row->task.count;
  if (!row || !object) {
    UnlockWhenStill();
    return;
  }
  if (auto* header = session.interface.Find<TaskHeader>()) {
    header->MouseDown(TaskHeader::Tab::kTaskPanel);
  }

  const Obj found = scene.Maybe(*object);
  if (engine.level_loading()) found.Delete();
  ++pending_finds_;
  const Callback finish = [this, id] { FinishFind(id); };
  if (found.Exists() && HasShelf(session)) return FlyToRow(found, row->number, finish);
  Flash(row->number);
  if (found.Exists()) {
    CompleteTaskAnim(found, finish);
  } else {
    finish();
  }
}

void TaskPanel::Flash(int number) {
  RowPart("spr_", number)
      .Animate(Channel::kAlp, {{0, Ease::kLinear, 0},
                               {kFindTime / 2, Ease::kDecelerate, 1},
                               {kFindTime, Ease::kDecelerate, 0}});
}

void TaskPanel::FlyToRow(const Obj& object, int number, Callback end) {
  const Obj line = RowPart("obj_", number);
  const Obj carrier = scene.Create("fly_int_taskpanel_" + object.name(), Kind::kHolder, int_top);
  carrier.SetInput(false).SetPos(object.ScreenCentre());
  object.MoveInto(carrier.name());
  scene.Create(object.name() + "_effect", Kind::kParticles, carrier.name()).SetRes(kTrailEffect);

  carrier.Fly({.target = line.name(), .seconds = kFlightTime, .end_scale = 0}, [=, this] {
    object.Disable().Detach();
    carrier.Delete();
    Flash(number);
    scene[int_top].After(kLandingTime, end);
  });
}

void TaskPanel::CompleteTaskAnim(const Obj& object, Callback end) {
  if (session.sounds.SoundSfxTick(kFindSound)) session.sounds.SoundSfx(kFindSound);
  object.SetInput(false).MoveInto(int_top).Animate(
      Channel::kAlp,
      {{0, Ease::kLinear, 1}, {kFindTime / 2, Ease::kLinear, 1}, {kFindTime, Ease::kLinear, 0}});

  const Obj sparkle =
      scene.Create("pfx_int_taskpanel_collect_" + object.name(), Kind::kParticles, int_top);
  sparkle.SetRes(kFindEffect).SetInput(false).SetZ(kSparkleLayer).SetAdditive(true);
  sparkle.SetPos(object.ScreenCentre()).EmitOver(object.name()).StartParticles();
  sparkle.After(kSparkleTime, [sparkle, object] {
    sparkle.Delete();
    if (object.parent() == int_top) object.Detach();
  });

  // Not on the object's own clock: the scene may delete it, and the lock must lift all the same.
  scene[int_top].After(kFindTime, [object, end = std::move(end)] {
    object.Disable().SetAlp(0).SetRes("").SetInputRect(std::nullopt);
    end();
  });
}

void TaskPanel::FinishFind(const std::string& id) {
  --pending_finds_;
  if (Row* row = FindRow(id)) {
    row->completed = row->task.count == 0;
    SetTask(*row);
    if (!done_suffix_.empty()) ArrangeRows();
  }
  if (shown_ && pending_finds_ == 0 && std::ranges::all_of(rows_, &Row::completed)) {
    engine.bus.Send(Event_DialogHo_Show);
  }
  UnlockWhenStill();
}

void TaskPanel::UnlockWhenStill() {
  if (pending_finds_ == 0) session.locks.LockCustom(kLastFindLock, false);
}

void TaskPanel::ShowHoHint() {
  if (!shown_) return;
  std::vector<const HintGroup*> candidates;
  bool any_out_of_reach = false;
  for (const Row& row : rows_) {
    if (row.task.count == 0 || row.task.hint.empty()) continue;
    if (const HintGroup* group = FirstAvailableGroup(scene, row.task.hint)) {
      candidates.push_back(group);
    } else {
      any_out_of_reach = true;
    }
  }

  if (!candidates.empty()) {
    std::vector<HoHintTarget> targets;
    for (const std::string& object : *engine.random.Pick(candidates)) {
      targets.push_back(HintAt(scene, object));
    }
    SendHoHint(engine.bus, targets);
  } else if (any_out_of_reach) {
    engine.bus.Send(Event_HoHint_NoObjects);
  } else {
    engine.trace.Warning("Warning! No available tasks for hinterface.");
  }
}

}  // namespace ashenveil
