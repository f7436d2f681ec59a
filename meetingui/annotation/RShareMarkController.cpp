/*
 * Runs annotation on top of a shared screen: it owns the drawing canvas and the tool window and
 * translates between canvas items and the RMarkInfo records exchanged with other participants.
 * Tool signals change the pen and shape; a finished item is numbered, kept in m_own and, for a
 * viewer, sent through the window. Received records pass through updateOtherMark, which checks,
 * scales and draws them and keeps them in m_others by terminal and number. Each map has an order
 * list beside it, and the two must change together. The maps hold plain pointers to items the
 * canvas deletes, so an entry must go when its item does. The sharer starts with startMark, a
 * viewer with beginMark.
 */
#include "meetingui/annotation/RShareMarkController.h"

#include "meetingui/annotation/IShareMarkWindow.h"
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "meetingui/annotation/ZQGraphicsItems.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zq::RDaveVOView {

// The window is not owned and is used without a null test throughout, so it must be valid for as
// long as the controller is in use. The extra place in the table is for the mark just added,
// before keepOthersWithinBounds drops one.
RShareMarkController::RShareMarkController(IShareMarkWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // Bounded, so the table is made once at its full size: a burst of
    // received marks then never waits for it to grow.
    m_others.reserve(kMaxOtherMarks + 1);
}

// These three are created without a parent, so no other object deletes them. Any that was never
// made is null, which delete accepts.
RShareMarkController::~RShareMarkController()
{
    delete m_control;
    delete m_graphicsMark;
    delete m_clearMarkTimer;
}

// ---- tools and canvas --------------------------------------------------------------

PelmarkShareMarkControlWidget *RShareMarkController::markControlWidget() const
{
    return m_control;
}

// Like the accessors below, this gives null until createControl has run, so callers test the
// result before use.
PelmarkShareMarkControlBar *RShareMarkController::markContrlToolBar() const
{
    return m_control ? m_control->markControlBar() : nullptr;
}

RMarkPenWidget *RShareMarkController::penWidget() const
{
    return m_control ? m_control->markPenWidget() : nullptr;
}

RMarkPenColorWidget *RShareMarkController::penColorWidget() const
{
    return m_control ? m_control->markPenColorWidget() : nullptr;
}

RMarkPenWidthWidget *RShareMarkController::penWidthWidget() const
{
    return m_control ? m_control->markPenWidthWidget() : nullptr;
}

RMarkClearWidget *RShareMarkController::clearWidget() const
{
    return m_control ? m_control->markClearWidget() : nullptr;
}

// True while the user drags the tool window. Clicks arriving then are ignored, apart from Stop.
bool RShareMarkController::controlMoving() const
{
    return m_control && m_control->isMoving();
}

void RShareMarkController::raiseAfterMarks()
{
    // A burst of received marks raises the windows once, after the burst.
    if (m_raisePending)
        return;
    m_raisePending = true;
    // A zero timer fires when control returns to the event loop, so a hundred marks handled in one
    // go cause a single raise. With `this` as context the call is dropped if the controller is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the raising, so a mark arriving from here on can ask for another raise.
        // The canvas is tested again because it may have gone since the timer was set.
        m_raisePending = false;
        if (m_graphicsMark)
            m_graphicsMark->raise();
        // After the canvas, or the canvas would cover the tools.
        raiseToolBar();
    });
}

void RShareMarkController::raiseToolBar()
{
    if (m_control)
        m_control->raiseToolBar();
    m_window->raiseBars();
}

// The milder counterpart of raiseToolBar: it asks for the tool windows already shown to be raised,
// and is used when the canvas reports that it came to the front.
void RShareMarkController::keepToolsAbove()
{
    if (m_control)
        m_control->raiseShownWindows();
    m_window->raiseBars();
}

// Runs once, from initMarkControlBar, while no tool window exists. The later code relies on the
// bar and the four pop-ups being there as soon as m_control is set.
void RShareMarkController::createControl()
{
    m_control = new PelmarkShareMarkControlWidget(nullptr);
    // Before the window is placed, so a size set by this hook enters the centring below.
    if (m_dressTools)
        m_dressTools(m_control);
    const QRect screen = m_window->shareScreenRect();
    // Centred on the shared screen, wherever that screen lies.
    m_control->setGeometry(screen.x() + (screen.width() - m_control->width()) / 2, screen.y() + 140,
                           m_control->width(), m_control->height());
    // Left hidden on purpose: startDrawMark positions and shows the tools only when it finds them
    // hidden.
    m_control->hideAll();
    connect(m_control, &PelmarkShareMarkControlWidget::signal_excludedWindowListChanged, this,
            [this](WId window, bool add) { m_window->excludeWindow(window, add); });
    connect(m_control, &PelmarkShareMarkControlWidget::signal_leaveMouse, this, [this] {
        if (m_graphicsMark)
            m_graphicsMark->bringToFront();
    });
    // The slots take plain numbers and compare them with the controller's own constants, so the
    // values of the bar's and pop-ups' enums must agree with those.
    connect(m_control->markControlBar(), &PelmarkShareMarkControlBar::signal_buttonClicked, this,
            [this](PelmarkShareMarkControlBar::eButtonType code) {
                slot_onMarkCtrlButtonClicked(code);
            });
    connect(m_control->markControlBar(), &PelmarkShareMarkControlBar::signal_clearMark, this,
            &RShareMarkController::slot_onClearMark);
    connect(m_control->markPenColorWidget(), &RMarkPenColorWidget::signal_changPenColor, this,
            &RShareMarkController::slot_changeColorType);
    connect(m_control->markPenColorWidget(), &RMarkPenColorWidget::signal_changPenAlpha, this,
            &RShareMarkController::slot_changPenAlpha);
    connect(m_control->markPenWidthWidget(), &RMarkPenWidthWidget::signal_changPenWidth, this,
            &RShareMarkController::slot_changePenWidth);
    connect(m_control->markClearWidget(), &RMarkClearWidget::signal_clearMark, this,
            [this](RMarkClearWidget::eClearType type) { slot_onClearMark(type); });
    connect(m_control->markPenWidget(), &RMarkPenWidget::signal_buttonClicked, this,
            [this](RMarkPenWidget::ePenType type) { slot_onPenStyleChange(type); });
    // Neither call emits, so they set what the pop-ups show without touching m_pen. Type 0 is the
    // line.
    m_control->markPenWidthWidget()->setPenWidth(m_nPenWidth);
    m_control->markPenWidget()->setPenType(0);
}

