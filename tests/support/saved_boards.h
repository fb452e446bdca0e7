#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// The start board survives a save, and each of the damaged saves, given as JSON, is refused.
template <class Board>
void ExpectRefuses(const std::vector<std::string>& damaged) {
  const Value saved = Board().ToValue();
  EXPECT_EQ(Board::FromValue(saved).value().ToValue(), saved);
  EXPECT_FALSE(Board::FromValue(Value()));
  for (const std::string& json : damaged) {
    EXPECT_FALSE(Board::FromValue(Value::Parse(json).value())) << json;
  }
}

// The same for long saves: each damaged one is the start board's with one text replaced by another.
template <class Board>
void ExpectRefusesEdits(const std::vector<std::pair<std::string, std::string>>& edits) {
  std::vector<std::string> damaged;
  for (const auto& [from, to] : edits) {
    std::string json = Board().ToValue().Dump();
    damaged.push_back(json.replace(json.find(from), from.size(), to));
  }
  ExpectRefuses<Board>(damaged);
}

}  // namespace ashenveil
