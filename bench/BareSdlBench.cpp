// The floor for start-up: a bare SDL2 program that finds the same font with fontconfig, opens
// it from memory at the same size, draws one line into a 540 x 960 picture with the software
// renderer and saves it. With --once it does that one time and ends (bench/startup.sh times it
// as a whole process); otherwise it measures the same work in-process.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstring>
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
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