// Makes whatever is missing and returns early when all is there, so each path that needs the
// canvas can call it. With `changeResolution` an existing canvas is replaced by a new one.
void RShareMarkController::initMarkControlBar(bool changeResolution)
{
    rtraceLog(2, "PelmarkShareWindow::initMarkControlBar::bChangeResolution:{0}", changeResolution);
    // The flag is used up here. Callers pass it by value, so the parameter still holds the old
    // setting for the test below.
    m_bChangeResolution = false;
    if (!m_control)
        createControl();
    if (m_graphicsMark && changeResolution) {
        // The maps must let go first, since their pointers would dangle once the canvas takes its
        // items with it. The canvas itself goes through deleteLater, which lets a handler of one
        // of its signals finish, and the pointer is nulled so that a new canvas is made below.
        forgetAll();
        m_graphicsMark->deleteLater();
        m_graphicsMark = nullptr;
    }
    if (m_graphicsMark)
        return;
    m_graphicsMark = new RGraphicsMark(nullptr);
    m_graphicsMark->hide();
    // After m_graphicsMark is assigned, because setMarkRect does nothing to a canvas it cannot
    // find.
    setMarkRect(m_window->shareScreenRect());
    m_graphicsMark->setMarkWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::Tool | Qt::WindowStaysOnTopHint);
    // Direct: an erased item lives only while its report is delivered.
    connect(m_graphicsMark, &RGraphicsMark::signal_itemOperateFinished, this,
            &RShareMarkController::slot_operateMarkItem, Qt::DirectConnection);
    connect(m_graphicsMark, &RGraphicsMark::signal_graphicsItemClicked, this,
            &RShareMarkController::slot_graphicsItemClicked);
    // Direct as well, so the maps are empty by the time the emit returns. Running it when
    // clearMark has already emptied them does no harm.
    connect(m_graphicsMark, &RGraphicsMark::signal_cleared, this, &RShareMarkController::forgetAll,
            Qt::DirectConnection);
    // The canvas covers the shared area and takes every press there; the
    // tools and the share bar (Stop sharing among them) stay above it.
    connect(m_graphicsMark, &RGraphicsMark::signal_broughtToFront, this,
            &RShareMarkController::keepToolsAbove);
}

void RShareMarkController::setMarkRect(const QRect &requested)
{
    QRect rect = requested;
    // A shared window's rectangle wins over the requested one, so a caller may pass the whole
    // screen and still get a canvas that fits the window.
    if (const std::optional<QRect> app = m_window->sharedWindowRect())
        rect = *app;
    if (!m_graphicsMark)
        return;
    rtraceLog(2, "PelmarkShareWindow::setMarkRect::rect:{0},{1},{2},{3}", rect.x(), rect.y(),
              rect.width(), rect.height());
    // Every mark, own and others', goes before the canvas is resized, and no record is sent about
    // it. followSharedWindow therefore avoids this method for a plain move.
    clearMark();
    m_graphicsMark->setGeometry(rect);
    // Marks live in the canvas's own coordinates, from its top-left corner.
    m_graphicsMark->updateFixedSize(QRect(QPoint(0, 0), rect.size()));
    m_graphicsMark->move(rect.topLeft());
}

// A moved window takes its marks along, since their coordinates count from the canvas corner. From
// (10, 10) to (50, 10) at 800x600 the canvas just moves; a change to 900x600 goes through
// setMarkRect and loses the marks. An empty rectangle is ignored.
void RShareMarkController::followSharedWindow(const QRect &rect)
{
    if (!m_graphicsMark || rect.isEmpty())
        return;
    if (rect.size() != m_graphicsMark->size()) {
        setMarkRect(rect);
        return;
    }
    rtraceLog(2, "PelmarkShareWindow::followSharedWindow::to:{0},{1}", rect.x(), rect.y());
    m_graphicsMark->move(rect.topLeft());
}

// Only remembers the rectangle; startWatchDrawMark later lays the canvas on it, so this has to be
// called first.
void RShareMarkController::updateMarkRectData(const QRect &rect)
{
    if (rect == m_markRect)
        return;
    rtraceLog(2, "PelmarkShareWindow::updateMarkRectData::rect::x:{0}, y:{1},w:{2}, h:{3}",
              rect.x(), rect.y(), rect.width(), rect.height());
    m_markRect = rect;
}

// The pen and brush are kept in the controller, so they outlast a replaced canvas and choices made
// before there is one. startDrawMark calls this each time to bring the canvas up to date.
void RShareMarkController::applyPen()
{
    if (m_graphicsMark) {
        m_graphicsMark->setPen(m_pen);
        m_graphicsMark->setBrush(m_brush);
    }
}

// ---- starting and ending -----------------------------------------------------------

void RShareMarkController::startMark()
{
    rtraceLog(2, "PelmarkShareWindow::startMark()");
    initMarkControlBar(m_bChangeResolution);
    startDrawMark(RGraphicsMark::MarkCurve);
    m_nGraphicsMarkType = RGraphicsMark::MarkCurve;
    // The sharer may draw free-hand because the own marks travel in the picture and need no
    // record. beginMark hides that button, as a viewer's stroke could not be sent.
    if (RMarkPenWidget *pen = penWidget()) {
        pen->setFreeCurveVisible(true);
        pen->setPenType(RMarkPenWidget::eButton_PointPenStyle);
    }
}

void RShareMarkController::startDrawMark(int type)
{
    // A negative type means no shape has been chosen.
    if (type < 0)
        return;
    // Only hidden tools are placed, so a position the user dragged them to survives a change of
    // pen. If the window reports no share bar, they stay hidden.
    if (m_control && m_control->isHidden()) {
        if (const std::optional<std::pair<int, int>> bar = m_window->shareBarTopAndHeight()) {
            const QRect screen = m_window->shareScreenRect();
            // Centred on the shared screen: a screen starting at 1920 and 1920 wide with tools 600
            // wide gives 1920 + 960 - 300 = 2580.
            const int x = screen.x() + screen.width() / 2 - m_control->width() / 2;
            const int y = bar->first + bar->second + 123 < screen.height()
                              ? screen.y() + bar->second + 123
                              : 100;
            m_control->move(x, y);
            m_control->showAll();
            m_control->setExcluded(m_control->markControlBar(), true);
        }
    }
    if (m_graphicsMark) {
        applyPen();
        // A canvas already drawing just switches shape; setMarking is for turning drawing on.
        if (m_graphicsMark->isMarking())
            m_graphicsMark->changeMarkType(type);
        else
            m_graphicsMark->setMarking(true, type);
        rtraceLog(2, "PelmarkShareWindow::startDrawMark m_graphicsMark->show() "
                     "m_graphicsMark->raise()");
        m_graphicsMark->show();
        m_graphicsMark->raise();
    }
    // The canvas was raised last and now covers the tools, so they go up again.
    raiseToolBar();
}

