#include "programs/meeting/MeetingWindowHooks.h"

#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/mainwindow/RLiveWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharewindow/PelmarkShareWaterMark.h"
#include "meetingui/video/RVideoWaterMark.h"

#include <QPointer>

namespace Zq::RDaveVOView {

void feedWaterMarks(RMainWindow &window)
{
    using Zq::RDaveVOPresenter::RDaveVOContext;
    RMainWindow::WaterMarkHooks hooks;
    hooks.makeShareWaterMark = [](QWidget *parent) { return new PelmarkShareWaterMark(parent); };
    hooks.makeVideoWaterMark = [](QWidget *parent) { return new RVideoWaterMark(parent); };
    hooks.setWaterMarkText = [](QWidget *overlay, const QString &text) {
        if (auto *share = qobject_cast<PelmarkShareWaterMark *>(overlay))
            share->setWaterMarkText(text);
        else if (auto *video = qobject_cast<RVideoWaterMark *>(overlay))
            video->setText(text);
    };
    hooks.localUser = [](rudvane::RUserInfo &info) {
        return RDaveVOContext::instance().getLocalUserInfo(info);
    };
    // The login record as far as the meeting knows it: the local user's
    // name and the account it logged in with.
    hooks.loginInfo = [](rudvane::RLoginInfo &info) {
        rudvane::RUserInfo local;
        if (RDaveVOContext::instance().getLocalUserInfo(local))
            info.name = local.userName;
        info.account = RDaveVOContext::instance().account();
        return true;
    };
    window.setWaterMarkHooks(std::move(hooks));
}

void feedLiveDialog(RMainWindow &window)
{
    RModeratorManageMoreMenu::setDefaultLiveDialogRunner(RLiveWidget::dialogRunner(
        [w = QPointer<RMainWindow>(&window)](WId id, bool shown) {
            if (w)
                w->appendExcludedWin(id, shown);
        },
        [] {
            return QString::fromStdString(
                Zq::RDaveVOPresenter::RDaveVOContext::instance().customConfig().titleIcon);
        }));
}

void feedDialUpLogo()
{
    // The context names it below the program folder with a leading "/".
    DialUpInvited::setDefaultLogo([] {
        QString icon = QString::fromStdString(
            Zq::RDaveVOPresenter::RDaveVOContext::instance().customConfig().titleIcon);
        while (icon.startsWith(QLatin1Char('/')))
            icon.remove(0, 1);
        return icon;
    });
}

} // namespace Zq::RDaveVOView
