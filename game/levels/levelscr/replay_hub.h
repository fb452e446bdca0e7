#pragma once

#include <optional>
#include <string>

#include "game/shell/place.h"

namespace ashenveil {

// "rm_masterscr": where every replay ends. It is never entered; it takes the player back to the
// extras and answers the hint button's two questions of a replay.
class ReplayHub : public Place {
 public:
  static constexpr char kName[] = "rm_masterscr";

  explicit ReplayHub(Session& owner) : Place(owner, kName) {}

  void Init() override;

  // Forgets a won replay, and goes back to the extras room of the menu.
  void go_back();
  // The room that the replay entered, as it was when first asked.
  const std::string& GetCurrentRoom();
  // A hint was taken outside a hidden-object scene. Nothing reads the mark yet.
  void FailedWithoutHint();

 private:
  std::optional<std::string> room_;
};

}  // namespace ashenveil