// Starts annotation for a viewer. Until the share bar is ready nothing starts, though the user id
// is already stored by then.
void RShareMarkController::beginMark(const QRect &rect, quint64 userId, int markType)
{
    m_markUserId = userId;
    // While this is true no own mark, undo or erasure is sent.
    m_bProjector = false;
    rtraceLog(2, "PelmarkShareWindow::beginMark::rect::x:{0}, y:{1},w:{2}, h:{3}, markType:{4}",
              rect.x(), rect.y(), rect.width(), rect.height(), markType);
    if (!m_window->shareBarReady())
        return;
    updateMarkRectData(rect);
    // -1 asks for a fresh start with the line. Any other value means keeping the shape chosen
    // last; the value itself is not used as a shape.
    if (markType == -1) {
        startWatchDrawMark(RGraphicsMark::MarkLine);
        m_nGraphicsMarkType = RGraphicsMark::MarkLine;
    } else {
        startWatchDrawMark(m_nGraphicsMarkType);
    }
    raiseToolBar();
    if (RMarkPenWidget *pen = penWidget()) {
        pen->setFreeCurveVisible(false);
        pen->setPenType(RMarkPenWidget::eButton_LinePenStyle);
    }
    // Marks the viewer's annotation as running. stopWatchMark does nothing without it, and
    // onStopMarkClicked tells the window that marking stopped only when it is set.
    m_bMarking = true;
    if (PelmarkShareMarkControlBar *bar = markContrlToolBar())
        bar->setMode(1);
    startMarkClearTimer(true);
}

void RShareMarkController::startWatchDrawMark(int type)
{
    if (type < 0)
        return;
    // Comes first because both the tools and the canvas used below may not exist yet.
    initMarkControlBar(m_bChangeResolution);
    if (m_control) {
        const QRect screen = m_window->shareScreenRect();
        m_control->move(screen.x() + screen.width() / 2 - m_control->width() / 2, screen.y() + 4);
        m_control->showAll();
        m_control->setExcluded(m_control, true);
        // The numbers are the shape pop-up's types for rectangle, arrow and line; a free curve
        // falls back to line.
        m_control->markPenWidget()->setPenType(type == RGraphicsMark::MarkRect    ? 1
                                               : type == RGraphicsMark::MarkArrow ? 2
                                                                                  : 0);
        // resetAlpha may emit, and the controller's slot then changes m_pen, so it comes before
        // the pen is set afresh. setPenWidth emits nothing, which is why the pen below names width
        // 1 itself.
        m_control->markPenColorWidget()->resetAlpha();
        m_control->markPenWidthWidget()->setPenWidth(1);
    }
    m_pen = QPen(Qt::red, 1, Qt::SolidLine);
    m_bHighlighter = false;
    if (m_graphicsMark) {
        applyPen();
        // Also clears all marks, so each start of a viewer's annotation begins with an empty
        // canvas.
        setMarkRect(m_markRect);
        if (m_graphicsMark->isMarking())
            m_graphicsMark->changeMarkType(type);
        else
            m_graphicsMark->setMarking(true, type);
        m_graphicsMark->show();
        m_graphicsMark->raise();
    }
    m_window->raiseBars();
}

void RShareMarkController::updateMarkRect(const QRect &rect, bool isStop)
{
    // An unchanged rectangle stops here, so repeated reports do not wipe the marks.
    if (!m_window->shareBarReady() || rect == m_markRect)
        return;
    rtraceLog(2, "PelmarkShareWindow::updateMarkRect::rect:{0},{1},{2},{3},isStop:{4}", rect.x(),
              rect.y(), rect.width(), rect.height(), isStop);
    updateMarkRectData(rect);
    m_window->raiseBars();
    m_bMarking = true;
    // With `isStop` the canvas alone is restarted with the line. Otherwise marking is ended and
    // begun again for the same user, which also sets the bar's mode and restarts the timer.
    if (isStop) {
        startWatchDrawMark(RGraphicsMark::MarkLine);
    } else {
        stopMark();
        beginMark(rect, m_markUserId, -1);
    }
    slot_clearMarkTimerout();
}

// The full end of annotation for viewer and sharer alike: drawing off, tools hidden, marks
// cleared, window told. stopMark, by contrast, leaves the tools and m_bMarking as they are.
void RShareMarkController::onStopMarkClicked()
{
    if (m_graphicsMark) {
        m_graphicsMark->setMarking(false, RGraphicsMark::MarkNone);
        m_graphicsMark->stopMark(true);
    }
    m_bStopByButton = false;
    if (PelmarkShareMarkControlBar *bar = markContrlToolBar()) {
        bar->setSelectedItem(PelmarkShareMarkControlBar::eButton_PenMark);
        bar->setMode(0);
    }
    if (m_bMarking) {
        // Cleared before the window is told, so a stopWatchMark called back from markStopped does
        // nothing.
        m_bMarking = false;
        startMarkClearTimer(false);
        m_window->markStopped();
        const QRect screen = m_window->shareScreenRect();
        setMarkRect(QRect(0, 0, screen.width(), screen.height()));
        if (m_graphicsMark)
            m_graphicsMark->hide();
        clearMark();
        // The notice appears only when shareStopMark(true) was called before the stop, so the
        // order of those two calls matters.
        if (m_bShareStopMark)
            m_window->showErrorTips(tr("The sharing party has revoked the annotation permission"),
                                    3);
    }
    if (m_control)
        m_control->hideAll();
    if (!m_bProjector && m_graphicsMark) {
        clearMark();
        m_graphicsMark->view()->hide();
    }
    m_window->hideMark();
}

