#include "tools/bake/scene/additions.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "tools/bake/scene/each.h"
#include "tools/bake/scene/pictures.h"

namespace ashenveil::bake {
namespace {

constexpr char kGateActions[] = R"yaml(
down: common_impl.Gate_MDown($self)
enter: common_impl.Gate_MEnter($self$cursor)
leave: common_impl.Gate_MLeave($self)
)yaml";

// The chevron points up.
constexpr char kFocus[] = R"(
alpha: 0
input: false
art:
  - fill: {circle: [0, 0, 46], color: "#ffc868", opacity: 0.42, blur: 18}
  - fill: {poly: [0, -15, 25, 8, 19, 14, 0, -2, -19, 14, -25, 8], color: "#4a2808", opacity: 0.7, blur: 3}
  - fill: {poly: [0, -15, 25, 8, 19, 14, 0, -2, -19, 14, -25, 8], color: "#fff2cc"}
)";

constexpr char kItem[] = R"yaml(
box: [-51, -51, 102, 102]
on:
  drop: common_impl.UseItem($self)
  enter: common_impl.PopupShow($self)
  leave: common_impl.PopupHide()
)yaml";

constexpr char kItemPicture[] = "{art: [item: {name: $item, size: 76}]}";

constexpr char kPlusMarker[] = R"(
spr_${item}_plus: {picture: assets/interface/resources/plus_na, at: [25, -33], scale: 0.95, z: 100}
fx_${item}_plus: {effect: plus_sparkle, emitting: false, at: [25, -33], z: 101}
)";

struct Arrow {
  std::string_view cursor;  // the second argument of the hover action
  double turn = 0;
};

// Like `Merge`, but children and actions are merged one by one, and a picture replaces a picture.
Source Overlay(const Source& made, const Source& written) {
  std::vector<Source::Entry> kept = made.Entries();
  if (HasAny(written, kPictureSources)) {
    std::erase_if(kept,
                  [](const auto& key) { return key.first == "art" || key.first == "picture"; });
  }
  Source merged = Merge(made.MakeMap(kept), written);
  if (made["on"]) merged = merged.With("on", Merge(made["on"], written["on"]));
  if (!made["objects"]) return merged;
  std::vector<Source::Entry> children = made["objects"].Entries();
  for (const auto& [name, child] : written["objects"].Entries()) {
    const auto known = std::ranges::find(children, name, &Source::Entry::first);
    if (known == children.end()) {
      children.emplace_back(name, child);
    } else {
      known->second = Overlay(known->second, child);
    }
  }
  return merged.With("objects", merged.MakeMap(children));
}

