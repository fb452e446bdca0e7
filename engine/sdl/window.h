#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/pointer_shapes.h"
#include "engine/sdl/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace ashenveil {

// The game's window: it shows the engine's frames and feeds it the mouse, touches and keys.
class Window : public Display {
 public:
  // Throws std::runtime_error where there is no display. The window itself opens for the first
  // frame, so that the pictures which that shows are decoded meanwhile: making the graphics
  // driver's context takes longer than any of them.
  Window(const Files& files, Trace& trace, Typefaces& typefaces);

  // In place of the size that suits the desktop.
  void Resize(Vec size);

  Vec ScreenSize() const override;
  bool SetFullScreen(bool on) override;
  void LoadCursor(int id, const std::string& picture, int system_cursor) override {
    pointer_shapes_.Define(id, picture, system_cursor);
  }
  void Preload(const std::vector<std::string>& files) override { pictures_.Preload(files); }
  void Unload(const std::vector<std::string>& files) override { pictures_.Unload(files); }
  void Hold(const std::vector<std::string>& files) override { pictures_.Hold(files); }

  // Preloaded pictures are held for some ticks, whether or not those are drawn.
  void SetTime(int64_t tick) { pictures_.SetTime(tick); }

  // Hands all that has happened since the last call to the engine.
  void HandleEvents(Engine& engine);
  // Draws a frame, unless it would look like the last one.
  void Present(Engine& engine);
  // Pictures are being decoded ahead, or the last frame lacks some.
  bool IsLoading() {
    return pictures_.IsLoading() ||
           (renderer_ && (renderer_->left_some_out() || renderer_->preparing()));
  }
  // The player has turned to another window.
  bool away() const { return away_; }

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  // Shows nothing yet: the first frame does.
  void Open();
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindowEvent(int what, Engine& engine);
  void SetAway(bool away, Engine& engine);
  Vec SizeInPoints() const;
  Vec FieldPoint(int x, int y) const;
  void CountFrame(size_t draws);
  // Unless it would look like the last one.
  void DrawChanges(Engine& engine, const View& view);

  VideoSystem video_;
  Typefaces& typefaces_;
  std::shared_ptr<SDL_Window> window_;  // null until it opens
  std::unique_ptr<Canvas> canvas_;
  // Their textures go before the canvas that made them.
  PictureCache pictures_;
  std::optional<Renderer> renderer_;
  PointerShapes pointer_shapes_;
  std::optional<Vec> size_to_open_;  // asked for before the window opened

  std::vector<DrawItem> shown_items_;
  std::optional<DrawStamp> shown_stamp_;  // of the list that was shown
  std::vector<DrawItem> spare_items_;     // whose room the next list takes
  std::optional<View> shown_view_;        // nothing when the window must be drawn anew
  std::optional<Vec> size_to_restore_;    // after full screen
  bool revealed_ = false;
  bool away_ = false;
  uint64_t count_start_ = 0;  // of the second whose frames are being counted, in milliseconds
  int frames_counted_ = 0;
};

}  // namespace ashenveil
