/*
 * Passes an audience member's request for a guest seat to the room manager and shows the outcome
 * in the audience view and the main window. The request comes from the view's signal; the chair's
 * answer and the switch that allows requests come from the room signals that watchRoom connects.
 */
#include "meetingui/presenters/RAudientBusiness.h"

#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

RAudientBusiness::RAudientBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RAudientBusiness::~RAudientBusiness() = default;

void RAudientBusiness::init(std::shared_ptr<Param> param)
{
    // The base takes over param, which is empty after the move, so m_param is read from here on.
    RBusinessBase::init(std::move(param));
    // Assigning to a scoped_connection cuts the one it held, so a repeated init does not forward a
    // request twice.
    if (m_param && m_param->audientView)
        m_askConnection = m_param->audientView->signal_askForGuest.connect(
            [this](bool ask) { slot_askForGuest(ask); });
    watchRoom();
}

void RAudientBusiness::slot_askForGuest(bool ask)
{
    if (m_param && m_param->roomControlMgr)
        m_param->roomControlMgr->ReqUserAudientToRoom(ask);
}

void RAudientBusiness::slot_AudientToRoomEnableConfirm(bool enable)
{
    RIAudientView *view = m_param ? m_param->audientView : nullptr;
    if (!view)
        return;
    if (!enable) {
        // Asked before the tip is hidden and the request reset, since both change what is tested
        // here. The notice thus reaches only a member who had the tip open or a request pending.
        if (view->isUpToGuestTipVisible() || view->isUpToGuestApplying()) {
            view->hideUpToGuestTip();
            if (m_param->mainWindowView)
                m_param->mainWindowView->showShowTipWidget(
                    tr("The privilege to promote to panelist has been canceled").toStdString());
        }
        view->resetUpToGuestApply(false);
    }
    view->setUpToGuestEnabled(enable);
}

void RAudientBusiness::slot_UserToGuestConfirm(bool agree)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!agree) {
        if (window)
            window->setAudientWaitPageText(zqview::eAudientToGuestState(1));
        if (m_param && m_param->audientView)
            m_param->audientView->setUpToGuestState(1);
        return;
    }
    if (!window)
        return;
    // Starts false, so the page changes only if the window reports the audience page.
    bool audiencePage = false;
    window->getCurrentIsAudientPage(audiencePage);
    if (!audiencePage)
        return;
    window->showTransitionPage(RIMainWindowView::ePageType(5), rudvane::eRoomState(0));
    window->setAudientWaitPageText(zqview::eAudientToGuestState(0));
    window->resetSmallVideoWidgetPosEx();
}

} // namespace Zq::RDaveVOPresenter
