/*
 * Keeps a plan for each picture path and paints a picture when it is asked for. Add and AddAlias
 * fill the book; Get follows aliases to the Original, takes its Key and paints under the easel of
 * that key, so paths with equal keys share one painting. Several methods lock mutex_ again while a
 * caller holds it, so it has to be a mutex that its owner can relock.
 */
#include "tools/bake/scene/picture_book.h"

#include <algorithm>

#include "tools/bake/disk.h"

namespace ashenveil::bake {

void PictureBook::Add(const std::string& path, PicturePlan plan) {
  const std::lock_guard lock(mutex_);
  // The plan is copied, since the failure below still needs its place.
  const auto [page, added] = pages_.try_emplace(path, Page{plan});
  if (!added) {
    plan.where.Fail("'" + path + "' is also made at " + PlaceOf(page->second.plan.where));
  }
}

void PictureBook::AddAlias(const std::string& path, const Source& name) {
  // Without `paint` the page is an alias, and `where` doubles as the name that Original looks up.
  Add(path, {.where = name, .composed = true});
}

void PictureBook::Expect(const Source& path) {
  const std::lock_guard lock(mutex_);
  expected_.push_back(path);
}

void PictureBook::ReportMissing(Problems& problems) const {
  for (const Source& path : expected_) {
    if (!Has(path.Text())) problems.AddGap(path, "there is no picture '" + path.Text() + "'");
  }
}

bool PictureBook::Has(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return pages_.contains(path);
}

// The largest first, so that all cores end together; last those that wait for others.
std::vector<std::string> PictureBook::PathsInPaintingOrder() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  for (const auto& [path, page] : pages_) paths.push_back(path);
  std::ranges::stable_sort(paths, {}, [this](const std::string& path) {
    const PicturePlan& plan = pages_.at(path).plan;
    // False sorts before true, and areas are negated: 100 by 50 gives -5000 and comes before 10 by
    // 10 with -100. A plan without a canvas counts as 0.
    return std::pair(plan.composed, plan.canvas ? -plan.canvas->w * plan.canvas->h : 0);
  });
  return paths;
}

// Tries the name as a full path, then beside the alias, then as the ending of any path. The caller
// must hold mutex_ for the last search.
std::string PictureBook::FindByName(const std::string& alias, const Source& name) const {
  const std::string ending = "/" + name.Text();
  const std::string neighbour = alias.substr(0, alias.rfind('/')) + ending;
  if (Has(name.Text())) return name.Text();
  if (Has(neighbour)) return neighbour;
  for (const auto& [path, page] : pages_) {
    if (path.ends_with(ending)) return path;
  }
  name.Fail("there is no picture '" + name.Text() + "'");
}

PictureBook::Page& PictureBook::Original(std::string path) {
  constexpr int kLongestChain = 16;
  const std::lock_guard lock(mutex_);
  for (int step = 0;; ++step) {
    Page& page = pages_.at(path);
    if (page.plan.paint) return page;
    if (step == kLongestChain) page.plan.where.Fail("this picture stands for itself");
    path = FindByName(path, page.plan.where);
  }
}

std::optional<Rect> PictureBook::Canvas(const std::string& path) {
  // Original throws for an unknown path, hence the check.
  return Has(path) ? Original(path).plan.canvas : std::nullopt;
}

std::string PictureBook::Key(const std::string& path) {
  const std::lock_guard lock(mutex_);
  Page& page = Original(path);
  if (!page.key.empty()) return page.key;
  if (page.resolving) page.plan.where.Fail("this picture shows itself; 'hide' its object");
  // Marks a recipe in progress: if it leads back to this page before the key is set, the check
  // above reports the circle. It is reset on failure so that a later call meets the real error
  // again.
  page.resolving = true;
  try {
    page.key = Digest(page.plan.recipe());
  } catch (...) {
    page.resolving = false;
    throw;
  }
  return page.key;
}

CachedPicture PictureBook::Get(const std::string& path) {
  std::unique_lock book(mutex_);
  const std::string key = Key(path);
  const PicturePlan& plan = Original(path).plan;
  Easel& easel = easels_[key];
  // Painting happens without the book's lock, so other pictures go on meanwhile. `plan` and
  // `easel` are still used, so adding pages or easels must not move existing ones.
  book.unlock();

  const std::lock_guard lock(easel.mutex);
  if (!easel.picture && !easel.failure) {
    try {
      easel.picture = cache_.Picture(key, plan.paint);
    } catch (const SourceError&) {
      // A failure is kept like a picture: later callers get the same error and nothing is painted
      // again.
      easel.failure = std::current_exception();
    } catch (const std::exception& error) {
      easel.failure =
          std::make_exception_ptr(SourceError(PlaceOf(plan.where) + ": " + error.what()));
    }
  }
  if (easel.failure) std::rethrow_exception(easel.failure);
  return *easel.picture;
}

}  // namespace ashenveil::bake
