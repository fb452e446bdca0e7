/*
 * Draws a LadderBoard as lamps and pair sockets and turns clicks into moves on it. A press changes
 * the board first, and the result it returns picks the fades, blinks and sounds. Reset and skip
 * share one wave, which sets the whole board at once and lets the picture catch up.
 */
#include "game/levels/levelext/rm_atworkshopext/ladder_lights.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/levelext/rm_atworkshopext/ladder_board.h"
#include "game/rules/animations.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr char kName[] = "ladderext";
constexpr double kFade = 0.2;
constexpr double kBlink = 0.4;
constexpr double kWinTest = 0.2;
constexpr double kWavePerLight = 0.1;
constexpr double kWaveOverlap = 0.8;
constexpr double kSoundLead = 0.01;

std::string LightName(int light) { return "spr_ladderext_light_" + std::to_string(light + 1); }

// The drawer's door has a socket for each pair, named after the pair's first lamp, that lights with
// it.
std::string FoundName(int light) {
  // Both lamps of a pair give the same name: 0 and 8 are partners, so either one yields
  // "spr_ladderext_found_1".
  return "spr_ladderext_found_" + std::to_string(std::min(light, LadderBoard::kPartner[light]) + 1);
}

class LadderLights : public BoardPuzzle<LadderBoard> {
 public:
  explicit LadderLights(Session& owner) : BoardPuzzle(owner, kName) { saves_won_board = true; }

  // The ring button's hint twin comes up with the panel, before the win and after it.
  Overlay OverlayHooks() override {
    return {.last_event = "get_ringbuttonext",
            .preopen = [this] { scene.Maybe("gfx_ladderext_ringbuttonext").SetAlp(0); },
            .open = [this] { scene.Maybe("gfx_ladderext_ringbuttonext").FadeTo(1, kFade); }};
  }

 private:
  void Build() override {
    const std::vector<std::string> lamps = Own("obj", "win_ladderext_mmg_input_root").children();
    // A lamp's number is its place among the root's children, so their order in the scene must
    // match kPartner and LightName.
    for (int light = 0; light < LadderBoard::kLights && light < std::ssize(lamps); ++light) {
      Control(scene[lamps[light]], [this, light] { Press(light); });
    }
  }

  void ShowBoard() override {
    for (int light = 0; light < LadderBoard::kLights; ++light) {
      Light(light).SetAlp(board.lit[light] ? 1 : 0);
      Found(light).SetAlp(board.lit[light] ? 1 : 0);
    }
  }

  void Press(int light) {
    // Copied before the call, because Light() clears the selection and the wrong-pair and
    // already-lit cases still need to put that lamp out.
    const std::optional<int> selected = board.selected;
    switch (board.Light(light)) {
      case LadderBoard::Press::kSelected:
        FadeLight(light, 1);
        Hold(kFade);
        break;
      case LadderBoard::Press::kDeselected:
        FadeLight(light, 0);
        Hold(kFade);
        break;
      case LadderBoard::Press::kPaired:
        FadeLight(light, 1);
        Found(light).FadeTo(1, kFade, Ease::kSmooth);
        CommitAfter(kWinTest);
        break;
      case LadderBoard::Press::kWrongPair:
        Blink(light);
        // Blink ends at full alpha, so both lamps are faded out only once its 0.4 seconds are
        // over.
        Hold(kBlink, [this, light, first = *selected] {
          FadeLight(first, 0);
          FadeLight(light, 0);
          Hold(kFade);
        });
        break;
      case LadderBoard::Press::kAlreadyLit:
        Blink(light);
        Blink(LadderBoard::kPartner[light]);
        if (selected) FadeLight(*selected, 0);
        Hold(kBlink);
        break;
    }
  }

  void Reset() override { RunWave(/*lit=*/false); }
  void Skip() override { RunWave(/*lit=*/true); }

  // The lamps that change go out, or come on, one after another in their order.
  void RunWave(bool lit) {
    std::vector<int> changing;
    for (int light = 0; light < LadderBoard::kLights; ++light) {
      // A lamp waiting for its partner glows without being in lit, so a reset has to put it out
      // and a skip leaves it as it is.
      const bool shown = board.lit[light] || board.selected == light;
      if (shown != lit) changing.push_back(light);
    }
    // The sockets below need the flags from before fill() overwrites them.
    const std::array<bool, LadderBoard::kLights> board_was_lit = board.lit;
    board.selected.reset();
    board.lit.fill(lit);
    if (!lit) Save();

    const int count = static_cast<int>(changing.size());
    const double time = kWavePerLight * count;
    const Wave wave{.time = time,
                    .count = std::max(count, 1),
                    .from = lit ? 0.0 : 1.0,
                    .to = lit ? 1.0 : 0.0,
                    .overlap = kWaveOverlap,
                    .one_way = true};
    const std::vector<Keys> keys = Liquid(wave);
    // Each lamp starts a fifth of a pulse after the one before, and the last pulse ends with the
    // wave. For twelve lamps, time is 1.2 and pulse 1.2 / 3.2 = 0.375, so starts are 0.075 apart.
    const double pulse = time / (count * (1 - kWaveOverlap) + kWaveOverlap);
    for (int k = 0; k < count; ++k) {
      Light(changing[k]).Animate(Channel::kAlp, keys[k]);
      // On a reset, a lamp that was merely selected has no lit socket to fade out.
      if (lit || board_was_lit[changing[k]]) Found(changing[k]).Animate(Channel::kAlp, keys[k]);
      session.timers.StartTimer(k * (1 - kWaveOverlap) * pulse + kSoundLead,
                                [this] { Sfx("aud_clk_sign"); });
    }
    Hold(time, [this] {
      ShowBoard();
      Commit();
    });
  }

  void FadeLight(int light, double alp) {
    Sfx("aud_clk_sign");
    Light(light).FadeTo(alp, kFade, Ease::kSmooth);
  }

  void Blink(int light) {
    Sfx("aud_wrong_sign");
    Light(light).Animate(Channel::kAlp, {{0, Ease::kSmooth, 1},
                                         {0.1, Ease::kSmooth, 0},
                                         {0.2, Ease::kSmooth, 1},
                                         {0.3, Ease::kSmooth, 0},
                                         {kBlink, Ease::kSmooth, 1}});
  }

  Obj Light(int light) const { return scene[LightName(light)]; }
  Obj Found(int light) const { return scene[FoundName(light)]; }
};

}  // namespace

std::unique_ptr<Puzzle> MakeLadderLights(Session& session) {
  return std::make_unique<LadderLights>(session);
}

// Uses the same names as the view but needs no puzzle object; it sets the lamps and leaves the
// sockets alone.
Effect LadderLightsWon() {
  Effect lamps;
  for (int light = 0; light < LadderBoard::kLights; ++light) lamps += Alpha(LightName(light), 1);
  return lamps;
}

}  // namespace ashenveil
