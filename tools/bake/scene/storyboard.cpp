/*
 * Builds the rig and the single clip of a story video from a list of shots. For each shot it adds
 * a frame, a camera part with the scenery below it and the shot's own parts, then writes the fade,
 * the camera's path, the steps and the words as keys. The running time `time_` is the start of the
 * shot being read and moves on only when that shot is complete. Blinks are added once all shots
 * are in, and only then is the clip finished.
 */
#include "tools/bake/scene/storyboard.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/scene/pictures.h"
#include "tools/bake/scene/rig_reader.h"
#include "tools/bake/scene/steps.h"

namespace ashenveil::bake {
namespace {

constexpr Rect kScreen = Rect::Around({}, kWideField.Size());
constexpr double kShotSeconds = 4;
constexpr double kCrossFade = 0.8;
constexpr double kCaptionFade = 0.3;
constexpr double kSlowPush = 1.06;  // the zoom at the end of a shot without a camera
// The distance in z between shots. Shot 2 has its scenery at 1500, its parts at 2000 and its
// captions at 2400, all behind the scenery of shot 3 at 2500.
constexpr double kShotDepth = 1000;

constexpr char kBlack[] =
    "{scale: 100, art: [fill: {box: [-9, -9, 18, 18], color: '#000000'}], canvas: [-8, -8, 16, "
    "16]}";
// The band starts invisible; AddCaption fades it in and out.
constexpr char kCaption[] = R"(
at: [0, 306]
alpha: 0
art: [fill: {box: [-450, -42, 900, 84], round: 40, color: "#0a0810", opacity: 0.7, blur: 14}]
)";
constexpr char kCaptionText[] = "{font: italic, size: 27, ink: '#f6ead0', outline: 1, width: 840}";

// The pose of a shot that shows `centre`. Zoom 1 just fills the screen with the picture, and the
// camera stops at its edges.
Pose Framing(Rect picture, Vec centre, double zoom) {
  // The larger ratio makes the picture cover the screen both ways, and a zoom below 1 counts as 1.
  // `play` is how far the centre may stray: a 200 by 100 picture at scale 1 on a 100 by 50 screen
  // leaves 50 and 25.
  const double scale = std::max(kScreen.w / picture.w, kScreen.h / picture.h) * std::max(zoom, 1.0);
  const Vec play = (picture.Size() - kScreen.Size() / scale) / 2;
  const Vec off = centre - picture.Centre();
  // Rounding can leave a limit a hair below 0. std::clamp is undefined when its bounds are
  // reversed, while this order still gives a value next to 0.
  const auto within = [](double value, double limit) {
    return std::max(-limit, std::min(value, limit));
  };
  centre = picture.Centre() + Vec{within(off.x, play.x), within(off.y, play.y)};
  // Scaling comes before the shift, so the chosen centre has to be moved back by its scaled
  // distance to land on the origin.
  return {.pos = -centre * scale, .scale = {scale, scale}};
}

// The path has at least one stop, which ReadShot relies on when it takes the first and the last.
std::vector<Pose> CameraPath(const Source& camera, Rect picture) {
  if (!camera) {
    return {Framing(picture, picture.Centre(), 1), Framing(picture, picture.Centre(), kSlowPush)};
  }
  // A scalar in front means one [x, y, zoom], a camera that stands still; otherwise every item is
  // a stop of its own.
  const bool still = !camera.Items().empty() && camera.Items().front().IsScalar();
  std::vector<Pose> path;
  for (const Source& stop : still ? std::vector{camera} : camera.Items()) {
    const std::vector<Source>& numbers = stop.Items();
    if (numbers.size() != 3) stop.Fail("expected [x, y, zoom]");
    path.push_back(
        Framing(picture, {numbers[0].Number(), numbers[1].Number()}, numbers[2].Number()));
  }
  if (path.empty()) camera.Fail("expected [[x, y, zoom], [x, y, zoom]]");
  return path;
}

// The shot's picture, as a part asks for it.
Source SceneryOf(const Source& shot, Rect picture) {
  const Source box =
      Written(fmt::format("[{}, {}, {}, {}]", picture.x, picture.y, picture.w, picture.h), shot);
  // The two are equal when both are given and when neither is, so this one test refuses both
  // cases.
  if (bool(shot["scene"]) == bool(shot["backdrop"]))
    shot.Fail("a shot needs 'scene' or 'backdrop'");
  if (shot["backdrop"]) return shot.MakeMap({{"art", shot["backdrop"]}, {"canvas", box}});
  Source scenery = shot.MakeMap({{"snapshot", shot["scene"]}, {"view", box}});
  for (const char* key : {"show", "hide", "pose"}) {
    if (shot[key]) scenery = scenery.With(key, shot[key]);
  }
  return scenery;
}

std::vector<Source> OneOrMany(const Source& source) {
  return source.IsScalar() ? std::vector{source} : source.Items();
}

class Storyboard {
 public:
  Storyboard(const Workshop& shop, const std::string& object)
      : shop_(shop), parts_(shop, object, rig_) {}

  Rig Read(const Source& shots) {
    if (shots.Items().empty()) shots.Fail("a story video needs at least one shot");
    parts_.ReadPart("black", Written(kBlack, shots), {});
    // A shot that fails does not reach the end of ReadShot, where `time_` moves on, so the next
    // shot starts at the time meant for the failed one.
    for (const Source& shot : shots.Items()) shop_.problems.Try([&] { ReadShot(shot); });
    AddBlinks(rig_, timeline_, time_);
    rig_.clips.push_back(timeline_.Finish(kVideoClip, time_));
    rig_.clips.back().subtitles = subtitles_;
    parts_.FadeGrips();
    rig_.crop = kScreen;
    return rig_;
  }

