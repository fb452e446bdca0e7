// Olivia's bells against the ash in Eric.

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/interface/interface.h"
#include "game/levels/level/mg_battle/battle_duel.h"
#include "game/rules/music.h"
#include "game/rules/replay_names.h"

namespace ashenveil {

// Sets the duel in its minigame frame: rules pictures while it is open, music stopped on the way
// out, and the closing clips after a win.
class Battle : public MiniGame {
 public:
  Battle(Session& owner, const std::string& name) : MiniGame(owner, name, "breakage") {
    theme_outlasts_win = true;
    drags_its_pieces = true;
  }

  void Open() override {
    MiniGame::Open();
    for (const char* picture : {"info_1", "info_2", "info_3", "info_4", "info_0"}) {
      // Open and Close must work out the same key, or the pictures would stay behind in the
      // interface.
      session.interface.PicturesAdd(RulesKey(), Named("spr", picture));
    }
  }

  void PreClose() override {
    MiniGame::PreClose();
    // The constructor lets the theme outlast the win, so it is ended here, when the game begins to
    // close.
    session.music.SoundMgTheme(false);
    session.music.SoundThemeStop();
  }

  void Close() override {
    MiniGame::Close();
    session.interface.PicturesClear(RulesKey());
  }

 private:
  StoryEvent& Describe() override {
    return Game<BattleDuel>()
        .Sound("aud_win_battle")
        .Runs(Steps()
                  .Do(StartClip(Named("anm", "anm_good"), "my"),
                      StartClip(Named("anm", "anm_bad"), "freed"),
                      StartClip(Named("anm", "anm_bad_low"), "freed"))
                  .Play(Named("anm", "anm_peal"), "peal"))
        .Leaves(Delete(Named("obj", "root_fx")));
  }

  // Built from the original name, so that a replay under another name can share the same rules
  // key.
  std::string RulesKey() const { return "ifo_" + OriginalNameOf(token()); }
};

template struct Made<Battle>;

}  // namespace ashenveil
