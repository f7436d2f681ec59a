/*
 * Builds the annotation tool bar as a set of separate frameless tool windows: the bar with its
 * items, and a container that owns the bar and four pop-ups. Hovering an item goes from the bar's
 * event filter to signal_itemEnter, and the container answers by opening or closing a pop-up
 * placed from the bar's current position. Clicks leave the bar as signals and change nothing here;
 * its owner sets the mode and the selected item. The container also keeps the set of window ids
 * reported for leaving out of the capture, which grows as pop-ups open and is emptied by hideAll.
 * Both windows drag the same way: a press stores the start, and moves and the release go through
 * dragTo.
 */
#include "meetingui/annotation/PelmarkShareMarkControl.h"

#include "meetingui/annotation/RMarkPopups.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

// A ratio of zero or less, such as the constructors' default of -1, means the display's own ratio
// is taken.
float ratioOr(float ratio)
{
    return ratio > 0 ? ratio : Wendrill::displayRadio();
}

// The geometry of the screen that holds most of `w` (the primary one when
// none does).
QRect screenOf(const QWidget *w)
{
    // The centre point decides the screen. The widget's geometry is in global coordinates here
    // because the bar is a window of its own.
    QScreen *s = QGuiApplication::screenAt(w->geometry().center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    // The fixed rectangle covers the case of no screen at all, so callers can clamp against a
    // non-empty area.
    return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

// The area spanning all screens. The container is dragged within it, while the bar stays within a
// single screen.
QRect virtualDesktop()
{
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->virtualGeometry() : QRect(0, 0, 1920, 1080);
}

} // namespace

// ---- the bar -------------------------------------------------------------------

PelmarkShareMarkControlBar::PelmarkShareMarkControlBar(QWidget *parent, float ratio)
    : QWidget(parent)
{
    // Registered under the fully qualified name that signal_buttonClicked uses for its parameter,
    // so the enum can travel through queued connections.
    qRegisterMetaType<eButtonType>("Zq::RDaveVOView::PelmarkShareMarkControlBar::eButtonType");
    setObjectName(QStringLiteral("MeetingShareMarkControlBar"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Must be set before the items are made and the sheet is loaded, since both use it.
    m_ratio = ratioOr(ratio);
    // Ties a button member to its object name and its text, so that one loop can create the items
    // and fill the members.
    struct Item
    {
        RGraphicButton **field;
        const char *name;
        const char *text;
    };
    // The order here is the order from left to right, and the container's pop-up offsets follow
    // it: pen, then thickness, then colour. A reordering has to be matched there. The object names
    // are the keys for item(); thickness is found as "eraserWidget". The texts are only marked for
    // translation here and translated by tr() in the loop.
    const Item items[] = {
        {&m_mouse, "mouseWidget", QT_TR_NOOP("Mouse")},
        {&m_pen, "penWidget", QT_TR_NOOP("shape")},
        {&m_thickness, "eraserWidget", QT_TR_NOOP("thickness")},
        {&m_colour, "colorWidget", QT_TR_NOOP("Color plate")},
        {&m_goback, "gobackWidget", QT_TR_NOOP("revoke")},
        {&m_clear, "clearWidget", QT_TR_NOOP("CleanUp")},
        {&m_quit, "quitWidget", QT_TR_NOOP("Stow")},
    };
    for (const Item &i : items) {
        auto *b = new RGraphicButton(frame);
        b->setObjectName(QString::fromLatin1(i.name));
        b->setAccessibleName(QString::fromLatin1(i.name));
        b->setText(tr(i.text));
        b->setOrientation(Qt::Vertical);
        b->setStretchList({45, 20});
        // The margins grow with the ratio and are cut to whole pixels: 4 and 6 at ratio 1, 6 and 9
        // at ratio 1.5.
        b->setLayoutMargins(
            QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(6 * m_ratio)));
        // The hover of an item is its enter event.
        b->installEventFilter(this);
        row->addWidget(b);
        *i.field = b;
    }
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    setWindowTitle(QStringLiteral("PelmarkShareMarkControlBar"));
    loadStyleSheet();
    look(m_mouse, 0);
    look(m_pen, 2);
    for (RGraphicButton *b : {m_thickness, m_colour, m_clear, m_goback})
        look(b, 0);
    // A click on the mouse item is reported as eButton_StopMark; eButton_Mouse serves for its
    // hover and for isButtonVisible.
    connect(m_mouse, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_StopMark); });
    connect(m_pen, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_PenMark); });
    connect(m_thickness, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_PenWidth); });
    connect(m_colour, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_PenColor); });
    connect(m_goback, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_GobackMark); });
    // Clearing has a signal of its own, so a listener to signal_buttonClicked alone does not hear
    // of it.
    connect(m_clear, &RGraphicButton::signal_clicked, this, [this] { emit signal_clearMark(1); });
    connect(m_quit, &RGraphicButton::signal_clicked, this,
            [this] { emit signal_buttonClicked(eButton_QuitMark); });
    loadStyleSheet();
    fitWidth();
}

