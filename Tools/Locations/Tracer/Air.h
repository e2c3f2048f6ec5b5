// Lamp light caught in dust or mist, summed from the eye outwards on a coarse grid over the picture.
#pragma once

#include "View.h"
#include "World.h"

// A coarse grid of columns over the picture, each with 40 slices in depth. A slice holds all the
// light gathered from the eye as far as that slice, so Between needs one blended lookup and no
// march of its own. Fill must run again when the view or the stage changes.
class Air
{
public:
    void Fill(const Stage& stage, const View& view, int columns)
    {
        _Columns = columns;
        _Rows = columns * view.Height / view.Width;
        // Without Shafts the grid is left empty, and Between then gives black.
        _Cells.assign(view.Shafts > 0 ? size_t(_Columns) * _Rows * Slices : 0, vec3(0));
        if (_Cells.empty())
            return;
#pragma omp parallel for schedule(dynamic)
        for (int y = 0; y < _Rows; ++y)
            for (int x = 0; x < _Columns; ++x)
                March(stage, view, x, y);
        // The strides are one column and one row, so neighbours are mixed at equal depth and
        // slices are not mixed with each other.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t stride : {size_t(Slices), size_t(Slices) * _Columns})
                Blur(stride);
    }

    vec3 Between(const View& view, float x, float y, float distance) const
    {
        if (_Cells.empty())
            return vec3(0);
        // Whole numbers fall on cell centres: with 100 columns over 1000 pixels, x = 35 gives 3.
        // The upper limit, 38.999 in depth, keeps the neighbour at +1 inside the grid, which
        // therefore needs at least two columns and two rows.
        const vec3 at =
            glm::clamp(vec3(x / view.Width * _Columns - 0.5f, y / view.Height * _Rows - 0.5f, Slice(distance)), vec3(0),
                       vec3(_Columns, _Rows, Slices) - 1.001f);
        const glm::ivec3 cell(at);
        const vec3 f = at - vec3(cell);
        auto depth = [&](int dx, int dy) {
            const vec3* column = &_Cells[Index(cell.x + dx, cell.y + dy) + cell.z];
            return glm::mix(column[0], column[1], f.z);
        };
        return glm::mix(glm::mix(depth(0, 0), depth(1, 0), f.x), glm::mix(depth(0, 1), depth(1, 1), f.x), f.y);
    }

private:
    static constexpr int Slices = 40;
    static constexpr float Growth = 0.065f;

    static float Distance(float slice)
    {
        // Slices grow longer with distance: slice 1 ends at about 0.10 and slice 39 at about 17.4.
        // Between treats anything farther as the last slice.
        return 1.5f * (std::exp(slice * Growth) - 1);
    }
    static float Slice(float distance)
    {
        return std::log(distance / 1.5f + 1) / Growth;
    }
    size_t Index(int x, int y) const
    {
        return (size_t(y) * _Columns + x) * Slices;
    }

    void March(const Stage& stage, const View& view, int x, int y)
    {
        const Sampler sampler(x, y);
        const vec3 ray = view.Ray((x + 0.5f) * view.Width / _Columns, (y + 0.5f) * view.Height / _Rows);
        vec3* column = &_Cells[Index(x, y)];
        for (int slice = 1; slice < Slices; ++slice)
        {
            const vec3 point = view.Eye + ray * Distance(slice - sampler.Spread(0, 1).x);
            vec3 light(0);
            // Outside the air's box no lamp is added, but the sum so far is still carried to the
            // next slice.
            for (int i = 0; i < view.LampCount && point == glm::clamp(point, view.AirLow, view.AirHigh); ++i)
            {
                const Beam beam = view.Lamps[i].At(point);
                const vec3 colour = beam.Colour * view.Lamps[i].Haze;
                // Faint lamps are dropped before the costly shadow ray, and lamps from ShadowLamps
                // on are added without one.
                if (Luminance(colour) > 2e-3f &&
                    (i >= ShadowLamps || !stage.Blocked(point, beam.Direction, beam.Distance)))
                    light += colour * (1 + 0.5f * glm::dot(beam.Direction, ray));
            }
            const float length = Distance(slice) - Distance(slice - 1);
            column[slice] = column[slice - 1] + light * (view.Shafts * length * (0.35f + 1.3f * Noise(point * 1.1f)));
        }
    }

    void Blur(size_t stride)
    {
        // Reads from a copy, so that values already blurred do not feed the next ones.
        const std::vector<vec3> source = _Cells;
        for (size_t i = stride; i + stride < source.size(); ++i)
            _Cells[i] = 0.5f * source[i] + 0.25f * (source[i - stride] + source[i + stride]);
    }

    int _Columns = 0, _Rows = 0;
    std::vector<vec3> _Cells;
};
