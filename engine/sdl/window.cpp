/*
 * Runs the game's window on SDL: opens it, passes its events to the engine and shows the frames.
 * The window is opened by the first Present or by a switch to full screen; until then sizes are
 * guesses or what Resize stored. HandleEvents turns SDL's events into input, pauses and relayouts.
 * Present then draws, but DrawChanges skips a frame that would look like the last, judging by the
 * stamp, view and items it kept. Events that spoil the picture clear the kept view to force a new
 * one.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ashenveil {
namespace {

constexpr char kTitle[] = "Ashenveil";
constexpr int kLeastWidth = 512;
constexpr int kLeastHeight = 384;

[[noreturn]] void FailToOpen() {
  throw std::runtime_error(std::string("cannot open a window (is there a display?): ") +
                           SDL_GetError());
}

// Left to itself, glibc comes to keep large pictures on a heap for each thread, where the holes
// that they leave are seldom filled and never given back.
void KeepHeapSmall() {
#ifdef __GLIBC__
  // Blocks of 131072 bytes or more get a mapping of their own, which goes back to the system when
  // freed. Setting the threshold also stops glibc from raising it by itself.
  constexpr int kLargeBlock = 128 << 10;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// The largest 16:9 window that leaves some of the desktop around it.
Vec StartSize() {
  constexpr double kShareOfDesktop = 0.88;
  // Stands in when SDL cannot tell the desktop's bounds.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Rounding the unit down, not the sides, keeps the shape exact and the sides whole. A desktop of
  // 1920 by 1040 gives 0.88 * 115.56, so 101, and a window of 1616 by 909.
  const double unit = std::floor(kShareOfDesktop * std::min(desktop.w / 16.0, desktop.h / 9.0));
  return Vec{16, 9} * unit;
}

std::shared_ptr<SDL_Window> OpenWindow(Vec size) {
  // Made hidden; Present shows it. With high DPI allowed, the window may have more pixels than
  // points, so the two sizes must not be mixed up.
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen();
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  return {window, SDL_DestroyWindow};
}

// 0 for a key that has no code. Letters go by their place, so they work in any layout.
int VirtualKey(SDL_Scancode key) {
  // A run of neighbouring keys whose codes rise in step: C is two places after A, so it gives 'A'
  // + 2. The zeros have rows of their own because SDL places them after 9, while their codes come
  // before 1.
  struct KeyRange {
    SDL_Scancode first;
    int code;
    int count = 1;
  };
  constexpr KeyRange kRanges[] = {{SDL_SCANCODE_A, 'A', 26},
                                  {SDL_SCANCODE_1, '1', 9},
                                  {SDL_SCANCODE_0, '0'},
                                  {SDL_SCANCODE_F1, kKeyF1, 12},
                                  {SDL_SCANCODE_KP_1, 97, 9},
                                  {SDL_SCANCODE_KP_0, 96},
                                  {SDL_SCANCODE_RETURN, kKeyEnter},
                                  {SDL_SCANCODE_KP_ENTER, kKeyEnter},
                                  {SDL_SCANCODE_ESCAPE, kKeyEscape},
                                  {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
                                  {SDL_SCANCODE_TAB, 9},
                                  {SDL_SCANCODE_LSHIFT, 16},
                                  {SDL_SCANCODE_RSHIFT, 16},
                                  {SDL_SCANCODE_LCTRL, 17},
                                  {SDL_SCANCODE_RCTRL, 17},
                                  {SDL_SCANCODE_LALT, 18},
                                  {SDL_SCANCODE_RALT, 18},
                                  {SDL_SCANCODE_PAUSE, 19},
                                  {SDL_SCANCODE_NUMLOCKCLEAR, 144},
                                  {SDL_SCANCODE_SCROLLLOCK, 145},
                                  {SDL_SCANCODE_SPACE, ' '},
                                  {SDL_SCANCODE_PAGEUP, 33},
                                  {SDL_SCANCODE_PAGEDOWN, 34},
                                  {SDL_SCANCODE_END, 35},
                                  {SDL_SCANCODE_HOME, 36},
                                  {SDL_SCANCODE_LEFT, 37},
                                  {SDL_SCANCODE_UP, 38},
                                  {SDL_SCANCODE_RIGHT, 39},
                                  {SDL_SCANCODE_DOWN, 40},
                                  {SDL_SCANCODE_INSERT, 45},
                                  {SDL_SCANCODE_DELETE, 46},
                                  {SDL_SCANCODE_KP_MULTIPLY, 106},
                                  {SDL_SCANCODE_KP_PLUS, 107},
                                  {SDL_SCANCODE_KP_MINUS, 109},
                                  {SDL_SCANCODE_KP_DIVIDE, 111},
                                  {SDL_SCANCODE_SEMICOLON, 186},
                                  {SDL_SCANCODE_EQUALS, 187},
                                  {SDL_SCANCODE_COMMA, 188},
                                  {SDL_SCANCODE_MINUS, 189},
                                  {SDL_SCANCODE_PERIOD, 190},
                                  {SDL_SCANCODE_SLASH, 191},
                                  {SDL_SCANCODE_GRAVE, 192},
                                  {SDL_SCANCODE_LEFTBRACKET, 219},
                                  {SDL_SCANCODE_BACKSLASH, 220},
                                  {SDL_SCANCODE_RIGHTBRACKET, 221},
                                  {SDL_SCANCODE_APOSTROPHE, 222}};
  for (const auto& [first, code, count] : kRanges) {
    if (key >= first && key < first + count) return code + (key - first);
  }
  return 0;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  // The heap settings and the hints come before SDL's video starts, since SDL picks its driver
  // while starting.
  KeepHeapSmall();
#ifdef __linux__
  // Left to itself, SDL would fall back on a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  // Touches arrive as mouse events too, so Handle needs no cases for them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // By default SDL asks the window manager to stop compositing for the window, and holds off the
  // screen saver; these two hints turn both off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Files& files, Trace& trace, Typefaces& typefaces)
    : typefaces_(typefaces), pictures_(files, trace), pointer_shapes_(files) {}

void Window::Open() {
  const Vec size = size_to_open_.value_or(StartSize());
  window_ = OpenWindow(size);
  canvas_ = CanvasOf(window_.get());
  // Comes last, since the renderer is given the canvas, which is made from the window.
  renderer_.emplace(pictures_, typefaces_, *canvas_, /*redraws_changes_only=*/true);
}

