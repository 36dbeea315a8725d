// Small value types of the 2D engine: vectors, rotations, matrices, colours, rectangles, Mathf
// helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kq {

// Provides the scalar helpers and small value types that positions, rotations, transforms, colours
// and areas are computed with. Mathf comes first because the later types use it for clamping and
// angle conversion. Angles are passed and returned in degrees and turned into radians just before
// the trigonometry. Rotations and matrices compose from right to left, and both can be applied to
// a Vector3. The == operators compare floats exactly, so computed scalars are better compared with
// Approximately.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Far too small to serve as a comparison tolerance: added to 1 it vanishes.
    static constexpr float Epsilon = 1.17549435e-38f;
    // The upper bound is applied last, so it wins if lo is greater than hi.
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates outside 0 to 1: from 10 to 20 with t = 1.5 this gives 25, where Lerp stops at
    // 20.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) {
        // Equal ends would divide by zero, so they give 0. Reversed ends work: a = 10, b = 0, v =
        // 4 gives 0.6.
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value but never drops below 1e-6; around 1000 it is
        // about 0.001.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // Returning target when it is within reach prevents overshoot. A negative maxDelta moves
        // away from the target.
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    static float Repeat(float t, float length) {
        // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
        // absorbs rounding at the ends; length must be positive.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Folds the second half of a double-length cycle back: t = 5 with length 3 gives 3 - |5 -
        // 3| = 1.
        return length - std::fabs(t - length);
    }
    static float DeltaAngle(float current, float target) {
        // The shortest signed turn, above -180 and up to 180: 350 to 10 gives 20, while 10 to 350
        // wraps to 340 and becomes -20.
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    static int RoundToInt(float v) { return int(std::lround(v)); }
    // Unlike a plain cast, this rounds negatives down: -0.5 gives -1.
    static int FloorToInt(float v) { return int(std::floor(v)); }
    static int CeilToInt(float v) { return int(std::ceil(v)); }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vector2& o) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors too short to have a reliable direction become zero, which also avoids dividing
        // by zero.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // The zero test still matters when maxDelta is negative, since the division below would
        // otherwise be by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static float Angle(Vector2 from, Vector2 to) {
        // One square root of the product of squared lengths replaces two separate ones.
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio slightly past 1, where acos returns NaN, hence the clamp.
        // The angle is unsigned, from 0 to 180.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Conversions run implicitly both ways: a Vector2 gains z = 0, and a Vector3 passed as a
    // Vector2 silently loses its z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vector3& o) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters: right x up gives forward, and swapping the operands flips the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Unit quaternion; Euler angles in degrees applied Z, then X, then Y as the familiar engine does.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float ex, float ey, float ez) {
        // Quaternions store half angles, so a 90 degree turn uses the sine and cosine of 45.
        float cx = std::cos(ex * Mathf::Deg2Rad * 0.5f), sx = std::sin(ex * Mathf::Deg2Rad * 0.5f);
        float cy = std::cos(ey * Mathf::Deg2Rad * 0.5f), sy = std::sin(ey * Mathf::Deg2Rad * 0.5f);
        float cz = std::cos(ez * Mathf::Deg2Rad * 0.5f), sz = std::sin(ez * Mathf::Deg2Rad * 0.5f);
        Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        // The rightmost factor acts first. eulerAngles() inverts exactly this product, so the two
        // must change together.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis) {
        // The axis may have any length above the normalising cutoff; a shorter one becomes zero
        // and gives no usable rotation.
        Vector3 a = axis.normalized();
        float h = deg * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Not commutative: a * b turns by b first, then by a.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v with two cross products instead of building a matrix, which holds only for unit
    // length. A 90 degree turn about Z takes (1, 0, 0) to (0, 1, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part inverts a unit quaternion only; no division by length is done.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q differ here although they describe the same rotation.
    bool operator==(const Quaternion& o) const = default;
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
};

// Column-major affine 4x4 matrix for world transforms.
struct Matrix4x4 {
    // Listed column by column, so the last group of four holds the translation; the default is the
    // identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Applies the translation and ignores the bottom row, so there is no perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Leaves out the translation, as directions and offsets need.
    Vector3 MultiplyVector(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z, m[1] * p.x + m[5] * p.y + m[9] * p.z,
                m[2] * p.x + m[6] * p.y + m[10] * p.z};
    }
    Matrix4x4 inverse() const;
};

struct Color {
    // A default colour is opaque white, which changes nothing when multiplied with another colour.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color FromRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps the full byte range onto exactly 0 to 1.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (leading '#' optional); false when the text is not a colour.
    static bool TryParseHtml(const char* text, Color& out);
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour. None of these operators clamp, so results can leave the
    // 0 to 1 range.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const = default;
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const {
        // The low edges are inside and the high edges outside, so a point on the border between
        // two adjoining rectangles belongs to just one of them.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect& o) const = default;
};

}  // namespace kq
