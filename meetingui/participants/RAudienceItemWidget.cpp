/*
 * Lays out one audience row and switches its look and buttons so that the delegate can grab it as
 * a picture and hit-test the same layout. For each row the caller sets the data first, then the
 * size, then the hover state and style: the hover state reads the raised hand stored with the data
 * and lays the row out at its current size. The button rectangles are read after that. One widget
 * serves many rows, so whatever differs between rows has to be set again on every pass. Looks come
 * from the style sheet, by object name and the "CurStyle" property.
 */
#include "meetingui/participants/RAudienceItemWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The meeting's dark rows until a skin's sheet replaces this one; the
// looks are chosen by the same object names and "CurStyle" values.
const char kRowSheet[] = R"(
#frame { background: #24282d; border: none; }
#frame[CurStyle="1"] { background: #333940; }
#attendeeName { color: #e6e6e6; font-family: "Microsoft YaHei"; font-size: 14px; }
#attendeePic { background: #4a90e2; border-radius: 16px; }
#upToGuestLabel { background: #f5a623; border-radius: 4px; }
QPushButton { color: #ffffff; background: #2d8cf0; border: none; border-radius: 4px;
              padding: 2px 8px; font-family: "Microsoft YaHei"; font-size: 12px; }
#btnRejectToGuest { background: #5c6370; }
)";

