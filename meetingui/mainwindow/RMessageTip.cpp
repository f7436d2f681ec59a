/*
 * Shows a short notice that hides itself: the constructor builds the label and its style, showAt
 * places the notice and starts a timer, and the timer or hideTip ends it.
 */
#include "meetingui/mainwindow/RMessageTip.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace Zq::RDaveVOView {

RMessageTip::RMessageTip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RMessageTip"));
    resize(216, 56);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(background, 0, 0);
    auto *inner = new QGridLayout(background);
    inner->setObjectName(QStringLiteral("gLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(tr("正在连接服务，请稍后尝试"), background);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_label, 0, 0);

    m_ratio = Wendrill::displayRadio();
    const double r = m_ratio;
    QString sheet;
    // Both values are exact in a float, so == is reliable here. Any other ratio, such as 1.25,
    // leaves the sheet empty and the notice takes the application's style.
    if (r == 1.0 || r == 1.5) {
        sheet = readSkinStyleSheet(QStringLiteral("RMessageTip"), r == 1.5);
        // The default skin's look when the skin resources are not built in.
        if (sheet.isEmpty())
            sheet = QStringLiteral("#background{background:rgba(23,26,29,200);border-radius:4px;}"
                                   "#label{color:white;font-size:12px;}");
    }
    setStyleSheet(sheet);
    scaleContentsMargins(inner, r);
    // Comes after the style sheet and margins because both change the size the label needs.
    adjustSize();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

RMessageTip::~RMessageTip() = default;

void RMessageTip::showAt(const QPoint &pos)
{
    move(pos);
    show();
    raise();
    // Starting a running timer restarts it, so a second call after 1.5 seconds keeps the notice up
    // for 3.5 in all.
    m_timer.start(2000);
}

void RMessageTip::hideTip()
{
    if (m_timer.isActive())
        m_timer.stop();
    hide();
}

QString RMessageTip::text() const
{
    return m_label->text();
}

} // namespace Zq::RDaveVOView
