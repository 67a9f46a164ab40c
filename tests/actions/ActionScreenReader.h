#pragma once
// Reads what the action screen of a played test scene shows: the panel of a timed action with
// its title and result, the fail overlay and the notification box.
#include <string>

#include "outcomes/OutcomesSceneKit.h"

namespace ActionTest {

class ActionScreenReader {
public:
    // The scene may still be under construction; it is only read once a test runs.
    explicit ActionScreenReader(const OutcomesTest::PlayedScene& scene) : scene_(scene) {}

    bool ActionShown() const { return scene_.Shown("Overlays/ActionScreen/Action"); }
    const std::string& Title() const {
        return scene_.Label("Overlays/ActionScreen/Action/Panel/Title");
    }
    const std::string& Result() const {
        return scene_.Label("Overlays/ActionScreen/Action/Panel/Result/Text");
    }
    bool FailShown() const { return scene_.Shown("Overlays/ActionScreen/Fail"); }
    const std::string& FailText() const {
        return scene_.Label("Overlays/ActionScreen/Fail/Panel/Text");
    }
    bool NoticeShown() const { return scene_.Shown("Overlays/ActionScreen/Notification"); }
    const std::string& Notice() const {
        return scene_.Label("Overlays/ActionScreen/Notification/Panel/Text");
    }

private:
    const OutcomesTest::PlayedScene& scene_;
};

}  // namespace ActionTest
