/*
 * Implements the wrapping, angle, colour and transform arithmetic. Rotation goes through
 * Transform::Of, whose X and Y are the images of the unit axes, and the other transform methods
 * build on that.
 */
#include "Engine/Core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Lanternfold
{
float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

float MoveTowards(float value, float target, float step)
{
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

float Repeat(float value, float length)
{
    // Rounding down also wraps negatives: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which lies outside the range, so it
    // becomes 0.
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Cross product over dot product: from (1, 0) to (0, 1) they are 1 and 0, which gives 90.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) / DegreesToRadians;
}

Vec2 Rotated(Vec2 vector, float degrees)
{
    return Transform::Of({0, 0}, degrees, {1, 1}).Direction(vector);
}

std::optional<Color> Color::FromText(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // With eight digits the alpha is the lowest byte: #FF000080 gives the colour FF0000 and alpha
    // 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

std::string Color::ToText() const
{
    const auto byte = [](float channel) { return int(Clamp01(channel) * 255 + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * DegreesToRadians);
    const float sin = std::sin(degrees * DegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const
{
    // Absolute values add up the reach of both sides: a 2 by 2 square turned by 45 degrees gets
    // about 2.83 each way.
    const Vec2 extent = glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height());
    return Rect::Around(Point(rect.Center()), extent);
}

Transform Transform::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Transform inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Needs the inverted axes from the line above; it makes the old Origin map back to (0, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}
}
