#pragma once

#include <map>
#include <string>

#include "game/frames/item_hub.h"
#include "game/frames/restrictions.h"
#include "game/shell/level_module.h"

namespace ashenveil {

class StoryEvent;

// A level with a story: what its places may ask of it.
class Chapter : public LevelModule {
 public:
  // `folder` holds a folder for each of its places: "assets/levels/level".
  Chapter(Session& owner, std::string folder) : LevelModule(owner), folder_(std::move(folder)) {}

  // The running level, which must be a chapter.
  static Chapter& Of(Session& session);

  virtual void LoadScene(const std::string& place) { scene.Load(folder_ + "/" + place); }
  // Shows a step of the tutorial, if the chapter has one and the step is due.
  virtual void OfferTutorial(const std::string& /*step*/) {}

  ItemHub items{session};
  Restrictions restrictions{session};
  std::map<std::string, StoryEvent*> events;  // by name; their places own them

 private:
  std::string folder_;
};

}  // namespace ashenveil
