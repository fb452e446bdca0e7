/*
 * Reads the guide's chapters into one flat list of pages, with a table of where each chapter
 * starts, and works out which page follows or precedes another.
 */
#include "game/interface/strategy_guide/guide_book.h"

#include <string_view>

namespace ashenveil {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement is never itself replaced.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

GuideBook GuideBook::Read(const Value& document) {
  GuideBook book;
  for (const Value& chapter : document["chapters"].items()) {
    const std::string title = chapter["title"].AsString();
    const std::vector<Value>& pages = chapter["pages"].items();
    // Taken before the chapter's pages are added: after a first chapter of 3 pages, the second
    // starts at 4.
    book.toc.push_back({title, pages.empty() ? kEmptyPage : book.page_count() + 1});
    for (const Value& source : pages) {
      Page& page = book.pages.emplace_back(Page{title, source["text"].AsString(), {}});
      for (const Value& picture : source["pictures"].items()) {
        page.pictures.push_back(picture.AsString());
      }
    }
  }
  return book;
}

std::string GuideBook::Bulleted(const std::string& text) {
  // The longer mark goes first, or its "{{-}}" would be left behind. "a&nl&b&nl&{{-}}c" becomes "-
  // a", "- b" and an indented "c".
  return "- " + ReplaceAll(ReplaceAll(text, "&nl&{{-}}", "\n   "), "&nl&", "\n- ");
}

int GuideBook::Next(int page) const {
  if (page == kContents) return pages.empty() ? kEmptyPage : 1;
  return page == kEmptyPage || page >= page_count() ? kContents : page + 1;
}

int GuideBook::Previous(int page) const {
  // With no pages this gives 0, which is kEmptyPage.
  if (page == kContents) return page_count();
  return page <= 1 ? kContents : page - 1;
}

}  // namespace ashenveil
