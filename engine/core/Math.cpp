// Out-of-line maths: slerp, Euler extraction, matrix product and inverse, colour parsing.
#include "engine/core/Math.h"

#include <cctype>
#include <cstring>

namespace kq {

// Holds the longer calculations: blending rotations, reading angles back from one, building,
// multiplying and inverting transforms, and parsing hex colours. The matrix functions share one
// layout, with element (row, column) at m[column * 4 + row] and the translation in m[12] to m[14],
// so a layout change must reach all of them.
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations make sin(th) almost zero, and rounding could push d above 1, where acos
    // gives NaN. A straight blend, normalised again, avoids both.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation order Z, X, Y.
    float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With X at about 90 or -90 degrees, Y and Z turn around the same axis and cannot be told
    // apart, so Y takes the whole turn and Z is 0.
    if (std::fabs(sinx) >= 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // Maps -90 to 270, and snaps values just under 360 to 0 so that a tiny negative rounding error
    // does not read as a full turn.
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        if (a >= 359.9995f) a = 0;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each rotation column is multiplied by one scale component, so scale acts first, then
    // rotation, then translation.
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = (2 * (xy + wz)) * s.x;
    r.m[2] = (2 * (xz - wy)) * s.x;
    r.m[3] = 0;
    r.m[4] = (2 * (xy - wz)) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = (2 * (yz + wx)) * s.y;
    r.m[7] = 0;
    r.m[8] = (2 * (xz + wy)) * s.z;
    r.m[9] = (2 * (yz - wx)) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            // The right operand acts first: (A * B) moves a point by B, then by A.
            for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float* a = m;
    float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
                a[8] * (a[1] * a[6] - a[5] * a[2]);
    Matrix4x4 r;
    // A matrix that flattens space, such as one with a zero scale, yields the identity instead of
    // infinities.
    if (std::fabs(det) < 1e-12f) return r;
    float id = 1.0f / det;
    r.m[0] = (a[5] * a[10] - a[9] * a[6]) * id;
    r.m[1] = (a[9] * a[2] - a[1] * a[10]) * id;
    r.m[2] = (a[1] * a[6] - a[5] * a[2]) * id;
    r.m[4] = (a[8] * a[6] - a[4] * a[10]) * id;
    r.m[5] = (a[0] * a[10] - a[8] * a[2]) * id;
    r.m[6] = (a[4] * a[2] - a[0] * a[6]) * id;
    r.m[8] = (a[4] * a[9] - a[8] * a[5]) * id;
    r.m[9] = (a[8] * a[1] - a[0] * a[9]) * id;
    r.m[10] = (a[0] * a[5] - a[4] * a[1]) * id;
    Vector3 t{a[12], a[13], a[14]};
    // The translation must be undone in the inverted space: scale 2 with offset 4 inverts to scale
    // 0.5 with offset -2.
    Vector3 it = r.MultiplyVector(t);
    r.m[12] = -it.x;
    r.m[13] = -it.y;
    r.m[14] = -it.z;
    return r;
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Six digits leave alpha at 255, fully opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            int c = std::tolower(static_cast<unsigned char>(text[i + k]));
            int d = std::isdigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            // "1F" becomes 1 * 16 + 15 = 31. A bad digit returns earlier, leaving out untouched.
            byte = byte * 16 + unsigned(d);
        }
        v[i / 2] = byte;
    }
    out = FromRGBA(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    return true;
}

}  // namespace kq
