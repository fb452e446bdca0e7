#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/sdl/canvas.h"
#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

using SdlRenderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr Vec kBackdropSize{2049, 1152};  // of the wide field, as the bake paints it
// Spare ones are kept for the next room, but not beyond two in all: one more would stay in memory
// through every room switch, when the old room and the new one are both there already.
constexpr int kKeptBackdrops = 2;

SDL_BlendMode Blending(SDL_BlendFactor of_new, SDL_BlendFactor of_old) {
  return SDL_ComposeCustomBlendMode(of_new, of_old, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_FPoint Point(Vec at) { return {static_cast<float>(at.x), static_cast<float>(at.y)}; }

SDL_Color SdlColor(Pixel pixel) {
  return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
          static_cast<Uint8>(pixel), static_cast<Uint8>(pixel >> 24)};
}

class GpuCanvas : public Canvas {
 public:
  explicit GpuCanvas(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

  void Begin(int width, int height, double lift,
             const std::vector<PixelBox>& /*changes*/) override {
    DropSurplusBackdrops();
    lift_ = lift;
    if (lift == 0 || unbent_size_ != Vec{width, height}) unbent_.reset();
    if (lift != 0 && !unbent_) {
      unbent_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, width, height));
      unbent_size_ = {width, height};
    }
    SDL_SetRenderTarget(renderer_.get(), unbent_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }

  void Prepare(Bitmap& bitmap) override {
    if (!bitmap.texture) Make(bitmap);
    if (bitmap.texture && !bitmap.filled) Fill(bitmap);
  }
  bool IsPrepared(const Bitmap& bitmap) const override {
    return bitmap.texture != nullptr && bitmap.filled;
  }
  // A texture of a size that none spare has must be made, which takes as long as filling it.
  bool IsCostlyToBegin(const Bitmap& bitmap) const override {
    return !bitmap.texture && !HasSpareFor(bitmap);
  }
  void PrepareHalf(Bitmap& bitmap) override {
    if (!bitmap.texture) Make(bitmap);
  }
  bool IsHalfPrepared(const Bitmap& bitmap) const override {
    return bitmap.texture != nullptr && !bitmap.filled;
  }
  size_t PrepareSome(Bitmap& bitmap, size_t most_bytes) override {
    if (!bitmap.texture) Make(bitmap);
    if (!bitmap.texture || bitmap.filled) return 0;
    const size_t row = bitmap.width * sizeof(Pixel);
    const int rows =
        std::clamp(static_cast<int>(most_bytes / row), 1, bitmap.height - bitmap.rows_filled);
    FillRows(bitmap, rows);
    return rows * row;
  }

  void Draw(Bitmap& bitmap, const Quad& quad) override {
    Prepare(bitmap);
    if (!bitmap.texture) return;
    const auto& [left, top, right, bottom] = quad.clip;
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const auto source = quad.SourceCorners();
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < source.size(); ++i) {
      const Vec inside{SDL_clamp(source[i].x, 0, 1), SDL_clamp(source[i].y, 0, 1)};
      vertices[i] = {Point(quad.corners[i]), SdlColor(quad.tint), Point(inside)};
    }
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), bitmap.texture.get(), vertices, 4, kTriangles, 6);
  }

  void Finish() override {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    if (unbent_) BendMidTones();
    SDL_RenderPresent(renderer_.get());
  }

 private:
  static bool IsSpare(const std::shared_ptr<SDL_Texture>& texture) {
    return texture.use_count() == 1;
  }

  bool HasSpareFor(const Bitmap& bitmap) const {
    return bitmap.Size() == kBackdropSize && std::ranges::any_of(backdrops_, IsSpare);
  }

  // Most backdrops have one size, and a used texture is much quicker to fill than a new one.
  std::shared_ptr<SDL_Texture> TextureFor(const Bitmap& bitmap) {
    const bool is_backdrop = bitmap.Size() == kBackdropSize;
    const auto spare = std::ranges::find_if(backdrops_, IsSpare);
    if (is_backdrop && spare != backdrops_.end()) return *spare;
    // A place without a backdrop of that size has a large picture in its stead, and the spare
    // makes way for it.
    if (bitmap.IsBackdrop()) std::erase_if(backdrops_, IsSpare);
    std::shared_ptr<SDL_Texture> texture =
        Texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (texture && is_backdrop) backdrops_.push_back(texture);
    return texture;
  }

  void DropSurplusBackdrops() {
    auto surplus = std::ssize(backdrops_) - kKeptBackdrops;
    std::erase_if(backdrops_,
                  [&surplus](const auto& texture) { return IsSpare(texture) && surplus-- > 0; });
  }

  void Make(Bitmap& bitmap) {
    bitmap.texture = TextureFor(bitmap);
    bitmap.filled = false;
    bitmap.rows_filled = 0;
  }

  void Fill(Bitmap& bitmap) { FillRows(bitmap, bitmap.height - bitmap.rows_filled); }

  // The next rows, below those filled already. A spare texture still shows its last picture below
  // them, so it is not drawn until it is full.
  void FillRows(Bitmap& bitmap, int rows) {
    SDL_Texture* texture = bitmap.texture.get();
    const SDL_Rect band{0, bitmap.rows_filled, bitmap.width, rows};
    SDL_UpdateTexture(texture, &band, bitmap.Row(bitmap.rows_filled),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
    bitmap.rows_filled += rows;
    if (bitmap.rows_filled < bitmap.height) return;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture,
                            Blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    bitmap.filled = true;
    bitmap.pixels = std::vector<Pixel>();
  }

  // Many desktops ignore a window's gamma ramp, so the frame is blended with itself instead.
  void BendMidTones() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    CopyUnbent(SDL_BLENDMODE_NONE, 1);
    CopyUnbent(lift_ > 0 ? Blending(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE)
                         : Blending(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
               std::abs(lift_));
  }

  void CopyUnbent(SDL_BlendMode mode, double strength) {
    const auto share = static_cast<Uint8>(strength * 255);
    SDL_SetTextureBlendMode(unbent_.get(), mode);
    SDL_SetTextureColorMod(unbent_.get(), share, share, share);
    SDL_SetTextureAlphaMod(unbent_.get(), share);
    SDL_RenderCopy(renderer_.get(), unbent_.get(), nullptr, nullptr);
  }

  SdlRenderer renderer_;
  std::vector<std::shared_ptr<SDL_Texture>> backdrops_;
  Texture unbent_;  // holds the frame while there is a lift to apply
  Vec unbent_size_;
  double lift_ = 0;
};

