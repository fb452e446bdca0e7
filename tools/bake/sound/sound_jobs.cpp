/*
 * Lists the sound files to bake, each with a recipe text and a function that makes its bytes.
 * AllJobs fills a JobList from the scores and then the sound lists, and both go through Add, where
 * the first job to claim an output keeps it. Sources and recordings are read while listing;
 * synthesis and encoding wait until a job runs. SoundJobs and SoundKinds each walk the project
 * afresh and take one half of the result.
 */
#include "tools/bake/sound/sound_jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>

#include "tools/bake/sound/effect.h"
#include "tools/bake/sound/fingerprint.h"
#include "tools/bake/sound/ogg.h"
#include "tools/bake/sound/score.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;

// Rough seconds of work.
constexpr double kEffectCost = 0.03;
constexpr double kLoopCost = 0.4;
constexpr double kMusicCostPerSecond = 0.03;

// A way to get a sound's file.
struct Maker {
  std::string recipe;
  std::function<std::string()> encode;
  double cost;
};

std::vector<fs::path> YamlFilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".yaml") files.push_back(entry.path());
  }
  // Directories are walked in no fixed order, and the first claim on an output wins, so the order
  // has to be settled here.
  std::ranges::sort(files);
  return files;
}

Maker Recording(const fs::path& file) {
  std::ostringstream bytes;
  // Also fails for an empty file, since a stream insertion that copies nothing counts as failed.
  if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf())) {
    throw SourceError(file.string() + ":1: cannot be read");
  }
  // The bytes are captured here, so the job writes exactly what the recipe hashed even if the file
  // changes in between.
  return {fmt::format("recording {}", std::hash<std::string>()(bytes.str())),
          [bytes = bytes.str()] { return bytes; }, kEffectCost};
}

void Save(const std::string& bytes, const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings a late write error to light; the destructor would swallow it.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

// A theme plays on the music's channel; anything else a score makes is a film's or a moment's
// track, played as an effect.
sound::SoundKind ScoreKind(const sound::Score& score) {
  // The first name decides for all of them; ReadScore refuses a score without names.
  return score.names.front().find("_mus") != std::string::npos ? sound::SoundKind::kMusic
                                                               : sound::SoundKind::kFilm;
}

class JobList {
 public:
  explicit JobList(fs::path root) : root_(std::move(root)) {}

  void AddSoundList(const fs::path& file) {
    const Source list = Load(file);
    for (const auto& [name, source] : list.Entries()) {
      const sound::Effect effect(name, source);
      const std::string recipe =
          fmt::format("{} {} {}", sound::Fingerprint(), name, source.Canonical());
      if (effect.HasBed()) {
        Add(name, effect.IsLoop() ? sound::SoundKind::kAmbience : sound::SoundKind::kEffect, source,
            {recipe, [effect] { return sound::EncodeOgg(effect.Render()); },
             effect.IsLoop() ? kLoopCost : kEffectCost});
      }
      const std::vector<sound::AmbienceEvent> events = effect.Events();
      for (size_t i = 0; i < events.size(); ++i) {
        Add(events[i].name, sound::SoundKind::kAmbienceEvent, source,
            {fmt::format("{} event {}", recipe, i),
             [effect, i] { return sound::EncodeOgg(effect.RenderEvent(i)); }, kEffectCost});
      }
      if (!events.empty()) {
        Add(name, {}, source,
            {recipe + " table", [effect] { return effect.EventTable(); }, kEffectCost}, ".json");
      }
    }
  }

  void AddScores(const fs::path& folder) {
    const fs::path common_file = folder / "common.yaml";
    const Source common = fs::exists(common_file) ? Load(common_file) : Source();
    for (const fs::path& file : YamlFilesBelow(folder)) {
      // Skips just the one at the top; a common.yaml in a subfolder is read as a score.
      if (file != common_file) AddScore(Load(file), common);
    }
  }

  std::vector<Job> Take() { return std::move(jobs_); }
  std::map<std::string, sound::SoundKind> TakeKinds() { return std::move(kinds_); }

 private:
  // Add joins source.file() to root_ again to look for recordings, so the name has to stay
  // relative to the root.
  Source Load(const fs::path& file) const {
    return Source::Load(file, file.lexically_relative(root_).generic_string());
  }

  void AddScore(const Source& source, const Source& common) {
    const sound::Score score = sound::ReadScore(source, common);
    const sound::SoundKind kind = ScoreKind(score);
    // Played once, by whichever of its names is baked first.
    const std::shared_future<std::string> bytes = std::async(std::launch::deferred, [score, kind] {
      // Runs in the thread of whichever job asks first; the others wait for the shared result and
      // write the same bytes.
      return sound::EncodeOgg(sound::Perform(score, kind));
    });
    // Holds all of the common file, so a changed value there changes the recipe of every score.
    Maker maker{
        fmt::format("{} {} {}", sound::Fingerprint(), source.Canonical(), common.Canonical()),
        [bytes] { return bytes.get(); }, score.seconds * kMusicCostPerSecond};
    for (const std::string& name : score.names) {
      Add(name, kind, source["names"], maker);
      maker.cost = 0;  // the copies go last, when there is nothing to wait for
    }
  }

  // A kind for a sound; none for the table of an ambience's events.
  void Add(const std::string& name, std::optional<sound::SoundKind> kind, const Source& source,
           Maker maker, const char* extension = ".ogg") {
    if (name.empty() || name.find("..") != name.npos)
      source.Fail("'" + name + "' cannot name a sound");
    // "door" becomes levels/common/audio/door.ogg and "/crypt/wind" becomes levels/crypt/wind.ogg.
    const std::string output =
        (name.starts_with('/') ? "levels" : "levels/common/audio/") + name + extension;
    // A later claim is dropped without an error, along with its kind.
    if (!outputs_.insert(output).second) return;
    if (kind) kinds_[output] = *kind;
    // A recording lies beside the YAML file that lists the sound and is matched by file name
    // alone: "/crypt/wind" looks for wind.ogg there.
    const fs::path recording = (root_ / source.file()).parent_path() / fs::path(output).filename();
    // Takes over recipe, bytes and cost; the kind noted above stays.
    if (fs::exists(recording)) maker = Recording(recording);
    jobs_.push_back(
        {output, std::move(maker.recipe),
         [encode = std::move(maker.encode)](const fs::path& file) { Save(encode(), file); },
         maker.cost});
  }

  fs::path root_;
  std::set<std::string> outputs_;
  std::vector<Job> jobs_;
  std::map<std::string, sound::SoundKind> kinds_;
};

}  // namespace

namespace {

JobList AllJobs(const fs::path& root) {
  JobList jobs(root);
  // Scores come first, so that no sound list can put an effect in a track's place.
  jobs.AddScores(root / "media/music");
  // Under game only files called sounds.yaml are sound lists; under media/sounds every .yaml file
  // is. Where both claim an output, the one under game wins.
  for (const fs::path& file : YamlFilesBelow(root / "game")) {
    if (file.filename() == "sounds.yaml") jobs.AddSoundList(file);
  }
  for (const fs::path& file : YamlFilesBelow(root / "media/sounds")) jobs.AddSoundList(file);
  return jobs;
}

}  // namespace

std::vector<Job> SoundJobs(const fs::path& root) { return AllJobs(root).Take(); }

// Keyed by the jobs' outputs. The tables of events have no entry.
std::map<std::string, sound::SoundKind> SoundKinds(const fs::path& root) {
  return AllJobs(root).TakeKinds();
}

}  // namespace ashenveil::bake
