#include "backends/sdl/SdlApp.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "backends/sdl/PictureCache.h"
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
    : context_(context), options_(std::move(options)), input_(context), keyboard_(context) {
    context_.ProvideRef(platform_);
    platform_.vibrate = [this, told = false]() mutable {
        if (!told) {
            told = true;
            context_.Logger().Info("this device cannot vibrate; vibrations are left out");
        }
    };
    platform_.openUrl = [this](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            context_.Logger().Warning("cannot open " + url + ": " + SDL_GetError());
        }
    };
    AudioMixer::Of(context_).SetContentDir(options_.contentDir);
    // A window's first frame is drawn from the pictures kept by the start before, read while the
    // start goes on.
    if (const auto* folder = context_.Service<DataFolder>();
        options_.screenshot.empty() && folder && !folder->IsThrowaway()) {
        pictureCache_ = std::make_unique<PictureCache>(folder->Root());
        pictureCache_->LoadInBackground();
    }
}

SdlApp::~SdlApp() {
    if (fontOpening_.joinable()) {
        fontOpening_.join();
    }
    // The scenes may outlive the window (the context goes last); what they disable from then on
    // finds no platform rather than this one's freed parts.
    if (context_.Service<Platform>() == &platform_) {
        context_.Withdraw<Platform>();
    }
    if (options_.endsProcess && window_) {
        SDL_HideWindow(window_);
        // Kept reachable, never freed: the end of the process frees it all at once.
        static auto* const kept = new std::vector<std::unique_ptr<SdlPainter>>;
        kept->push_back(std::move(painter_));
        window_ = nullptr;
        renderer_ = nullptr;
        videoStarted_ = false;
    }
    painter_.reset();
    if (auto* mixer = context_.Service<AudioMixer>()) {
        mixer->SetDevice(nullptr);
    }
    if (audio_ && options_.endsProcess) {
        // The window ends the process: SDL's audio threads end with it, unwaited for.
        audio_->LetGo();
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
    OpenFoundFont(folder);
}

void SdlApp::StartOpeningFont() {
    const DataFolder* folder = context_.Service<DataFolder>();
    std::string reason;
    const auto remembered =
        options_.font.empty() && folder ? RememberedFont::Recall(*folder, reason) : std::nullopt;
    if (!remembered) {
        OpenFont();
        return;
    }
    // Worked out here, where the font library starts, before the thread uses it.
    openingIdentity_ = SdlFont::IdentityOf(*remembered);
    if (options_.screenshot.empty() && PictureCache::IsKeptIn(folder->Root())) {
        // The window's first labels are most likely in the picture cache: the font is opened
        // when a label is not, or after the first frame, rather than during the start.
        deferredFont_ = *remembered;
        return;
    }
    try {
        fontOpening_ = std::thread([this, choice = *remembered] {
            fontOpened_ = font_.Open(choice, fontError_);
            // An error SDL noted on this thread is kept in the thread's own storage, which SDL
            // frees only for threads it started itself.
            SDL_TLSCleanup();
        });
    } catch (const std::exception&) {
        OpenFont();
    }
}

void SdlApp::FinishOpeningFont() {
    if (deferredFont_) {
        const FontChoice choice = *std::exchange(deferredFont_, std::nullopt);
        std::string error;
        if (!font_.Open(choice, error)) {
            context_.Logger().Info(error + ": looking for a font again");
            OpenFoundFont(context_.Service<DataFolder>());
        }
        return;
    }
    if (!fontOpening_.joinable()) {
        return;
    }
    fontOpening_.join();
    if (!fontOpened_) {
        context_.Logger().Info(fontError_ + ": looking for a font again");
        OpenFoundFont(context_.Service<DataFolder>());
    }
}

void SdlApp::OpenFoundFont(const DataFolder* folder) {
    std::string error;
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
    keyboard_.SetHintsAlways(platform_.alwaysShowNumberHints);
    keyboard_.Refresh();
    DrawOffscreen();
    std::string error;
    if (!SavePng(options_.screenshot, error)) {
        throw Error(error);
    }
    context_.SendApplicationQuit();
    return 0;
}

int SdlApp::Run() {
    // The font may have been opened already to report a missing one before the scene loads, or
    // be opening still.
    if (!fontOpening_.joinable() && !deferredFont_ && !font_.IsOpen()) {
        OpenFont();
    }
    if (!options_.screenshot.empty()) {
        FinishOpeningFont();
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
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            pacer_.MustRedraw();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    pacer_.MustRedraw();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // An Alt held as the focus went (to another window) is never let go here.
                    keyboard_.HoldHintKey(false);
                    Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    pacer_.MustRedraw();
                    Pause(false);
                    break;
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
                keyboard_.PointerUsed();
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
                keyboard_.PointerUsed();
                input_.PointerDown(x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                input_.PointerMove(x, y);
            } else {
                input_.PointerUp(x, y);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

namespace {

// The keys of the keyboard's play, by the names KeyboardFocus knows them by.
const char* KeyName(const SDL_Keysym& key) {
    static const char* const DIGITS[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    switch (key.sym) {
        case SDLK_TAB:
            return (key.mod & KMOD_SHIFT) ? "Shift+Tab" : "Tab";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Enter";
        case SDLK_SPACE:
            return "Space";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_PAGEDOWN:
            return "PageDown";
        default:
            break;
    }
    if (key.sym >= SDLK_1 && key.sym <= SDLK_9) {
        return DIGITS[key.sym - SDLK_1];
    }
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) {
        return DIGITS[key.sym - SDLK_KP_1];
    }
    return nullptr;
}

}  // namespace

void SdlApp::HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    // Alt held shows which number key presses which button.
    if (sym == SDLK_LALT || sym == SDLK_RALT) {
        keyboard_.HoldHintKey(key.type == SDL_KEYDOWN);
        return;
    }
    if (key.type != SDL_KEYDOWN) {
        return;
    }
    const char* name = KeyName(key.keysym);
    // Moving may repeat while the key is held; a press happens once per press.
    const bool moves = sym == SDLK_TAB || sym == SDLK_UP || sym == SDLK_DOWN || sym == SDLK_LEFT ||
                       sym == SDLK_RIGHT || sym == SDLK_PAGEUP || sym == SDLK_PAGEDOWN;
    if (name && (moves || !key.repeat) && !(key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        keyboard_.PressKey(name);
        return;
    }
    if (key.repeat) {
        return;
    }
    if (sym == SDLK_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        if (Scene* scene = context_.ActiveScene()) {
            platform_.PressBackKey(scene->Root());
        }
    } else if (sym == SDLK_BACKQUOTE) {
        if (Scene* scene = context_.ActiveScene()) {
            platform_.PressDebugKey(scene->Root());
        }
    }
}

double SdlApp::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlApp::WaitEvent(SDL_Event& event, double seconds) {
    if (driverPolls_) {
        // Nothing comes from such a driver but a quit asked for by a signal: sleeps of 10 ms
        // notice it soon enough, and cost little next to SDL's own polling every millisecond.
        constexpr double STEP = 0.01;
        const double end = Now() + seconds;
        for (;;) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
                return true;
            }
            const double left = end - Now();
            if (left <= 0) {
                return false;
            }
            // One sleep rather than SDL_Delay, which sleeps on through a signal: the quit that
            // SDL's handler of the signal posts is then seen at once, not up to a step later.
            const double step = std::ceil(std::min(left, STEP) * 1000) / 1000;
            timespec nap{0, static_cast<long>(step * 1e9)};
            ::nanosleep(&nap, nullptr);
        }
    }
    if (std::isinf(seconds)) {
        return SDL_WaitEvent(&event) == 1;
    }
    // Rounded up, so that a timer is never woken for a moment too early.
    const int ms = static_cast<int>(std::min(std::ceil(seconds * 1000), 1e9));
    return SDL_WaitEventTimeout(&event, std::max(ms, 1)) == 1;
}

bool SdlApp::WaitForFrame(double until, double paced, bool& quit) {
    bool input = false;
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event)) {
            HandleEvent(event, quit);
            input = true;
        }
        if (quit) {
            return input;
        }
        // Input is answered at the frame rate; with none, the frame waits for its timer.
        const double due = input ? std::min(until, paced) : until;
        const double left = due - Now();
        if (left <= 0) {
            return input;
        }
        if (WaitEvent(event, left)) {
            HandleEvent(event, quit);
            input = true;
        }
    }
}

