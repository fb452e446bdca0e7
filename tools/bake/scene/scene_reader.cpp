/*
 * Turns the object specs of one folder into a FolderScene of object data, rigs and the specs they
 * came from. SceneReader reads each object into a draft, enters the draft and only then reads its
 * children, so a child finds its parent by name and can pass its need for clicks upwards. Twins of
 * item sprites wait until the rest has been read. Last, the drafts are put in an order in which no
 * object comes before its parent. Free functions above the class settle kind, allowed keys, hit
 * area, flags and actions from a single spec.
 */
#include "tools/bake/scene/scene_reader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/actions.h"
#include "tools/bake/scene/additions.h"
#include "tools/bake/scene/effect_book.h"
#include "tools/bake/scene/pictures.h"
#include "tools/bake/scene/rig_reader.h"

namespace ashenveil::bake {
namespace {

bool IsScene(const Folder& folder) {
  return std::filesystem::path(folder.path).filename().string().starts_with("ho_");
}

// The order counts: ReadActions stores the action written under the name at index i in
// object.actions[i], so swapping two names swaps their events.
const KeyList kSlotNames = {"down", "up",   "enter",      "leave",    "drag_start",
                            "drag", "drop", "text_enter", "timer_end"};
const KeyList kAreaKeys = {"box", "poly", "circle"};
const KeyList kObjectKeys =
    kPoseKeys + kAreaKeys +
    KeyList{"kind",       "z",       "additive",        "drawoff", "visible", "input",    "active",
            "enabled",    "objects", "parent",          "on",      "drag",    "realdrag", "crop",
            "crop_input", "follows", "drag_events_only"};

// A written `kind` goes first, then the prefix of the name, then `effect`, then a picture source
// or being a place, and a holder is what remains.
Kind KindOf(const std::string& name, const Source& spec) {
  using enum Kind;
  const std::map<std::string, Kind> by_prefix = {
      {"spr_", kSprite}, {"anm_", kClip},     {"vid_", kVideo},
      {"txt_", kText},   {"fx_", kParticles}, {"gho_", kParticles},
      {"tmr_", kTimer},  {"edt_", kTextEdit}, {"grd_", kGrid}};
  // For "spr_lamp" this looks up "spr_". A name without an underscore gives npos + 1, which is 0,
  // so the empty string is looked up and matches no prefix.
  const auto known = by_prefix.find(name.substr(0, name.find('_') + 1));
  Kind usual = HasAny(spec, kPictureSources) || IsPlace(name) ? kSprite : kHolder;
  if (spec["effect"]) usual = kParticles;
  return Choose<Kind>(spec["kind"],
                      {{"holder", kHolder},
                       {"sprite", kSprite},
                       {"clip", kClip},
                       {"video", kVideo},
                       {"text", kText},
                       {"text_edit", kTextEdit},
                       {"timer", kTimer},
                       {"particles", kParticles},
                       {"grid", kGrid}},
                      known == by_prefix.end() ? usual : known->second);
}

// What a spec may hold beyond kObjectKeys. ReadObject rejects other keys, so a key that
// ReadContent starts to read must be entered here too.
KeyList KeysOf(Kind kind, const Source& spec) {
  switch (kind) {
    case Kind::kHolder:
    case Kind::kSprite: return PictureKeys(spec) + KeyList{"shadow", "twin"};
    case Kind::kGrid: return PictureKeys(spec) + KeyList{"corner"};
    case Kind::kClip: return {"parts", "clips", "clip", "frame", "loop"};
    case Kind::kVideo: return {"parts", "steps", "shots", "half", "loop", "canvas"};
    case Kind::kText:
    case Kind::kTextEdit: return kTextStyleKeys + KeyList{"text", "raw", "max_length"};
    case Kind::kTimer: return {"time"};
    case Kind::kParticles: return {"effect", "emitting", "area", "rate"};
  }
  return {};
}

// Scenery starts without input, so that it swallows no clicks. So do the layers of an item's icon.
bool TakesInput(const ObjectData& object, const Source& spec) {
  // A hit area or a handler is a wish for clicks and outweighs the rules below.
  if (HasAny(spec, kAreaKeys + KeyList{"on", "drag"})) return true;
  if (object.parent.starts_with("inv_") && !IsCloseUp(object.parent)) return false;
  switch (object.kind) {
    // A sprite named spr_ counts as scenery unless it is an item or holds objects, whose clicks
    // have to pass through it.
    case Kind::kSprite:
      return !object.name.starts_with("spr_") || HasAny(spec, {"item", "objects"});
    case Kind::kClip:
    case Kind::kVideo: return bool(spec["objects"]);
    case Kind::kText:
    case Kind::kParticles:
    case Kind::kTimer: return false;
    default: return true;
  }
}

// Three points, so six numbers, are the least that enclose an area, and an odd count would leave
// an x without its y.
std::vector<Vec> ReadPolygon(const Source& poly) {
  const std::vector<Source>& numbers = poly.Items();
  if (numbers.size() < 6 || numbers.size() % 2 != 0) poly.Fail("expected [x, y, x, y, x, y, ...]");
  std::vector<Vec> points;
  for (size_t i = 0; i < numbers.size(); i += 2) {
    points.emplace_back(numbers[i].Number(), numbers[i + 1].Number());
  }
  return points;
}

// Stands in for the circle with a polygon of 20 corners on its rim, the first straight to the
// right of the centre. With centre 0, 0 and radius 10, side 5 has the angle kPi / 2 and lands on
// 0, 10.
std::vector<Vec> ReadCircle(const Source& circle) {
  constexpr int kSides = 20;
  const std::vector<Source>& numbers = circle.Items();
  if (numbers.size() != 3) circle.Fail("expected [x, y, radius]");
  const Vec centre{numbers[0].Number(), numbers[1].Number()};
  std::vector<Vec> points;
  for (int side = 0; side < kSides; ++side) {
    const double angle = 2 * kPi * side / kSides;
    points.push_back(centre + Vec{std::cos(angle), std::sin(angle)} * numbers[2].Number());
  }
  return points;
}

// The rectangle wins where both are set; otherwise it is the box around the polygon.
Rect AreaOf(const Props& props) {
  return props.input_rect.value_or(BoxAround(props.input_polygon));
}

// A bare zone has its origin in its middle, where hints point and items fly to.
void ReadHitArea(const Source& spec, Props& props) {
  if (spec["box"]) props.input_rect = spec["box"].Box();
  if (spec["poly"]) props.input_polygon = ReadPolygon(spec["poly"]);
  if (spec["circle"]) props.input_polygon = ReadCircle(spec["circle"]);
  // With one of these keys the area stays as written, relative to the object's own position.
  if (HasAny(spec, kPictureSources + KeyList{"at", "objects", "parts", "shots", "crop"})) return;
  // The centre must be taken before the shapes move. A box at 100, 50 that is 40 wide and 20 high
  // gives pos 120, 60 and a rectangle from -20, -10 to 20, 10, which covers the same ground.
  props.pos = AreaOf(props).Centre();
  if (props.input_rect) props.input_rect = Rect::Around({}, props.input_rect->Size());
  for (Vec& point : props.input_polygon) point -= props.pos;
}

// `enabled` is the common default of visible, active and input, and each of the three can still be
// written on its own: `enabled` false with `visible` true shows an object that is neither active
// nor takes input.
void ReadBehaviour(const Source& spec, ObjectData& object) {
  Props& props = object.props;
  const Source enabled = spec["enabled"];
  props.visible = spec["visible"].Flag(enabled.Flag(true));
  props.active = spec["active"].Flag(enabled.Flag(true));
  props.input = spec["input"].Flag(enabled.Flag(TakesInput(object, spec)));
  props.drag = spec["drag"].Flag(false);
  props.realdrag = spec["realdrag"].Flag(true);
  props.drag_events_only = spec["drag_events_only"].Flag(false);
  if (spec["crop"]) props.crop = spec["crop"].Box();
  props.crop_input = spec["crop_input"].Flag(false);
  props.follows = spec["follows"].Text("");
}

// Each $self becomes the object's quoted name before the action is parsed, so in spr_door the text
// door.Open($self) is checked and stored as door.Open("spr_door"). An event that isn't written
// leaves its slot empty.
void ReadActions(const Source& on, ObjectData& object) {
  constexpr std::string_view kSelf = "$self";
  on.AllowOnly(kSlotNames);
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    const Source written = on[kSlotNames[slot]];
    std::string action = written.Text("");
    for (size_t at = action.find(kSelf); at != std::string::npos; at = action.find(kSelf, at)) {
      action.replace(at, kSelf.size(), '"' + object.name + '"');
    }
    if (!action.empty() && !ParseAction(action)) {
      written.Fail("expected 'module.Operation(\"text\", 1, ...)', not '" + action + "'");
    }
    object.actions[slot] = action;
  }
}

// Good for one Read, which moves the rigs and twins out. Objects refer to rigs by index.
class SceneReader {
 public:
  explicit SceneReader(const Workshop& shop) : shop_(shop) {}

