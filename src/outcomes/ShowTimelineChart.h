#pragma once
// Shows the running or ended game's timeline on a panel: the chart as a picture drawn at run
// time, the caption with the hours it spans and the recap under it. The game-over panel shows
// itself when the game ends; the quit screen's panel is opened and closed by its buttons. While
// the panel is shown it follows the timeline as it grows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class TimelineRecorder;

class ShowTimelineChart : public Engine::Component {
public:
    // The drawing's own size; the screen rasterises it at the size it is shown.
    static constexpr int CHART_WIDTH = 1000, CHART_HEIGHT = 440;

    TimelineRecorder* recorder = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::Image* chart = nullptr;
    Engine::Text* caption = nullptr;
    Engine::Text* recap = nullptr;
    std::string pictureName = "timeline";
    bool showOnGameOver = false;
    // The screen the panel was opened from: when it goes (the back key plays on), so does the
    // panel.
    Engine::SceneObject* openedFrom = nullptr;

    static void Reflect(Engine::TypeInfo<ShowTimelineChart>& type);

    void ShowChart();
    void HideChart();
    // Draws the chart and writes the texts from the recorder's timeline now.
    void Refresh();

protected:
    void Update() override;

private:
    void OnGameOver();

    std::uint64_t shownRevision_ = 0;
    // Lets a drawing put off to the end of the frame see that this component has gone with its
    // scene.
    std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace TarnwickGame
