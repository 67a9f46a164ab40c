#include "backends/sdl/SdlApp.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "backends/sdl/RememberedFont.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlPainter.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

SdlApp::SdlApp(Context& context, SdlAppOptions options)
    : context_(context), options_(std::move(options)), input_(context) {
    context_.ProvideRef(platform_);
    platform_.vibrate = [this, told = false]() mutable {
        if (!told) {
            told = true;
            context_.Logger().Info("this device cannot vibrate; vibrations are left out");
        }
    };
    AudioMixer::Of(context_).SetContentDir(options_.contentDir);
}

SdlApp::~SdlApp() {
    painter_.reset();
    if (auto* mixer = context_.Service<AudioMixer>()) {
        mixer->SetDevice(nullptr);
    }
    audio_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void SdlApp::OpenFont() {
    std::string error;
    if (!options_.font.empty()) {
        if (!font_.Open(FontChoice{options_.font, 0}, error)) {
            throw Error(error);
        }
        return;
    }
    const DataFolder* folder = context_.Service<DataFolder>();
    std::string reason;
    if (folder) {
        if (auto remembered = RememberedFont::Recall(*folder, reason)) {
            if (font_.Open(*remembered, error)) {
                return;
            }
            reason = error;
        }
        if (!reason.empty()) {
            context_.Logger().Info(reason + ": looking for a font again");
        }
    }
    auto found = FontLocator::FindChinese(error);
    if (!found) {
        throw Error(error);
    }
    if (!font_.Open(*found, error)) {
        throw Error(error);
    }
    if (folder && !RememberedFont::Remember(*folder, *found, error)) {
        context_.Logger().Warning("the font found is not noted for the next start: " + error);
    }
}

void SdlApp::OpenOffscreen(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        throw Error(std::string("cannot make a picture to draw into: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        throw Error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    scaler_.Resize(width, height);
    painter_ =
        std::make_unique<SdlPainter>(renderer_, font_, options_.contentDir, context_.Logger());
    painter_->SetScaler(scaler_);
}

void SdlApp::DrawOffscreen() {
    UiLayout::Apply(context_);
    painter_->DrawFrame(context_);
    SDL_RenderPresent(renderer_);
}

bool SdlApp::SavePng(const std::string& file, std::string& error) {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write the screenshot " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

int SdlApp::LabelRebuilds() const {
    return painter_ ? painter_->TextRebuilds() : 0;
}

int SdlApp::Screenshot() {
    OpenOffscreen(options_.width, options_.height);
    // Virtual time with a fixed step, so a screenshot is the same on every machine.
    constexpr double STEP = 1.0 / 60;
    double now = 0;
    context_.Frame(now);
    if (options_.afterScreenshotFrame) {
        options_.afterScreenshotFrame(now);
    }
    while (now + 1e-9 < options_.after) {
        now += STEP;
        context_.Frame(now);
        if (options_.afterScreenshotFrame) {
            options_.afterScreenshotFrame(now);
        }
    }
    DrawOffscreen();
    std::string error;
    if (!SavePng(options_.screenshot, error)) {
        throw Error(error);
    }
    context_.SendApplicationQuit();
    return 0;
}

int SdlApp::Run() {
    // The font may have been opened already to report a missing one before the scene loads.
    if (!font_.IsOpen()) {
        OpenFont();
    }
    if (!options_.screenshot.empty()) {
        return Screenshot();
    }
    return RunWindow();
}

bool SdlApp::PointerToReference(float windowX, float windowY, float& x, float& y) const {
    // Events come in window points; on a high-DPI screen the drawing has more pixels than that.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return scaler_.ToReference(windowX * ow / ww, windowY * oh / wh, x, y);
}

void SdlApp::Pause(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        if (paused) {
            input_.Cancel();
        }
        context_.SendApplicationPause(paused);
    }
}

void SdlApp::HandleEvent(const SDL_Event& event, bool& quit) {
    float x = 0, y = 0;
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Pause(false);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    input_.Cancel();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                PointerToReference(event.button.x, event.button.y, x, y)) {
                input_.PointerDown(x, y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                PointerToReference(event.motion.x, event.motion.y, x, y);
                input_.PointerMove(x, y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                PointerToReference(event.button.x, event.button.y, x, y);
                input_.PointerUp(x, y);
            }
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            if (PointerToReference(static_cast<float>(mx), static_cast<float>(my), x, y)) {
                input_.Wheel(x, y, static_cast<float>(-event.wheel.y));
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ow = 1, oh = 1;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            scaler_.ToReference(event.tfinger.x * ow, event.tfinger.y * oh, x, y);
            if (event.type == SDL_FINGERDOWN) {
                input_.PointerDown(x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                input_.PointerMove(x, y);
            } else {
                input_.PointerUp(x, y);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                if (Scene* scene = context_.ActiveScene()) {
                    platform_.PressBackKey(scene->Root());
                }
            } else if (!event.key.repeat && event.key.keysym.sym == SDLK_BACKQUOTE) {
                if (Scene* scene = context_.ActiveScene()) {
                    platform_.PressDebugKey(scene->Root());
                }
            }
            break;
        default:
            break;
    }
}

int SdlApp::RunWindow() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
    }
    videoStarted_ = true;
    audio_ = std::make_unique<SdlAudioDevice>(context_.Logger());
    if (audio_->Open()) {
        AudioMixer::Of(context_).SetDevice(audio_.get());
    }
    window_ =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                         options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        context_.Logger().Info(std::string("no GPU renderer (") + SDL_GetError() +
                               "): drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        throw Error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    painter_ =
        std::make_unique<SdlPainter>(renderer_, font_, options_.contentDir, context_.Logger());
    // For the start-up benchmark: TARNWICK_FIRST_FRAME_EXIT=SCENE prints the monotonic clock
    // (ns) right after the first frame of that scene is presented, and ends the run.
    const char* timedScene = std::getenv("TARNWICK_FIRST_FRAME_EXIT");
    if (timedScene && !*timedScene) {
        timedScene = nullptr;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto now = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    };
    bool quit = false;
    while (!quit) {
        const double frameStart = now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            HandleEvent(event, quit);
        }
        if (quit) {
            break;
        }
        context_.Frame(frameStart);
        if (platform_.IsQuitRequested()) {
            break;
        }
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        scaler_.Resize(ow, oh);
        painter_->SetScaler(scaler_);
        UiLayout::Apply(context_);
        painter_->DrawFrame(context_);
        SDL_RenderPresent(renderer_);
        if (firstPresent_ < 0) {
            firstPresent_ = now();
        }
        if (timedScene) {
            const Scene* scene = context_.ActiveScene();
            if (scene && scene->Name() == timedScene) {
                timespec clock{};
                clock_gettime(CLOCK_MONOTONIC, &clock);
                std::printf("first-frame-ns %lld\n",
                            static_cast<long long>(clock.tv_sec) * 1000000000LL + clock.tv_nsec);
                std::fflush(stdout);
                break;
            }
        }
        // Minimised or in the background, a few frames a second are enough.
        const int rate = paused_ ? 5 : platform_.EffectiveFrameRate();
        const double budget = 1.0 / rate;
        // Pictures kept back because they were not in sight are loaded in the time left over.
        while (now() - frameStart < budget * 0.5 && painter_->LoadWaitingPicture()) {
        }
        const double spent = now() - frameStart;
        // While a scene loads in the background its steps follow each other without a pause.
        const auto* scenes = context_.Service<SceneManager>();
        if (spent < budget && !(scenes && scenes->IsLoading())) {
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
    context_.SendApplicationQuit();
    return 0;
}

}  // namespace Engine
