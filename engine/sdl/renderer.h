#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/devices.h"
#include "engine/draw_list.h"
#include "engine/sdl/canvas.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/typefaces.h"

namespace ashenveil {

// How the field lies on a screen: as large as fits, centred, with black bars around it.
struct View {
  explicit View(const Display& display);
  bool operator==(const View&) const = default;

  Vec screen;  // in pixels
  Rect seen;   // of the field
  double scale = 1;
  Transform to_pixels;
  double gamma = 0.5;
};

// Draws the engine's draw lists, on a window's canvas or on a screenshot's.
class Renderer {
 public:
  // On a canvas that keeps its last frame, a renderer that `redraws_changes_only` draws just the
  // pixels where the new list differs from the last one.
  Renderer(const Files& files, Trace& trace, Typefaces& typefaces, Canvas& canvas,
           bool redraws_changes_only = false);
  // With pictures that were being decoded before the canvas was there.
  Renderer(PictureCache& pictures, Typefaces& typefaces, Canvas& canvas,
           bool redraws_changes_only = false);

  // Whether a frame waits for every picture, or leaves out those that are still fading in, or
  // behind a fade, until they have been decoded.
  enum class Wait { kForAll, kNotForFaint };

  void Draw(const std::vector<DrawItem>& items, const View& view, Wait wait = Wait::kForAll);
  bool left_some_out() const { return left_some_out_; }  // of the last frame
  // The next frame is drawn whole: the screen has lost what was on it.
  void RedrawAll() { drawn_.clear(); }
  // How many of the bottom items of the last frame are drawn once for many, beneath the others.
  size_t base_items() const { return base_items_; }
  // Hands some preloaded pictures to the canvas, so that no one frame has to take a whole room's.
  // What it hands over counts against the frame that is drawn next.
  void PrepareAhead();
  PictureCache& pictures() { return pictures_; }
  // After drawing: begins handing over a large picture whose texture must be made, unless this
  // frame has handed over much already.
  void BeginAhead();
  // A picture is to be handed over in parts, and the next frames will do it.
  bool preparing() const { return !to_begin_.empty() || !half_prepared_.empty(); }

 private:
  // How many of the first items lie behind one that covers the field, such as a fade's black.
  size_t CountVeiled(const std::vector<DrawItem>& items);
  // Where an item lies on the canvas. A quad without a clip draws nothing.
  Quad Place(const DrawItem& item, const View& view, const PixelBox& field);
  // What was drawn, for a renderer that redraws only what changed.
  struct Drawn {
    DrawItem item;
    PixelBox box;  // of its pixels
  };
  static constexpr size_t kFramesWatched = 30;

  // The pixels where the first `count` items differ from those drawn before: all of them when it
  // cannot tell.
  static std::vector<PixelBox> Changed(const std::vector<DrawItem>& items, size_t count,
                                       const std::vector<Quad>& quads, const View& view,
                                       const std::vector<Drawn>& drawn,
                                       const std::optional<View>& drawn_view,
                                       const PixelBox& screen);
  void DropBase();
  // How many items at the bottom are the same as in the last frame.
  size_t UnchangedBottom(const std::vector<DrawItem>& items, const View& view) const;
  // The size of a picture that an item is drawn with, prepared: none for a picture that could not
  // be read, or one that this frame leaves out.
  struct Look {
    Bitmap* level = nullptr;
    bool left_out = false;
  };
  // What the player can hardly see may come a frame or two late; what lies hidden under a picture
  // that covers the field may wait until a frame has room to hand it over.
  enum class Lateness { kNone, kFaint, kHidden };
  Look LevelOf(const DrawItem& item, const Quad& quad, Lateness lateness);
  void DrawText(const DrawItem& item, const View& view, const Quad& quad);
  void Prepare(Bitmap& bitmap);
  // The picture of that file, if it is still there; else the name is cleared.
  Bitmap* Waiting(std::string& file);
  Lettering& LetteringOf(const DrawItem& item, double scale);

  Typefaces& typefaces_;
  Canvas& canvas_;
  std::unique_ptr<PictureCache> own_pictures_;  // unless they were handed in
  PictureCache& pictures_;
  FrameCache<Lettering> letterings_;
  bool left_some_out_ = false;
  size_t prepared_bytes_ = 0;    // in this frame
  bool prepared_ahead_ = false;  // since the last frame was drawn
  std::string to_begin_;         // a large picture whose texture is to be made after this frame
  std::string half_prepared_;  // one whose texture is made, to be filled in this frame and the next

  bool redraws_changes_only_;
  std::vector<Drawn> drawn_;  // the last frame
  std::optional<View> drawn_view_;
  std::array<size_t, kFramesWatched> unchanged_lately_{};  // UnchangedBottom of the last frames
  size_t frames_ = 0;
  size_t base_items_ = 0;  // drawn in the canvas's base
  std::vector<Drawn> in_base_;
  std::optional<View> base_view_;
  size_t last_base_ = 0;  // the frame in which the base was last drawn whole
};

// Takes screenshots; it needs no display.
class Camera {
 public:
  Camera(const Files& files, Trace& trace, Typefaces& typefaces)
      : renderer_(files, trace, typefaces, canvas_) {}

  // The picture is good until the next one is taken.
  const Bitmap& Take(const std::vector<DrawItem>& items, const View& view);
  // Of the last picture taken; `file` is a path of the machine's.
  [[nodiscard]] bool SavePng(const std::string& file);

 private:
  SoftCanvas canvas_;
  Renderer renderer_;
};

}  // namespace ashenveil
