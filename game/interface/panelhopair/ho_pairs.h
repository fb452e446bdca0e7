#pragma once

#include <string>
#include <vector>

#include "game/interface/ho_list.h"
#include "game/session.h"

namespace ashenveil {

class PairPanel;
struct EventRecord;

inline constexpr int kPairCount = 6;

enum class PairMode {
  kAlike,        // twins behind covers that open and close; they share a contour
  kAssociation,  // two things that belong together, each with a contour of its own
};

struct PairTask {
  std::string name;   // "aaa"
  HintGroup objects;  // what a hint points at, for piece 1 and piece 2
};

// The rules of a hidden-object scene in which the player opens covers two at a time. The scene,
// here without its "ho_", hears of each pair through Place::ItemFound. See
// docs/optional-widgets.md.
class HoPairs : public Service {
 public:
  HoPairs(Session& owner, PairPanel& panel) : Service(owner), panel_(panel) {}

  // On entry, these two. The contours of `wintask` appear in the middle of the panel.
  void PanelHoPair_Show(const std::string& ho, std::vector<PairTask> tasks,
                        const std::string& wintask = "");
  void ProcessHoPairStart(PairMode mode);
  void PanelHoPair_Hide();

  void ItemHoPairOpen(const std::string& cover, PairMode mode);  // "obj_tree_aaa_close_1"
  void PanelHoPairHintShow();
  void PanelHoPairEffect_ResetState();  // covers all that has not been found

  int FoundCount() const;

 private:
  struct Piece {
    std::string task;
    int number = 1;  // or 2
  };

  void ShowOpened(const Piece& piece, PairMode mode);
  void ItemHoPairCheck(PairMode mode);
  void TakePair(const std::string& task, PairMode mode);
  void CoverAgain(const Piece& first, const Piece& second, PairMode mode);
  void RemovePair(const std::string& task);
  void EmptySlots();
  void SetCovered(const Piece& piece, bool covered);
  void PlaySound(const std::string& sound);
  HintGroup ChooseHint();

  EventRecord& Record() const;
  bool IsFound(const std::string& task) const;
  std::string ContourPath(const Piece& piece, PairMode mode) const;
  Obj Sprite(const Piece& piece) const;
  Obj Cover(const Piece& piece) const;
  Obj Lid(const Piece& piece) const;
  Obj SlotEffect(size_t slot) const;
  static std::string Clip(const std::string& move, const Piece& piece);

  PairPanel& panel_;
  std::string ho_;
  std::vector<PairTask> ho_tasks_;
  std::string wintask_;
  std::vector<Piece> open_;  // in the order of the slots
};

}  // namespace ashenveil