void RShareMarkController::closeMark()
{
    // A viewer's annotation sets m_bMarking; the sharer's own runs without
    // it, and its tools being up is what tells it runs.
    if (m_bMarking || (m_control && m_control->isVisible()))
        slot_onMarkCtrlButtonClicked(Stop);
}

// Unlike closeMark, leaves the sharer's own annotation running.
void RShareMarkController::stopWatchMark()
{
    if (m_bMarking)
        slot_onMarkCtrlButtonClicked(Stop);
}

void RShareMarkController::stopMark()
{
    rtraceLog(2, "PelmarkShareWindow::stopMark");
    m_nPenMode = 0;
    if (m_graphicsMark) {
        m_graphicsMark->setMarking(false, RGraphicsMark::MarkNone);
        m_graphicsMark->stopMark(true);
        clearMark();
    }
}

// Acts only on a canvas that is drawing. With drawing off, the marks on it stay, whereas stopMark
// would clear them.
void RShareMarkController::StopOwnerMark()
{
    m_nPenMode = 0;
    if (m_graphicsMark && m_graphicsMark->isMarking()) {
        m_graphicsMark->stopMark(true);
        clearMark();
    }
}

void RShareMarkController::shareStopMark(bool withdrawn)
{
    m_bShareStopMark = withdrawn;
}

// Applies to marks added from now on. Those already drawn stay, and a terminal's undo, erase and
// clear records are still followed.
void RShareMarkController::setMarkAllowed(bool allowed)
{
    m_bMarkAllowed = allowed;
}

// ---- tool choices --------------------------------------------------------------------

void RShareMarkController::slot_onMarkCtrlButtonClicked(int code)
{
    // Stop is taken before the test for a moving tool window, so it works even during a drag, and
    // returns at once because the tools have been hidden.
    switch (code) {
    case Stop:
        m_bStopByButton = true;
        onStopMarkClicked();
        return;
    default:
        break;
    }
    if (controlMoving())
        return;
    switch (code) {
    case Pointer:
        m_nPenMode = 0;
        if (m_graphicsMark) {
            m_graphicsMark->setMarking(false, RGraphicsMark::MarkNone);
            m_graphicsMark->stopMark(true);
        }
        rtraceLog(2, "PelmarkShareWindow::slot_onMarkCtrlButtonClicked eButton_StopMark");
        break;
    case Eraser:
        if (m_graphicsMark)
            m_graphicsMark->setEraser(true);
        break;
    case Undo:
        // 2 is the undo case of slot_operateMarkItem; it needs neither an item nor a width.
        slot_operateMarkItem(2, nullptr, 0);
        break;
    case Pen:
        rtraceLog(2, "PelmarkShareWindow::slot_onMarkCtrlButtonClicked pen:{0}",
                  m_nGraphicsMarkType);
        if (m_nGraphicsMarkType != -1) {
            initMarkControlBar(m_bChangeResolution);
            startDrawMark(m_nGraphicsMarkType);
        }
        break;
    default:
        break;
    }
    if (PelmarkShareMarkControlBar *bar = markContrlToolBar())
        bar->setSelectedItem(code);
    raiseToolBar();
}

void RShareMarkController::slot_onPenStyleChange(int shape)
{
    struct Row
    {
        int penMode;
        int type;
        const char *log;
    };
    // Indexed by the shape code, so the rows must keep the order line, rectangle, arrow, free
    // curve and start at 0. Shape 2 picks the third row and gives pen mode 4 with MarkArrow.
    static const Row rows[] = {
        {1, RGraphicsMark::MarkLine,
         "PelmarkShareWindow::slot_onPenStyleChange eButton_LinePenStyle:{0}"},
        {2, RGraphicsMark::MarkRect,
         "PelmarkShareWindow::slot_onPenStyleChange eButton_RectPenStyle:{0}"},
        {4, RGraphicsMark::MarkArrow,
         "PelmarkShareWindow::slot_onPenStyleChange eButton_ArrowPenStyle:{0}"},
        {5, RGraphicsMark::MarkCurve,
         "PelmarkShareWindow::slot_onPenStyleChange eButton_PointPenStyle:{0}"},
    };
    // A code outside the table changes nothing about the shape, but the bar is still raised and
    // shown with the pen chosen.
    if (shape >= ShapeLine && shape <= ShapeFree) {
        const Row &row = rows[shape];
        m_nPenMode = row.penMode;
        m_nGraphicsMarkType = row.type;
        rtraceLog(2, row.log, row.type);
        startDrawMark(m_nGraphicsMarkType);
    }
    raiseToolBar();
    if (!controlMoving())
        if (PelmarkShareMarkControlBar *bar = markContrlToolBar())
            bar->setSelectedItem(PelmarkShareMarkControlBar::eButton_PenMark);
}

void RShareMarkController::slot_changePenWidth(int width)
{
    rtraceLog(2, "MeetingShareWindow::slot_changePenWidth:type:{0}, width:{1}", m_nGraphicsMarkType,
              width);
    m_pen.setWidth(width);
    m_pen.setStyle(Qt::SolidLine);
    applyPen();
    // Only when drawing is already on, so choosing a width while the pointer is in use does not
    // start drawing by itself. The pen is stored either way.
    if (m_graphicsMark && m_graphicsMark->isMarking())
        startDrawMark(m_nGraphicsMarkType);
}

void RShareMarkController::slot_changeColorType(const QColor &color)
{
    // The incoming alpha is replaced, as the highlighter flag decides it. A colour picked while
    // the highlighter is on therefore stays translucent.
    QColor c = color;
    if (m_bHighlighter) {
        rtraceLog(2, "$$$$$$$$$$$$$$$$$$$$$$$$$$$63slot_changPenAlpha");
        c.setAlpha(kHighlighterAlpha);
    } else {
        c.setAlpha(255);
    }
    m_pen.setColor(c);
    m_pen.setStyle(Qt::SolidLine);
    applyPen();
    rtraceLog(2, "PelmarkShareWindow::slot_changeColorType:{0}",
              c.name(QColor::HexArgb).toStdString());
    if (m_graphicsMark && m_graphicsMark->isMarking())
        startDrawMark(m_nGraphicsMarkType);
}

