#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/session.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

// A talk with the character of the location on screen. See docs/dialogue.md.
struct Conversation {
  std::string name;                 // "robert1"
  int max_number = 0;               // the closing step: one more than there are lines
  std::vector<std::string> voices;  // by line; neighbours of one name share a recording
  // Runs for every line, counted from 1, and for the closing step.
  std::function<void(int line)> SwitchFrase;
  Callback func_end;  // after the last line, or a skip
};

class Dialogue : public Service, public DialogueState {
 public:
  using Service::Service;
  void Init() override;

  void Start(Conversation conversation);
  void ContinueClick();
  void SkipClick() { DialogCharacterHide(); }
  void DialogCharacterHide();
  bool IsRunning() const override { return phase_ != Phase::kIdle; }

  // The character's figure in the location, which is faded out meanwhile. Set it before Start.
  std::string dialog_character_loc;
  // For the widget: the key of the line, and whether "continue" stands under it.
  std::string answer_text;
  bool continue_visible = false;

 private:
  enum class Phase { kIdle, kTalking, kClosing };

  void Show();
  void SwitchVoice();
  void EndVoice(const std::string& voice);
  void BeginVoice(const std::string& voice);
  void FreeLipSyncRoot();
  void Finish();
  std::string VoiceOf(int line) const;
  Obj Root() const;
  Obj LipSyncRoot() const;
  Obj LipSyncVideo(const std::string& voice) const;

  Phase phase_ = Phase::kIdle;
  Conversation conversation_;
  std::string room_;  // without "rm_"
  int line_ = 0;
};

}  // namespace ashenveil
