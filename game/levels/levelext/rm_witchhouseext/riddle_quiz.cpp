/*
 * Shows the riddles over the talk and runs them as a chain of timed steps. When the flashes after
 * a click end, the board either moves on or starts over, the panels swap their texts and the voice
 * reads the riddle now asked. The input lock goes up at the click and comes down in the timer that
 * ends the chain, so a new path through it must lower the lock too. Loading has to come before the
 * entrance, which moves the pieces to resting places read while loading. After the last right
 * answer the pieces leave and the talk is moved on.
 */
#include "game/levels/levelext/rm_witchhouseext/riddle_quiz.h"

#include <string>

#include "game/rules/cursors.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr char kHolder[] = "obj_witchhouseext_mmgriddleext";
constexpr char kPrefix[] = "spr_witchhouseext_mmgriddleext_";
constexpr char kTalkSurface[] = "obj_int_dialog_character_input";

constexpr Color answer_correct_color{0, 1, 0};
constexpr Color answer_wrong_color{1, 0, 0};
constexpr Color answer_default_color{162.0 / 255, 206.0 / 255, 1};

constexpr double kTime = 0.5;  // of a slide; the pieces follow one another a step apart
constexpr double kFade = 0.3;
constexpr double kDrop = 800;
constexpr double kSlide = 1400;
constexpr double kEnter = 1500;

// The voice line that reads a riddle: the talk's third line reads the first.
std::string VoiceOf(int question) {
  return "aud_white_witch_" + std::to_string(question + 2) + "_voc";
}

}  // namespace

Obj RiddleQuiz::Holder() const { return scene[kHolder]; }
Obj RiddleQuiz::Mark(int question) const {
  return scene[kPrefix + std::string("levelmark_") + std::to_string(question)];
}
// The light is found by its mark's name, so the two objects must be named as a pair.
Obj RiddleQuiz::Light(int question) const { return scene[Mark(question).name() + "_light"]; }
Obj RiddleQuiz::Panel(int panel) const {
  return scene[kPrefix + std::string("answerpanel_") + std::to_string(panel + 1)];
}
Obj RiddleQuiz::Highlight(int panel) const { return scene[Panel(panel).name() + "_light2"]; }
Obj RiddleQuiz::Words(int panel) const {
  return scene["txt_witchhouseext_mmgriddleext_answerpanel_" + std::to_string(panel + 1)];
}
Obj RiddleQuiz::Question() const { return scene["txt_witchhouseext_mmgriddleext_questionpanel"]; }

// Built from the board as it stands at the call: level 2 with answer 3 on the panel gives
// str_mmgriddleext_answer_2_3.
std::string RiddleQuiz::AnswerKey(int panel) const {
  return "str_mmgriddleext_answer_" + std::to_string(board_.level) + "_" +
         std::to_string(board_.answer_pos[panel]);
}

void RiddleQuiz::Load() {
  shown_ = true;
  board_.level = 1;
  // The deal comes before the texts are set below, because each text key is made from the level
  // and the dealt order.
  AnswerMix();
  // Binding happens at the first loading alone. A later one would read places that the slides have
  // already changed.
  if (!is_init_) Bind();
  Holder().AttachTo(kTalkSurface).SetAlp(1);
  for (int panel = 0; panel < RiddleBoard::answer_quantity; ++panel) {
    Words(panel).SetText(AnswerKey(panel)).SetTextColor(answer_default_color);
  }
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question)
    Light(question).SetAlp(0);
}

// The resting places are read once, before anything has moved.
void RiddleQuiz::Bind() {
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question) {
    mark_homes_[question - 1] = Mark(question).pos();
  }
  question_home_ = scene["spr_witchhouseext_mmgriddleext_questionpanel"].pos();
  for (int panel = 0; panel < RiddleBoard::answer_quantity; ++panel) {
    panel_homes_[panel] = Panel(panel).pos();
    Panel(panel).OnDown([this, panel] { EventMdown(panel); }).SetInput(true);
    session.cursors.ShowOver(Panel(panel), CURSOR_HAND);
  }
  is_init_ = true;
}