void RShareMarkController::slot_changPenAlpha(int alpha)
{
    // Starts from the present colour, so switching the highlighter changes the alpha and keeps
    // red, green and blue. 1 means on, and any other value means off.
    QColor c = m_pen.color();
    m_bHighlighter = alpha == 1;
    if (m_bHighlighter)
        rtraceLog(2, "$$$$$$$$$$$$$$$$$$$$$$$$$$$63slot_changPenAlpha");
    c.setAlpha(m_bHighlighter ? kHighlighterAlpha : 255);
    m_pen.setColor(c);
    m_pen.setStyle(Qt::SolidLine);
    applyPen();
    if (!m_graphicsMark || m_graphicsMark->isMarking())
        startDrawMark(m_nGraphicsMarkType);
}

void RShareMarkController::slot_onClearMark(int type)
{
    switch (type) {
    case ClearEveryone:
        clearMark();
        // This screen is cleared above; 3 sends the clear-all record, which each receiver follows
        // only if its window allows the sender to clear. Clearing the others' marks, below, is
        // local and sends nothing.
        slot_operateMarkItem(3, nullptr, 0);
        break;
    case ClearOwn:
        clearOwn();
        break;
    case ClearOthers:
        clearOthers();
        break;
    default:
        break;
    }
}

// ---- clear-all timer -----------------------------------------------------------------

int RShareMarkController::getMarkInterval()
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec("UTF-8");
    // Milliseconds, as the value goes straight to QTimer::start. A text that is no number reads as
    // 0, which startMarkClearTimer takes as no timed clearing.
    m_nMarkInterval =
        settings.value(QStringLiteral("/sharemark/ScreenLabelRemoveAllTimer"), kDefaultMarkInterval)
            .toInt();
    return m_nMarkInterval;
}

void RShareMarkController::startMarkClearTimer(bool start)
{
    // The setting is read once, when the timer is made; a later change to the file is not noticed
    // here.
    if (!m_clearMarkTimer) {
        getMarkInterval();
        m_clearMarkTimer = new QTimer;
        connect(m_clearMarkTimer, &QTimer::timeout, this,
                &RShareMarkController::slot_clearMarkTimerout);
    }
    // Starting a running timer begins the interval anew. A start with interval 0 falls to the
    // other branch and stops a timer that is running.
    if (start && m_nMarkInterval != 0)
        m_clearMarkTimer->start(m_nMarkInterval);
    else if (m_clearMarkTimer->isActive())
        m_clearMarkTimer->stop();
}

// The timer repeats, so the canvas is emptied once per interval. This happens on this screen
// alone; no record goes out.
void RShareMarkController::slot_clearMarkTimerout()
{
    clearMark();
}

void RShareMarkController::slot_graphicsItemClicked()
{
    m_window->raiseBars();
}

// ---- records -------------------------------------------------------------------------

void RShareMarkController::clearMark()
{
    // The maps name the items the canvas deletes: both go together.
    m_own.clear();
    m_ownOrder.clear();
    m_others.clear();
    m_othersOrder.clear();
    m_othersDropped.clear();
    // Last, so that an erase report arriving during the deletion finds no entry and sends nothing.
    // The mark counter is not reset, so later marks do not reuse a number that receivers may still
    // hold.
    if (m_graphicsMark)
        m_graphicsMark->clearAll();
}

// Empties the bookkeeping without touching the canvas, for when the canvas is about to go or
// reports that it has cleared itself.
void RShareMarkController::forgetAll()
{
    m_own.clear();
    m_ownOrder.clear();
    m_others.clear();
    m_othersOrder.clear();
    m_othersDropped.clear();
}

QSize RShareMarkController::canvasSize() const
{
    if (m_graphicsMark)
        return m_graphicsMark->size();
    // Without a canvas the shared screen stands in, so a record can still carry a size; receivers
    // refuse shapes whose resolution is not above 0.
    return m_window->shareScreenRect().size();
}

// Takes a copy and fills in what all records need: the local terminal id, which receivers compare
// with the sender named by the transport, and the canvas size they scale by.
void RShareMarkController::send(RMarkInfo record)
{
    record.setTermId(m_window->localTermId());
    const QSize size = canvasSize();
    record.setResolutionX(size.width());
    record.setResolutionY(size.height());
    rtraceLog(2, "PelmarkShareWindow::addScreenLabel::op:{0}, mark:{1}, resolution:{2}x{3}",
              record.operateType(), record.markNum(), size.width(), size.height());
    m_window->sendMarkInfo(record);
}

// Reads a mark back from its canvas item, for sending and for comparing in markShaped. The casts
// rest on type() giving the Mark constants; itemOf makes rectangles as plain QGraphicsRectItem, so
// MarkRect has to be the type that class reports.
RMarkInfo RShareMarkController::recordOf(QGraphicsItem *item, int width) const
{
    RMarkInfo r;
    QPen pen;
    QPointF a, b;
    switch (item->type()) {
    case RGraphicsMark::MarkLine: {
        auto *line = static_cast<QGraphicsLineItem *>(item);
        pen = line->pen();
        r.setLabelType(RMarkInfo::Line);
        a = line->line().p1();
        b = line->line().p2();
        break;
    }
    case RGraphicsMark::MarkRect: {
        auto *rect = static_cast<QGraphicsRectItem *>(item);
        pen = rect->pen();
        r.setLabelType(RMarkInfo::Rectangle);
        a = rect->rect().topLeft();
        b = rect->rect().bottomRight();
        break;
    }
    case RGraphicsMark::MarkArrow: {
        auto *arrow = static_cast<QGraphicsPolygonItem *>(item);
        pen = arrow->pen();
        // The head size goes with an arrow; a drag through the slots
        // reports none, so it is the pen's.
        pen.setWidth(width > 0 ? width : m_pen.width() + RGraphicsMark::kArrowHeadExtra);
        r.setLabelType(RMarkInfo::Arrow);
        const QPolygonF p = arrow->polygon();
        // Points 3 and 0 are taken as the start and end that createArrowPolygon was given, so a
        // change to its point order must be followed here. A polygon with fewer points leaves both
        // at (0, 0).
        if (p.size() > 3) {
            a = p[3];
            b = p[0];
        }
        break;
    }
    default:
        // A free-hand stroke has no shape a record can carry.
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(item))
            pen = shape->pen();
        break;
    }
    r.setLabelColor(RMarkInfo::colorToInt(pen.color()));
    // Transparency overrides the line style, because the packed colour has no alpha. Opaque solid
    // red becomes colour 0xFF0000 with Solid; the same red from the highlighter becomes 0xFF0000
    // with Translucent.
    int lineType = pen.style() == Qt::SolidLine ? RMarkInfo::Solid : RMarkInfo::OtherStyle;
    if (pen.color().alpha() != 255)
        lineType = RMarkInfo::Translucent;
    r.setLineType(lineType);
    r.setLabelSize(pen.width());
    r.setLeftUpPointX(a.x());
    r.setLeftUpPointY(a.y());
    r.setRightDownPointX(b.x());
    r.setRightDownPointY(b.y());
    return r;
}

