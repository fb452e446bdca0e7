/*
 * Reads a whole project in two passes over its folders. The first runs on one thread and defines
 * the drawings and declares the effects of every folder. The second reads effects, loose pictures
 * and scenes in parallel, and can count on the definitions of all folders being there. The stage,
 * the guide and the report of missing pictures follow once all threads are done.
 */
#include "tools/bake/bakery.h"

#include "tools/bake/scene/additions.h"
#include "tools/bake/scene/guide.h"
#include "tools/bake/scene/pictures.h"
#include "tools/bake/scene/scene_reader.h"

namespace ashenveil::bake {
namespace {

void DefineDrawings(const Workshop& shop, Painter& painter) {
  const auto define = [&](const std::string& name, const Source& art) {
    painter.Define(name, art);
  };
  for (const Source& file : shop.folder.scene_files) {
    shop.problems.Try([&] { shop.ForEach(file["drawings"].Entries(), define); });
  }
}

}  // namespace

Bakery::Bakery(const Settings& settings, Problems& problems)
    : project(LoadProject(settings.root, settings.threads, problems)),
      painter(settings.root),
      strings(project, problems),
      cache(settings.cache) {
  AddInventories(project, problems);
  std::vector<Workshop> shops;
  for (const Folder& folder : project.folders) {
    shops.push_back({folder, painter, strings, stage, pictures, effects, problems});
    DefineDrawings(shops.back(), painter);
    effects.Declare(shops.back());
  }

  // One slot for each folder lets the threads store their scenes without a lock. Folders without
  // scene files leave theirs empty, and those are erased below.
  std::vector<FolderScene> scenes(shops.size());
  InParallel(shops.size(), settings.threads, problems, [&](size_t i) {
    effects.Read(shops[i]);
    ReadLoosePictures(shops[i]);
    if (!shops[i].folder.scene_files.empty()) scenes[i] = ReadScene(shops[i]);
  });
  std::erase_if(scenes, [](const FolderScene& scene) { return !scene.folder; });
  stage.Set(std::move(scenes), problems);
  guide = ReadGuide(shops);
  pictures.ReportMissing(problems);
}

}  // namespace ashenveil::bake
