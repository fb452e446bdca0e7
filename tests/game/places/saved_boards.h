#pragma once

#include <gtest/gtest.h>

#include "engine/value.h"

namespace ashenveil {

using Damage = std::vector<std::pair<std::string, std::string>>;

// The start board loads, but not with any one of these replacements in its saved text.
template <class Board>
void ExpectRefuses(const Damage& damage) {
  const Value saved = Board().ToValue();
  EXPECT_EQ(Board::FromValue(saved).value().ToValue(), saved);
  EXPECT_FALSE(Board::FromValue(Value()));
  for (const auto& [from, to] : damage) {
    std::string text = saved.Dump();
    text.replace(text.find(from), from.size(), to);
    EXPECT_FALSE(Board::FromValue(Value::Parse(text).value())) << text;
  }
}

}  // namespace ashenveil
