/*
 * Lets the player collect figurines, morphing objects and puzzle pieces, and records them in
 * session.kx_global.achievements by the number in the object's name. CheckMorphing and
 * CheckPuzzles bring a loaded scene into line with that record. Offer makes what is left
 * clickable, and a click leads to GetMorphing, which marks, announces and fades out the object.
 * Puzzle pieces come in through the action registered in Init, which also offers GetMorphing to
 * scripts.
 */
#include "game/interface/achievements/collectibles.h"

#include <algorithm>
#include <span>

#include "game/interface/achievements/achievements.h"
#include "game/interface/interface.h"
#include "game/rules/animations.h"
#include "game/rules/gates.h"
#include "game/rules/progress.h"
#include "game/rules/sounds.h"
#include "game/shell/names.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kPuzzlePieceCount = 36;
constexpr Rect kHitArea = Rect::Around({}, {56, 60});
constexpr double kFadeStep = 0.3;
constexpr double kSparkleLayer = 50;

// Of "anm_morphcollect_7"; 0 unless it lies between 1 and `count`.
int NumberOf(const std::string& object, size_t count) {
  const long long number = NumberFromString(NamePiece(object, 2)).value_or(0);
  return number <= static_cast<long long>(count) ? static_cast<int>(number) : 0;
}

}  // namespace

void Collectibles::Init() {
  engine.actions.Add("interface.GetMorphing", [this](const Value& args) {
    GetMorphing(args.At(0).AsString(), args.At(1).AsBool());
  });
  engine.actions.Add("interface.GetPuzzle",
                     [this](const Value& args) { GetPuzzle(args.At(0).AsString()); });
}

void Collectibles::GetMorphing(const std::string& object, bool simple) {
  AchievementState& state = session.kx_global.achievements;
  // A view of the saved array itself, so setting a mark changes the saved state. The two arrays
  // may differ in length, which also bounds the numbers accepted.
  const auto marks = simple ? std::span<bool>(state.morphtrash) : std::span<bool>(state.miniature);
  const int number = NumberOf(object, marks.size());
  if (number == 0) return;

  session.sounds.SoundSfx("reserved/aud_get_collectibles");
  marks[number - 1] = true;
  // Counted afresh from the marks, so collecting the same number twice doesn't raise it.
  // "anm_morphcollect_7" sets marks[6].
  const int count = static_cast<int>(std::ranges::count(marks, true));
  const std::string kind = simple ? "morphtrash" : "morphing";
  session.achievements.AchShow({.text = kind, .count = count, .num = number});
  if (count == std::ssize(marks)) {
    session.achievements.GetAchievement(simple ? "morph_all" : "miniature_all");
  }
  Vanish(scene[object], kind);
}

void Collectibles::Vanish(const Obj& object, const std::string& kind) {
  // The sparkles hang on the object's parent, not on the object, so they can outlast its deletion
  // and fade out by themselves.
  const Obj sparkles = scene.Create("fx_item_name_collect_" + object.name() + kind,
                                    Kind::kParticles, object.parent());
  sparkles.SetRes("particle_collect").SetPos(object.pos()).SetZ(kSparkleLayer).SetInput(false);
  // Input goes off at once, so a second click during the fade can't collect the object again.
  object.SetInput(false).Animate(
      Channel::kAlp, {{kFadeStep, Ease::kLinear, 1}, {2 * kFadeStep, Ease::kLinear, 0}},
      [object, sparkles] {
        sparkles.FadeTo(0, kFadeStep, Ease::kLinear, [sparkles] { sparkles.Delete(); });
        object.Delete();
      });
}

void Collectibles::CheckMorphing() {
  scene.Load("assets/interface/achievements");
  const AchievementState& state = session.kx_global.achievements;
  for (int n = 1; n <= kMiniatureCount; ++n) Offer(FigurineName(n), state.miniature[n - 1], false);
  for (int n = 1; n <= kMorphTrashCount; ++n) {
    Offer("anm_simplemorphcollect_" + std::to_string(n), state.morphtrash[n - 1], true);
  }
}

// A place only marks the spot; the look of each number is in collectibles.yaml.
void Collectibles::Offer(const std::string& object, bool collected, bool simple) {
  // The loops in CheckMorphing run through all numbers, and those without an object in the scene
  // are passed over here.
  if (!scene.Exists(object)) return;
  if (collected) return scene[object].Delete();
  scene[object + "_look"].AttachTo(object);
  scene[object].SetInput(true).SetInputRect(kHitArea).OnDown(
      [this, object, simple] { GetMorphing(object, simple); });
}

void Collectibles::GetPuzzle(const std::string& object) {
  const int number = NumberOf(object, kPuzzlePieceCount);
  if (number == 0) return;
  // A set, so a piece that comes in twice counts once.
  std::set<int>& pieces = session.kx_global.achievements.puzzle;
  pieces.insert(number);
  const int count = static_cast<int>(pieces.size());
  session.achievements.AchShow({.text = "puzzle", .count = count});
  session.anim.FxAnmObj(object);
  if (count == kPuzzlePieceCount) session.achievements.GetAchievement("morph_all");
  CloseEmptiedCloseUp("puzzle" + std::to_string(number));
}

// Closes the close-up once nothing in it is left to do. An event without a hint record closes
// nothing. The gate is hidden and made deaf to clicks first, so the emptied close-up can't be
// opened again through it.
void Collectibles::CloseEmptiedCloseUp(const std::string& event) {
  const HintRecord* record = session.progress.FindHint(event);
  if (!record || !session.progress.ZzCompleteCheck(event)) return;
  scene[record->zz_gate].Hide().SetInput(false);
  session.gates.CloseSubRoom();
}

void Collectibles::CheckPuzzles() {
  for (const int number : session.kx_global.achievements.puzzle) {
    // Maybe, because a collected piece need not be in the scene.
    scene.Maybe("spr_puzzle_" + std::to_string(number)).Delete();
  }
}

}  // namespace ashenveil
