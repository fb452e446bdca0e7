// The cabinet of Tristan's figurines.

#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/sounds.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr int kColumns = 4;
constexpr Vec kFirstPopup{164, 273};
constexpr Vec kPitch{230, 205};
constexpr Vec kPopupBorder{50, 20};
constexpr Vec kPopupCorner{38, 32};
constexpr double kPopupFade = 0.3;

// Indices count from 0, the names of objects and strings from 1: index 0 is "1".
std::string Number(int index) { return std::to_string(index + 1); }

// PreOpen sets the cabinet to match the saved collection, Open marks the figurines not shown
// before, and hovering moves one popup from figurine to figurine.
class FigurineRoom : public TrophyRoom {
 public:
  using TrophyRoom::TrophyRoom;

  void PreOpen() override {
    TrophyRoom::PreOpen();
    session.sounds.SoundEnv("aud_smallhall_env");
    // A fade left from the last visit has to stop first, or it could bring the popup back.
    Popup().StopAnimations().SetAlp(0);
    for (int index = 0; index < kMiniatureCount; ++index) {
      Figurine(index).SetEnabled(IsCollected(index));
      // The imprint's lit rim would peek out round a figurine that stands in it.
      scene["spr_collectibles_missing_" + Number(index) + "_rim"].SetVisible(!IsCollected(index));
      Glow(index).StopAnimations().SetAlp(0);
      Marker(index).StopParticles().Hide();
    }
  }

  void Open() override {
    for (int index = 0; index < kMiniatureCount; ++index) {
      // A missing figurine is not marked as seen, so its effect still comes when it is found. The
      // medals share the same saved set, hence the "coll" before the number.
      if (IsCollected(index) && MarkSeen("coll" + Number(index))) {
        Marker(index).Show().StartParticles();
      }
    }
  }

 private:
  bool IsCollected(int index) const { return session.kx_global.achievements.miniature[index]; }
  Obj Figurine(int index) const { return scene["spr_collectibles_mouse_" + Number(index)]; }
  Obj Glow(int index) const { return scene[Figurine(index).name() + "_focus"]; }
  Obj Marker(int index) const { return scene["fx_rm_collectibles_col_" + Number(index)]; }
  Obj Popup() const { return scene["grd_collectibles_popup"]; }

  void Wire() override {
    TrophyRoom::Wire();
    for (int index = 0; index < kMiniatureCount; ++index) {
      Figurine(index).OnEnter([this, index] { CollMouseEnter(index); }).OnLeave([this, index] {
        CollMouseLeave(index);
      });
    }
    // There is no prefix here, so the argument is the full object name, such as
    // "spr_collectibles_mouse_3".
    PublishSlot("CollMouseEnter", Slot::kEnter);
    PublishSlot("CollMouseLeave", Slot::kLeave);
  }

  void CollMouseEnter(int index) {
    const Obj text = scene["txt_collectibles_popup"].SetText("str_collectibles_" + Number(index));
    // The frame is measured from the text just set, so the text must change first. Text of 200 by
    // 60 gets a frame of 250 by 80.
    FrameGridSet(scene, "collectibles_popup",
                 {.size = text.DrawBounds().Size() + kPopupBorder, .corner = kPopupCorner});
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Index 6 is column 2 of row 1, which puts the popup at 164 + 460 = 624 and 273 + 205 = 478.
    Popup().SetPos(kFirstPopup + Vec{kPitch.x * column, kPitch.y * row}).FadeTo(1, kPopupFade);
    FadeGlow(Glow(index), true);
  }

  void CollMouseLeave(int index) {
    Popup().FadeTo(0, kPopupFade);
    FadeGlow(Glow(index), false);
  }
};

}  // namespace

RoomEntry CollectiblesRoom() { return RoomOf<FigurineRoom>("rm_collectibles"); }

}  // namespace ashenveil
