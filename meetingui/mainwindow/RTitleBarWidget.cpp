/*
 * Lays out the window's title strip and turns clicks on its buttons and labels into codes that
 * pass through one handler, slot_onButtonClicked. That handler either emits the code or acts on
 * the enclosing window, depending on the control flags. The maximised state is held here as a flag
 * that only setMaxBtnStatus changes, and click handling, the button's look and dragging all read
 * it. Dragging is a small state machine over press, move and release, which a press on a push
 * button suspends. Looks that depend on state go through the CurStyle property followed by a
 * repolish.
 */
#include "meetingui/mainwindow/RTitleBarWidget.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RHoverLabel.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using Wendrill::displayRadio;

namespace Zq::RDaveVOView {

namespace {

// The network mark's colour for a quality style (-1 before any report, then
// fair, poor, good): the icon set's signal bars, so the label that opens the
// network details never stands as an empty gap before the title.
QColor networkColour(int style)
{
    switch (style) {
    case 0:
        return QColor(0xFA, 0xAD, 0x14);
    case 1:
        return QColor(0xF5, 0x6C, 0x6C);
    case 2:
        return QColor(0x52, 0xC4, 0x1A);
    default:
        return QColor(0x90, 0x93, 0x99);
    }
}

// The recording mark's picture at the bar's scale.
QPixmap recordMark(float ratio, qreal devicePixelRatio)
{
    // The side is in scaled layout units, cut to a whole number: a ratio of 1.25 gives 20. The
    // device pixel ratio is handed over separately and is not part of this size.
    const int side = static_cast<int>(16 * ratio);
    return RSkinIcon::pixmap(QStringLiteral("meeting-record"), QSize(side, side),
                             QColor(0xF5, 0x6C, 0x6C), devicePixelRatio);
}

} // namespace

RTitleBarWidget::RTitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RTitleBarWidget"));
    resize(712, 68);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_backWidget = new QWidget(this);
    m_backWidget->setObjectName(QStringLiteral("backWidget"));
    m_backWidget->setMinimumSize(20, 0);
    outer->addWidget(m_backWidget);
    auto *row = new QHBoxLayout(m_backWidget);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(9);
    row->setContentsMargins(9, 0, 0, 0);
    m_icoLabel = new QLabel(m_backWidget);
    m_icoLabel->setObjectName(QStringLiteral("icoLabel"));
    m_netLabel = new RClickableLabel(m_backWidget);
    m_netLabel->setObjectName(QStringLiteral("netlabel"));
    m_netLabel->setMinimumSize(24, 0);
    m_netLabel->setMaximumSize(16777215, 24);
    m_labelTitle = new QLabel(m_backWidget);
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_meetingTitle = new RClickableLabel(m_backWidget);
    m_meetingTitle->setObjectName(QStringLiteral("meetingTitle"));
    // The object names given here and below are what style sheet selectors match, so renaming one
    // detaches the label from its rules.
    auto hover = [this](const char *name) {
        auto *l = new RHoverLabel(m_backWidget);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_recordLabel = hover("recordLabel");
    m_liveLabel = hover("liveLabel");
    m_lockLabel = hover("lockLabel");
    m_abnetLabel = hover("abnetlabel");
    m_encryptionLabel = hover("encryptionLabel");
    // The order of this list is the left-to-right order on the strip.
    for (QWidget *w : {static_cast<QWidget *>(m_icoLabel), static_cast<QWidget *>(m_netLabel),
                       static_cast<QWidget *>(m_labelTitle), static_cast<QWidget *>(m_meetingTitle),
                       static_cast<QWidget *>(m_recordLabel), static_cast<QWidget *>(m_liveLabel),
                       static_cast<QWidget *>(m_lockLabel), static_cast<QWidget *>(m_abnetLabel),
                       static_cast<QWidget *>(m_encryptionLabel)})
        row->addWidget(w);
    // The expanding spacer takes up spare width, which keeps the button column at the right end
    // when the title and the icons are short.
    row->addItem(new QSpacerItem(5000, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    // This spacer and its twin after the buttons share the spare height equally, so the button row
    // stays centred vertically whatever height reset() gives the bar.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(0, -1, -1, -1);
    auto button = [this, buttons](const char *name) {
        auto *b = new QPushButton(m_backWidget);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_btnMore = button("btnMore");
    m_btnMin = button("btnMin");
    m_btnMax = button("btnMax");
    m_btnClose = button("btnClose");
    column->addLayout(buttons);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);

    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The ratio has to be read before the marks are drawn and before reset() runs, since all of
    // them compute their sizes from m_ratio.
    m_ratio = displayRadio();
    m_btnMax->setProperty("CurStyle", 0);
    repolish(m_btnMax);

    // initUI: the options record's defaults.
    m_icoLabel->hide();
    // setLogo decides the visibility of the icon label itself, so this call may show again what
    // the line above has hidden.
    setLogo(programFile(QStringLiteral("tolvane-logo-w.png")));
    m_labelTitle->show();
    m_btnMore->setToolTip(tr("More"));
    // Draws the grey mark for "no report yet". The setNetState(0) at the end of the constructor
    // replaces it with the amber one, while the label itself stays hidden until
    // setNetVisible(true).
    showNetMark(-1);
    m_netLabel->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(m_lockLabel), static_cast<QWidget *>(m_liveLabel),
          static_cast<QWidget *>(m_recordLabel), static_cast<QWidget *>(m_btnMore),
          static_cast<QWidget *>(m_encryptionLabel), static_cast<QWidget *>(m_meetingTitle),
          static_cast<QWidget *>(m_abnetLabel)})
        w->hide();
    m_lockLabel->setHoverToolTip(tr("Locked"));
    m_liveLabel->setHoverToolTip(tr("Living"));
    m_recordLabel->setHoverToolTip(tr("Recording"));
    m_encryptionLabel->setHoverToolTip(tr("Encrypted"));
    m_abnetLabel->setHoverToolTip(tr("neterror"));
    // The recording mark is the record icon in red: a label without a
    // picture would be shown as an empty gap, and no one would see that the
    // meeting is being recorded.
    m_recordLabel->setAlignment(Qt::AlignCenter);
    m_recordLabel->setPixmap(recordMark(m_ratio, devicePixelRatioF()));

    // initConnect
    connect(m_btnMin, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMin); });
    connect(m_btnMax, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMax); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eClose); });
    connect(m_btnMore, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMore); });
    connect(m_netLabel, &RClickableLabel::clicked, this, [this] { slot_onButtonClicked(eNet); });
    connect(m_meetingTitle, &RClickableLabel::clicked, this,
            [this] { slot_onButtonClicked(eMeetingInfo); });
    // findChildren reaches only the buttons that exist by now, so a push button added later needs
    // its own connection. Without it, a press there would not set m_buttonPressed, the flag that
    // holds off dragging.
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, &RTitleBarWidget::slot_onButtonPressed);
    reset();
    setNetState(0);
}