// The text is looked up at run time in the "RAudienceItemWidget" context, the same one the
// QT_TRANSLATE_NOOP marks at the calls use; with a different context the lookup would miss and the
// source text would show. The object name is what the sheet's selectors match.
QPushButton *rowButton(QWidget *parent, const char *name, const char *text)
{
    auto *b = new QPushButton(QCoreApplication::translate("RAudienceItemWidget", text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// A ratio of zero or less, such as the default -1, takes the display's own. The ratio scales the
// picture, its column and the label, while margins and spacings stay in plain pixels.
RAudienceItemWidget::RAudienceItemWidget(QWidget *parent, float ratio)
    : QWidget(parent)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RAudienceItemWidget"));
    setWindowTitle(QCoreApplication::translate("RAudienceItemWidget", "Form"));
    // Only a starting size: the delegate resizes the row to the item's rectangle before each grab.
    resize(883, 125);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    // The sheet finds the background by this name; renaming it would drop the row's colours
    // without any error.
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_frame);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setObjectName(QStringLiteral("frameLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    // The head picture and the type label share one column as two pages, with the picture page in
    // front.
    m_picStack = new QStackedWidget(m_frame);
    m_picStack->setObjectName(QStringLiteral("attendeePic_stacked"));
    auto *picPage = new QWidget;
    picPage->setObjectName(QStringLiteral("attendeePic_page"));
    auto *picLayout = new QVBoxLayout(picPage);
    picLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    picLayout->setSpacing(0);
    picLayout->setContentsMargins(4, 8, 0, 8);
    m_attendeePic = new QLabel(picPage);
    m_attendeePic->setObjectName(QStringLiteral("attendeePic"));
    m_attendeePic->setScaledContents(true);
    // Cut to whole pixels: a ratio of 1.25 gives a 40 by 40 picture in a column 50 wide, which
    // leaves room for the 4 pixel left margin.
    m_attendeePic->setFixedSize(int(32 * m_ratio), int(32 * m_ratio));
    picLayout->addWidget(m_attendeePic, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_picStack->addWidget(picPage);
    auto *typePage = new QWidget;
    typePage->setObjectName(QStringLiteral("attendeeType_page"));
    m_attendeeType = new QLabel(typePage);
    m_attendeeType->setObjectName(QStringLiteral("attendeeType"));
    m_attendeeType->setGeometry(16, 18, 14, 12);
    m_picStack->addWidget(typePage);
    m_picStack->setCurrentIndex(0);
    m_picStack->setFixedWidth(int(40 * m_ratio));
    frameLayout->addWidget(m_picStack);

    auto *texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout"));
    texts->setSpacing(0);
    // The style's own right margin is read before the margins are replaced, so that only the other
    // three sides change.
    const QMargins standard = texts->contentsMargins();
    texts->setContentsMargins(4, 6, standard.right(), 6);
    auto *names = new QHBoxLayout;
    names->setObjectName(QStringLiteral("horizontalLayout_4"));
    names->setSpacing(0);
    names->setContentsMargins(0, 0, 0, 0);
    m_attendeeName = new QLabel(m_frame);
    m_attendeeName->setObjectName(QStringLiteral("attendeeName"));
    // Names come from other people.
    m_attendeeName->setTextFormat(Qt::PlainText);
    m_attendeeIdentify = new QLabel(m_frame);
    m_attendeeIdentify->setObjectName(QStringLiteral("attendeeIdentify"));
    m_attendeeIdentify->setTextFormat(Qt::PlainText);
    names->addWidget(m_attendeeName);
    names->addWidget(m_attendeeIdentify);
    texts->addLayout(names);
    frameLayout->addLayout(texts);
    // Takes up the spare width, which keeps the name at the left and the buttons at the right.
    frameLayout->addSpacerItem(
        new QSpacerItem(1000, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_stackedWidget = new QStackedWidget(m_frame);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_1"));
    auto *buttons = new QHBoxLayout(page);
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->addSpacerItem(new QSpacerItem(222, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnDropAudience =
        rowButton(page, "btnDropAudience", QT_TRANSLATE_NOOP("RAudienceItemWidget", "请出会议"));
    m_btnUptoGuest =
        rowButton(page, "btnUptoGuest", QT_TRANSLATE_NOOP("RAudienceItemWidget", "升为嘉宾"));
    m_btnRejectToGuest =
        rowButton(page, "btnRejectToGuest", QT_TRANSLATE_NOOP("RAudienceItemWidget", "拒绝"));
    m_btnAgreeToGuest =
        rowButton(page, "btnAgreeToGuest", QT_TRANSLATE_NOOP("RAudienceItemWidget", "同意"));
    m_upToGuestLabel = new QLabel(page);
    m_upToGuestLabel->setObjectName(QStringLiteral("upToGuestLabel"));
    m_upToGuestLabel->setFixedSize(int(24 * m_ratio), int(24 * m_ratio));
    // Adding order is the order from left to right. Hidden widgets take no room in a box layout,
    // so the visible ones close up against the right edge.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_btnDropAudience, m_btnUptoGuest, m_btnRejectToGuest,
                                          m_btnAgreeToGuest, m_upToGuestLabel})
        buttons->addWidget(w);
    m_stackedWidget->addWidget(page);
    frameLayout->addWidget(m_stackedWidget);
    // Set last, on the row itself, so that it reaches every child built above.
    setStyleSheet(QString::fromLatin1(kRowSheet));
}

RAudienceItemWidget::~RAudienceItemWidget() = default;

// Maps through all parents up to the row, since the buttons sit several levels down. The delegate
// then only has to add the item's top left corner: a button at (300, 14) in an item at (0, 112) is
// hit around (300, 126).
QRect RAudienceItemWidget::rectOf(const QWidget *w) const
{
    return QRect(w->mapTo(this, QPoint(0, 0)), w->size());
}

// Of use only while the button is visible: a hidden one is left out of the layout and keeps its
// earlier place. The delegate therefore picks the rectangle by the raised hand; the same goes for
// refuse and agree.
QRect RAudienceItemWidget::upToGuestRect() const
{
    return rectOf(m_btnUptoGuest);
}

QRect RAudienceItemWidget::rejectToGuestRect() const
{
    return rectOf(m_btnRejectToGuest);
}

QRect RAudienceItemWidget::agreeToGuestRect() const
{
    return rectOf(m_btnAgreeToGuest);
}

QRect RAudienceItemWidget::dropAudienceRect() const
{
    return rectOf(m_btnDropAudience);
}

// A style sheet rule on a property is not evaluated again when the property changes. Unpolish and
// polish force that; without them the row would keep its former colours.
void RAudienceItemWidget::repolish(QWidget *w)
{
    w->setStyle(QApplication::style());
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// The id and the value are accepted but not used. The raised hand is only stored here; the buttons
// change at the next setHoverState.
void RAudienceItemWidget::setAudienceData(unsigned int, bool handRaised, unsigned int,
                                          const QString &name)
{
    m_handRaised = handRaised;
    const QFontMetrics metrics(m_attendeeName->font());
    // A longer name is shortened with an ellipsis at the end. The label then holds the shortened
    // text, so the full name has to be taken from the model, as the delegate does when it emits.
    m_attendeeName->setText(metrics.elidedText(name, Qt::ElideRight, kNameWidth));
    m_attendeeName->setProperty("CurStyle", 0);
    m_attendeePic->setProperty("CurStyle", 0);
    repolish(m_attendeeName);
    repolish(m_attendeePic);
}

void RAudienceItemWidget::setHoverState(bool highlighted)
{
    if (highlighted) {
        // Promote excludes refuse and agree: a raised hand shows the latter two, a lowered one
        // only the former.
        m_btnUptoGuest->setVisible(!m_handRaised);
        m_btnRejectToGuest->setVisible(m_handRaised);
        m_btnAgreeToGuest->setVisible(m_handRaised);
        m_upToGuestLabel->hide();
    } else {
        m_btnUptoGuest->hide();
        m_btnRejectToGuest->hide();
        m_btnAgreeToGuest->hide();
        m_upToGuestLabel->show();
        // Removing an audience member is not offered from this row.
        m_btnDropAudience->hide();
    }
    // The rectangles the delegate hit-tests are those of this layout.
    if (layout())
        layout()->activate();
    // The button page has a layout of its own, and it is activated as well so that the buttons
    // have their places before they are measured or grabbed.
    if (m_stackedWidget->currentWidget() && m_stackedWidget->currentWidget()->layout())
        m_stackedWidget->currentWidget()->layout()->activate();
}

// Changes the background only; the buttons belong to setHoverState.
void RAudienceItemWidget::setHoverStyle(bool highlighted)
{
    m_frame->setProperty("CurStyle", highlighted ? 1 : 0);
    repolish(m_frame);
}
