#include <array>
#include <string>

#include "tests/playthrough/solver.h"

namespace ashenveil {

// The chest of drawers in the music school, from however its drawers were left. The open top
// drawer hides the postcard and stops the bottom one, which never shuts again once it is out.
namespace {

constexpr char kWin[] = "win_commodehoext";
constexpr std::array kOnTop{"aaa", "bbb"};
constexpr std::array kInTop{"ggg", "hhh", "iii", "jjj"};
constexpr std::array kInBottom{"ccc", "eee", "fff", "kkk", "lll"};
constexpr int kFound = 0;
constexpr int kLeft = 1;
constexpr int kWantsCrank = 2;

int StateOf(const Player& player, const std::string& key) {
  return player.Board(kWin)[key].AsInt(key == "ccc" ? kWantsCrank : kLeft);
}
bool IsOpen(const Player& player, const char* drawer) {
  return player.Board(kWin)[drawer].AsBool();
}

void Take(Player& player, const std::string& key, const std::string& view = "") {
  if (StateOf(player, key) == kFound || player.IsDone(kWin)) return;
  player.Run("click spr_commodehoext_" + (view.empty() ? key : view) + "\n settle");
}

struct Drawer {
  const char* saved;
  const char* control;
};
constexpr Drawer kTop{"box_top", "top_drawer"};
constexpr Drawer kBottom{"box_bottom", "bottom_drawer"};

void Pull(Player& player, const Drawer& drawer, bool open) {
  if (IsOpen(player, drawer.saved) == open || player.IsDone(kWin)) return;
  player.Run(std::string("click obj_commodehoext_") + drawer.control + (open ? "_open" : "_close") +
             "\n wait 0.5\n settle");
}

void EmptyTheChest(Player& player) {
  for (const char* key : kOnTop) Take(player, key);
  Pull(player, kTop, false);
  Take(player, "ddd", "ddd_small");

  Pull(player, kBottom, true);
  if (StateOf(player, "ccc") == kWantsCrank) {
    player.Run("drag spr_commodehoext_ccc_1 obj_commodehoext_ccc_place\n wait 2\n settle");
  }
  for (const char* key : kInBottom) Take(player, key);

  Pull(player, kTop, true);
  for (const char* key : kInTop) Take(player, key);
}

const RegisteredSolver kChest(kWin, EmptyTheChest);

}  // namespace
}  // namespace ashenveil
