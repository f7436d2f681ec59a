#pragma once

#include <cstdint>
#include <vector>

// A tightly packed I420 picture held in exactly-sized buffers, so that the
// sanitizer sees any read past a plane.
struct TestPlanes
{
    TestPlanes(int w, int h, std::uint8_t yv = 16, std::uint8_t uv = 128, std::uint8_t vv = 128)
        : width(w)
        , height(h)
    {
        const int cw = (w + 1) / 2;
        const int ch = (h + 1) / 2;
        if (w > 0 && h > 0) {
            y.assign(static_cast<std::size_t>(w) * h, yv);
            u.assign(static_cast<std::size_t>(cw) * ch, uv);
            v.assign(static_cast<std::size_t>(cw) * ch, vv);
        } else {
            // Non-empty so the pointers are valid; the size says "no picture".
            y.assign(1, yv);
            u.assign(1, uv);
            v.assign(1, vv);
        }
    }
    int width, height;
    std::vector<std::uint8_t> y, u, v;
};
