// Particle emission, motion and drawing.
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/DrawContext.h"

namespace kq {

// Emits, moves and draws short-lived particles. Tick hands the frame time to Simulate, which first
// ages and moves the live particles and then, while playing, adds new ones from bursts and the
// steady rate. Play resets the emission clock but keeps existing particles; Stop ends emission and
// lets them run out unless told to clear.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    Simulate(0);  // a burst at time 0 comes at once
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    StartTicking();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    StopTicking();
}

void ParticleSystem::Emit(int count) {
    // Local particles start around zero and get the transform in Draw, so they follow the object;
    // world-space ones stay behind when it moves.
    Vector3 origin = useWorldSpace ? transform()->position() : Vector3::zero();
    float base = std::atan2(direction.y, direction.x);
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The spread is centred on the direction: a shapeAngle of 60 reaches 30 degrees to either
        // side for random values from 0 to 1.
        float angle = base + (Random::value() - 0.5f) * shapeAngle * Mathf::Deg2Rad;
        Vector3 dir{std::cos(angle), std::sin(angle), 0};
        p.position = origin + Vector3(Random::insideUnitCircle() * shapeRadius);
        float speed = startSpeed * (1.0f - speedRandomness * Random::value());
        p.velocity = dir * speed;
        // The minimum keeps the age / lifetime division in Simulate from dividing by zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize * (1.0f - sizeRandomness * Random::value());
        p.rotation = Random::Range(0.0f, 360.0f);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt > 0) {
        Vector3 gravity{0, -9.81f * gravityModifier, 0};
        for (Particle& p : particles_) {
            p.age += dt;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            p.color = Color::Lerp(startColor, endColor, p.age / p.lifetime);
        }
        // Expired particles go before emission, which frees their places under maxParticles for
        // this step.
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    if (!playing_) return;
    time_ += dt;
    // The index survives between steps so that a burst fires once per cycle. The scan stops at the
    // first later burst, so bursts must be sorted by time.
    for (; nextBurst_ < bursts.size(); ++nextBurst_) {
        if (bursts[nextBurst_].time > time_) break;
        Emit(bursts[nextBurst_].count);
    }
    if (rateOverTime > 0) {
        // The fraction carries over: at 10 per second and steps of 0.016, each adds 0.16, and the
        // seventh step emits one and keeps 0.12.
        rateCarry_ += rateOverTime * dt;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        Emit(n);
    }
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot so loops don't drift: 5.02 with a duration of 5 continues at
            // 0.02.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Tick(float scaled, float unscaled) {
    if (!isActiveAndEnabled()) return;
    Simulate(useUnscaledTime ? unscaled : scaled);
}

void ParticleSystem::Draw(DrawContext& dc) {
    Matrix4x4 local = useWorldSpace ? Matrix4x4::identity() : transform()->localToWorldMatrix();
    for (const Particle& p : particles_) {
        // Only the centre goes through the matrix; the corners are offset afterwards along the
        // world axes, so the object's rotation and scale don't change a particle's shape.
        Vector3 at = local.MultiplyPoint(p.position);
        if (sprite) {
            float h = p.size * 0.5f;
            Vector3 corners[4] = {at + Vector3(-h, -h, 0), at + Vector3(-h, h, 0),
                                  at + Vector3(h, h, 0), at + Vector3(h, -h, 0)};
            dc.DrawSprite(*sprite, corners, p.color);
        } else {
            dc.DrawCircle(at, p.size * 0.5f, p.color);
        }
    }
}

}  // namespace kq
