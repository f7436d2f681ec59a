#pragma once

#include "qtcore/geometry/RRect.h"

#include "dorvash_export.h"

namespace Zq {

// A window a render target may draw into: its rectangle and native handle.
class DORVASH_EXPORT RAbstractRenderWindow
{
public:
    RAbstractRenderWindow();
    RAbstractRenderWindow(const RRect &rect, void *window);
    RAbstractRenderWindow(const RAbstractRenderWindow &other);
    RAbstractRenderWindow &operator=(const RAbstractRenderWindow &other);
    virtual ~RAbstractRenderWindow();

    virtual bool isValid();
    virtual RRect &rect();
    virtual unsigned int width();
    virtual unsigned int height();
    virtual void *wid();

private:
    RRect m_rect;
    void *m_window = nullptr;
};

} // namespace Zq
