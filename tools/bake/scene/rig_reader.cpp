#include "tools/bake/scene/rig_reader.h"

#include <algorithm>

#include "tools/bake/scene/pictures.h"
#include "tools/bake/scene/steps.h"
#include "tools/bake/scene/storyboard.h"

namespace ashenveil::bake {
namespace {

constexpr double kFigureHeight = 520;
constexpr double kOrderStep = 1e-5;  // keeps the written order within one z

Clip ReadClip(const Workshop& shop, const Rig& rig, Timeline& timeline, const std::string& name,
              const Source& steps) {
  const double seconds = StepReader(shop, rig, timeline).ReadSteps(steps, 0);
  AddBlinks(rig, timeline, seconds);
  return timeline.Finish(name, seconds);
}

}  // namespace

int PartReader::Add(RigPart part, const Source& where) {
  if (std::ranges::count(rig_.parts, part.name, &RigPart::name) > 0) {
    where.Fail("there are two parts named '" + part.name + "'");
  }
  rig_.parts.push_back(std::move(part));
  return static_cast<int>(rig_.parts.size()) - 1;
}

void PartReader::ReadParts(const Source& parts, const Nest& nest) {
  // A figure's hand that carries a part closes round it, so it must be known before the figure.
  for (const auto& [name, spec] : parts.Entries()) {
    if (spec.IsMap() && spec["on_part"] && spec["on_part"].IsScalar()) {
      carried_.insert(nest.scope + spec["on_part"].Text());
    }
  }
  shop_.ForEach(parts.Entries(),
                [&](const std::string& name, const Source& spec) { ReadPart(name, spec, nest); });
}

int PartReader::ReadPart(const std::string& name, const Source& spec, const Nest& nest) {
  spec.AllowOnly(kPoseKeys + PictureKeys(spec) + (spec["text"] ? kTextStyleKeys : KeyList()) +
                 KeyList{"z", "additive", "parts", "figure", "text", "on_part"});
  Nest inner = nest;
  inner.z += spec["z"].Number(0);
  if (spec["scale"].Size({1, 1}).x < 0) inner.mirrored = !inner.mirrored;
  RigPart part{.name = nest.scope + name, .parent = nest.parent};
  int hand = -1;  // the figure's forearm that carries this part
  if (const Source carrier = spec["on_part"]) {
    const auto found = std::ranges::find(rig_.parts, nest.scope + carrier.Text(), &RigPart::name);
    if (found == rig_.parts.end()) carrier.Fail("no part above is named '" + carrier.Text() + "'");
    part.parent = static_cast<int>(found - rig_.parts.begin());
    if (HandOf(found->name)) {
      hand = part.parent;
      part.parent = AlongForearm(hand, spec);
    }
  }
  part.z = inner.z + kOrderStep * static_cast<double>(rig_.parts.size());
  part.picture = AddPicture(shop_, object_ + "." + part.name, spec, nest.density);
  part.text = shop_.ReadTextKey(spec["text"]);
  if (spec["text"]) part.style = shop_.ReadTextStyle(spec);
  part.additive = spec["additive"].Flag(false);
  shop_.ReadPose(spec).CopyTo(part);

  inner.parent = Add(std::move(part), spec);
  if (hand >= 0) AddGrip(hand, inner.parent, spec, nest);
  if (spec["figure"]) ReadFigure(spec["figure"], inner);
  ReadParts(spec["parts"], inner);
  return inner.parent;
}

std::optional<std::pair<const PartReader::Figure*, std::string>> PartReader::HandOf(
    const std::string& carrier) const {
  // The carrier is "<figure part>.<hand>", and the figure's joint is "<figure part>.figure".
  const size_t dot = carrier.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string hand = carrier.substr(dot + 1);
  const auto figure = figures_.find(carrier.substr(0, dot + 1));
  if (figure == figures_.end() || (hand != "hand_left" && hand != "hand_right")) {
    return std::nullopt;
  }
  return std::pair{&figure->second, hand};
}

int PartReader::AlongForearm(int hand, const Source& where) {
  const std::string name = rig_.parts[hand].name + ".along";
  const auto known = std::ranges::find(rig_.parts, name, &RigPart::name);
  if (known != rig_.parts.end()) return static_cast<int>(known - rig_.parts.begin());
  const auto [figure, side] = HandOf(rig_.parts[hand].name).value();
  return Add({.name = name, .parent = hand, .z = rig_.parts[hand].z, .ang = figure->along.at(side)},
             where);
}

// The fingers and thumb of a figure's hand curl over what lies in it: a part of the hand just in
// front of the held thing, so that they stay in the hand however the thing swings.
void PartReader::AddGrip(int hand, int held, const Source& where, const Nest& nest) {
  const auto [figure, side] = HandOf(rig_.parts[hand].name).value();
  const RigPart thing = rig_.parts[held];
  const Source look = figure->look;
  const Source art = look.MakeList(
      {look.MakeMap({{"figure", look.With("part", look.MakeScalar("grip_" + side.substr(5)))}})});
  // While the hand holds nothing it is open, as the pose has it: the whole forearm is painted
  // again with the figure's own hand over the one closed round the thing.
  if (!opens_.contains(hand)) {
    const Source own = figure->open.With("part", figure->open.MakeScalar(side));
    const std::string open_name = rig_.parts[hand].name + ".open";
    opens_[hand].open = Add({.name = open_name,
                             .parent = hand,
                             .z = rig_.parts[hand].z + kOrderStep * 0.5,
                             .picture = AddDrawing(shop_, object_ + "." + open_name,
                                                   own.MakeList({own.MakeMap({{"figure", own}})}),
                                                   {}, nest.density * figure->scale),
                             .alp = 1 - thing.alp},
                            where);
  }
  opens_[hand].held.push_back(held);
  const std::string part_name = thing.name + ".grip";
  const int grip = Add({.name = part_name,
                        .parent = hand,
                        .z = thing.z + kOrderStep * 0.5,
                        .picture = AddDrawing(shop_, object_ + "." + part_name, art, {},
                                              nest.density * figure->scale),
                        .alp = thing.alp},
                       where);
  grips_.emplace_back(held, grip);
}

namespace {

// The value of one of a pair's numbers at a time, between the keys as a straight line.
double ValueAt(const Keys& keys, double time) {
  if (time <= keys.front().time) return keys.front().value.x;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const Key& from = keys[i - 1];
    const double span = keys[i].time - from.time;
    const double t = span > 0 ? (time - from.time) / span : 1;
    return from.value.x + (keys[i].value.x - from.value.x) * t;
  }
  return keys.back().value.x;
}

}  // namespace

