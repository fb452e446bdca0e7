#pragma once

#include <list>
#include <string>

#include "game/frames/story_place.h"

namespace ashenveil {

// The close-up of an inventory item. Taking the last thing out of it closes it, and takes the item
// out of the bar.
class ComplexItem final : public StoryPlace {
 public:
  ComplexItem(Session& owner, const std::string& item, std::string module);

  // Plain functions describe it, not a class of its own.
  using StoryPlace::scene;
  using StoryPlace::session;

  void Open() override;
  // A paper read over it holds it up while the steps that the reading runs begin and end; once the
  // paper has been put away, she says what is left to do.
  void AfterReading() { SayWhatItWaitsFor(); }

 private:
  HintRecord Whereabouts() const override;
  std::string BoundRoom() const override;
  std::string ModuleName() const override { return module_; }
  void AfterGive(const StoryEvent& event) override;
  void CloseWhenComplete(const StoryEvent& event) override;
  bool IsInView() const override;

  std::string module_;
};

// A chapter's inventory module: its items, and the close-ups of those that open.
class ChapterInventory : public Place {
 public:
  using Place::Place;

  void Init() final;
  void Reset() final;
  void Skip() final;

  // Loads the scene of the folder "inventory/<item>".
  ComplexItem& Item(const std::string& item);

 protected:
  virtual void Describe() = 0;

 private:
  Place* OpenItem() const;

  std::list<ComplexItem> items_;
};

}  // namespace ashenveil
