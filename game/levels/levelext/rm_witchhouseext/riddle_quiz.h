#pragma once

#include <array>

#include "game/levels/levelext/rm_witchhouseext/riddle_board.h"
#include "game/session.h"

namespace ashenveil {

// The riddle board inside Mother Sedge's first talk. It comes up at the talk's third line, asks its
// six riddles aloud, and moves the talk on by itself once all six are answered right. It keeps
// nothing: every showing starts at the first riddle.
class RiddleQuiz : public Service {
 public:
  using Service::Service;

  // Lays the board into the talk, at the first riddle, under the lock that the caller raised.
  void Load();
  // Brings the board in, and lowers the lock once it is there.
  void Preview();
  // Takes the board out of the talk, whatever it was doing.
  void Close();

  const RiddleBoard& board() const { return board_; }

 private:
  void Bind();
  void EventMdown(int panel);
  void Blink(int panel, Callback end);
  void NextLevel(int panel);
  void Reset(int panel);
  void AnswerMix();
  void SwapAnswers(Vec way, double turn, double back, double apart, Ease out, Ease in);
  void Voice(int question);  // reads the riddle aloud
  void VoiceEnd();
  void Win();

  Obj Holder() const;
  Obj Mark(int question) const;  // from 1
  Obj Light(int question) const;
  Obj Panel(int panel) const;  // from 0
  Obj Highlight(int panel) const;
  Obj Words(int panel) const;
  Obj Question() const;
  std::string AnswerKey(int panel) const;

  RiddleBoard board_;
  bool is_init_ = false;
  bool shown_ = false;  // from its loading until it leaves the talk
  std::array<Vec, RiddleBoard::level_quantity> mark_homes_{};
  std::array<Vec, RiddleBoard::answer_quantity> panel_homes_{};
  Vec question_home_{};
};

}  // namespace ashenveil
