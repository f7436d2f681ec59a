/*
 * Builds a one-row strip of labels and keeps its fixed width in step with what it shows. The
 * setters for the four status icons record a flag, switch the label and call applyWidth, which
 * takes the new width from computeWidth; setTitleText ends the same way after resizing the
 * subject. Looks that depend on a state go through the "CurStyle" property, followed by a repolish
 * so the style sheet is matched again. Clicks on the network and information labels leave as the
 * widget's own signals.
 */
#include "meetingui/mainwindow/RFullTitleBarWidget.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RHoverLabel.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QTranslator>

using Wendrill::displayRadio;
using Wendrill::getAppLanguageIsChinese;

namespace Zq::RDaveVOView {

namespace {
// Style sheet rules that select on a property are not matched again when the property changes.
// Setting the style polishes the widget anew, so a fresh "CurStyle" takes effect; call this after
// setProperty, not before.
void repolish(QWidget *w)
{
    w->setStyle(QApplication::style());
}
} // namespace

RFullTitleBarWidget::RFullTitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RFullTitleBarWidget"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A translucent top-level window also has to be frameless on Windows, so this goes together
    // with the flag set above.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    // Three of these expanding spacers go into the row, at both ends and between the two groups of
    // labels, and share the spare room.
    auto spacer = [] {
        return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    };
    // Names a label and sets it to plain text, so markup in a meeting subject shows as typed. It
    // returns the pointer it was given, which is why the casts back to the clickable and hover
    // types below hold. The names are what label() searches for and what style sheet rules can
    // select on.
    auto plain = [frame](QLabel *l, const char *name) {
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        Q_UNUSED(frame);
        return l;
    };
    m_netLabel = static_cast<RClickableLabel *>(plain(new RClickableLabel(frame), "netLabel"));
    m_subjectLabel = plain(new QLabel(frame), "subjectLabel");
    m_abLabel = static_cast<RHoverLabel *>(plain(new RHoverLabel(frame), "ablabel"));
    m_meetingInfoLabel =
        static_cast<RClickableLabel *>(plain(new RClickableLabel(frame), "meetingInfoLabel"));
    m_recordLabel = plain(new QLabel(frame), "recordLabel");
    m_liveLabel = plain(new QLabel(frame), "liveLabel");
    m_lockLabel = plain(new QLabel(frame), "lockLabel");
    m_encryptLabel = plain(new QLabel(frame), "labelEncrypt");
    layout->addItem(spacer());
    layout->addWidget(m_netLabel);
    layout->addWidget(m_subjectLabel);
    layout->addWidget(m_abLabel);
    layout->addItem(spacer());
    for (QLabel *l : {static_cast<QLabel *>(m_meetingInfoLabel), m_recordLabel, m_liveLabel,
                      m_lockLabel, m_encryptLabel})
        layout->addWidget(l);
    layout->addItem(spacer());

    // Set before the first setter runs: setLockVisible and its siblings end in computeWidth, which
    // multiplies by this ratio and reads the labels, so those must exist by now too.
    m_ratio = displayRadio();
    const float r = m_ratio;
    // Products with the ratio are cut, not rounded: at 1.25 the height is 42 * 1.25 = 52.5, so 52.
    setFixedHeight(static_cast<int>(42 * r));
    layout->setContentsMargins(static_cast<int>(18 * r), 0, 18, 0);
    layout->setSpacing(static_cast<int>(12 * r));
    m_netLabel->hide();
    setLockVisible(false);
    setLiveVisible(false);
    setRecordVisible(false);
    // The recording mark, as the window's own title bar shows it: the record
    // icon in red (an empty label would show nothing).
    const int markSide = static_cast<int>(16 * r);
    m_recordLabel->setAlignment(Qt::AlignCenter);
    m_recordLabel->setPixmap(RSkinIcon::pixmap(QStringLiteral("meeting-record"),
                                               QSize(markSide, markSide), QColor(0xF5, 0x6C, 0x6C),
                                               devicePixelRatioF()));
    setEncryptVisible(false);
    setNetStyle(0);
    m_abLabel->hide();
    connect(m_netLabel, &RClickableLabel::clicked, this,
            &RFullTitleBarWidget::signal_netState_clicked);
    connect(m_meetingInfoLabel, &RClickableLabel::clicked, this,
            &RFullTitleBarWidget::signal_meetingInfo_clicked);
    m_abLabel->setHoverToolTip(tr("neterror"));
    m_liveLabel->setToolTip(tr("Live broadcast in progress"));
    m_lockLabel->setToolTip(tr("Meeting locked"));
    m_recordLabel->setToolTip(tr("Recording and broadcasting in progress"));
    m_encryptLabel->setToolTip(tr("Meeting encrypted"));
    loadTranslator();
}