void PartReader::FadeGrips() {
  // An open hand shows as long as nothing it carries does.
  for (const auto& [hand, open] : opens_) {
    double most = 0;
    for (const int held : open.held) most = std::max(most, rig_.parts[held].alp);
    rig_.parts[open.open].alp = 1 - most;
    for (Clip& clip : rig_.clips) {
      std::vector<std::pair<int, const Track*>> fades;
      for (const int held : open.held) {
        const auto track = std::ranges::find_if(clip.tracks, [held](const Track& one) {
          return one.part == held && one.channel == Channel::kAlp;
        });
        fades.emplace_back(held, track == clip.tracks.end() ? nullptr : &*track);
      }
      if (std::ranges::none_of(fades, [](const auto& fade) { return fade.second; })) continue;
      std::vector<double> times;
      for (const auto& [held, track] : fades) {
        if (!track) continue;
        for (const Key& key : track->keys) times.push_back(key.time);
      }
      std::ranges::sort(times);
      times.erase(std::unique(times.begin(), times.end()), times.end());
      Track shown{.part = open.open, .channel = Channel::kAlp};
      if (fades.size() == 1) {
        // One thing alone: the hand opens as it fades, on the same curve.
        shown.keys = fades.front().second->keys;
        for (Key& key : shown.keys) key.value = Vec{1, 1} - key.value;
        clip.tracks.push_back(std::move(shown));
        continue;
      }
      for (const double time : times) {
        double most = 0;
        for (const auto& [held, track] : fades) {
          most = std::max(most, track ? ValueAt(track->keys, time) : rig_.parts[held].alp);
        }
        shown.keys.emplace_back(time, Ease::kLinear, 1 - most);
      }
      clip.tracks.push_back(std::move(shown));
    }
  }
  for (const auto& [held, grip] : grips_) {
    for (Clip& clip : rig_.clips) {
      std::vector<Track> follow;
      for (const Track& track : clip.tracks) {
        if (track.part != held || track.channel != Channel::kAlp) continue;
        follow.push_back(track);
        follow.back().part = grip;
      }
      clip.tracks.insert(clip.tracks.end(), follow.begin(), follow.end());
    }
  }
}

