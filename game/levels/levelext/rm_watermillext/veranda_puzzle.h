#pragma once

#include "game/frames/puzzle.h"
#include "game/levels/levelext/rm_watermillext/veranda_board.h"

namespace ashenveil {

// The picture on the veranda lid, shown over the close-up once the sun is set in it.
class VerandaPuzzle : public BoardPuzzle<VerandaBoard> {
 public:
  VerandaPuzzle(Session& owner, const std::string& name);

 private:
  Obj Tile(int tile) const { return Own("spr", "a", tile + 1); }

  VerandaBoard StartBoard() override { return VerandaBoard::Shuffled(engine.random); }
  void Build() override;
  void ShowBoard() override;
  void Reset() override;
  void Skip() override;

  void event_mdown(int tile);
  void Glide();  // every tile the short way to its turn
};

}  // namespace ashenveil
