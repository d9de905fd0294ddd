/*
 * Small value types for points, rotation and scale, with the scalar helpers used beside them. The
 * operators return new values, apart from the Vec3 compound assignments, which change the left
 * side. Vectors are multiplied as columns on the right of a matrix, so in a product of matrices
 * the rightmost one acts first; FromEuler depends on that order. Nothing here checks for division
 * by zero or for NaN.
 */
#pragma once

#include <cmath>

namespace tw {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison per component, with no tolerance, so two results that differ only by
    // rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    // z may be left out, so {x, y} makes a point at depth 0.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    // t is not clamped: values outside 0 to 1 run on past a or b.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

namespace math {
constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// The signed difference b - a folded into (-180, 180]: the shortest way round.
inline float DeltaAngle(float a, float b)
{
    // fmod keeps the sign of b - a and stays within 360 of zero, so one correction is enough. From
    // 350 to 10 the difference is -340, and adding 360 gives 20. Exactly -180 becomes 180.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
} // namespace math

// Row-major 3x3 matrix, enough for rotation and scale of a transform.
struct Mat3 {
    // Starts as the identity. Scale and FromEuler rely on this, since they write only the entries
    // that differ from it.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(Vec3 v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 operator*(const Mat3& o) const
    {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    // Rotation from Euler angles in degrees, applied z first, then x, then y.
    static Mat3 FromEuler(Vec3 degrees);
    static Mat3 Scale(Vec3 s)
    {
        Mat3 r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        return r;
    }
};

inline Mat3 Mat3::FromEuler(Vec3 degrees)
{
    // Rotation about axis a (0 is x, 1 is y, 2 is z). i and j are the next two axes in cyclic
    // order, which gives all three the same turning sense. For a = 2 they are 0 and 1, so 90
    // degrees takes +x to +y.
    auto axis = [](int a, float deg) {
        float r = deg * math::Deg2Rad, c = std::cos(r), s = std::sin(r);
        Mat3 out;
        int i = (a + 1) % 3, j = (a + 2) % 3;
        out.m[i][i] = c;
        out.m[i][j] = -s;
        out.m[j][i] = s;
        out.m[j][j] = c;
        return out;
    };
    // An unrotated transform gets the exact identity without any trigonometry or matrix products.
    if (degrees.x == 0 && degrees.y == 0 && degrees.z == 0) {
        return {};
    }
    return axis(1, degrees.y) * axis(0, degrees.x) * axis(2, degrees.z);
}

} // namespace tw
