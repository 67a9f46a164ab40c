/*
 * Registers the UI and audio types, loads the gallery scene, starts it and builds an SdlApp on the
 * same context, while error lines from the log are gathered for the tests. A failed load returns
 * early and leaves its reasons in loadErrors, with app still null, so a test checks ok before it
 * touches app.
 */
#pragma once
// The widget gallery scene of the content folder, loaded into a test context and drawn offscreen
// by the window back end.
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/SdlApp.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/RegisterUi.h"

namespace SdlTests {

struct Gallery {
    Gallery() {
        context.Logger().SetEchoToStandardError(false);
        context.Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.message);
            }
        });
        Engine::RegisterUi(context.Types());
        Engine::RegisterAudio(context.Types());
        Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
        auto loaded = loader.Load("scenes/gallery.jsonc");
        ok = loaded.Ok();
        if (!ok) {
            loadErrors = Engine::Describe(loaded.errors);
            return;
        }
        context.SetActiveScene(std::move(loaded.scene));
        context.ActiveScene()->Start();
        Engine::SdlAppOptions options;
        options.contentDir = TARNWICK_CONTENT_DIR;
        app = std::make_unique<Engine::SdlApp>(context, options);
    }
    // Declared before app, which is built on it, so that app is destroyed first.
    Engine::Context context;
    std::unique_ptr<Engine::SdlApp> app;
    std::vector<std::string> errors;
    std::string loadErrors;
    bool ok = false;
};

}  // namespace SdlTests