// Serves two callers: the canvas, reporting finished and erased items, and the controller itself
// with 2 for undo and 3 for clear-all. An item is used only during the call.
void RShareMarkController::slot_operateMarkItem(int eType, QGraphicsItem *item, int width)
{
    // 0 means no width was reported. A real one is kept for the width pop-up to show when the
    // tools are next created.
    if (width > 0)
        m_nPenWidth = width;
    switch (eType) {
    case RGraphicsMark::ItemFinished:
        if (item)
            finishedItem(item, width);
        break;
    case 2:
        undoOwn();
        break;
    case 3: {
        RMarkInfo clear;
        clear.setOperateType(RMarkInfo::ClearAll);
        send(clear);
        break;
    }
    case RGraphicsMark::ItemErased:
        if (item)
            erasedItem(item);
        break;
    default:
        break;
    }
    m_window->raiseBars();
}

void RShareMarkController::finishedItem(QGraphicsItem *item, int width)
{
    // Counts up for marks that are never sent too, so a number stays unique among this user's
    // marks. The number and owner are stored on the item so that erasedItem can find its entry
    // again.
    const int number = m_nMarkNum++;
    item->setData(RGraphicsMark::KeyMarkNum, number);
    item->setData(RGraphicsMark::KeyOwner, RGraphicsMark::OwnMark);
    // Recorded before the test below, so undo and clearing also cover marks that were not sent.
    m_own[number] = item;
    m_ownOrder.push_back(number);
    // The sharer's own marks travel in the shared picture; a free-hand
    // stroke has no record form.
    if (m_window->isLocalSharer() || m_bProjector || item->type() == RGraphicsMark::MarkCurve)
        return;
    RMarkInfo r = recordOf(item, width);
    r.setOperateType(RMarkInfo::Add);
    r.setMarkNum(number);
    send(r);
}

// Carries shape and place besides the number, for receivers whose number for the mark differs.
// Those receivers check a shaped erasure like an added mark, so its colour, size and line type
// must be valid too.
RMarkInfo RShareMarkController::erasureOf(QGraphicsItem *item, int number) const
{
    // A free-hand stroke has no shape a record carries: its number only.
    RMarkInfo r = item->type() == RGraphicsMark::MarkCurve ? RMarkInfo() : recordOf(item, 0);
    r.setOperateType(RMarkInfo::Erase);
    r.setMarkNum(number);
    return r;
}

// Finds the number under which a terminal's mark is held here from its type and two end points.
// The shape must already be scaled to this canvas, because the held items are in its coordinates.
std::optional<int> RShareMarkController::markShaped(int sender, const RMarkInfo &shape) const
{
    // Within a pixel and a half: the shape was scaled twice, by the sender
    // and here.
    constexpr double kNear = 1.5;
    // Each axis is judged alone: a point at (100, 50) matches (101.2, 49), but not (102, 50),
    // which is 2 away.
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) <= kNear && std::abs(a.y() - b.y()) <= kNear;
    };
    const QPointF a(shape.leftUpPointX(), shape.leftUpPointY());
    const QPointF b(shape.rightDownPointX(), shape.rightDownPointY());
    const auto held = m_othersOrder.find(sender);
    if (held == m_othersOrder.end())
        return std::nullopt;
    // The latest first: of two marks in one place the one drawn last shows.
    for (auto number = held->second.rbegin(); number != held->second.rend(); ++number) {
        const auto it = m_others.find(Key{sender, *number});
        if (it == m_others.end())
            continue;
        const RMarkInfo mark = recordOf(it->second, 0);
        // Colour and size are left out. An arrow's item keeps a pen of width 1 and not the
        // received head size, so comparing sizes would miss it.
        if (mark.labelType() == shape.labelType() &&
            near(QPointF(mark.leftUpPointX(), mark.leftUpPointY()), a) &&
            near(QPointF(mark.rightDownPointX(), mark.rightDownPointY()), b))
            return *number;
    }
    return std::nullopt;
}

void RShareMarkController::erasedItem(QGraphicsItem *item)
{
    const int number = item->data(RGraphicsMark::KeyMarkNum).toInt();
    if (item->data(RGraphicsMark::KeyOwner).toInt() == RGraphicsMark::OwnMark) {
        const auto it = m_own.find(number);
        // The entry must still name this very item; otherwise the report is about something
        // already forgotten, and nothing is removed or sent.
        if (it == m_own.end() || it->second != item)
            return;
        m_own.erase(it);
        m_ownOrder.erase(std::remove(m_ownOrder.begin(), m_ownOrder.end(), number),
                         m_ownOrder.end());
        // The item is still alive here, which erasureOf needs to read its shape.
        if (!m_window->isLocalSharer() && !m_bProjector)
            send(erasureOf(item, number));
        return;
    }
    // Another participant's mark, erased on this screen only.
    for (auto it = m_others.begin(); it != m_others.end(); ++it)
        if (it->second == item) {
            // Copied out first, since the iterator is invalid after the erase below but the sender
            // is still needed. The search goes by pointer because numbers are unique only within a
            // terminal.
            const int sender = it->first.first;
            std::vector<int> &order = m_othersOrder[sender];
            order.erase(std::remove(order.begin(), order.end(), it->first.second), order.end());
            m_others.erase(it);
            forgetIfNoMarks(sender);
            return;
        }
}

void RShareMarkController::undoOwn()
{
    if (m_ownOrder.empty())
        return;
    const int number = m_ownOrder.back();
    m_ownOrder.pop_back();
    QGraphicsItem *item = m_own[number];
    m_own.erase(number);
    // Read before the item is removed, as it must not be touched afterwards.
    const bool sent = item && item->type() != RGraphicsMark::MarkCurve;
    if (m_graphicsMark)
        m_graphicsMark->removeMarkItem(item);
    if (!sent || m_window->isLocalSharer() || m_bProjector)
        return;
    RMarkInfo r;
    r.setOperateType(RMarkInfo::Revoke);
    r.setMarkNum(number);
    send(r);
}