RGraphicButton *PelmarkShareMarkControlBar::item(const char *objectName) const
{
    // Null when no item has that object name.
    return findChild<RGraphicButton *>(QString::fromLatin1(objectName));
}

void PelmarkShareMarkControlBar::loadStyleSheet()
{
    applyMarkSheet(this, m_ratio);
    // The bar's sheet is read back after it has been applied, and given to the items as their own
    // sheet as well.
    const QString sheet = styleSheet();
    for (RGraphicButton *b : {m_mouse, m_pen, m_thickness, m_colour, m_goback, m_clear, m_quit})
        if (b)
            b->setStyleSheet(sheet);
}

void PelmarkShareMarkControlBar::look(RGraphicButton *item, int value)
{
    // Qt does not re-evaluate a style sheet when a dynamic property changes, so the restyle has to
    // follow the new value.
    item->setProperty("CurStyle", value);
    item->restyle();
}

void PelmarkShareMarkControlBar::fitWidth()
{
    // The count comes from m_itemCount, which setMode sets, and not from the items' visibility.
    // Seven items give 504 pixels, or 756 at ratio 1.5. The comparison is exact, which works
    // because 1.5 has an exact float value; other ratios get 72 per item.
    setFixedWidth(m_itemCount * (m_ratio == 1.5f ? 108 : 72));
}

// Chooses which items show and what width they need. The thickness and quit items are shown
// whatever the mode; the cases decide the other five, and m_itemCount must equal the total. A mode
// without a case leaves those five and the count as they were.
void PelmarkShareMarkControlBar::setMode(int mode)
{
    loadStyleSheet();
    m_thickness->show();
    m_quit->show();
    switch (mode) {
    // Five items here plus thickness and quit make seven.
    case 0:
        for (RGraphicButton *b : {m_mouse, m_pen, m_colour, m_goback, m_clear})
            b->show();
        look(m_pen, 0);
        m_itemCount = 7;
        break;
    // Without mouse and revoke: three items plus thickness and quit make five, so the bar is 360
    // pixels wide at ratio 1.
    case 1:
        m_mouse->hide();
        m_goback->hide();
        for (RGraphicButton *b : {m_pen, m_colour, m_clear})
            b->show();
        look(m_pen, 2);
        m_itemCount = 5;
        break;
    // Like mode 1 but with revoke: four items plus two make six, or 432 pixels at ratio 1.
    case 3:
        m_mouse->hide();
        for (RGraphicButton *b : {m_pen, m_colour, m_goback, m_clear})
            b->show();
        look(m_pen, 2);
        look(m_clear, 0);
        m_itemCount = 6;
        break;
    default:
        break;
    }
    fitWidth();
    loadStyleSheet();
}

// The mouse and pen items exclude each other: choosing one gives it style 1 and puts the other
// back to 0. Other types change nothing.
void PelmarkShareMarkControlBar::setSelectedItem(int type)
{
    if (type == eButton_StopMark) {
        look(m_mouse, 1);
        look(m_pen, 0);
        look(m_thickness, 0);
    } else if (type == eButton_PenMark) {
        look(m_mouse, 0);
        look(m_pen, 1);
        look(m_thickness, 0);
    }
}

void PelmarkShareMarkControlBar::hideQuitItem()
{
    loadStyleSheet();
    m_quit->hide();
    fitWidth();
    look(m_clear, 0);
    loadStyleSheet();
}

void PelmarkShareMarkControlBar::setThicknessVisible(bool visible)
{
    m_thickness->setVisible(visible);
}

bool PelmarkShareMarkControlBar::isButtonVisible(int type) const
{
    // Answers for the mouse item alone; any other type gives false, even if its item is showing.
    // isHidden looks at the item's own flag, so the answer holds while the bar itself is off
    // screen.
    return type == eButton_Mouse && !m_mouse->isHidden();
}

bool PelmarkShareMarkControlBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<RGraphicButton *>(watched))
            hovered(b);
    // The event is passed on and not consumed, so the button still gets its own enter event.
    return QWidget::eventFilter(watched, event);
}

void PelmarkShareMarkControlBar::slot_onButtonEnter()
{
    // sender() is null when the slot is called directly, and then nothing happens.
    if (auto *b = qobject_cast<RGraphicButton *>(sender()))
        hovered(b);
}

// Turns the hovered item into signal_itemEnter. Pen sends the mouse item's width, or 0 when that
// is hidden; thickness and colour send their own x. Clear, mouse and revoke send -1, as they have
// no place to pass on. The quit item is logged but sends no signal.
void PelmarkShareMarkControlBar::hovered(RGraphicButton *b)
{
    rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonEnter::strName:{0}",
              b->objectName().toStdString());
    if (b == m_pen) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonEnter::signal_itemEnter::"
                     "eButton_PenMark");
        emit signal_itemEnter(eButton_PenMark,
                              isButtonVisible(eButton_Mouse) ? m_mouse->width() : 0);
    } else if (b == m_colour) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonEnter::signal_itemEnter:"
                     "eButton_PenColor");
        emit signal_itemEnter(eButton_PenColor, m_colour->x());
    } else if (b == m_thickness) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonEnter::signal_itemEnter:"
                     "eButton_PenWidth");
        emit signal_itemEnter(eButton_PenWidth, m_thickness->x());
    } else if (b == m_clear) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonLeave::signal_itemLeave::"
                     "eButton_MarkClear");
        emit signal_itemEnter(eButton_MarkClear, -1);
    } else if (b == m_mouse) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonLeave::signal_itemLeave::"
                     "eButton_Mouse");
        emit signal_itemEnter(eButton_Mouse, -1);
    } else if (b == m_goback) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onButtonLeave::signal_itemLeave::"
                     "eButton_GobackMark");
        emit signal_itemEnter(eButton_GobackMark, -1);
    }
}

void PelmarkShareMarkControlBar::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_leaveMouse();
}

void PelmarkShareMarkControlBar::mousePressEvent(QMouseEvent *event)
{
    // Both values are needed by dragTo: where the pointer went down and where the bar stood at
    // that moment.
    m_pressPoint = event->globalPos();
    m_pressPos = pos();
    QWidget::mousePressEvent(event);
}

// Places the bar by the pointer's distance from the press, not step by step, so clamping adds up
// no error. Pressed at (500, 10) with the bar at (400, 0), a pointer at (550, 40) asks for (450,
// 30). The limits come from the screen under the bar's centre, which keeps the bar on that screen.
void PelmarkShareMarkControlBar::dragTo(const QPoint &global)
{
    const QRect screen = screenOf(this);
    QPoint to = m_pressPos + (global - m_pressPoint);
    // QRect::right() is x + width - 1, hence the + 1: on a 1920-pixel screen at x 0, a 504-pixel
    // bar can go as far as 1416. std::clamp is undefined when the upper limit is below the lower
    // one, so std::max covers a bar wider than the screen.
    to.setX(std::clamp(to.x(), screen.x(), std::max(screen.x(), screen.right() + 1 - width())));
    // Keeps 158 pixels times the ratio free below the bar, where the pop-ups open. With a
    // 1080-pixel screen and a 56-pixel bar at ratio 1, the lowest y is 866.
    const int bottom = screen.y() + screen.height() - height() - static_cast<int>(158 * m_ratio);
    to.setY(std::clamp(to.y(), screen.y(), std::max(screen.y(), bottom)));
    move(to);
}

void PelmarkShareMarkControlBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    dragTo(event->globalPos());
    // Sent after the move; the container closes its pop-ups on it, as they would otherwise stay
    // behind at the old place.
    emit signal_markControlBarMove();
}

void PelmarkShareMarkControlBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Settles the bar at the release point, in case the last move event came before the pointer
    // stopped.
    if (event->button() == Qt::LeftButton)
        dragTo(event->globalPos());
    QWidget::mouseReleaseEvent(event);
}

// ---- the container ---------------------------------------------------------------

