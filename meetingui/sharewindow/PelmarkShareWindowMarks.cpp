// The share window's marks: the annotation controller works over this
// window (the shared screen, the bars, the way out to the presenter), and
// the presenters' annotation calls and the bars' annotation buttons reach it
// from here.
#include "meetingui/sharewindow/PelmarkShareWindow.h"

#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkAnnotation.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/corelib/RLog.h"

#include <QDebug>
#include <QGraphicsView>

namespace Zq::RDaveVOView {

namespace {

QRect rectOf(const rudvane::RtcRect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

int low32(std::uint64_t id)
{
    return static_cast<int>(static_cast<std::uint32_t>(id));
}

} // namespace

// ---- the presenters' calls -----------------------------------------------------------

void PelmarkShareWindow::beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                                   int markType)
{
    m_markUserId = userId;
    // Over another participant's share: our own projection is over.
    setIsProject(false, false);
    m_marks->beginMark(rectOf(rect), userId, markType);
}

void PelmarkShareWindow::updateMarkRect(const rudvane::RtcRect &rect, bool stop)
{
    m_marks->updateMarkRect(rectOf(rect), stop);
}

void PelmarkShareWindow::updateOtherMark(const rudvane::RAnnotationInfo &info)
{
    // The facade's user id is the terminal the call server heard the record
    // from, whatever the drawer wrote into it (the server stamps it): that
    // terminal is the sender the controller checks and keys the mark by.
    const int sender = info.userId;
    m_marks->updateOtherMark(fromAnnotationInfo(info), sender);
}

void PelmarkShareWindow::onStopMarkClicked()
{
    m_marks->onStopMarkClicked();
}

void PelmarkShareWindow::hideShareMarkControl(bool hide)
{
    if (m_shareBar)
        m_shareBar->moreWidget()->setHidePermissionEntries(hide);
}

void PelmarkShareWindow::shareStopMark(bool withdrawn)
{
    m_marks->shareStopMark(withdrawn);
    // Withdrawn, the others' marks no longer reach this screen.
    m_marks->setMarkAllowed(!withdrawn);
}

void PelmarkShareWindow::closeMark()
{
    m_marks->closeMark();
}

void PelmarkShareWindow::stopWatchMark()
{
    m_marks->stopWatchMark();
}

void PelmarkShareWindow::startMark()
{
    m_marks->setChangeResolution(m_bChangeResolution);
    m_bChangeResolution = false;
    m_marks->startMark();
}

// ---- what the marks ask of the window ------------------------------------------------

void PelmarkShareWindow::sendMarkInfo(const RMarkInfo &record)
{
    signal_sendMarkInfo(toAnnotationInfo(record));
}

int PelmarkShareWindow::localTermId() const
{
    const std::uint64_t own = m_context.localUserId();
    return low32(own != 0 ? own : m_markUserId);
}

bool PelmarkShareWindow::isLocalSharer() const
{
    return m_bProjector || (m_shareUserId != 0 && low32(m_shareUserId) == localTermId());
}

bool PelmarkShareWindow::mayClearAll(int termId) const
{
    // Mark records name their senders by positive 32-bit ids.
    return termId > 0 && mayClearAll(static_cast<std::uint64_t>(termId));
}

std::optional<std::pair<int, int>> PelmarkShareWindow::shareBarTopAndHeight() const
{
    if (!m_shareBar)
        return std::nullopt;
    return std::make_pair(m_shareBar->y(), m_shareBar->controlBarHeight());
}

void PelmarkShareWindow::excludeWindow(WId window, bool exclude)
{
    if (exclude)
        addExcludedWindow(window);
    else
        removeExcludedWindow(window);
}

void PelmarkShareWindow::raiseBars()
{
    if (!m_shareBar)
        return;
    // The bar's pieces are windows of their own; the bar itself stays
    // unmapped. The menus open over the control bar, the count-down beside
    // it.
    for (QWidget *piece : {static_cast<QWidget *>(m_shareBar->controlToolbar()),
                           static_cast<QWidget *>(m_shareBar->topBar()),
                           static_cast<QWidget *>(m_shareBar->moreWidget()),
                           static_cast<QWidget *>(m_shareBar->inviteBarWidget()),
                           static_cast<QWidget *>(m_countdown)})
        if (piece && piece->isVisible())
            piece->raise();
    signal_raisewgt();
}

// ---- the shared picture's size -------------------------------------------------------

void PelmarkShareWindow::slot_markRectChanged(int width, int heigh)
{
    // The log writer is called before the lock is taken: the lock guards
    // the two sizes only.
    rtraceLog(2, "PelmarkShareWindow::slot_markRectChanged::share_rect:{0},{1}", width, heigh);
    Zq::RMutexLocker lock(m_shareSizeMutex);
    m_nShareWidth = width;
    m_nShareHeight = heigh;
}

QSize PelmarkShareWindow::shareRectSize() const
{
    Zq::RMutexLocker lock(m_shareSizeMutex);
    return QSize(m_nShareWidth, m_nShareHeight);
}

// ---- the bars' annotation entries ----------------------------------------------------

void PelmarkShareWindow::onMarkButton()
{
    // Only over a running share of our own: a press that reaches the bar
    // after the share (or the meeting) ended would open the canvas over a
    // desktop nobody shares.
    if (!m_shareBar || !m_bProjector)
        return;
    qDebug() << "PelmarkShareWindow::slot_onCtrlBarClicked type:eButton_Mark: y:"
             << m_shareBar->y();
    if (PelmarkShareMarkControlBar *bar = m_marks->markContrlToolBar())
        bar->setMode(0);
    startMark();
    raiseBars();
    if (PelmarkShareMarkControlBar *bar = m_marks->markContrlToolBar())
        bar->setSelectedItem(PelmarkShareMarkControlBar::eButton_PenMark);
    if (PelmarkShareMarkControlWidget *control = m_marks->markControlWidget())
        control->raiseToolBar();
}

void PelmarkShareWindow::slot_showWhiteBoard()
{
    if (!m_shareBar || !m_bProjector)
        return;
    setChangeMeetSkin();
    qDebug() << "PelmarkShareWindow::showWhiteBoard()";
    startMark();
    raiseBars();
    if (PelmarkShareMarkControlBar *bar = m_marks->markContrlToolBar()) {
        bar->setMode(3);
        bar->setSelectedItem(0);
    }
    if (PelmarkShareMarkControlWidget *control = m_marks->markControlWidget())
        control->raiseToolBar();
}

// ---- the share's end -----------------------------------------------------------------

void PelmarkShareWindow::hideMarkWindows()
{
    if (RGraphicsMark *canvas = m_marks->graphicsMark()) {
        canvas->view()->hide();
        if (canvas->isMarking()) {
            canvas->setMarking(false, RGraphicsMark::MarkNone);
            canvas->stopMark(true);
        }
        canvas->hide();
    }
    if (PelmarkShareMarkControlWidget *control = m_marks->markControlWidget()) {
        control->hideAll();
        if (PelmarkShareMarkControlBar *bar = m_marks->markContrlToolBar())
            bar->setSelectedItem(PelmarkShareMarkControlBar::eButton_PenMark);
    }
}

void PelmarkShareWindow::endShareMarks()
{
    // A running annotation ends as by its stop button; drawing or not,
    // nothing of the share's marks outlives it.
    RGraphicsMark *canvas = m_marks->graphicsMark();
    if (m_marks->getMarkState() || (canvas && (canvas->isVisible() || canvas->isMarking())))
        m_marks->slot_onMarkCtrlButtonClicked(RShareMarkController::Stop);
    m_marks->clearMark();
    hideMarkWindows();
}

std::optional<QRect> PelmarkShareWindow::sharedWindowRect() const
{
    if (m_shareType != "ShareApp" || m_appRect.isEmpty())
        return std::nullopt;
    return m_appRect;
}

} // namespace Zq::RDaveVOView
