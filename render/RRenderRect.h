#pragma once

#include "qtcore/geometry/RRect.h"
#include "qtcore/geometry/RRectF.h"

// A layout rectangle handed to a render target: its id, its place as
// fractions of the widget (rectF) and in pixels (rect). The second id, the
// second normalised rectangle and the type belong to the layout engine.
class RRenderRect
{
public:
    RRenderRect() = default;
    RRenderRect(int id_, const RRectF &rectF_, const RRect &rect_ = RRect())
        : id(id_)
        , rectF(rectF_)
        , rectF2(rectF_)
        , rect(rect_)
    {}

    int id = -1;
    int id2 = 0;
    RRectF rectF;
    RRectF rectF2;
    RRect rect;
    int type = 3;
};
