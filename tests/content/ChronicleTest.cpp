// The timeline of a game on the real content: read at every hour from the counters, kept with the
// slot and continued with it, shown on the death screen with its recap and from the quit screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ContentGame.h"
#include "engine/DataFolder.h"
#include "engine/EventBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Platform.h"
#include "engine/ui/RuntimePictures.h"
#include "outcomes/ShowTimelineChart.h"
#include "outcomes/TimelineChart.h"
#include "outcomes/TimelineRecorder.h"
#include "world/ScenarioHandler.h"

namespace ContentTest {
namespace {

using TarnwickGame::Timeline;

const char* const STATS[] = {"Gear/Stats/Condition", "Gear/Stats/Body Heat", "Gear/Stats/Energy",
                             "Gear/Stats/Stamina",   "Gear/Stats/Hydration", "Gear/Stats/Calories"};

class Chronicle : public ContentGame {
protected:
    // What the counters say at each hour, read by a listener of the hour that the scene did not
    // place: it hears the hour after everything of the scene has.
    struct HourProbe {
        Chronicle* test = nullptr;
        std::map<int, Timeline::Hour> seen;
        void OnHourPassed() {
            Timeline::Hour h;
            h.hour = test->Recorder()->CurrentHour();
            for (int s = 0; s < Timeline::STAT_COUNT; ++s) {
                auto* counter = test->Counter(STATS[s]);
                h.stats[s] = static_cast<std::uint8_t>(
                    std::clamp(counter->GetRemainingCount(), 0, counter->GetRemainingMax()) * 100 /
                    counter->GetRemainingMax());
            }
            h.night = test->Count("Gear/Stats/Daylight") <= 720;
            h.raining = test->Count("Gear/Stats/Rain") != 0;
            h.fire = test->Count("Gear/Stats/Campfire") > 20;
            h.location = test->context->ActiveScene()
                             ->FindFirst<TarnwickGame::ScenarioHandler>()
                             ->GetCurrentLocationName();
            seen[h.hour] = h;
        }
    };

    TarnwickGame::TimelineRecorder* Recorder() const {
        Engine::SceneObject* chronicle = Find("Chronicle");
        return chronicle ? chronicle->GetComponent<TarnwickGame::TimelineRecorder>() : nullptr;
    }
    const Timeline& Kept() const { return Recorder()->GetTimeline(); }

    bool Ended() const {
        for (const char* screen :
             {"Overlays/Victory", "Overlays/Death Thirst", "Overlays/Death Cold",
              "Overlays/Death Condition", "Overlays/Death Venom"}) {
            if (Shown(screen)) {
                return true;
            }
        }
        return false;
    }

    // Plays as a careful walker does, by day on to safety and at night waiting for the morning,
    // until the game has gone on this many hours or has ended.
    void PlayFor(int hours) {
        const int until = Recorder()->CurrentHour() + hours;
        while (Recorder()->CurrentHour() < until && runner->Now() < 4 * 3600 && !Ended()) {
            runner->RunSeconds(SETTLE);
            if (DismissOne() || !Shown("Screens/Location/Actions") ||
                !input->IsClickable("Screens/Location/Actions/Travel")) {
                continue;
            }
            if (Count("Gear/Stats/Daylight") > 720) {
                Press("Screens/Location/Actions/Travel");
                Press("Screens/Travel/PathA");
            } else {
                for (int minute = 0; minute < 10; ++minute) {
                    runner->RunFrameOf(3.0);
                }
            }
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    // Closes what is shown (a result, the night's rest) until the location's actions are back.
    void BackToTheLocation() {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            if (Shown("Screens/Location/Actions") &&
                input->IsClickable("Screens/Location/Actions/Travel")) {
                return;
            }
            DismissOne();
            runner->RunSeconds(SETTLE);
        }
        FAIL() << "the location's actions never came back";
    }

    std::vector<std::string> warnings;
    void CollectWarnings() {
        context->Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Warning) {
                warnings.push_back(line.message);
            }
        });
    }
};

