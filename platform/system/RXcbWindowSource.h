#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/system/IWindowSource.h"
#include "quenlorsystem_export.h"

#include <QByteArray>

#include <functional>

#include <map>
#include <memory>
#include <thread>

namespace Zq {

// The application windows of an X display, read over xcb. The list is the
// window manager's client list (_NET_CLIENT_LIST_STACKING, else
// _NET_CLIENT_LIST); with no manager, the root's mapped or iconic children.
// Left out: windows without a title, override-redirect windows, desktops,
// docks, tool, menu, splash, tip and notification windows, windows that
// skip the task bar, withdrawn windows, windows on another desktop and
// transients whose owner is mapped. Pictures come from the window's own
// pixmap through the Composite extension when the server has it, so covered
// parts read as the window draws them.
//
// Every calling thread gets its own connection (xcb replies and errors of
// one connection belong to one reader); requests for many windows are sent
// together and answered in one round trip. X errors are read and dropped,
// never fatal: a window that goes away mid-way just answers "gone".
class QUENLORSYSTEM_EXPORT RXcbWindowSource : public IWindowSource
{
public:
    // `display` as in $DISPLAY; empty takes $DISPLAY.
    explicit RXcbWindowSource(QByteArray display = QByteArray());
    ~RXcbWindowSource() override;
    RXcbWindowSource(const RXcbWindowSource &) = delete;
    RXcbWindowSource &operator=(const RXcbWindowSource &) = delete;

    bool supported() override;
    std::vector<RWindowEntry> list() override;
    bool isAlive(quint64 window) override;
    QImage thumbnail(quint64 window, QSize size) override;
    QImage icon(quint64 window) override;
    bool isMinimized(quint64 window) override;
    bool bringToFront(quint64 window) override;
    bool describe(quint64 window, RWindowEntry &entry) override;

    // For tests: called on the reading thread with a window drawn in since
    // its last thumbnail, just before only what was drawn in it is read, so
    // that a test can end the window at that moment.
    void setBeforePartRead(std::function<void(quint64)> call) ZQ_EXCLUDES(m_lock);

    struct Connection;

private:
    // The calling thread's connection, null without a display.
    Connection *connection() ZQ_EXCLUDES(m_lock);

    const QByteArray m_display;
    Zq::RMutex m_lock;
    std::map<std::thread::id, std::unique_ptr<Connection>> m_connections ZQ_GUARDED_BY(m_lock);
    std::function<void(quint64)> m_beforePartRead ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
