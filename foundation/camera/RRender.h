#pragma once

#include "lomadex_export.h"

#include <QString>

namespace Zq {

class RAbstractRender;
class RAbstractRenderWindow;

// Makes render targets of the rendering library.
class LOMADEX_EXPORT RRender
{
public:
    enum eRenderType { eRenderType1 = 1, eRenderType2, eRenderType3, eRenderType4, eRenderType5 };

    // Types 1, 2, 3 and 5 give an initialised OpenGL render widget without a parent; type 4
    // and every other value give null. The window description is not used.
    static RAbstractRender *createRender(eRenderType type, RAbstractRenderWindow window);
    // Destroys a render createRender made; null is ignored.
    static void destroyRender(RAbstractRender *render);
};

// The module's version text, "0.0.1".
class LOMADEX_EXPORT RFoundationMultimedia
{
public:
    static QString version();
};

} // namespace Zq

namespace RFoundation {
LOMADEX_EXPORT QString version();
} // namespace RFoundation
