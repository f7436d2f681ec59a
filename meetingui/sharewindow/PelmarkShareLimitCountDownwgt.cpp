/*
 * Shows a time limit counting down and, past zero, the overtime counting up. The timer only
 * triggers a repaint of the figures: each tick computes the time from m_clock, as the total of
 * finished runs in m_countedMs plus the current run since m_runStart. An m_runStart of -1 means no
 * run is open. The "CurStyle" property of the time frame holds the normal or time-out look and is
 * also what isTimeOut reads.
 */
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>

namespace Zq::RDaveVOView {

namespace {

// Starts at the first call, so its zero point is arbitrary; only differences between two readings
// are used.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

PelmarkShareLimitCountDownwgt::PelmarkShareLimitCountDownwgt(QWidget *parent)
    : QWidget(parent)
    , m_clock(&monotonicMs)
{
    setObjectName(QStringLiteral("PelmarkShareLimitCountDownwgt"));
    resize(162, 32);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QFrame(this);
    content->setObjectName(QStringLiteral("frame_countcontent"));
    outer->addWidget(content);
    auto *row = new QHBoxLayout(content);
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    auto *textFrame = new QFrame(content);
    textFrame->setObjectName(QStringLiteral("frame_timetext"));
    auto *textRow = new QHBoxLayout(textFrame);
    textRow->setContentsMargins(10, 0, 10, 0);
    m_timeText = new QLabel(textFrame);
    m_timeText->setObjectName(QStringLiteral("lb_Timetext"));
    m_timeText->setAlignment(Qt::AlignCenter);
    textRow->addWidget(m_timeText);
    m_frameTime = new QFrame(content);
    m_frameTime->setObjectName(QStringLiteral("frame_time"));
    auto *timeRow = new QHBoxLayout(m_frameTime);
    timeRow->setContentsMargins(10, 0, 10, 0);
    m_time = new QLabel(m_frameTime);
    m_time->setObjectName(QStringLiteral("lb_Time"));
    m_time->setAlignment(Qt::AlignCenter);
    m_time->setLayoutDirection(Qt::LeftToRight);
    timeRow->addWidget(m_time);
    row->addWidget(textFrame);
    row->addWidget(m_frameTime);

    // Read before the sheet is chosen and the font applied, as both depend on it.
    m_ratio = Wendrill::displayRadio();
    // Its white figures float over the shared screen; where the display does
    // not blend, the window is a dark plate instead (grey, it hid them).
    if (!RWindow::setTranslucentWhenComposited(this))
        setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    QFile sheet(m_ratio == 1.0f ? QStringLiteral(":/qss/qss/rmeetsharelimitcountdown.qss")
                                : QStringLiteral(":/qss/qss/rmeetsharelimitcountdownhd.qss"));
    setStyleSheet(
        (sheet.open(QIODevice::ReadOnly) ? tr(sheet.readAll().constData()) : QString()) +
        QStringLiteral(
            "QWidget#PelmarkShareLimitCountDownwgt[opaqueFrame=\"true\"]{background:#303133;}"));
    m_timeText->setText(tr("count down"));
    // Without the ini file the member's default of 14 stays, the same value a missing key gives.
    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    if (QFileInfo::exists(ini)) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        m_fontSize = settings.value(QStringLiteral("/countdown/countdownfontsize"), 14).toInt();
    }
    applyFontSize(m_fontSize, 0);
    // Qt's default coarse timers may be off by about five percent, which would make the seconds
    // change unevenly.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PelmarkShareLimitCountDownwgt::slot_timeout);
    // Sets the first look. slot_timeout switches to "TimeOut" only from a look containing
    // "Normal", so with the property unset the switch would not happen.
    setLook("Normal");
}

PelmarkShareLimitCountDownwgt::~PelmarkShareLimitCountDownwgt() = default;

// Readings of two clocks cannot be subtracted from each other, so an open run begins again on the
// new clock, while m_countedMs is kept. The clock must be callable, since it is called without a
// check.
void PelmarkShareLimitCountDownwgt::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_runStart = m_timer.isActive() ? m_clock() : -1;
}

