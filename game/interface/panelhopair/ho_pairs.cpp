/*
 * Runs a hidden-object scene in which the player uncovers pieces two at a time and keeps those
 * that belong to one task. PanelHoPair_Show sets the scene's name and tasks and has to come first;
 * ProcessHoPairStart then covers the pieces and removes the pairs already found. ItemHoPairOpen
 * puts pieces into open_, and with the second one ItemHoPairCheck empties it and either takes the
 * pair or covers both again. Finds live in the saved record of the scene's "win_" event, while
 * open_ lasts only for the move.
 */
#include "game/interface/panelhopair/ho_pairs.h"

#include <algorithm>

#include "game/interface/achievements/achievements.h"
#include "game/interface/interface.h"
#include "game/interface/panelhopair/pair_panel.h"
#include "game/interface/panelhopair/pair_sounds.h"
#include "game/rules/animations.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/place.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kPieceNumbers[] = {1, 2};
constexpr size_t kSlots = 2;
constexpr double kAssociationPause = 0.5;  // lets the player see the second piece

void ShowBar(Interface& interface, bool shown) {
  interface.WidgetSetVisible(InterfaceWidget_Inventory, shown, /*fade=*/true);
  interface.WidgetSetInput(InterfaceWidget_Inventory, shown);
}

}  // namespace

// ---- Coming and going ----

void HoPairs::PanelHoPair_Show(const std::string& ho, std::vector<PairTask> tasks,
                               const std::string& wintask) {
  if (session.level.chapter().pairs_count_achievements) {
    session.achievements.StartHoAchievements(ho);
  }
  // The name is part of the piece names and the record's key, so it has to be set before a piece
  // or a find is looked up.
  ho_ = ho;
  ho_tasks_ = std::move(tasks);
  wintask_ = wintask;
  EmptySlots();
  ShowBar(session.interface, false);
  panel_.ShowAnim();
}

// The player may have left with one piece open.
void HoPairs::ProcessHoPairStart(PairMode mode) {
  PanelHoPairEffect_ResetState();
  // The count comes from the saved record, so finds of earlier visits are included.
  panel_.LoadLights(FoundCount(), mode);
}

void HoPairs::PanelHoPair_Hide() {
  ShowBar(session.interface, true);
  panel_.HideAnim();
  if (session.level.chapter().pairs_count_achievements) {
    session.achievements.SaveAchievementsTimers();
  }
}

void HoPairs::PanelHoPairEffect_ResetState() {
  // A piece that stayed in its slot could be opened again, and would match itself.
  EmptySlots();
  panel_.ClearTask();
  // First each piece is covered with its lid at the start of the opening clip, that is, shut; then
  // the pairs that were already found are taken away.
  for (const PairTask& task : ho_tasks_) {
    for (const int number : kPieceNumbers) {
      const Piece piece{task.name, number};
      SetCovered(piece, true);
      Lid(piece).Pose(Clip("open", piece), 0);
    }
    if (IsFound(task.name)) RemovePair(task.name);
  }
}

void HoPairs::RemovePair(const std::string& task) {
  for (const int number : kPieceNumbers) {
    const Piece piece{task, number};
    Sprite(piece).Delete();
    Cover(piece).Delete();
    // The start of the closing clip is a lid standing open, which leaves the place visibly empty.
    Lid(piece).Pose(Clip("close", piece), 0);
  }
  scene.Maybe("anm_" + ho_ + "_anim_glow_" + task).Delete();
}

// ---- A move ----

void HoPairs::ItemHoPairOpen(const std::string& cover, PairMode mode) {
  // The parts of the cover's name are counted from 0: "obj_attic_cup_close_2" gives the scene
  // "attic" at 1, the task "cup" at 2 and the number at 4. Scene and task names therefore can't
  // contain an underscore. Covers of another scene, and a third piece while two are open, are
  // ignored.
  if (NamePiece(cover, 1) != ho_ || open_.size() == kSlots) return;
  const Piece piece{NamePiece(cover, 2), NamePiece(cover, 4) == "1" ? 1 : 2};
  Record().start = true;
  // Added before ShowOpened, which takes the slot from the size of open_: 1 for the first piece, 2
  // for the second.
  open_.push_back(piece);
  ShowOpened(piece, mode);

  // Input stays locked until the lid has opened or the pause is over, so that no further move
  // starts meanwhile. Each branch below has to run the callback, or the lock would remain.
  session.locks.Lock(true);
  const Callback opened = [this, mode] {
    // Released before the check, because CoverAgain may take a lock of its own.
    session.locks.Lock(false);
    if (open_.size() == kSlots) ItemHoPairCheck(mode);
  };
  if (mode == PairMode::kAlike) {
    Lid(piece).Play(Clip("open", piece), opened);
  } else if (open_.size() == kSlots) {
    // There is no lid clip to wait for in this mode, so a timer stands in for it; the first piece
    // needs no wait and unlocks at once.
    session.timers.StartTimer("t_itemhopaircheck", kAssociationPause, opened);
  } else {
    opened();
  }
}

void HoPairs::ShowOpened(const Piece& piece, PairMode mode) {
  using enum PairPanel::Holder;
  SetCovered(piece, false);
  PlaySound(CoverOpeningSound(session, ho_));
  PlaySound(PieceSound(session, ho_, piece.task, piece.number));
  SlotEffect(open_.size()).SetPos(Sprite(piece).pos()).SetActive(true).Show();
  const auto slot = open_.size() == kSlots ? kSecond : kFirst;
  // A piece of the win task goes to a holder of its own, whichever slot it fills.
  panel_.SendTask(piece.task == wintask_ ? kWinTask : slot, ContourPath(piece, mode));
}