// The limbs hang on a joint of their own that gives the figure its height and its side, so that
// clips need not know either. A figure that faces left is mirrored there too, and its limbs are
// painted facing right.
void PartReader::ReadFigure(const Source& figure, Nest nest) {
  const std::string prefix = rig_.parts[nest.parent].name + ".";
  const double scale = figure["height"].Number(kFigureHeight) / kFigureHeight;
  if (scale <= 0) figure.Fail("a figure needs a height above 0");
  std::vector<Source::Entry> look = figure.Entries();
  // The height stays in the look, though the joint alone scales the limbs: a figure as large
  // as a speaker stands as one.
  std::erase_if(look,
                [](const auto& key) { return key.first == "flip" || key.first == "mirrored"; });
  const bool left = carried_.contains(prefix + "hand_left");
  const bool right = carried_.contains(prefix + "hand_right");
  // The look with the figure's own hands, for a carrying hand while it is empty.
  std::vector<Source::Entry> open = look;
  if (left || right) {
    look.emplace_back("carried", figure.MakeScalar(left && right ? "both"
                                                   : left        ? "left"
                                                                 : "right"));
  }
  // The limbs are painted facing right and unmirrored; they are lit for the side they are shown.
  const bool faces_left = figure["view"] && figure["view"].Text().ends_with("_left");
  const bool flipped = figure["flip"].Flag(false) != faces_left;
  if (flipped != nest.mirrored) {
    look.emplace_back("mirrored", figure.MakeScalar("true"));
    open.emplace_back("mirrored", figure.MakeScalar("true"));
  }
  const std::vector<FigurePart> limbs = shop_.painter.Figure(figure.MakeMap(look));
  Figure& kept = figures_[prefix] = {figure.MakeMap(look), figure.MakeMap(open), scale};
  for (const FigurePart& limb : limbs) {
    if (limb.name.starts_with("hand_")) kept.along[limb.name] = limb.along;
  }

  std::map<std::string, int> joints;
  joints[""] = Add({.name = prefix + "figure",
                    .parent = nest.parent,
                    .scale = {flipped ? -scale : scale, scale}},
                   figure);
  const auto first = static_cast<double>(rig_.parts.size());
  for (const FigurePart& limb : limbs) {
    const auto behind = std::ranges::count_if(limbs, [&](auto& other) { return other.z < limb.z; });
    const std::string name = prefix + limb.name;
    joints[limb.name] =
        Add({.name = name,
             .parent = joints.at(limb.parent),
             .z = nest.z + kOrderStep * (first + static_cast<double>(behind)),
             .picture = AddDrawing(shop_, object_ + "." + name, limb.art, {}, nest.density * scale),
             .pos = limb.joint,
             .alp = limb.shown ? 1.0 : 0.0},
            figure);
  }
}

Rig ReadClipRig(const Workshop& shop, const std::string& object, const Source& spec) {
  Rig rig;
  PartReader parts(shop, object, rig);
  parts.ReadParts(spec["parts"], {.mirrored = spec["scale"].Size({1, 1}).x < 0});
  std::map<std::string, std::vector<Pose>> end_poses = {{"rest", {}}};
  std::string above = "rest";
  shop.ForEach(spec["clips"].Entries(), [&](const std::string& name, const Source& written) {
    const Source clip = written.IsMap() ? written : written.MakeMap({{"steps", written}});
    clip.AllowOnly({"from", "steps"});
    const std::string from = clip["from"].Text(above);
    if (!end_poses.contains(from)) clip["from"].Fail("no clip above is named '" + from + "'");
    Timeline timeline(rig, end_poses[from]);
    rig.clips.push_back(ReadClip(shop, rig, timeline, name, clip["steps"]));
    end_poses[name] = timeline.EndPoses();
    above = name;
  });
  parts.FadeGrips();
  return rig;
}

Rig ReadVideoRig(const Workshop& shop, const std::string& object, const Source& spec) {
  Rig rig;
  if (spec["shots"]) {
    if (HasAny(spec, {"parts", "steps"})) spec.Fail("here 'parts' and 'steps' belong in a shot");
    rig = ReadStoryboard(shop, object, spec["shots"]);
  } else {
    PartReader parts(shop, object, rig);
    parts.ReadParts(spec["parts"], {.mirrored = spec["scale"].Size({1, 1}).x < 0});
    Timeline timeline(rig);
    rig.clips.push_back(ReadClip(shop, rig, timeline, kVideoClip, spec["steps"]));
    parts.FadeGrips();
  }
  if (spec["canvas"]) rig.crop = spec["canvas"].Box();
  if (spec["half"].Flag(false)) rig.scale = 0.5;
  return rig;
}

}  // namespace ashenveil::bake