void Window::Resize(Vec size) {
  // Before there is a window, the size is kept for Open and also answers SizeInPoints.
  if (!window_) {
    size_to_open_ = size;
    return;
  }
  SDL_SetWindowSize(window_.get(), static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec Window::ScreenSize() const {
  // Until the window exists, a pixel is taken to be a point; Present corrects the guess.
  if (!window_) return SizeInPoints();
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Vec Window::SizeInPoints() const {
  if (!window_) return size_to_open_.value_or(StartSize());
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // At least 1, because FieldPoint and Present divide by these sizes.
  return {std::max(width, 1), std::max(height, 1)};
}

bool Window::SetFullScreen(bool on) {
  if (on == full_screen()) return true;
  // Only the window can tell whether the screen lets it.
  if (!window_) Open();
  SDL_Window* window = window_.get();
  // Where no window manager frames the window, none will stretch it over the screen either.
  int title_height = 0;
  SDL_GetWindowBordersSize(window, &title_height, nullptr, nullptr, nullptr);
  SDL_Rect screen{};
  if (on && title_height == 0 &&
      SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
    // Must be read before Resize changes it. It is used on the way back, or at once if SDL refuses
    // full screen below.
    size_to_restore_ = SizeInPoints();
    Resize({screen.w, screen.h});
  }
  // The base class learns of the change only if SDL made it, so full_screen() keeps telling the
  // real state.
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    Display::SetFullScreen(on);
  }
  // The exchange empties the stored size, so it is restored once and a later switch does not bring
  // it back.
  if (!full_screen() && size_to_restore_) Resize(*std::exchange(size_to_restore_, std::nullopt));
  return full_screen() == on;
}

// A pointer over the black bars or outside the window counts as at the field's edge.
Vec Window::FieldPoint(int x, int y) const {
  const View view(*this);
  // Events count in points, the view in pixels. In a window 800 points and 1600 pixels wide, x =
  // 100 becomes pixel 200 before it is turned into a place on the field.
  const Vec point = view.to_pixels.Inverse()(Vec{x, y} * (view.screen.x / SizeInPoints().x));
  const Rect& seen = view.seen;
  return {std::clamp(point.x, seen.x, seen.x + seen.w), std::clamp(point.y, 0.0, seen.h)};
}

void Window::HandleEvents(Engine& engine) {
  // Once the engine is closing, no further event is taken from the queue.
  for (SDL_Event event; !engine.closing() && SDL_PollEvent(&event);) {
    engine.Run([&] { Handle(event, engine); });
  }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input;
  switch (event.type) {
    case SDL_QUIT: return engine.Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
    case SDL_MOUSEMOTION:
      if (!away_) input.Move(FieldPoint(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
      // Some desktops never give the focus back; a click must be enough to go on.
      if (away_) return SetAway(false, engine);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.Down(FieldPoint(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP:
      // Drops a release whose press was not passed on, such as that of the click that ended the
      // pause.
      if (event.button.button != SDL_BUTTON_LEFT || !input.is_down()) return;
      return input.Up(FieldPoint(event.button.x, event.button.y));
    case SDL_KEYDOWN:
      if (const int code = VirtualKey(event.key.keysym.scancode); code != 0) {
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        // A held key counts once, except backspace, which goes on erasing.
        if (!event.key.repeat || code == kKeyBackspace) input.KeyPress(code, alt);
      }
      return;
    // Typed characters come here, apart from key presses, as SDL has already applied the keyboard
    // layout to them.
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    default: return;
  }
}

void Window::HandleWindowEvent(int what, Engine& engine) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // An empty view equals no other, so the next DrawChanges cannot take the frame as unchanged.
      // The renderer redraws only changes and must be told separately; it does not exist before
      // Open.
      shown_view_.reset();
      if (renderer_) renderer_->RedrawAll();
      return engine.bus.Send(Event_Application_Relayout);
    case SDL_WINDOWEVENT_EXPOSED:
      // The size is the same, but what the window showed may be lost, so the whole picture is
      // drawn again.
      if (renderer_) renderer_->RedrawAll();
      return shown_view_.reset();
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetAway(true, engine);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetAway(false, engine);
    default: return;
  }
}

void Window::SetAway(bool away, Engine& engine) {
  // A script plays on whichever window has the focus.
  if (away == away_ || engine.test_mode) return;
  away_ = away;
  engine.bus.Send(away ? Command_Pause_Show : Command_Pause_Hide);
}

void Window::CountFrame(size_t draws) {
  const uint64_t now = SDL_GetTicks64();
  ++frames_counted_;
  // Reports about once a second, over the time that really passed: 61 frames in 1016 ms are 60.04
  // a second. Frames that DrawChanges skips count as well.
  if (now - count_start_ >= 1000) {
    ReportFrames(frames_counted_ * 1000.0 / static_cast<double>(now - count_start_),
                 static_cast<int>(draws));
    frames_counted_ = 0;
    count_start_ = now;
  }
}

void Window::Present(Engine& engine) {
  if (!window_) {
    // Has to be asked before Open, as ScreenSize answers from the real window afterwards.
    const Vec guessed = ScreenSize();
    Open();
    // A desktop that counts more pixels than points gives the field another size than was guessed.
    if (ScreenSize() != guessed) engine.bus.Send(Event_Application_Relayout);
  }
  if (!revealed_) SDL_ShowWindow(window_.get());
  revealed_ = true;

  // Made after the window is open and any relayout is sent, so it matches the real size.
  const View view(*this);
  // The factor of points over pixels turns the view's scale into points: a scale of 3 becomes 1.5
  // where the window has two pixels to a point.
  pointer_shapes_.Show(cursor(), system_cursors(), view.scale * SizeInPoints().x / view.screen.x,
                       engine.assets);
  renderer_->PrepareAhead();
  DrawChanges(engine, view);
  renderer_->BeginAhead();
}

void Window::DrawChanges(Engine& engine, const View& view) {
  // Nothing that the list is made of has changed: the frame would look like the last one. A
  // script's game makes the list all the same, to find a change that was not marked.
  const DrawStamp stamp = StampOf(engine);
  const bool unchanged = stamp == shown_stamp_ && view == shown_view_;
  // If the renderer left something out last time, even an unchanged frame has to be drawn again to
  // complete it.
  if (unchanged && !engine.test_mode && !renderer_->left_some_out()) {
    CountFrame(shown_items_.size());
    return;
  }
  // The list from an earlier frame is handed over so that its storage can be used again.
  std::vector<DrawItem> items = DrawList(engine, std::move(spare_items_));
  CountFrame(items.size());
  // Neither the stamp nor the view changed, so the list should be equal. Outside test mode this is
  // reached only when the renderer had left something out.
  if (unchanged && items != shown_items_) {
    engine.trace.Error("the objects changed their looks without marking it");
  }
  if (view == shown_view_ && items == shown_items_ && !renderer_->left_some_out()) {
    spare_items_ = std::move(items);
    // The stamp changed but the list did not. Keeping the new stamp lets the next frame leave at
    // the first test, without making a list.
    shown_stamp_ = stamp;
    return;
  }
  // A script may not ask for another frame for a long time.
  using enum Renderer::Wait;
  renderer_->Draw(items, view, engine.test_mode ? kForAll : kNotForFaint);
  // Has to follow Draw, which still reads `items`. The new list becomes the shown one, and the old
  // one becomes the spare.
  spare_items_ = std::exchange(shown_items_, std::move(items));
  shown_view_ = view;
  shown_stamp_ = stamp;
}

}  // namespace ashenveil
