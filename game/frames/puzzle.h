#pragma once

#include <optional>
#include <string>

#include "game/frames/steps.h"
#include "game/rules/puzzle_overlays.h"
#include "game/session.h"

namespace ashenveil {

// The view of a puzzle, be it a mini-game or part of a close-up. Its place calls the first group;
// the puzzle writes the second. Most puzzles derive from BoardPuzzle below.
class Puzzle : public Service {
 public:
  // `name` is its win event less "win_".
  Puzzle(Session& owner, std::string name) : Service(owner), name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Builds and restores it, the first time after a level load.
  void Load();
  // Both are refused during a move, and after the win.
  void PressReset();
  void PressSkip();
  void OnWin(Callback win) { win_ = std::move(win); }
  // Hears that the last move has solved it, as the flourish that leads to the win begins.
  void OnFlourish(Callback flourish) { flourish_ = std::move(flourish); }

  virtual void Start() {}  // it comes on screen, playable and unsolved
  virtual void Leave() {}  // its place closes, in whatever state it is
  virtual Overlay OverlayHooks() { return {}; }
  // The win's steps are over, and it is done.
  virtual void AfterWin() {}

 protected:
  virtual void Build() = 0;  // makes objects and binds handlers
  virtual void Restore(const Value& /*saved*/) {}
  virtual void Reset() {}
  virtual void Skip() { Win(); }

  void Store(Value state);
  void Win();  // only the first call counts
  // A puzzle that plays a flourish of its own before it calls Win says so as the flourish begins,
  // so that its place can tell of the win while the flourish plays.
  void BeginFlourish();
  // Played again from the extras: a few puzzles then differ in small ways, each in a flag of its
  // own that is set from this.
  bool replayed() const;
  bool won() const { return won_; }

  // Keeps the player waiting while pieces move.
  void Hold(double seconds, Callback then = {});
  void Hold(const Steps& steps, Callback then = {});
  void Sfx(const std::string& sound);

  // A control: takes input, shows the hand, and fades `light` in under the pointer.
  void Control(const Obj& object, Callback press, const std::string& light = "",
               double light_alpha = 1, double seconds = 0.3);

  // The same with a look of its own: `hover` hears of the pointer, and may change the cursor.
  void Control(const Obj& object, Callback press, std::function<void(bool over)> hover);
  // "<prefix>_<name>_<subject>": Own("spr", "key") is spr_clockmg_key, and in a replay
  // spr_clockmgscr_key. A number is joined on with an underscore.
  Obj Own(const std::string& prefix, const std::string& subject) const;
  Obj Own(const std::string& prefix, const std::string& subject, int number) const;

 private:
  bool TakesButtons() const;

  std::string name_;
  Callback win_;
  Callback flourish_;
  bool loaded_ = false;
  bool won_ = false;
};

// The rules of a puzzle know no scene and no clock, so a test or a solver can play them.
template <class Board>
concept PuzzleBoard = requires(const Board board, const Value saved) {
  { board.Solved() } -> std::same_as<bool>;
  { board.ToValue() } -> std::same_as<Value>;
  // Nothing for a board of the wrong shape or range.
  { Board::FromValue(saved) } -> std::same_as<std::optional<Board>>;
};

// A puzzle whose whole state is a board, which the view mirrors.
template <PuzzleBoard Board>
class BoardPuzzle : public Puzzle {
 public:
  using Puzzle::Puzzle;

 protected:
  virtual Board StartBoard() { return Board{}; }
  virtual void ShowBoard() = 0;  // puts every piece in its place at once

  // The board has been solved. A puzzle with a flourish plays it, and then calls Win.
  virtual void Celebrate() { Win(); }

  // A saved board that is not valid, or is already solved, gives way to the start board. Opening
  // the puzzle saves nothing, unless it says so.
  void Restore(const Value& saved) override {
    const std::optional<Board> restored = Board::FromValue(saved);
    if (restored && !restored->Solved()) {
      board = *restored;
    } else {
      board = StartBoard();
      if (saves_start_board) Save();
    }
    ShowBoard();
  }
  void AfterWin() override {
    if (saves_won_board) Save();
  }

  void Save() { Store(board.ToValue()); }
  // For a reset: the pieces are the caller's to move.
  void StartOver() {
    board = StartBoard();
    Save();
  }
  // After a move: the winning one is not saved, so a quit during the win leaves it to be made
  // again.
  void Commit() {
    if (!board.Solved()) return Save();
    BeginFlourish();
    Celebrate();
  }
  void CommitAfter(double seconds) {
    Hold(seconds, [this] { Commit(); });
  }

  Board board;
  bool saves_start_board = false;  // a start board is saved as soon as it is laid out
  bool saves_won_board = false;    // the board is saved once more, as it stands, after the win
};

}  // namespace ashenveil