void RiddleQuiz::Preview() {
  Holder().SetAlp(0).FadeTo(1, kTime);
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question) {
    const Vec home = mark_homes_[question - 1];
    Mark(question)
        .SetPos(home - Vec{0, kDrop})
        .Animate(Channel::kPos, {{kTime + 0.1 * (question - 1), Ease::kDecelerate, home}});
  }
  scene["spr_witchhouseext_mmgriddleext_questionpanel"]
      .SetPos(question_home_ - Vec{0, kDrop})
      .Animate(Channel::kPos, {{kTime, Ease::kDecelerate, question_home_}});
  for (int panel = 0; panel < RiddleBoard::answer_quantity; ++panel) {
    const Vec home = panel_homes_[panel];
    Panel(panel)
        .SetPos(home + Vec{kEnter, 0})
        .Animate(Channel::kPos, {{kTime + 0.1 * panel, Ease::kDecelerate, home}});
  }
  // The sixth mark lands last, at 0.5 + 5 * 0.1 = 1 s, and the lock comes down at that moment. The
  // last panel is home by 0.8 s.
  session.timers.StartTimer(kTime + 5 * 0.1, [this] { session.locks.Lock(false); });
}

void RiddleQuiz::Close() {
  // Cleared first, so that a voice line already queued on a timer stays silent once the board is
  // gone.
  shown_ = false;
  VoiceEnd();
  Holder().Detach();
}

void RiddleQuiz::EventMdown(int panel) {
  session.sounds.SoundSfx("aud_clk_answer");
  VoiceEnd();
  // The panel is judged here without touching the board, which keeps its level until the flashes
  // end; the light and the text keys still depend on it.
  const bool right = board_.answer_pos[panel] == RiddleBoard::kRight;
  session.locks.Lock(true);
  session.sounds.SoundSfx(right ? "aud_shine_green" : "aud_shine_red");
  Highlight(panel).SetColor(right ? answer_correct_color : answer_wrong_color);
  // The lock raised above stays up through the flashes, so that a second click can't start another
  // chain beside this one.
  Blink(panel, [this, panel, right] { right ? NextLevel(panel) : Reset(panel); });
}

// Two flashes in 1.5 s.
void RiddleQuiz::Blink(int panel, Callback end) {
  Highlight(panel).Animate(Channel::kAlp,
                           {{0, Ease::kLinear, 0},
                            {0.6, Ease::kDecelerate, 1},
                            {0.9, Ease::kAccelerate, 0},
                            {1.2, Ease::kDecelerate, 1},
                            {1.5, Ease::kLinear, 0}},
                           std::move(end));
}

void RiddleQuiz::NextLevel(int panel) {
  session.locks.Lock(true);
  session.sounds.SoundSfx("aud_change_answers");
  // The light must be chosen before the answer is given, since that raises the level: answering
  // riddle 3 lights mark 3, and the level is then 4.
  Light(board_.level).FadeTo(1, kFade);
  board_.Answer(panel);
  if (board_.Won()) {
    // The wait of 0.31 s just outlasts the last light's fade of 0.3 s. The lock stays up, and the
    // closing timer lowers it.
    session.timers.StartTimer(0.31, [this] { Win(); });
    return;
  }
  // The new deal may follow this call, because the panels read their texts only when they are off
  // to the side, 0.5 s later at the earliest.
  SwapAnswers({-kSlide, 0}, kTime, 2 * kTime, 0.2, Ease::kAccelerate, Ease::kDecelerate);
  AnswerMix();
  // This is when the last panel is home: it starts back at 0.5 + 3 * 0.2 = 1.1 s and takes another
  // 0.5 s, 1.6 s in all.
  session.timers.StartTimer(2 * kTime + 3 * 0.2, [this] {
    session.locks.Lock(false);
    Voice(board_.level);
  });
}

