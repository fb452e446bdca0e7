/*
 * Shows pages of text with a picture and passes continue and skip to callbacks that each Show
 * replaces. A new picture opens the window with continue switched off until OnOpened; one already
 * up gets only a page change. Continue stays on during a page change, so quick clicks can run
 * ahead of the fades.
 */
#include "game/interface/dialog_story/story_dialog.h"

namespace ashenveil {
namespace {

constexpr double kHalfChangeTime = 0.15;
constexpr double kFontSize = 23;
constexpr double kMaxTextHeight = 140;
constexpr char kText[] = "txt_int_dialog_story";

}  // namespace

void StoryDialog::Init() {
  CutsceneDialog::Init();
  continue_x_ = Part("obj", "continue").pos().x;
  for (const char* role : {"input", "continue"}) {
    Part("obj", role).OnDown([this] { ContinueClick(); });
  }
}

void StoryDialog::WideScreenUpdate() {
  CutsceneDialog::WideScreenUpdate();
  // Counted from the x saved in Init, so repeated updates do not add up: 400 with a margin of 80
  // gives 480 each time.
  Part("obj", "continue").SetX(continue_x_ + engine.display.SideMargin());
}

void StoryDialog::Show(const std::string& key, const std::string& picture, Callback click,
                       Callback skip, double skip_delay) {
  click_ = std::move(click);
  skip_ = std::move(skip);
  if (!IsShowing(picture)) {
    // Without this the last page's words could show over the new picture while ChangePage fades
    // them out.
    scene[kText].SetAlp(0);
    AcceptContinue(false);
    FitButton("continue");
    Open(picture, skip_delay);
  }
  ChangePage(key);
}

void StoryDialog::ChangePage(const std::string& key) {
  const Obj text = scene[kText];
  // Captures text and key by value, as this runs after ChangePage has returned.
  FadeAtPace(text, 0, kHalfChangeTime, Ease::kAccelerate, [text, key] {
    FitText(text.SetText(key), kFontSize, kMaxTextHeight);
    FadeAtPace(text, 1, kHalfChangeTime, Ease::kDecelerate);
  });
}

void StoryDialog::AcceptContinue(bool on) {
  Part("obj", "input").SetInput(on);
  Part("obj", "continue").SetInput(on);
}

// Both call a copy: the callback usually shows the next page, which replaces it.
void StoryDialog::ContinueClick() {
  if (const Callback click = click_; click && IsUp()) click();
}

void StoryDialog::Skip() {
  if (const Callback skip = skip_) skip();
}

}  // namespace ashenveil
