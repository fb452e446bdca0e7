#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/bake/scene/picture_book.h"
#include "tools/bake/scene/stage.h"
#include "tools/bake/tables.h"

namespace ashenveil::bake {

// Puts baked pictures together as the game would, for snapshots and previews.
class Composer {
 public:
  // Shows `view` on a picture of that many pixels, dark at first or else transparent.
  Composer(PictureBook& pictures, const StringTables& strings, Rect view, Vec pixels, bool dark);
  ~Composer();

  void Draw(const std::vector<Layer>& layers);
  void Draw(const Image& image, Rect box);
  void Outline(const std::vector<Vec>& points, Color color, const std::string& label);
  void Rings(const std::vector<Rect>& boxes, char first_letter);
  void Label(Vec at, const std::string& text);
  Image Finish(Rect bounds);

 private:
  struct Sheet;
  std::unique_ptr<Sheet> sheet_;
};

// In the tableau's coordinates; empty without a hit area.
std::vector<Vec> HitOutline(const Spot& spot, PictureBook& pictures);
Rect Extent(const std::vector<Layer>& layers, PictureBook& pictures);

// A rig's size and hit area, from the pictures of its parts.
Rect MeasureRig(const Rig& rig, PictureBook& pictures);

}  // namespace ashenveil::bake
