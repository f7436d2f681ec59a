#include "meetingui/settings/RVideoComponent.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createVideoComponent()
{
    return new RVideoComponent;
}
const Reflector g_reflector("RVideoComponent", &createVideoComponent);
} // namespace

RVideoComponent::RVideoComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = displayRadio();
}

RVideoComponent::~RVideoComponent() = default;

QWidget *RVideoComponent::getHomePageButton(QWidget *parent)
{
    if (m_video)
        return m_video;
    m_video = new RGraphicButton(parent);
    m_video->setObjectName(QStringLiteral("btnVideo"));
    m_video->setAccessibleName(QStringLiteral("m_btnVideo"));
    m_video->setProperty("CurStyle", 0);
    m_video->setAttribute(Qt::WA_StyledBackground);
    m_video->setStyle(QApplication::style());
    m_video->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_video->setTextAndAutoResize(tr("Video"));
    connect(m_video, &RGraphicButton::signal_clicked, this, &RVideoComponent::slot_videoClicked);
    return m_video;
}

QWidget *RVideoComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_more)
        return m_more;
    m_more = new RGraphicButton(parent);
    m_more->setObjectName(QStringLiteral("btnVideoMore"));
    m_more->setAccessibleName(QStringLiteral("m_btnVideoMore"));
    m_more->setStretchList({28, 24});
    m_more->setOrientation(Qt::Vertical);
    m_more->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_more->setTextVisible(false);
    return m_more;
}

void RVideoComponent::slot_videoClicked()
{
    if (!m_video)
        return;
    // 0 is "camera on": the click asks to turn it off.
    const int style = m_video->property("CurStyle").toInt();
    signal_changeVideoState(style == 0 ? zqview::eCamera_Off : zqview::eCamera_On);
}

void RVideoComponent::setCameraState(zqview::eCameraState state)
{
    if (!m_video || !m_more)
        return;
    rtraceLog(2, "RVideoComponent::setCameraState {0}", static_cast<int>(state));
    int style = -1, mouse = 0;
    bool enabled = true;
    switch (state) {
    case zqview::eCamera_NoExist:
        style = 2;
        mouse = 3;
        enabled = false;
        break;
    case zqview::eCamera_Off:
        style = 1;
        break;
    case zqview::eCamera_On:
        style = 0;
        break;
    default:
        break;
    }
    if (style >= 0) {
        for (RGraphicButton *b : {m_video, m_more}) {
            b->setMouseState(mouse);
            b->setEnabled(enabled);
        }
        m_video->setProperty("CurStyle", style);
    }
    m_video->setStyle(QApplication::style());
    m_video->restyle();
    m_more->restyle();
    m_video->setTextAndAutoResize(tr("Video"));
}

// The camera menu and its tips are not part of this build.
void RVideoComponent::showVideoTip(const std::string &) {}
void RVideoComponent::hideVideoTip() {}
void RVideoComponent::updateVideoTipStyle() {}
void RVideoComponent::hideVideoMenus() {}

} // namespace Zq::RDaveVOView
