// The gaming service: the connection holder's states and texts as the service signs the player
// in and out, the sign-in driver's outcomes, the leaderboards setting, the status widgets, and the
// local service that keeps its reports in the data folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "services/ConnectToGooglePlay.h"
#include "services/GamingService.h"
#include "services/GooglePlayHandler.h"
#include "services/LocalGamingService.h"
#include "services/ShowGooglePlayStatus.h"
#include "services/ShowIfStatusFailedToConnect.h"
#include "services/ToggleGooglePlaySetting.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// A service under the test's control: whether the player is signed in, and when (and how) a
// sign-in answers.
class FakeService : public GamingService {
public:
    bool signedIn = false;
    bool keepsSignedIn = false;  // a sign-out that the service has not done yet
    bool answersAtOnce = true;
    bool succeeds = true;
    // The callback of a sign-in under way, kept until Answer calls it.
    std::function<void(bool)> pending;
    int signIns = 0;

    bool IsAuthenticated() const override { return signedIn; }
    // With answersAtOnce the callback runs inside this call, before it returns. Otherwise the
    // sign-in stays open until the test calls Answer.
    void Authenticate(std::function<void(bool)> done) override {
        ++signIns;
        pending = std::move(done);
        if (answersAtOnce) {
            Answer();
        }
    }
    // Needs a sign-in under way, since calling an empty function throws. The signed-in state is
    // set before the callback runs, so that code called from there already sees the result.
    void Answer() {
        signedIn = succeeds;
        // Moved out first, so that a callback that starts another sign-in can store its own
        // without disturbing the one being run.
        auto done = std::move(pending);
        done(succeeds);
    }
    // With keepsSignedIn the player still counts as signed in after the call, which is how a slow
    // sign-out looks to the holder.
    void SignOut() override { signedIn = keepsSignedIn; }
    std::string UserName() const override { return "Ranger"; }
    std::string UserId() const override { return "r-1"; }
    // The reports are ignored and the callback is not called; these tests only look at signing in
    // and out.
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
    void ReportScore(const std::string&, long long) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
};

struct Online {
    // Puts the fake service, the player's slot, the status holder and the sign-in driver into one
    // started scene. Both arguments have to be applied before the start, because an automatic
    // sign-in is decided there.
    explicit Online(bool autoConnect = false, bool alreadySignedIn = false) {
        service = &static_cast<FakeService&>(
            scene.Ctx().Provide(std::unique_ptr<GamingService>(std::make_unique<FakeService>())));
        service->signedIn = alreadySignedIn;
        scene.UseDataFolder();
        profile = scene.Add<PlayerProfile>("Player");
        profile->tryAutoConnectToGamingService = autoConnect ? 1 : 0;
        profile->useOnlineGamingService = true;
        holder = scene.Add<GooglePlayHandler>("Online");
        driver = scene.Add<ConnectToGooglePlay>("Online");
        driver->googleplayHandler = holder;
        // Listening begins before the start, so that an event raised during it is heard too.
        scene.Bus().Listen(CONNECTED, this, &Online::Connected);
        scene.Bus().Listen(FAILED, this, &Online::Failed);
        scene.Bus().Listen(DISCONNECTED, this, &Online::Disconnected);
        scene.Start();
    }
    // The bus refers to this object, so it is taken off while the scene member still exists.
    ~Online() {
        scene.Bus().StopListening(CONNECTED, this, &Online::Connected);
        scene.Bus().StopListening(FAILED, this, &Online::Failed);
        scene.Bus().StopListening(DISCONNECTED, this, &Online::Disconnected);
    }
    static constexpr const char* CONNECTED = "ConnectedToGamingService";
    static constexpr const char* FAILED = "FailedToConnectToGamingService";
    static constexpr const char* DISCONNECTED = "DisconnectedGamingService";
    void Connected() { heard.emplace_back(CONNECTED); }
    void Failed() { heard.emplace_back(FAILED); }
    void Disconnected() { heard.emplace_back(DISCONNECTED); }

