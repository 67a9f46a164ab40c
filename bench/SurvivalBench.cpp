// One game day of a survivor: the clock and day cycle driving every rule of the survival model on
// its counters (vital stats, the modifier family on hydration, food, fire and stock, wounds and
// venom, weather and wear), one game minute per frame as in normal play. Reports the allocations
// made during the day too: the per-minute path should make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingNew.h"
#include "actions/GenericActionHandler.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/DaylightModifier.h"
#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "survival/BodyHeatModifier.h"
#include "survival/BreakOnRandomNight.h"
#include "survival/ClothingHandler.h"
#include "survival/ConditionModifier.h"
#include "survival/DaysSurvivedModifier.h"
#include "survival/DecreaseOnNight.h"
#include "survival/DropOnHourPassed.h"
#include "survival/DropOnMinutePassed.h"
#include "survival/EnergyModifier.h"
#include "survival/IncreaseOnRain.h"
#include "survival/IncreasePerHour.h"
#include "survival/ModifyStamina.h"
#include "survival/MorningDewModifier.h"
#include "survival/PassingOutHandler.h"
#include "survival/ProduceOtherWound.h"
#include "survival/RainModifier.h"
#include "survival/RandomDropOnHourPassed.h"
#include "survival/RandomizeNextRainyDay.h"
#include "survival/ReduceWhenBodyHeatIsZero.h"
#include "survival/ResetOnTravel.h"
#include "survival/SnakeBiteModifier.h"
#include "survival/TimeDestroys.h"
#include "survival/WoundGetsWorsePerHour.h"
#include "survival/WoundInfection.h"

namespace {

using namespace TarnwickGame;

// Answers the announcements that the scene's other subsystems would answer.
class Listeners : public Engine::Component {
protected:
    // Each name taken up here is given up in OnDisable with the same handler, so an event added to
    // one list belongs in the other too.
    void OnEnable() override {
        Listen("SurvivedAnotherDay", &Listeners::Nothing);
        Listen("eventDeathByVenom", &Listeners::Nothing);
        Listen("ItStoppedRaining", &Listeners::Nothing);
    }
    void OnDisable() override {
        StopListening("SurvivedAnotherDay", &Listeners::Nothing);
        StopListening("eventDeathByVenom", &Listeners::Nothing);
        StopListening("ItStoppedRaining", &Listeners::Nothing);
    }

private:
    // Has no effect on purpose: the events only need a receiver, and an empty one adds next to
    // nothing to the timed day.
    void Nothing() {}
};

// One survivor with a full set of counters and rules, wired by hand in code. Set-up runs in a
// fixed order: seed, scene, Build, activation, clock. Day then moves the same survivor on, so
// state carries over from each day to the next.
struct Survivor {
    Survivor() : runner(context, 3.0) {
        // Seeded before any object is made, so that the random rules draw from a repeatable
        // sequence and runs can be compared.
        context.SetFixedSeed(2024);
        context.Logger().SetEchoToStandardError(false);
        auto owned = std::make_unique<Engine::Scene>(context, "survival");
        // The plain pointer is taken before ownership moves into the context below, because Build
        // and Counter reach the scene through it. Build comes before SetActiveScene so that the
        // references between rules are filled in by the time the scene becomes active.
        scene = owned.get();
        Build();
        context.SetActiveScene(std::move(owned));
        // Build has to have run first, since it is what sets clock.
        clock->Begin();
    }

    // Makes a named object under Stats that carries one counter, so Build must create stats before
    // the first call. The numbers are start, maximum, low mark and high mark: Energy with 900,
    // 1000, 100, 800 starts at 900 of 1000, above its high mark.
    MultipleRemaining* Counter(const char* name, int count, int max, int low = 0, int high = 999) {
        auto* counter = scene->CreateObject(name, stats)->AddComponent<MultipleRemaining>();
        counter->remainingCount = count;
        counter->remainingMax = max;
        counter->lowValue = low;
        counter->highValue = high;
        return counter;
    }
    // Puts a rule on the same object as its counter and returns it, so that the rule's references
    // can be set in the same statement.
    template <class T>
    T* On(MultipleRemaining* counter) {
        return counter->Object().AddComponent<T>();
    }