PelmarkShareMarkControlWidget::PelmarkShareMarkControlWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    // The exclusion signal's window id, for queued connections and spies.
    qRegisterMetaType<WId>("WId");
    m_ratio = ratioOr(ratio);
    // The heights are picked, not scaled: 216 times 1.5 would be 324, while the expanded height at
    // 1.5 is 336. Ratios other than 1.5 use the smaller pair.
    const bool hd = m_ratio == 1.5f;
    m_normalHeight = hd ? 84 : 56;
    m_expandedHeight = hd ? 336 : 216;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowTitle(QStringLiteral("PelmarkShareMarkControlWidget"));
    // It draws nothing itself: its bar and pop-ups are windows of their own.
    // Where the display does not blend, a translucent window would be a
    // black band around the bar: a one-pixel mask keeps it out of sight.
    if (!RWindow::setTranslucentWhenComposited(this))
        setMask(QRegion(0, 0, 1, 1));
    setFixedHeight(m_normalHeight);

    // Makes a pop-up a hidden tool window. The position given here is provisional; openUnderBar
    // sets the real one.
    auto popup = [this](QWidget *w) {
        // Each is a window of its own, owned by the container.
        RWindow::setToolFlag(w);
        w->move(pos());
        w->hide();
    };
    m_bar = new PelmarkShareMarkControlBar(this, m_ratio);
    RWindow::setToolFlag(m_bar);
    m_bar->loadStyleSheet();
    m_bar->setMode(0);
    m_bar->move(pos());
    m_bar->hide();
    // openUnderBar adds this height to the bar's y to find the top of a pop-up.
    m_bar->setFixedHeight(m_normalHeight);

    m_pMarkPenWidget = new RMarkPenWidget(this, m_ratio);
    popup(m_pMarkPenWidget);
    m_pMarkPenWidget->loadStyleSheet();
    m_pMarkPenWidget->setFixedHeight(m_normalHeight);
    m_pMarkPenColorWidget = new RMarkPenColorWidget(this, m_ratio);
    popup(m_pMarkPenColorWidget);
    m_pMarkPenColorWidget->loadStyleSheet();
    m_pMarkClearWidget = new RMarkClearWidget(this);
    popup(m_pMarkClearWidget);
    m_pMarkClearWidget->setFixedSize(124, 75);
    m_pMarkPenWidthWidget = new RMarkPenWidthWidget(this, m_ratio);
    popup(m_pMarkPenWidthWidget);
    m_pMarkPenWidthWidget->setFixedHeight(m_normalHeight);

    // The pop-ups share one enter slot and one leave slot, which tell them apart by sender().
    connect(m_pMarkPenWidget, &RMarkPenWidget::signal_enter, this,
            &PelmarkShareMarkControlWidget::slot_onItemEnter);
    connect(m_pMarkPenWidget, &RMarkPenWidget::signal_leave, this,
            &PelmarkShareMarkControlWidget::slot_onItemLeave);
    connect(m_pMarkPenColorWidget, &RMarkPenColorWidget::signal_enter, this,
            &PelmarkShareMarkControlWidget::slot_onItemEnter);
    connect(m_pMarkPenColorWidget, &RMarkPenColorWidget::signal_leave, this,
            &PelmarkShareMarkControlWidget::slot_onItemLeave);
    connect(m_pMarkClearWidget, &RMarkClearWidget::signal_enter, this,
            &PelmarkShareMarkControlWidget::slot_onItemEnter);
    connect(m_pMarkClearWidget, &RMarkClearWidget::signal_leave, this,
            &PelmarkShareMarkControlWidget::slot_onItemLeave);
    connect(m_pMarkPenWidthWidget, &RMarkPenWidthWidget::signal_enter, this,
            &PelmarkShareMarkControlWidget::slot_onItemEnter);
    connect(m_pMarkPenWidthWidget, &RMarkPenWidthWidget::signal_leave, this,
            &PelmarkShareMarkControlWidget::slot_onItemLeave);
    connect(m_bar, &PelmarkShareMarkControlBar::signal_itemEnter, this,
            &PelmarkShareMarkControlWidget::slot_onItemBtnEnter);
    // Dragging the bar moves the bar alone and not the container, so all the container has to do
    // is close what hangs below it.
    connect(m_bar, &PelmarkShareMarkControlBar::signal_markControlBarMove, this,
            &PelmarkShareMarkControlWidget::slot_hideAllMarkWidget);
}

// The bar and the pop-ups are children of the container, so Qt deletes them with it.
PelmarkShareMarkControlWidget::~PelmarkShareMarkControlWidget() = default;

