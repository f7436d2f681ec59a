/*
 * Stacks a title bar, a title row and a thin line, and sizes them for a display ratio. The
 * constructor builds the widgets and ends with setRatio(1.0f), which needs the title bar and the
 * row to exist. A later setRatio starts from the same base numbers, so repeated calls do not add
 * up. Button clicks travel from the title bar's signal straight to signal_titleBarButtonClicked,
 * with nothing handled here.
 */
#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTitleButtons.h"
#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pelmark {

MeetingHeader::MeetingHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetingHeader"));
    // A plain QWidget subclass paints a style-sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new PelmarkTitleBarWidget(this);
    m_titleBar->setObjectName(QStringLiteral("titleBarWidget"));
    // In a header the buttons never act on a window: the page decides.
    m_titleBar->setButtonCustomStyle(true);
    m_titleBar->setBtnControlPowerIsByParent(true);
    connect(m_titleBar, &PelmarkTitleBarWidget::signal_buttonClicked, this,
            &MeetingHeader::signal_titleBarButtonClicked);
    outer->addWidget(m_titleBar);
    m_titleRow = new QHBoxLayout;
    m_titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleName"));
    m_title->setTextFormat(Qt::PlainText);
    m_titleRow->addWidget(m_title);
    m_titleRow->addStretch(1);
    outer->addLayout(m_titleRow);
    m_bottomLine = new QFrame(this);
    m_bottomLine->setObjectName(QStringLiteral("bottomLine"));
    m_bottomLine->setFrameShape(QFrame::HLine);
    m_bottomLine->setFrameShadow(QFrame::Sunken);
    m_bottomLine->setLineWidth(0);
    // Stays one pixel high at every ratio, as setRatio does not touch it.
    m_bottomLine->setFixedHeight(1);
    outer->addWidget(m_bottomLine);
    setRatio(1.0f);
}

void MeetingHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString MeetingHeader::title() const
{
    return m_title->text();
}

void MeetingHeader::setBottomLineStyleSheet(const QString &styleSheet)
{
    m_bottomLine->setStyleSheet(styleSheet);
}

// Each product is cut to whole pixels on its own: at 1.25 the header gets 87 and the title bar 37.
void MeetingHeader::setRatio(float ratio)
{
    // The title bar's 30, the title row's 8 + 22 + 10 and the line.
    setFixedHeight(int(70 * ratio));
    m_titleBar->setFixedHeight(int(30 * ratio));
    m_titleRow->setContentsMargins(int(24 * ratio), int(8 * ratio), int(16 * ratio),
                                   int(10 * ratio));
    // The shared window icons, grey turning blue under the pointer.
    const RSkinIcon::Colours colours{QColor(0x8C, 0x90, 0x99), QColor(0x25, 0x76, 0xFF), QColor(),
                                     QColor()};
    const QSize icon(int(16 * ratio), int(16 * ratio));
    QPushButton *min = m_titleBar->button(eButtonMin);
    QPushButton *close = m_titleBar->button(eButtonClose);
    // Both buttons are used without a null check, so the title bar must supply one for each of
    // these two codes. The icon is requested at the size then set on the button, 24 by 24 at a
    // ratio of 1.5.
    min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), icon, colours));
    close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), icon, colours));
    for (QPushButton *b : {min, close})
        b->setIconSize(icon);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(this, {m_titleBar->button(eButtonSetting), min, close}, ratio);
}

} // namespace Pelmark