    TestSupport::TestScene scene;
    FakeService* service;
    PlayerProfile* profile;
    GooglePlayHandler* holder;
    ConnectToGooglePlay* driver;
    // The events heard, in order and with repeats, so a comparison also catches one raised twice.
    std::vector<std::string> heard;
};

// Statuses run from -1 to 5. The values just outside, -2 and 6, get the fallback text.
TEST(GamingService, EachStatusHasItsText) {
    const std::pair<int, const char*> cases[] = {
        {-1, "not initiated"},    {0, "not connected"}, {1, "connecting"}, {2, "connected OK"},
        {3, "failed to connect"}, {4, "logging out"},   {5, "logged out"}, {6, "(none)"},
        {-2, "(none)"},
    };
    for (const auto& [status, text] : cases) {
        EXPECT_EQ(GooglePlayHandler::StatusText(status), text) << status;
    }
}

TEST(GamingService, TheHolderFollowsWhatTheServiceReportsEachFrame) {
    // From each state: the service's answer one frame later.
    struct Case {
        int from;
        bool signedIn;
        int to;
    };
    // Signed in leads to 2 from each state listed except 4, which waits for the sign-out to
    // finish. Signed out leads from 2 and 4 to 5, while -1 and 3 stay as they are: a player who
    // never connected has not logged out.
    const Case cases[] = {
        {-1, true, 2},
        {0, true, 2},
        {1, true, 2},
        {3, true, 2},
        {5, true, 2},
        {-1, false, -1},
        {3, false, 3},
        {2, false, 5},
        {2, true, 2},
        {4, true, 4},  // still signed in: logging out
                       // goes on
        {4, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.signedIn ? " signed in" : " signed out"));
        Online o;
        o.profile->tryAutoConnectToGamingService = 0;
        // Set after the start, so that the single frame below begins from exactly this state.
        o.holder->connectionStatus = c.from;
        o.service->signedIn = c.signedIn;
        o.scene.RunFrames(1);
        EXPECT_EQ(o.holder->connectionStatus, c.to);
    }
}

TEST(GamingService, SigningInAnnouncesTheResultAndAFailureCancelsWithAWarning) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "succeeds" : "fails");
        Online o;
        o.service->succeeds = succeeds;
        o.driver->StartToConnect();
        o.scene.RunFrames(2);
        EXPECT_EQ(o.driver->state, ConnectToGooglePlay::STATE_IDLE);
        // The slot begins without automatic sign-in, so the success row also shows that it is
        // turned on, and the failure row that it stays off.
        EXPECT_EQ(o.holder->connectionStatus, succeeds ? 2 : 3);
        EXPECT_EQ(o.heard, std::vector<std::string>{succeeds ? "ConnectedToGamingService"
                                                             : "FailedToConnectToGamingService"});
        EXPECT_EQ(o.profile->GetTryAutoConnectingToGamingService(), succeeds)
            << "the slot signs in by itself next time only after a success";
        // Looks for the one text and does not count warnings, so others in the log do not matter.
        bool warned = false;
        for (const std::string& line : o.scene.Warnings()) {
            warned = warned || line.find("failed to connect") != std::string::npos;
        }
        EXPECT_EQ(warned, !succeeds);
    }
}

TEST(GamingService, ASignInThatAnswersLaterKeepsTheDriverWaiting) {
    Online o;
    o.service->answersAtOnce = false;
    o.driver->StartToConnect();
    o.scene.RunFrames(3);
    // Three frames without an answer change nothing: the driver does not give up or ask again by
    // itself here.
    EXPECT_EQ(o.driver->state, ConnectToGooglePlay::STATE_SIGNING_IN);
    EXPECT_EQ(o.holder->GetConnectionStatusText(), "connecting");
    o.service->Answer();
    // One frame is enough for the driver to pick up the answer and return to idle. The event is
    // heard once, so waiting raised nothing.
    o.scene.RunFrames(1);
    EXPECT_EQ(o.driver->state, ConnectToGooglePlay::STATE_IDLE);
    EXPECT_EQ(o.heard, std::vector<std::string>{"ConnectedToGamingService"});
}

