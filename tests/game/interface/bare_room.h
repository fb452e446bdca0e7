#pragma once

#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {

// An empty location, scene or mini-game that does on entry what the HUD relies on.
class BareRoom : public Place {
 public:
  using Place::Place;

  static void AddTo(Session& session, const std::string& name) {
    session.level.room_names.push_back(RoomOf<BareRoom>(name));
    session.level.progress_names.push_back((name.starts_with("rm_") ? "opn_" : "win_") +
                                           GetObjectName(name));
  }

  void Init() override { scene.Create(name(), Kind::kHolder); }
  void Open() override {
    if (name().starts_with("rm_")) session.progress.SetEventDone("opn_" + GetObjectName(name()));
    if (name().starts_with("mg_")) session.minigames.MiniGameShow(GetObjectName(name()));
  }
  void Close() override { session.minigames.MiniGameHide(GetObjectName(name())); }
  void Reset() override { engine.trace.Info("reset " + name()); }
  void Skip() override { engine.trace.Info("skipped " + name()); }
};

// A hidden-object scene with only its win sprite in it, which the player leaves for rm_yard.
class BareScene : public Place {
 public:
  using Place::Place;

  void Init() override {
    scene.Create(name(), Kind::kHolder);
    AddBlock(session, "spr_" + GetObjectName(name()) + "_win", "", {-25, -25, 50, 50});
    session.level.relations[name()].exitroom = "rm_yard";
  }
};

inline void Enter(TestGame& game, const std::string& room) {
  game.Do([&] { game.session().navigation.GotoRoom(room); });
  game.Run("settle");
}

}  // namespace ashenveil