    void Build() {
        stats = scene->CreateObject("Stats");
        // The maximum of 1440 is the number of minutes in a day, the same number of frames that
        // Day runs.
        auto* daylight = Counter("Daylight", 1000, 1440);
        daylight->Object().AddComponent<DaylightModifier>();
        clock = scene->CreateObject("Clock")->AddComponent<GameTimeTicks>();
        clock->daylightRemaining = daylight;
        auto* difficulty = scene->CreateObject("Difficulty")->AddComponent<GameDifficulty>();
        difficulty->SetCurrentDifficulty(GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR);
        scene->CreateObject("Listeners")->AddComponent<Listeners>();

        auto* days = Counter("DaysSurvived", 1, 1000);
        On<DaysSurvivedModifier>(days);
        // The rain cycle spans two counters: RainModifier sits on Rain and points to ClearDays,
        // while RandomizeNextRainyDay sits on ClearDays itself. Body heat and the rain catcher are
        // later given this same Rain counter, so it has to exist before them.
        auto* rain = Counter("Rain", 0, 2000);
        auto* clear = Counter("ClearDays", 0, 10);
        On<RainModifier>(rain)->clearDaysRemaining = clear;
        On<DropOnMinutePassed>(rain);
        On<RandomizeNextRainyDay>(clear);
        On<MorningDewModifier>(Counter("Dew", 0, 1));
        auto* flashlight = scene->CreateObject("Flashlight")->AddComponent<BreakOnRandomNight>();
        // This handler gets no widgets or sounds. Its Awake therefore reports every field in its
        // required list as missing, which is one reason the benchmark compares error counts
        // instead of expecting zero.
        flashlight->actionHandler =
            scene->CreateObject("ActionScreen")->AddComponent<GenericActionHandler>();
        flashlight->daysSurvived = days;
        flashlight->itemToLose = Counter("Batteries", 0, 4);
        auto* fire = Counter("Campfire", 200, 400);
        On<RandomDropOnHourPassed>(fire);
        auto* shelter = Counter("Shelter", 30, 100, 10, 80);
        auto* poncho = Counter("Poncho", 1, 1);
        auto* clothing = scene->CreateObject("Clothing")->AddComponent<ClothingHandler>();
        clothing->waterproofPoncho = poncho;

        auto* bodyheat = Counter("BodyHeat", 50000, 100000);
        // Body heat depends on the clock, rain, fire, clothing and shelter, so all five are built
        // above. Shelter is shared with the energy rule below, and a change to it reaches both.
        auto* heat = On<BodyHeatModifier>(bodyheat);
        heat->gametime = clock;
        heat->rain = rain;
        heat->fire = fire;
        heat->clothingHandler = clothing;
        heat->shelterLevel = shelter;
        auto* frozen = scene->CreateObject("Frozen")->AddComponent<ReduceWhenBodyHeatIsZero>();
        frozen->currentBodyHeat = bodyheat;
        frozen->maxBodyHeat = Counter("MaxBodyHeat", 1000, 1000);
        frozen->gametime = clock;

        auto* energy = Counter("Energy", 900, 1000, 100, 800);
        On<EnergyModifier>(energy)->shelterLevel = shelter;
        auto* condition = Counter("Condition", 90, 100, 20, 80);
        // A single Venom counter, starting at 0, is shared by the condition rules and the snake
        // bite rules, so both work from the same value.
        auto* venom = Counter("Venom", 0, 10);
        auto* conditionRules =
            scene->CreateObject("ConditionRules")->AddComponent<ConditionModifier>();
        conditionRules->survivorCondition = condition;
        conditionRules->snakebite = venom;
        conditionRules->energy = energy;
        auto* venomRules = scene->CreateObject("VenomRules")->AddComponent<SnakeBiteModifier>();
        venomRules->snakebite = venom;
        // A bare object is enough here: it gives the rule a valid target without any death screen
        // behind it. PassingOut below is made the same way.
        venomRules->snakebiteDeathGO = scene->CreateObject("DeathByVenom");

        auto* calories = Counter("Calories", 5000, 10000);
        // Two drop rules share this counter, one by the minute and one by the hour; the flag
        // affects the minute rule only. Stamina and the collapse rule are given the same Calories
        // counter.
        On<DropOnMinutePassed>(calories)->reduceEveryOtherMinute = true;
        On<DropOnHourPassed>(calories);
        auto* stamina = Counter("Stamina", 15, 15);
        On<ModifyStamina>(stamina)->calories = calories;
        auto* passing = scene->CreateObject("Collapse")->AddComponent<PassingOutHandler>();
        passing->calories = calories;
        passing->bodyheat = bodyheat;
        passing->passingOutGO = scene->CreateObject("PassingOut");

        auto* hydration = Counter("Hydration", 5000, 10000);
        On<DropOnMinutePassed>(hydration);
        On<DropOnHourPassed>(hydration);
        auto* catcher = Counter("RainCatcher", 0, 100, 50);
        On<IncreaseOnRain>(catcher)->rain = rain;
        On<IncreasePerHour>(Counter("HoursAlive", 0, 100000));
        auto* torch = Counter("Torch", 1000, 1000);
        // Despite the field's name this takes the Daylight counter, whereas gametime in the body
        // heat rules is the clock.
        On<DecreaseOnNight>(torch)->gametime = daylight;
        auto* sticks = Counter("Sticks", 5, 20);
        auto* reset = On<ResetOnTravel>(sticks);
        reset->difficulty = difficulty;
        reset->modifyOnDifficultyLevelThree = 0;

        // The leg starts at 1, with a wound already present, and carries three rules. Two of them
        // point to further counters, Infection and Limp, which both start at 0.
        auto* leg = Counter("LegInjury", 1, 100);
        On<WoundGetsWorsePerHour>(leg);
        auto* infection = Counter("Infection", 0, 100);
        On<WoundInfection>(leg)->produceInfection = infection;
        On<ProduceOtherWound>(leg)->otherWound = Counter("Limp", 0, 100);
        auto* meat = Counter("RawMeat", 1000, 1000);
        // RottenMeat starts empty with the same maximum as RawMeat, so it has room for all 1000.
        On<TimeDestroys>(meat)->producesItem = Counter("RottenMeat", 0, 1000);
    }