class SurfaceCanvas : public SoftCanvas {
 public:
  explicit SurfaceCanvas(SDL_Window* window) : window_(window) {}

  void Finish() override {
    SoftCanvas::Finish();
    const auto drawn = SurfaceOver(frame());
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    std::vector<SDL_Rect> changed;
    for (const PixelBox& box : changes_) {
      changed.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
    }
    // A window surface of a new size comes back blank, whatever was drawn on the last one.
    if (shown->w != frame().width || shown->h != frame().height)
      changed = {{0, 0, shown->w, shown->h}};
    // Where the window's pixels are laid out as the frame's, rows are copied as they are; SDL
    // would convert each pixel.
    const Uint32 format = shown->format->format;
    const bool alike = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
                       shown->w == frame().width && shown->h == frame().height &&
                       !SDL_MUSTLOCK(shown);
    for (SDL_Rect box : changed) {
      if (alike) {
        for (int row = box.y; row < box.y + box.h; ++row) {
          std::copy_n(frame().Row(row) + box.x, box.w,
                      reinterpret_cast<Pixel*>(static_cast<Uint8*>(shown->pixels) +
                                               static_cast<ptrdiff_t>(row) * shown->pitch) +
                          box.x);
        }
        continue;
      }
      SDL_Rect onto = box;
      SDL_BlitSurface(drawn.get(), &box, shown, &onto);
    }
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }

 private:
  SDL_Window* window_;
};

// A graphics driver without a card draws every frame whole, on all cores; the canvas in memory
// draws only what changed, on one. One that is told to fill no pixels, as the benchmark tells it
// in order to stand in for a card, costs little and stays.
bool DrawsInSoftware(const SDL_RendererInfo& info) {
  if (!std::string_view(info.name).starts_with("opengl") || SDL_getenv("LP_NO_RAST")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view drawer(reinterpret_cast<const char*>(name));
  return drawer.find("llvmpipe") != drawer.npos || drawer.find("softpipe") != drawer.npos ||
         drawer.find("Software Rasterizer") != drawer.npos;
}

}  // namespace

std::unique_ptr<Canvas> CanvasOf(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlRenderer renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  SDL_RendererInfo info{};
  if (renderer) SDL_GetRendererInfo(renderer.get(), &info);
  if (info.flags & SDL_RENDERER_ACCELERATED && !DrawsInSoftware(info))
    return std::make_unique<GpuCanvas>(std::move(renderer));
  renderer.reset();
  // Else SDL would show the window's pixels through that same graphics driver, on all cores.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SurfaceCanvas>(window);
}

}  // namespace ashenveil
