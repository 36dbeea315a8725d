// AnimationClip: named curves of properties on an object and its children, sprite keys, and events
// that call a method by name at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/Sprite.h"

namespace kq {

class GameObject;

enum class WrapMode {
    Default = 0,  // the clip's own mode (for a clip: Once)
    Once = 1,     // stops at the end and rewinds (the legacy "Clamp")
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  // keeps playing its last frame
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;  // sent to the animated object (GameObject::SendMessage)
};

class AnimationClip {
  public:
    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    float frameRate = 60;

    struct FloatCurve {
        std::string path;      // child path from the animated object; "" for itself
        std::string property;  // see AnimatedProperty
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time;
        SpritePtr sprite;
    };
    struct SpriteCurve {
        std::string path;
        std::string property = "sprite";
        std::vector<SpriteKey> keys;
    };

    static std::shared_ptr<AnimationClip> Create(std::string name,
                                                 WrapMode mode = WrapMode::Default);

    void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
    void SetSprites(const std::string& path, std::vector<SpriteKey> keys);
    // Frames shown one after another, `framesPerSecond` apart, starting at 0.
    void SetSpriteFrames(const std::string& path, const std::vector<SpritePtr>& frames,
                         float framesPerSecond);
    void AddEvent(AnimationEvent event);
    void ClearCurves();

    // The last key or event, unless set.
    float length() const;
    void set_length(float seconds) { length_ = seconds; }
    bool looping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    const std::vector<FloatCurve>& curves() const { return curves_; }
    const std::vector<SpriteCurve>& spriteCurves() const { return spriteCurves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Writes every curve's value at `time` (seconds into the clip) on `root` and its children.
    void SampleAnimation(GameObject* root, float time) const;
    // Sends the events with from < time <= to (to < from: nothing).
    void FireEvents(GameObject* root, float from, float to) const;

  private:
    std::vector<FloatCurve> curves_;
    std::vector<SpriteCurve> spriteCurves_;
    std::vector<AnimationEvent> events_;
    float length_ = -1;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// The object a curve path names below `root`, or null.
GameObject* ResolvePath(GameObject* root, const std::string& path);

}  // namespace kq
