#pragma once

#include <string>
#include <vector>

#include "engine/value.h"

namespace ashenveil {

// The text of the strategy guide. Its pages are numbered from 1, as the saved state keeps them.
struct GuideBook {
  static constexpr int kContents = -1;
  static constexpr int kEmptyPage = 0;

  struct Chapter {
    std::string title;
    int first_page = kEmptyPage;
  };
  struct Page {
    std::string header;  // its chapter's title
    std::string text;
    std::vector<std::string> pictures;
  };

  // From {chapters: [{title, pages: [{text, pictures}]}]}. Anything else gives an empty book.
  static GuideBook Read(const Value& document);

  // Items are separated by "&nl&". One that begins with "{{-}}" goes on from the one before.
  static std::string Bulleted(const std::string& text);

  int page_count() const { return static_cast<int>(pages.size()); }
  // The contents lie between the last page and the first.
  int Next(int page) const;
  int Previous(int page) const;

  std::vector<Chapter> toc;
  std::vector<Page> pages;
};

}  // namespace ashenveil