void HoPairs::ItemHoPairCheck(PairMode mode) {
  // Both are copies, as EmptySlots clears the list they come from.
  const Piece first = open_.front();
  const Piece second = open_.back();
  EmptySlots();
  // Comparing tasks is enough: an opened piece has its cover's input off and so can't fill both
  // slots.
  if (first.task == second.task) {
    TakePair(first.task, mode);
  } else {
    CoverAgain(first, second, mode);
  }
}

void HoPairs::TakePair(const std::string& task, PairMode mode) {
  // Recorded first, so that the count passed to the panel and compared with kPairCount includes
  // this pair.
  Record().found.push_back({.task = task});
  const int found = FoundCount();
  panel_.CompliteTask(found, mode);
  if (found == kPairCount) session.hidden_objects.DialogHo_Show();
  // The scene may have no place in the level, and then nobody is told of the find.
  if (Place* place = session.level.FindPlace("ho_" + ho_)) place->ItemFound(task);
  // The effect brings the sound of a find, once for both.
  for (const int number : kPieceNumbers) session.anim.FxAnmObj(Sprite({task, number}).name());
}

void HoPairs::CoverAgain(const Piece& first, const Piece& second, PairMode mode) {
  PlaySound(PieceSound(session, ho_, first.task, 1));
  PlaySound(PieceSound(session, ho_, second.task, 2));
  if (mode == PairMode::kAlike) {
    session.locks.Lock(true);
    PlaySound(CoverClosingSound(session, ho_));
    Lid(first).Play(Clip("close", first));
    // Both lids close together, and the end of the second one's clip gives the input back.
    Lid(second).Play(Clip("close", second), [this] { session.locks.Lock(false); });
  }
  SetCovered(first, true);
  SetCovered(second, true);
  panel_.ClearTask();
}

void HoPairs::EmptySlots() {
  open_.clear();
  // The slot effects are numbered from 1, unlike the indices of open_.
  for (size_t slot = 1; slot <= kSlots; ++slot) SlotEffect(slot).Disable();
}

void HoPairs::SetCovered(const Piece& piece, bool covered) {
  // Exactly one of the two takes the press: the cover while the piece is hidden, the sprite once
  // it is open.
  Cover(piece).SetInput(covered);
  Sprite(piece).SetInput(!covered);
}

void HoPairs::PlaySound(const std::string& sound) {
  // An empty name stands for no sound.
  if (!sound.empty()) session.sounds.SoundSfx(sound);
}

// ---- The hint ----

void HoPairs::PanelHoPairHintShow() {
  std::vector<HoHintTarget> targets;
  for (const std::string& object : ChooseHint()) targets.push_back(HintAt(scene, object));
  if (!targets.empty()) SendHoHint(engine.bus, targets);
}

HintGroup HoPairs::ChooseHint() {
  const bool half_open = open_.size() == 1;
  std::vector<HintGroup> candidates;
  for (const PairTask& task : ho_tasks_) {
    // With one piece open only its own task is a candidate, so the hint leads to the partner;
    // otherwise any task not yet found may be picked.
    if (half_open ? task.name == open_[0].task : !IsFound(task.name)) {
      candidates.push_back(task.objects);
    }
  }
  // There is nothing to pick from once all pairs are found, and the empty group then sends no
  // hint.
  if (candidates.empty()) return {};
  HintGroup objects = engine.random.Pick(candidates);
  if (half_open && open_[0].number <= std::ssize(objects)) {
    // Drops the piece that is already open: number 1 is index 0. The check above keeps the erase
    // within the group if it lists fewer objects than the number.
    objects.erase(objects.begin() + open_[0].number - 1);
  }
  return objects;
}

// ---- The record and the scene's objects ----

EventRecord& HoPairs::Record() const { return session.kx_global.Current().events["win_" + ho_]; }

bool HoPairs::IsFound(const std::string& task) const {
  return std::ranges::count(Record().found, task, &Find::task) > 0;
}

// Counts tasks rather than records, so a find recorded twice still counts once.
int HoPairs::FoundCount() const {
  return static_cast<int>(std::ranges::count_if(
      ho_tasks_, [this](const PairTask& task) { return IsFound(task.name); }));
}

std::string HoPairs::ContourPath(const Piece& piece, PairMode mode) const {
  // In associations the two pieces look different and each has a contour, as in "cup1_contour" and
  // "cup2_contour"; alike pieces share "cup_contour".
  const std::string number = mode == PairMode::kAssociation ? std::to_string(piece.number) : "";
  return std::string("assets/levels/") + ToString(session.level.id()) + "/ho_" + ho_ + "/" +
         piece.task + number + "_contour";
}

Obj HoPairs::Sprite(const Piece& piece) const {
  return scene["spr_" + ho_ + "_" + piece.task + "_" + std::to_string(piece.number)];
}

Obj HoPairs::Cover(const Piece& piece) const {
  return scene["obj_" + ho_ + "_" + piece.task + "_close_" + std::to_string(piece.number)];
}

// A scene of associations has none.
Obj HoPairs::Lid(const Piece& piece) const {
  return scene.Maybe("anm_" + ho_ + "_anim_open_" + piece.task + "_" +
                     std::to_string(piece.number));
}

Obj HoPairs::SlotEffect(size_t slot) const {
  return scene.Maybe("fx_pyrotechnics_items_back_" + std::to_string(slot));
}

std::string HoPairs::Clip(const std::string& move, const Piece& piece) {
  // No underscore stands between task and number here, unlike in the object names:
  // "anim_open_cup2".
  return "anim_" + move + "_" + piece.task + std::to_string(piece.number);
}

}  // namespace ashenveil
