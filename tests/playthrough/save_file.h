#pragma once

// For tests that read, damage and replace the file of a game's first profile.

#include <string>
#include <vector>

#include "tests/support/test_game.h"

namespace ashenveil {

inline constexpr char kSaveFile[] = "save/profile_1.json";

inline Files DiskOf(const TestGame& game) { return {"", game.save_folder()}; }

// Launches the game anew, on these bytes as its save. It must have a profile.
void StartOn(TestGame& game, const std::string& save);

// Copies of a value, each with one fault: a part of it has another type, a number is out of range,
// a list is too short or too long. Of a list's items only the first and the last are spoilt.
std::vector<Value> Spoilt(const Value& sound);

}  // namespace ashenveil
