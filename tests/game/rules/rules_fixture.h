#pragma once

#include "game/rules/progress.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {

// The small test chapter, and a few ways of adding to it.
class RulesTest : public testing::Test {
 protected:
  // Runs just before the chapter's rooms are made, at every load.
  virtual void Extend(Session&) {}

  // Starts the chapter with everything before this event done.
  void StartAt(const std::string& event) { game.Run("jump level " + event); }

  Session& session() { return game.session(); }
  Obj Get(const std::string& name) { return game.scene().Maybe(name); }
  bool Done(const std::string& event) { return session().progress.IsEventDone(event); }

  // An unseen square that takes clicks.
  Obj AddZone(const std::string& name, const std::string& parent, Vec at) {
    return game.scene()
        .Create(name, Kind::kHolder, parent)
        .SetPos(at)
        .SetInputRect(Rect::Around({}, {80, 80}));
  }

  // The key of the remark in the black bar.
  std::string Remark() { return Get("txt_int_blackbartext").props().text; }

  TestGame game{TestLevels([this](Session& loading) { Extend(loading); })};
};

}  // namespace ashenveil