    // Runs 24 x 60 = 1440 frames, one for each game minute. Nothing is reset, so every call plays
    // the day after the last one.
    void Day() {
        for (int minute = 0; minute < 1440; ++minute) {
            runner.RunFrame();
        }
    }

    // Declared before runner because runner is constructed from it; members are destroyed in
    // reverse order, so the context also outlives the runner.
    Engine::Context context;
    Engine::HeadlessRunner runner;
    // These three pointers own nothing. The scene belongs to the context once it is active, and
    // the pointers are good only while it lives.
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* stats = nullptr;
    GameTimeTicks* clock = nullptr;
};

void BM_SurvivorGameDay(benchmark::State& state) {
    Survivor survivor;
    survivor.Day();  // first day: lazily grown buffers reach their size
    // Read after the first day, so errors from set-up and warm-up stay out of the reported figure.
    const int errorsBefore = survivor.context.Logger().Count(Engine::LogLevel::Error);
    long long allocated = 0;
    long long days = 0;
    for (auto _ : state) {
        // The counter is read just before and just after the day, so only the difference counts:
        // 500 before and 503 after adds 3, whatever set-up allocated earlier.
        const long long before = allocations.load();
        survivor.Day();
        allocated += allocations.load() - before;
        ++days;
    }
    // An average over the days run: 30 allocations in 10 days is reported as 3. A value above zero
    // can therefore come from a few days only.
    state.counters["allocations_per_day"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(days));
    // Errors logged while the days ran (set-up may log the settings this scene leaves out).
    state.counters["errors"] = static_cast<double>(
        survivor.context.Logger().Count(Engine::LogLevel::Error) - errorsBefore);
}
BENCHMARK(BM_SurvivorGameDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
