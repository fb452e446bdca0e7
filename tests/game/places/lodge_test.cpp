#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels/level/rm_hunterhome/drum_board.h"
#include "game/levels/level/rm_hunterhome/safe_board.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(SafeBoardTest, OnlyNeighboursSwapAndCrossingMirrors) {
  SafeBoard board;
  EXPECT_FALSE(board.Swap(0, 2));
  EXPECT_FALSE(board.Swap(0, 7));
  EXPECT_FALSE(board.Swap(5, 6)) << "the foot of one strip does not touch the head of the other";
  ASSERT_TRUE(board.Swap(0, 1));
  EXPECT_FALSE(board.IsMirrored(0));
  ASSERT_TRUE(board.Swap(0, 7));
  EXPECT_TRUE(board.IsMirrored(0) && board.IsMirrored(7));
}

TEST(DrumBoardTest, TheHintFollowsTheDrumsToTheSolution) {
  DrumBoard board;
  int drum = 0;
  for (const int clicks : {5, 4, 6, 4, 2}) {
    EXPECT_EQ(board.FirstWrongDrum(), drum);
    for (int i = 0; i < clicks; ++i) board.Turn(drum);
    ++drum;
  }
  EXPECT_TRUE(board.Solved());
}

std::string ReadPlace(const std::string& file) {
  std::ifstream in("game/levels/level/rm_hunterhome/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The icons named in order in a stretch of a drawing file.
std::vector<std::string> IconsIn(const std::string& text) {
  static const std::regex kIcon(R"(icon: ([a-z-]+))");
  std::vector<std::string> icons;
  for (std::sregex_iterator it(text.begin(), text.end(), kIcon), end; it != end; ++it)
    icons.push_back((*it)[1]);
  return icons;
}

// Each drum's cells are made from one list of icons, the symbols 1 to 8.
std::vector<std::string> DrumFaces() {
  const std::string chest = ReadPlace("chest.yaml");
  const size_t list = chest.find("icon: [", chest.find("spr_chest_cell_"));
  if (list == std::string::npos) return {};
  std::vector<std::string> faces;
  std::stringstream names(chest.substr(list + 7, chest.find(']', list) - list - 7));
  for (std::string name; std::getline(names >> std::ws, name, ',');) faces.push_back(name);
  return faces;
}

// The player reads the combination off the trail board under the boar, so the board must spell the
// lock's solution in the symbols the drums show.
TEST(DrumBoardTest, TheTrailBoardSpellsTheSolution) {
  const std::string drawings = ReadPlace("drawings.yaml");
  const size_t board = drawings.find("  hunterhome_trail:");
  ASSERT_NE(board, std::string::npos);
  const std::vector<std::string> trail =
      IconsIn(drawings.substr(board, drawings.find("\n\n", board) - board));

  const std::vector<std::string> faces = DrumFaces();
  ASSERT_EQ(faces.size(), static_cast<size_t>(DrumBoard::kSymbols))
      << "the drums' symbols, in order";

  ASSERT_EQ(trail.size(), static_cast<size_t>(DrumBoard::kDrums));
  for (int drum = 0; drum < DrumBoard::kDrums; ++drum)
    EXPECT_EQ(trail[drum], faces[DrumBoard::kEtalon[drum] - 1]) << "drum " << drum + 1;
}

// Gordon's cipher only points at the boar: neither its icon in the bar nor the strip laid on the
// chest may show any of the drums' symbols, or it would give the board's answer away.
TEST(DrumBoardTest, TheCipherShowsNoneOfTheDrumsSymbols) {
  const std::vector<std::string> faces = DrumFaces();
  ASSERT_EQ(faces.size(), static_cast<size_t>(DrumBoard::kSymbols));

  std::ifstream in("media/items/estate.yaml");
  std::stringstream items;
  items << in.rdbuf();
  const std::string catalogue = items.str();
  const size_t icon = catalogue.find("\npromt:\n");
  ASSERT_NE(icon, std::string::npos);
  const std::string drawings = ReadPlace("drawings.yaml");
  const size_t strip = drawings.find("  hunterhome_cipher:");
  ASSERT_NE(strip, std::string::npos);

  for (const auto& [what, text] :
       {std::pair{"the icon", catalogue.substr(icon, catalogue.find("\n\n", icon + 1) - icon)},
        std::pair{"the strip",
                  drawings.substr(strip, drawings.find("\n  hunterhome_", strip + 1) - strip)}}) {
    const std::vector<std::string> icons = IconsIn(text);
    EXPECT_NE(std::find(icons.begin(), icons.end(), "boar"), icons.end())
        << what << " shows the boar";
    for (const std::string& face : faces)
      EXPECT_EQ(std::find(icons.begin(), icons.end(), face), icons.end())
          << what << " shows " << face;
  }
}

// Each piece shows the slice of the picture that its place in the solution covers, drawn flipped
// when that place lies in the other strip (where the game mirrors it back), so that the solved
// strips make the whole picture the right way round.
TEST(SafeBoardTest, EachPieceIsTheSliceOfThePictureAtItsPlaceInTheSolution) {
  const std::string safe = ReadPlace("safe.yaml");
  const auto numbers = [&](const std::string& key) {
    std::vector<int> list;
    const size_t from = safe.find(key + ": [", safe.find("spr_safe_cell_$n:"));
    if (from == std::string::npos) return list;
    std::stringstream text(safe.substr(from + key.size() + 3, safe.find(']', from) - from));
    for (std::string number; std::getline(text, number, ',');) list.push_back(std::stoi(number));
    return list;
  };
  const std::vector<int> u = numbers("u");
  const std::vector<int> v = numbers("v");
  const std::vector<int> m = numbers("m");
  ASSERT_EQ(u.size(), size_t{SafeBoard::kPieces});
  ASSERT_EQ(m.size(), size_t{SafeBoard::kPieces});
  ASSERT_EQ(v.size(), size_t{SafeBoard::kPieces});
  constexpr int kHalfWidth = 37;
  constexpr int kRowHeight = 72;
  for (int piece = 0; piece < SafeBoard::kPieces; ++piece) {
    const int place = SafeBoard::kWinState[piece];
    const int strip = place / SafeBoard::kStrip;
    const int row = place % SafeBoard::kStrip;
    EXPECT_EQ(u[piece], strip == 0 ? kHalfWidth : -kHalfWidth) << "piece " << piece + 1;
    EXPECT_EQ(v[piece], (SafeBoard::kStrip - 1) * kRowHeight / 2 - row * kRowHeight)
        << "piece " << piece + 1;
    const bool crosses = strip != piece / SafeBoard::kStrip;
    EXPECT_EQ(m[piece], crosses ? -1 : 1) << "piece " << piece + 1;
  }
}

TEST(LodgeBoardsTest, DamagedSavesAreRefused) {
  ExpectRefuses<SafeBoard>(
      {"[1,1,3,4,5,6,7,8,9,10,11,12]", "[0,1,2,3,4,5,6,7,8,9,10,11]", "[1,2,3]"});
  ExpectRefuses<DrumBoard>({"[1,2,3,4,9]", "[0,2,3,4,5]", "[1,2,3,4]"});
}

// Prised open with the twig, the chest's hatch lies fallen open, in the close-up and in the lodge,
// and stays so once both things behind it are taken and after a restart.
TEST(LodgeChestTest, ThePrisedHatchStaysFallenOpen) {
  TestGame game;
  game.Run(
      "jump level use_twig_chest\n click gzz_hunterhome_chest\n settle\n"
      " drag inv_twig gfx_chest_twig_chest_zone\n settle\n"
      " click spr_chest_cord\n settle\n click spr_chest_commodehandle\n settle\n"
      " click obj_int_frame_subroom_button\n settle");
  const auto fallen_open = [&] {
    EXPECT_FALSE(game.scene().Exists("spr_hunterhome_hatch"));
    EXPECT_TRUE(game.scene()["spr_hunterhome_hatch_open"].visible());
    game.Run("click gzz_hunterhome_chest\n settle");
    EXPECT_TRUE(game.scene()["obj_chest_tr_box_litle"].visible());
    game.Run("click obj_int_frame_subroom_button\n settle");
  };
  fallen_open();
  game.Restart();
  game.Run("resume level\n settle");
  fallen_open();
}

}  // namespace
}  // namespace ashenveil
