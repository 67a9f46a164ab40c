// The interface's enum settings by name: each name a scene file may write must stand for the
// enumerator of that name, so a name list out of order shows here.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The enumerator is kept as an int so that one table can hold several enum types.
struct NameCase {
    const char* component;
    const char* key;
    const char* name;
    int value;
};

const NameCase NAME_CASES[] = {
    {"Text", "alignment", "UpperLeft", static_cast<int>(Engine::TextAlignment::UpperLeft)},
    {"Text", "alignment", "UpperCenter", static_cast<int>(Engine::TextAlignment::UpperCenter)},
    {"Text", "alignment", "UpperRight", static_cast<int>(Engine::TextAlignment::UpperRight)},
    {"Text", "alignment", "MiddleLeft", static_cast<int>(Engine::TextAlignment::MiddleLeft)},
    {"Text", "alignment", "MiddleCenter", static_cast<int>(Engine::TextAlignment::MiddleCenter)},
    {"Text", "alignment", "MiddleRight", static_cast<int>(Engine::TextAlignment::MiddleRight)},
    {"Text", "alignment", "LowerLeft", static_cast<int>(Engine::TextAlignment::LowerLeft)},
    {"Text", "alignment", "LowerCenter", static_cast<int>(Engine::TextAlignment::LowerCenter)},
    {"Text", "alignment", "LowerRight", static_cast<int>(Engine::TextAlignment::LowerRight)},
    {"Image", "imageType", "Simple", static_cast<int>(Engine::ImageType::Simple)},
    {"Image", "imageType", "Filled", static_cast<int>(Engine::ImageType::Filled)},
    {"Image", "fillMethod", "Horizontal", static_cast<int>(Engine::FillMethod::Horizontal)},
    {"Image", "fillMethod", "Vertical", static_cast<int>(Engine::FillMethod::Vertical)},
};

// Reads an enum field through the type's reflection data: the field is found by its key, selfOf
// turns the component into the pointer that address expects, and the result is read as an int. The
// key must therefore be a registered field stored with the size of an int, and the component
// wanted must be the first on the object.
int LoadedValue(Engine::SceneObject& object, const Engine::TypeInfoBase& info, const char* key) {
    const Engine::FieldInfo* field = info.FindField(key);
    return *static_cast<int*>(field->address(info.selfOf(object.Components().front().get())));
}

TEST(UiEnumNames, EachNameLoadsAsItsEnumerator) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    // The types are registered before the first load, because the scene text names them as strings
    // and the check below looks them up by the same names.
    context.Types().Register<Engine::Text>("Text");
    context.Types().Register<Engine::Image>("Image");
    for (const auto& c : NAME_CASES) {
        Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
        // The doubled braces are fmt's way of writing a single one. The first row gives an object
        // "A" with one component of type "Text" whose "alignment" is "UpperLeft".
        auto loaded = loader.LoadText(fmt::format(R"({{ "objects": [ {{ "name": "A", "components": [
                {{ "type": "{}", "{}": "{}" }} ] }} ] }})",
                                                  c.component, c.key, c.name),
                                      "scenes/t.jsonc");
        // ASSERT ends the test here on a failed load, since the next line uses the loaded scene.
        ASSERT_TRUE(loaded.Ok()) << c.name << "\n" << Engine::Describe(loaded.errors);
        EXPECT_EQ(LoadedValue(*loaded.scene->Find("A"), *context.Types().Find(c.component), c.key),
                  c.value)
            << c.component << "." << c.key << ": " << c.name;
    }
}

}  // namespace
