#pragma once

namespace Zq {

// An opaque video buffer a render target may be handed; nothing reads it.
class RAbstractVideoBuffer
{
public:
    virtual int width() = 0;
    virtual int height() = 0;
    virtual unsigned char *data() = 0;

protected:
    ~RAbstractVideoBuffer() = default;
};

} // namespace Zq