void PelmarkShareMarkControlWidget::setExcluded(QWidget *window, bool add)
{
    // winId() creates the native window if there is none yet, so the id is valid even for a pop-up
    // that has not been shown.
    const WId id = window->winId();
    if (add)
        m_excluded.insert(id);
    else
        m_excluded.remove(id);
    // Sent even when the set did not change, so receivers must accept the same report more than
    // once.
    emit signal_excludedWindowListChanged(id, add);
}

void PelmarkShareMarkControlWidget::showAll()
{
    show();
    if (m_bar) {
        // Centres the bar on the container: with the container at x 100 and 600 wide, a 504-pixel
        // bar goes to 148. A wider bar sticks out equally on both sides.
        m_bar->move(x() + (width() - m_bar->width()) / 2, y());
        m_bar->show();
        m_bar->raise();
        m_bar->activateWindow();
    }
}

void PelmarkShareMarkControlWidget::hideAll()
{
    hide();
    if (m_bar)
        m_bar->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{m_pMarkPenWidget, m_pMarkPenColorWidget,
                                                       m_pMarkClearWidget, m_pMarkPenWidthWidget})
        if (w)
            w->hide();
    // Hidden windows need no exclusion: withdraw the whole set at once, so
    // that a reused window id is never left out of the picture.
    const QSet<WId> shown = m_excluded;
    // Emptied before the signals go out, with the loop running over the copy: a slot that reads
    // excludedWindows() sees the final state, and one that calls setExcluded cannot disturb the
    // loop.
    m_excluded.clear();
    for (WId id : shown)
        emit signal_excludedWindowListChanged(id, false);
}

void PelmarkShareMarkControlWidget::raiseToolBar()
{
    if (m_bar) {
        m_bar->raise();
        m_bar->activateWindow();
    }
}

void PelmarkShareMarkControlWidget::raiseShownWindows()
{
    // The bar comes first in the list, so an open pop-up ends up above it.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_bar, m_pMarkPenWidget, m_pMarkPenColorWidget,
                                          m_pMarkClearWidget, m_pMarkPenWidthWidget})
        if (w && w->isVisible())
            w->raise();
}

void PelmarkShareMarkControlWidget::moveTo(const QPoint &at)
{
    move(at);
    if (m_bar)
        m_bar->move(x() + (width() - m_bar->width()) / 2, y());
    for (QWidget *w : std::initializer_list<QWidget *>{m_pMarkPenWidget, m_pMarkPenColorWidget,
                                                       m_pMarkClearWidget, m_pMarkPenWidthWidget})
        if (w && w->isVisible()) {
            // Hidden before the exclusion is withdrawn, so the pop-up is no longer on screen when
            // the capture may include it again.
            w->hide();
            setExcluded(w, false);
        }
}

void PelmarkShareMarkControlWidget::selectShapeItem()
{
    m_bar->setSelectedItem(PelmarkShareMarkControlBar::eButton_PenMark);
}

// The thickness item and the clear pop-up follow the same switch.
void PelmarkShareMarkControlWidget::setShowType(bool show)
{
    m_bar->setThicknessVisible(show);
    m_pMarkClearWidget->setShowType(show);
}

void PelmarkShareMarkControlWidget::setChangeMeetSkin()
{
    applyMarkSheet(this, m_ratio);
    m_pMarkPenColorWidget->loadStyleSheet();
    m_pMarkPenWidget->loadStyleSheet();
    m_pMarkPenWidthWidget->loadStyleSheet();
    m_bar->loadStyleSheet();
}

// Chooses the pop-up for the hovered item. Clear, revoke and mouse arrive in the default branch,
// which closes pop-ups. The width is handed on, but the slots do not use it: the place comes from
// the fixed offsets given to openUnderBar.
void PelmarkShareMarkControlWidget::slot_onItemBtnEnter(int type, int width)
{
    switch (type) {
    case PelmarkShareMarkControlBar::eButton_PenMark:
        slot_penWidgetShow(width);
        break;
    case PelmarkShareMarkControlBar::eButton_PenWidth:
        slot_penWidthtShow(true, width);
        break;
    case PelmarkShareMarkControlBar::eButton_PenColor:
        slot_penColorWidgetShow(true, width);
        break;
    default:
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemBtnEnter::slot_leaveMouse:type:{0}",
                  type);
        slot_leaveMouse();
        break;
    }
}

