/*
 * Lays out a right-aligned row of four icon buttons and turns their clicks into two signals, one
 * for the layout mode and one for the thumbnails. The constructor creates the buttons and reads
 * the display ratio, then initUi sizes, labels, hides and connects them. The click handlers leave
 * the choice of visible buttons to the window, which makes it through setButtonVisible.
 */
#include "meetingui/mainwindow/RMainTopBarWidget.h"

#include "platform/guikit/RIconButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {
// Truncates toward zero: 9 at a ratio of 1.5 gives 13, not 14.
int scaled(int value, float r)
{
    return static_cast<int>(value * r);
}
} // namespace

RMainTopBarWidget::RMainTopBarWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RMainTopBarWidget"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    m_layout = new QHBoxLayout(m_frame);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->addItem(new QSpacerItem(777, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto make = [this](const char *name) {
        auto *b = new RIconButton(m_frame);
        b->setObjectName(QLatin1String(name));
        m_layout->addWidget(b);
        return b;
    };
    m_btnShowThumbnail = make("btnShowThumbnail");
    m_btnHideThumbnail = make("btnHideThumbnail");
    m_btnLecture = make("btnLecture");
    m_btnGreen = make("btnGreen");
    m_displayRatio = displayRadio();
    m_showThumbnail = true;
    // Comes last, because initUi uses the ratio, the layout and all four buttons.
    initUi();
}

RMainTopBarWidget::~RMainTopBarWidget() = default;

void RMainTopBarWidget::initUi()
{
    const float r = m_displayRatio;
    // A child strip of the window's page, never a window of its own.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(scaled(26, r));
    m_layout->setContentsMargins(0, 0, scaled(9, r), 0);
    m_btnGreen->setRIconButtonText(tr("GreenModel"));
    m_btnLecture->setRIconButtonText(tr("LectureModel"));
    m_btnHideThumbnail->setRIconButtonText(tr("hide Thumbnail"));
    m_btnShowThumbnail->setRIconButtonText(tr("show Thumbnail"));
    for (RIconButton *b : {m_btnGreen, m_btnLecture, m_btnHideThumbnail, m_btnShowThumbnail})
        b->setIconAndTextSpace(scaled(8, r));
    for (RIconButton *b : {m_btnHideThumbnail, m_btnShowThumbnail})
        b->setButtonMargins(QMargins(scaled(8, r), 0, scaled(6, r), 0));
    for (RIconButton *b : {m_btnGreen, m_btnLecture})
        b->setButtonMargins(QMargins(scaled(10, r), 0, scaled(10, r), 0));
    // Hidden explicitly, so showing the bar does not bring them up; each needs its own
    // setButtonVisible call.
    for (RIconButton *b : {m_btnGreen, m_btnLecture, m_btnHideThumbnail, m_btnShowThumbnail})
        b->hide();
    // Each mode button asks for its own mode: lecture sends true, green sends false.
    connect(m_btnLecture, &RIconButton::signal_icon_btn_pressed, this,
            [this] { Q_EMIT signal_buttonClicked(true); });
    connect(m_btnGreen, &RIconButton::signal_icon_btn_pressed, this,
            [this] { Q_EMIT signal_buttonClicked(false); });
    connect(m_btnShowThumbnail, &RIconButton::signal_icon_btn_pressed, this, [this] {
        // Stored before the signal goes out, so a slot that calls showThumbnail reads the new
        // state. The signal's argument is that same state, not a lecture mode.
        m_showThumbnail = true;
        Q_EMIT signal_changeLayoutbuttonClicked(true);
    });
    connect(m_btnHideThumbnail, &RIconButton::signal_icon_btn_pressed, this, [this] {
        m_showThumbnail = false;
        Q_EMIT signal_changeLayoutbuttonClicked(false);
    });
}

// Each type controls one button and leaves its counterpart alone, so a switch takes two calls: for
// lecture mode the window shows 14 and hides 13. Other types are ignored.
void RMainTopBarWidget::setButtonVisible(int type, bool visible)
{
    switch (type) {
    case 13:
        m_btnLecture->setVisible(visible);
        break;
    case 14:
        m_btnGreen->setVisible(visible);
        break;
    case 15:
        m_btnHideThumbnail->setVisible(visible);
        break;
    case 16:
        m_btnShowThumbnail->setVisible(visible);
        break;
    default:
        break;
    }
}

// The buttons are children of the inner frame, so this relies on findChild searching recursively.
// An unknown name gives null.
RIconButton *RMainTopBarWidget::button(const char *objectName) const
{
    return findChild<RIconButton *>(QLatin1String(objectName));
}

} // namespace Zq::RDaveVOView