void RShareMarkController::clearOwn()
{
    // A copy, so the loop does not depend on the list staying unchanged while items are removed.
    // One erasure goes out per sent mark, which leaves other people's marks in place as a
    // clear-all would not.
    const std::vector<int> order = m_ownOrder;
    for (int number : order) {
        QGraphicsItem *item = m_own[number];
        const bool sent = item && item->type() != RGraphicsMark::MarkCurve;
        // Made before the item goes: the erasure names its shape and place.
        const RMarkInfo erasure = sent ? erasureOf(item, number) : RMarkInfo();
        if (m_graphicsMark)
            m_graphicsMark->removeMarkItem(item);
        if (sent && !m_window->isLocalSharer() && !m_bProjector)
            send(erasure);
    }
    m_own.clear();
    m_ownOrder.clear();
}

void RShareMarkController::keepOthersWithinBounds(int sender)
{
    // Runs after each added mark, so a terminal is at most one over and a single drop is enough.
    if (m_othersOrder[sender].size() > kMaxMarksPerSender)
        dropOldestOf(sender);
    // Over the total, the terminal holding the most marks pays: with 3 marks of one and 5 of
    // another, the oldest of the 5 goes. A terminal that floods the canvas thus cannot push out
    // those who drew little.
    while (m_others.size() > kMaxOtherMarks) {
        auto most = m_othersOrder.begin();
        for (auto it = m_othersOrder.begin(); it != m_othersOrder.end(); ++it)
            if (it->second.size() > most->second.size())
                most = it;
        // With no list left to take from, the loop has to end, or it would never finish.
        if (most == m_othersOrder.end() || most->second.empty())
            return;
        dropOldestOf(most->first);
    }
}

// The sender is passed by value for a reason: the caller hands over the key of a map entry that
// forgetIfNoMarks may delete.
void RShareMarkController::dropOldestOf(int sender)
{
    const auto held = m_othersOrder.find(sender);
    if (held == m_othersOrder.end())
        return;
    std::vector<int> &order = held->second;
    if (order.empty()) {
        forgetIfNoMarks(sender);
        return;
    }
    const int number = order.front();
    order.erase(order.begin());
    const auto it = m_others.find(Key{sender, number});
    if (it != m_others.end()) {
        if (m_graphicsMark)
            m_graphicsMark->removeMarkItem(it->second);
        m_others.erase(it);
        // The first drop of a terminal is logged, then one line a thousand.
        const int dropped = ++m_othersDropped[sender];
        if (dropped == 1 || dropped % 1000 == 0)
            rtraceLog(2,
                      "PelmarkShareWindow::updateOtherMark: too many marks, the oldest of "
                      "terminal {0} removed ({1} so far)",
                      sender, dropped);
    }
    forgetIfNoMarks(sender);
}

// Keeps the order table free of empty lists, so terminals that no longer hold marks do not pile
// up. Callers must not use an iterator or reference to the list after this. The drop count goes
// too, so a later drop is logged as a first one again.
void RShareMarkController::forgetIfNoMarks(int sender)
{
    const auto it = m_othersOrder.find(sender);
    if (it == m_othersOrder.end() || !it->second.empty())
        return;
    m_othersOrder.erase(it);
    m_othersDropped.erase(sender);
}

void RShareMarkController::clearOthers()
{
    // Collected first, so the canvas removes them in one call instead of one by one. The user's
    // own marks stay.
    std::vector<QGraphicsItem *> items;
    items.reserve(m_others.size());
    for (const auto &entry : m_others)
        items.push_back(entry.second);
    if (m_graphicsMark)
        m_graphicsMark->removeMarkItems(items);
    m_others.clear();
    m_othersOrder.clear();
    m_othersDropped.clear();
}

