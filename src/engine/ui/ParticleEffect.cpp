/*
 * Runs a fixed pool of streak objects through a cycle of launch, fall and relaunch. Play and Stop
 * only set flags; Update does the work, building the pool on first need, launching idle streaks
 * while playing and moving those in the air. A streak that leaves the bottom is launched again, or
 * landed once the effect is stopped. The alive count always matches the streaks marked as falling,
 * and it decides whether Update has work and asks for another frame.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ParticleEffect::Reflect(TypeInfo<ParticleEffect>& type) {
    type.Field("count", &ParticleEffect::count);
    type.Field("minSpeed", &ParticleEffect::minSpeed);
    type.Field("maxSpeed", &ParticleEffect::maxSpeed);
    type.Field("minLength", &ParticleEffect::minLength);
    type.Field("maxLength", &ParticleEffect::maxLength);
    type.Field("width", &ParticleEffect::width);
    type.Field("color", &ParticleEffect::color);
    type.Field("slant", &ParticleEffect::slant);
    type.Field("playOnAwake", &ParticleEffect::playOnAwake);
    type.Field("seed", &ParticleEffect::seed);
    type.Method("Play", &ParticleEffect::Play);
    type.Method("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::Awake() {
    // Seeded before Play, so the same seed gives the same sequence of draws.
    random_.seed(static_cast<std::uint32_t>(seed));
    if (playOnAwake) {
        Play();
    }
}

void ParticleEffect::Play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    // A shower that starts from nothing fills the whole rectangle at once; one that resumes
    // while streaks are still falling goes on from them.
    startAnywhere_ = alive_ == 0;
    WantNextFrame();
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::MakeStreaks() {
    // The count is read only here: changing it once streaks exist neither adds nor removes any. A
    // negative count gives none.
    streaks_.resize(static_cast<std::size_t>(std::max(0, count)));
    int number = 0;
    for (Streak& streak : streaks_) {
        SceneObject* object = Object().CreateChild("Streak " + std::to_string(++number));
        object->SetActive(false);
        streak.transform = object->AddComponent<RectTransform>();
        // With both anchors at the top left, the anchored position is simply the head's offset
        // from that corner.
        streak.transform->SetAnchorMin(Vector2{0, 0});
        streak.transform->SetAnchorMax(Vector2{0, 0});
        // Placed by its head, the lowest point, with the tail trailing up the slant.
        streak.transform->SetPivot(Vector2{0.5f, 1});
        streak.transform->rotation = slant;
        streak.image = object->AddComponent<Image>();
        streak.image->raycastTarget = false;
    }
}

void ParticleEffect::Launch(Streak& streak, float areaWidth, float areaHeight, bool anywhere,
                            float lean) {
    streak.depth = Draw();
    const float length = LengthAt(streak.depth);
    // Wide enough to the left that the slant carries streaks over the whole width.
    const float drift = (areaHeight + length) * lean;
    const float x = Draw() * (areaWidth + drift) - drift;
    // At 0 the head touches the top edge and the tail is still above it. The other range reaches
    // down to where a streak leaves the bottom.
    const float y = anywhere ? Draw() * (areaHeight + length) : 0;
    streak.transform->SetSizeDelta(Vector2{width, length});
    streak.transform->SetAnchoredPosition(Vector2{x, y});
    // Depth 0 keeps 35% of the colour's alpha and depth 1 all of it: 0.21 to 0.6 with the default
    // colour.
    streak.image->color =
        Color{color.r, color.g, color.b, color.a * (0.35f + 0.65f * streak.depth)};
    // A relaunched streak is already active and counted, so counting it again would keep the
    // effect alive for ever.
    if (!streak.falling) {
        streak.falling = true;
        streak.transform->Object().SetActive(true);
        ++alive_;
    }
}

void ParticleEffect::Land(Streak& streak) {
    streak.falling = false;
    streak.transform->Object().SetActive(false);
    --alive_;
}

void ParticleEffect::Update() {
    if (!playing_ && alive_ == 0) {
        return;
    }
    if (streaks_.empty()) {
        MakeStreaks();
    }
    const RectTransform* own = RectTransform::Of(&Object());
    const Rect area =
        own ? own->WorldRect()
            : Rect{0, 0, RectTransform::REFERENCE_WIDTH, RectTransform::REFERENCE_HEIGHT};
    // At 2200 units a second the cap limits one frame's fall to 220 units.
    const float step = static_cast<float>(std::min(Clock().deltaTime, LONGEST_STEP));
    const float radians = slant * std::numbers::pi_v<float> / 180;
    const float across = std::sin(radians);
    const float down = std::cos(radians);
    // How far a streak drifts sideways for each unit it falls, worked out once for the launches.
    const float lean = std::tan(radians);
    for (Streak& streak : streaks_) {
        if (!streak.falling) {
            if (playing_) {
                Launch(streak, area.width, area.height, startAnywhere_, lean);
            }
            // A streak launched this frame is first moved in the next one.
            continue;
        }
        const float fall = SpeedAt(streak.depth) * step;
        const Vector2 was = streak.transform->AnchoredPosition();
        // Speed is measured along the slant: at 10 degrees, a fall of 100 moves the head about 17
        // right and 98 down.
        const Vector2 head{was.x + fall * across, was.y + fall * down};
        streak.transform->SetAnchoredPosition(head);
        // Out once its tail has passed the bottom edge.
        if (head.y > area.height + streak.transform->SizeDelta().y) {
            if (playing_) {
                Launch(streak, area.width, area.height, false, lean);
            } else {
                Land(streak);
            }
        }
    }
    // Cleared after the loop, so that the whole first batch is scattered and later launches start
    // at the top.
    startAnywhere_ = false;
    if (alive_ > 0 && Clock().timeScale > 0) {
        WantNextFrame();
    }
}

}  // namespace Engine
