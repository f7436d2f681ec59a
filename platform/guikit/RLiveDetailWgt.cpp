/*
 * Shows the details of a live on a card that scales with the display ratio and hides itself
 * through a single-shot timer. The timer runs from the moment the card is shown, stops while the
 * pointer is over it and starts afresh when the pointer leaves. The full link is kept in m_link,
 * while its label holds only a shortened form that depends on the card's width, margins and fonts.
 * A new link or a new ratio therefore both end in showLink().
 */
#include "platform/guikit/RLiveDetailWgt.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

RLiveDetailWgt::RLiveDetailWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RLiveDetailWgt"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    m_column = column;
    // Every text here is the service's: shown as plain text, never markup.
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    m_theme = label("labelTheme");
    m_lecturer = label("labelLecturer");
    m_introduction = label("labelIntroduce");
    m_linkLabel = label("labelLiveLink");
    // A link has no spaces to wrap at: it is shortened in its middle to the
    // card's width, whole in its tool tip; the button copies it whole.
    m_linkLabel->setWordWrap(false);
    m_copy = new QPushButton(tr("Copy link"), this);
    m_copy->setObjectName(QStringLiteral("btnCopyLink"));
    m_copy->setAccessibleName(QStringLiteral("btnCopyLink"));
    column->addWidget(m_theme);
    column->addWidget(m_lecturer);
    column->addWidget(m_introduction);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(m_linkLabel, 1);
    linkRow->addWidget(m_copy);
    column->addLayout(linkRow);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(3000);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // The card only reports the click; a listener does the copying and can get the full link from
    // getLiveLink().
    connect(m_copy, &QPushButton::clicked, this, &RLiveDetailWgt::signal_BtnliveCopyLinkClicked);
    // Comes last, because it needs the column, the link label and the copy button to exist.
    setDisplayRatio(1.0f);
}

// Lengths are cut to whole pixels: at ratio 1.5 the width 360 becomes 540, and the 13 px font
// becomes 19, not 19.5. Every size is computed from the base numbers, so repeated calls do not add
// up.
void RLiveDetailWgt::setDisplayRatio(float ratio)
{
    // A card of its own over the picture: an opaque white ground with a
    // thin edge, so the texts never lie on the video itself.
    const auto px = [ratio](int pixels) { return int(pixels * ratio); };
    m_column->setContentsMargins(px(16), px(12), px(16), px(14));
    m_column->setSpacing(px(8));
    setFixedWidth(px(360));
    // Each arg() fills every place with the lowest number left, so the order below matters. %2 is
    // the font size of both labels and button, and %4 is both the button's corner radius and its
    // vertical padding.
    setStyleSheet(
        QStringLiteral(
            "#RLiveDetailWgt { background: #FFFFFF; border: 1px solid #E2E3E5;"
            " border-radius: %1px; }"
            "#RLiveDetailWgt QLabel { font-size: %2px; color: #63656A; background: transparent; }"
            "#RLiveDetailWgt QLabel#labelTheme { font-size: %3px; font-weight: bold;"
            " color: #2D2F33; }"
            "#RLiveDetailWgt QPushButton#btnCopyLink { border: 1px solid #2576FF;"
            " border-radius: %4px; background: #FFFFFF; color: #2576FF; font-size: %2px;"
            " padding: %4px %5px; }"
            "#RLiveDetailWgt QPushButton#btnCopyLink:hover { background: #E8F0FE; }")
            .arg(px(6))
            .arg(px(13))
            .arg(px(15))
            .arg(px(4))
            .arg(px(12)));
    // The width, margins and fonts have changed, so the link must be shortened anew.
    showLink();
}

RLiveDetailWgt::~RLiveDetailWgt() = default;

void RLiveDetailWgt::setTheme(const QString &theme)
{
    m_theme->setText(theme);
}

void RLiveDetailWgt::setIntroduc(const QString &introduction)
{
    m_introduction->setText(introduction);
    // No introduction, no empty line for it.
    m_introduction->setVisible(!introduction.isEmpty());
}

void RLiveDetailWgt::setLiveLink(const QString &link)
{
    m_link = link;
    m_linkLabel->setToolTip(link);
    showLink();
}

// Fits the link into what the copy button leaves of its row. At ratio 1 with a button 90 wide: 360
// - 16 - 16 - 8 - 90 - 4 = 226 pixels. It starts from m_link, not from the label's text, so a link
// cut once can grow back.
void RLiveDetailWgt::showLink()
{
    const QMargins margins = m_column->contentsMargins();
    // Style sheet fonts and padding apply only once a widget is polished. Before the first show,
    // the button's size hint and the label's font would otherwise be measured without them.
    ensurePolished();
    m_copy->ensurePolished();
    const int room = width() - margins.left() - margins.right() - m_column->spacing() -
                     m_copy->sizeHint().width() - 4;
    m_linkLabel->ensurePolished();
    m_linkLabel->setText(
        QFontMetrics(m_linkLabel->font()).elidedText(m_link, Qt::ElideMiddle, qMax(0, room)));
}

void RLiveDetailWgt::setLecturer(const QString &lecturer, bool visible)
{
    m_lecturer->setText(lecturer);
    m_lecturer->setVisible(visible);
}

void RLiveDetailWgt::setTimerInterval(const int &ms)
{
    // A negative interval counts as 0, which hides the card as soon as the event loop runs again.
    m_hideTimer->setInterval(ms < 0 ? 0 : ms);
}

int RLiveDetailWgt::timerInterval() const
{
    return m_hideTimer->interval();
}

void RLiveDetailWgt::enterEvent(QEvent *event)
{
    // Moving on to a child such as the copy button sends the card no leave event, so the timer
    // stays stopped there.
    m_hideTimer->stop();
    QWidget::enterEvent(event);
}

void RLiveDetailWgt::leaveEvent(QEvent *event)
{
    m_hideTimer->start();
    QWidget::leaveEvent(event);
}

void RLiveDetailWgt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hides the card even if the pointer never enters it.
    m_hideTimer->start();
}
