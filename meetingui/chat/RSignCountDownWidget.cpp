/*
 * Counts a sign-in down in ticks of 100 ms and paints what is left as a ring with the time in its
 * middle. setCountDownTime sets the position and setTimerActive runs or halts the timer,
 * independently of each other. Each timeout moves both counters by one and asks for a repaint, and
 * paintEvent draws from those counters.
 */
#include "meetingui/chat/RSignCountDownWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QPainter>
#include <QPainterPath>

RSignCountDownWidget::RSignCountDownWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color:white"));
    m_ratio = Wendrill::displayRadio();
    m_timer.setInterval(100);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RSignCountDownWidget::onTimeout);
}

RSignCountDownWidget::~RSignCountDownWidget() = default;

void RSignCountDownWidget::setCountDownTime(int ticks)
{
    // The two counters add up to kFullTicks: 1200 ticks left give 1800 elapsed, a grey part of 216
    // degrees and the text 02:00.
    m_elapsed = kFullTicks - ticks;
    m_remaining = ticks;
    repaint();
}

void RSignCountDownWidget::setTimerActive(bool on)
{
    if (on)
        m_timer.start();
    else if (m_timer.isActive())
        m_timer.stop();
}

void RSignCountDownWidget::onTimeout()
{
    ++m_elapsed;
    --m_remaining;
    // The timer is stopped and the counters are settled before the signal goes out, so a slot
    // called directly can set a new time and restart without being undone here.
    if (m_remaining <= 0) {
        m_remaining = 0;
        m_timer.stop();
        m_elapsed = 0;
        Q_EMIT signal_signTimerStop();
    }
    update();
}

QString RSignCountDownWidget::countDownText(int seconds)
{
    const int s = seconds % 3600;
    const int m = s / 60;
    const int sec = s % 60;
    return QStringLiteral("0%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

void RSignCountDownWidget::paintEvent(QPaintEvent *)
{
    const bool normal = m_ratio == 1.0f;
    const QRectF outer = normal ? QRectF(0, 0, 150, 150) : QRectF(0, 0, 220, 220);
    const QRectF inner = normal ? QRectF(10, 10, 130, 130) : QRectF(16, 16, 188, 188);
    const QRectF grey = normal ? QRectF(-1, -1, 152, 152) : QRectF(-1, -1, 222, 222);
    const QRectF caps = normal ? QRectF(5, 5, 140, 140) : QRectF(8, 8, 204, 204);
    const int capWidth = normal ? 10 : 16;
    const QRectF textRect = normal ? QRectF(10, 10, 130, 130) : QRectF(15, 15, 190, 190);
    const QColor blue(80, 131, 255);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::transparent, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(outer);
    ring.addEllipse(inner);
    painter.fillPath(ring, blue);
    // Qt counts angles in sixteenths of a degree, so 3000 ticks make the full 5760 and 750 ticks a
    // quarter, 1440. The positive span runs anticlockwise from 1440, twelve o'clock.
    const int a = static_cast<int>(m_elapsed * 1.2 / 10 * 16);
    painter.setBrush(QColor(239, 240, 242));
    painter.drawPie(grey, 1440, a);
    // White over the middle of the grey pie leaves only a grey band along the ring.
    painter.setBrush(Qt::white);
    painter.drawPie(inner, 1440, a);
    painter.setPen(QPen(blue, capWidth, Qt::SolidLine, Qt::RoundCap));
    // A span of one sixteenth with a round cap is just a dot; the two dots round off the ends of
    // the blue part.
    painter.drawArc(caps, 1440 + a, 1);
    painter.drawArc(caps, 1440, 1);
    painter.setPen(Qt::black);
    QFont font = this->font();
    font.setPixelSize(static_cast<int>(32 * m_ratio));
    painter.setFont(font);
    painter.drawText(textRect, Qt::AlignCenter, countDownText(m_remaining / 10));
}
