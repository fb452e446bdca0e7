#pragma once

// The ways in which a scene file asks for a picture.

#include <optional>
#include <string>

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

inline constexpr Rect kWideField = Rect::Around(kFieldCentre, {kWideWidth, kFieldHeight});
inline constexpr double kItemSize = 100;

inline const KeyList kPictureSources = {"art", "backdrop", "item",    "icon",
                                        "use", "picture",  "snapshot"};
inline const KeyList kStagingKeys = {"show", "hide", "pose", "view"};

// The keys that may go with the kind of picture that `spec` asks for.
KeyList PictureKeys(const Source& spec);

bool IsCloseUp(const std::string& name);
bool IsPlace(const std::string& name);
// What the backdrop of that place covers, unless it has its own size.
Rect BackdropBox(const std::string& name);

// The strokes of `art`, `backdrop` or a short form; absent without any.
Source ArtOf(const Source& spec);

// These enter a picture under a name in the folder, or a resource path, and give the path to show.
// `AddPicture` gives "" when `spec` asks for none.
std::string AddPicture(const Workshop& shop, const std::string& name, const Source& spec,
                       double density = kPixelsPerUnit);
std::string AddDrawing(const Workshop& shop, const std::string& name, const Source& art,
                       std::optional<Rect> canvas = std::nullopt, double density = kPixelsPerUnit);

// The `pictures` of all the folder's scene files.
void ReadLoosePictures(const Workshop& shop);

}  // namespace ashenveil::bake
