/*
 * Checks how HuntingHandler chooses among the weapons in its container and how it words that
 * choice. Arsenal puts weapons under "Systems/Weapons" and ties each to an item counter, whose
 * count decides whether the weapon is held. Weapons are added first, then the scene is started,
 * and only then is the handler asked. A weapon that breaks stops being held and so drops out of
 * the choice.
 */
#include "wildlife/HuntingHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "core/MultipleRemaining.h"
#include "presentation/TextHighlighter.h"
#include "support/TestScene.h"
#include "wildlife/Weapon.h"

namespace {

using TarnwickGame::HuntingHandler;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::TextHighlighter;
using TarnwickGame::Weapon;

struct Arsenal {
    Arsenal() {
        handler = scene.Add<HuntingHandler>("Systems/Hunting");
        handler->weaponTransform = scene.Object("Systems/Weapons");
    }

    Weapon* Add(const std::string& name, const std::string& itemName, bool ranged, int accuracy,
                int damage, int held = 1) {
        // The path comes from the item name, so two weapons given the same name point at one item;
        // the sentence test uses this for a spear that is both thrown and thrust. A held value of
        // 0 leaves the weapon in the scene but not in hand.
        auto* item = scene.Add<MultipleRemaining>("Gear/" + itemName);
        item->itemName = itemName;
        item->remainingCount = held;
        auto* weapon = scene.Add<Weapon>("Systems/Weapons/" + name);
        weapon->remaining = item;
        weapon->isRangedWeapon = ranged;
        weapon->accuracy = accuracy;
        weapon->damageClass = damage;
        return weapon;
    }

    TestSupport::TestScene scene;
    HuntingHandler* handler;
};

std::string Marked(const std::string& name) {
    return TextHighlighter::GetHighlighted(name);
}

TEST(HuntingHandler, TheChoiceIsTheLastHeldWeaponThatRaisedEitherBestFigure) {
    {
        Arsenal a;
        // A sets the bests to accuracy 50 and damage 1. B is less accurate, but its damage of 3
        // beats 1, and raising one figure is enough to take the choice.
        a.Add("A", "a", false, 50, 1);
        Weapon* second = a.Add("B", "b", false, 10, 3);
        a.scene.Start();
        EXPECT_EQ(a.handler->GetBestMeleeWeapon(), second);
    }
    {
        Arsenal a;
        // The same two weapons the other way round: now accuracy 50 beats 10, so A wins. The order
        // of adding decides, not an overall score.
        a.Add("B", "b", false, 10, 3);
        Weapon* second = a.Add("A", "a", false, 50, 1);
        a.scene.Start();
        EXPECT_EQ(a.handler->GetBestMeleeWeapon(), second);
    }
    {
        Arsenal a;
        // The strongest weapon is passed over because none is held, and figures of -5 raise
        // neither best, so the answer is null.
        a.Add("Unheld", "u", false, 90, 9, 0);
        a.Add("Useless", "x", false, -5, -5);
        a.scene.Start();
        EXPECT_EQ(a.handler->GetBestMeleeWeapon(), nullptr);
        // No ranged weapon was added, and -1 is the answer for that.
        EXPECT_EQ(a.handler->GetRangedWeaponDamageClass(), -1);
    }
}

TEST(HuntingHandler, TheWeaponsSentenceNamesWhatIsHeld) {
    struct Case {
        bool melee, ranged, sameItem;
        std::string sentence, inUse;
    };
    // The sentence shows names highlighted and in capitals, while the in-use text keeps the plain
    // item name. When both roles fall to one item it is named once, as in the first row.
    const Case cases[] = {
        {true, true, true, "我有 " + Marked("SPEAR") + " 我可以用于远程攻击或近距离攻击. ",
         "spear"},
        {true, true, false,
         "我有远程武器 " + Marked("RIFLE") + " 和 " + Marked("SPEAR") + " 用于近距离攻击。 ",
         "spear, rifle"},
        {true, false, false, "我有 " + Marked("SPEAR") + " 我可以近距离使用. ", "spear"},
        {false, true, false, "我有远程武器 " + Marked("RIFLE") + ". ", "rifle"},
        {false, false, false, "嗯... 我身上没有任何武器 ", "none"},
    };
    for (const Case& c : cases) {
        Arsenal a;
        a.Add("Spear", "spear", false, 10, 2, c.melee ? 1 : 0);
        a.Add("Thrown", c.sameItem ? "spear" : "rifle", true, 20, 4, c.ranged ? 1 : 0);
        a.scene.Start();
        EXPECT_EQ(a.handler->GetBestMeleeAndRangedWeaponsText(), c.sentence) << c.inUse;
        EXPECT_EQ(a.handler->GetWeaponsInUseText(), c.inUse);
    }
}

TEST(HuntingHandler, ABrokenWeaponIsNoLongerHeld) {
    Arsenal a;
    Weapon* spear = a.Add("Spear", "spear", false, 10, 2);
    spear->oddsOfBreaking = 10;
    a.scene.Start();
    // A roll at or below the odds breaks the weapon: with odds of 10, a roll of 10 breaks it and
    // 11 does not.
    EXPECT_FALSE(spear->BreaksWithRoll(11));
    EXPECT_TRUE(spear->BreaksWithRoll(10));
    spear->Break();
    EXPECT_FALSE(a.handler->HasMeleeWeapon());
    EXPECT_EQ(a.handler->GetBestMeleeWeapon(), nullptr);
}

TEST(Weapon, OneOutsideTheWeaponsContainerOrWithoutFiguresIsReported) {
    TestSupport::TestScene scene;
    auto* item = scene.Add<MultipleRemaining>("Gear/Stick");
    // This path lies beside the weapons container instead of inside it, which gives the one error.
    // Accuracy and damage are left unset, and two warnings are expected.
    auto* weapon = scene.Add<Weapon>("Systems/Stick");
    weapon->remaining = item;
    scene.Start();
    // ASSERT stops the test here on a wrong count, so the next line never indexes an empty list.
    ASSERT_EQ(scene.Errors().size(), 1u);
    EXPECT_NE(scene.Errors()[0].find("Weapons"), std::string::npos);
    EXPECT_EQ(scene.Warnings().size(), 2u);
}

}  // namespace
