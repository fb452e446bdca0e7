#pragma once

#include <string>

#include "game/interface/cutscene_dialog.h"

namespace ashenveil {

// The string key of the name on the plate. A conversation is named for its speaker, then a number,
// and in the bonus chapter "ext" comes between them: "robert1" and "witchext2" are Robert's and
// Mother Sedge's.
std::string SpeakerNameKey(const std::string& conversation);

// The window in which a conversation is read. `Dialogue` runs the conversation, and is told of
// every click.
class CharacterDialog : public CutsceneDialog {
 public:
  explicit CharacterDialog(Session& owner) : CutsceneDialog(owner, "dialog_character") {}
  void Init() override;

  // Shows the dialogue's current line: opens for a new speaker, cross-fades for the same one.
  void Show(const std::string& speaker, Callback click, Callback skip);
  void ContinueClick();

  bool WaitsForPlayer() const override { return phase_ == Phase::kOpen && !changing_; }

 private:
  void Skip() override;
  void OnOpened() override { UpdateInput(); }
  void OnHiding() override { CancelChange(); }

  // Puts the speaker's name on its plate, or takes the plate away for one who has none.
  void SetSpeaker(const std::string& speaker);
  void SetPhrase(const std::string& key);
  void ChangeBeginAnim(const std::string& key);
  void ChangeProcAnim(const std::string& key);
  void CancelChange();
  void UpdateInput() { skin().SetInput(WaitsForPlayer()); }

  Callback click_;
  Callback skip_;
  bool changing_ = false;
};

}  // namespace ashenveil
