/*
 * Turns use events into changes of item and condition counters, followed by a message. Reflect
 * binds each event name to a handler. A handler that changes counts first resolves its counters
 * through Counter, then the screen through Screen, and only then alters anything. Both helpers
 * throw on a missing setting, so a badly wired scene stops a use before an item is spent. Awake
 * merely logs such gaps early.
 */
#include "inventory/UseGearHandler.h"

#include "actions/GenericActionHandler.h"
#include "camp/ShaveWoodHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void UseGearHandler::Reflect(Engine::TypeInfo<UseGearHandler>& type) {
    using H = UseGearHandler;
    type.Field("genericActionHandler", &H::genericActionHandler)
        .Field("survivorCondition", &H::survivorCondition)
        .Field("bandages", &H::bandages)
        .Field("drymoss", &H::drymoss)
        .Field("ducttape", &H::ducttape)
        .Field("brokenTrashBag", &H::brokenTrashBag)
        .Field("trashBag", &H::trashBag)
        .Field("emptyBottle", &H::emptyBottle)
        .Field("brokenBottle", &H::brokenBottle)
        .Field("safeWaterBottle", &H::safeWaterBottle)
        .Field("unsafeWaterBottle", &H::unsafeWaterBottle)
        .Field("waterPurificationTablets", &H::waterPurificationTablets)
        .Field("heatpack", &H::heatpack)
        .Field("bodyheat", &H::bodyheat)
        .Field("applyBandagesClip", &H::applyBandagesClip)
        .Field("shaveWoodHandler", &H::shaveWoodHandler);
    // These names must match the events the items raise, or the handler is not called.
    type.Listens("UseBandages", &UseGearHandler::OnUseBandages);
    type.Listens("UseDrymoss", &UseGearHandler::OnUseDrymoss);
    type.Listens("UseHeatPack", &UseGearHandler::OnUseHeatPack);
    type.Listens("UseShaveWood", &UseGearHandler::OnUseShaveWood);
    type.Listens("UseDuctTapeToFixBrokenTrashBag",
                 &UseGearHandler::OnUseDuctTapeToFixBrokenTrashBag);
    type.Listens("UseDuctTapeToFixBrokenBottle", &UseGearHandler::OnUseDuctTapeToFixBrokenBottle);
    type.Listens("UseWaterPurificationTablets", &UseGearHandler::OnUseWaterPurificationTablets);
}

void UseGearHandler::Awake() {
    // A const void* lets pointers of unrelated types share one table.
    struct Required {
        const void* value;
        const char* name;
    };
    // applyBandagesClip and shaveWoodHandler are not in this table; a missing shaveWoodHandler is
    // met by the throw in OnUseShaveWood.
    const Required required[] = {
        {genericActionHandler, "genericActionHandler"},
        {survivorCondition, "survivorCondition"},
        {bandages, "bandages"},
        {drymoss, "drymoss"},
        {ducttape, "ducttape"},
        {brokenTrashBag, "brokenTrashBag"},
        {trashBag, "trashBag"},
        {emptyBottle, "emptyBottle"},
        {brokenBottle, "brokenBottle"},
        {safeWaterBottle, "safeWaterBottle"},
        {unsafeWaterBottle, "unsafeWaterBottle"},
        {waterPurificationTablets, "waterPurificationTablets"},
        {heatpack, "heatpack"},
        {bodyheat, "bodyheat"},
    };
    // Logs each gap and carries on, so one start-up names them all.
    for (const auto& r : required) {
        if (!r.value) {
            LogMissing(r.name);
        }
    }
}

// Throwing here gives callers a reference that needs no null check, and the object's path in the
// message tells which scene object to correct.
GenericActionHandler& UseGearHandler::Screen() const {
    if (!genericActionHandler) {
        throw Engine::Error(Object().Path() + " is missing genericActionHandler");
    }
    return *genericActionHandler;
}

// setting is used just for the error text, so it must be kept in step with the pointer passed
// beside it.
MultipleRemaining& UseGearHandler::Counter(MultipleRemaining* counter, const char* setting) const {
    if (!counter) {
        throw Engine::Error(Object().Path() + " is missing " + setting);
    }
    return *counter;
}

// applyBandagesClip goes along with every use finished here, mends and purified water included.
void UseGearHandler::ShowDone(const char* title, const char* result, int minutes) {
    Screen().ShowActionUI(title, result, minutes, applyBandagesClip);
}

