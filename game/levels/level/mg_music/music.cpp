// Ada's piano: its keys switch lamps, and three patterns open the cupboard in its case.

#include <fmt/format.h>

#include "game/frames/made.h"
#include "game/frames/minigame.h"
#include "game/levels/level/mg_music/piano_board.h"
#include "game/rules/animations.h"
#include "game/shell/event_queue.h"

namespace ashenveil {
namespace {

constexpr int kLevels = PianoBoard::kLevels;
constexpr double kLampStep = 58;
constexpr double kPipStep = 14;
constexpr double kPressTime = 0.4;
constexpr double kPressDepth = 10;
constexpr double kPressStretch = 1.1;
constexpr double kHoverAlpha = 0.75;
constexpr double kWaveStep = 0.05;
constexpr Color kPassedColor{1, 1, 0};
constexpr Color kResetColor{1, 0, 0};
constexpr char kPictures[] = "assets/levels/level/mg_music/";

// There and back in the time of a press.
Keys Pulse(double peak, double rest, Ease there = Ease::kLinear, Ease back = Ease::kLinear) {
  // The peak is reached at 0.2 s and the rest value again at 0.4 s, both counted from the start.
  return {{kPressTime / 2, there, peak}, {kPressTime, back, rest}};
}

class PianoView : public BoardPuzzle<PianoBoard> {
 public:
  PianoView(Session& owner, const std::string& name) : BoardPuzzle(owner, name) {
    saves_start_board = true;
  }

 private:
  Obj KeyOf(const PianoKey& key) const { return Own("spr", std::to_string(key.number)); }
  Obj LightOf(const PianoKey& key) const { return scene[KeyOf(key).name() + "_light"]; }
  Obj Flap(int level) const { return Own("anm", "anm_open", level); }
  Obj Lamp(int level, GridCell cell, const std::string& face) const {
    return Own("spr",
               fmt::format("answer_{}_{}_{}_{}", level, cell.row + 1, cell.column + 1, face));
  }
  std::string WinEvent() const { return "win_" + name(); }
  // A won piano gets its whole look from the win.
  bool WonBefore() const { return session.progress.IsMet(WinEvent()); }

  void Build() override {
    if (WonBefore()) return;
    // One resting height serves all keys, so their sprites must share the same y. Dip works from
    // this value and not from where a key stands, so repeated presses do not make it creep.
    key_rest_y_ = KeyOf(PianoKeys().front()).pos().y;
    for (const PianoKey& key : PianoKeys()) BuildKey(key);
    for (int level = 1; level <= kLevels; ++level) BuildPanel(level);
  }

  Obj AddPicture(const std::string& object, const std::string& picture, const Obj& parent, Vec at) {
    return scene.Create(object, Kind::kSprite, parent.name())
        .SetRes(kPictures + picture)
        .SetPos(at)
        .SetInput(false);
  }

  // Its inlay shows the lamps that it switches.
  void BuildKey(const PianoKey& key) {
    Control(
        KeyOf(key), [this, &key] { Press(key); }, LightOf(key).name(), kHoverAlpha);
    for (const GridCell cell : key.mask) {
      const Obj pip = Own("spr", fmt::format("pip_{}_{}_{}", key.number, cell.row, cell.column));
      AddPicture(pip.name(), "pip", Own("obj", "inlay", key.number),
                 Vec{cell.column, cell.row} * kPipStep);
    }
  }

  void BuildPanel(int level) {
    const Obj panel = Own("obj", "answer", level);
    for (const GridCell cell : PianoBoard::Lamps::Cells()) {
      const Vec at = Vec{cell.column, cell.row} * kLampStep;
      // Only cells of the pattern get a field picture, which stays visible; the good and bad
      // pictures start at alpha 0 and wait for Relight. The cell in row 1, column 2 lies at (116,
      // 58) in its panel.
      if (PianoBoard::Target(level)[cell]) {
        AddPicture(Lamp(level, cell, "field").name(), "cube", panel, at).SetZ(3);
      }
      AddPicture(Lamp(level, cell, "good").name(), "cube_good", panel, at).SetAlp(0).SetZ(2);
      AddPicture(Lamp(level, cell, "bad").name(), "cube_bad", panel, at).SetAlp(0).SetZ(2);
    }
  }

  void Restore(const Value& saved) override {
    if (WonBefore()) return;
    BoardPuzzle::Restore(saved);
    // With nothing saved, the first flap opens in view of the player, and the EndMove that follows
    // writes a save.
    if (saved.IsNull()) OpenFlapAfter(Steps());
  }

  void ShowBoard() override {
    for (int level = 1; level <= kLevels; ++level) {
      // At level 2, flap 1 stands at the end of its green clip, flap 2 at the first frame of
      // "close", so still open, and flap 3 at the first frame of "open", so still shut.
      if (level < board.lvl) {
        Flap(level).Pose("red_to_green", kLastFrame);
      } else {
        Flap(level).Pose(level == board.lvl ? "close" : "open", 0);
      }
    }
    Relight();
  }

