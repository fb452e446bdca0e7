#pragma once

#include <gtest/gtest.h>

#include "engine/value.h"

namespace ashenveil {

// The start board survives a save, and each of the damaged saves, given as JSON, is refused.
template <class Board>
void ExpectOnlySoundBoardsLoad(std::initializer_list<const char*> damaged) {
  EXPECT_EQ(Board::FromValue(Board{}.ToValue()).value().ToValue(), Board{}.ToValue());
  EXPECT_FALSE(Board::FromValue(Value()));
  for (const char* json : damaged) EXPECT_FALSE(Board::FromValue(*Value::Parse(json))) << json;
}

}  // namespace ashenveil
