// Asks for a rating, beside three slides that can be enlarged and leafed through.

#include <array>
#include <optional>

#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/port.h"

namespace ashenveil {
namespace {

struct SlidePlace {
  Vec pos;
  double layer;
  // Where the circle among the controls stands while this slide is enlarged.
  double dot_x;
};
constexpr std::array<SlidePlace, 3> kPlaces{
    {{{230, 640}, 3, -48}, {{230, 400}, 2, 0}, {{230, 160}, 1, 47}}};
constexpr int kSlides = kPlaces.size();

constexpr double kSmall = 0.3;
constexpr double kArriving = 0.4;
// Higher than the layers 1 to 3 in which the slides rest.
constexpr double kFrontLayer = 11;
constexpr double kDimmed = 0.6;
constexpr double kOffScreen = 1100;
constexpr double kDimTime = 0.2;
constexpr double kZoomTime = 0.3;
constexpr double kLeaveTime = 1;
constexpr double kLeafTime = 1.3;
constexpr int kLeftEvent = 0;

class Rate : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void PreClose() override { engine.platform.Analytics(kLeftEvent, ""); }

 private:
  Obj Slide(int index) const { return scene["spr_sequel_screen_" + std::to_string(index + 1)]; }
  Obj Overlay() const { return scene["spr_sequel_screen_black"]; }
  Obj Controls() const { return scene["obj_sequel_btn_screen_hub"]; }

  void Wire() override {
    for (int index = 0; index < kSlides; ++index) {
      Slide(index).SetPos(kPlaces[index].pos).SetZ(kPlaces[index].layer).SetScale(kSmall);
      // While any slide is enlarged, a press on a slide shrinks the enlarged one instead of
      // enlarging another.
      Bind(Slide(index).name(), [this, index] { screen_curr_ ? Shrink() : Enlarge(index); });
    }
    Overlay().SetInput(false).OnDown([this] {
      Click();
      Shrink();
    });
    Bind("spr_sequel_arrow_left", [this] { ArrowDown(-1); });
    Bind("spr_sequel_arrow_right", [this] { ArrowDown(1); });
    Bind("spr_sequel_rate", [this] { Prompt("RateGame"); });
    Bind("spr_sequel_feedback", [this] { Prompt("SendFeedback"); });
    Bind("spr_sequel_back", [this] {
      engine.platform.Analytics(kLeftEvent, "");
      GoTo("rm_menu");
    });
    PublishOperations();
  }

  void PublishOperations() {
    PublishButton("SequelDown", "spr_sequel_rate");
    PublishButton("SequelFeedbackDown", "spr_sequel_feedback");
    PublishButton("BackDown", "spr_sequel_back");
    PublishWithArgument("ScreenDown", [this](const Value& slide) {
      // No argument means the overlay, whose press shrinks the slide. Numbers count from 1: 2
      // becomes index 1, which is "spr_sequel_screen_2".
      Press(slide.IsNull() ? Overlay().name() : Slide(slide.AsInt() - 1).name());
    });
    PublishWithArgument("ArrowDown", [this](const Value& step) {
      Press(step.AsInt() < 0 ? "spr_sequel_arrow_left" : "spr_sequel_arrow_right");
    });
  }

  void Prompt(const std::string& request) {
    engine.platform.Request(request);
    GoTo("rm_menu");
  }

  void Enlarge(int index) {
    session.port.TapDown();
    Overlay().SetInput(true).FadeTo(kDimmed, kDimTime);
    Controls().Enable().SetAlp(0).FadeTo(1, kZoomTime);
    scene["spr_sequel_circle"].SetX(kPlaces[index].dot_x);
    BringForward(index, kZoomTime);
  }

  void Shrink() {
    // With no slide enlarged there is nothing to put back, and the lines below need the optional
    // to hold an index.
    if (!screen_curr_) return;
    session.port.TapDown();
    Overlay().SetInput(false).FadeTo(0, kDimTime);
    Controls().Disable();
    const SlidePlace& place = kPlaces[*screen_curr_];
    Slide(*screen_curr_)
        .SetZ(place.layer)
        .MoveTo(place.pos, kZoomTime, Ease::kSmooth)
        .ScaleTo(kSmall, kZoomTime, Ease::kSmooth);
    // Comes last, as the lines above still read the index.
    screen_curr_.reset();
  }

  void ArrowDown(int direction) {
    if (!screen_curr_) return;
    session.port.TapDown(kLeafTime);
    const Obj leaving = Slide(*screen_curr_);
    // For direction 1 the slide moves 1100 along x from the centre, for -1 as far the other way,
    // and shrinks as it goes.
    leaving.ScaleTo(kSmall, kLeaveTime, Ease::kSmooth)
        .MoveTo(kFieldCentre + Vec{kOffScreen * direction, 0}, kLeaveTime, Ease::kSmooth,
                [leaving, place = kPlaces[*screen_curr_]] {
                  // The place was copied into the lambda, because screen_curr_ already names the
                  // next slide when this runs.
                  leaving.SetPos(place.pos).SetZ(place.layer);
                });
    // The controls are gone by 0.3, stay away while the slides cross and are back at 1.3, when the
    // new slide has its full size.
    Controls().Animate(Channel::kAlp, {{kZoomTime, Ease::kLinear, 0},
                                       {kLeaveTime, Ease::kLinear, 0},
                                       {kLeafTime, Ease::kLinear, 1}});

    // Adding kSlides keeps the sum from going negative: from slide 0 a step of -1 gives (0 - 1 +
    // 3) % 3 = 2, where -1 % 3 would be -1.
    const int next = (*screen_curr_ + direction + kSlides) % kSlides;
    scene["spr_sequel_circle"].MoveTo({kPlaces[next].dot_x, 0}, kLeaveTime, Ease::kSmooth);
    Slide(next).SetScale(kArriving);
    BringForward(next, kLeafTime);
  }

  void BringForward(int index, double growing_time) {
    // ArrowDown has to read the old index before this call replaces it.
    screen_curr_ = index;
    // The move always takes 0.3, while the growth takes 0.3 from Enlarge and 1.3 from ArrowDown.
    Slide(index)
        .SetZ(kFrontLayer)
        .MoveTo(kFieldCentre, kZoomTime, Ease::kSmooth)
        .ScaleTo(1, growing_time, Ease::kSmooth);
  }

  std::optional<int> screen_curr_;  // the slide that is enlarged
};

}  // namespace

RoomEntry RateRoom() { return RoomOf<Rate>("rm_sequel"); }

}  // namespace ashenveil
