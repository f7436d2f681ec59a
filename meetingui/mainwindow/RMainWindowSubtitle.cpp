// The meeting window's part in the chair's caption: the dialog in which a
// host sets or stops it, and the strip that shows the running caption over
// the window. A host's own caption shows at once; everyone's, the host's
// included, again when the room confirms it.
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QStackedWidget>

namespace Zq::RDaveVOView {

namespace {
// The audience's waiting page: no caption over it.
constexpr int kAudienceWaitPage = 5;
} // namespace

void RMainWindow::initSubTitle()
{
    m_pSubTitleSetting = new SubTitleSetting;
    connect(m_pSubTitleSetting, &SubTitleSetting::signal_showsubtitle, this,
            &RMainWindow::slot_showSubTitle);
    connect(m_pSubTitleSetting, &SubTitleSetting::signal_stopsubtitle, this,
            &RMainWindow::slot_stopSubTitle);
    m_pSubTitleLabel = new RSubTitleLabel(this);
    m_pSubTitleLabel->hide();
}

void RMainWindow::showSubTitleSettingWidget()
{
    if (!m_pSubTitleSetting)
        return;
    Wendrill::moveWidgetCenter(m_pSubTitleSetting, this);
    m_pSubTitleSetting->show();
    Wendrill::SetWindowTopMost(m_pSubTitleSetting);
    appendExcludedWin(m_pSubTitleSetting->winId(), true);
}

void RMainWindow::hideSubTitleWidget()
{
    if (!m_pSubTitleSetting)
        return;
    m_pSubTitleSetting->resetSettings();
    m_pSubTitleSetting->hide();
}

void RMainWindow::onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info)
{
    if (m_pSubTitleLabel) {
        m_pSubTitleLabel->setStarted(true);
        m_pSubTitleLabel->setSubtitleInfo(info);
        m_pSubTitleLabel->setSuppressed(false);
        // A hidden window shows it when it shows itself again.
        if (isHidden())
            m_pSubTitleLabel->setSubtitleShowing(true);
        else
            m_pSubTitleLabel->showSubtitle(geometry());
    }
    // The dialog shows the running caption's settings.
    if (m_pSubTitleSetting)
        m_pSubTitleSetting->setSubtitleInfo(info);
}

void RMainWindow::onRoomSubtitleStopConfirm()
{
    if (m_pSubTitleLabel)
        m_pSubTitleLabel->stopSubtitle();
}

void RMainWindow::slot_showSubTitle(const rudvane::RSubtitleInfo &info)
{
    if (m_pSubTitleLabel) {
        m_pSubTitleLabel->setStarted(true);
        m_pSubTitleLabel->setSuppressed(false);
        m_pSubTitleLabel->setSubtitleInfo(info);
        m_pSubTitleLabel->showSubtitle(geometry());
    }
    signal_startSubtitle(info);
}

void RMainWindow::slot_stopSubTitle()
{
    if (m_pSubTitleLabel)
        m_pSubTitleLabel->stopSubtitle();
    signal_stopSubtitle();
}

void RMainWindow::showSubTitleOnShow()
{
    if (!m_pSubTitleLabel || m_mainStackedWidget->currentIndex() == kAudienceWaitPage)
        return;
    if (m_pSubTitleLabel->isStarted() && !m_pSubTitleLabel->isSuppressed())
        m_pSubTitleLabel->showSubtitle(geometry());
}

} // namespace Zq::RDaveVOView
