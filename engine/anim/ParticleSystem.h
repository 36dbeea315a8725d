// ParticleSystem: bursts or a steady rate of sprites (or dots) that fly out with a speed, fall with
// gravity, fade towards an end colour and die after their lifetime; drawn as a world renderer.
#pragma once

#include <vector>

#include "engine/anim/AnimTicker.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kq {

class ParticleSystem : public Renderer, public AnimTicked {
  public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    struct Particle {
        Vector3 position;  // world (or local with useWorldSpace false)
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0;
        Color color;
    };

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays when the object is enabled
    float startLifetime = 1;
    float startSpeed = 5;
    float speedRandomness = 0.5f;  // the speed drawn in [speed * (1 - r), speed]
    float startSize = 0.2f;
    float sizeRandomness = 0;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);  // what the colour fades to over the lifetime
    float gravityModifier = 0;           // times 9.81 units per second squared, downwards
    float rateOverTime = 0;              // particles per second while emitting
    std::vector<Burst> bursts;
    float shapeRadius = 0;   // particles start within this circle around the object
    float shapeAngle = 360;  // spread of directions in degrees, centred on `direction`
    Vector2 direction{0, 1};
    int maxParticles = 1000;
    bool useWorldSpace = true;
    bool useUnscaledTime = false;
    SpritePtr sprite;  // null: round dots

    void Play();
    // Stops emitting; what is alive plays out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }
    // Advances by `seconds` (the frame does this with the scaled or unscaled time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float scaled, float unscaled) override;
    void Draw(DrawContext& context) override;

  private:
    bool playing_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace kq