RTitleBarWidget::~RTitleBarWidget() = default;

QWidget *RTitleBarWidget::targetWindow() const
{
    // window() returns the widget itself when it has no window above it. Mapping that case to null
    // keeps the bar from minimising, closing or moving itself, and callers must check for it.
    QWidget *w = window();
    return w == this ? nullptr : w;
}

void RTitleBarWidget::repolish(QWidget *widget)
{
    // Changing a dynamic property does not make Qt evaluate the style sheet again. Setting the
    // style anew forces that, so rules that select on CurStyle take effect; call this after each
    // such change.
    widget->setStyle(QApplication::style());
}

void RTitleBarWidget::setBtnControlPowerIsByParent(bool byParent)
{
    m_byParent = byParent;
}

void RTitleBarWidget::setButtonCustomStyle(bool custom)
{
    // With a custom style the icons are left to the style sheet and setMaxBtnStatus switches
    // CurStyle instead. Otherwise the standard icons are set, and the maximise and restore pixmaps
    // are kept because setMaxBtnStatus swaps between them; they are filled nowhere else.
    m_customStyle = custom;
    if (custom)
        return;
    QStyle *s = style();
    m_btnMin->setIcon(s->standardPixmap(QStyle::SP_TitleBarMinButton));
    m_maxPixmap = s->standardPixmap(QStyle::SP_TitleBarMaxButton);
    m_btnMax->setIcon(m_maxPixmap);
    m_normalPixmap = s->standardPixmap(QStyle::SP_TitleBarNormalButton);
    m_btnClose->setIcon(s->standardPixmap(QStyle::SP_TitleBarCloseButton));
}

