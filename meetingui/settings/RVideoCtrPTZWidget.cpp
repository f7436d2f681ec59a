/*
 * Builds a small floating panel of zoom and direction buttons and turns the mouse events on them
 * into numeric camera commands. The constructor installs the panel as event filter on its six
 * motion buttons, and the filter looks up a start and stop pair by the button's object name. A
 * press emits the start command and leaves the matching stop in m_activeStop, where -1 means that
 * nothing is moving. Release, hiding, closing, loss of the mouse and a change of user all end in
 * stopMotion, which emits that stop once.
 */
#include "meetingui/settings/RVideoCtrPTZWidget.h"

#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// One row ties a button's object name to its two commands. The names must match those given in the
// constructor, or a press finds no row and sends nothing.
struct Commands
{
    const char *button;
    int start, stop;
};
// Tilt up/down 0/1, pan left/right 2/3, stop tilting 4, stop panning 5,
// zoom in/out 9/10, stop zooming 11.
constexpr Commands kCommands[] = {
    {"pushButton_upper", 0, 4}, {"pushButton_down", 1, 4},    {"pushButton_left", 2, 5},
    {"pushButton_right", 3, 5}, {"pushButton_zoomIn", 9, 11}, {"pushButton_zoomOut", 10, 11},
};

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The default meeting skin's look of the panel, for a build whose skin
// resources carry no sheet: the window's dark bars, its blue while a button
// is held.
QString defaultLook(float ratio)
{
    // The conversion cuts the fraction off: at ratio 1.25 the 6 pixel radius becomes 7, not 7.5.
    const auto px = [ratio](int v) { return QString::number(int(float(v) * ratio)); };
    return QStringLiteral("#frame_ptz{background:rgb(30,34,38);border:1px solid rgb(58,64,71);"
                          "border-radius:%1px;}"
                          "#frame_zoom,#frame_direction{background:transparent;}"
                          "#frame_ptz QPushButton{background:rgb(50,56,62);color:white;"
                          "border:none;border-radius:%2px;font-size:%3px;}"
                          "#frame_ptz QPushButton:hover{background:rgb(70,78,86);}"
                          "#frame_ptz QPushButton:pressed{background:#6090FF;}"
                          "#frame_ptz #pushButton_close{background:transparent;"
                          "min-width:%4px;min-height:%4px;}"
                          "#frame_ptz #pushButton_close:hover{background:rgb(217,79,86);}")
        .arg(px(6), px(4), px(16), px(20));
}

} // namespace

// Searches the table for an exact, case-sensitive match. Callers must test for a result of at
// least 0, because 0 is itself a command: "pushButton_upper" starts with it.
int RVideoCtrPTZWidget::startCommand(const QString &name)
{
    for (const Commands &c : kCommands)
        if (name == QLatin1String(c.button))
            return c.start;
    return -1;
}

// Both buttons of an axis share a stop, so "pushButton_left" and "pushButton_right" each give 5.
int RVideoCtrPTZWidget::stopCommand(const QString &name)
{
    for (const Commands &c : kCommands)
        if (name == QLatin1String(c.button))
            return c.stop;
    return -1;
}

RVideoCtrPTZWidget::RVideoCtrPTZWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RVideoCtrPTZWidget"));
    resize(204, 140);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_ptz"));
    outer->addWidget(frame);
    auto *v = new QVBoxLayout(frame);
    v->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = button(frame, "pushButton_close", QStringLiteral("\u00d7"));
    top->addWidget(m_close);
    v->addLayout(top);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *zoom = new QFrame(frame);
    zoom->setObjectName(QStringLiteral("frame_zoom"));
    auto *zv = new QVBoxLayout(zoom);
    zv->setObjectName(QStringLiteral("verticalLayout"));
    m_zoomIn = button(zoom, "pushButton_zoomIn", QStringLiteral("+"));
    m_zoomOut = button(zoom, "pushButton_zoomOut", QStringLiteral("\u2212"));
    zv->addWidget(m_zoomIn);
    zv->addSpacerItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Expanding));
    zv->addWidget(m_zoomOut);
    auto *direction = new QFrame(frame);
    direction->setObjectName(QStringLiteral("frame_direction"));
    direction->setMinimumSize(98, 98);
    // The four direction buttons have fixed positions and no layout, which is what lets
    // adjustDirectionButtons move them later. They fill the 98 by 98 frame exactly (60 + 38 = 98)
    // and overlap at the corners, where the button created later lies on top.
    m_up = button(direction, "pushButton_upper", QStringLiteral("\u25b2"));
    m_up->setGeometry(20, 0, 68, 38);
    m_left = button(direction, "pushButton_left", QStringLiteral("\u25c0"));
    m_left->setGeometry(0, 20, 38, 68);
    m_right = button(direction, "pushButton_right", QStringLiteral("\u25b6"));
    m_right->setGeometry(60, 20, 38, 68);
    m_down = button(direction, "pushButton_down", QStringLiteral("\u25bc"));
    m_down->setGeometry(20, 60, 68, 38);
    row->addWidget(zoom);
    row->addWidget(direction);
    v->addLayout(row);
    connect(m_close, &QPushButton::clicked, this, &RVideoCtrPTZWidget::on_pushButton_close_clicked);

    m_ratio = Wendrill::displayRadio();
    // The meeting skin's sheet, as the device menus beside the panel take
    // theirs (the meeting's skin folder, not the home window's).
    QString sheet = meetingWindowStyleSheet(Wendrill::getAppUiStyleMeetQss(), m_ratio);
    if (sheet.isEmpty())
        sheet = defaultLook(m_ratio);
    // An opaque window (no compositing manager) shows its square corners:
    // the panel fills them instead of leaving them light.
    setStyleSheet(sheet + QStringLiteral("QWidget#RVideoCtrPTZWidget[opaqueFrame=\"true\"] "
                                         "#frame_ptz{border-radius:0px;}"));
    RWindow::setTranslucentWhenComposited(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    // The close button is left out: it works through its clicked signal and has no row in the
    // command table.
    for (QPushButton *b : {m_zoomIn, m_zoomOut, m_up, m_down, m_left, m_right})
        b->installEventFilter(this);
}

