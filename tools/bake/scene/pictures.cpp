#include "tools/bake/scene/pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/disk.h"
#include "tools/bake/scene/snapshot.h"

namespace ashenveil::bake {
namespace {

constexpr Vec kCloseUpSize{660, 460};

// `item: carrot, size: 90` stands for the stroke `item: {name: carrot, size: 90}`.
Source ShortForm(const Source& spec, const char* key, const char* brush, const char* subject) {
  Source params = spec[key].IsMap() ? spec[key] : spec[key].MakeMap({{subject, spec[key]}});
  for (const char* option : {"size", "material"}) {
    if (spec[option]) params = params.With(option, spec[option]);
  }
  return params.MakeList({params.MakeMap({{brush, params}})});
}

std::optional<Rect> CanvasOf(const std::string& name, const Source& spec) {
  std::optional<Rect> canvas;
  if (spec["backdrop"]) canvas = BackdropBox(name);
  if (spec["backdrop"] && spec["size"]) canvas = Rect::Around({}, spec["size"].Size());
  if (spec["canvas"]) canvas = spec["canvas"].Box();
  if (canvas && canvas->Empty()) spec.Fail("this picture has no width or height");
  return canvas;
}

// It fills the canvas, or else is centred on the origin.
PicturePlan HandPainted(const std::filesystem::path& file, const Source& where,
                        std::optional<Rect> canvas) {
  const auto recipe = [=] { return Describe(canvas) + ReadFile(file).value_or(""); };
  const auto load = [=] {
    Image image = LoadImage(file, {});
    image.bounds =
        canvas.value_or(Rect::Around({}, Vec{image.width, image.height} / kPixelsPerUnit));
    return image;
  };
  return {where, recipe, load, canvas};
}

// A few gaps between a backdrop's strokes would make it a PNG, several times slower to load than a
// JPEG. They turn black, like the screen behind them.
void FillPinholes(Image& image) {
  constexpr double kLeastCover = 0.995;
  double cover = 0;
  for (const uint32_t pixel : image.pixels) cover += (pixel >> 24) / 255.0;
  if (cover < kLeastCover * static_cast<double>(image.pixels.size())) return;
  for (uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
}

}  // namespace

KeyList PictureKeys(const Source& spec) {
  KeyList keys = kPictureSources + KeyList{"canvas", "detail"};
  if (HasAny(spec, {"backdrop", "item", "icon", "snapshot"})) keys.emplace_back("size");
  if (HasAny(spec, {"icon", "use"})) keys.emplace_back("material");
  return spec["snapshot"] ? keys + kStagingKeys + KeyList{"marks", "first_letter"} : keys;
}

bool IsCloseUp(const std::string& name) {
  return name.starts_with("zz_") || name.starts_with("inv_complex_");
}

bool IsPlace(const std::string& name) {
  return IsCloseUp(name) || name.starts_with("rm_") || name.starts_with("ho_") ||
         name.starts_with("mg_");
}

Rect BackdropBox(const std::string& name) {
  return IsCloseUp(name) ? Rect::Around({}, kCloseUpSize) : kWideField;
}

Source ArtOf(const Source& spec) {
  if (spec["item"]) return ShortForm(spec, "item", "item", "name");
  if (spec["icon"]) return ShortForm(spec, "icon", "prop", "icon");
  if (spec["use"]) return ShortForm(spec, "use", "use", "name");
  return spec["backdrop"] ? spec["backdrop"] : spec["art"];
}

std::string AddDrawing(const Workshop& shop, const std::string& name, const Source& art,
                       std::optional<Rect> canvas, double density) {
  const Painter& painter = shop.painter;
  const auto recipe = [=, &painter] {
    return fmt::format("{} {} {}", Describe(canvas), density, painter.Recipe(art));
  };
  const auto paint = [=, &painter] {
    Image image = painter.Paint(art, canvas, density);
    if (image.pixels.empty()) art.Fail("these strokes paint nothing");
    if (canvas && canvas->w >= kCloseUpSize.x && canvas->h >= kCloseUpSize.y) FillPinholes(image);
    return image;
  };
  std::string path = shop.folder.Resource(name);
  shop.pictures.Add(path, {art, recipe, paint, canvas});
  return path;
}

std::string AddPicture(const Workshop& shop, const std::string& name, const Source& spec,
                       double density) {
  if (std::ranges::count_if(kPictureSources, [&](auto key) { return bool(spec[key]); }) > 1) {
    spec.Fail(fmt::format("'{}' can have only one of: {}", name, fmt::join(kPictureSources, " ")));
  }
  const double detail = spec["detail"].Number(1);
  if (!(detail > 0 && detail <= 1))
    spec["detail"].Fail("the detail lies above 0, and is at most 1");
  density *= detail;
  std::string path = shop.folder.Resource(name);
  const std::filesystem::path png = shop.folder.on_disk / (name + ".png");
  const Source shown = spec["picture"];
  const Source art = ArtOf(spec);
  if (std::filesystem::exists(png)) {
    shop.pictures.Add(path, HandPainted(png, spec, CanvasOf(name, spec)));
  } else if (spec["snapshot"]) {
    shop.pictures.Add(path, SnapshotPlan(shop, spec, density));
  } else if (shown && shown.Text().starts_with("assets/")) {
    shop.pictures.Expect(shown);
    return shown.Text();
  } else if (shown) {
    shop.pictures.AddAlias(path, shown);
  } else if (!art.Items().empty()) {
    AddDrawing(shop, name, art, CanvasOf(name, spec), density);
  } else {
    return "";
  }
  return path;
}

void ReadLoosePictures(const Workshop& shop) {
  const auto read = [&shop](const std::string& name, const Source& written) {
    const Source spec = written.IsList() ? written.MakeMap({{"art", written}}) : written;
    spec.AllowOnly(PictureKeys(spec));
    const std::string shown = AddPicture(shop, name, spec);
    const std::string path = shop.folder.Resource(name);
    if (shown.empty()) spec.Fail("'" + name + "' has no picture");
    if (shown != path) shop.pictures.AddAlias(path, spec["picture"]);
  };
  for (const Source& file : shop.folder.scene_files) {
    shop.problems.Try([&] { shop.ForEach(file["pictures"].Entries(), read); });
  }
}

}  // namespace ashenveil::bake