  FolderScene Read() {
    ReadObjects(shop_.folder.objects, "");
    // ReadObject may add to twins_, so the loop runs over a list of its own that cannot grow under
    // it.
    const std::vector<Twin> twins = std::move(twins_);
    // By now every written object has its draft, so one that already bears the twin's name is kept
    // and the twin is dropped.
    for (const auto& [name, spec, parent] : twins) {
      if (!Find(name) && IsInPlace(parent))
        shop_.problems.Try([&] { ReadObject(name, spec, parent); });
    }
    FolderScene scene{&shop_.folder, {.rigs = std::move(rigs_)}};
    PutParentsFirst(scene);
    return scene;
  }

 private:
  // The spec is the completed one, with what CompleteGate and WithContactShadows made of it.
  struct Draft {
    ObjectData object;
    Source spec;
  };
  struct Twin {
    std::string name;
    Source spec;
    std::string parent;
  };

  // The pointer leads into drafts_ and holds only until the next draft is added.
  Draft* Find(const std::string& name) {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &drafts_[found->second];
  }

  // Climbs from parent to parent until it meets a place or a name without a draft. Parents may go
  // round in a circle at this stage, so the climb takes at most as many steps as there are drafts.
  bool IsInPlace(std::string name) {
    for (size_t depth = 0; depth < drafts_.size() && !IsPlace(name) && Find(name); ++depth) {
      name = Find(name)->object.parent;
    }
    return IsPlace(name);
  }