RVideoCtrPTZWidget::~RVideoCtrPTZWidget() = default;

void RVideoCtrPTZWidget::setUserId(uint64_t userId)
{
    // The stop has to go out before m_userId changes, since stopMotion sends it to the user stored
    // there. Setting the same user again leaves a running motion alone.
    if (userId != m_userId)
        stopMotion();
    m_userId = userId;
}

void RVideoCtrPTZWidget::adjustDirectionButtons()
{
    // The shifts are relative to the current positions, so a second run would push the buttons
    // further; m_firstShow lets them happen once. At ratio 1.0 the left button goes from (0, 20)
    // to (5, 15).
    if (!m_firstShow)
        return;
    m_firstShow = false;
    const auto shift = [](QWidget *w, int dx, int dy) { w->move(w->pos() + QPoint(dx, dy)); };
    if (m_ratio == 1.0f) {
        shift(m_down, 0, 1);
        shift(m_left, 5, -5);
        shift(m_right, 6, -6);
    } else {
        shift(m_up, 8, 0);
        shift(m_down, 8, 30);
        shift(m_left, 8, 0);
        shift(m_right, 38, 0);
    }
}

// Does nothing when no motion runs, so several events that end the same motion may all call it.
void RVideoCtrPTZWidget::stopMotion()
{
    if (m_activeStop < 0)
        return;
    // The field is cleared before the signal goes out. A slot that hides the panel in response
    // comes back here, finds -1 and sends no second stop.
    const int stop = m_activeStop;
    m_activeStop = -1;
    Q_EMIT signal_videoCtrPTZcmd(m_userId, static_cast<rudvane::eRVideoCtrlCmd>(stop));
}

bool RVideoCtrPTZWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    switch (event->type()) {
    // Qt delivers the second press of a quick pair as a double click instead of a press. Without
    // that case, pressing again quickly and holding would not move the camera.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const int start = startCommand(name);
        if (start >= 0) {
            // Another button's motion ends before this one starts.
            stopMotion();
            // Stored before the start is emitted, so a slot that closes the panel at once still
            // causes the stop to follow. Holding left stores 5 and emits 2; letting go emits 5.
            m_activeStop = stopCommand(name);
            Q_EMIT signal_videoCtrPTZcmd(m_userId, static_cast<rudvane::eRVideoCtrlCmd>(start));
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        stopMotion();
        break;
    // In these cases the button may never see its release: the mouse grab was taken away, the
    // button was hidden, or it was disabled while held.
    case QEvent::UngrabMouse:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        stopMotion();
        break;
    default:
        break;
    }
    // The base class does not consume the event, so the button still handles it and draws its
    // pressed look.
    return QWidget::eventFilter(watched, event);
}

bool RVideoCtrPTZWidget::event(QEvent *event)
{
    // A modal window over the panel takes the mouse: no release will come.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        stopMotion();
    return QWidget::event(event);
}

void RVideoCtrPTZWidget::hideEvent(QHideEvent *event)
{
    // A close of the visible panel passes through closeEvent first and then here; by then
    // m_activeStop is -1 and this call sends nothing.
    stopMotion();
    QWidget::hideEvent(event);
}

void RVideoCtrPTZWidget::closeEvent(QCloseEvent *event)
{
    stopMotion();
    QWidget::closeEvent(event);
}

void RVideoCtrPTZWidget::on_pushButton_close_clicked()
{
    // Listeners connected directly hear of the closing while the panel is still open; a motion
    // still running is stopped afterwards, by the closeEvent that close() triggers.
    Q_EMIT signal_videoCtrPTZClose();
    close();
}

} // namespace Zq::RDaveVOView