RFullTitleBarWidget::~RFullTitleBarWidget()
{
    // Deleted at once: at the program's end no event loop runs a later
    // deletion (a translator removes itself from the application).
    delete m_pTranslator;
}

void RFullTitleBarWidget::setLockVisible(bool visible)
{
    // The flag is kept beside the label because a child's isVisible() is false as long as its
    // window is hidden, and the width has to be right before the strip is first shown.
    m_bLockShown = visible;
    m_lockLabel->setVisible(visible);
    applyWidth();
}

void RFullTitleBarWidget::setLiveVisible(bool visible)
{
    m_bLiveShown = visible;
    m_liveLabel->setVisible(visible);
    applyWidth();
}

void RFullTitleBarWidget::setRecordVisible(bool visible)
{
    m_bRecordShown = visible;
    m_recordLabel->setVisible(visible);
    applyWidth();
}

void RFullTitleBarWidget::setEncryptVisible(bool visible)
{
    m_bEncryptShown = visible;
    m_encryptLabel->setVisible(visible);
    applyWidth();
}

void RFullTitleBarWidget::setTitleText(const QString &text)
{
    m_subjectLabel->setText(text);
    // Polished first, so that font() below already carries the style sheet's size.
    m_subjectLabel->style()->polish(m_subjectLabel);
    QFont font = m_subjectLabel->font();
    // pixelSize() is -1 for a font set in points; 14 pixels are used then, so the measured width
    // and the drawn text rest on the same font.
    font.setPixelSize(m_subjectLabel->font().pixelSize() > 0 ? m_subjectLabel->font().pixelSize()
                                                             : 14);
    m_subjectLabel->setFont(font);
    // Raising the minimum above the current width resizes the label at once, so applyWidth right
    // after it reads the new width without waiting for the layout.
    m_subjectLabel->setMinimumSize(QFontMetrics(font).horizontalAdvance(text),
                                   m_subjectLabel->height());
    applyWidth();
}

void RFullTitleBarWidget::setNetLabelVisible(bool visible)
{
    m_netLabel->setVisible(visible);
}

void RFullTitleBarWidget::setNetStyle(int style)
{
    // The index is the style number: 0 gives "netGenral", 1 "netPoor", 2 "netGood". Any other
    // number leaves the property as it was.
    static const char *const styles[] = {"netGenral", "netPoor", "netGood"};
    if (style >= 0 && style < 3)
        m_netLabel->setProperty("CurStyle", QLatin1String(styles[style]));
    repolish(m_netLabel);
}

void RFullTitleBarWidget::setMeetingInfoVisible(bool visible)
{
    m_meetingInfoLabel->setVisible(visible);
}

void RFullTitleBarWidget::setMeetingInfoStyle(int style)
{
    // Style 0 only hides the label. Styles 1 and 2 only change its look and do not show it again;
    // that takes setMeetingInfoVisible or updateMeetingInfoVisibility.
    if (style == 0)
        m_meetingInfoLabel->hide();
    else if (style == 1)
        m_meetingInfoLabel->setProperty("CurStyle", QStringLiteral("meetingTitleBarjb"));
    else if (style == 2)
        m_meetingInfoLabel->setProperty("CurStyle", QStringLiteral("meetingTitleBarStd"));
    repolish(m_meetingInfoLabel);
}

void RFullTitleBarWidget::setMeetingInfoText(const QString &text)
{
    m_meetingInfoLabel->setText(text);
}

void RFullTitleBarWidget::updateMeetingInfoVisibility(const QString &invitation)
{
    m_meetingInfoLabel->setVisible(!invitation.isEmpty());
}

void RFullTitleBarWidget::setWebsocketErrorVisible(bool) {}

bool RFullTitleBarWidget::loadTranslator()
{
    return installMeetingTranslator(m_pTranslator);
}

int RFullTitleBarWidget::computeWidth() const
{
    const double r = m_ratio;
    const bool any = m_bLockShown || m_bLiveShown || m_bRecordShown || m_bEncryptShown;
    // Icons count as a group, so one costs as much as four. At ratio 1.0 the fixed part without
    // icons is 18 + 18 + 12 + 18 = 66, and with at least one it is 18 + 36 + 12 + 123 = 189; the
    // widths of the three text labels come on top.
    const double width = 18 * r + m_meetingInfoLabel->width() + (any ? 36 * r : 18 * r) +
                         m_netLabel->width() + 12 * r + m_subjectLabel->width() +
                         (any ? 123 * r : 18 * r);
    return static_cast<int>(width);
}

void RFullTitleBarWidget::applyWidth()
{
    setFixedWidth(computeWidth());
}

QLabel *RFullTitleBarWidget::label(const char *objectName) const
{
    // Searches the whole tree below the strip and gives null for an unknown name. Spelling counts:
    // the names include "ablabel" and "labelEncrypt".
    return findChild<QLabel *>(QLatin1String(objectName));
}

} // namespace Zq::RDaveVOView
