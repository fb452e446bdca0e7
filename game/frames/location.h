#pragma once

#include <list>
#include <string>

#include "game/frames/story_place.h"

namespace ashenveil {

class Location;

// A close-up of a location. After its last event it closes, and its gate goes.
class CloseUp final : public StoryPlace {
 public:
  CloseUp(Session& owner, Location& location, const std::string& token);

  void Open() override;

 private:
  HintRecord Whereabouts() const override;
  std::string BoundRoom() const override;
  std::string SoundSuffix() const override;
  std::string ModuleName() const override;
  const StoryPlace& Owner() const override;
  void AfterEnd(const StoryEvent& event) override;
  void CloseWhenComplete(const StoryEvent& event) override;
  bool IsInView() const override;

  Location& location_;
};

// A location of a chapter. It loads the scene of its folder, starts its ambience and marks its
// first visit; a location of its own only describes its events.
class Location : public StoryPlace {
 public:
  Location(Session& owner, std::string name);

  void Init() final;
  void PreOpen() override;
  void Open() override;
  void Reset() final;
  void Skip() final;

 protected:
  virtual void Describe() = 0;

  CloseUp& Zone(const std::string& token);  // zz_<token>; made when first asked for
  StoryEvent& Opening() { return opening_; }
  StoryEvent& Talk(const Speech& speech);  // dlg_<location>_<name>

  // "aud_<location>_env", unless changed. An empty one starts nothing.
  std::string ambience;

 private:
  HintRecord Whereabouts() const override { return {.room = name()}; }
  std::string BoundRoom() const override { return name(); }
  std::vector<const StoryEvent*> LeadersOf(const std::string& event) const override;
  CloseUp* OpenZone();

  StoryEvent& opening_;
  std::list<CloseUp> zones_;
};

}  // namespace ashenveil
