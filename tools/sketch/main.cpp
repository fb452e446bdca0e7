// Paints drawings on their own, for whoever is making them. Run it from the project's root.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/painter.h"

namespace ashenveil::bake {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// Labelled drawings, each centred on its origin, in rows.
Image ContactSheet(const Painter& painter, const std::vector<Source::Entry>& drawings, Vec cell,
                   double pixels_per_unit) {
  constexpr double kSheetWidth = 1320;
  constexpr double kLabelHeight = 20;
  // Cells 220 wide give 6 columns. A cell wider than the sheet would give 0 and a division by zero
  // below, hence the minimum of 1.
  const int columns = std::max(1, static_cast<int>(kSheetWidth / cell.x));
  // Rounds up: 7 drawings in 6 columns make (7 + 5) / 6 = 2 rows. With no drawings it is 0, so the
  // sheet's height below counts at least one row.
  const int rows = (static_cast<int>(drawings.size()) + columns - 1) / columns;
  const Rect sheet{0, 0, columns * cell.x, std::max(rows, 1) * (cell.y + kLabelHeight)};
  std::vector<Source> strokes{Source::Parse(
      fmt::format("fill: {{box: [0, 0, {}, {}], color: '#453d48'}}", sheet.w, sheet.h))};
  for (int i = 0; const auto& [name, art] : drawings) {
    // `i / columns` must stay an integer division, as it picks the row. With 220 by 200 cells in 6
    // columns, drawing 7 sits at x = 1.5 * 220 = 330 and y = 1 * 220 + 100 = 320.
    const Vec at{(i % columns + 0.5) * cell.x, i / columns * (cell.y + kLabelHeight) + cell.y / 2};
    // The clip box is written around the drawing's own origin, so that large art does not spill
    // into its neighbours or the labels. Doubled braces are fmt's escape for a single one.
    const Source place =
        Source::Parse(fmt::format("{{at: [{}, {}], clip: {{box: [{}, {}, {}, {}]}}}}", at.x, at.y,
                                  -cell.x / 2, -cell.y / 2, cell.x, cell.y));
    // Built from `art`, so a mistake in the group is reported where the drawing was written.
    strokes.push_back(art.MakeMap({{"group", place.With("art", art)}}));
    strokes.push_back(
        Source::Parse(fmt::format("text: {{text: '{}', at: [{}, {}], size: 14, color: ivory}}",
                                  name, at.x, at.y + cell.y / 2 + 8)));
    ++i;
  }
  // `front()` is valid even without drawings, because the background fill is put in first.
  return painter.Paint(strokes.front().MakeList(strokes), sheet, pixels_per_unit);
}

// A file holds a list of strokes, or {art, canvas, drawings}, or {sheet, cell, drawings}.
void Sketch(const fs::path& file, const fs::path& out, double pixels_per_unit) {
  Painter painter(".");
  const Source source = Source::Load(file, file.string());
  if (source.IsList()) return SaveImage(painter.Paint(source, std::nullopt, pixels_per_unit), out);
  source.AllowOnly({"art", "canvas", "drawings", "sheet", "cell"});
  const Source drawings = source["drawings"];
  // Names are defined before either kind of painting below starts, so strokes can refer to them.
  for (const auto& [name, art] : drawings.Entries()) painter.Define(name, art);
  const Source sheet = source["sheet"];
  // A `sheet` takes precedence: `art` and `canvas` are then not read. `cell` matters only for a
  // sheet.
  SaveImage(sheet ? ContactSheet(painter, sheet.Entries(), source["cell"].Size({220, 200}),
                                 pixels_per_unit)
                  : painter.Paint(source["art"], source["canvas"].Box(kBackdrop), pixels_per_unit),
            out);
}

// Looks at docs/art itself, not its subfolders, and turns a.yaml into a.jpg in `folder`. The first
// drawing that throws ends the run, leaving the later ones unpainted.
void Gallery(const fs::path& folder) {
  for (const auto& file : fs::directory_iterator("docs/art")) {
    if (file.path().extension() != ".yaml") continue;
    Sketch(file, folder / file.path().filename().replace_extension(".jpg"), 0.8);
  }
}

void ListIcons(const Words& words) {
  const Library library(".");
  for (const std::string& word : words) {
    fmt::print("{}:", word);
    for (const auto& [name, body] : library.icons()) {
      // Matches anywhere in the name, so one icon can appear under several words. A word without a
      // match still gets its line.
      if (name.find(word) != std::string::npos) fmt::print(" {}", name);
    }
    fmt::print("\n");
  }
}

// `words` are the picture to write and then the names; `stroke` shows one of them.
void NamedSheet(const Words& words, std::string_view stroke) {
  std::vector<Source::Entry> drawings;
  // `words` must not be empty, since `subspan(1)` skips the picture's path.
  for (const std::string& name : std::span(words).subspan(1)) {
    // The pattern is known only at run time, hence `fmt::runtime`. For the name lamp, the item
    // pattern becomes `item: {name: lamp}`. The name also serves as the file name in messages.
    drawings.emplace_back(name, Source::Parse(fmt::format(fmt::runtime(stroke), name), name));
  }
  SaveImage(ContactSheet(Painter("."), drawings, {120, 112}, kPixelsPerUnit), words.front());
}

void ItemSheet(Words words) {
  // With just the output path, all the library's items are shown. `words` is taken by value
  // because the names are appended to it.
  if (words.size() == 1) {
    const Library library(".");
    for (const auto& [name, art] : library.items()) words.push_back(name);
  }
  NamedSheet(words, "item: {{name: {}}}");
}

int Run(int argc, char** argv) {
  Words files, icons, items, props;
  std::string gallery;
  CLI::App app("Paints drawings (docs/art.md).");
  app.add_option("files", files, "FILE.yaml OUT.png: paint a drawing")->expected(2);
  app.add_option("--gallery", gallery, "DIR: paint the examples of docs/art into it");
  app.add_option("--icons", icons, "WORD...: list the icons whose names hold a word");
  app.add_option("--items", items, "OUT.png [NAME...]: a sheet of inventory items");
  app.add_option("--props", props, "OUT.png ICON...: a sheet of icons painted as props");
  // Exactly one option has to be given, so one of the branches below runs.
  app.require_option(1);
  // On a parse error or --help this macro returns from Run with CLI11's own exit code.
  CLI11_PARSE(app, argc, argv);
  if (!files.empty()) Sketch(files[0], files[1], kPixelsPerUnit);
  if (!gallery.empty()) Gallery(gallery);
  if (!icons.empty()) ListIcons(icons);
  if (!items.empty()) ItemSheet(items);
  if (!props.empty()) NamedSheet(props, "prop: {{icon: {}, material: palewood}}");
  return 0;
}

}  // namespace
}  // namespace ashenveil::bake

int main(int argc, char** argv) {
  try {
    return ashenveil::bake::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
