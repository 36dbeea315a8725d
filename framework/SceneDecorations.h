// Small scene components for movement, sound and screen fit, all set up in the scene and running
// in scaled time: a repeating sound, movers along points, a spinner with a pulsing scale, a
// scrolling background, shining stars and a camera fitted to a design width.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace kq {

// Whether a spin turns about the object's own axes or the world's.
enum class Space { Self, World };

class AudioRepeatPlayer : public Behaviour {
  public:
    Ref<AudioSource> sprayAudioSource;
    std::vector<AudioClipPtr> sprayAudioClip;  // only the first is played
    float delay = 0, secondDelay = 0;
    float startAudioSound = 1, finalAudioSound = 1;
    int totalAudios = 0;
    void Awake() override { totalAudios = int(sprayAudioClip.size()); }
    void Start() override;

  private:
    Routine Repeat();
};

class MovingObjects : public Behaviour {
  public:
    enum class Movement { Moving, Rotation, Both };
    enum class PositionType { VectorType, TransformType };
    Movement motionSelection = Movement::Moving;
    PositionType positionType = PositionType::VectorType;
    std::vector<Vector3> pos;
    std::vector<Ref<GameObject>> transformPos;
    int totalPoints = 0;
    int index = 0;
    float movingSpeed = 1, idealDis = 0.1f, dis = 0;
    bool m_randomX = false, m_randomY = false, m_randomZ = false;
    Vector3 m_speedPerAxis;
    Space m_space = Space::Self;
    float internalDis = 0;
    bool closeDistantBool = false;
    void Start() override;
    void Update() override;

  private:
    Vector3 Point(int i) const;
    void Move();
};

class Rotate : public Behaviour {
  public:
    bool m_randomX = false, m_randomY = false, m_randomZ = false;
    Vector3 m_speedPerAxis;
    Space m_space = Space::Self;
    float lowerSize = 0, UpperSize = 0;
    float timer = 50;  // the current scale
    Vector3 size;
    bool sizeGrowBool = false;
    bool sizeShift = false;  // true: no pulsing
    void Start() override;
    void Update() override;
};

class BackgroundScroller : public Behaviour {
  public:
    Ref<RawImage> _image;
    float _x = 0, _y = 0;
    void Update() override;
};

class ShinningStars : public Behaviour {
  public:
    std::vector<Ref<Animator>> animators;
    int randNum = 0;
    void Start() override;

  private:
    Routine Shines();
    Routine Shine(int star);
};

class CameraSizeHandler : public Behaviour {
  public:
    Ref<Camera> cam;
    float height = 0, width = 0;  // the design's size in world units
    bool keepBottomPos = true;
    Ref<GameObject> thisTransform;
    float posDiff = 0;
    Vector3 targetPos;
    void Start() override;
};

// Random axis speeds: each flagged axis becomes a value between 0.01 and its set speed.
Vector3 RandomAxisSpeeds(Vector3 speeds, bool x, bool y, bool z);

}  // namespace kq