  void ReadObjects(const std::vector<Source::Entry>& objects, const std::string& parent) {
    shop_.ForEach(objects, [&](const std::string& name, const Source& spec) {
      if (spec["parent"] && !parent.empty())
        spec["parent"].Fail("only a top object names a parent");
      ReadObject(name, spec, spec["parent"].Text(parent));
    });
  }

  // The spec is taken by value because it is replaced on the way. An error thrown before the draft
  // is entered drops the object together with its children.
  void ReadObject(const std::string& name, Source spec, const std::string& parent) {
    ObjectData object{name, parent, KindOf(name, spec)};
    spec.AllowOnly(kObjectKeys + KeysOf(object.kind, spec) +
                   (IsGate(name) ? KeyList{"cursor"} : KeyList()) +
                   (name.starts_with("spr_") && spec["item"] ? KeyList{"contact"} : KeyList()));
    if (Draft* other = Find(name)) spec.Fail("'" + name + "' is also at " + PlaceOf(other->spec));
    if (spec["shadow"]) {
      // Its shadow is another object; a flag here would quietly make one called "true".
      const std::string shadow = spec["shadow"].Text();
      if (!shadow.starts_with("spr_"))
        spec["shadow"].Fail("expected the name of its shadow, spr_...");
      // Read first, the shadow comes before its object in the scene, and the stable sort in
      // Stage::Set keeps that order when both have the same z.
      ReadObject(shadow, ShadowOf(spec), parent);
    }

    Props& props = object.props;
    shop_.ReadPose(spec, {.pos = spec["shots"] ? kFieldCentre : Vec()}).CopyTo(props);
    props.pos_z = spec["z"].Number(0);
    props.additive = spec["additive"].Flag(false);
    props.drawoff = spec["drawoff"].Point({});
    // Must follow ReadPose, because a bare zone replaces the position set there.
    ReadHitArea(spec, props);
    // The completed spec is what the steps below read, so keys put in here count for flags,
    // actions and content, though AllowOnly has seen just the written ones.
    if (IsGate(name)) spec = CompleteGate(name, spec, AreaOf(props));
    spec = WithContactShadows(name, spec, IsScene(shop_.folder));
    ReadBehaviour(spec, object);
    // A mistake in one of these must not hide those of the children.
    shop_.problems.Try([&] { ReadActions(spec["on"], object); });
    shop_.problems.Try([&] { ReadContent(spec, object); });
    shop_.problems.Try([&] { JoinParent(spec, object); });

    if (name.starts_with("spr_") && spec["item"] && spec["twin"].Flag(true)) {
      // The twin of spr_key is called gfx_key and gets the same parent.
      twins_.push_back({"gfx" + name.substr(name.find('_')), TwinOf(spec), parent});
    }
    // The index is the place the next line fills, so the two belong together. Both must come
    // before the children, whose JoinParent looks this object up.
    index_[name] = drafts_.size();
    drafts_.push_back({std::move(object), spec});
    ReadObjects(spec["objects"].Entries(), name);
  }

