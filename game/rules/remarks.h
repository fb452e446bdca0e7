#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// Who speaks the line in the black bar. All is empty for the heroine's own remarks.
struct Speaker {
  std::string bbt_character;          // the portrait
  std::string bbt_voice;              // the voice sound, and with it a lip-sync video
  std::string bbt_voice_vid_changer;  // fades out while that video plays
  Callback bbt_voice_func_end;        // runs when it has ended
};

// The lines in the black bar. The remark "locked" has the text key "bbt_locked", and its variants
// "bbt_locked_1" and so on.
class Remarks : public Service {
 public:
  using Service::Service;
  void Init() override;

  void ShowBbt(const std::string& name);
  void ShowBbt(const std::string& name, Speaker who);  // shown in every game mode
  void ShowBbtInTurn(const std::string& name, int variants);
  void ShowBbtAtRandom(const std::string& name, int variants);  // never the same twice running
  // The first-visit remark of a location ("rm_<location>"); false when it has none.
  bool ShowBbtOpn(const std::string& location);
  // A line whose "{{0}}" names the thing it speaks of.
  void ShowBbtNaming(const std::string& name, const std::string& thing);
  // How many lines have been put up so far: whoever compares two counts knows whether one was said.
  int Shown() const { return shown_; }

  Speaker speaker;  // read and cleared by the black bar

 private:
  bool Accept(const std::string& name);  // false when the game mode hides remarks
  void TellDeveloper(const std::string& name);
  void Put(const std::string& key);

  int shown_ = 0;
};

}  // namespace ashenveil
