/*
 * Builds a horizontal and a vertical row with the same text and lets setOrientation() show one and
 * hide the other. Mouse events move a single state between Normal, Hover and Select, and
 * setMouseState() writes it as a dynamic property for style rules to match. The constructor only
 * creates the widgets: until initialize() or the setters run, neither row is hidden and no state
 * property is set. Orientation and stretch are kept in members, so a later change of one can
 * reapply the other.
 */
#include "meetingui/settings/SystemSettingGraphicButton.h"

#include "meetingui/settings/SettingsStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

SystemSettingGraphicButton::SystemSettingGraphicButton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingGraphicButton"));
    resize(281, 119);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *rows = new QVBoxLayout(m_frame);
    rows->setObjectName(QStringLiteral("verticalLayout_2"));
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);

    m_hor = new QWidget(m_frame);
    m_hor->setObjectName(QStringLiteral("horWidget"));
    m_horLayout = new QHBoxLayout(m_hor);
    m_horLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horLayout->setSpacing(6);
    m_horLayout->setContentsMargins(20, 0, 8, 0);
    auto *h3 = new QHBoxLayout;
    h3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_imageH = new QLabel(m_hor);
    m_imageH->setObjectName(QStringLiteral("imageLabelH"));
    m_imageH->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The nested layout makes the picture item 0 of the row and the text item 1, the indices
    // setStretchList() uses. The vertical row below keeps the same order.
    h3->addWidget(m_imageH);
    m_horLayout->addLayout(h3);
    m_textH = new QLabel(m_hor);
    m_textH->setObjectName(QStringLiteral("textLabelH"));
    m_textH->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_horLayout->addWidget(m_textH);
    rows->addWidget(m_hor);

    m_ver = new QWidget(m_frame);
    m_ver->setObjectName(QStringLiteral("verWidget"));
    m_verLayout = new QVBoxLayout(m_ver);
    m_verLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verLayout->setSpacing(0);
    // -1 leaves the left and right margins to the style's defaults; only top and bottom are forced
    // to 0.
    m_verLayout->setContentsMargins(-1, 0, -1, 0);
    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_imageV = new QLabel(m_ver);
    m_imageV->setObjectName(QStringLiteral("imageLabelV"));
    m_imageV->setAlignment(Qt::AlignCenter);
    h2->addWidget(m_imageV);
    m_verLayout->addLayout(h2);
    m_textV = new QLabel(m_ver);
    m_textV->setObjectName(QStringLiteral("textLabelV"));
    m_textV->setAlignment(Qt::AlignCenter);
    m_verLayout->addWidget(m_textV);
    rows->addWidget(m_ver);
}

SystemSettingGraphicButton::~SystemSettingGraphicButton() = default;

// Qt does not re-evaluate property selectors when a dynamic property changes, hence the repolish
// after the writes. A value outside the enum is stored, but the property keeps its previous text.
void SystemSettingGraphicButton::setMouseState(eButtonMouseState state)
{
    m_state = state;
    // Indexed by the enum value, so the order must match eButtonMouseState: Select is 2 and yields
    // "Select".
    static const char *const texts[] = {"Normal", "Hover", "Select", "Development"};
    if (state >= Normal && state <= Development) {
        const QString text = QLatin1String(texts[state]);
        m_frame->setProperty("MouseState", text);
        m_imageH->setProperty("MouseState", text);
        repolish(m_imageH);
        m_textH->setProperty("MouseState", text);
        repolish(m_textH);
    }
    repolish(m_frame);
}

// Swaps object names so that id selectors can tell the shown row from the hidden one: the shown
// picture is "picLabel", the other "picLabelHide". After the first call the constructor's label
// names no longer find these labels; pictureLabel() still does.
void SystemSettingGraphicButton::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    const bool horizontal = orientation == Qt::Horizontal;
    m_imageH->setObjectName(horizontal ? QStringLiteral("picLabel")
                                       : QStringLiteral("picLabelHide"));
    m_imageV->setObjectName(horizontal ? QStringLiteral("picLabelHide")
                                       : QStringLiteral("picLabel"));
    m_textH->setObjectName(horizontal ? QStringLiteral("textLabel")
                                      : QStringLiteral("textLabelHide"));
    m_textV->setObjectName(horizontal ? QStringLiteral("textLabelHide")
                                      : QStringLiteral("textLabel"));
    m_hor->setVisible(horizontal);
    m_ver->setVisible(!horizontal);
    // Stretch is applied to the current row's layout only, so the row that has just become current
    // needs it set here.
    setStretchList(m_stretch);
}

QBoxLayout *SystemSettingGraphicButton::rowLayout(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horLayout : m_verLayout;
}

// A short list is accepted because value() falls back to 0: {3} gives the picture 3 and the text
// 0. Entries after the second have no effect.
void SystemSettingGraphicButton::setStretchList(const QList<int> &list)
{
    m_stretch = list;
    QBoxLayout *layout = rowLayout(m_orientation);
    layout->setStretch(0, list.value(0, 0));
    layout->setStretch(1, list.value(1, 0));
}

void SystemSettingGraphicButton::setText(const QString &text)
{
    m_textH->setText(text);
    m_textV->setText(text);
    repolish(m_imageH);
    repolish(m_imageV);
}

// Read at the next leave or click; the state shown now does not change.
void SystemSettingGraphicButton::setKeepSelected(bool keep)
{
    m_keepSelected = keep;
}

void SystemSettingGraphicButton::initialize()
{
    setMouseState(Normal);
    setOrientation(m_orientation);
    setStretchList(m_stretch);
}

void SystemSettingGraphicButton::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // Select and Development are not overwritten by Hover when the pointer comes in.
    if (m_state == Normal)
        setMouseState(Hover);
    Q_EMIT signal_enter();
}

void SystemSettingGraphicButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_state == Hover || (m_state == Select && !m_keepSelected))
        setMouseState(Normal);
    Q_EMIT signal_leave();
}

void SystemSettingGraphicButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Select shows from the press on, before it is known whether a click follows. The position is
    // the origin for the drag distance in mouseMoveEvent().
    setMouseState(Select);
    m_pressed = true;
    m_pressAt = event->pos();
}

void SystemSettingGraphicButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_pressed && rect().contains(event->pos())) {
        // Emitted before m_keepSelected is read, so a directly connected slot can call
        // setKeepSelected(true) and the button stays in Select. Members are used afterwards, so
        // such a slot must not delete the button.
        Q_EMIT signal_clicked();
        if (!m_keepSelected)
            setMouseState(Normal);
    }
    m_pressed = false;
}

void SystemSettingGraphicButton::mouseMoveEvent(QMouseEvent *event)
{
    // Qt keeps sending moves to the pressed widget when the pointer is outside it. Leaving is not
    // enough, the distance counts too: at 281 x 119, a press at (140, 60) dragged to (140, -58)
    // moves 118 and emits nothing, while (140, -60) moves 120 and does. The signal repeats with
    // each further move that qualifies.
    if ((event->buttons() & Qt::LeftButton) && !rect().contains(event->pos())) {
        const QPoint d = event->pos() - m_pressAt;
        if (qAbs(d.y()) > height() || qAbs(d.x()) > width() / 2)
            Q_EMIT signal_dragTabRequestoverload();
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace Zq::RDaveVOView