  // Needs the parent's draft with its rig already read, and the object's own `follows` and input
  // already set.
  void JoinParent(const Source& spec, const ObjectData& object) {
    Draft* parent = Find(object.parent);
    if (!parent) return;
    const std::string& part = object.props.follows;
    const int rig = parent->object.rig;
    if (!part.empty() &&
        (rig < 0 || std::ranges::count(rigs_[rig].parts, part, &RigPart::name) == 0)) {
      spec["follows"].Fail("'" + object.parent + "' has no part '" + part + "'");
    }
    // A click reaches an object only through its ancestors.
    for (size_t depth = 0; object.props.input && parent && depth < drafts_.size(); ++depth) {
      // An ancestor that writes `input` or `enabled` has decided for itself, so the climb ends
      // there and those above it stay as they are too.
      if (HasAny(parent->spec, {"input", "enabled"})) break;
      parent->object.props.input = true;
      parent = Find(parent->object.parent);
    }
  }

  void ReadContent(const Source& spec, ObjectData& object) {
    Props& props = object.props;
    switch (object.kind) {
      case Kind::kHolder:
      case Kind::kSprite:
      case Kind::kGrid:
        props.res = AddPicture(shop_, object.name, spec);
        props.grid_corner = spec["corner"].Size({});
        // KindOf goes by the spec alone; a holder for which AddPicture still finds a picture
        // becomes a sprite here.
        if (object.kind == Kind::kHolder && !props.res.empty()) object.kind = Kind::kSprite;
        break;
      case Kind::kClip:
      case Kind::kVideo: ReadRig(spec, object); break;
      case Kind::kText:
      case Kind::kTextEdit:
        props.raw_text = bool(spec["raw"]);
        props.text = props.raw_text ? spec["raw"].Text() : shop_.ReadTextKey(spec["text"]);
        props.style = shop_.ReadTextStyle(spec);
        props.max_length = static_cast<int>(spec["max_length"].Number(props.max_length));
        break;
      case Kind::kTimer: object.time = spec["time"].Number(0); break;
      case Kind::kParticles:
        props.res = shop_.effects.Of(shop_, object.name, spec);
        if (spec["effect"]) props.color = {};  // the effect has taken it
        object.playing = spec["emitting"].Flag(true);
        break;
    }
  }

  // Reads the rig and picks the clip and frame the object starts with.
  void ReadRig(const Source& spec, ObjectData& object) {
    const bool video = object.kind == Kind::kVideo;
    Rig rig = (video ? ReadVideoRig : ReadClipRig)(shop_, object.name, spec);
    object.playing = spec["loop"].Flag(false);
    // A video or a looping clip object starts with the first clip when none is named. Others then
    // have no clip.
    const bool starts_with_first = (video || object.playing) && !rig.clips.empty();
    object.clip = spec["clip"].Text(starts_with_first ? rig.clips.front().name : "");
    const Clip* clip = FindClip(rig, object.clip);
    if (spec["clip"] && !clip) spec["clip"].Fail("there is no clip '" + object.clip + "'");
    object.frame = static_cast<int>(spec["frame"].Number(0));
    // In a clip of 30 frames the last is 29, so a written 45 becomes 29.
    if (clip) object.frame = std::clamp(object.frame, 0, clip->frames - 1);
    // `clip` points into the local rig, so the rig is moved away only after its last use.
    object.rig = static_cast<int>(rigs_.size());
    rigs_.push_back(std::move(rig));
  }

  // A top object may name a parent that a later file of the folder holds.
  void PutParentsFirst(FolderScene& scene) {
    // Sweeps over the drafts until a sweep places nothing. If a child is drafted before its
    // parent, the first sweep places the parent, the second the child, and the third ends the
    // loop.
    std::set<std::string> placed;
    // Starting at 1, unlike the empty set's size of 0, lets the first sweep run.
    for (size_t before = 1; before != placed.size();) {
      before = placed.size();
      for (const auto& [object, spec] : drafts_) {
        // A parent that has no draft in this folder holds nobody up; Stage looks for it among the
        // other scenes.
        const bool waits = Find(object.parent) && !placed.contains(object.parent);
        if (waits || !placed.insert(object.name).second) continue;
        scene.data.objects.push_back(object);
        scene.sources.push_back(spec);
      }
    }
    // What is left lies in a circle or below one. Only objects that name their parent are
    // reported, since nested ones merely hang from them.
    for (const auto& [object, spec] : drafts_) {
      if (placed.contains(object.name) || !spec["parent"]) continue;
      shop_.problems.AddError(spec, "the parents of '" + object.name + "' go round in a circle");
    }
  }

  const Workshop& shop_;
  std::vector<Draft> drafts_;
  std::map<std::string, size_t> index_;
  std::vector<Rig> rigs_;
  std::vector<Twin> twins_;
};

}  // namespace

FolderScene ReadScene(const Workshop& shop) { return SceneReader(shop).Read(); }

}  // namespace ashenveil::bake