  void Relight() {
    for (const GridCell cell : PianoBoard::Lamps::Cells()) {
      // An unlit lamp shows neither picture, a lit one just one of the two. In the first pattern,
      // key 2 alone lights the top right lamp as good and the one below it as bad.
      const bool on = board.lamps()[cell];
      const bool wanted = PianoBoard::Target(board.lvl)[cell];
      session.anim.Light(Lamp(board.lvl, cell, "good").name(), on && wanted);
      session.anim.Light(Lamp(board.lvl, cell, "bad").name(), on && !wanted);
    }
  }

  void Press(const PianoKey& key) {
    board.Press(key);
    Relight();
    Sfx(key.note);
    Dip(key);
    Hold(kPressTime, [this] { EndMove(); });
  }

  void Dip(const PianoKey& key) {
    constexpr Ease kDown = Ease::kAccelerate;
    constexpr Ease kUp = Ease::kDecelerate;
    KeyOf(key)
        .Animate(Channel::kPosY, Pulse(key_rest_y_ + kPressDepth, key_rest_y_, kDown, kUp))
        .Animate(Channel::kScaleY, Pulse(kPressStretch, 1, kDown, kUp));
  }

  void EndMove() {
    // A passed level is not saved here. Unless it was the last, PassLevel raises the level and
    // opens the next flap, which ends in EndMove again, and that call saves.
    if (board.LevelPassed()) return PassLevel();
    Save();
    // The school shows how far the player has come; a replay has no school to tell.
    if (tells_progress_) session.queue.CallEventHandler(WinEvent());
  }

  // Runs up the keyboard.
  Steps ChainWave(Color color) {
    Steps wave;
    wave.Do(ashenveil::Sfx("aud_reset_music"));
    for (const PianoKey& key : PianoKeys()) {
      // Keys start 0.05 s apart, so the sixteenth dips at 0.8 s and the closing wait ends the wave
      // at 1.2 s. The colour channels return to 1, so that the light is untinted when it next
      // shows on hover.
      wave.Wait(kWaveStep).Do([this, &key, color] {
        Dip(key);
        LightOf(key)
            .Animate(Channel::kAlp, Pulse(1, 0))
            .Animate(Channel::kColorR, Pulse(color.r, 1))
            .Animate(Channel::kColorG, Pulse(color.g, 1))
            .Animate(Channel::kColorB, Pulse(color.b, 1));
      });
    }
    return wave.Wait(kPressTime);
  }

  // Closes the flap; it turns green, and so do the later ones up to `last_level`.
  Steps Seal(int last_level) {
    const std::string flap = Flap(board.lvl).name();
    Steps steps;
    steps.Do(ashenveil::Sfx("aud_flap_close")).Play(flap, "close");
    // PassLevel gives the current level, so this loop does nothing; Skip gives the last, so from
    // level 1 flaps 2 and 3 turn green too.
    for (int level = board.lvl + 1; level <= last_level; ++level) {
      steps.Do(StartClip(Flap(level).name(), "red_to_green"));
    }
    return steps.Do(ashenveil::Sfx("aud_green_light")).Play(flap, "red_to_green");
  }

  void OpenFlapAfter(Steps steps) {
    // The flap is chosen when this is called, not when the steps play, so the level must already
    // be the one to open.
    steps.Do(ashenveil::Sfx("aud_flap_open")).Play(Flap(board.lvl).name(), "open");
    Hold(steps, [this] { EndMove(); });
  }

  void PassLevel() {
    Hold(ChainWave(kPassedColor) += Seal(board.lvl), [this] {
      // The win comes before the increment, so the level never passes 3, the last one that Target
      // can index.
      if (board.Solved()) return Win();
      ++board.lvl;
      OpenFlapAfter(Steps());
    });
  }

  void Reset() override {
    Sfx("aud_flap_close");
    Flap(board.lvl).Play("close");
    // All three panels are emptied but the level stays, so passed levels need not be played again.
    // The lamps keep their light until ShowBoard runs after the wave.
    board.map = {};
    OpenFlapAfter(ChainWave(kResetColor).Do([this] { ShowBoard(); }));
  }

  void Skip() override {
    board.lamps() = PianoBoard::Target(board.lvl);
    Relight();
    // Win is called directly, because Solved would be false on any level but the last.
    Hold(Seal(kLevels), [this] { Win(); });
  }

  double key_rest_y_ = 0;
  const bool tells_progress_ = !replayed();
};

}  // namespace

class MusicMg : public MiniGame {
 public:
  MusicMg(Session& owner, const std::string& name) : MiniGame(owner, name, "ruins") {}

 private:
  StoryEvent& Describe() override {
    const std::string cupboard = Named("anm", "anm");
    StoryEvent& win = Game<PianoView>()
                          .Sound("aud_win_music")
                          .Begins(Delete(Named("obj", "root")))
                          .Plays(cupboard, "open_win")
                          .Leaves(FirstFrame(cupboard, "open_win_stop"));
    for (int level = 1; level <= kLevels; ++level) {
      // This is the pose in which Seal leaves a flap, so the won scene looks as the play ended.
      win.Leaves(EndPose(Named("anm", "anm_open_" + std::to_string(level)), "red_to_green"));
    }
    return win;
  }

  void DescribeOutcome(StoryEvent& win) override {
    win.Unlocks(Enable(Named("spr", "collapsedpaper")));
    Get("collapsedpaper");
  }
};

template struct Made<MusicMg>;

}  // namespace ashenveil
