#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/interface/dialog_widget.h"

namespace ashenveil {

// A note in a frame that grows with it: a puzzle's rules, or why a button did nothing. Any click
// closes it.
class InfoDialog : public DialogWidget {
 public:
  explicit InfoDialog(Session& owner) : DialogWidget(owner, "dialog") {}
  void Init() override;

  void Show(const std::string& key, Vec pos);
  void Hide();

  // A key's pictures stand in a column under its text; `spr_x` has `txt_x` beside it, if any.
  void PicturesAdd(const std::string& key, const std::string& picture);
  void PicturesClear(const std::string& key);

 private:
  using Pictures = std::vector<std::string>;

  Vec LayOutContent(const std::string& key);
  void PlaceCaption(const Obj& picture, double line_width);
  void Detach(const Pictures& pictures);

  std::map<std::string, Pictures> pictures_;
};

}  // namespace ashenveil