// Opens a pop-up directly below the bar, at an offset that depends on whether the mouse item takes
// up the first place. For colour with the mouse item showing, at ratio 1 and a 56-pixel bar at
// (400, 20), that is 400 + 168 and 20 + 56, so (568, 76). Without the mouse item the offset is
// 112.
void PelmarkShareMarkControlWidget::openUnderBar(QWidget *popup, double withMouse, double without)
{
    setFixedHeight(m_expandedHeight);
    // A pop-up that is already open stays where it is and is not reported again; the container's
    // height has been set by then in either case.
    if (popup->isVisible())
        return;
    const double ratio = m_ratio;
    const double offset =
        (m_bar->isButtonVisible(PelmarkShareMarkControlBar::eButton_Mouse) ? withMouse : without) *
        ratio;
    popup->move(static_cast<int>(m_bar->x() + offset), m_bar->y() + m_bar->height());
    popup->show();
    // Reported on every opening, since moveTo, hideAll or a container drag may have withdrawn the
    // id in between.
    setExcluded(popup, true);
}

void PelmarkShareMarkControlWidget::slot_penWidgetShow(int)
{
    if (!m_pMarkPenWidget)
        return;
    // The colour and width pop-ups open in the same strip below the bar, so they are closed before
    // this one appears.
    if (m_pMarkPenColorWidget->isVisible()) {
        rtraceLog(2,
                  "PelmarkShareMarkControlWidget::slot_penWidgetShow::m_pMarkPenColorWidget::hide");
        m_pMarkPenColorWidget->hide();
    }
    if (m_pMarkPenWidthWidget->isVisible()) {
        rtraceLog(2,
                  "PelmarkShareMarkControlWidget::slot_penWidgetShow::m_pMarkPenWidthWidget hide");
        m_pMarkPenWidthWidget->hide();
    }
    rtraceLog(1, "PelmarkShareMarkControlWidget::slot_penWidgetShow x:{0}, width:{1}, bar:{2}, {3}",
              x(), width(), m_bar->width(), 56 * m_ratio);
    openUnderBar(m_pMarkPenWidget, 56, 0);
}

void PelmarkShareMarkControlWidget::slot_penWidthtShow(bool, int)
{
    if (!m_pMarkPenWidthWidget)
        return;
    if (m_pMarkPenColorWidget->isVisible()) {
        rtraceLog(2,
                  "PelmarkShareMarkControlWidget::slot_penWidthtShow::m_pMarkPenColorWidget::hide");
        m_pMarkPenColorWidget->hide();
    }
    if (m_pMarkPenWidget->isVisible())
        m_pMarkPenWidget->hide();
    // Read before openUnderBar, which makes the pop-up visible; afterwards a fresh opening could
    // not be told from a repeated hover.
    const bool wasShown = m_pMarkPenWidthWidget->isVisible();
    openUnderBar(m_pMarkPenWidthWidget, 112, 56);
    if (!wasShown)
        rtraceLog(2,
                  "PelmarkShareMarkControlWidget::slot_penWidthtShow::m_pMarkPenWidthWidget show");
}

void PelmarkShareMarkControlWidget::slot_penColorWidgetShow(bool, int)
{
    if (!m_pMarkPenColorWidget)
        return;
    if (m_pMarkPenWidthWidget->isVisible()) {
        rtraceLog(
            2,
            "PelmarkShareMarkControlWidget::slot_penColorWidgetShow::m_pMarkPenWidthWidget hide");
        m_pMarkPenWidthWidget->hide();
    }
    if (m_pMarkPenWidget->isVisible())
        m_pMarkPenWidget->hide();
    // Taken before the opening for the same reason: the sheet is reloaded on a fresh opening and
    // not on each hover.
    const bool wasShown = m_pMarkPenColorWidget->isVisible();
    openUnderBar(m_pMarkPenColorWidget, 168, 112);
    if (!wasShown) {
        m_pMarkPenColorWidget->loadStyleSheet();
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_penColorWidgetShow::show");
    }
}

void PelmarkShareMarkControlWidget::slot_leaveMouse()
{
    rtraceLog(2, "PelmarkShareMarkControlWidget::slot_leaveMouse::m_pMarkPenColorWidget::hide");
    m_pMarkPenColorWidget->hide();
    m_pMarkClearWidget->hide();
    m_pMarkPenWidget->hide();
    setFixedHeight(m_normalHeight);
}

