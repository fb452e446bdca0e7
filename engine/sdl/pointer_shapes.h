#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/assets.h"
#include "engine/files.h"

struct SDL_Cursor;

namespace ashenveil {

// The mouse cursors. The desktop draws them, so they move at once however busy the game is.
class PointerShapes {
 public:
  explicit PointerShapes(const Files& files) : files_(files) {}

  void Define(int id, const std::string& picture, int system_cursor);
  // `scale` is pixels to a field unit. A picture that is missing gives way to the system's cursor.
  void Show(int id, bool use_system, double scale, const Assets& assets);

 private:
  struct Shape {
    std::string picture;
    int system_cursor = 0;
    std::shared_ptr<SDL_Cursor> cursor;
  };

  const Files& files_;
  std::map<int, Shape> shapes_;
  std::tuple<bool, double> made_for_;  // the cursors' `use_system` and `scale`
};

}  // namespace ashenveil