QPen RShareMarkController::roundPenOf(const RMarkInfo &r) const
{
    // A burst of marks mostly shares one pen: it is made once and shared.
    const PenKey key{r.labelColor(), r.labelSize(), r.lineType() == RMarkInfo::Translucent};
    // Any difference in colour, size or transparency makes a new pen, which replaces the kept one.
    // The returned copy is cheap, as QPen shares its data.
    if (!m_roundPen || m_roundPenKey != key) {
        QColor colour = RMarkInfo::intToColor(r.labelColor());
        if (key.translucent)
            colour.setAlpha(kHighlighterAlpha);
        m_roundPen =
            QPen(QBrush(colour), r.labelSize(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        m_roundPenKey = key;
    }
    return *m_roundPen;
}

void RShareMarkController::scaleToCanvas(RMarkInfo &r) const
{
    const QSize local = canvasSize();
    // One line a mark at the detail level: a burst of marks would
    // otherwise wake the log writer for each.
    rtraceLog(1,
              "PelmarkShareWindow::screenDrawLabel:local:{0}x{1}, resolutionx:{2},resolutiony:{3}",
              local.width(), local.height(), r.resolutionX(), r.resolutionY());
    if (local.width() == r.resolutionX() && local.height() == r.resolutionY())
        return;
    // The resolution is above 0 here, because checkedPeerRecord refuses shapes without one. From
    // 1920x1080 to 960x540 the point (400, 300) becomes (200, 150). The record's resolution is not
    // updated, so a second call would scale again; the label size is not scaled.
    const double sx = double(local.width()) / r.resolutionX();
    const double sy = double(local.height()) / r.resolutionY();
    r.setLeftUpPointX(r.leftUpPointX() * sx);
    r.setLeftUpPointY(r.leftUpPointY() * sy);
    r.setRightDownPointX(r.rightDownPointX() * sx);
    r.setRightDownPointY(r.rightDownPointY() * sy);
}

// The item belongs to the caller until it is given to the canvas; an unknown shape gives null.
QGraphicsItem *RShareMarkController::itemOf(const RMarkInfo &r) const
{
    const QPointF a(r.leftUpPointX(), r.leftUpPointY());
    const QPointF b(r.rightDownPointX(), r.rightDownPointY());
    switch (r.labelType()) {
    case RMarkInfo::Arrow: {
        QColor colour = RMarkInfo::intToColor(r.labelColor());
        if (r.lineType() == RMarkInfo::Translucent)
            colour.setAlpha(kHighlighterAlpha);
        auto *item = new ZQGraphicsArrowItem(nullptr);
        // An arrow is a filled polygon with a thin outline. The record's size goes into the
        // polygon, not into the pen.
        item->setPen(QPen(QBrush(colour), 1, Qt::SolidLine));
        item->setBrush(QBrush(colour, Qt::SolidPattern));
        item->setPolygon(RGraphicsMark::createArrowPolygon(a, b, r.labelSize()));
        return item;
    }
    case RMarkInfo::Line: {
        auto *item = new ZQGraphicsLineItem(nullptr);
        item->setPen(roundPenOf(r));
        item->setLine(QLineF(a, b));
        return item;
    }
    case RMarkInfo::Rectangle: {
        // A rectangle dragged up and to the left has its corners swapped: (50, 50) to (10, 20)
        // becomes one at (10, 20), 40 wide and 30 high.
        auto *item = new QGraphicsRectItem(QRectF(a, b).normalized());
        item->setPen(roundPenOf(r));
        return item;
    }
    default:
        return nullptr;
    }
}

// The entry for everything other participants send. From the check on, only the returned copy is
// used, whose points are clamped to the sender's canvas.
void RShareMarkController::updateOtherMark(const RMarkInfo &received, int senderTermId)
{
    QString why;
    const std::optional<RMarkInfo> checked =
        RMarkInfo::checkedPeerRecord(received, senderTermId, &why);
    if (!checked) {
        rtraceLog(2, "PelmarkShareWindow::updateOtherMark: dropped a record of terminal {0}: {1}",
                  senderTermId, why.toStdString());
        return;
    }
    RMarkInfo r = *checked;
    const int sender = senderTermId;
    switch (r.operateType()) {
    case RMarkInfo::Add: {
        if (!m_bMarkAllowed) {
            rtraceLog(2,
                      "PelmarkShareWindow::updateOtherMark: annotation is not allowed, a mark of "
                      "terminal {0} dropped",
                      sender);
            return;
        }
        // The sender is part of the key, so two terminals may use the same number without
        // clashing.
        Key key{sender, r.markNum()};
        if (m_others.count(key)) {
            // The call server's indication carries no mark number, so every
            // mark of a terminal arrives as number 0: a number already held
            // is replaced by one of this screen's own (below 0, where our
            // viewers never number), and the mark is drawn and undone in its
            // turn. A drawer may still send a number below 0 itself: one
            // that terminal holds is skipped, or its mark would be lost
            // under the new one.
            // Past the lowest number the count starts again below 0: at
            // most a few thousand marks are held, and the numbers they hold
            // are skipped.
            do {
                // With the counter at 0, a second mark numbered 0 from one terminal is kept as -1
                // and a third as -2. At the lowest int the count goes back to -1, as subtracting
                // further would overflow.
                m_nLocalOtherNum =
                    m_nLocalOtherNum == std::numeric_limits<int>::min() ? -1 : m_nLocalOtherNum - 1;
                key.second = m_nLocalOtherNum;
            } while (m_others.count(key));
            rtraceLog(2,
                      "PelmarkShareWindow::updateOtherMark: mark {0} of terminal {1} again, kept "
                      "as {2}",
                      r.markNum(), sender, key.second);
        }
        // The canvas may not exist on a screen that has not annotated yet. It has to be made
        // before the scaling, which reads its size.
        if (!m_graphicsMark)
            initMarkControlBar(m_bChangeResolution);
        scaleToCanvas(r);
        QGraphicsItem *item = itemOf(r);
        if (!item || !m_graphicsMark) {
            // The canvas never took this item, so it is deleted here; null is fine.
            delete item;
            return;
        }
        item->setData(RGraphicsMark::KeyMarkNum, key.second);
        item->setData(RGraphicsMark::KeyOwner, RGraphicsMark::OtherMark);
        m_others.emplace(key, item);
        m_othersOrder[sender].push_back(key.second);
        m_graphicsMark->addItem(item);
        // After the mark is in the map, the list and the canvas, so the counts include it and any
        // dropped mark can be removed in full.
        keepOthersWithinBounds(sender);
        raiseAfterMarks();
        break;
    }
    case RMarkInfo::Revoke: {
        const auto held = m_othersOrder.find(sender);
        if (held == m_othersOrder.end() || held->second.empty())
            return;
        // The sender's latest mark by arrival here, whatever number the record names.
        // forgetIfNoMarks may delete the list, so the number is copied first and `held` is not
        // used again.
        const int number = held->second.back();
        held->second.pop_back();
        forgetIfNoMarks(sender);
        const auto it = m_others.find(Key{sender, number});
        if (it == m_others.end())
            return;
        if (m_graphicsMark)
            m_graphicsMark->removeMarkItem(it->second);
        m_others.erase(it);
        break;
    }
    case RMarkInfo::Erase: {
        int number = r.markNum();
        if (r.labelType() >= RMarkInfo::Arrow && r.labelType() <= RMarkInfo::Rectangle) {
            // Named by shape and place: the number may not have survived
            // the call server (all of a terminal's then arrive as one).
            scaleToCanvas(r);
            // No match drops the record instead of falling back on its number, which might name a
            // different mark.
            const std::optional<int> shaped = markShaped(sender, r);
            if (!shaped) {
                rtraceLog(2,
                          "PelmarkShareWindow::updateOtherMark: an erasure of terminal {0} names "
                          "no mark of its",
                          sender);
                return;
            }
            number = *shaped;
        }
        const auto it = m_others.find(Key{sender, number});
        if (it == m_others.end())
            return;
        std::vector<int> &order = m_othersOrder[sender];
        // The order list is a separate table from m_others, so `it` stays valid for the removal
        // below.
        order.erase(std::remove(order.begin(), order.end(), number), order.end());
        forgetIfNoMarks(sender);
        if (m_graphicsMark)
            m_graphicsMark->removeMarkItem(it->second);
        m_others.erase(it);
        break;
    }
    case RMarkInfo::ClearAll:
        // The window decides who may do this, since it wipes this user's own marks as well.
        // Nothing is sent on.
        if (!m_window->mayClearAll(sender)) {
            rtraceLog(2, "PelmarkShareWindow::updateOtherMark: terminal {0} may not clear all",
                      sender);
            return;
        }
        clearMark();
        break;
    default:
        break;
    }
}

} // namespace Zq::RDaveVOView
