/*
 * Loads libEGL at run time, builds a context without any surface, and copies out the driver's
 * renderer text. Each EGL step runs only if the one before it succeeded, and what was set up is
 * undone in reverse order on the way out, so every failure ends in an empty string. The other two
 * functions judge such a text and switch Mesa to software through the environment.
 */
#include "platform/system/ROpenGLRendererProbe.h"

#include <QByteArray>

#include <dlfcn.h>

namespace Zq {

namespace {

// The handful of EGL entry points used, declared here so that the probe has
// no link-time dependency on libEGL: a machine without it simply gets an
// empty renderer.
using EGLDisplay = void *;
using EGLContext = void *;
using EGLConfig = void *;
using EGLSurface = void *;
using EGLint = int;
using EGLBoolean = unsigned int;
using EGLenum = unsigned int;

// No EGL or GL header is included, so nothing checks these at compile time: they must match the
// published values.
constexpr EGLenum kPlatformSurfacelessMesa = 0x31DD;
constexpr EGLint kNone = 0x3038;
constexpr EGLint kRenderableType = 0x3040;
constexpr EGLint kOpenGLBit = 0x0008;
constexpr EGLint kSurfaceType = 0x3033;
constexpr EGLenum kOpenGLApi = 0x30A2;
constexpr unsigned kGlRenderer = 0x1F01;

using GetPlatformDisplayFn = EGLDisplay (*)(EGLenum, void *, const EGLint *);
using InitializeFn = EGLBoolean (*)(EGLDisplay, EGLint *, EGLint *);
using ChooseConfigFn = EGLBoolean (*)(EGLDisplay, const EGLint *, EGLConfig *, EGLint, EGLint *);
using BindApiFn = EGLBoolean (*)(EGLenum);
using CreateContextFn = EGLContext (*)(EGLDisplay, EGLConfig, EGLContext, const EGLint *);
using MakeCurrentFn = EGLBoolean (*)(EGLDisplay, EGLSurface, EGLSurface, EGLContext);
using DestroyContextFn = EGLBoolean (*)(EGLDisplay, EGLContext);
using TerminateFn = EGLBoolean (*)(EGLDisplay);
using GetProcAddressFn = void *(*)(const char *);
using GetStringFn = const unsigned char *(*)(unsigned);

// Gives null when the library lacks the name, so callers test the pointer before use.
template <typename T> T sym(void *lib, const char *name)
{
    return reinterpret_cast<T>(::dlsym(lib, name));
}

} // namespace

std::string ROpenGLRendererProbe::renderer()
{
    void *lib = ::dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return std::string();
    std::string result;
    // Extension functions need not be exported by the library, so this one is asked for through
    // eglGetProcAddress.
    auto getProc = sym<GetProcAddressFn>(lib, "eglGetProcAddress");
    auto getDisplay =
        getProc ? reinterpret_cast<GetPlatformDisplayFn>(getProc("eglGetPlatformDisplayEXT"))
                : nullptr;
    auto initialize = sym<InitializeFn>(lib, "eglInitialize");
    auto chooseConfig = sym<ChooseConfigFn>(lib, "eglChooseConfig");
    auto bindApi = sym<BindApiFn>(lib, "eglBindAPI");
    auto createContext = sym<CreateContextFn>(lib, "eglCreateContext");
    auto makeCurrent = sym<MakeCurrentFn>(lib, "eglMakeCurrent");
    auto destroyContext = sym<DestroyContextFn>(lib, "eglDestroyContext");
    auto terminate = sym<TerminateFn>(lib, "eglTerminate");
    // A non-null getDisplay also proves getProc is non-null, which the glGetString lookup below
    // relies on.
    if (getDisplay && initialize && chooseConfig && bindApi && createContext && makeCurrent &&
        destroyContext && terminate) {
        EGLDisplay display = getDisplay(kPlatformSurfacelessMesa, nullptr, nullptr);
        EGLint major = 0, minor = 0;
        if (display && initialize(display, &major, &minor)) {
            // Name and value pairs, ended by kNone. The surface type is given as 0 because EGL
            // otherwise asks for window support, which a surfaceless display need not offer.
            const EGLint attributes[] = {kRenderableType, kOpenGLBit, kSurfaceType, 0, kNone};
            EGLConfig config = nullptr;
            EGLint count = 0;
            // The API is bound before the context is created, since EGL's default is OpenGL ES.
            // Choosing can succeed with no match, hence the test of count.
            if (bindApi(kOpenGLApi) && chooseConfig(display, attributes, &config, 1, &count) &&
                count > 0) {
                EGLContext context = createContext(display, config, nullptr, nullptr);
                if (context) {
                    if (makeCurrent(display, nullptr, nullptr, context)) {
                        auto getString = reinterpret_cast<GetStringFn>(getProc("glGetString"));
                        const unsigned char *text = getString ? getString(kGlRenderer) : nullptr;
                        // The text belongs to the driver, so it is copied while the context still
                        // exists.
                        if (text)
                            result = reinterpret_cast<const char *>(text);
                        // A context that is still current is not really destroyed until it is
                        // released, so release comes first.
                        makeCurrent(display, nullptr, nullptr, nullptr);
                    }
                    destroyContext(display, context);
                }
            }
            terminate(display);
        }
    }
    // libEGL is left loaded: Mesa's drivers do not like being unloaded.
    return result;
}

bool ROpenGLRendererProbe::isGenericRenderer(const std::string &renderer)
{
    // rfind at position 0 tests for a prefix: "softpipe" followed by more text matches, "llvmpipe"
    // does not.
    return renderer == "GDI Generic" || renderer.rfind("softpipe", 0) == 0 ||
           renderer.rfind("Software Rasterizer", 0) == 0;
}

void ROpenGLRendererProbe::forceSoftwareRendering()
{
    // Affects contexts set up after this call, not those that already exist.
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
}

} // namespace Zq
