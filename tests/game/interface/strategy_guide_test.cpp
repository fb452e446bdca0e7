/*
 * Opens the strategy guide on a tiny book and checks page turning, the contents, enlarged pictures
 * and the bullet format. A file source added before the guide is opened supplies the book. The
 * page number lives in the saved state, where the tests both read and plant it, so it outlasts the
 * dialog.
 */
#include "game/interface/strategy_guide/guide_book.h"
#include "game/state/saved_state.h"
#include "tests/game/interface/dialog_fixture.h"

namespace ashenveil {
namespace {

class ShortGuide : public AssetSource {
 public:
  bool Exists(const std::string& path) const override { return path == "guide.json"; }
  std::optional<std::string> Read(const std::string&) const override {
    return R"({"chapters": [
      {"title": "The Yard", "pages": [{"text": "One"}, {"text": "Two"}]},
      {"title": "The Shed", "pages": [
        {"text": "Three", "pictures": ["assets/test/spr_rm_shed_back"]}]}]})";
  }
};

class StrategyGuideTest : public DialogFixture {
 protected:
  StrategyGuideTest() { game.engine().files.AddSource(std::make_unique<ShortGuide>()); }

  void Press(const std::string& button) {
    game.Run("click btn_int_strategy_guide_button_" + button);
  }
  void Open() {
    hud().StrategyGuideShow();
    game.Run("settle");
  }
  int SettledPage() {
    game.Run("wait 0.5");
    return game.session().kx_global.strategy_guide_page;
  }
};

TEST_F(StrategyGuideTest, TurnsRoundThroughTheContentsAndReopensWhereItWasLeft) {
  Open();
  Press("prev");
  // Going back from the contents wraps to the last of the three pages, and going on from there
  // wraps to the contents again.
  EXPECT_EQ(SettledPage(), 3);
  Press("next");
  EXPECT_EQ(SettledPage(), GuideBook::kContents);
  Press("next");
  Press("next");
  EXPECT_EQ(SettledPage(), 2);

  Press("close");
  game.Run("settle");
  EXPECT_TRUE(SceneTakesClicks());
  Open();
  EXPECT_EQ(Get("txt_int_strategy_guide_page").ShownText(), "- Two");
  EXPECT_EQ(Get("txt_int_strategy_guide_count").ShownText(), "3");
  EXPECT_FALSE(Get("obj_int_strategy_guide_toc").visible());
}

TEST_F(StrategyGuideTest, AnEnlargedPictureClosesBeforeTheGuide) {
  // The book has three pages, so 99 is out of range, and the guide opens on its contents, where a
  // chapter can be clicked. The second chapter starts at page 3, after the two pages of the first.
  game.session().kx_global.strategy_guide_page = 99;
  Open();
  game.Run("click obj_int_strategy_guide_toc_chapter_2");
  EXPECT_EQ(SettledPage(), 3);

  const Obj window = Get("wnd_int_strategy_guide_image");
  const Obj slot = Get("obj_int_strategy_guide_page_image_1");
  game.Run("click " + slot.name() + "\n settle");
  EXPECT_EQ(window.pos(), kFieldCentre);
  EXPECT_TRUE(hud().GetIntShown());
  game.Run("wait 1");
  EXPECT_EQ(window.pos(), slot.ScreenPos());
  EXPECT_FALSE(SceneTakesClicks());

  EXPECT_TRUE(hud().GetIntShown());
  game.Run("settle");
  EXPECT_TRUE(SceneTakesClicks());
}

TEST(GuideBookTest, BulletsItemsAndIndentsTheirContinuations) {
  // The mark {{-}} gives a line three spaces in place of a bullet.
  EXPECT_EQ(GuideBook::Bulleted("One&nl&Two&nl&{{-}}more"), "- One\n- Two\n   more");
}

}  // namespace
}  // namespace ashenveil
