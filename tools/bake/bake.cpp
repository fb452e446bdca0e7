/*
 * Bakes a project into its asset folder, or checks it without painting. Bake first compares the
 * folder's stamp with the project's and stops if nothing has changed. Otherwise it reads the
 * project into a Bakery, writes pictures and sounds in parallel, then scenes, tables, documents
 * and fonts in turn. All output passes through one AssetFolder, whose Finish ends the run.
 * Mistakes gather in Problems, and they decide which earlier files stay and which stamp is left.
 */
#include "tools/bake/bake.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/bake/asset_folder.h"
#include "tools/bake/disk.h"
#include "tools/bake/font.h"
#include "tools/bake/scene/composer.h"
#include "tools/bake/sound/sound_jobs.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;

constexpr char kFontFolder[] = "/usr/share/fonts/truetype/vollkorn";
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"fonts/regular.ttf", "Vollkorn-Medium.ttf"},
    {"fonts/bold.ttf", "Vollkorn-Bold.ttf"},
    {"fonts/italic.ttf", "Vollkorn-MediumItalic.ttf"}};

void WriteFonts(AssetFolder& out) {
  for (const auto& [path, name] : kFonts) {
    const fs::path file = fs::path(kFontFolder) / name;
    const std::optional<std::string> font = ReadFile(file);
    // Bake writes the fonts last, so this error comes after the other assets are written. It still
    // marks the whole bake as failed.
    if (!font) throw std::runtime_error(file.string() + " is missing: install fonts-vollkorn");
    out.Write(path, WithLiningFigures(*font));
  }
}

void WriteTables(const Bakery& bakery, AssetFolder& out) {
  const Source& config = bakery.project.config;
  out.Write("strings.json", bakery.strings.Table(false).Dump());
  out.Write("strings_ce.json", bakery.strings.Table(true).Dump());
  // A project without a config gets an empty map, so the file is written either way.
  out.Write("config.json", (config ? ToValue(config) : Value::Map()).Dump());
  out.Write("guide.json", bakery.guide.Dump());
}

// Documents that the game reads as they stand, such as the terms and the policy, keep their place:
// game/levels/common/port/policy.json becomes assets/levels/common/port/policy.json.
void WriteDocuments(const fs::path& root, AssetFolder& out) {
  for (const fs::path& file : FilesBelow(root, "game")) {
    if (file.extension() != ".json") continue;
    out.Write(file.lexically_relative("game").string(), ReadFile(root / file).value_or(""));
  }
}

void WriteScenes(Bakery& bakery, AssetFolder& out, Problems& problems) {
  for (FolderScene& scene : bakery.stage.scenes()) {
    for (Rig& rig : scene.data.rigs) {
      // Each rig has its own Try, so one that cannot be measured does not hold back the others or
      // the scene. The bounds must be set before Encode takes the data below.
      problems.Try([&] { rig.bounds = MeasureRig(rig, bakery.pictures); });
    }
    out.Write((fs::path(scene.folder->path) / "scene.bin").string(), Encode(scene.data));
  }
}

Picture WritePicture(Bakery& bakery, const std::string& path, AssetFolder& out) {
  const CachedPicture picture = bakery.pictures.Get(path);
  // The asset keeps the file name it has in the cache; the index is what leads from the picture's
  // path to it.
  const std::string file = "pictures/" + picture.file.filename().string();
  out.Link(file, picture.file);
  return {path, "assets/" + file, picture.bounds};
}

// The slow part: sounds and pictures in one queue.
void WriteMedia(const Settings& settings, Bakery& bakery, AssetFolder& out, Problems& problems,
                const ProgressReport& report) {
  std::vector<Job> sounds;
  // If the sounds cannot be listed, the list stays empty and the pictures are still baked.
  if (settings.sound) problems.Try([&] { sounds = SoundJobs(settings.root); });
  // The costliest sounds start first, since a long job begun at the end would leave the other
  // threads idle.
  std::ranges::stable_sort(sounds, std::greater(), &Job::cost);
  const std::vector<std::string> paths = bakery.pictures.PathsInPaintingOrder();
  // Every picture has its slot before the threads start, so each job writes its own element and
  // the vector needs no lock.
  AssetIndex index{std::vector<Picture>(paths.size()), bakery.effects.All()};

  std::mutex counter;
  size_t done = 0;
  const size_t all = sounds.size() + paths.size();
  InParallel(all, settings.threads, problems, [&](size_t i) {
    problems.Try([&] {
      if (i < sounds.size()) return out.Link(sounds[i].output, bakery.cache.File(sounds[i]));
      // With 3 sounds and 5 pictures, jobs 0 to 2 are sounds and job 4 is picture 1.
      const size_t picture = i - sounds.size();
      index.pictures[picture] = WritePicture(bakery, paths[picture], out);
    });
    // This stands outside the Try, so a failed job counts too. The lock guards the count and also
    // keeps the reports to one at a time.
    const std::lock_guard lock(counter);
    if (report) report(++done, all);
  });

  // A picture that failed has left its slot empty, and must not reach the index.
  std::erase_if(index.pictures, [](const Picture& picture) { return picture.file.empty(); });
  std::ranges::sort(index.pictures, {}, &Picture::path);
  out.Write("index.bin", Encode(index));
}

