/*
 * Builds two strips that hold the meeting's component buttons: the bar below the video and the
 * popup menu opened from the title bar. Bar buttons are dressed first and then put into one of
 * three groups of a MeetingCtrlLayout. Showing and hiding the bar's buttons runs through
 * setBarVisible, whose ButtonsShown property tells paintEvent whether to paint the bar black. The
 * menu takes its entries through addWidget, which also ties their clicks to hiding it.
 */
#include "meetingui/mainwindow/RMainControlBarWidget.h"

#include "meetingui/layout/MeetingCtrlLayout.h"
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "platform/guikit/RPopupGuard.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

RMainControlBarWidget::RMainControlBarWidget(QWidget *parent)
    : QWidget(parent)
{
    // A QWidget subclass draws a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("RMainControlBarWidget"));
    // Set before the first paint: an unset property reads as false, and paintEvent would black out
    // the bar.
    setProperty("ButtonsShown", true);
    m_ratio = displayRadio();
    const float r = m_ratio;
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    // The products are truncated: at a ratio of 1.5 the margins are 24, 3, 30 and 3 pixels.
    outer->setContentsMargins(static_cast<int>(16 * r), static_cast<int>(2 * r),
                              static_cast<int>(20 * r), static_cast<int>(2 * r));
    auto *minFrame = m_frame = new QFrame(this);
    minFrame->setObjectName(QStringLiteral("MinControlframe"));
    outer->addWidget(minFrame);
    auto *minLayout = new QHBoxLayout(minFrame);
    minLayout->setSpacing(0);
    minLayout->setContentsMargins(0, 0, 0, 0);
    m_toolbar = new QFrame(minFrame);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    minLayout->addWidget(m_toolbar);
    m_layout = new MeetingCtrlLayout(m_toolbar);
    m_layout->setCenterAll(false);
}

RMainControlBarWidget::~RMainControlBarWidget() = default;

// Group 0 is the left one. A null widget is skipped, so the window can pass on a component's
// missing button unchecked.
void RMainControlBarWidget::addLeftWidget(QWidget *widget)
{
    if (widget && m_layout) {
        dressMeetingButton(widget);
        m_layout->addWidget(widget, 0);
    }
}

void RMainControlBarWidget::addCenterWidget(QWidget *widget)
{
    if (widget && m_layout) {
        dressMeetingButton(widget);
        m_layout->addWidget(widget, 1);
    }
}

void RMainControlBarWidget::addRightWidget(QWidget *widget)
{
    if (widget && m_layout) {
        dressMeetingButton(widget);
        m_layout->addWidget(widget, 2);
    }
}

void RMainControlBarWidget::setAudienceLayout(bool audience)
{
    if (m_layout)
        m_layout->setCenterAll(audience);
}

int RMainControlBarWidget::toolbarWidth() const
{
    return m_toolbar ? m_toolbar->width() : 0;
}

void RMainControlBarWidget::setBarVisible(bool visible, bool fullScreen)
{
    // Leaving full screen calls this with false and false: the bar itself stays visible, strip and
    // frame go, and the place turns black.
    if (fullScreen)
        setVisible(visible);
    else
        setVisible(true);
    if (m_toolbar)
        m_toolbar->setVisible(visible);
    // The place left under the video when the buttons hide is the video's:
    // the bar paints it black itself (paintEvent), whatever colour a skin
    // gives the bar or its frame, rather than as an empty band of bar. The
    // bar's height is fixed by the window, so the frame may go.
    if (m_frame)
        m_frame->setVisible(visible);
    // Qt does not re-evaluate property selectors when a property changes, so the style is removed
    // and applied again after the new value is set. The comparison spares that work on repeated
    // calls, such as those mouse movement causes.
    if (property("ButtonsShown").toBool() != visible) {
        setProperty("ButtonsShown", visible);
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void RMainControlBarWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!property("ButtonsShown").toBool()) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }
}

RMenuBarWidget::RMenuBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("RMainMenuBarWidget"));
    RPopupGuard::guard(this);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MinMenuframe"));
    outer->addWidget(frame);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addStretch();
    m_menubar = new QFrame(frame);
    m_menubar->setObjectName(QStringLiteral("Menubar"));
    frameLayout->addWidget(m_menubar);
    frameLayout->addStretch();
    m_entries = new QHBoxLayout(m_menubar);
    m_entries->setSpacing(0);
    m_entries->setContentsMargins(0, 0, 0, 0);
}

RMenuBarWidget::~RMenuBarWidget() = default;

void RMenuBarWidget::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_entries->addWidget(widget);
    // A chosen entry has done what the menu was opened for: the menu goes at
    // once rather than when the pointer happens to leave it. The entries
    // are the components' buttons, Bellquin's or Qt's.
    if (widget->metaObject()->indexOfSignal("signal_clicked()") >= 0)
        connect(widget, SIGNAL(signal_clicked()), this, SLOT(hide()));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, &QWidget::hide);
}

int RMenuBarWidget::entryCount() const
{
    return m_entries->count();
}

// The sheet goes on the inner strip, so it styles the strip and its entries, not the popup around
// them. A file that cannot be opened leaves the text empty, which clears the earlier sheet.
void RMenuBarWidget::loadStyleSheet(const QString &path)
{
    QFile file(path);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = tr(file.readAll().constData());
    if (m_menubar)
        m_menubar->setStyleSheet(text);
}

// Moving onto an entry sends the menu no leave event, since the entries are its children.
void RMenuBarWidget::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}

} // namespace Zq::RDaveVOView