void RTitleBarWidget::setMaxBtnStatus(bool bMax)
{
    // The state is recorded under either kind of control, since click handling and dragging depend
    // on it even when the owner resizes the window.
    m_maximized = bMax;
    // Under parent control the window is left alone and only the flag and the button's look
    // change. The owner can therefore call this to report a size change it made itself.
    if (!m_byParent && !m_maxByParent) {
        if (bMax)
            rtraceLog(2, "RTitleBarWidget::setMaxBtnStatus:showMaximized::bMax{0}", bMax);
        else
            rtraceLog(2, "RTitleBarWidget::setMaxBtnStatus:showNormal::bMax{0}", bMax);
        if (QWidget *w = targetWindow()) {
            if (bMax)
                w->showMaximized();
            else
                w->showNormal();
        }
    }
    if (m_customStyle) {
        // CurStyle 1 stands for the maximised look and 0 for the normal one, the same value the
        // constructor starts with.
        m_btnMax->setProperty("CurStyle", bMax ? 1 : 0);
        repolish(m_btnMax);
    } else {
        m_btnMax->setIcon(bMax ? m_normalPixmap : m_maxPixmap);
    }
}

void RTitleBarWidget::slot_onButtonPressed()
{
    m_buttonPressed = true;
}

void RTitleBarWidget::slot_onButtonClicked(int flag)
{
    // The owner gets the code for what the click means now: with m_maximized set, a click on the
    // maximise button arrives as eRestore (0) rather than eMax (2). This is right only as long as
    // the owner reports each change through setMaxBtnStatus.
    if (m_byParent) {
        if (m_maximized && flag == eMax)
            flag = eRestore;
        Q_EMIT signal_buttonClicked(flag);
        return;
    }
    QWidget *w = targetWindow();
    switch (flag) {
    case eMin:
        if (m_minByParent)
            Q_EMIT signal_buttonClicked(flag);
        else if (w)
            w->showMinimized();
        break;
    case eClose:
        if (w)
            w->close();
        break;
    case eNet:
        Q_EMIT signal_buttonClicked(flag);
        break;
    // Both codes toggle. With m_maximized true, setMaxBtnStatus(false) runs, shows the window at
    // normal size and switches the button's look back.
    case eRestore:
    case eMax:
        if (m_maxByParent)
            Q_EMIT signal_buttonClicked(flag);
        else
            // Self control toggles between maximised and normal.
            setMaxBtnStatus(!m_maximized);
        break;
    default:
        break;
    }
}

void RTitleBarWidget::setTitleText(const QString &text)
{
    qDebug() << "RTitleBarWidget::strText:" << text;
    // An unchanged title is not set again, which spares the label needless work when the same text
    // is reported repeatedly.
    if (m_labelTitle->text() != text)
        m_labelTitle->setText(text);
}

void RTitleBarWidget::setLogo(const QString &path)
{
    const QPixmap pixmap(path);
    // A null pixmap is not scaled, as Qt would print a warning for it. The proportions are kept,
    // so a 200 by 100 picture becomes 20 by 10.
    m_icoLabel->setPixmap(pixmap.isNull()
                              ? QPixmap()
                              : pixmap.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation));
    // The logo stands left of the title once there is one to show; a
    // missing file leaves no empty square there.
    m_icoLabel->setVisible(!pixmap.isNull());
}

void RTitleBarWidget::setMeetingTitleText(const QString &text)
{
    m_meetingTitle->setText(text);
}

void RTitleBarWidget::setMeetingTitleStyle(int mode)
{
    // Mode 0 only hides the label. Modes 1 and 2 choose a look but do not show it again, so after
    // mode 0 a call to setMeetingTitleVisible(true) is needed as well. Other values leave both
    // look and visibility as they were.
    if (mode == 0)
        m_meetingTitle->hide();
    else if (mode == 1)
        m_meetingTitle->setProperty("CurStyle", QStringLiteral("meetingTitleBarjb"));
    else if (mode == 2)
        m_meetingTitle->setProperty("CurStyle", QStringLiteral("meetingTitleBarStd"));
    repolish(m_meetingTitle);
}

void RTitleBarWidget::setNetState(int state)
{
    static const char *const styles[] = {"netGenral", "netPoor", "netGood"};
    // A state outside 0 to 2 keeps the previous look and mark. State 1, for example, sets
    // "netPoor" and draws the red mark; the order of the array has to match the cases in
    // networkColour.
    if (state >= 0 && state < 3)
        m_netLabel->setProperty("CurStyle", QLatin1String(styles[state]));
    repolish(m_netLabel);
    if (state >= 0 && state < 3)
        showNetMark(state);
}

