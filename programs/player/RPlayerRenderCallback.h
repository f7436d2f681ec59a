#pragma once

#include <memory>

// Where the engine hands decoded pictures: tightly packed I420 planes (Y
// width bytes per row, U and V half the width, rounded up). Called on the
// media library's thread; an implementation takes what it needs before it
// returns.
class RPlayerRenderCallback
{
public:
    virtual int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                            int width, int height) = 0;
    // Planes that `keep` keeps valid and unchanged for as long as a copy of
    // it is held, on any thread (the decoder writes no picture still held):
    // an implementation may show them past the call by holding a copy, and
    // must let it go once it no longer reads them. Copied by default.
    virtual int renderKeptFrame(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height,
                                const std::shared_ptr<const void> &keep)
    {
        (void)keep;
        return renderFrame(y, u, v, width, height);
    }
    virtual ~RPlayerRenderCallback() = default;
};
