// Turns a stage into pixels: the picture itself, and the shadow that one item throws on the set.
#pragma once

#include "Air.h"
#include "LightMap.h"

// Linear colour and coverage. With an item on the stage, only the item is covered.
void Paint(const Stage& stage, const View& view, const Air& air, Region region, float spacing, int rays, int grid,
           vec4* pixels);

// The share of the light that the stage's item takes from the set, for every `step`-th pixel.
void PaintShadow(const Stage& stage, const View& view, Region region, int step, int rays, float* shares);
