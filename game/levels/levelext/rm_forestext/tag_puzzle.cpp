#include "game/levels/levelext/rm_forestext/tag_puzzle.h"

#include "game/levels/levelext/rm_forestext/tag_board.h"
#include "game/rules/animations.h"

namespace ashenveil {
namespace {

struct Placement {
  Vec pos;
  double ang = 0;
};

constexpr int kTags = TagBoard::kTags;
constexpr double kMoveTime = 0.5;
constexpr double kHold = kMoveTime / 10;  // a tag is lifted before it moves, and set down after
constexpr double kLiftedScale = 1.2;
constexpr double kGlow = 0.6;  // the chosen tag's light, and the peak of the win's wave
constexpr Wave kWinWave{.time = 3 * kMoveTime, .count = kTags, .to = kGlow, .overlap = 0.7};
constexpr Color kGreenLight{0.2, 1, 0.2};
constexpr char kPictures[] = "assets/levels/levelext/rm_forestext/light_paper_";

// Still while it is lifted, on its way in between, and still again as it is set down.
Keys OnTheWay(auto from, auto to) {
  return {{kHold, Ease::kSmooth, from},
          {kMoveTime - kHold, Ease::kSmooth, to},
          {kMoveTime, Ease::kSmooth, to}};
}

class TagPuzzle : public BoardPuzzle<TagBoard> {
 public:
  explicit TagPuzzle(Session& owner) : BoardPuzzle(owner, "flowerext") {}

 private:
  // The scene lays every tag on its own bottle, which is how the bottles' places are known.
  void Build() override {
    for (int tag = 1; tag <= kTags; ++tag) {
      slots_[tag - 1] = {Tag(tag).pos(), Tag(tag).ang()};
      Control(Tag(tag), [this, tag] { Press(tag); });
    }
  }

  void ShowBoard() override {
    for (int tag = 1; tag <= kTags; ++tag) {
      const Placement slot = SlotOf(tag);
      Tag(tag).SetPos(slot.pos).SetAng(slot.ang).SetScale(1);
    }
    LightHomes(0);
  }

  // The flower over each bottle burns while the bottle wears its tag: it goes dark as the tag is
  // lifted off, and lights as the right one is set down.
  void LightHomes(double seconds) {
    for (int bottle = 1; bottle <= kTags; ++bottle) {
      const Obj home = Own("spr", "home" + std::to_string(bottle));
      const double alp = board.TagOn(bottle) == bottle ? 1 : 0;
      if (seconds == 0) {
        home.SetAlp(alp);
      } else if (alp != home.alp()) {
        const double lifted = alp > 0 ? seconds - kHold : kHold;
        home.Animate(Channel::kAlp,
                     {{lifted, Ease::kLinear, home.alp()}, {lifted + kHold, Ease::kSmooth, alp}});
      }
    }
  }

  // A first tag is chosen, a second changes places with it; the chosen one again lets it go.
  void Press(int tag) {
    Sfx("aud_clk_tag_shine");
    if (!chosen_) {
      chosen_ = tag;
      AddLight(tag, Own("spr", "chosedlight").name()).SetAlp(kGlow);
    } else if (*chosen_ == tag) {
      LetGo();
    } else {
      board.Swap(*chosen_, tag);
      LetGo();
      MoveToBoard();
    }
  }

  void LetGo() {
    chosen_.reset();
    scene.Maybe(Own("spr", "chosedlight").name()).Delete();
  }

  // The start order, saved at once.
  void Reset() override {
    LetGo();
    StartOver();
    MoveToBoard();
  }

  void Skip() override {
    LetGo();
    board.order = TagBoard::Order::InOrder();
    MoveToBoard();
  }

  // Every tag that is not on its bottle goes there; when none has to, they all bob once, so that
  // the button still gives an answer.
  void MoveToBoard() {
    const auto misplaced = [this](int tag) { return Tag(tag).pos() != SlotOf(tag).pos; };
    bool any = false;
    for (int tag = 1; tag <= kTags; ++tag) any = any || misplaced(tag);
    for (int tag = 1; tag <= kTags; ++tag) {
      if (misplaced(tag)) {
        Carry(tag);
      } else if (!any) {
        Tag(tag).Animate(Channel::kScale,
                         {{kMoveTime / 2, Ease::kSmooth, {kLiftedScale, kLiftedScale}},
                          {kMoveTime, Ease::kSmooth, {1, 1}}});
      }
    }
    LightHomes(kMoveTime);
    CommitAfter(kMoveTime);
  }

  void Carry(int tag) {
    Sfx("aud_change_tags");
    const Placement to = SlotOf(tag);
    const Obj sprite = Tag(tag);
    Keys lift = OnTheWay(Vec{kLiftedScale, kLiftedScale}, Vec{kLiftedScale, kLiftedScale});
    lift.back().value = {1, 1};
    sprite.SetZ(1)
        .Animate(Channel::kPos, OnTheWay(sprite.pos(), to.pos))
        .Animate(Channel::kAng, OnTheWay(Vec{sprite.ang(), sprite.ang()}, Vec{to.ang, to.ang}))
        .Animate(Channel::kScale, lift, [sprite] { sprite.SetZ(0); });
  }

  // A green light runs over the tags from the first to the last.
  void Celebrate() override {
    Sfx("aud_win_flowers");
    const auto pulses = Liquid(kWinWave);
    for (int tag = 1; tag <= kTags; ++tag) {
      AddLight(tag, Own("spr", "winlight" + std::to_string(tag)).name())
          .SetColor(kGreenLight)
          .SetAlp(0)
          .Animate(Channel::kAlp, pulses[tag - 1]);
    }
    Hold(kWinWave.time, [this] { Win(); });
  }

  Obj AddLight(int tag, const std::string& light) {
    const std::string sprite = Tag(tag).name();
    return scene.Copy(sprite, light, sprite)
        .SetRes(kPictures + std::to_string(tag))
        .SetPos({})
        .SetAng(0)
        .SetScale(1)
        .SetAdditive(true)
        .SetInput(false);
  }

  Placement SlotOf(int tag) const { return slots_[board.BottleOf(tag) - 1]; }
  Obj Tag(int tag) const { return Own("spr", std::to_string(tag) + std::to_string(tag)); }

  std::array<Placement, kTags> slots_;
  std::optional<int> chosen_;  // a tag; it stays chosen while the close-up is shut
};

}  // namespace

std::unique_ptr<Puzzle> MakeTagPuzzle(Session& session) {
  return std::make_unique<TagPuzzle>(session);
}

}  // namespace ashenveil
