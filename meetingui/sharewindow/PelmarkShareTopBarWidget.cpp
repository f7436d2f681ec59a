/*
 * Lays out the strip's labels and buttons in one row and keeps its width fitted to them. State
 * setters change captions, visibility and the CurStyle property that the skin sheet can select on,
 * then call fitWidth, which does nothing until setBaseWidth has given a positive width. Button
 * clicks, hovering and drags go out as signals. A drag reports the wanted position and leaves the
 * moving to the receiver.
 */
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RHoverLabel.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace Zq::RDaveVOView {

namespace {

// A press held this long before the pointer moves starts a drag; a click
// never drags.
constexpr qint64 kDragDelayMs = 300;

// The clock starts at the first call, so the values mean something only as differences between two
// calls, which is how the drag delay uses them.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// Picks the HD sheet at a scale of exactly 1.5 and the normal one otherwise. A resource that
// cannot be opened gives an empty sheet, which removes the styling instead of keeping the old one.
QString skinSheet(float scale)
{
    const QString skin = QStringLiteral("default");
    const QString path =
        scale == 1.5f ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/PelmarkShareHD.qss")
                            .arg(skin, skin)
                      : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/PelmarkShare.qss")
                            .arg(skin, skin);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Builds the row, then wires the buttons and sets the first state. The setters called here reach
// fitWidth while m_baseWidth is still 0, so the strip is not resized before its owner has chosen a
// width.
PelmarkShareTopBarWidget::PelmarkShareTopBarWidget(QWidget *parent)
    : QWidget(parent)
    , m_clock(&monotonicMs)
{
    setObjectName(QStringLiteral("MeetingShareTopBarWidget"));
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_screenFrame = new QFrame(this);
    m_screenFrame->setObjectName(QStringLiteral("screenFrame"));
    m_screenFrame->setFrameShape(QFrame::StyledPanel);
    m_screenFrame->setFrameShadow(QFrame::Raised);
    m_screenFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addWidget(m_screenFrame);
    auto *row = new QHBoxLayout(m_screenFrame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(9);
    row->setContentsMargins(0, 0, 0, 0);

    m_changePoFrame = new QFrame(m_screenFrame);
    m_changePoFrame->setObjectName(QStringLiteral("changePoFrame"));
    auto *changeRow = new QHBoxLayout(m_changePoFrame);
    changeRow->setSpacing(0);
    changeRow->setContentsMargins(0, 0, 0, 0);
    m_changePo = new RGraphicButton(m_changePoFrame);
    m_changePo->setObjectName(QStringLiteral("pBtnChangePo"));
    changeRow->addWidget(m_changePo);
    row->addWidget(m_changePoFrame);

    m_connecting = new QLabel(m_screenFrame);
    m_connecting->setObjectName(QStringLiteral("connectingLabel"));
    row->addWidget(m_connecting);
    m_icon = new QLabel(m_screenFrame);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    row->addWidget(m_icon);
    m_screenName = new QLabel(QStringLiteral("33333"), m_screenFrame);
    m_screenName->setObjectName(QStringLiteral("screenNameLabel"));
    m_screenName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_screenName->setAlignment(Qt::AlignCenter);
    // Plain text keeps a caption containing markup characters from being rendered as rich text.
    m_screenName->setTextFormat(Qt::PlainText);
    row->addWidget(m_screenName);
    m_netError = new RHoverLabel(m_screenFrame);
    m_netError->setObjectName(QStringLiteral("wrlabel"));
    row->addWidget(m_netError);
    // The layout owns the spacer. The pointer is kept because fitWidth subtracts the spacer's 40
    // pixels from the size the layout asks for.
    m_gap = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addSpacerItem(m_gap);
    m_speakingFrame = new QFrame(m_screenFrame);
    m_speakingFrame->setObjectName(QStringLiteral("speakingFrame"));
    auto *stopRow = new QHBoxLayout(m_speakingFrame);
    stopRow->setSpacing(0);
    stopRow->setContentsMargins(0, 0, 0, 0);
    m_stop = new RGraphicButton(m_speakingFrame);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_stop->setMinimumSize(0, 0);
    stopRow->addWidget(m_stop);
    row->addWidget(m_speakingFrame);
    resize(329, 22);

    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);

    m_changePo->setOrientation(Qt::Horizontal);
    m_changePo->setStretchList({0, 0});
    setCurStyle(m_changePo, 0);
    m_changePo->setMouseState(1);
    m_stop->setText(tr("StopShare"));
    m_stop->setOrientation(Qt::Horizontal);
    m_stop->setStretchList({33, 20});
    // Signal to signal: a click on the stop button leaves the strip directly as signal_stopShare,
    // the same one emitStopShare sends.
    connect(m_stop, &RGraphicButton::signal_clicked, this,
            &PelmarkShareTopBarWidget::signal_stopShare);
    connect(m_changePo, &RGraphicButton::signal_clicked, this,
            &PelmarkShareTopBarWidget::slot_changePosition);
    m_netError->setHoverToolTip(tr("neterror"));
    resetState();
    // Replaces the height of 22 given above; from here on only the width varies.
    setFixedHeight(36);
    m_fScale = Wendrill::displayRadio();
    // "Stop sharing" keeps clear of the strip's right edge as the pictures
    // of its left keep clear of the left one: it touched the edge.
    stopRow->setContentsMargins(0, 0, int(12 * m_fScale), 0);
    // At a scale of 1.5 the left margin is 9 pixels and the stop button's right margin 18.
    row->setContentsMargins(int(6 * m_fScale), 0, 0, 0);
}

PelmarkShareTopBarWidget::~PelmarkShareTopBarWidget() = default;

// Changing a dynamic property does not by itself make Qt evaluate the style sheet again. Setting
// the style does, so a look that depends on CurStyle changes at once.
void PelmarkShareTopBarWidget::setCurStyle(QWidget *widget, int style)
{
    widget->setProperty("CurStyle", style);
    widget->setStyle(QApplication::style());
}

// Zero or less turns the fitting off and leaves the current width alone.
void PelmarkShareTopBarWidget::setBaseWidth(int width)
{
    m_baseWidth = width;
    fitWidth();
}

// Takes the larger of the base width and what the layout needs with the gap closed. With a base of
// 329, a size hint of 400 and a gap of 40, the strip becomes 360 wide. Called after each change of
// caption, visibility or skin, it also shrinks the strip back to the base once a long caption is
// gone.
void PelmarkShareTopBarWidget::fitWidth()
{
    if (m_baseWidth <= 0)
        return;
    // With its sheet's font: the caption measured in another font would
    // still be cut.
    ensurePolished();
    // A caption just changed reaches the outer layout once the strip's own
    // layout has taken it in.
    m_screenFrame->layout()->activate();
    layout()->activate();
    // Every piece at the width it asks; the gap before the stop button may
    // close.
    const int wanted = qMax(m_baseWidth, layout()->sizeHint().width() - m_gap->sizeHint().width());
    if (wanted == width())
        return;
    // Shown, it grows about its centre, where its owner placed it.
    const int shift = (wanted - width()) / 2;
    // Growing from 329 to 360 gives a shift of 15, so the visible strip moves 15 pixels left;
    // shrinking gives a negative shift and moves it right. A hidden strip keeps its x.
    setFixedWidth(wanted);
    if (isVisible())
        move(x() - shift, y());
}

void PelmarkShareTopBarWidget::setConfId(const QString &confId)
{
    rtraceLog(1, "strConfid: {0}", confId.toStdString());
    m_screenName->setText(tr("Conference number:") + QStringLiteral(" ") + confId);
    fitWidth();
}

// States 0 and 1 replace the caption with a notice, and state 0 also hides the audio icon. State 2
// restores the looks only: the caption stays until setConfId writes it and the icon until
// setAudioState shows it. Other values change nothing.
void PelmarkShareTopBarWidget::setConnectState(int state)
{
    switch (state) {
    case 0:
        m_screenName->setText(tr("Connecting to service"));
        setCurStyle(m_screenFrame, 1);
        setCurStyle(m_changePoFrame, 1);
        m_connecting->show();
        m_icon->hide();
        break;
    case 1:
        m_screenName->setText(tr("your desktop is paused"));
        setCurStyle(m_screenFrame, 1);
        setCurStyle(m_changePoFrame, 1);
        m_connecting->hide();
        break;
    case 2:
        setCurStyle(m_screenFrame, 0);
        setCurStyle(m_changePoFrame, 0);
        m_connecting->hide();
        break;
    default:
        break;
    }
    fitWidth();
}

// Values outside 0 to 2 are ignored. The state is stored so that setIconEnabled can apply it
// again; in states 0 and 1 the icon still appears only while icons are enabled.
void PelmarkShareTopBarWidget::setAudioState(int state)
{
    if (state < 0 || state > 2)
        return;
    m_nAudioState = state;
    if (state == 2) {
        m_icon->hide();
    } else {
        m_icon->setVisible(m_bIconEnabled);
        // The numbers are crossed: state 0 takes style 1 and state 1 takes style 0.
        setCurStyle(m_icon, state == 0 ? 1 : 0);
    }
    fitWidth();
}

// Replays the stored audio state under the new setting. Enabling icons while the state is 2
// therefore still shows none.
void PelmarkShareTopBarWidget::setIconEnabled(bool enabled)
{
    m_bIconEnabled = enabled;
    setAudioState(m_nAudioState);
    setCurStyle(m_changePo, 0);
    fitWidth();
}

// Style 0 is for the bar at the top edge, 1 for the bottom.
void PelmarkShareTopBarWidget::setPositionStyle(bool atTop)
{
    m_changePo->setMouseState(1);
    setCurStyle(m_changePo, atTop ? 0 : 1);
    fitWidth();
}

// Hides both notices and goes back to the normal connection state. The stored audio state is kept
// and not applied again here.
void PelmarkShareTopBarWidget::resetState()
{
    m_netError->hide();
    m_connecting->hide();
    m_bIconEnabled = true;
    setConnectState(2);
}

// Stores state 2 as well, so enabling icons later does not bring the icon back until setAudioState
// gets 0 or 1.
void PelmarkShareTopBarWidget::hideAudioIcon()
{
    setAudioState(2);
}

void PelmarkShareTopBarWidget::emitStopShare()
{
    Q_EMIT signal_stopShare();
}

void PelmarkShareTopBarWidget::setNetErrorVisible(bool) {}

// A new sheet can bring another font, so the width is measured again afterwards.
void PelmarkShareTopBarWidget::applySkin()
{
    setStyleSheet(skinSheet(m_fScale));
    fitWidth();
}

void PelmarkShareTopBarWidget::slot_changePosition()
{
    Q_EMIT signal_changePosition();
}

// Records the pointer in global coordinates, the strip's position and the time; mouseMoveEvent
// works from these three.
void PelmarkShareTopBarWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_pressPos = event->globalPos();
    m_startPos = pos();
    m_pressTime = m_clock();
}

void PelmarkShareTopBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // A negative time means that no press has been seen yet. A move exactly 300 ms after the press
    // is still not a drag.
    if (m_pressTime < 0 || m_clock() - m_pressTime <= kDragDelayMs)
        return;
    // Measured from the press, not from the previous move, so errors do not add up while the strip
    // is being moved. A press at (500, 10) on a strip at (300, 0), with the pointer now at (520,
    // 14), asks for (320, 4).
    const QPoint to = m_startPos + (event->globalPos() - m_pressPos);
    Q_EMIT signal_shareTopBarMove(to.x(), to.y(), true);
}

void PelmarkShareTopBarWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    Q_EMIT signal_shareTopBarEnter();
}

void PelmarkShareTopBarWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    Q_EMIT signal_shareTopBarLeave();
}

} // namespace Zq::RDaveVOView
