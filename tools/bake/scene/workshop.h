#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/paint/painter.h"
#include "tools/bake/scene/picture_book.h"
#include "tools/bake/scene/stage.h"
#include "tools/bake/tables.h"

namespace ashenveil::bake {

class EffectBook;

using KeyList = std::vector<std::string_view>;
KeyList operator+(KeyList a, const KeyList& b);
bool HasAny(const Source& spec, const KeyList& keys);

// What the readers of one folder work with, and the values that all of them read.
struct Workshop {
  const Folder& folder;
  const Painter& painter;
  const StringTables& strings;
  const Stage& stage;  // empty until all folders have been read
  PictureBook& pictures;
  EffectBook& effects;
  Problems& problems;

  // "#rrggbb", [r, g, b] from 0 to 1, or a material's name.
  Color ReadColor(const Source& color, Color fallback = {}) const;
  // `base` with the values that `spec` gives.
  Pose ReadPose(const Source& spec, Pose base = {}) const;
  TextStyle ReadTextStyle(const Source& spec) const;
  std::string ReadTextKey(const Source& key) const;

  // Calls `read` with every entry, `each` expanded. A mistake in one does not stop the others.
  void ForEach(const std::vector<Source::Entry>& entries,
               const std::function<void(const std::string& name, const Source& spec)>& read) const;
};

inline const KeyList kPoseKeys = {"at", "turn", "scale", "alpha", "color"};
inline const KeyList kTextStyleKeys = {"font",  "size",  "ink",    "outline", "outline_ink",
                                       "width", "align", "valign", "spacing", "text_shadow"};

// The value that goes with the word in `source`.
template <class Choice>
Choice Choose(const Source& source, const std::vector<std::pair<std::string_view, Choice>>& choices,
              Choice fallback) {
  if (!source) return fallback;
  std::string known;
  for (const auto& [word, choice] : choices) {
    if (word == source.Text()) return choice;
    known.append(" ").append(word);
  }
  source.Fail("'" + source.Text() + "' is not one of:" + known);
}

// YAML that the bake writes itself; mistakes in it are reported at `where`.
Source Written(const std::string& yaml, const Source& where);

}  // namespace ashenveil::bake
