// The yardstick for the game's launch: the least that a program must do to show one picture.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1680, 945, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return EXIT_FAILURE;
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_Quit();
  return EXIT_SUCCESS;
}
