/*
 * Builds a small frameless window that shows a name, cut to fit, beside a button that closes it.
 * The style sheet is picked once in the constructor by skin and display ratio. The look under the
 * pointer is driven from outside through setHoverStyle, which sets a property and restyles the
 * parts that depend on it.
 */
#include "plugins/meetingpage/schedulemeetingwgt/ScheduleMeetingBaseItemWgt.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/widgets/BaseBtn.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace Pelmark {

ScheduleMeetingBaseItemWgt::ScheduleMeetingBaseItemWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScheduleMeetingBaseItemWgt"));
    setWindowTitle(QStringLiteral("ScheduleMeetingBaseItemWgt"));
    resize(160, 20);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *inner = new QHBoxLayout(m_frame);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_display = new QLabel(m_frame);
    m_display->setObjectName(QStringLiteral("label_display"));
    // Names come from the address book: shown as typed, never as markup.
    m_display->setTextFormat(Qt::PlainText);
    m_clicked = new BaseBtn(m_frame);
    m_clicked->setObjectName(QStringLiteral("label_clicked"));
    m_clicked->setFixedSize(18, 18);
    inner->addWidget(m_display);
    inner->addWidget(m_clicked);
    m_ratio = Lomadex::displayRadio();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    const QString skin = Lomadex::getAppUiStyleQss();
    // Only the ratios 1.5 and 1.0 have a sheet here; at any other the item sets none of its own.
    if (m_ratio == 1.5f)
        loadStyleSheet(QStringLiteral(":/qss/%1/meetingHD.qss").arg(skin));
    else if (m_ratio == 1.0f)
        loadStyleSheet(QStringLiteral(":/qss/%1/meeting.qss").arg(skin));
    connect(m_clicked, &BaseBtn::signal_clicked, this, &ScheduleMeetingBaseItemWgt::slot_clicked);
}

// The file object is created without a parent, so it has to be released here.
ScheduleMeetingBaseItemWgt::~ScheduleMeetingBaseItemWgt()
{
    if (m_styleFile)
        m_styleFile->deleteLater();
}

// Only the first call counts. The file object is kept even if opening fails, so a later call with
// another path returns at once.
void ScheduleMeetingBaseItemWgt::loadStyleSheet(const QString &path)
{
    if (m_styleFile)
        return;
    m_styleFile = new QFile(path);
    if (m_styleFile->open(QIODevice::ReadOnly)) {
        setStyleSheet(QString::fromUtf8(m_styleFile->readAll()));
        m_styleFile->close();
    }
}

// Text narrower than maxWidth comes back unchanged; longer text loses its end to an ellipsis.
QString ScheduleMeetingBaseItemWgt::getElidedText(const QFont &font, const QString &text,
                                                  int maxWidth)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, maxWidth);
}

// The limit scales with the display: 140 px at a ratio of 1, 210 at 1.5. The label keeps only the
// shortened text, so the full name cannot be read back from it, and a later font change does not
// measure it again.
void ScheduleMeetingBaseItemWgt::setDisplayText(const QString &text)
{
    m_display->setText(getElidedText(m_display->font(), text, int(140 * m_ratio)));
}

// Hovering also clears the button's text, and leaving the hover state does not bring it back.
void ScheduleMeetingBaseItemWgt::setHoverStyle(bool hover)
{
    m_frame->setProperty("CurStyle", hover ? 1 : 0);
    m_clicked->setProperty("CurStyle", hover ? 1 : 0);
    if (hover && !m_clicked->text().isEmpty())
        m_clicked->setText(QString());
    repolish(m_frame);
    repolish(m_clicked);
}

// Qt does not re-evaluate style sheet rules when a dynamic property changes; unpolishing and
// polishing makes the new CurStyle value take effect.
void ScheduleMeetingBaseItemWgt::repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// Entering and leaving change no look here; that takes a call to setHoverStyle.
void ScheduleMeetingBaseItemWgt::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void ScheduleMeetingBaseItemWgt::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

// close() only hides the window unless WA_DeleteOnClose is set, which the constructor does not do,
// so the owner still has to free the item.
void ScheduleMeetingBaseItemWgt::slot_clicked()
{
    close();
}

} // namespace Pelmark
