/*
 * Builds a fixed-size, frameless bar of six icon buttons and turns their presses into one signal
 * carrying the button's type. The buttons are laid out in form order but stored by type, so later
 * access goes through the enum value. The display ratio is read once, in the constructor, and
 * sizes, margins and spacing follow from it. Presses on the two thumbnail buttons also update a
 * remembered state, while the owner decides which buttons are visible.
 */
#include "meetingui/mainwindow/RFullScreenTopWidget.h"

#include "platform/guikit/RIconButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
// Truncates: 13 at ratio 1.25 is 16.25 and becomes 16.
int scaled(double value, float r)
{
    return static_cast<int>(value * r);
}
} // namespace

RFullScreenTopWidget::RFullScreenTopWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registering the type lets queued connections carry it as a signal argument.
    qRegisterMetaType<eFullTopBarType>("Zq::RDaveVOView::RFullScreenTopWidget::eFullTopBarType");
    setObjectName(QStringLiteral("RFullScreenTopWidget"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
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
    m_layout = new QHBoxLayout(frame);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes up the free width and pushes the buttons to the right end.
    m_layout->addItem(new QSpacerItem(792, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Form order: return (show thumbnails), auto (hide), lecture, green, exit, more.
    const struct
    {
        eFullTopBarType type;
        const char *name;
    } order[] = {{eShowThumbnail, "btnReturn"}, {eHideThumbnail, "btnAuto"},
                 {eLecture, "btnLecture"},      {eGreen, "btnGreen"},
                 {eExitFullScreen, "btnExit"},  {eMore, "btnMore"}};
    for (const auto &entry : order) {
        auto *b = new RIconButton(frame);
        b->setObjectName(QLatin1String(entry.name));
        m_layout->addWidget(b);
        // The slot is the enum value, so the types must stay within 0 to 5 for this array and the
        // loops over it.
        m_buttons[entry.type] = b;
    }

    m_ratio = displayRadio();
    const float r = m_ratio;
    // The exact comparison works because 1.5 has an exact binary form in float. At that ratio the
    // bar is 675 by 57 - 10 = 47 with a top margin of 15; at 1.0 it is 450 by 38 with 13.
    const bool hd = static_cast<double>(r) == 1.5;
    setFixedSize(scaled(450, r), hd ? scaled(38, r) - 10 : scaled(38, r));
    m_layout->setContentsMargins(0, hd ? scaled(10, r) : scaled(13, r), scaled(9, r), 0);
    m_layout->setSpacing(scaled(18, r));
    m_buttons[eGreen]->setRIconButtonText(tr("GreenModel"));
    m_buttons[eLecture]->setRIconButtonText(tr("LectureModel"));
    m_buttons[eHideThumbnail]->setRIconButtonText(tr("hide Thumbnail"));
    m_buttons[eShowThumbnail]->setRIconButtonText(tr("show Thumbnail"));
    m_buttons[eExitFullScreen]->setRIconButtonText(tr("ExitFullScreen"));
    m_buttons[eMore]->setRIconButtonText(tr("More"));
    for (RIconButton *b : m_buttons)
        b->setIconAndTextSpace(scaled(8, r));
    for (eFullTopBarType t : {eGreen, eLecture, eExitFullScreen, eMore})
        m_buttons[t]->setButtonMargins(QMargins(scaled(10, r), 0, scaled(10, r), 0));
    for (eFullTopBarType t : {eHideThumbnail, eShowThumbnail})
        m_buttons[t]->setButtonMargins(QMargins(scaled(8, r), 0, scaled(6, r), 0));
    // Exit and More remain visible from the start; these four wait for setButtonVisible.
    for (eFullTopBarType t : {eGreen, eLecture, eShowThumbnail, eHideThumbnail})
        m_buttons[t]->hide();

    for (int i = 0; i < 6; ++i) {
        const auto type = static_cast<eFullTopBarType>(i);
        connect(m_buttons[i], &RIconButton::signal_icon_btn_pressed, this, [this, type] {
            // The state changes before the signal goes out, so a receiver that reads it sees the
            // new value. The show and hide buttons are not swapped here; that is left to
            // setButtonVisible.
            if (type == eHideThumbnail)
                m_showThumbnail = false;
            else if (type == eShowThumbnail)
                m_showThumbnail = true;
            Q_EMIT signal_buttonClicked(type);
        });
    }
    m_showThumbnail = true;
}

RFullScreenTopWidget::~RFullScreenTopWidget() = default;

void RFullScreenTopWidget::setButtonVisible(eFullTopBarType type, bool visible)
{
    // A type outside the array is ignored.
    if (type >= 0 && type < 6)
        m_buttons[type]->setVisible(visible);
}

int RFullScreenTopWidget::moreButtonX() const
{
    // The position is relative to the frame, which fills the bar without margins, so it also holds
    // in the bar's own coordinates. It is meaningful once the layout has placed the buttons.
    return m_buttons[eMore]->x();
}

RIconButton *RFullScreenTopWidget::button(eFullTopBarType type) const
{
    // Gives null for a type outside the array; the frame remains the button's owner.
    return type >= 0 && type < 6 ? m_buttons[type] : nullptr;
}

} // namespace Zq::RDaveVOView
