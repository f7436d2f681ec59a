// The main-screen presenter's part in the meeting window's context menu: a
// right click on the video asks the layout manager for the participant under
// the point; with an answer the window opens its menu, without one it hides
// any open menu.
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/facade/LurmontMgr.h"
#include "rtcbusiness/facade/RRazUvodaEngine.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectContextMenu(RIMainWindowView *window)
{
    window->signal_showContextMenu.connect([this, window](const QPoint &point, bool smallWidget) {
        rudvane::LurmontMgr *layout =
            m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
        if (!layout)
            return;
        rudvane::LurmontMenu menu;
        if (layout->getLayoutPoint(menu, point.x(), point.y(), smallWidget).bSuccess)
            window->showContextMenu(point, menu, smallWidget);
        else
            window->hideContextMenu();
    });
}

} // namespace Zq::RDaveVOPresenter
