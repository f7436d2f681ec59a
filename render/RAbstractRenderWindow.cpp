/*
 * Keeps a rectangle with a native window handle and answers each query straight from those two
 * members.
 */
#include "render/RAbstractRenderWindow.h"

namespace Zq {

RAbstractRenderWindow::RAbstractRenderWindow() = default;

RAbstractRenderWindow::RAbstractRenderWindow(const RRect &rect, void *window)
    : m_rect(rect)
    , m_window(window)
{}

// A copy gets its own rectangle but the same handle; the destructor leaves the window itself
// alone.
RAbstractRenderWindow::RAbstractRenderWindow(const RAbstractRenderWindow &other) = default;
RAbstractRenderWindow &
RAbstractRenderWindow::operator=(const RAbstractRenderWindow &other) = default;
RAbstractRenderWindow::~RAbstractRenderWindow() = default;

bool RAbstractRenderWindow::isValid()
{
    return m_rect.isValid();
}

// Refers to the member itself: writing through it changes what isValid, width and height report
// next.
RRect &RAbstractRenderWindow::rect()
{
    return m_rect;
}

unsigned int RAbstractRenderWindow::width()
{
    return static_cast<unsigned int>(m_rect.width);
}

unsigned int RAbstractRenderWindow::height()
{
    return static_cast<unsigned int>(m_rect.height);
}

void *RAbstractRenderWindow::wid()
{
    return m_window;
}

} // namespace Zq
