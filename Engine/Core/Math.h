// The plane that everything lives in: points, rectangles, colours and transforms. Y is up, angles are degrees,
// counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold
{
using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = Pi / 180;

float Clamp01(float value);
float MoveTowards(float value, float target, float step);
// Wraps `value` into [0, length).
float Repeat(float value, float length);
// The turn, in -180..180, that takes the direction `from` to the direction `to`.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 vector, float degrees);

// Not clamped, so that eases may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

struct Rect
{
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(float amount) const { return {Min - amount, Max + amount}; }
    bool operator==(const Rect&) const = default;
};

inline const Rect UnitRect{{0, 0}, {1, 1}};

// Distances from the four edges: one for all, horizontal and vertical, or each by itself.
struct Insets
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    {
    }

    Vec2 Size() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
    bool operator==(const Insets&) const = default;
};

struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromText(std::string_view text);
    std::string ToText() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform
{
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Transform Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    // A transform that flattens the plane has no inverse: everything then maps to the origin.
    Transform Inverse() const;
    Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};
}
