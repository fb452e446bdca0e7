/*
 * Shows one line of a conversation at a time, with the speaker's name on a plate cut to fit. Show
 * takes the line from session.dialogue: a new speaker opens the window, while for the same one the
 * phrase fades out, is swapped and fades in. phase_ and changing_ together decide whether the
 * window takes clicks, so code that sets changing_ calls UpdateInput afterwards. A click runs the
 * caller's callback first and then tells session.dialogue.
 */
#include "game/interface/dialog_character/character_dialog.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "game/rules/dialogue.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"

namespace ashenveil {
namespace {

constexpr FrameGrid kFrame{.size = {600, 300}, .corner = {87, 63}, .mid = {4, 2}};
constexpr double kHalfChangeTime = 0.4;
constexpr double kFontSize = 22;
constexpr double kMaxTextHeight = 100;

constexpr char kPhraseHolder[] = "obj_int_dialog_character";
constexpr char kPhrase[] = "txt_int_dialog_character";

// The plate grows with the name, its left end staying just inside the frame's corner scroll.
constexpr char kNamePlate[] = "obj_int_dialog_character_name";
constexpr char kName[] = "txt_int_dialog_character_name";
constexpr double kNamePlateLeft = 292;
constexpr double kNameMargin = 34;
constexpr FrameGrid kNameFrame{.size = {0, 56}, .corner = {28, 27}, .mid = {2, 2}};

}  // namespace

std::string SpeakerNameKey(const std::string& conversation) {
  std::string_view speaker = conversation;
  // The digits stand last, so they go first: "witchext2" becomes "witchext", then "witch". A name
  // that is just "ext" stays whole. The cast is needed because isdigit is undefined for a negative
  // char.
  while (!speaker.empty() && std::isdigit(static_cast<unsigned char>(speaker.back()))) {
    speaker.remove_suffix(1);
  }
  if (speaker.size() > 3 && speaker.ends_with("ext")) speaker.remove_suffix(3);
  return "str_int_dialog_character_name_" + std::string(speaker);
}

void CharacterDialog::Init() {
  CutsceneDialog::Init();
  FrameGridSet(scene, "int_dialog_character", kFrame);
  Part("obj", "input").OnDown([this] { ContinueClick(); });
  for (const char* row : {"choise_1", "choise_2", "choise_3"}) {
    BindButton(session, {.name = Part("spr", row).name()});
  }
}

void CharacterDialog::Show(const std::string& speaker, Callback click, Callback skip) {
  const std::string key = session.dialogue.answer_text;
  // For the same speaker only the phrase changes: click_ and skip_ stay those passed when the
  // window opened.
  if (IsShowing(speaker)) return ChangeBeginAnim(key);

  click_ = std::move(click);
  skip_ = std::move(skip);
  Open(speaker, /*skip_delay=*/0);
  // The phrase may still be fading for the speaker before. Left to run, that fade would end by
  // putting the old words over the new ones.
  CancelChange();
  SetSpeaker(speaker);
  SetPhrase(key);
}

void CharacterDialog::SetSpeaker(const std::string& speaker) {
  const std::string key = SpeakerNameKey(speaker);
  const Obj plate = scene[kNamePlate];
  plate.SetVisible(engine.strings.Has(key));
  if (!plate.visible()) return;

  const Obj name = scene[kName].SetText(key);
  FrameGrid frame = kNameFrame;
  // A name 100 wide asks for 100 + 2 * 34 = 168. If the frame is cut at just that, the plate's
  // centre goes to 292 + 84 = 376, which keeps its left end at 292.
  frame.size.x = name.draw_width() + 2 * kNameMargin;
  const Vec size = FrameGridSet(scene, "int_dialog_character_name", frame);
  plate.SetX(kNamePlateLeft + std::floor(size.x / 2));  // as the frame is cut
}

void CharacterDialog::SetPhrase(const std::string& key) {
  FitText(scene[kPhrase].SetText(key), kFontSize, kMaxTextHeight);
  Part("txt", "continue")
      .SetText(session.dialogue.continue_visible ? "str_int_dialog_character_continue"
                                                 : "str_int_dialog_character_choise_question");
  // Comes after SetText, since the hit area goes around the label's present words.
  FitButton("continue");
}

void CharacterDialog::ChangeBeginAnim(const std::string& key) {
  changing_ = true;
  UpdateInput();
  const Obj holder = scene[kPhraseHolder];
  // Compares the words, not the keys. If they match, the holder fades to the alpha it already has
  // and the phrase does not blink; SetPhrase still runs, as the continue label may differ.
  const bool same_words =
      engine.strings.Get(key) == engine.strings.Get(scene[kPhrase].props().text);
  FadeAtPace(holder, same_words ? holder.alp() : 0, kHalfChangeTime, Ease::kAccelerate,
             [this, key] { ChangeProcAnim(key); });
}

void CharacterDialog::ChangeProcAnim(const std::string& key) {
  SetPhrase(key);
  FadeAtPace(scene[kPhraseHolder], 1, kHalfChangeTime, Ease::kDecelerate, [this] {
    changing_ = false;
    UpdateInput();
  });
}

void CharacterDialog::CancelChange() {
  changing_ = false;
  scene[kPhraseHolder].StopAnimation(Channel::kAlp).SetAlp(1);
  UpdateInput();
}

void CharacterDialog::ContinueClick() {
  // The copy keeps the callback alive while it runs, even if it calls Show and so replaces click_.
  if (const Callback click = click_) click();
  session.dialogue.ContinueClick();
}

void CharacterDialog::Skip() {
  if (const Callback skip = skip_) skip();
  session.dialogue.SkipClick();
}

}  // namespace ashenveil
