// Smooth paths through control points, made of cubic Hermite segments, in the plane or in space.
#pragma once

#include "Engine/Core/Math.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Lanternfold
{
template <class Point>
struct ControlPoint
{
    Point Position{0};
    // The tangents with which the path arrives and leaves.
    Point LeftTangent{0};
    Point RightTangent{0};
    bool Smooth = false;
};

// One segment from V0 to V1, with the tangents T0 and T1 at its ends.
template <class Point>
struct HermitCurve
{
    Point V0{0};
    Point V1{0};
    Point T0{0};
    Point T1{0};

    Point Evaluate(float t) const
    {
        const float s = t * t;
        const float c = s * t;
        return (2 * c - 3 * s + 1) * V0 + (c - 2 * s + t) * T0 + (3 * s - 2 * c) * V1 + (c - s) * T1;
    }
};

template <class Point>
class Spline
{
public:
    explicit Spline(std::vector<ControlPoint<Point>> points) : _CP(std::move(points)) {}

    const std::vector<ControlPoint<Point>>& CP() const { return _CP; }
    int IntervalCount() const { return int(_CP.size()) - 1; }

    // `t` runs from 0 to 1 over the whole path.
    Point Evaluate(float t) const
    {
        int interval = 0;
        const float local = EvaluateParameter(t, interval);
        return EvaluateOnInterval(local, interval);
    }

    Point EvaluateOnInterval(float t, int interval) const
    {
        const auto& from = _CP.at(interval);
        const auto& to = _CP.at(interval + 1);
        return HermitCurve<Point>{from.Position, to.Position, from.RightTangent, to.LeftTangent}.Evaluate(t);
    }

    // Finds the segment that `t` falls on and returns the position within it.
    float EvaluateParameter(float t, int& interval) const
    {
        const float scaled = t * float(IntervalCount());
        interval = int(scaled) - (t >= 1 ? 1 : 0);
        return scaled - float(interval);
    }

    // The length of one segment, measured along `subDivision` straight steps.
    float Length(int interval, int subDivision) const
    {
        float length = 0;
        Point previous = EvaluateOnInterval(0, interval);
        for (int step = 1; step <= subDivision; ++step)
        {
            const Point next = EvaluateOnInterval(float(step) / float(subDivision), interval);
            length += glm::distance(previous, next);
            previous = next;
        }
        return length;
    }

private:
    std::vector<ControlPoint<Point>> _CP;
};

using ControlPoint2D = ControlPoint<Vec2>;
using ControlPoint3D = ControlPoint<glm::vec3>;
using HermitCurve2D = HermitCurve<Vec2>;
using HermitCurve3D = HermitCurve<glm::vec3>;
using Spline2D = Spline<Vec2>;
using Spline3D = Spline<glm::vec3>;
}
