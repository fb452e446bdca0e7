#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/paint/image.h"
#include "tools/bake/source.h"

namespace ashenveil::bake {

struct RoomLight;

// One picture of a character, for the clip machinery to move about its joint.
struct FigurePart {
  std::string name;    // "body", "head", "eyes_shut", "mouth_open", "arm_right", "hand_right", ...
  std::string parent;  // empty for the root; parents come before their children
  Vec joint;           // in the parent's coordinates; the root's is the figure's origin
  Source art;          // painted with the joint as its origin
  double z = 0;        // drawing order within the whole figure
  bool shown = true;   // false for the shut eyes and the open mouth
  // Radians that the limb, as its picture shows it, is turned from hanging straight down: a
  // forearm points that way from the elbow to its palm.
  double along = 0;
};

// Paints drawings: lists of brush strokes (docs/art.md). Once the drawings are defined, everything
// here may be called from any thread.
class Painter {
 public:
  // Reads the materials, shared drawings, characters and items below root/media, and the icons.
  explicit Painter(const std::filesystem::path& root);
  ~Painter();

  // Makes a drawing known to the `use` brush. Names are global.
  void Define(const std::string& name, const Source& art);

  // The drawing of an inventory item: centred on the origin, about 100 units across.
  bool HasItem(const std::string& item) const;

  // Everything the picture depends on (the art, what it uses, the brushes' code) as text. Fails on
  // a name that is not known. Cheap: it paints nothing.
  std::string Recipe(const Source& art) const;

  // Paints exactly `canvas`, or, without one, all that the strokes cover, trimmed to the ink.
  Image Paint(const Source& art, std::optional<Rect> canvas = std::nullopt,
              double pixels_per_unit = kPixelsPerUnit) const;

  // The light that the `dusk` of a backdrop on `canvas` casts, from a quick coarse painting of it;
  // none when it has no dusk.
  std::optional<RoomLight> SurveyLight(const Source& art, Rect canvas) const;

  // A character of media/characters, standing on the origin, about 520 units tall. `figure` takes
  // the keys of the `figure` brush: who, pose, mood, ...
  std::vector<FigurePart> Figure(const Source& figure) const;

 private:
  struct Studio;
  std::unique_ptr<Studio> studio_;
};

}  // namespace ashenveil::bake
