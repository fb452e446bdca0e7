/*
 * Lets the player drag the coins of a CoinSlideBoard by their handles, with a scraping sound while
 * they move. Lift, Drag and PutDown follow one drag: the board decides each position, and
 * ShowBoard copies it to the sprites. Reset and Skip change the board first and then let
 * GlideToBoard move the coins to it. The flag sliding_ keeps the looping sound to one start and
 * one stop.
 */
#include "game/levels/level/rm_statuepark/coin_slide_puzzle.h"

#include <utility>

#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr int kCoins = CoinSlideBoard::kCoins;
constexpr double kMoveTime = 0.5;
constexpr double kSeatTime = 0.1;
constexpr double kRestingLayer = 10;
// Coins pass over one another, so the one in hand is drawn above the rest.
constexpr double kLiftedLayer = 11;
constexpr std::array kFlashOrder{3, 2, 0, 1};  // down the board

constexpr char kClink[] = "aud_clk_metal_smal";
constexpr char kSeated[] = "aud_metal_click";
constexpr char kSliding[] = "aud_metal_movement";
constexpr char kStillTimer[] = "tmr_togarden_stopcheck";
constexpr double kStillTime = 0.2;
constexpr double kSlidingFade = 0.1;

}  // namespace

void CoinSlidePuzzle::Build() {
  for (int coin = 0; coin < kCoins; ++coin) {
    const Obj handle = scene[Coin(coin).name() + "_drag"];
    session.cursors.ShowOver(handle, CURSOR_HAND);
    handle.OnDragStart([this, coin] { Lift(coin); })
        .OnDrag([this, coin] { Drag(coin); })
        .OnDrop([this, coin] { PutDown(coin); });
  }
}

void CoinSlidePuzzle::ShowBoard() {
  for (int coin = 0; coin < kCoins; ++coin) Coin(coin).SetPos(board.coins[coin]);
}

void CoinSlidePuzzle::Lift(int coin) {
  Coin(coin).SetZ(kLiftedLayer);
  session.cursors.SetCursor(CURSOR_NULL);
  Sfx(kClink);
  StartSliding();
}

// The scraping stops soon after the coin does.
void CoinSlidePuzzle::Drag(int coin) {
  const Vec before = board.coins[coin];
  // The board counts in the coordinates of the coins' holder, so the pointer is converted first.
  board.Pull(coin, Own("obj", "win_togarden_coins").ToLocal(engine.input.pointer()));
  ShowBoard();
  if (board.coins[coin] != before) {
    // A pause shorter than kStillTime does not break the sound.
    session.timers.Cancel(kStillTimer);
    StartSliding();
  } else if (sliding_ && !session.timers.IsRunning(kStillTimer)) {
    // Started only if it is not yet running; restarting it on every still call would keep putting
    // off its end.
    session.timers.StartTimer(kStillTimer, kStillTime, [this] { StopSliding(); });
  }
}

void CoinSlidePuzzle::PutDown(int coin) {
  StopSliding();
  Coin(coin).SetZ(kRestingLayer);
  session.cursors.SetCursor(CURSOR_DEFAULT);
  // Release moves the coin as well as choosing the sound, so it must come before ShowBoard and
  // Commit.
  Sfx(board.Release(coin) ? kSeated : kClink);
  ShowBoard();
  Commit();
}

void CoinSlidePuzzle::Reset() {
  StartOver();
  GlideToBoard();
}

void CoinSlidePuzzle::Skip() {
  board.coins = CoinSlideBoard::kExits;
  GlideToBoard();
}

void CoinSlidePuzzle::GlideToBoard() {
  // The coin swells to 1.1 by 0.25 and is back to its size on landing at 0.5.
  const Keys hop{{kMoveTime / 2, Ease::kLinear, 1.1}, {kMoveTime, Ease::kSmooth, 1}};
  for (int coin = 0; coin < kCoins; ++coin) {
    Coin(coin).MoveTo(board.coins[coin], kMoveTime, Ease::kSmooth).Animate(Channel::kScale, hop);
  }
  // Commit waits until the coins have arrived.
  Hold(kMoveTime, [this] {
    Sfx(kSeated);
    Commit();
  });
}

void CoinSlidePuzzle::Celebrate() {
  const auto flashes = Liquid({.time = 0.9, .count = kCoins, .from = 1, .to = 0.5, .overlap = 0.7});
  for (int turn = 0; turn < kCoins; ++turn) {
    const int coin = kFlashOrder[turn];
    // Solved accepts a coin up to 35 off its exit, so each is brought exactly onto it.
    Coin(coin).MoveTo(CoinSlideBoard::kExits[coin], kSeatTime, Ease::kSmooth);
    for (const Obj& object : {Coin(coin), ExitMark(coin)}) {
      // Dimming red and blue alone turns the flash green.
      object.Animate(Channel::kColorR, flashes[turn]).Animate(Channel::kColorB, flashes[turn]);
    }
  }
  session.timers.StartTimer(kSeatTime, [this] { Sfx(kClink); });
  Sfx("aud_win_togarden");
  Hold(2 * kMoveTime, [this] { Win(); });
}

void CoinSlidePuzzle::StartSliding() {
  // The exchange tells whether the loop was already on, so a second call does not start another
  // over it.
  if (std::exchange(sliding_, true)) return;
  session.sounds.Start(kSliding, SoundChannel::kSfx, {.loop = true});
}

void CoinSlidePuzzle::StopSliding() {
  // The timer, PutDown and Leave may all call this; only the first call after a start stops the
  // sound.
  if (!std::exchange(sliding_, false)) return;
  engine.audio.Stop(std::string(SoundPath) + kSliding, kSlidingFade);
}

}  // namespace ashenveil