void RiddleQuiz::Reset(int panel) {
  session.sounds.SoundSfx("aud_change_answers");
  session.locks.Lock(true);
  // A wrong answer puts the level back to 1, so the question and the panels' texts that follow are
  // those of the first riddle.
  board_.Answer(panel);
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question)
    Light(question).FadeTo(0, kFade);
  // With a negative step the last panel goes first: it is out at 0.5 - 0.3 = 0.2 s, the first
  // panel at 0.5 s. The positive distance sends them right, where a right answer sends them left.
  SwapAnswers({kSlide, 0}, kTime, 2 * kTime, -0.1, Ease::kAccelerate, Ease::kDecelerate);
  AnswerMix();
  session.timers.StartTimer(2 * kTime - 3 * 0.1, [this] {
    session.locks.Lock(false);
    Voice(1);
  });
}

// Each panel slides out along `way` by `turn` s, comes back in from the other side by `back` s,
// and changes its answer on the way; each panel `apart` s after the one before it.
void RiddleQuiz::SwapAnswers(Vec way, double turn, double back, double apart, Ease out, Ease in) {
  for (int panel = 0; panel < RiddleBoard::answer_quantity; ++panel) {
    const Vec home = panel_homes_[panel];
    const double out_time = turn + apart * panel;
    // The second slide starts when the first ends, so its length is the return time less the time
    // already spent. For panel 2 after a right answer that is 1 + 0.4 - 0.9 = 0.5 s.
    const double in_time = back + apart * panel - out_time;
    Panel(panel).Animate(
        Channel::kPos, {{out_time, out, home + way}}, [this, panel, home, way, in_time, in] {
          Words(panel).SetText(AnswerKey(panel));
          // The panel jumps to the far side before sliding home, so it keeps moving the same way:
          // out to the left by 1400, then in from 1400 to the right.
          Panel(panel).SetPos(home - way).Animate(Channel::kPos, {{in_time, in, home}});
        });
  }
}

void RiddleQuiz::AnswerMix() {
  board_.Mix(engine.random);
  const Obj question = Question();
  // The text changes once the old question has faded out. The level is read at that moment, after
  // the answer has been counted.
  question.FadeTo(0, kFade, Ease::kLinear, [this, question] {
    question.SetText("str_mmgriddleext_question_" + std::to_string(board_.level));
    question.FadeTo(1, kFade);
  });
}

void RiddleQuiz::VoiceEnd() { session.sounds.SoundVoiceStop(0); }

void RiddleQuiz::Voice(int question) {
  VoiceEnd();
  session.timers.StartTimer(0, [this, question] {
    // Checked when the timer fires and not when it is set, since the board may be closed in
    // between.
    if (shown_) session.sounds.SoundVoice(VoiceOf(question));
  });
}

void RiddleQuiz::Win() {
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question) {
    Mark(question).Animate(Channel::kPos, {{kTime + 0.1 * (question - 1), Ease::kDecelerate,
                                            mark_homes_[question - 1] - Vec{0, kDrop}}});
  }
  scene["spr_witchhouseext_mmgriddleext_questionpanel"].Animate(
      Channel::kPos, {{kTime, Ease::kDecelerate, question_home_ - Vec{0, kDrop}}});
  for (int panel = 0; panel < RiddleBoard::answer_quantity; ++panel) {
    Panel(panel).Animate(Channel::kPos, {{kTime + 0.1 * panel, Ease::kAccelerate,
                                          panel_homes_[panel] - Vec{kSlide, 0}}});
  }
  session.timers.StartTimer(kTime + 4 * 0.1, [this] {
    Holder().Detach();
    // The talk's continue control is hidden during the riddles, so the board calls the talk
    // surface's own press handler. The lock is lowered only after that call.
    scene[kTalkSurface].Call(Slot::kDown);
    session.locks.Lock(false);
  });
}

}  // namespace ashenveil
