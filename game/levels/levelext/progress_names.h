#pragma once

#include <string>
#include <vector>

namespace ashenveil {

// Every story event of the bonus chapter in walkthrough order, from the sick room to the cure.
// Hints suggest events in this order, and a load replays the done ones in it.
std::vector<std::string> BonusChapterEvents();

}  // namespace ashenveil
