#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "quenlorsystem_export.h"

namespace Zq {

// One top-level window that a participant may share as an application.
struct RWindowEntry
{
    quint64 id = 0;
    QString title;
    // The class part of WM_CLASS (the second string), the first when only
    // one is given.
    QString appClass;
    // The owning process as the window reports it, 0 when it does not.
    qint64 pid = 0;
    bool minimized = false;
};

// The desktop's shareable application windows, their pictures and icons.
// Foreign windows are only read, never moved or resized; the one change an
// implementation makes to another program's window is bringToFront.
//
// Threads: every operation may be called from any thread; an implementation
// keeps what it needs per calling thread (a display connection each).
class QUENLORSYSTEM_EXPORT IWindowSource
{
public:
    virtual ~IWindowSource();

    // False where foreign windows cannot be listed or pictured at all.
    virtual bool supported() = 0;
    // The shareable windows, bottom of the stack first.
    virtual std::vector<RWindowEntry> list() = 0;
    virtual bool isAlive(quint64 window) = 0;
    // The window's picture stretched to exactly `size`; a null image for a
    // minimised window, a window that is gone or a failed read.
    virtual QImage thumbnail(quint64 window, QSize size) = 0;
    // The window's own icon nearest 16 pixels, a null image when it has none.
    virtual QImage icon(quint64 window) = 0;
    virtual bool isMinimized(quint64 window) = 0;
    // Restores a minimised window and raises it with the input focus; false
    // when the window is gone.
    virtual bool bringToFront(quint64 window) = 0;
    // The entry as the window reports itself now; false when the window is
    // gone or no longer shareable. An id freed and reused by another program
    // answers with another pid or class.
    virtual bool describe(quint64 window, RWindowEntry &entry) = 0;
};

} // namespace Zq
