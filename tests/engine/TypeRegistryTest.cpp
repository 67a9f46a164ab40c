/*
 * Checks that the registry stores a type under its name without reflecting it, makes the type
 * information at the first look-up and hands out that same object from then on. The static counter
 * in Counted shows when Reflect runs.
 */
#include "engine/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Component.h"
#include "engine/Error.h"

namespace {

// Counts how often its reflection is made, to see when the registry makes it.
class Counted : public Engine::Component {
public:
    static inline int reflected = 0;
    int amount = 3;
    static void Reflect(Engine::TypeInfo<Counted>& type) {
        ++reflected;
        type.Field("amount", &Counted::amount);
    }
};

class Other : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<Other>&) {}
};

TEST(TypeRegistry, ATypeIsReflectedAtItsFirstLookUpOnlyAndOnce) {
    // The counter is static and outlives a test, so it is set back before the registry exists.
    Counted::reflected = 0;
    Engine::TypeRegistry registry;
    registry.Register<Counted>("Counted");
    registry.Register<Other>("Other");
    EXPECT_EQ(Counted::reflected, 0);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Counted", "Other"}));
    EXPECT_EQ(Counted::reflected, 0) << "names are known without reflecting";

    const Engine::TypeInfoBase* byName = registry.Find("Counted");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(Counted::reflected, 1);
    EXPECT_EQ(byName->name, "Counted");
    ASSERT_NE(byName->FindField("amount"), nullptr);
    // Looking up by C++ type finds the object already made for the name, so the count stays at 1.
    EXPECT_EQ(registry.Find(std::type_index(typeid(Counted))), byName);
    EXPECT_EQ(registry.Find("Counted"), byName);
    EXPECT_EQ(Counted::reflected, 1);
    auto made = registry.Create("Counted");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(registry.TypeOf(*made), byName);
    EXPECT_EQ(registry.Find("Nothing"), nullptr);
    EXPECT_EQ(registry.Create("Nothing"), nullptr);
}

TEST(TypeRegistry, ANameRegisteredTwiceIsRefusedAtOnce) {
    Engine::TypeRegistry registry;
    registry.Register<Counted>("Counted");
    // Two different types clash here because the name alone is the key, and the error comes before
    // any look-up.
    EXPECT_THROW(registry.Register<Other>("Counted"), Engine::Error);
}

}  // namespace
