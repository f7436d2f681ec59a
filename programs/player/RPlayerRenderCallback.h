#pragma once

// Where the engine hands decoded pictures: tightly packed I420 planes (Y
// width bytes per row, U and V half the width, rounded up). Called on the
// media library's thread; an implementation takes what it needs before it
// returns.
class RPlayerRenderCallback
{
public:
    virtual int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                            int width, int height) = 0;
    virtual ~RPlayerRenderCallback() = default;
};
