#pragma once

#include <string>

#include "quenlorsystem_export.h"

namespace Zq {

// Asks the system's default OpenGL driver for its renderer name before any
// Qt application object exists. It makes a throw-away desktop OpenGL context
// through EGL on Mesa's surfaceless platform (no window, no display server
// needed), reads GL_RENDERER and releases everything again.
class QUENLORSYSTEM_EXPORT ROpenGLRendererProbe
{
public:
    // The renderer text, or empty when no context can be made current.
    static std::string renderer();

    // Whether a renderer is the generic, unaccelerated kind that is worse
    // than forcing the software rasteriser: "GDI Generic" on Windows, and
    // Mesa's reference renderers "softpipe" and the old "Software Rasterizer".
    static bool isGenericRenderer(const std::string &renderer);

    // Makes Mesa use its software rasteriser (llvmpipe) for every OpenGL
    // context this process creates.
    static void forceSoftwareRendering();
};

} // namespace Zq
