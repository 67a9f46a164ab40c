// Draws one of the game's SVG pictures as a square PNG of the given size, with the same renderer
// the game draws its art with, so that the desktop icons are the game's own emblem at every size.
//   tarnwick_render_icon IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "%s: no size in pixels: %s\n", argv[0], argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "%s: not a drawing: %s: %s\n", argv[0], argv[1], IMG_GetError());
        return 1;
    }
    // A picture that is not square comes out at its own proportions; a desktop icon must not.
    const bool square = picture->w == size && picture->h == size;
    const int saved = square ? IMG_SavePNG(picture, argv[3]) : -1;
    SDL_FreeSurface(picture);
    if (!square) {
        std::fprintf(stderr, "%s: %s is not square\n", argv[0], argv[1]);
        return 1;
    }
    if (saved != 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
