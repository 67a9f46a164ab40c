#pragma once
// A cheap particle effect: thin streaks that fall at a slant through its rectangle, such as rain.
// Each streak is a small plain-colour image of its own, made once when the effect first plays,
// so the usual drawing, clipping and change detection serve it. Playing, fallen streaks start
// again at the top; stopped, those in the air fall out and none follow. The effect asks for
// frames only while a streak is falling and time runs.
//
// A streak's depth (a draw of 0..1) sets its speed, length and opacity together: far streaks
// are slow, short and faint. The draws come from a source of the effect's own, so that drawing
// rain never changes the game's random draws.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class Image;
class RectTransform;

class ParticleEffect : public Component {
public:
    int count = 60;
    float minSpeed = 1200;  // reference units a second along the fall
    float maxSpeed = 2200;
    float minLength = 40;
    float maxLength = 130;
    float width = 3;
    Color color{0.85f, 0.9f, 0.95f, 0.6f};  // the nearest streak's; far ones are fainter
    float slant = 10;                       // degrees from the vertical: the fall leans right
    bool playOnAwake = false;
    int seed = 1;

    static void Reflect(TypeInfo<ParticleEffect>& type);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Streaks still falling: a stopped effect stays alive until the last is out.
    int AliveCount() const { return alive_; }
    bool IsAlive() const { return alive_ > 0; }

    // How far a streak of this depth falls in a second, and how long it is.
    float SpeedAt(float depth) const { return minSpeed + (maxSpeed - minSpeed) * depth; }
    float LengthAt(float depth) const { return minLength + (maxLength - minLength) * depth; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Streak {
        RectTransform* transform = nullptr;
        Image* image = nullptr;
        float depth = 0;
        bool falling = false;
    };
    // A frame after a long sleep is taken as this long, so streaks glide rather than jump.
    static constexpr double LONGEST_STEP = 0.1;

    void MakeStreaks();
    // A new streak above the top edge (or, as the effect starts, anywhere in the rectangle); lean
    // is the tangent of the slant.
    void Launch(Streak& streak, float width, float height, bool anywhere, float lean);
    void Land(Streak& streak);
    float Draw() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

    std::vector<Streak> streaks_;
    std::minstd_rand random_;
    bool playing_ = false;
    bool startAnywhere_ = false;
    int alive_ = 0;
};

}  // namespace Engine
