/*
 * Gathers the guide pages of all folders into one list, sorts them by `order` and groups them into
 * chapters by title. Pictures are handed to AddPicture as the pages are read, so reading a page
 * also has effects outside the returned value.
 */
#include "tools/bake/scene/guide.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/scene/pictures.h"

namespace ashenveil::bake {
namespace {

constexpr char kPictureSize[] = "[640, 480]";
constexpr double kPictureDensity = 1.25;
constexpr size_t kMostPictures = 6;

struct Page {
  double order = 0;
  std::string chapter;
  Value content;
};

Value ReadPage(const Workshop& shop, const Source& page, int number) {
  page.AllowOnly({"text", "pictures", "order", "chapter"});
  if (page["pictures"].Items().size() > kMostPictures)
    page.Fail("a page holds six pictures at most");
  Value pictures = Value::List();
  // Starts again for each page. Where letters run on, a picture with three marks takes A to C and
  // the next marked one begins at D.
  char letter = 'A';
  for (const Source& picture : page["pictures"].Items()) {
    picture.AllowOnly(PictureKeys(picture));
    const std::string name = fmt::format("guide_{}_{}", number, pictures.items().size() + 1);
    Source sized =
        picture["snapshot"] ? picture.With("size", Written(kPictureSize, picture)) : picture;
    if (picture["marks"] && shop.folder.guide["letters_run_on"].Flag(false)) {
      sized = sized.With("first_letter", Written(fmt::format("'{}'", letter), picture));
      letter += static_cast<char>(picture["marks"].Items().size());
    }
    pictures.Push(AddPicture(shop, name, sized, kPictureDensity));
  }
  return Value::Map({{"text", page["text"].Text()}, {"pictures", pictures}});
}

void ReadPages(const Workshop& shop, std::vector<Page>& pages) {
  const Source& guide = shop.folder.guide;
  guide.AllowOnly({"order", "chapter", "letters_run_on", "pages"});
  int number = 0;
  for (const Source& page : guide["pages"].Items()) {
    shop.problems.Try([&] {
      // The page's own key wins over the one for the whole guide.
      const auto own = [&](const char* key) { return page[key] ? page[key] : guide[key]; };
      const Source chapter = own("chapter");
      if (!chapter) page.Fail("'chapter' is missing (the key of its title)");
      // The number counts pages of this folder in file order, whatever their `order`, and goes
      // into the picture names: the first picture of page 2 is "guide_2_1". The chapter is looked
      // up first, so a page that fails there uses up no number.
      pages.push_back({own("order").Number(), shop.strings.Get(shop.ReadTextKey(chapter)),
                       ReadPage(shop, page, ++number)});
    });
  }
}

}  // namespace

Value ReadGuide(const std::vector<Workshop>& shops) {
  std::vector<Page> pages;
  for (const Workshop& shop : shops) shop.problems.Try([&] { ReadPages(shop, pages); });
  // Being stable, this leaves pages of equal order in the sequence of folders and files.
  std::ranges::stable_sort(pages, {}, &Page::order);

  std::vector<Value> chapters;
  for (const Page& page : pages) {
    // A chapter stands where its first page falls. Titles A, B, A in page order give A with two
    // pages, then B with one.
    auto chapter = std::ranges::find(chapters, page.chapter,
                                     [](const Value& known) { return known["title"].AsString(); });
    if (chapter == chapters.end())
      chapter = chapters.insert(chapter, Value::Map({{"title", page.chapter}}));
    chapter->Slot("pages").Push(page.content);
  }
  return Value::Map({{"chapters", Value::List(chapters)}});
}

}  // namespace ashenveil::bake
