/*
 * Builds the waiting page in code, with a picture above one centred line of text, and styles it
 * with a built-in sheet filled in for the display ratio. After construction, setTipText is the one
 * call that changes the page, and it also brings it to the front. paintEvent lets a style sheet
 * reach the page itself.
 */
#include "meetingui/participants/RAudientWait.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// The page's look until a skin's sheet replaces it (same names).
const char kSheet[] = R"(
#widget { background-color: #2E3037; }
#audientwaittip { font-family: "Microsoft YaHei"; font-size: %1px; font-weight: 400;
                  color: #FFFFFF; }
#audientwaitlabel { min-width: %2px; max-width: %2px; min-height: %3px; max-height: %3px;
                    background-color: #6b4f3a; border-radius: 8px; }
)";

} // namespace

RAudientWait::RAudientWait(QWidget *parent, float ratio)
    : QWidget(parent)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RAudientWait"));
    resize(585, 420);
    setWindowTitle(tr("Form"));
    // None of these flags names a window type, so with a parent the page stays embedded as a
    // child, and without one it is a frameless window of its own.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto *page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout_3"));
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground);
    page->addWidget(widget);
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one at the end of the column both expand, which keeps the content
    // centred vertically. The pair in the row does the same horizontally.
    column->addSpacerItem(new QSpacerItem(20, 178, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QWidget(widget);
    row->setObjectName(QStringLiteral("widget_2"));
    column->addWidget(row);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addSpacerItem(
        new QSpacerItem(288, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout"));
    content->setSpacing(0);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->setObjectName(QStringLiteral("horizontalLayout"));
    pictureRow->setSpacing(0);
    m_picture = new QLabel(row);
    m_picture->setObjectName(QStringLiteral("audientwaitlabel"));
    pictureRow->addWidget(m_picture);
    content->addLayout(pictureRow);
    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    tipRow->setSpacing(0);
    // The fraction is cut off: a ratio of 1.5 gives 45 pixels, 1.25 gives 37.
    m_tipTopMargin = int(30 * m_ratio);
    tipRow->setContentsMargins(0, m_tipTopMargin, 0, 0);
    m_tip = new QLabel(row);
    m_tip->setObjectName(QStringLiteral("audientwaittip"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setAlignment(Qt::AlignCenter);
    tipRow->addWidget(m_tip);
    content->addLayout(tipRow);
    rowLayout->addLayout(content);
    rowLayout->addSpacerItem(
        new QSpacerItem(287, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addSpacerItem(new QSpacerItem(20, 177, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // There are two sets of sizes, and the larger one needs a ratio of exactly 1.5. Any other,
    // such as 1.25 or 2, gets the small set with 16 pixel text and a 106 by 116 picture.
    const bool hd = m_ratio == 1.5f;
    setStyleSheet(
        QString::fromLatin1(kSheet).arg(hd ? 24 : 16).arg(hd ? 159 : 106).arg(hd ? 174 : 116));
}

RAudientWait::~RAudientWait() = default;

// Setting the text also shows the page, so a line cannot be prepared here while the page stays
// hidden. The activation goes to the whole window that contains the page.
void RAudientWait::setTipText(QString text)
{
    m_tip->setText(text);
    activateWindow();
    raise();
    show();
}

void RAudientWait::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass does not draw a sheet's background or border by itself. Without this
    // call, a rule aimed at the page would show nothing.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