TEST_F(Chronicle, EveryHourOfASeededGameIsTheCountersAtThatHour) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    HourProbe probe;
    probe.test = this;
    context->Bus().Listen("HourPassed", &probe, &HourProbe::OnHourPassed);
    PlayFor(40);
    context->Bus().StopListening("HourPassed", &probe, &HourProbe::OnHourPassed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(probe.seen.size(), 30u);

    const Timeline& t = Kept();
    EXPECT_EQ(t.scenarioId, 1001);
    EXPECT_EQ(t.difficulty, 20);
    std::map<int, Timeline::Hour> kept;
    for (const Timeline::Hour& h : t.hours) {
        kept[h.hour] = h;
    }
    for (const auto& [hour, seen] : probe.seen) {
        ASSERT_TRUE(kept.contains(hour)) << "hour " << hour << " was not kept";
        EXPECT_EQ(kept[hour], seen) << "hour " << hour;
    }
    // The hours rise one by one; only the reading at the start is not an hour's end.
    for (std::size_t i = 1; i < t.hours.size(); ++i) {
        EXPECT_GT(t.hours[i].hour, t.hours[i - 1].hour);
        EXPECT_TRUE(probe.seen.contains(t.hours[i].hour)) << t.hours[i].hour;
    }
    // Every walk was marked by the action screen's title.
    const auto walks = std::count_if(t.marks.begin(), t.marks.end(), [](const Timeline::Mark& m) {
        return m.kind == Timeline::MarkKind::Action;
    });
    EXPECT_GT(walks, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Chronicle, AContinuedGameGoesOnFromItsSavedTimeline) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayFor(8);
    ASSERT_FALSE(HasFatalFailure());
    Timeline before;
    SaveAndContinue([&] { before = Kept(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(before.hours.size(), 5u);

    PlayFor(8);
    ASSERT_FALSE(HasFatalFailure());
    const Timeline& after = Kept();
    ASSERT_GT(after.hours.size(), before.hours.size() + 4);
    EXPECT_TRUE(std::equal(before.hours.begin(), before.hours.end() - 1, after.hours.begin()));
    EXPECT_EQ(after.hours[before.hours.size() - 1].hour, before.hours.back().hour);
    EXPECT_TRUE(std::equal(before.marks.begin(), before.marks.end(), after.marks.begin()));
    EXPECT_GT(after.LastHour(), before.LastHour());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Chronicle, ADamagedTimelineFileGivesAnEmptyChartAndAWarningAndTheGameGoesOn) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayFor(6);
    ASSERT_FALSE(HasFatalFailure());
    const int hour = Recorder()->CurrentHour();
    context->SendApplicationPause(true);
    runner->RunSeconds(1);
    scenes->LoadScene("mainmenu");
    WaitForScene("mainmenu");
    // The file is damaged while the game is not running: cut in half.
    const std::filesystem::path file = dataDir / "p1_timeline.dat";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    CollectWarnings();
    runner->RunSeconds(1);
    Press("Screens/Home/Continue");
    WaitForScene("survival");
    runner->RunSeconds(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(SceneName(), "survival");
    EXPECT_EQ(Recorder()->CurrentHour(), hour) << "the game itself is continued";
    ASSERT_EQ(Kept().hours.size(), 1u) << "only the reading since the game was continued";
    EXPECT_EQ(Kept().hours.front().hour, hour);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("p1_timeline.dat is damaged") != std::string::npos;
    }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Chronicle, TheDeathScreenShowsTheChartAndTheRecapOfTheCause) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayFor(1);
    // A parched survivor who has passed out twice: the next passing out is the last.
    Counter("Gear/Stats/Hydration")->SetRemainingCountTo(0);
    Counter("Gear/Stats/Passed Out")->SetRemainingCountTo(2);
    // Each drawing put under a name moves the pictures' revision by one: a probe drawn now tells
    // how many drawings the ending makes.
    auto& pictures = Engine::RuntimePictures::Of(*context);
    pictures.SetSvg("probe", "<svg/>");
    const std::uint64_t before = pictures.Find(Engine::RuntimePictures::PathOf("probe"))->revision;
    PlayFor(30);
    for (double waited = 0; !Shown("Overlays/Death Thirst") && waited < 30; waited += SETTLE) {
        runner->RunSeconds(SETTLE);
    }
    ASSERT_TRUE(Shown("Overlays/Death Thirst"));
    runner->RunSeconds(SETTLE);
    ASSERT_TRUE(Shown("Overlays/GameOverChart/Panel"));
    const std::string recap = Label("Overlays/GameOverChart/Panel/Timeline/Recap");
    EXPECT_NE(recap.find("水分降到 10% 以下"), std::string::npos) << recap;
    EXPECT_NE(recap.find("你昏倒了"), std::string::npos) << recap;
    EXPECT_NE(recap.find("死因：脱水。"), std::string::npos) << recap;
    auto* chart =
        Find("Overlays/GameOverChart/Panel/Timeline/Chart")->GetComponent<Engine::Image>();
    const auto* drawn = Engine::RuntimePictures::Of(*context).Find(chart->sprite.path);
    ASSERT_NE(drawn, nullptr) << chart->sprite.path;
    EXPECT_NE(drawn->svg.find("<polyline"), std::string::npos);
    EXPECT_EQ(Kept().ending, 1);
    // Drawn once, after the recorder took the ending's sample.
    EXPECT_EQ(drawn->revision, before + 1);
    EXPECT_EQ(drawn->svg,
              TarnwickGame::TimelineChart::Svg(Kept(), TarnwickGame::ShowTimelineChart::CHART_WIDTH,
                                               TarnwickGame::ShowTimelineChart::CHART_HEIGHT));
    // The ended game's timeline is kept with it.
    runner->RunSeconds(2);
    const auto saved = context->Service<Engine::DataFolder>()->Read("p1_timeline.dat");
    ASSERT_TRUE(saved.has_value());
    const auto read = Timeline::Decode(*saved);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ending, 1);
    EXPECT_EQ(read->LastHour(), Kept().LastHour());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Chronicle, TheQuitScreenOpensTheChartOfTheGameSoFar) {
    auto& platform = context->Provide(std::make_unique<Engine::Platform>());
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayFor(4);
    BackToTheLocation();
    ASSERT_FALSE(HasFatalFailure());
    platform.PressBackKey(context->ActiveScene()->Root());
    runner->RunSeconds(SETTLE);
    ASSERT_TRUE(Shown("Overlays/Quit/Ask"));
    Press("Overlays/Quit/Ask/Chart");
    ASSERT_TRUE(Shown("Overlays/QuitChart/Panel"));
    EXPECT_NE(Label("Overlays/QuitChart/Panel/Timeline/Caption"), "没有记录");
    EXPECT_NE(Label("Overlays/QuitChart/Panel/Timeline/Recap").find("你还活着"), std::string::npos);
    // While shown it follows the timeline as it grows.
    const std::string path =
        Find("Overlays/QuitChart/Panel/Timeline/Chart")->GetComponent<Engine::Image>()->sprite.path;
    const auto& pictures = Engine::RuntimePictures::Of(*context);
    const std::uint64_t shown = pictures.Find(path)->revision;
    Counter("Gear/Stats/Hydration")->SetRemainingCountTo(0);
    context->Bus().Raise("HourPassed");
    runner->RunFrame();
    EXPECT_GT(pictures.Find(path)->revision, shown);
    EXPECT_EQ(pictures.Find(path)->svg,
              TarnwickGame::TimelineChart::Svg(Kept(), TarnwickGame::ShowTimelineChart::CHART_WIDTH,
                                               TarnwickGame::ShowTimelineChart::CHART_HEIGHT));
    Press("Overlays/QuitChart/Panel/Close");
    EXPECT_FALSE(Shown("Overlays/QuitChart/Panel"));
    EXPECT_TRUE(Shown("Overlays/Quit/Ask"));
    // Open again and play on with the back key: the chart goes with the quit screen.
    Press("Overlays/Quit/Ask/Chart");
    platform.PressBackKey(context->ActiveScene()->Root());
    runner->RunSeconds(SETTLE);
    EXPECT_FALSE(Shown("Overlays/Quit/Ask"));
    EXPECT_FALSE(Shown("Overlays/QuitChart/Panel"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
