#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tools/bake/paint/material.h"
#include "tools/bake/paint/path.h"
#include "tools/bake/source.h"

namespace ashenveil::bake {

// All that a stroke can call for by name. A name that is not known fails where it was written.
class Library {
 public:
  template <class Value>
  using Shelf = std::map<std::string, Value, std::less<>>;

  explicit Library(const std::filesystem::path& root);

  void Define(const std::string& name, const Source& art);

  const Source& Drawing(const Source& name) const;
  const Source& Item(const Source& name) const;
  const Source& Character(const Source& name) const;
  // In the icons' own square of 512 units.
  Path Icon(const Source& name) const;
  // From a material's name, "#rrggbb[aa]" or {material, color}.
  Material MaterialOf(const Source& value) const;
  // The SVG document that an `svg` stroke holds or names.
  std::string SvgOf(const Source& stroke) const;

  const Shelf<Source>& items() const { return items_; }
  const Shelf<std::string>& icons() const;
  uint64_t materials_hash() const { return materials_hash_; }

 private:
  std::filesystem::path root_;
  Shelf<Material> materials_;
  uint64_t materials_hash_ = 0;
  Shelf<Source> drawings_;
  Shelf<Source> items_;
  Shelf<Source> characters_;
  mutable std::once_flag icons_read_;
  mutable Shelf<std::string> icons_;
};

}  // namespace ashenveil::bake