void SdlApp::StartVideo() {
    if (videoStarted_) {
        return;
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
    }
    videoStarted_ = true;
}

int SdlApp::RunWindow() {
    StartVideo();
    const char* driver = SDL_GetCurrentVideoDriver();
    driverPolls_ =
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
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
    if (pictureCache_) {
        labelsLookedUpIn_ = FontPending() ? openingIdentity_ : font_.Identity();
        painter_->UsePictureCache(pictureCache_.get(), labelsLookedUpIn_);
    }
    if (pictureCache_ && FontPending()) {
        painter_->SetFontNeeded([this] { FinishOpeningFont(); });
    } else {
        FinishOpeningFont();
    }
    // The sound device is the mixer's from the start: a sound asked for before it has opened
    // waits for the open rather than go unheard.
    audio_ = std::make_unique<SdlAudioDevice>(context_.Logger());
    AudioMixer::Of(context_).SetDevice(audio_.get());
    bool audioOpening = false;
    // For the start-up benchmark: TARNWICK_FIRST_FRAME_EXIT=SCENE prints the monotonic clock
    // (ns) right after the first frame of that scene is presented, and ends the run.
    const char* timedScene = std::getenv("TARNWICK_FIRST_FRAME_EXIT");
    if (timedScene && !*timedScene) {
        timedScene = nullptr;
    }
    clockStart_ = SDL_GetPerformanceCounter();
    int outputWidth = 0, outputHeight = 0;
    double nextFrame = 0;
    double paced = 0;
    bool quit = false;
    while (!quit) {
        const bool input = WaitForFrame(nextFrame, paced, quit);
        if (quit) {
            break;
        }
        const double frameStart = Now();
        const std::uint64_t raisedBefore = context_.Bus().RaiseCount();
        context_.Frame(frameStart);
        ++framesRun_;
        if (platform_.IsQuitRequested()) {
            break;
        }
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        if (ow != outputWidth || oh != outputHeight) {
            outputWidth = ow;
            outputHeight = oh;
            pacer_.MustRedraw();
        }
        scaler_.Resize(ow, oh);
        painter_->SetScaler(scaler_);
        keyboard_.SetHintsAlways(platform_.alwaysShowNumberHints);
        keyboard_.Refresh();
        UiLayout::Apply(context_);
        const bool presented = pacer_.ShouldPresent(signature_.Of(context_));
        if (presented) {
            painter_->DrawFrame(context_);
            SDL_RenderPresent(renderer_);
            ++framesPresented_;
            if (firstPresent_ < 0) {
                firstPresent_ = Now();
            }
        }
        if (timedScene && firstPresent_ >= 0) {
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
        if (firstPresent_ >= 0 && !audioOpening) {
            // What the start held back to show its first picture sooner goes to disk now.
            if (const auto* folder = context_.Service<DataFolder>()) {
                for (const std::string& error : folder->ReleaseHeldWrites()) {
                    context_.Logger().Error(error);
                }
            }
            KeepFirstFramePictures();
            SettleFont();
            audioOpening = true;
            audio_->OpenInBackground();
        }
        if (audio_->OpeningEnded()) {
            audio_->Settle();
        }
        // Minimised or in the background, a few frames a second are enough.
        const int rate = paused_ ? 5 : platform_.EffectiveFrameRate();
        const double budget = 1.0 / rate;
        // Pictures kept back because they were not in sight are loaded in the time left over.
        while (Now() - frameStart < budget * 0.5 && painter_->LoadWaitingPicture()) {
        }
        // While a scene loads in the background its steps follow each other without a pause.
        const auto* scenes = context_.Service<SceneManager>();
        const bool loading = scenes && scenes->IsLoading();
        const bool busy = input || presented || loading || painter_->HasWaitingPictures() ||
                          context_.Bus().RaiseCount() != raisedBefore;
        paced = loading ? frameStart : frameStart + budget;
        nextFrame =
            loading ? frameStart
                    : pacer_.NextFrameAt({frameStart, budget, busy, context_.NextFrameWanted()});
    }
    // A run ended at its first frame still keeps that frame's pictures.
    if (firstPresent_ >= 0) {
        KeepFirstFramePictures();
    }
    context_.SendApplicationQuit();
    return 0;
}

void SdlApp::SettleFont() {
    FinishOpeningFont();
    painter_->SetFontNeeded(nullptr);
    // Labels the cache gave as drawn in a font that then failed to open are drawn again in the
    // one found instead.
    if (pictureCache_ && font_.Identity() != labelsLookedUpIn_) {
        painter_->ForgetLabels();
        pacer_.MustRedraw();
    }
}

void SdlApp::KeepFirstFramePictures() {
    if (!pictureCache_ || !pictureCache_->IsRecording()) {
        return;
    }
    std::string error;
    if (!pictureCache_->Finish(error)) {
        context_.Logger().Warning(error);
    }
}

}  // namespace Engine
