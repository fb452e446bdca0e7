#pragma once

#include <optional>
#include <string>

#include "game/interface/dialog_widget.h"
#include "game/interface/strategy_guide/guide_book.h"

namespace ashenveil {

// The illustrated walkthrough. It opens over the game, and the profile keeps its page.
class StrategyGuide : public DialogWidget {
 public:
  explicit StrategyGuide(Session& owner) : DialogWidget(owner, "strategy_guide") {}
  void Init() override;

  void Show(int page);
  void Hide();
  bool IsOpen() const { return phase_ == Phase::kOpening || phase_ == Phase::kOpen; }

 private:
  void BindButtons();
  void BindSlots();
  void ReadBook();

  void TurnTo(int page);
  void PresentPage();
  void FillContents();
  void FillPage(const GuideBook::Page& page);
  void ImageShow(int slot);

  // Part("txt", "title") is `txt_int_strategy_guide_title`. Slots count from 0, their names from 1.
  Obj Part(const std::string& prefix, const std::string& role) const;
  Obj Slot(const std::string& prefix, const std::string& role, int slot) const;

  std::optional<GuideBook> book_;  // read at the first opening
  int page_ = GuideBook::kContents;
  std::string shown_holder_;  // "toc", "page", "empty", or "" before the first
};

}  // namespace ashenveil
