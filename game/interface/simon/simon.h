#pragma once

#include <string>

#include "game/interface/widget.h"
#include "game/rules/cursors.h"
#include "game/state/chapter_record.h"

namespace ashenveil {

// What stands for the companion wherever an inventory item is named.

// A small companion at the left edge of the screen, whom the player drags onto places like an item.
// It is an elf, a mouse or a fairy, as the story has it. See docs/optional-widgets.md.
class Simon : public Widget {
 public:
  explicit Simon(Session& owner) : Widget(owner, "simon") {}
  void Init() override;

  void ShowAnim();
  void HideAnim();
  void SimonGet();
  void SimonFirstVid();
  void SimonSetVisible(bool here);  // away, it leaves a note
  // Takes the shape that the story calls for; in the main chapter "simon" insists on the elf.
  void LoadAnotherPrg(const std::string& person = "");

  // For the places that wait for it. `zz` is a close-up without its prefix; "" always waits.
  void SimonEnterZone(const std::string& zz = "");
  void SimonLeaveZone();
  void SimonWrongApply();  // the drag ends without a use

  // For the event that it was dropped on: off to do the job, and back.
  void SimonJump(Callback func = {});
  void SimonReturn();

  // Waves for the player's attention.
  void SimonVidStart();
  void SimonVidEnd();

  // Gives its place to the chapter's video of it speaking.
  void SimonVoc(const std::string& video);
  void SimonVocStop();

  // The mouse and the fairy have cursors of their own in place of the elf's.
  Cursor OwnCursor(Cursor cursor) const;

 private:
  enum class Person { kElf, kMouse, kFairy };
  enum class State { kResting, kDragged, kJumping, kAway, kAttention, kSpeaking };

  void WideScreenUpdate() override;

  void SimonActiveCursor();
  void SimonDrag();
  void Drop();
  void PutCursorBack();
  void SetHere(bool here);

  void SimonStaticStart();
  void SimonStaticStop();
  void Play(const std::string& clip, Callback end = {});
  void PlayThenRest(const std::string& clip);
  void PlaySound(const std::string& sound);

  const CompanionStory& Story() const;
  bool IsMouseTime() const;
  Person PersonOfStory() const;
  void Become(Person person);
  Obj Figure() const;

  Person person_ = Person::kElf;
  State state_ = State::kResting;
  double position_ = 0;  // the root's x on a narrow screen
  std::string voice_;    // the video that is speaking
};

}  // namespace ashenveil
