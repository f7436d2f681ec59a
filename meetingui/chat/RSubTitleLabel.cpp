/*
 * Prepares a caption record and draws it as a still or moving strip. setSubtitleInfo stores a
 * checked copy, and showSubtitle, which needs setStarted(true) beforehand, turns that copy into
 * colours, font size, position and timer speed. Each tick moves up to two copies of the text by
 * offset, and paintEvent draws them from those offsets. Measuring and drawing both use paintFont,
 * so the widths agree.
 */
#include "meetingui/chat/RSubTitleLabel.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Accepts "#1A2B3C" but neither "red" nor "#FFF", although QColor would understand both.
bool isColour(const std::string &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

} // namespace

RSubTitleLabel::RSubTitleLabel(QWidget *parent)
    : QLabel(parent)
    , m_text(tr("No subtitles."))
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("label"));
    setMinimumSize(400, 32);
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));
    connect(&m_timer, &QTimer::timeout, this, &RSubTitleLabel::slot_timeOut);
}

RSubTitleLabel::~RSubTitleLabel() = default;

rudvane::RSubtitleInfo RSubTitleLabel::checked(const rudvane::RSubtitleInfo &info)
{
    rudvane::RSubtitleInfo out = info;
    QString text = QString::fromStdString(info.strSubtitleMsg);
    // Line breaks go before the cut, so they do not use up any of the 150 characters.
    text.remove(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (text.size() > kTextLimit)
        text = text.left(kTextLimit);
    out.strSubtitleMsg = text.toStdString();
    // An empty colour is an ordinary "none" and is not logged. For a refused one the log gets the
    // length, not the text itself.
    if (!isColour(out.strColor)) {
        if (!out.strColor.empty())
            rtraceLog(3, "RSubTitleLabel: caption text colour refused, {0} bytes",
                      out.strColor.size());
        out.strColor.clear();
    }
    if (!isColour(out.strMsgBgColor)) {
        if (!out.strMsgBgColor.empty())
            rtraceLog(3, "RSubTitleLabel: caption background colour refused, {0} bytes",
                      out.strMsgBgColor.size());
        out.strMsgBgColor.clear();
    }
    if (out.iRollSpeed < 1 || out.iRollSpeed > 4)
        out.iRollSpeed = 1;
    return out;
}

void RSubTitleLabel::setSubtitleInfo(const rudvane::RSubtitleInfo &info)
{
    m_info = checked(info);
}

void RSubTitleLabel::setScrollMode(bool on)
{
    m_scroll = on;
    if (on)
        m_timer.start(30);
    else
        m_timer.stop();
    // The marquee starts over with the first copy at offset 0, just beyond the right edge, and the
    // second one waiting.
    m_active1 = true;
    m_active2 = false;
    m_offset1 = 0;
    m_offset2 = 0;
}

// Has to follow setScrollMode, whose own start sets 30 ms; starting again replaces the interval.
// Speed 1 ticks every 20 ms, 2 to 4 every 30 ms.
void RSubTitleLabel::setRollSpeed(int speed)
{
    if (speed == 1)
        m_timer.start(20);
    else if (speed >= 2 && speed <= 4)
        m_timer.start(30);
}

QFont RSubTitleLabel::paintFont() const
{
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPixelSize(m_pixelSize);
    return font;
}

void RSubTitleLabel::showSubtitle(QRect area)
{
    m_area = area;
    if (!m_started)
        return;
    m_showing = true;
    m_suppressed = false;
    setScrollMode(m_info.bEnableMsgRoll);
    setRollSpeed(m_info.iRollSpeed);
    if (m_info.strColor.empty())
        return;
    m_textColour = QColor(QString::fromStdString(m_info.strColor));
    if (m_info.strMsgBgColor.empty())
        return;
    m_background = QColor(QString::fromStdString(m_info.strMsgBgColor));
    m_background.setAlpha(150);
    m_text = QString::fromStdString(m_info.strSubtitleMsg);
    const float r = m_ratio;
    int height = static_cast<int>(48 * r);
    // Sizes grow with the display ratio: at 1.5, font size 2 gives 27 pixel text in a strip 60
    // high.
    switch (m_info.iFontSize) {
    case 2:
        m_pixelSize = static_cast<int>(18 * r);
        height = static_cast<int>(40 * r);
        break;
    case 3:
        m_pixelSize = static_cast<int>(14 * r);
        height = static_cast<int>(32 * r);
        break;
    default:
        m_pixelSize = static_cast<int>(22 * r);
        break;
    }
    resize(area.width() - 5, height);
    const bool hd = r == 1.5f;
    int y = hd ? 96 : 62;
    // Position 3 counts from the bottom: an area 1080 high, a strip of 60 and a ratio of 1.5 give
    // y = 940.
    switch (m_info.iPos) {
    case 1:
        y = hd ? (area.y() == 0 ? 50 : 92) : 62;
        break;
    case 2:
        y = area.height() / 2;
        break;
    case 3:
        y = area.height() - height - (hd ? 80 : 58);
        break;
    default:
        break;
    }
    move(3, y);
    update();
    m_lastPos = QPoint(3, y);
    show();
    raise();
}

void RSubTitleLabel::stopSubtitle()
{
    // Clearing m_started makes later showSubtitle calls return early until setStarted(true).
    m_showing = false;
    m_started = false;
    m_timer.stop();
    hide();
}

void RSubTitleLabel::advanceMarquee()
{
    const int w = width();
    const int t = QFontMetrics(paintFont()).horizontalAdvance(m_text);
    m_textWidth = t;
    const auto step = [&](int &offset, bool &active, int &otherOffset, bool &otherActive) {
        if (!active)
            return;
        ++offset;
        // Short text lets the next copy in once the first reaches the left edge: at width 400, on
        // offset 401. Longer text waits for a gap of two thirds of the width: with width 300 and
        // text 900, at offset 1100, when the tail is at x = 100.
        const bool otherEnters = t <= w ? w - offset < 0 : t - offset <= 2 * (-w / 3);
        // The condition stays true on later ticks, so without the check on otherActive the new
        // copy would be put back to 0 each time.
        if (otherEnters && !otherActive) {
            otherActive = true;
            otherOffset = 0;
        }
        if (offset - w > t) {
            active = false;
            offset = 0;
        }
    };
    step(m_offset1, m_active1, m_offset2, m_active2);
    step(m_offset2, m_active2, m_offset1, m_active1);
}

void RSubTitleLabel::slot_timeOut()
{
    // setRollSpeed starts the timer even for still text, and those ticks end here.
    if (!m_scroll)
        return;
    advanceMarquee();
    update();
}

void RSubTitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), m_background);
    painter.setPen(m_textColour);
    painter.setFont(paintFont());
    const QFontMetrics metrics(painter.font());
    const int t = metrics.horizontalAdvance(m_text);
    m_textWidth = t;
    if (!m_scroll) {
        // Text that fits is centred: 100 wide in a strip of 400 starts at x = 150.
        if (t <= w)
            painter.drawText(QRect(w / 2 - t / 2, 0, t, h), Qt::AlignVCenter, m_text);
        else
            painter.drawText(QRect(0, 0, w, h), Qt::AlignVCenter,
                             metrics.elidedText(m_text, Qt::ElideRight, w));
        return;
    }
    if (m_active1)
        painter.drawText(QRect(w - m_offset1, 0, t, h), Qt::AlignVCenter, m_text);
    if (m_active2)
        painter.drawText(QRect(w - m_offset2, 0, t, h), Qt::AlignVCenter, m_text);
}

void RSubTitleLabel::hideEvent(QHideEvent *event)
{
    // A hidden strip needs no ticks. A plain show() does not start them again; showSubtitle does.
    m_timer.stop();
    QLabel::hideEvent(event);
}
