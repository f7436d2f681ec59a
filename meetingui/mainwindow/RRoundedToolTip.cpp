/*
 * Builds a one-line notice, an icon beside a text, and shows it at a given point. The constructor
 * does all the styling and sizing once, from the display ratio it reads, so a later ratio change
 * does not reach an existing notice. showAt only places the widget and may be called again with
 * another parent or position.
 */
#include "meetingui/mainwindow/RRoundedToolTip.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

RRoundedToolTip::RRoundedToolTip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RRoundedToolTip"));
    resize(126, 48);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("mainLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(background, 0, 0);
    m_layout = new QHBoxLayout(background);
    m_layout->setObjectName(QStringLiteral("hLayout"));
    m_layout->setSpacing(12);
    m_layout->setContentsMargins(10, 0, 14, 0);
    auto *icon = new QLabel(background);
    icon->setObjectName(QStringLiteral("labIcon"));
    m_content = new QLabel(tr("正在连接服务…"), background);
    m_content->setObjectName(QStringLiteral("labContent"));
    m_layout->addWidget(icon);
    m_layout->addWidget(m_content, 1);

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    m_ratio = displayRadio();
    const double r = m_ratio;
    QString sheet;
    // Skin sheets are asked for at exactly these two ratios, and both are exact in a float, so the
    // comparison holds. At 1.25, for example, sheet stays empty and the built-in look below is
    // used.
    if (r == 1.0 || r == 1.5) {
        sheet = readSkinStyleSheet(QStringLiteral("RRoundedToolTip"), r == 1.5);
    }
    // The default skin's look, for builds that carry no skin resources.
    if (sheet.isEmpty())
        sheet = QStringLiteral("#background{background:rgba(23,26,29,128);border-radius:4px;}"
                               "#labContent{color:white;font-size:12px;}");
    setStyleSheet(sheet);
    // The layout was built with unscaled numbers, so this must run once only: at 1.5 the spacing
    // goes from 12 to 18 and the height becomes 48.
    scaleContentsMargins(m_layout, r);
    m_layout->setSpacing(static_cast<int>(m_layout->spacing() * r));
    setFixedHeight(static_cast<int>(32 * r));
    adjustSize();
}

RRoundedToolTip::~RRoundedToolTip() = default;

void RRoundedToolTip::showAt(const QPoint &pos, QWidget *parent)
{
    if (parent) {
        // setParent hides the widget and resets its window flags, so the frameless hint is set
        // again and show() is needed even if the notice was already visible. Here pos is in the
        // parent's coordinates.
        setParent(parent);
        setWindowFlags(Qt::FramelessWindowHint);
        move(pos);
        show();
        raise();
        return;
    }
    move(pos);
    show();
    raise();
    activateWindow();
}

QString RRoundedToolTip::text() const
{
    return m_content->text();
}

} // namespace Zq::RDaveVOView
