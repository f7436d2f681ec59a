/*
 * Builds the invite menu from a fixed table, one push button per row, and reports a click as the
 * row's index cast to eButtonType. Lengths go through the display ratio taken in the constructor.
 * The size is worked out again from the visible entries at each show, so texts and hidden rows may
 * change in between. Both a click and the pointer leaving hide the menu before their signal goes
 * out.
 */
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

struct Entry
{
    const char *name;
    const char *text;
};

// The row order is the enum order: a row's index becomes its eButtonType value and its index in
// m_buttons. The macro only marks the texts for translation; tr() in the constructor looks them
// up.
const Entry kEntries[] = {
    {"mmenu_btnAddressBookInvite",
     QT_TRANSLATE_NOOP("Zq::RDaveVOView::PelmarkShareInviteBarWidget", "AddressBook Invite")},
    {"mmenu_btnConferenceRoomSystem",
     QT_TRANSLATE_NOOP("Zq::RDaveVOView::PelmarkShareInviteBarWidget", "ConferenceRoom System")},
    {"mmenu_btnDialUpInvite",
     QT_TRANSLATE_NOOP("Zq::RDaveVOView::PelmarkShareInviteBarWidget", "DialUp Invite")},
    {"mmenu_btnCopyInviteLink",
     QT_TRANSLATE_NOOP("Zq::RDaveVOView::PelmarkShareInviteBarWidget", "Copy invitation link")},
};

} // namespace

PelmarkShareInviteBarWidget::PelmarkShareInviteBarWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registered under the fully qualified name the signal declares, so queued connections can
    // find the type by name.
    qRegisterMetaType<eButtonType>("Zq::RDaveVOView::PelmarkShareInviteBarWidget::eButtonType");
    setObjectName(QStringLiteral("PelmarkShareInviteBarWidget"));
    setWindowTitle(tr("Form"));
    resize(94, 94);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    m_column = new QVBoxLayout(frame);
    m_column->setObjectName(QStringLiteral("verticalLayout"));
    m_column->setSpacing(0);
    m_column->setContentsMargins(0, 0, 0, 0);
    // Has to come before the first scaled() call, which would otherwise use the default ratio of
    // 1.
    m_ratio = Wendrill::displayRadio();
    setFixedSize(scaled(180), scaled(90));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    int value = 0;
    for (const Entry &e : kEntries) {
        auto *b = new QPushButton(tr(e.text), frame);
        b->setObjectName(QString::fromLatin1(e.name));
        b->setAccessibleName(b->objectName());
        m_column->addWidget(b);
        m_buttons.push_back(b);
        // Copied per row so that each lambda keeps its own index while value moves on.
        const int type = value++;
        connect(b, &QPushButton::clicked, this, [this, type] {
            hide();
            Q_EMIT signal_buttonClicked(static_cast<eButtonType>(type));
        });
    }
    outer->setContentsMargins(0, scaled(6), 0, scaled(6));
}

PelmarkShareInviteBarWidget::~PelmarkShareInviteBarWidget() = default;

// An index outside the table gives null.
QPushButton *PelmarkShareInviteBarWidget::button(int type) const
{
    return type >= 0 && type < int(m_buttons.size()) ? m_buttons[size_t(type)] : nullptr;
}

void PelmarkShareInviteBarWidget::setChangeMeetSkin()
{
    // The control bar's sheet, for the meeting's current skin.
    QFile file(PelmarkShareControlBar::sheetPath(
        Zq::RDaveVOPresenter::RDaveVOContext::instance().meetSkinName(), m_ratio));
    // A sheet that cannot be opened clears the previous one instead of leaving the old skin in
    // place.
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

// At ratio 1.5 the least width is 240 and the padding 30 a side, so a 200 pixel text gives 260.
// The starting height of 18 covers the outer layout's top and bottom margins of 9 each.
void PelmarkShareInviteBarWidget::fitToTexts()
{
    const int pad = scaled(20);
    int width = scaled(160);
    int height = scaled(12);
    for (QPushButton *b : m_buttons) {
        // isHidden() is true only for entries hidden explicitly. isVisible() would be false for
        // every entry while the menu itself is not yet shown, and this may be called before that.
        if (b->isHidden())
            continue;
        QFont font = b->font();
        font.setPixelSize(scaled(12));
        width = std::max(width, QFontMetrics(font).horizontalAdvance(b->text()) + 2 * pad);
        // The height the column gives the row: buttons keep their hinted
        // height, which the laid-out menu then holds exactly.
        height += b->sizeHint().height();
    }
    setFixedSize(width, height);
}

void PelmarkShareInviteBarWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToTexts();
}

// The base handler runs after the signal, so a directly connected slot must not delete the menu.
void PelmarkShareInviteBarWidget::leaveEvent(QEvent *event)
{
    hide();
    Q_EMIT signal_onHideControlBar();
    QWidget::leaveEvent(event);
}

} // namespace Zq::RDaveVOView
