/*
 * Lists the picture files that an object's tree will need and hands them to the display. Add walks
 * the tree and sorts pictures into shown and hidden ones; Files joins the two into one list
 * without repeats, the shown first, so that the area limit never holds those back.
 */
#include "engine/preload.h"

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

constexpr double kSecondsAhead[] = {0, 0.5, 1};
// Hidden pictures are left out once the list would cover this area.
constexpr double kMostArea = 5 * kFieldWidth * kFieldHeight;

class Forecast {
 public:
  Forecast(const World& world, Hidden hidden)
      : world_(world), hidden_too_(hidden == Hidden::kToo) {}

  void Add(const Node& node, bool shown) {
    Pictures& pictures = shown ? shown_ : hidden_;
    pictures.push_back(world_.PictureOf(node));
    const Playback& playback = node.playback;
    if (playback.clip) AddPosed(playback, pictures);
    // A part may be invisible in the poses sampled above, so all parts also count as hidden; Files
    // drops those already listed.
    if (playback.rig && node.kind != Kind::kVideo) {
      for (const RigPart& part : playback.rig->parts) {
        hidden_.push_back(world_.PictureAt(part.picture));
      }
    }
    for (const Node* child : node.BackToFront()) {
      // One hidden ancestor hides everything below it, though the root counts as shown whatever
      // its own props say.
      Add(*child, shown && child->props.visible && child->props.alp > 0);
    }
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    std::set<std::string_view> listed;
    double area = 0;
    for (const Pictures* pictures : {&shown_, &hidden_}) {
      if (pictures == &hidden_ && !hidden_too_) break;
      for (const Picture* picture : *pictures) {
        if (!picture || !listed.insert(picture->file).second) continue;
        const double more = picture->bounds.w * picture->bounds.h;
        // Skips rather than stops, so a smaller picture later on may still fit: with 4 fields
        // listed, one of 2 is left out, but one of 1 after it makes exactly 5 and goes in.
        if (pictures == &hidden_ && area + more > kMostArea) continue;
        area += more;
        files.push_back(picture->file);
      }
    }
    return files;
  }

 private:
  using Pictures = std::vector<const Picture*>;

  void AddPosed(const Playback& playback, Pictures& pictures) const {
    const Rig& rig = *playback.rig;
    for (const double ahead : kSecondsAhead) {
      const std::vector<PartPose> poses = PoseRig(rig, *playback.clip, playback.Seconds() + ahead);
      for (size_t i = 0; i < poses.size(); ++i) {
        if (poses[i].alpha > 0) pictures.push_back(world_.PictureAt(rig.parts[i].picture));
      }
    }
  }

  const World& world_;
  bool hidden_too_;
  Pictures shown_;
  Pictures hidden_;
};

}  // namespace

void PreloadPictures(Engine& engine, const std::string& object, Hidden hidden) {
  const World& world = engine.scene.world();
  Forecast forecast(world, hidden);
  if (const Node* node = world.Find(object)) forecast.Add(*node, true);
  engine.display.Preload(forecast.Files());
}

}  // namespace ashenveil