TEST(GamingService, AnAutomaticSignInOfAPlayerSignedInAlreadyLeavesTheDriverIdle) {
    Online o(/*autoConnect=*/true, /*alreadySignedIn=*/true);
    // Checked without running a frame by hand: the start alone brings the holder to connected, and
    // the driver finds nothing left to do.
    EXPECT_EQ(o.driver->state, ConnectToGooglePlay::STATE_IDLE);
    EXPECT_EQ(o.service->signIns, 0);
    EXPECT_EQ(o.holder->connectionStatus, 2) << "turned connected on its first frame";
}

TEST(GamingService, SigningOutWhileTheServiceKeepsThePlayerLeavesTheStatusAtLoggingOut) {
    // Automatic sign-in is on and the player is not signed in, so the start sets off the sign-in
    // by itself; two frames later the status is connected.
    Online o(true, false);
    o.scene.RunFrames(2);
    ASSERT_TRUE(o.holder->GetConnectionStatusOK());
    EXPECT_EQ(o.holder->GetConnectedUserName(), "Ranger");
    // The service accepts the sign-out but goes on reporting the player as signed in. The holder
    // stays at 4 for as long as that lasts and reaches 5 one frame after the report changes.
    o.service->keepsSignedIn = true;
    o.driver->Disconnect();
    o.scene.RunFrames(3);
    EXPECT_EQ(o.holder->GetConnectionStatusText(), "logging out");
    o.service->signedIn = false;
    o.scene.RunFrames(1);
    EXPECT_EQ(o.holder->GetConnectionStatusText(), "logged out");
    EXPECT_EQ(o.holder->GetConnectedUserName(), "Player");
    EXPECT_EQ(o.holder->GetConnectedUserId(), "noId");
    EXPECT_EQ(o.heard.back(), "DisconnectedGamingService");
}

TEST(GamingService, TheStatusLabelAndTheSignInCornerFollowTheSlotsChoice) {
    Online o;
    // Inactive while the widgets get their references, then switched on when they are complete.
    o.scene.Object("Menu")->SetActive(false);
    auto* label = o.scene.Add<Engine::Text>("Menu/Status");
    auto* status = o.scene.Add<ShowGooglePlayStatus>("Menu/Status");
    status->googleplay = o.holder;
    status->googleplayStatus = label;
    auto* corner = o.scene.Add<ShowIfStatusFailedToConnect>("Menu");
    corner->buttonGO = o.scene.Object("Menu/Corner/SignIn");
    corner->loginContainer = o.scene.Object("Menu/Corner");
    o.scene.Object("Menu")->SetActive(true);
    // The corner finds no holder (none on its own object, no gaming service handler): only the
    // container follows the slot.
    o.scene.RunFrames(1);
    EXPECT_EQ(label->GetText(), "ONLINE STATUS: not initiated");
    EXPECT_TRUE(corner->loginContainer->ActiveSelf());
    o.profile->useOnlineGamingService = false;
    // With online play off for the slot, even a request to connect leaves the label as it was,
    // while the container is hidden within these two frames.
    o.driver->StartToConnect();
    o.scene.RunFrames(2);
    EXPECT_EQ(label->GetText(), "ONLINE STATUS: not initiated") << "keeps its last text";
    EXPECT_FALSE(corner->loginContainer->ActiveSelf());
}

