/*
 * Checks that an error event opens the error screen and puts its message behind a fixed prefix.
 * The handler listens while its object is active, and it goes on listening even when its screen
 * and label were never set.
 */
#include "core/ErrorHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

TEST(ErrorHandler, ShowsTheErrorScreenWithTheMessage) {
    TestSupport::TestScene t;
    auto* handler = t.Add<TarnwickGame::ErrorHandler>("Errors");
    handler->errorcontainer = t.Object("Errors/Screen");
    handler->errortext = t.Add<Engine::Text>("Errors/Screen/Label");
    handler->errorcontainer->SetActive(false);
    t.Start();
    // The payload is an explicit std::string, and its Chinese text must reach the label with its
    // bytes unchanged.
    t.Bus().Raise("errorOccurred", std::string("存档无法读取"));
    EXPECT_TRUE(handler->errorcontainer->ActiveSelf());
    EXPECT_EQ(handler->errortext->GetText(), "Error :/ --- 存档无法读取");
}

TEST(ErrorHandler, HearsNothingWhileHidden) {
    TestSupport::TestScene t;
    auto* handler = t.Add<TarnwickGame::ErrorHandler>("Errors");
    handler->errorcontainer = t.Object("Screen");
    handler->errortext = t.Add<Engine::Text>("Screen/Label");
    t.Start();
    t.Object("Errors")->SetActive(false);
    EXPECT_FALSE(t.Bus().HasListeners("errorOccurred"));
}

TEST(ErrorHandler, MissingSettingsAreLoggedAndAnErrorIsStillHeard) {
    TestSupport::TestScene t;
    t.Add<TarnwickGame::ErrorHandler>("Errors");
    t.Start();
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{"Errors is missing errorcontainer",
                                                    "Errors is missing errortext"}));
    // Both fields are null here, so the handler has to take the event without touching them.
    EXPECT_NO_THROW(t.Bus().Raise("errorOccurred", std::string("x")));
}

}  // namespace