// The whole sound names among the string literals of a line of code. Voice lines are subtitles
// only, and a literal that is added to is just the start of a name.
std::vector<std::string> SoundsNamedIn(std::string_view line) {
  std::vector<std::string> names;
  for (size_t open = line.find('"'); open != line.npos; open = line.find('"', open + 1)) {
    // In Play("aud_hint") the quotes are at 5 and 14, which gives the 8 characters from 6 on. A
    // literal with any other character in it, such as a space or a capital, is passed over.
    const size_t close = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/", open + 1);
    if (close == line.npos || line[close] != '"') continue;
    const std::string_view name = line.substr(open + 1, close - open - 1);
    const bool sound = name.starts_with("aud_") || name.starts_with("reserved/aud_");
    // "aud_step_" + number is skipped on both counts: it ends in an underscore, and something is
    // added to it.
    const bool whole = !name.ends_with('_') && !line.substr(close + 1).starts_with(" +");
    if (sound && whole && name.find("_voc") == name.npos) names.emplace_back(name);
  }
  return names;
}

void CheckSounds(const fs::path& root, Problems& problems) {
  std::set<std::string> made;
  // The jobs are only listed here, not run: their output names are enough to tell which sounds the
  // project can make.
  for (const Job& job : SoundJobs(root)) made.insert(job.output);
  for (const fs::path& file : FilesBelow(root, "game")) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    std::istringstream code(ReadFile(root / file).value_or(""));
    int number = 1;
    for (std::string line; std::getline(code, line); ++number) {
      for (const std::string& name : SoundsNamedIn(line)) {
        const std::string path = "levels/common/audio/" + name;
        if (made.contains(path + ".ogg") || made.contains(path + ".json")) continue;
        problems.AddGap(file.string() + ":" + std::to_string(number),
                        "there is no sound '" + name + "'");
      }
    }
  }
}

}  // namespace

bool Bake(const Settings& settings, Problems& problems, const ProgressReport& report) {
  AssetFolder out(settings.out);
  const std::string stamp = StampOf(settings.root);
  const std::string silent_stamp = stamp + " without sound";
  // A folder baked with sound also satisfies a bake without it, but a silent folder does not
  // satisfy a bake that wants sound.
  if (out.IsUpToDate(stamp) || (!settings.sound && out.IsUpToDate(silent_stamp))) return false;

  problems.Try([&] {
    Bakery bakery(settings, problems);
    WriteMedia(settings, bakery, out, problems, report);
    WriteScenes(bakery, out, problems);
    WriteTables(bakery, out);
    WriteDocuments(settings.root, out);
    WriteFonts(out);
    // A bake with mistakes may not have asked for all the files it needs, so only one without them
    // clears out the cache.
    if (problems.errors().empty()) bakery.cache.DropUnused();
  });
  const bool failed = !problems.errors().empty();
  // This must come before Finish, which removes what this bake did not write. A silent bake writes
  // no sounds, and a failed one may lack anything.
  if (failed || !settings.sound) out.KeepEarlier(failed ? "" : ".ogg");
  // After a failure the folder gets a stamp that matches no project, so the next bake does the
  // work again.
  out.Finish(failed ? "failed" : settings.sound ? stamp : silent_stamp);
  return true;
}

void CheckAssets(const Settings& settings, Problems& problems) {
  problems.Try([&] {
    Bakery bakery(settings, problems);
    for (const std::string& path : bakery.pictures.PathsInPaintingOrder()) {
      // A Try for each picture lets one run list every bad picture, not just the first.
      problems.Try([&] { bakery.pictures.Key(path); });
    }
  });
  // The sounds have their own Try, so they are checked even if the project could not be read
  // above.
  problems.Try([&] { CheckSounds(settings.root, problems); });
}

}  // namespace ashenveil::bake
