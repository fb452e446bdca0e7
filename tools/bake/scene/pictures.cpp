#include "tools/bake/scene/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "tools/bake/disk.h"
#include "tools/bake/paint/lighting.h"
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

// Part of the recipe of every thing lit by its place: count it up when things are lit otherwise.
constexpr int kLightingVersion = 2;
// How far a thing goes towards the light of the place that it lies in. Not all the way: a thing
// sunk as deep as the dark round it would be hard to find. A thing on the list takes nearly the
// light its neighbours take: lit any cleaner, it stands out of the scene like a sticker.
constexpr double kThingLight = 0.7;
constexpr double kListedThingLight = 0.68;

// Where a thing lies in a place with a dusk, and how that place is painted.
struct PlaceLight {
  std::string backdrop_key;
  Source backdrop;
  Rect canvas;
  Transform to_place;
  double strength = 0;
};

bool IsListedThing(const std::string& name) {
  const std::string last = name.substr(name.rfind('_') + 1);
  return last.size() == 3 && std::ranges::count(last, last.front()) == 3;
}

bool HasDusk(const Source& art) {
  return std::ranges::any_of(art.Items(),
                             [](const Source& stroke) { return stroke.IsMap() && stroke["dusk"]; });
}

// The part of a clip that a picture of that name shows, and where it stands at rest within the
// clip; none for a part of a figure, which keeps the light of its own rig, nor for one that glows.
std::optional<Transform> RestingPart(const Rig& rig, const std::string& part) {
  const auto found = std::ranges::find(rig.parts, part, &RigPart::name);
  if (found == rig.parts.end()) return std::nullopt;
  for (int i = static_cast<int>(found - rig.parts.begin()); i >= 0; i = rig.parts[i].parent) {
    if (rig.parts[i].additive || rig.parts[i].name.ends_with(".figure")) return std::nullopt;
  }
  return PlaceParts(rig, nullptr, 0, {}).at(found - rig.parts.begin()).transform;
}

// Sprites and the parts of clips in a location, close-up, complex item or hidden-object scene
// take its light; not the bar's items, nor the pieces of a mini-game, nor what glows or marks a
// way out, nor the menus' buttons, which must read plainly.
std::optional<PlaceLight> PlaceLightOf(const Workshop& shop, const std::string& name) {
  if (shop.folder.Level() == "menu") return std::nullopt;
  const size_t dot = name.find('.');
  const std::string object = name.substr(0, dot);
  const bool part = dot != std::string::npos;
  if (!(part ? object.starts_with("anm_") : object.starts_with("spr_")) ||
      object.ends_with("_focus")) {
    return std::nullopt;
  }
  const Stage::Actor* actor = shop.stage.Find(object, shop.folder.Level());
  if (!actor || actor->object->props.additive) return std::nullopt;
  std::optional<Transform> in_rig = Transform();
  if (part) in_rig = actor->rig() ? RestingPart(*actor->rig(), name.substr(dot + 1)) : std::nullopt;
  if (!in_rig) return std::nullopt;
  std::vector<const Stage::Actor*> chain{actor};
  const Stage::Actor* place = shop.stage.ParentOf(*actor);
  for (; place && !IsPlace(place->object->name); place = shop.stage.ParentOf(*place)) {
    if (place->object->props.additive || chain.size() > 32) return std::nullopt;
    chain.push_back(place);
  }
  if (!place || place->object->name.starts_with("mg_")) return std::nullopt;
  const Source backdrop = place->where["backdrop"];
  const std::string& res = place->object->props.res;
  if (!backdrop.IsList() || !HasDusk(backdrop) || !shop.pictures.Has(res)) return std::nullopt;
  const std::optional<Rect> canvas = shop.pictures.Canvas(res);
  if (!canvas) return std::nullopt;
  Placement placed;
  for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
    placed = placed.Carry(Pose::Of((*link)->object->props));
  }
  placed = placed.Carry({.pos = actor->object->props.drawoff});
  const bool listed = place->object->name.starts_with("ho_") && IsListedThing(object);
  return PlaceLight{shop.pictures.Key(res), backdrop, *canvas, placed.transform * *in_rig,
                    listed ? kListedThingLight : kThingLight};
}

std::string Describe(const PlaceLight& light) {
  const Transform& t = light.to_place;
  return fmt::format(" lit {} {} {} {} {} {} {} {} {}", kLightingVersion, light.backdrop_key,
                     light.strength, t.xx, t.yx, t.xy, t.yy, t.dx, t.dy);
}

// Each backdrop's light is found once, however many things lie in it.
const std::optional<RoomLight>& SurveyOf(const Painter& painter, const PlaceLight& place) {
  struct Survey {
    std::once_flag done;
    std::optional<RoomLight> light;
  };
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Survey>> surveys;
  Survey* survey = nullptr;
  {
    const std::lock_guard lock(mutex);
    std::unique_ptr<Survey>& found = surveys[place.backdrop_key];
    if (!found) found = std::make_unique<Survey>();
    survey = found.get();
  }
  std::call_once(survey->done,
                 [&] { survey->light = painter.SurveyLight(place.backdrop, place.canvas); });
  return survey->light;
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
    const std::optional<PlaceLight> light = PlaceLightOf(shop, name);
    return fmt::format("{} {} {}{}", Describe(canvas), density, painter.Recipe(art),
                       light ? Describe(*light) : "");
  };
  const auto paint = [=, &painter] {
    Image image = painter.Paint(art, canvas, density);
    if (image.pixels.empty()) art.Fail("these strokes paint nothing");
    if (canvas && canvas->w >= kCloseUpSize.x && canvas->h >= kCloseUpSize.y) FillPinholes(image);
    if (const std::optional<PlaceLight> place = PlaceLightOf(shop, name)) {
      if (const std::optional<RoomLight>& light = SurveyOf(painter, *place)) {
        LightThing(image, *light, place->to_place, place->strength);
      }
    }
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