 private:
  void ReadShot(const Source& shot) {
    shot.AllowOnly(kStagingKeys + KeyList{"seconds", "scene", "backdrop", "camera", "parts",
                                          "steps", "caption", "subtitle", "fade", "tint"});
    const std::string name = fmt::format("shot{}", ++shots_);
    const double depth = shots_ * kShotDepth;
    const double seconds = shot["seconds"].Number(kShotSeconds);
    if (seconds <= 0) shot["seconds"].Fail("expected seconds above 0");
    const Rect picture = shot["view"].Box(BackdropBox(shot["scene"].Text("")));
    if (picture.Empty()) shot["view"].Fail("this view has no width or height");
    const std::vector<Pose> path = CameraPath(shot["camera"], picture);

    // An empty part that holds the scenery and the shot's parts, so that a single alpha shows the
    // whole shot and a single colour tints it.
    const int frame = parts_.ReadPart(name, shot.MakeMap({}), {});
    rig_.parts[frame].color = shop_.ReadColor(shot["tint"]);
    rig_.parts[frame].alp = 0;
    const int camera = parts_.ReadPart(name + "_scenery", SceneryOf(shot, picture),
                                       {.parent = frame, .z = depth - kShotDepth / 2});
    // The first stop becomes the camera's rest pose. This has to come before CutTo: the first move
    // on the timeline records the rest poses of all parts present, and later changes to them would
    // go unnoticed.
    path.front().CopyTo(rig_.parts[camera]);
    // The shot's parts ride on the camera and grow with it, so they are read with the scale of the
    // closer end of the path. Framing scales both axes alike, which is why x is enough.
    const double closest = std::max(path.front().scale.x, path.back().scale.x);
    parts_.ReadParts(shot["parts"], {camera, depth, name + ".", std::max(kPixelsPerUnit, closest)});

    CutTo(frame, std::min(seconds, shot["fade"].Number(shots_ == 1 ? 0 : kCrossFade)));
    // Three stops in 4 seconds make two legs of 2. With a single stop the divisor is held at 1 and
    // the loop below does nothing.
    const double leg = seconds / std::max<double>(1, std::ssize(path) - 1.0);
    for (int stop = 1; stop < std::ssize(path); ++stop) {
      timeline_.Move(camera, path[stop], time_ + (stop - 1) * leg, leg);
    }
    // The end of the steps is not used: a shot lasts for its `seconds`, even when its steps run
    // longer.
    StepReader(shop_, rig_, timeline_, name + ".").ReadSteps(shot["steps"], time_);
    ReadWords(shot, name, seconds);
    time_ += seconds;
  }

  // The new frame fades in over the old one, which stays fully visible until the fade is done and
  // then vanishes at once. Fading both together would let the black behind them show through.
  void CutTo(int frame, double fade) {
    timeline_.Fade(frame, 1, time_, fade);
    if (shown_frame_ >= 0) timeline_.Fade(shown_frame_, 0, time_ + fade, 0);
    shown_frame_ = frame;
  }

  // Several captions or subtitles share the shot's time evenly.
  void ReadWords(const Source& shot, const std::string& name, double seconds) {
    const bool captioned = bool(shot["caption"]);
    if (captioned && shot["subtitle"]) shot.Fail("a shot takes 'caption' or 'subtitle', not both");
    const std::vector<Source> keys = OneOrMany(shot[captioned ? "caption" : "subtitle"]);
    for (int i = 0; i < std::ssize(keys); ++i) {
      const double each = seconds / static_cast<double>(keys.size());
      const double start = time_ + i * each;
      if (captioned) {
        AddCaption(fmt::format("{}_caption{}", name, i + 1), keys[i], start, each);
      } else {
        // Every subtitle is followed by an empty cue that clears it. When the next one starts at
        // that same moment, the empty cue is dropped; the margin absorbs rounding in the sums of
        // seconds.
        if (!subtitles_.empty() && subtitles_.back().time >= start - 1e-6) subtitles_.pop_back();
        subtitles_.push_back({start, shop_.ReadTextKey(keys[i])});
        subtitles_.push_back({start + each, ""});
      }
    }
  }

  void AddCaption(const std::string& name, const Source& key, double start, double seconds) {
    // The band has no parent, so the camera does not move or zoom it.
    const double front = (shots_ + 0.4) * kShotDepth;
    const int band = parts_.ReadPart(name, Written(kCaption, key), {.z = front});
    parts_.ReadPart(name + "_text", Written(kCaptionText, key).With("text", key), {band, front});
    // In a caption of 4 seconds the band is fully there from 0.45 to 3.7.
    timeline_.Fade(band, 1, start + kCaptionFade / 2, kCaptionFade);
    timeline_.Fade(band, 0, start + seconds - kCaptionFade, kCaptionFade);
  }

  const Workshop& shop_;
  // Must stay above `parts_` and `timeline_`: both are built on it, and members are initialised in
  // the order in which they are declared.
  Rig rig_;
  PartReader parts_;
  Timeline timeline_{rig_};
  std::vector<SubtitleCue> subtitles_;
  int shots_ = 0;
  int shown_frame_ = -1;
  double time_ = 0;
};

}  // namespace

Rig ReadStoryboard(const Workshop& shop, const std::string& object, const Source& shots) {
  return Storyboard(shop, object).Read(shots);
}

}  // namespace ashenveil::bake
