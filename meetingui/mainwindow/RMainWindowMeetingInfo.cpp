// The meeting window's meeting-information panel under its title bar: the
// rows the company's invitation template names, filled from the room, and
// the copies of the meeting number, a join link or the whole invitation.
#include "meetingui/mainwindow/IMeetingInfoDisplay.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace Zq::RDaveVOView {

IMeetingInfoDisplay::~IMeetingInfoDisplay() = default;

IMeetingInfoDisplay *RMainWindow::meetingInfoDisplay() const
{
    return m_pMeetingInfoDisplay;
}

void RMainWindow::getMeetInfo(bool show)
{
    if (!m_pMeetingInfoDisplay && m_infoDisplayFactory) {
        m_pMeetingInfoDisplay = m_infoDisplayFactory(this);
        if (m_pMeetingInfoDisplay) {
            connect(m_pMeetingInfoDisplay, &IMeetingInfoDisplay::sig_ctrlClientIn, this,
                    &RMainWindow::slot_clientInvite);
            connect(m_pMeetingInfoDisplay, &IMeetingInfoDisplay::sig_ctrlWebIn, this,
                    &RMainWindow::slot_webInvite);
            connect(m_pMeetingInfoDisplay, &IMeetingInfoDisplay::sig_CopyMeetCode, this,
                    &RMainWindow::slot_CopyMeetCode);
            connect(m_pMeetingInfoDisplay, &IMeetingInfoDisplay::sig_CopyMeetInfo, this,
                    &RMainWindow::slot_CopyMeetInfo);
        }
    }
    if (!m_pMeetingInfoDisplay)
        return;
    IMeetingInfoDisplay &display = *m_pMeetingInfoDisplay;
    display.clearDisplay();
    if (display.isVisible()) {
        display.hide();
        return;
    }
    const InviteTemplate invite =
        m_infoHooks.inviteTemplate ? m_infoHooks.inviteTemplate() : InviteTemplate();
    rudvane::RRoomInfo room;
    if (!m_infoHooks.roomInfo || !m_infoHooks.roomInfo(room))
        room = rudvane::RRoomInfo();
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    if (invite.meetingNumber)
        display.setMeetingNumber(q(room.roomId));
    if (invite.inviteCode)
        display.setInviteCode(q(room.inviteCode));
    if (invite.password)
        display.setPassword(q(room.roomPwd));
    display.setHost(m_infoHooks.hostName ? m_infoHooks.hostName() : QString());
    if (invite.startTime)
        display.setStartTime(q(room.startTime));
    if (!invite.clientLink.isEmpty()) {
        QString link = invite.clientLink;
        rudvane::RRoomInfo again;
        if (m_infoHooks.roomInfo && m_infoHooks.roomInfo(again)) {
            link.replace(QStringLiteral("{thirdConfId}"), q(again.roomId));
            link.replace(QStringLiteral("{confPwd}"), q(again.roomPwd));
            link.replace(QStringLiteral("{companyID}"), q(again.companyId));
            link.replace(QStringLiteral("{inviteCode}"), q(again.inviteCode));
        }
        display.setClientLink(link);
    }
    if (!invite.webLink.isEmpty()) {
        QString link = invite.webLink;
        link.replace(QStringLiteral("{companyID}"), q(room.companyId));
        link.replace(QStringLiteral("{inviteCode}"), q(room.inviteCode));
        display.setWebLink(link);
    }
    if (invite.subject)
        display.setSubject(q(room.roomName));
    display.setWindowFlags(Qt::WindowStaysOnTopHint);
    display.raise();
    display.fitToRows();
    if (show) {
        display.show();
        // A panel of its own window is left out of a screen share.
        if (display.isWindow())
            appendExcludedWin(display.winId(), true);
    }
}

void RMainWindow::hideMeetingInfoPopup()
{
    if (!m_pMeetingInfoDisplay || !m_pMeetingInfoDisplay->isVisible())
        return;
    if (m_pMeetingInfoDisplay->isWindow())
        appendExcludedWin(m_pMeetingInfoDisplay->winId(), false);
    m_pMeetingInfoDisplay->hide();
    m_bHideInfoOnRelease = false;
}

void RMainWindow::slot_meetingInfoShowClicked()
{
    bool flag = false;
    const std::string invite = getConfInviteTemplate(flag);
    qDebug() << "RMainWindow::slot_meetingInfoShowClicked" << QString::fromStdString(invite);
    getMeetInfo(true);
    if (!m_pMeetingInfoDisplay)
        return;
    m_pMeetingInfoDisplay->setTemplate(QString::fromStdString(invite));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    m_pMeetingInfoDisplay->move((screenWidth - m_pMeetingInfoDisplay->width()) / 2,
                                m_pFullTitleBarWidget ? m_pFullTitleBarWidget->height() : 0);
}

std::string RMainWindow::getConfInviteTemplate(bool &flag)
{
    std::string text;
    signal_getConfInviteTemplate(flag, text);
    return text;
}

void RMainWindow::copyRow(const QString &text)
{
    if (!m_pMeetingInfoDisplay)
        return;
    QGuiApplication::clipboard()->setText(text.simplified().remove(QLatin1Char(' ')),
                                          QClipboard::Clipboard);
    showShowTipWidget(tr("Copy to clipboard").toStdString());
    if (m_pMeetingInfoDisplay->isWindow())
        appendExcludedWin(m_pMeetingInfoDisplay->winId(), false);
    m_pMeetingInfoDisplay->hide();
}

void RMainWindow::slot_CopyMeetCode()
{
    if (m_pMeetingInfoDisplay)
        copyRow(m_pMeetingInfoDisplay->meetingNumberText());
}

void RMainWindow::slot_clientInvite()
{
    if (m_pMeetingInfoDisplay)
        copyRow(m_pMeetingInfoDisplay->clientLinkText());
}

void RMainWindow::slot_webInvite()
{
    if (m_pMeetingInfoDisplay)
        copyRow(m_pMeetingInfoDisplay->webLinkText());
}

void RMainWindow::slot_CopyMeetInfo()
{
    QString filled;
    bool flag = false;
    if (!m_infoHooks.inviteText || !m_infoHooks.inviteText(filled, flag))
        filled.clear();
    const QString text = tr("meeting info") + QStringLiteral("\n") + filled;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.toUtf8()), QClipboard::Clipboard);
    showShowTipWidget(tr("Copy to clipboard").toStdString());
    if (m_pMeetingInfoDisplay) {
        if (m_pMeetingInfoDisplay->isWindow())
            appendExcludedWin(m_pMeetingInfoDisplay->winId(), false);
        m_pMeetingInfoDisplay->hide();
    }
}

void RMainWindow::updateMeetingInfoState(bool state)
{
    QString text;
    bool flag = false;
    if (!m_infoHooks.inviteText || !m_infoHooks.inviteText(text, flag))
        text.clear();
    const bool visible = !text.isEmpty() && state && m_nTitleBarVisible != 0 && flag;
    m_bMeetingInfoOffered = visible;
    m_titleBar->setMeetingTitleVisible(visible);
    if (m_pFullTitleBarWidget)
        m_pFullTitleBarWidget->setMeetingInfoVisible(visible);
}

} // namespace Zq::RDaveVOView
