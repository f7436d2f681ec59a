#include "meetingui/meetingcore/RShareGlobalState.h"

#include <atomic>

namespace Zq::RDaveVOView {

namespace {
std::atomic<quint64> g_sharedAppWindow{0};
} // namespace

quint64 RShareGlobalState::sharedAppWindow()
{
    return g_sharedAppWindow.load();
}

void RShareGlobalState::setSharedAppWindow(quint64 window)
{
    g_sharedAppWindow.store(window);
}

} // namespace Zq::RDaveVOView
