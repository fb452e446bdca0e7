/*
 * Shows the strategy guide as a window that fades in and out and turns between contents, text
 * pages and an empty page. Show reads the book on first use, hides all three holders and presents
 * the requested page; the buttons then go through TurnTo, which fades out the current holder
 * before PresentPage fills and fades in the next. page_ and shown_holder_ carry the state between
 * these steps, and the page number is also written to the saved state. The button handlers use the
 * book unchecked, so Show must have run before they do.
 */
#include "game/interface/strategy_guide/strategy_guide.h"

#include <algorithm>
#include <array>

#include "game/interface/interface.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.6;
constexpr double PAGE_CHANGE_ANIM_TIME = 0.2;
constexpr int kChapterSlots = 8;
constexpr int kImageSlots = 6;
constexpr double kFontSize = 22;
constexpr double kJapaneseFontSize = 18;
constexpr double kMaxTextHeight = 450;
constexpr Vec kThumbnail{168, 126};
constexpr Vec kEnlargement{800, 600};
constexpr char kImageWindow[] = "wnd_int_strategy_guide_image";

// One row of the layout table: the width at which the text wraps, and the positions of the picture
// slots. Positions not listed are zero and belong to slots that stay disabled.
struct PageLayout {
  double text_width;
  std::array<Vec, kImageSlots> images;
};

// By the number of pictures.
constexpr PageLayout PAGE_CONTENT_DATA[kImageSlots + 1] = {
    {600, {}},
    {600, {{{50, -145}}}},
    {600, {{{50, -145}, {50, 0}}}},
    {600, {{{50, -145}, {50, 0}, {50, 145}}}},
    {500, {{{-75, -145}, {108, -145}, {-75, 0}, {108, 0}}}},
    {500, {{{-75, -145}, {108, -145}, {-75, 0}, {108, 0}, {108, 145}}}},
    {500, {{{-75, -145}, {108, -145}, {-75, 0}, {108, 0}, {-75, 145}, {108, 145}}}},
};

void ShowCentred(const Obj& sprite, const std::string& picture, Vec box) {
  FitPicture(sprite.SetRes(picture), box);
  // The drawn centre is multiplied by the scale, so this must follow the fitting. A centre at (40,
  // 30) with a scale of 0.5 puts the sprite at (-20, -15), and the picture's middle at its
  // parent's origin. The x scale serves for both axes.
  sprite.SetPos(-sprite.DrawBounds().Centre() * sprite.scale().x);
}

}  // namespace

Obj StrategyGuide::Part(const std::string& prefix, const std::string& role) const {
  return scene[prefix + "_int_strategy_guide_" + role];
}

Obj StrategyGuide::Slot(const std::string& prefix, const std::string& role, int slot) const {
  return Part(prefix, role + "_" + std::to_string(slot + 1));
}

void StrategyGuide::Init() {
  BindButtons();
  BindSlots();
  BindCloseZone(session, scene[kImageWindow],
                [this] { session.interface.WindowHide(kImageWindow); });
}

void StrategyGuide::BindButtons() {
  // The close button has no sound of its own because Hide plays the click.
  const auto bind = [this](const std::string& role, bool labelled, Callback on_press) {
    BindButton(session, {.name = Part("btn", "button_" + role).name(),
                         .on_press = std::move(on_press),
                         .label = labelled ? Part("txt", "button_" + role).name() : "",
                         .sound = role == "close" ? "" : kClickSound});
  };
  bind("close", true, [this] { Hide(); });
  bind("toc", true, [this] { TurnTo(GuideBook::kContents); });
  // Leads to page 1, or to the empty page when the book has none.
  bind("gtips", true, [this] { TurnTo(book_->Next(GuideBook::kContents)); });
  bind("next", false, [this] { TurnTo(book_->Next(page_)); });
  bind("prev", false, [this] { TurnTo(book_->Previous(page_)); });
}

void StrategyGuide::BindSlots() {
  for (int slot = 0; slot < kChapterSlots; ++slot) {
    // The index into the contents isn't checked here; FillContents keeps it valid by disabling the
    // slots that have no chapter.
    BindButton(session, {.name = Slot("obj", "toc_chapter", slot).name(),
                         .on_press = [this, slot] { TurnTo(book_->toc[slot].first_page); }});
  }
  for (int slot = 0; slot < kImageSlots; ++slot) {
    BindButton(session, {.name = Slot("obj", "page_image", slot).name(),
                         .on_press = [this, slot] { ImageShow(slot); }});
  }
}

void StrategyGuide::ReadBook() {
  // The file for the current language is preferred to the common one. If neither can be read, or
  // the text doesn't parse, the book is empty but still set, so it isn't read again at the next
  // Show.
  auto json = engine.files.Read("assets/guide_" + session.port.ios_lang() + ".json");
  if (!json) json = engine.files.Read("assets/guide.json");
  book_ = GuideBook::Read(Value::Parse(json.value_or("")).value_or(Value()));
}