// Takes the size before scaling: 14 at ratio 1.5 becomes 21 pixels. It also sets the remaining
// time, which discards any time counted so far.
void PelmarkShareLimitCountDownwgt::applyFontSize(int size, int seconds)
{
    const QString px = QString::number(size * m_ratio, 'g', 6);
    m_fontPixels = int(size * m_ratio);
    const QString rule = QStringLiteral("{color:#ffffff;font: %1px Microsoft YaHei;font-weight: "
                                        "normal;font-stretch: normal;letter-spacing: 0px;}")
                             .arg(px);
    m_time->setStyleSheet(QStringLiteral("QLabel#lb_Time") + rule);
    m_timeText->setStyleSheet(QStringLiteral("QLabel#lb_Timetext") + rule);
    m_time->setStyle(QApplication::style());
    m_timeText->setStyle(QApplication::style());
    // The text goes in before adjustSize(), so that the labels are measured with the figures they
    // will show.
    setRemainingTime(seconds);
    m_time->adjustSize();
    m_timeText->adjustSize();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(m_fontPixels);
    const int h = QFontMetrics(font).height();
    // Label widths plus scaled room for margins: at ratio 1.5 with labels of 70 and 60 pixels it
    // is 33 + 70 + 39 + 60 = 202.
    const int width = int(22 * m_ratio + m_timeText->width() + 26 * m_ratio + m_time->width());
    setFixedSize(width, int(16 * m_ratio + h));
    rtraceLog(1, "lb_Timetext width: {0} lb_Time width: {1} allwidth: {2}", m_timeText->width(),
              m_time->width(), width);
}

// 3725 gives 01:02:05 and 90000 gives 25:00:00; a negative value is shown as 00:00:00.
QString PelmarkShareLimitCountDownwgt::formatTime(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    // Whole hours, past 24 as well: a day-long overtime is not shown as none.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString PelmarkShareLimitCountDownwgt::timeText() const
{
    return m_time->text();
}

// Follows the look, so the answer is the one the last tick arrived at.
bool PelmarkShareLimitCountDownwgt::isTimeOut() const
{
    return m_frameTime->property("CurStyle").toString().contains(QStringLiteral("TimeOut"));
}

// Starts a new count from zero. A running timer keeps going and its run is counted from now; the
// label changes at once, the look at the next tick.
void PelmarkShareLimitCountDownwgt::setRemainingTime(int seconds)
{
    m_remaining = seconds;
    m_overtime = 0;
    m_countedMs = 0;
    m_runStart = m_timer.isActive() ? m_clock() : -1;
    m_time->setText(formatTime(seconds));
}

// Sets the one-second interval that resumeCountDown reuses, so this has to be called before the
// first resume.
void PelmarkShareLimitCountDownwgt::startCountDown()
{
    m_runStart = m_clock();
    m_timer.start(1000);
}

// Does nothing while running, because moving m_runStart forward would lose the time of the open
// run.
void PelmarkShareLimitCountDownwgt::resumeCountDown()
{
    if (m_timer.isActive())
        return;
    m_runStart = m_clock();
    m_timer.start();
}

// Adds the open run to the total before closing it. A run of 2500 ms, a pause of any length and a
// further 1000 ms make 3500 ms, or 3 whole seconds.
void PelmarkShareLimitCountDownwgt::stopCountDown()
{
    if (m_timer.isActive() && m_runStart >= 0)
        m_countedMs += m_clock() - m_runStart;
    m_runStart = -1;
    m_timer.stop();
}

// Clears the count but leaves the label's text as it is; if the timer is running, the next tick
// rewrites it.
void PelmarkShareLimitCountDownwgt::resetTime()
{
    m_remaining = 0;
    m_overtime = 0;
    m_countedMs = 0;
    m_runStart = m_timer.isActive() ? m_clock() : -1;
}

qint64 PelmarkShareLimitCountDownwgt::elapsedMs() const
{
    return m_countedMs + (m_runStart >= 0 ? m_clock() - m_runStart : 0);
}

void PelmarkShareLimitCountDownwgt::setLook(const char *look)
{
    m_frameTime->setProperty("CurStyle", QString::fromLatin1(look));
    // A changed property does not restyle the widget by itself; setting the style again makes the
    // sheet's selectors apply.
    m_frameTime->setStyle(QApplication::style());
}

void PelmarkShareLimitCountDownwgt::slot_timeout()
{
    // Only whole elapsed seconds count. With 5 seconds set, 4999 ms leaves 1, while 7300 ms gives
    // -2 and shows 00:00:02 in the time-out look. Exactly 0 still has the normal look.
    const qint64 left = qint64(m_remaining) - elapsedMs() / 1000;
    const QString look = m_frameTime->property("CurStyle").toString();
    if (left >= 0) {
        // The look is set only when it has to change, which spares a restyle on each tick. This
        // branch brings the normal look back after a new limit was set during overtime.
        if (look.contains(QStringLiteral("TimeOut")))
            setLook("Normal");
        m_time->setText(formatTime(left));
    } else {
        if (look.contains(QStringLiteral("Normal")))
            setLook("TimeOut");
        m_overtime = int(-left);
        m_time->setText(formatTime(-left));
    }
}

} // namespace Zq::RDaveVOView
