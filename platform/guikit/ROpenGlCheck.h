#pragma once

#include "bellquin_export.h"

// Whether this display can make an OpenGL context current, sharing the
// application's where it has one (Qt::AA_ShareOpenGLContexts). The web
// engine draws its pages through such contexts, and the widget it draws into
// ends the whole program with a fatal error, not an exception, when its
// first context cannot be made current: on a display without OpenGL (a
// remote or virtual one without GLX) no web view may be made. Asked once,
// then remembered. GUI thread only.
BELLQUIN_EXPORT bool openGlUsable();