void StrategyGuide::Show(int page) {
  if (!book_) ReadBook();
  phase_ = Phase::kOpening;
  // All three holders are reset, since any of them may have been left showing when the guide was
  // last closed.
  for (const char* holder : {"toc", "page", "empty"}) {
    Part("obj", holder).StopAnimations().Disable().SetAlp(0);
  }
  // The saved page may come from a longer edition.
  page_ = page < 0 || page > book_->page_count() ? GuideBook::kContents : page;
  PresentPage();

  session.sounds.SoundSfx(kClickSound);
  root().Enable();
  // The window takes no input until it has fully appeared.
  skin().SetInput(false).FadeTo(1, SHOW_ANIM_TIME, Ease::kLinear, [this] {
    phase_ = Phase::kOpen;
    skin().SetInput(true);
  });
}

void StrategyGuide::Hide() {
  if (!IsOpen()) return;
  phase_ = Phase::kHiding;
  session.sounds.SoundSfx(kClickSound);
  skin().SetInput(false).FadeTo(0, SHOW_ANIM_TIME, Ease::kLinear, [this] {
    phase_ = Phase::kHidden;
    root().Disable();
    // On phones the pictures are unloaded only after the fade, when the window no longer draws
    // them.
    if (engine.platform.IsPhone()) engine.display.Unload(scene.PictureFiles(root().name()));
  });
}

void StrategyGuide::TurnTo(int page) {
  page_ = page;
  // The callback keeps this holder by value, because PresentPage changes shown_holder_.
  const Obj holder = Part("obj", shown_holder_).SetInput(false);
  holder.FadeTo(0, PAGE_CHANGE_ANIM_TIME, Ease::kAccelerate, [this, holder] {
    holder.Disable();
    PresentPage();
  });
}

void StrategyGuide::PresentPage() {
  // Saved at every turn, so the state holds the page last presented. In the count below, page 1
  // appears as 2 and the empty page as 1.
  session.kx_global.strategy_guide_page = page_;
  const Obj title = Part("txt", "title");
  // The contents count as the book's first page.
  Part("txt", "count").SetRawText(page_ == GuideBook::kContents ? "" : std::to_string(page_ + 1));
  if (page_ == GuideBook::kContents) {
    shown_holder_ = "toc";
    title.SetText("str_int_strategy_guide_title");
    FillContents();
  } else if (page_ == GuideBook::kEmptyPage) {
    shown_holder_ = "empty";
    title.SetRawText("");
  } else {
    shown_holder_ = "page";
    // Pages are numbered from 1 but stored from 0.
    const GuideBook::Page& page = book_->pages[page_ - 1];
    title.SetRawText(page.header);
    FillPage(page);
  }

  // The holder starts at zero alpha, set by Show or by an earlier fade-out, and accepts input only
  // once it is fully visible.
  const Obj holder = Part("obj", shown_holder_).SetActive(true).Show();
  holder.FadeTo(1, PAGE_CHANGE_ANIM_TIME, Ease::kDecelerate, [holder] { holder.SetInput(true); });
}

void StrategyGuide::FillContents() {
  // Chapters beyond the eighth get no entry here, though their pages can still be reached by
  // turning.
  for (int slot = 0; slot < kChapterSlots; ++slot) {
    const bool used = slot < std::ssize(book_->toc);
    const Obj entry = Slot("obj", "toc_chapter", slot).SetEnabled(used);
    if (!used) continue;
    const Obj text = Slot("txt", "toc_chapter", slot).SetRawText(book_->toc[slot].title);
    // The clickable area follows the title as drawn, so it is measured after the text is set.
    entry.SetInputRect(text.DrawBounds());
  }
}

void StrategyGuide::FillPage(const GuideBook::Page& page) {
  // Extra pictures are dropped, which also keeps the index within the table. Four pictures give a
  // text width of 500 and two rows of two.
  const int count = std::min(static_cast<int>(page.pictures.size()), kImageSlots);
  const PageLayout& layout = PAGE_CONTENT_DATA[count];

  const Obj text = Part("txt", "page");
  TextStyle style = text.props().style;
  style.width = layout.text_width;
  text.SetTextStyle(style).SetRawMarkup(GuideBook::Bulleted(page.text));
  // The fitting comes after the width and the text are set, as both decide how tall the text is.
  FitText(text, session.port.ios_lang() == "ja" ? kJapaneseFontSize : kFontSize, kMaxTextHeight);

  for (int slot = 0; slot < kImageSlots; ++slot) {
    Slot("obj", "page_image", slot).SetEnabled(slot < count).SetPos(layout.images[slot]);
    if (slot < count) ShowCentred(Slot("spr", "page_image", slot), page.pictures[slot], kThumbnail);
  }
}

void StrategyGuide::ImageShow(int slot) {
  // The picture's name is taken from the thumbnail, so it is the one that FillPage last put in
  // this slot.
  ShowCentred(Part("spr", "image"), Slot("spr", "page_image", slot).props().res, kEnlargement);
  session.interface.WindowShow(kImageWindow, {}, Slot("obj", "page_image", slot).ScreenPos());
}

}  // namespace ashenveil