Source Picked(const Source& spec, const KeyList& keys) {
  std::vector<Source::Entry> entries = spec.Entries();
  std::erase_if(entries,
                [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
  return spec.MakeMap(entries);
}

Source InventoryItem(const std::string& item, const Source& entry) {
  const Source row = entry.MakeMap({{"item", entry.MakeScalar(item)}});
  const Source picture = Fill(Written(kItemPicture, entry), row);
  const Source made = Written(kItem, entry);
  if (!entry["complex"].Flag(false))
    return Merge(made, picture).With("drag", entry.MakeScalar("true"));
  const Source opens = entry.MakeScalar("common_impl.ShowComplexItem($self)");
  const Source layers = Merge(entry.MakeMap({{"inv_" + item + "_back", picture}}),
                              Fill(Written(kPlusMarker, entry), row));
  return made.With("on", made["on"].With("down", opens)).With("objects", layers);
}

// Takes the top objects of that name out of the level's folders, and lays them over `made`.
Source WithWrittenParts(Source made, const std::string& name, Project& project,
                        const std::string& level) {
  for (Folder& folder : project.folders) {
    if (folder.Level() != level) continue;
    std::erase_if(folder.objects, [&](const Source::Entry& object) {
      if (object.first == name) made = Overlay(made, object.second);
      return object.first == name;
    });
  }
  return made;
}

void AddInventory(Project& project, Folder& folder, const Source& holder, Problems& problems) {
  const std::string& hub = holder.Text();
  std::vector<Source::Entry> items;
  for (const auto& [item, entry] : project.items) {
    problems.Try([&] {
      if (entry["part"].Flag(false)) return;
      const std::string name = "inv_" + item;
      items.emplace_back(
          name, WithWrittenParts(InventoryItem(item, entry), name, project, folder.Level()));
    });
  }
  const Source made = holder.MakeMap({{"objects", holder.MakeMap(items)}});
  const Source whole = WithWrittenParts(made, hub, project, folder.Level());
  folder.objects.emplace_back(hub, whole);
}

}  // namespace

bool IsGate(const std::string& name) {
  if (name.ends_with("_focus")) return false;
  return name.starts_with("grm_") || name.starts_with("gzz_") || name.starts_with("gho_") ||
         name.starts_with("gmg_");
}

Source CompleteGate(const std::string& name, const Source& spec, Rect area) {
  const auto arrow = Choose<Arrow>(
      spec["cursor"],
      {{"down", {", 6", 180}}, {"up", {", 7", 0}}, {"left", {", 8", 90}}, {"right", {", 9", -90}}},
      {});
  const Source row = spec.MakeMap({{"cursor", spec.MakeScalar(std::string(arrow.cursor))}});
  Source made = spec.MakeMap({{"on", Fill(Written(kGateActions, spec), row)}});
  if (name.starts_with("grm_")) {
    const Source place = Written(
        fmt::format("{{at: [{}, {}], turn: {}}}", area.Centre().x, area.Centre().y, arrow.turn),
        spec);
    made = made.With("objects",
                     spec.MakeMap({{name + "_focus", Merge(Written(kFocus, spec), place)}}));
  }
  if (name.starts_with("gho_")) {
    made = Merge(made, Written(fmt::format("{{effect: gate_sparkle, area: [{}, {}, {}, {}]}}",
                                           area.x, area.y, area.w, area.h),
                               spec));
  }
  return Overlay(made, spec);
}

Source ShadowOf(const Source& spec) {
  const Source art = ArtOf(spec);
  if (!art) spec["shadow"].Fail("only painted art casts a shadow");
  const Source shadow = Written(
      "{kind: sprite, input: false, color: '#000000', drawoff: [4, 6],"
      " art: [group: {art: $art, blur: 4, opacity: 0.55}]}",
      spec);
  const bool shown = spec["visible"].Flag(spec["enabled"].Flag(true));
  return Merge(Fill(shadow, spec.MakeMap({{"art", art}})),
               Picked(spec, {"at", "z", "turn", "scale", "alpha", "follows"}))
      .With("visible", spec.MakeScalar(shown ? "true" : "false"));
}

Source TwinOf(const Source& spec) {
  const double size = spec["size"].Number(kItemSize);
  const Source twin = Picked(spec, {"at", "z", "turn", "scale", "follows", "box", "poly", "circle"})
                          .With("input", spec.MakeScalar("false"));
  if (HasAny(spec, {"box", "poly", "circle"})) return twin;
  return twin.With("box", Written(fmt::format("[{0}, {0}, {1}, {1}]", -size / 2, size), spec));
}

namespace {

// The soft patch under a pick-up, as a child of its own: the bar takes the pick-up and leaves this
// behind to be deleted. It is painted turned as the pick-up is, with the patch below it on the
// screen, and the pick-up's own shape cut out of it, since a child is drawn over its parent.
Source ContactOf(const Source& spec) {
  const Source art = ArtOf(spec);
  const double turn = spec["turn"].Number(0);
  const Source shadow = Written(fmt::format("{{kind: sprite, input: false, turn: {0},"
                                            " art: [group: {{alone: true, art: ["
                                            "group: {{art: $art, turn: {1}, contact: $contact}},"
                                            "group: {{art: $art, turn: {1}, blend: erase}}]}}]}}",
                                            -turn, turn),
                                spec);
  const Source strength = spec["contact"] ? spec["contact"] : spec.MakeScalar("true");
  return Fill(shadow, spec.MakeMap({{"art", art}, {"contact", strength}}));
}

bool IsPlaceWithContacts(const std::string& name, bool in_scene) {
  if (name.starts_with("ho_")) return in_scene;
  return name.starts_with("rm_") || name.starts_with("zz_") || name.starts_with("inv_complex_");
}

}  // namespace

std::string ContactNameOf(const std::string& pickup) { return pickup + "_contact"; }

// Above this a location shows its walls and the distance; below it, the floor and the ground.
constexpr double kWallLine = 400;

// Where the key light of a backdrop stands: the strongest of its dusk's lights (strength by
// radius), or else the upper left corner of `picture`.
Vec KeyLightOf(const Source& backdrop, Rect picture) {
  Vec key{picture.x, picture.y};
  double strongest = 0;
  for (const Source& stroke : backdrop.Items()) {
    if (!stroke.IsMap() || !stroke["dusk"].IsMap()) continue;
    for (const Source& light : stroke["dusk"]["lights"].Items()) {
      const double weight = light["strength"].Number(1) * light["radius"].Number(300);
      if (light["at"] && weight > strongest) {
        strongest = weight;
        key = light["at"].Point();
      }
    }
  }
  return key;
}

// A room, or a place with walls of its own, rather than the open air.
bool IsIndoors(const Source& backdrop) {
  return std::ranges::any_of(backdrop.Items(), [](const Source& stroke) {
    return stroke.IsMap() && HasAny(stroke, {"room", "wall", "wallpaper", "planks"});
  });
}

// Where a small thing hung on a wall lies, and how large it is: a prop or item by its `at`, a
// picture frame by its box. Absent for anything else.
std::optional<std::pair<Vec, double>> HungThing(const std::string& brush, const Source& keys) {
  if ((brush == "prop" || brush == "item") && keys["at"]) {
    return std::pair(keys["at"].Point(),
                     keys["size"].Number(kItemSize) * keys["scale"].Size({1, 1}).x);
  }
  if (brush == "frame" && keys["box"]) {
    const Rect box = keys["box"].Box();
    return std::pair(box.Centre(), std::max(box.w, box.h));
  }
  return std::nullopt;
}

// The soft shadow that a thing on a wall casts on it, away from the key light, and a little
// longer the larger the thing.
Vec WallShadowOffset(Vec at, double size, Vec key) {
  const Vec away = at - key;
  const double length = away.Length();
  const Vec way = length < 1 ? Vec{0.55, 0.85} : away / length;
  return way * std::clamp(std::abs(size) * 0.07, 4.0, 10.0);
}

Source WithContactShadows(const std::string& name, const Source& spec, bool in_scene) {
  static const std::set<std::string, std::less<>> kLoose{"prop",  "item",   "use",   "jars",
                                                         "books", "barrel", "crate", "chest"};
  const bool place = IsPlaceWithContacts(name, in_scene);
  const bool room = name.starts_with("rm_");
  const std::string last = name.substr(name.rfind('_') + 1);
  const bool listed = in_scene && name.starts_with("spr_") && last.size() == 3 &&
                      std::ranges::count(last, last.front()) == 3;
  // A pick-up outside the hidden-object scenes; one with a drop shadow of its own keeps only that.
  const bool pickup = !in_scene && name.starts_with("spr_") && spec["item"] && !spec["shadow"];
  if (pickup) {
    if (spec["contact"].Text("") == "false") return spec;
    const Source child = spec.MakeMap({{ContactNameOf(name), ContactOf(spec)}});
    return spec.With("objects", spec["objects"] ? Merge(child, spec["objects"]) : child);
  }
  const char* key = place ? "backdrop" : "art";
  if (!(place || listed) || !spec[key].IsList()) return spec;
  const bool walls = room && IsIndoors(spec[key]);
  const Vec key_light = KeyLightOf(spec[key], kWideField);
  std::vector<Source> strokes;
  bool hangs = false;
  for (const Source& stroke : spec[key].Items()) {
    const bool one = stroke.IsMap() && stroke.Entries().size() == 1;
    const std::string brush = one ? stroke.Entries().front().first : "";
    const Source keys = one ? stroke.Entries().front().second : Source();
    const bool nail = brush == "use" && keys.IsMap() && keys["name"].Text("") == "nail_and_string";
    const bool placed = brush != "use" || keys["at"];
    // Outside the scenes a drop shadow already says how a thing hangs or lies, so it keeps that;
    // and what a location has high up hangs on its walls, or stands far off.
    const bool own_shadow = !in_scene && keys.IsMap() && keys["shadow"];
    const bool high = room && keys.IsMap() && keys["at"] && keys["at"].Point().y < kWallLine;
    // A small thing on a room's wall casts its shadow on the wall, unless it says how it hangs.
    const bool bare = walls && keys.IsMap() && !own_shadow && !keys["contact"] && !keys["haze"];
    const auto hung = bare ? HungThing(brush, keys) : std::nullopt;
    if (kLoose.contains(brush) && keys.IsMap() && placed && !nail && !hangs && !own_shadow &&
        !high && !keys["contact"]) {
      // Outside the scenes each place was painted before its things had shadows: the keys, which
      // are the seed of a stroke that has none, stay its seed, so that it keeps its look.
      const Source seeded = in_scene || keys["seed"] ? keys : keys.With("seed", keys);
      strokes.push_back(
          stroke.MakeMap({{brush, seeded.With("contact", stroke.MakeScalar("true"))}}));
    } else if (hung && hung->first.y < kWallLine) {
      const Vec offset = WallShadowOffset(hung->first, hung->second, key_light);
      const Source shadow = Written(fmt::format("[{:.1f}, {:.1f}]", offset.x, offset.y), stroke);
      strokes.push_back(stroke.MakeMap(
          {{brush, (keys["seed"] ? keys : keys.With("seed", keys)).With("shadow", shadow)}}));
    } else {
      strokes.push_back(stroke);
    }
    hangs = nail;
  }
  return spec.With(key, spec.MakeList(strokes));
}

void AddInventories(Project& project, Problems& problems) {
  for (Folder& folder : project.folders) {
    for (const Source& file : folder.scene_files) {
      if (!file["inventory"]) continue;
      problems.Try([&] { AddInventory(project, folder, file["inventory"], problems); });
    }
  }
}

}  // namespace ashenveil::bake
