/* A bare SDL2 window on the same framebuffer path as the layer's windows: the same place and
 * client size as the demo's, filled with the form's face colour and presented, then an event
 * loop until SDL_QUIT (which SIGTERM sends). Nothing else is set up, so its start is the floor
 * that SDL's own start-up gives.
 *
 *   baresdl WIDTH HEIGHT
 *
 * With BARESDL_TRACE=1 it prints CLOCK_MONOTONIC in milliseconds at main, after SDL_Init and
 * after the first present, on standard error. */

#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void Trace(const char* step) {
  static int on = -1;
  if (on < 0) on = getenv("BARESDL_TRACE") != NULL;
  if (!on) return;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  fprintf(stderr, "baresdl: %s at clock %.3f ms\n", step, t.tv_sec * 1e3 + t.tv_nsec / 1e6);
}

static void Paint(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  if (!s) return;
  SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 0xF0, 0xF0, 0xF0));
  SDL_UpdateWindowSurface(w);
}

int main(int argc, char** argv) {
  const int width = argc > 2 ? atoi(argv[1]) : 458;
  const int height = argc > 2 ? atoi(argv[2]) : 432;
  Trace("main");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  Trace("SDL initialised");
  SDL_Window* w = SDL_CreateWindow("bare SDL2", 424, 288, width, height, 0);
  if (!w) return 1;
  Paint(w);
  Trace("first present");
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(w);
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