void UseGearHandler::OnUseBandages() {
    MultipleRemaining& condition = Counter(survivorCondition, "survivorCondition");
    MultipleRemaining& used = Counter(bandages, "bandages");
    // Called for its throw alone: a missing screen must surface before condition rises or a
    // bandage is spent.
    Screen();
    // A bad state heals most and a good one least; a condition that is both counts as good.
    int low = 10;
    int high = 20;
    if (condition.IsHigh()) {
        low = 5;
        high = 10;
    } else if (condition.IsLow()) {
        low = 20;
        high = 30;
    }
    condition.IncreaseRemainingCountBy(Rng().Range(low, high));
    used.ReduceRemainingCountBy(1);
    ShowDone("使用绷带", "我用绷带包扎伤口。我现在的状况好多了。", 0);
}

void UseGearHandler::OnUseDrymoss() {
    MultipleRemaining& condition = Counter(survivorCondition, "survivorCondition");
    MultipleRemaining& used = Counter(drymoss, "drymoss");
    // A high condition ends the use here, before the moss count is touched.
    if (condition.IsHigh()) {
        Screen().ShowNotification("我的状况很好。干苔藓帮不了什么忙。");
        return;
    }
    Screen();
    condition.IncreaseRemainingCountBy(Rng().Range(1, 5));
    used.ReduceRemainingCountBy(1);
    ShowDone("修补伤口", "我用干苔藓来修补伤口。我现在的状况稍微好一点", 0);
}

void UseGearHandler::OnUseHeatPack() {
    MultipleRemaining& used = Counter(heatpack, "heatpack");
    MultipleRemaining& heat = Counter(bodyheat, "bodyheat");
    Screen();
    used.ReduceRemainingCountBy(1);
    // Sets the counter to its maximum instead of adding, so the starting warmth does not matter:
    // with a maximum of 100, both 5 and 90 end at 100.
    heat.SetRemainingCountTo(heat.GetRemainingMax());
    Screen().ShowNotification("用过热敷，现在感觉暖和多了。太糟糕了，这种影响不会持续很久。");
}

void UseGearHandler::OnUseShaveWood() {
    if (!shaveWoodHandler) {
        throw Engine::Error(Object().Path() + " is missing shaveWoodHandler");
    }
    // Whatever shaving uses or yields is up to this handler; no counter is changed here.
    shaveWoodHandler->ShaveWood();
}

void UseGearHandler::OnUseDuctTapeToFixBrokenTrashBag() {
    MultipleRemaining& tape = Counter(ducttape, "ducttape");
    MultipleRemaining& broken = Counter(brokenTrashBag, "brokenTrashBag");
    MultipleRemaining& mended = Counter(trashBag, "trashBag");
    if (tape.HasNothingRemaining()) {
        Screen().ShowNotification("我需要胶带来修复.");
        return;
    }
    Screen();
    // One piece of tape turns one broken bag into a whole one: tape 3, broken 2, whole 0 becomes
    // 2, 1, 1.
    tape.ReduceRemainingCountBy(1);
    broken.ReduceRemainingCountBy(1);
    mended.IncreaseRemainingCountBy(1);
    ShowDone("修复破损的垃圾袋", "这很管用。", 0);
}

void UseGearHandler::OnUseDuctTapeToFixBrokenBottle() {
    MultipleRemaining& tape = Counter(ducttape, "ducttape");
    MultipleRemaining& broken = Counter(brokenBottle, "brokenBottle");
    MultipleRemaining& mended = Counter(emptyBottle, "emptyBottle");
    if (tape.HasNothingRemaining()) {
        Screen().ShowNotification("我需要胶带来固定.");
        return;
    }
    // Tried before the three counts move, so a throw cannot leave tape spent without a mended
    // bottle.
    Screen();
    tape.ReduceRemainingCountBy(1);
    broken.ReduceRemainingCountBy(1);
    mended.IncreaseRemainingCountBy(1);
    ShowDone("固定破碎的瓶子", "嘿，这真的管用！我用胶带把破塑料瓶固定住了.", 0);
}

void UseGearHandler::OnUseWaterPurificationTablets() {
    MultipleRemaining& tablets = Counter(waterPurificationTablets, "waterPurificationTablets");
    MultipleRemaining& unsafe = Counter(unsafeWaterBottle, "unsafeWaterBottle");
    MultipleRemaining& safe = Counter(safeWaterBottle, "safeWaterBottle");
    // Tablets are kept when there is no unsafe water to treat.
    if (unsafe.HasNothingRemaining()) {
        Screen().ShowNotification("我没有任何不安全的水需要净化.");
        return;
    }
    Screen();
    tablets.ReduceRemainingCountBy(1);
    unsafe.ReduceRemainingCountBy(1);
    safe.IncreaseRemainingCountBy(1);
    // The other uses that end in ShowDone pass 0 minutes; this one passes 30.
    ShowDone("净化污水", "这就成功了。我纯化了一瓶水.", PURIFYING_MINUTES);
}

}  // namespace TarnwickGame