// The pointer has reached a pop-up: the container takes its expanded height. Called directly, with
// no sender, the slot still does that.
void PelmarkShareMarkControlWidget::slot_onItemEnter()
{
    QObject *from = sender();
    rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemEnter::strName:{0}",
              from ? from->objectName().toStdString() : std::string());
    if (from == m_pMarkPenColorWidget)
        m_pMarkPenColorWidget->loadStyleSheet();
    if (from == m_pMarkPenWidthWidget)
        rtraceLog(2, "PelmarkShareMarkControlWidget::eventFilter::m_bPenWidthWidgetShow::true");
    setFixedHeight(m_expandedHeight);
}

// Closes just the pop-up that sent the signal and shrinks the container. Without a sender only the
// height changes.
void PelmarkShareMarkControlWidget::slot_onItemLeave()
{
    QObject *from = sender();
    rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemLeave::strName:{0}",
              from ? from->objectName().toStdString() : std::string());
    if (from == m_pMarkPenColorWidget)
        m_pMarkPenColorWidget->loadStyleSheet();
    setFixedHeight(m_normalHeight);
    if (from == m_pMarkPenWidget) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemLeave::m_pMarkPenWidget hide");
        m_pMarkPenWidget->hide();
    } else if (from == m_pMarkPenColorWidget) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemLeave::m_pMarkPenColorWidget:hide");
        m_pMarkPenColorWidget->hide();
    } else if (from == m_pMarkClearWidget) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemLeave::m_pMarkClearWidget:hide");
        m_pMarkClearWidget->hide();
    } else if (from == m_pMarkPenWidthWidget) {
        rtraceLog(2, "PelmarkShareMarkControlWidget::slot_onItemLeave::m_pMarkPenWidthWidget:hide");
        m_pMarkPenWidthWidget->hide();
    }
}

// Hides without withdrawing: the ids stay in m_excluded until hideAll or a setExcluded call with
// false takes them out.
void PelmarkShareMarkControlWidget::slot_hideAllMarkWidget()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_pMarkPenWidget, m_pMarkPenColorWidget,
                                                       m_pMarkClearWidget, m_pMarkPenWidthWidget})
        if (w)
            w->hide();
    setFixedHeight(m_normalHeight);
}

void PelmarkShareMarkControlWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setFixedHeight(m_normalHeight);
}

void PelmarkShareMarkControlWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    rtraceLog(2, "PelmarkShareMarkControlWidget::leaveEvent");
    slot_hideAllMarkWidget();
}

void PelmarkShareMarkControlWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->globalPos();
    m_pressPos = pos();
    // Cleared by a press and set by the first move, so after the release isMoving() still tells
    // whether the last press led to movement.
    m_moving = false;
    QWidget::mousePressEvent(event);
}

// The container's counterpart of the bar's drag, limited by the whole desktop. The lower limit
// leaves room for the bar and the colour pop-up: with a 1080-pixel desktop, a 56-pixel bar and a
// pop-up 160 high, y stops at 864.
void PelmarkShareMarkControlWidget::dragTo(const QPoint &global)
{
    const QRect desk = virtualDesktop();
    QPoint to = m_pressPos + (global - m_pressPoint);
    to.setX(std::clamp(to.x(), 0, std::max(0, desk.x() + desk.width() - width())));
    to.setY(std::clamp(
        to.y(), 0, std::max(0, desk.height() - m_bar->height() - m_pMarkPenColorWidget->height())));
    move(to);
    // The bar is a window of its own and does not move with its parent, so it is centred again
    // after each step.
    m_bar->move(x() + (width() - m_bar->width()) / 2, y());
}

void PelmarkShareMarkControlWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_moving = true;
    for (QWidget *w : std::initializer_list<QWidget *>{m_pMarkPenWidthWidget, m_pMarkPenColorWidget,
                                                       m_pMarkPenWidget}) {
        if (w == m_pMarkPenColorWidget)
            rtraceLog(2,
                      "PelmarkShareMarkControlWidget::mouseMoveEvent::m_pMarkPenColorWidget::hide");
        w->hide();
        // Runs on every move event, even for a pop-up that was closed already, so one drag sends
        // many repeated withdrawals.
        setExcluded(w, false);
    }
    if (event->buttons() & Qt::LeftButton)
        dragTo(event->globalPos());
}

void PelmarkShareMarkControlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragTo(event->globalPos());
    QWidget::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