void RTitleBarWidget::showNetMark(int style)
{
    // At a ratio of 1.5 the mark is 24 high, which just fits the maximum height of 24 set on the
    // label in the constructor.
    const int side = static_cast<int>(16 * m_ratio);
    m_netLabel->setAlignment(Qt::AlignCenter);
    m_netLabel->setPixmap(RSkinIcon::pixmap(QStringLiteral("meeting-network"), QSize(side, side),
                                            networkColour(style), devicePixelRatioF()));
}

void RTitleBarWidget::setLogoVisible(bool visible)
{
    // setLogo shows the label whenever its picture loads, so a call that hides the logo has to
    // come after setLogo to last.
    m_icoLabel->setVisible(visible);
}
void RTitleBarWidget::setTitleVisible(bool visible)
{
    m_labelTitle->setVisible(visible);
}
void RTitleBarWidget::setNetVisible(bool visible)
{
    m_netLabel->setVisible(visible);
}
void RTitleBarWidget::setMeetingTitleVisible(bool visible)
{
    m_meetingTitle->setVisible(visible);
}
void RTitleBarWidget::setRecordVisible(bool visible)
{
    m_recordLabel->setVisible(visible);
}
void RTitleBarWidget::setLiveVisible(bool visible)
{
    m_liveLabel->setVisible(visible);
}
void RTitleBarWidget::setLockVisible(bool visible)
{
    m_lockLabel->setVisible(visible);
}
void RTitleBarWidget::setEncryptionVisible(bool visible)
{
    m_encryptionLabel->setVisible(visible);
}
void RTitleBarWidget::setMoreVisible(bool visible)
{
    m_btnMore->setVisible(visible);
}
void RTitleBarWidget::setMinVisible(bool visible)
{
    m_btnMin->setVisible(visible);
}
void RTitleBarWidget::setMaxVisible(bool visible)
{
    m_btnMax->setVisible(visible);
}
void RTitleBarWidget::setCloseVisible(bool visible)
{
    m_btnClose->setVisible(visible);
}

void RTitleBarWidget::setTitleButtonVisible(bool visible)
{
    // The more button is left out on purpose of this group's switch and keeps the state given by
    // setMoreVisible.
    m_btnMin->setVisible(visible);
    m_btnMax->setVisible(visible);
    m_btnClose->setVisible(visible);
}

void RTitleBarWidget::getMeetingTitleGeometry(int &x, int &y, int &width, int &height)
{
    // The position is relative to m_backWidget, not to the screen. It reflects the last layout
    // pass, so values read before the bar has been laid out are not final.
    const QPoint p = m_meetingTitle->mapTo(m_backWidget, QPoint(0, 0));
    x = p.x();
    y = p.y();
    width = m_meetingTitle->width();
    height = m_meetingTitle->height();
}

int RTitleBarWidget::moreButtonX() const
{
    // Also relative to m_backWidget, the button's parent, and so directly comparable with the x
    // from getMeetingTitleGeometry.
    return m_btnMore->x();
}

void RTitleBarWidget::reset()
{
    // Fixes the height and so overrides the 68 of the constructor's resize: 32 at a ratio of 1, 40
    // at 1.25. The width stays free.
    setFixedHeight(static_cast<int>(32 * m_ratio));
}

void RTitleBarWidget::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "ZQTitleBarWidget::mousePressEvent";
    // Any other cursor shape, such as a resize arrow at the window's edge, means the press is not
    // meant to move the window, so no drag is armed.
    if (cursor().shape() == Qt::ArrowCursor)
        m_dragArmed = true;
    // A button press sets this flag and its release does not clear it; the next press that reaches
    // the strip does, and dragging works again.
    m_buttonPressed = false;
    m_lastGlobalPos = event->globalPos();
    QWidget::mousePressEvent(event);
}

void RTitleBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    qDebug() << "ZQTitleBarWidget::mouseMoveEvent";
    if (!m_buttonPressed && m_dragArmed) {
        // A maximised window is not dragged. The event ends here without going to the base class.
        if (m_maximized || isHidden())
            return;
        // Each move applies only the step since the last event: from (100, 50) to (103, 54) the
        // window shifts by (3, 4). The stored point has to advance too, or earlier steps would be
        // added again. Global coordinates are needed because the bar moves along with the window.
        const QPoint delta = event->globalPos() - m_lastGlobalPos;
        m_lastGlobalPos = event->globalPos();
        if (QWidget *w = targetWindow())
            w->move(w->pos() + delta);
    }
    QWidget::mouseMoveEvent(event);
}

void RTitleBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragArmed = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