TEST(GamingService, TheLeaderboardsSettingReadsEnabledWhenMissingAndAToggleStoresZero) {
    TestSupport::TestScene scene;
    scene.UseDataFolder();
    auto* setting = scene.Add<ToggleGooglePlaySetting>("Setting");
    int toggled = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&toggled};
    scene.Bus().Listen(ToggleGooglePlaySetting::TOGGLED_EVENT, &counter, &Counter::On);
    scene.Start();
    // A missing value counts as enabled without being written. The first toggle therefore goes to
    // 0, and the second back to enabled, with one event for each.
    EXPECT_TRUE(setting->GetLeaderboardIsEnabled());
    EXPECT_FALSE(setting->HasSetting()) << "a look stores nothing";
    EXPECT_EQ(setting->GetSettingText(), "ON (online leaderboards enabled)");
    setting->ToggleSetting();
    EXPECT_EQ(scene.GetPrefs().GetInt("settings_online_googleplay"), 0);
    EXPECT_EQ(setting->GetSettingText(), "OFF (online leaderboards are disabled)");
    setting->ToggleSetting();
    EXPECT_TRUE(setting->GetLeaderboardIsEnabled());
    EXPECT_EQ(toggled, 2);
    // The counter is destroyed before the scene, so the bus must let go of it here.
    scene.Bus().StopListening(ToggleGooglePlaySetting::TOGGLED_EVENT, &counter, &Counter::On);
}

// The desktop's service: what it was told survives the next sign-in, in the data folder.
TEST(LocalGamingService, KeepsReportsOnlyWhileSignedInAndFindsThemAtTheNextSignIn) {
    TestSupport::TestScene scene;
    Engine::DataFolder& folder = scene.UseDataFolder();
    {
        // The inner block ends this service before the next one is made, so what the second finds
        // can only have come from the data folder.
        LocalGamingService service(&folder, nullptr, nullptr);
        service.ReportProgress("achievement_ouch", 100, {});
        EXPECT_TRUE(service.UnlockedAchievements().empty()) << "not signed in";
        bool signedIn = false;
        service.Authenticate([&](bool ok) { signedIn = ok; });
        ASSERT_TRUE(signedIn);
        EXPECT_EQ(service.UserName(), LocalGamingService::USER_NAME);
        service.ReportProgress("achievement_ouch", 100, {});
        service.ReportProgress("achievement_tinder", 50, {});  // not unlocked yet
        // Twelve scores are reported and the list keeps SCORES_KEPT of them. The range left, 3 to
        // 12, is ten long, so 1 and 2 were dropped.
        for (int score = 1; score <= 12; ++score) {
            service.ReportScore("leaderboard_miles_traveled_extreme", score);
        }
    }
    LocalGamingService again(&folder, nullptr, nullptr);
    // Signing in is what loads the stored account. An empty callback is accepted.
    again.Authenticate({});
    EXPECT_EQ(again.UnlockedAchievements(), std::set<std::string>{"achievement_ouch"});
    const auto& scores = again.Scores().at("leaderboard_miles_traveled_extreme");
    ASSERT_EQ(scores.size(), LocalGamingService::SCORES_KEPT);
    EXPECT_EQ(scores.front(), 3);
    EXPECT_EQ(scores.back(), 12);
}

TEST(LocalGamingService, ADamagedAccountFileStartsEmptyWithAWarning) {
    TestSupport::TestScene scene;
    Engine::DataFolder& folder = scene.UseDataFolder();
    // JSON cut off inside the array, as a write broken off half way would leave it.
    folder.Write(LocalGamingService::ACCOUNT_FILE, "{\"achievements\": [1, 2");
    // This service gets the scene's logger, so that its warning can be counted; the sign-in itself
    // still succeeds.
    LocalGamingService service(&folder, nullptr, &scene.Ctx().Logger());
    bool signedIn = false;
    service.Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(service.UnlockedAchievements().empty());
    EXPECT_EQ(scene.Warnings().size(), 1u);
    service.ReportProgress("achievement_ouch", 100, {});
    // The first service still exists at this point, so the report must have been written when it
    // was made and not when the service ends.
    LocalGamingService again(&folder, nullptr, nullptr);
    again.Authenticate({});
    EXPECT_EQ(again.UnlockedAchievements().size(), 1u) << "the next report replaced the file";
}

}  // namespace
