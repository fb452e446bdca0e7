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
  // Its table is the catalog's, where a test may have added to it.
  Chapter(Session& owner, LevelId level);

  // The running level, which must be a chapter.
  static Chapter& Of(Session& session);

  // From the folder of the place's name in the chapter's own.
  virtual void LoadScene(const std::string& place);
  // Shows a step of the tutorial, if the chapter has one and the step is due.
  virtual void OfferTutorial(const std::string& /*step*/) {}

  const ChapterTable& table() const { return table_; }

  ItemHub items{session};
  Restrictions restrictions{session};
  std::map<std::string, StoryEvent*> events;  // by name; their places own them

 protected:
  // Makes the level's room list of the table's places that this build has.
  void ListRooms();
  // The passes over the HUD that read what the load has restored, and what the places have made.
  void AfterLoad();

 private:
  const ChapterTable& table_;
};

}  // namespace ashenveil
