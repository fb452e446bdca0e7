/*
 * Paints overview pages of the game's places and writes them as pictures, with a report on
 * crowding beside them. Places are gathered by kind and level, split into pages of a fixed grid,
 * and each page is then painted and saved as a separate job. The pages hold pointers to the actors
 * of the bakery's stage, so the bakery must outlive them and its scenes must not be set again in
 * between.
 */
#include "tools/bake/sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "tools/bake/disk.h"
#include "tools/bake/scene/composer.h"
#include "tools/bake/scene/crowding.h"

namespace ashenveil::bake {
namespace {

constexpr size_t kColumns = 3;
constexpr size_t kRows = 3;
constexpr double kLabelHeight = 30;
constexpr double kGap = 6;
constexpr Vec kWideCell{683, 384};
constexpr Vec kCloseCell{660, 460};

struct PlaceKind {
  std::string_view prefix;
  std::string_view title;
  Vec cell;
};

// Pages are made in this order. An object belongs to a kind when its name starts with the prefix,
// and the title goes into the file name.
constexpr std::array<PlaceKind, 5> kKinds{{{"rm_", "rooms", kWideCell},
                                           {"zz_", "closeups", kCloseCell},
                                           {"ho_", "scenes", kWideCell},
                                           {"mg_", "games", kWideCell},
                                           {"inv_complex_", "items", kCloseCell}}};

struct Page {
  std::string file;
  Vec cell;
  std::vector<const Stage::Actor*> places;
};

// By level, in the order of their folders, so that a room's close-ups stay together.
std::map<std::string, std::vector<const Stage::Actor*>> PlacesOf(Stage& stage,
                                                                 const PlaceKind& kind) {
  std::map<std::string, std::vector<const Stage::Actor*>> places;
  for (const FolderScene& scene : stage.scenes()) {
    const std::string level = scene.folder->Level();
    for (const ObjectData& object : scene.data.objects) {
      if (object.name.starts_with(kind.prefix) && !level.empty()) {
        // The level is passed along because two levels may use the same name. Objects from folders
        // without a level are left out.
        places[level].push_back(stage.Find(object.name, level));
      }
    }
  }
  return places;
}

std::vector<Page> Paginate(Stage& stage) {
  constexpr size_t kPerPage = kColumns * kRows;
  std::vector<Page> pages;
  for (const PlaceKind& kind : kKinds) {
    for (const auto& [level, places] : PlacesOf(stage, kind)) {
      for (size_t i = 0; i < places.size(); ++i) {
        // With 9 places to a page, 10 places open page 01 at index 0 and page 02 at index 9. Index
        // 0 opens a page for every level, so the places of two levels never share one.
        if (i % kPerPage == 0) {
          const size_t number = i / kPerPage + 1;
          pages.push_back({fmt::format("{}_{}_{:02}.jpg", level, kind.title, number), kind.cell});
        }
        pages.back().places.push_back(places[i]);
      }
    }
  }
  return pages;
}

Image Paint(Bakery& bakery, const Page& page, const PreviewOptions& options) {
  const Vec step = page.cell + Vec{kGap, kLabelHeight};
  const auto corner = [&step](size_t i) {
    const size_t row = i / kColumns;
    return Vec{step.x * static_cast<double>(i % kColumns), step.y * static_cast<double>(row)};
  };
  // The height follows from the row of the last place: 4 places take two rows. The page must hold
  // at least one, as the subtraction is unsigned; Paginate opens a page only when it has a place
  // to put there.
  const Rect whole{0, 0, step.x * kColumns, corner(page.places.size() - 1).y + step.y};
  Composer sheet(bakery.pictures, bakery.strings, whole, whole.Size(), true);
  for (size_t i = 0; i < page.places.size(); ++i) {
    const Stage::Actor& place = *page.places[i];
    const Image picture = Preview(bakery, place, options, page.cell);
    // The label strip lies above the picture. In a wide cell the step is 414 high: the label is
    // centred at 15 and the picture at 15 + 207 = 222, the middle of the 384 below the strip.
    const Vec label = corner(i) + Vec{step.x, kLabelHeight} / 2;
    const Vec size{static_cast<double>(picture.width), static_cast<double>(picture.height)};
    sheet.Draw(picture, Rect::Around(label + Vec{0, step.y / 2}, size));
    sheet.Label(label, place.object->name);
  }
  return sheet.Finish(whole);
}

}  // namespace

void WriteSheets(const Settings& settings, const PreviewOptions& options,
                 const std::filesystem::path& folder, Problems& problems) {
  Bakery bakery(settings, problems);
  const std::vector<Page> pages = Paginate(bakery.stage);
  // A job reads the shared list of pages and writes only its own file, so the pages can be
  // finished in any order.
  InParallel(pages.size(), settings.threads, problems, [&](size_t i) {
    const Image image = Paint(bakery, pages[i], options);
    MakeFile(folder / pages[i].file, [&image](const auto& file) { SaveImage(image, file); });
  });
  const std::string crowding = Report(MeasureScenes(bakery, settings.threads, problems));
  // The report is passed as an argument, since braces in it would otherwise be read as format
  // fields.
  fmt::print("{}", crowding);
  WriteFile(folder / "scenes.txt", crowding);
}

}  // namespace ashenveil::bake
