// The floor for start-up: a bare SDL2 program that finds the same font with fontconfig, opens
// it from memory at the same size, draws one line into a 540 x 960 picture with the software
// renderer and saves it. With --once it does that one time and ends; with --first-frame it opens
// the game's window instead (540 x 960, resizable, high-DPI aware, the GPU renderer or else the
// software one), draws the line, presents it and prints the monotonic clock in ns, as the game does
// with TARNWICK_FIRST_FRAME_EXIT (bench/startup.sh times both as whole processes). Otherwise it
// measures the offscreen work in-process.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "backends/sdl/FontLocator.h"
#include "backends/sdl/MappedFile.h"

static bool DrawOneLine(const char* output) {
    std::string error;
    auto font = Engine::FontLocator::FindChinese(error);
    Engine::MappedFile file;
    if (!font || !file.Open(font->path, error)) {
        return false;
    }
    TTF_Init();
    TTF_Font* ttf = TTF_OpenFontIndexRW(
        SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size())), 1, 30, font->faceIndex);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 232, 228, 218, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(ttf, "Tarnwick 部件一览", SDL_Color{30, 42, 34, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Rect at{20, 20, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    const bool ok = !output || IMG_SavePNG(surface, output) == 0;
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_CloseFont(ttf);
    TTF_Quit();
    return ok;
}

static bool PresentOneLineInWindow() {
    std::string error;
    auto font = Engine::FontLocator::FindChinese(error);
    Engine::MappedFile file;
    if (!font || !file.Open(font->path, error) || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return false;
    }
    TTF_Init();
    TTF_Font* ttf = TTF_OpenFontIndexRW(
        SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size())), 1, 30, font->faceIndex);
    SDL_Window* window =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!ttf || !window) {
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 232, 228, 218, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(ttf, "Tarnwick 部件一览", SDL_Color{30, 42, 34, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Rect at{20, 20, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    timespec clock{};
    clock_gettime(CLOCK_MONOTONIC, &clock);
    std::printf("first-frame-ns %lld\n",
                static_cast<long long>(clock.tv_sec) * 1000000000LL + clock.tv_nsec);
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_CloseFont(ttf);
    TTF_Quit();
    SDL_Quit();
    return true;
}

static void BareStartWork(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawOneLine(nullptr));
    }
}
BENCHMARK(BareStartWork)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) {
        return DrawOneLine(argv[2]) ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0) {
        return PresentOneLineInWindow() ? 0 : 1;
    }
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
