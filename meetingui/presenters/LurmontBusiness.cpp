/*
 * Turns what the user does in the layout window into layouts sent to the room's layout manager,
 * and turns the room's reports back into what the window, the share area and the top bar show.
 * init wires both directions; afterwards the work is done in signal handlers, which mostly read
 * the current layout, edit a copy and pass it through applyLayout. The edited layout, one copy for
 * each of the two displays, and the two flags telling which display is chosen are shared by nearly
 * all handlers, so a handler that changes the target display must set the flags before it applies
 * anything. The layout manager, the room control and the views may each be absent, and the
 * handlers check for them before use.
 */
#include "meetingui/presenters/LurmontBusiness.h"

#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QGuiApplication>

#include <cmath>

namespace Zq::RDaveVOPresenter {

namespace {

// The library reports the speaker layout as 100 as well as 104.
int speakerAs104(int type)
{
    // The other types pass unchanged: 100 and 104 both give 104, 5 gives 5. Types read from the
    // library go through here before they are stored or compared.
    return type == 100 ? 104 : type;
}

} // namespace

LurmontBusiness::LurmontBusiness(RILayoutView *view, QObject *parent)
    : RBusinessBase(parent)
    , m_layoutView(view)
{
    // The scale is read from the screen only where there is one.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_displayRatio = Wendrill::displayRadio();
}

LurmontBusiness::~LurmontBusiness() = default;

// Without a param nothing is connected and the object stays idle. The view and the layout manager
// have to be settled before the later blocks, which connect the view's signals and hand it the
// list of layouts.
void LurmontBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(param);
    if (!m_param)
        return;
    // Made by name it has no view yet: it takes the engine's layout window.
    if (!m_layoutView)
        m_layoutView = m_param->layoutView;
    if (m_param->rtcRoot)
        m_layoutMgr = m_param->rtcRoot->getLayoutMgr();
    if (RRtcRoomCallBack *room = m_param->roomCallBack) {
        // As the adapter delivers the reports, in their order: a queued hop
        // per member (a posted event and a wake of the GUI thread each) was a
        // large part of a large room's joins, most of them to a layout
        // dialog that is not open.
        connect(room, &RRtcRoomCallBack::signal_UserJoinConfirm, this,
                [this](RFacadeUserInfo user) { slot_updateTerm(user.userId, user.name); });
        connect(room, &RRtcRoomCallBack::signal_UserLeaveConfirm, this,
                &LurmontBusiness::slot_removeTerm);
        connect(room, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                [this](RFacadeResult result) { slot_roomLeaveConfirm(result.bSuccess); });
        connect(room, &RRtcRoomCallBack::signal_RoomEndConfirm, this,
                [this](RFacadeResult result) { slot_roomEndConfirm(result.bSuccess); });
        connect(
            room, &RRtcRoomCallBack::signal_RoomStateConfirm, this,
            [this](RFacadeResult result, int state) { onRoomState(result.bSuccess, state); },
            Qt::QueuedConnection);
        // A rename reaches the open layout dialog's member list; the local
        // user's move to the waiting area takes the share area away.
        connect(room, &RRtcRoomCallBack::signal_ParticipantEvent, this,
                [this](const RParticipantEvent &event) {
                    if (event.kind == RParticipantEvent::Rename)
                        slot_UserChangeNameConfirm(event.userId, event.text);
                    else if (event.kind == RParticipantEvent::WaitAreaJoin)
                        onUserJoinWaitArea(event.userId);
                });
    }
    connectShareAdapter();
    // The handlers capture this as a plain pointer, so none of these connections may outlive the
    // object. They are gathered in m_connections, as these signals are not tied to a QObject the
    // way the room's are.
    if (RILayoutView *view = m_layoutView) {
        m_connections.emplace_back(
            view->signal_layoutClicked.connect([this] { openLayoutDialog(); }));
        m_connections.emplace_back(view->signal_layoutChanged.connect(
            [this](int type, const rudvane::RCurrentLayoutInfo &layout) {
                onLayoutTypeChanged(type, layout);
            }));
        m_connections.emplace_back(view->signal_participantLayout.connect(
            [this](int rectId, int type) { onParticipantRectChosen(rectId, type); }));
        m_connections.emplace_back(view->signal_selectItem.connect(
            [this](int userId, int videoId, const std::string &nickname, int rectType,
                   int contentType) {
                onParticipantChosen(userId, videoId, nickname, rectType, contentType);
            }));
        m_connections.emplace_back(view->signal_cancleLayoutChange.connect(
            [this](int rectType) { onLayoutChangeCancelled(rectType); }));
        m_connections.emplace_back(
            view->signal_filteClicked.connect([this](int value) { onFilterClicked(value); }));
        // This signal asks a question: the view passes a reference and reads it after the signal
        // returns, so the handler has to fill it in directly and cannot be queued. With no room
        // control the view's own value stays as it was. The other signal_get handlers below work
        // the same way.
        m_connections.emplace_back(
            view->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &info) {
                if (rudvane::RRoomControlMgr *room = m_param->roomControlMgr) {
                    room->getRoomInfo(info);
                    info.isWaitArea = room->getEnableWaitArea();
                }
            }));
        m_connections.emplace_back(
            view->signal_getRoomDetailInfo.connect([this](rudvane::RRoomDetailInfo &detail) {
                if (m_param->roomControlMgr)
                    m_param->roomControlMgr->getRoomDetailInfo(detail);
            }));
        m_connections.emplace_back(view->signal_getIsChair.connect([this](bool &chair) {
            if (m_param->roomControlMgr)
                chair = m_param->roomControlMgr->getIsChair();
        }));
        m_connections.emplace_back(
            view->signal_sysClicked.connect([this] { onSecondDisplayChosen(); }));
        // The main-screen presenter's share of the layout view: it is not
        // handed the view, so its three answers are given here.
        m_connections.emplace_back(view->signal_getRollCallState.connect([this](bool &rollCall) {
            if (m_param->roomControlMgr)
                rollCall = m_param->roomControlMgr->getIsRollCallIng();
        }));
        m_connections.emplace_back(view->signal_viewContentChanged.connect([this] {
            // Control of a far-end camera ends when what is shown changes.
            if (m_param->mainWindowView)
                m_param->mainWindowView->showCtrPTZAbnormalTip(5, 0);
        }));
        m_connections.emplace_back(view->signal_showReconnectWidget.connect([this] {
            if (m_param->mainWindowView)
                m_param->mainWindowView->showReconnectWidget();
        }));
        m_connections.emplace_back(
            view->signal_hostClicked.connect([this] { onHostDisplayChosen(); }));
    }
    m_mainWindowView = m_param->mainWindowView;
    if (m_mainWindowView)
        m_connections.emplace_back(m_mainWindowView->signal_changeLayoutModel.connect(
            [this](bool speaker) { onMainWindowLayoutPreview(speaker); }));
    if (m_layoutView && m_layoutMgr) {
        std::vector<rudvane::RRtcLayoutInfo> layouts;
        m_layoutMgr->getAllLayouts(layouts);
        if (layouts.empty()) {
            // The library lists layouts only for the screens of a
            // multi-display room: elsewhere the offered layouts are the
            // fixed ones, asked at the change page's miniature size.
            for (int type : {0, 104, 1, 2, 3, 4, 1001, 6, 7, 8, 9, 10, 30, 13, 16}) {
                // The ratio goes in by pointer, so a new local on each turn keeps one call from
                // changing what the next one asks. 94 / 460 is about 0.204. A type the library
                // refuses, or answers without cells, is left out of the offer.
                float miniature = 94.0f / 460.0f;
                rudvane::RRtcLayoutInfo layout;
                if (m_layoutMgr->getFixLayout(type, &miniature, layout).bSuccess &&
                    !layout.rects.empty()) {
                    layout.layoutStyle = type;
                    layouts.push_back(layout);
                }
            }
        }
        // Only the whole-number positions and sizes are scaled, and the cast cuts off the
        // fraction: at a ratio of 1.5 an x of 101 becomes 151. This applies to both sources, the
        // library's own list and the fixed layouts collected above.
        for (rudvane::RRtcLayoutInfo &layout : layouts)
            for (rudvane::RRtcLayoutRect &rect : layout.rects) {
                rect.x = static_cast<int>(rect.x * m_displayRatio);
                rect.y = static_cast<int>(rect.y * m_displayRatio);
                rect.width = static_cast<int>(rect.width * m_displayRatio);
                rect.height = static_cast<int>(rect.height * m_displayRatio);
            }
        m_layoutView->setAllLayouts(layouts);
    }
}

// A named key such as "1,2" returns the library's answer as it is, even when that is empty, and so
// includes a display that is not shown. An empty key asks for the current display and has the
// fallback below. Callers must expect an empty list, which is also the answer without a layout
// manager.
std::list<rudvane::RCurrentLayoutInfo> LurmontBusiness::currentLayouts(const std::string &key)
{
    std::list<rudvane::RCurrentLayoutInfo> layouts;
    if (!m_layoutMgr)
        return layouts;
    m_layoutMgr->getCurrentLayout(key, layouts);
    if (!key.empty() || !layouts.empty())
        return layouts;
    // A library that answers only for named displays: the current one is
    // the display shown of the two.
    std::list<rudvane::RCurrentLayoutInfo> both;
    m_layoutMgr->getCurrentLayout("1,2", both);
    for (const rudvane::RCurrentLayoutInfo &layout : both)
        if (layout.isCurrentDisplay)
            layouts.push_back(layout);
    return layouts;
}

// The ratio is copied because the library takes a pointer to it; m_displayRatio itself must not
// change. Without a layout manager the result is a layout as constructed, not an error.
rudvane::RRtcLayoutInfo LurmontBusiness::fixLayout(int type)
{
    rudvane::RRtcLayoutInfo layout;
    float ratio = m_displayRatio;
    if (m_layoutMgr)
        m_layoutMgr->getFixLayout(type, &ratio, layout);
    return layout;
}

// Both numbers of the speaker layout are accepted, so callers may pass a type straight from the
// library without speakerAs104.
void LurmontBusiness::showTopBarState(int type)
{
    if (m_mainWindowView)
        m_mainWindowView->updateLocalStyleState(type == 104 || type == 100
                                                    ? zqview::eMainTopBar_FirstOn
                                                    : zqview::eMainTopBar_SecondOn);
}

bool LurmontBusiness::isChair() const
{
    return m_param && m_param->roomControlMgr && m_param->roomControlMgr->getIsChair();
}

// Without a room control this gives the mode a new RRoomDetailInfo starts with. The callers tell
// two values apart: 1, where the chair's layout rules, and 0.
int LurmontBusiness::roomMode() const
{
    rudvane::RRoomDetailInfo detail;
    if (m_param && m_param->roomControlMgr)
        m_param->roomControlMgr->getRoomDetailInfo(detail);
    return detail.roomMode;
}

int LurmontBusiness::localUserId() const
{
    return m_param && m_param->roomControlMgr
               ? m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4))
               : 0;
}

bool LurmontBusiness::layoutWidgetVisible() const
{
    return m_layoutView && m_layoutView->isLayoutWidgetVisible();
}

// The one place where a layout is sent to the room. It takes the layout by value, because it
// rewrites the type and the target and because callers pass in the very members it stores to. For
// example, type 1001 with the first display chosen is sent as layoutType 5 with toSet "1", and
// m_layoutType becomes 5.
void LurmontBusiness::applyLayout(int type, rudvane::RCurrentLayoutInfo layout)
{
    if (type == 1001)
        type = 5;
    type = speakerAs104(type);
    layout.displayId = 1;
    layout.layoutType = type;
    m_layoutType = type;
    if (m_secondSelected) {
        layout.toSet = "2";
        m_secondLayout = layout;
    } else if (m_firstSelected) {
        layout.toSet = "1";
        m_firstLayout = layout;
    } else {
        // With no display chosen both copies follow the same layout. They are stored before toSet
        // is written, so they keep the target the layout came with, while the one sent is
        // addressed to "1".
        m_secondLayout = layout;
        m_firstLayout = layout;
        layout.toSet = "1";
    }
    rtraceLog(2, "LurmontBusiness::applyLayout layoutType {0} toSet {1}", type, layout.toSet);
    if (m_layoutMgr)
        m_layoutMgr->setCurrentLayout(layout);
}

// Takes in layouts the room reports, without sending anything back. If several entries count as
// currently shown, the last one ends up as the edited layout.
void LurmontBusiness::refreshLayouts(const std::list<rudvane::RCurrentLayoutInfo> &layouts)
{
    for (const rudvane::RCurrentLayoutInfo &shown : layouts) {
        const int type = speakerAs104(shown.layoutType);
        if (shown.toSet == "1")
            m_firstLayout = shown;
        else if (shown.toSet == "2")
            m_secondLayout = shown;
        // The copies for displays "1" and "2" are already stored at this point, so a display that
        // is not shown still has its copy kept up to date. It just must not replace the edited
        // layout or redraw the window.
        if (shown.toSet == "3" || !shown.isCurrentDisplay)
            continue;
        m_editLayout = shown;
        m_layoutType = type;
        rudvane::RRtcLayoutInfo fixed = fixLayout(type);
        // The fixed layout gives the places of the cells, the reported one what kind of content
        // each holds. They are joined by rectId; a cell the report does not mention keeps the type
        // the library gave it.
        for (rudvane::RRtcLayoutRect &rect : fixed.rects)
            for (const rudvane::RCurrentLayoutRect &taken : shown.rectList)
                if (taken.rectId == rect.rectId)
                    rect.rectType = taken.rectType;
        // Each cell named by whom the tiles show there, as the window's
        // opening names them: after a change of layout the preview read
        // "Polling" in every cell.
        if (layoutWidgetVisible())
            m_layoutView->updateLayout(namedForPreview(m_editLayout), fixed);
        // In chair mode only the chair's layout changes the local top bar.
        if (roomMode() != 1 || isChair())
            showTopBarState(shown.layoutType);
    }
}

// In mode 1 the chair reads both displays by name, while anyone else reads nothing, as the layout
// is not theirs. In mode 0 everybody reads the current display. Any other mode leaves the window
// as it is.
void LurmontBusiness::onLayoutChanged()
{
    if (!m_layoutView)
        return;
    const int mode = roomMode();
    if (isChair()) {
        if (mode == 1)
            refreshLayouts(currentLayouts("1,2"));
        else if (mode == 0)
            refreshLayouts(currentLayouts(std::string()));
    } else if (mode == 0) {
        refreshLayouts(currentLayouts(std::string()));
    }
}

// The connection ends by itself when either object is destroyed. Call it once for each render
// object: a second call would connect again, and each change of layout would then be handled
// twice.
void LurmontBusiness::followLayoutsOf(RRenderBusiness *render)
{
    if (render)
        connect(render, &RRenderBusiness::layoutOptionsApplied, this,
                &LurmontBusiness::onLayoutChanged);
}

// Only another user's report with state 0 or 1 leads to a new reading. Unlike onLayoutChanged this
// does not look at the room's mode, which is why refreshLayouts checks for the chair itself before
// it touches the top bar.
void LurmontBusiness::onOtherShareState(int userId, int state)
{
    if (userId == localUserId() || (state != 0 && state != 1))
        return;
    refreshLayouts(currentLayouts(std::string()));
}

// States 1 and 2 show the share area and any other state takes it away. If the room cannot name
// the user, the area is still updated, with an empty name.
void LurmontBusiness::slot_updateShareState(int userId, int state)
{
    if (!m_layoutView)
        return;
    rudvane::RUserInfo user;
    if (m_param && m_param->roomControlMgr)
        m_param->roomControlMgr->getUserInfo(user, userId);
    m_layoutView->updateShareArea(state == 1 || state == 2, user.userName);
}

void LurmontBusiness::onRoomState(bool success, int roomState)
{
    if (success && roomState == 5 && m_layoutView)
        m_layoutView->updateShareArea(false, std::string());
}

void LurmontBusiness::onUserJoinWaitArea(int userId)
{
    // The id the meeting was entered with: in the waiting area the room no
    // longer names its own terminal.
    const auto entered = static_cast<std::int64_t>(RDaveVOMeetingData::instance()->userId());
    // The test for 0 keeps a report without a user from matching when no entered id has been set.
    // The chair keeps the share area.
    if (userId != 0 && static_cast<std::int64_t>(userId) == entered && !isChair() && m_layoutView)
        m_layoutView->updateShareArea(false, std::string());
}

// While the dialog is closed the join can be dropped, because onParticipantRectChosen fetches the
// whole user list again before it offers anyone.
void LurmontBusiness::slot_updateTerm(qint64 userId, const std::string &name)
{
    if (!layoutWidgetVisible())
        return;
    rudvane::RUserInfo user;
    user.userId = static_cast<int>(userId);
    user.userName = name;
    user.isOnLine = true;
    if (m_param && m_param->roomControlMgr) {
        rudvane::RUserInfo known;
        // The room's fuller record replaces the one built from the signal only when it carries the
        // same id; otherwise the joined user could be listed under someone else's data.
        if (m_param->roomControlMgr->getUserInfo(known, static_cast<int>(userId)).bSuccess &&
            known.userId == user.userId)
            user = known;
    }
    m_layoutView->updateTerm(user);
}

void LurmontBusiness::slot_UserChangeNameConfirm(int userId, const std::string &userName)
{
    if (layoutWidgetVisible())
        m_layoutView->changeTermName(userId, userName);
}

// The edited layout is corrected even when the dialog is closed, since a cell bound to the user
// who left may still be part of what the room displays.
void LurmontBusiness::slot_removeTerm(qint64 userId)
{
    if (layoutWidgetVisible())
        m_layoutView->removeTerm(static_cast<int>(userId));
    bool cleared = false;
    for (rudvane::RCurrentLayoutRect &rect : m_editLayout.rectList) {
        if (rect.terSuid != userId)
            continue;
        // A cell of type 2 keeps its type and loses only the name. Other cells fall back to the
        // view's default type, or keep their own when there is no view.
        if (rect.rectType != 2)
            rect.rectType = m_layoutView ? m_layoutView->getDefaultType() : rect.rectType;
        // A single space, not an empty string: namedForPreview fills in empty names, and would put
        // a name back into this cell.
        rect.nickName = " ";
        cleared = true;
    }
    if (!m_firstSelected && !m_secondSelected) {
        m_secondLayout = m_editLayout;
        m_firstLayout = m_editLayout;
    } else if (m_firstSelected) {
        m_firstLayout = m_editLayout;
    } else {
        m_secondLayout = m_editLayout;
    }
    if (layoutWidgetVisible())
        m_layoutView->setCurrentLayout(namedForPreview(m_editLayout), true);
    // Sent only if the user held a cell. In a large room most departures touch no cell, and each
    // would otherwise set the room's layout again.
    if (cleared)
        applyLayout(m_layoutType, m_editLayout);
}

void LurmontBusiness::slot_roomLeaveConfirm(bool success)
{
    if (!success || !m_layoutView)
        return;
    m_layoutView->updateShareArea(false, std::string());
    m_layoutView->hideLayoutWidget();
}

void LurmontBusiness::slot_roomEndConfirm(bool success)
{
    if (success && m_layoutView)
        m_layoutView->hideLayoutWidget();
}

// Works on a copy, so the names filled in here go to the preview while the layout passed in stays
// as it was. Without the param, the layout source or the room control the copy is returned with no
// names added.
rudvane::RCurrentLayoutInfo
LurmontBusiness::namedForPreview(const rudvane::RCurrentLayoutInfo &layout) const
{
    rudvane::RCurrentLayoutInfo named = layout;
    if (!m_param || !m_param->layoutSource || !m_param->roomControlMgr)
        return named;
    // The main screen's cells, as the tiles show them.
    const std::vector<RMeetingRect> shown = m_param->layoutSource->modeRects(10001);
    // The library numbers the cells it shows its own way (from 0), a fixed
    // layout its cells from 1 or from 0: where the layout places a cell
    // tells which tile it is, its number only where it has no place.
    rudvane::RRtcLayoutInfo fixed;
    if (m_layoutMgr) {
        float ratio = m_displayRatio;
        m_layoutMgr->getFixLayout(speakerAs104(layout.layoutType), &ratio, fixed);
    }
    // Decides by the centre of the placed cell. A cell at fx 0.5, fy 0 with width and height 0.5
    // has its centre at (0.75, 0.25), which lies in a tile covering x 0.5 to 1 and y 0 to 0.5,
    // whatever that tile's number is. The far edges are excluded, so a centre on a border shared
    // by two tiles belongs to just one of them. Numbers are compared only if the fixed layout has
    // no cell of that id with a size.
    const auto showsCell = [&](const RMeetingRect &cell, int rectId) {
        for (const rudvane::RRtcLayoutRect &placed : fixed.rects) {
            if (placed.rectId != rectId || placed.fwidth <= 0 || placed.fheight <= 0)
                continue;
            const double cx = placed.fx + placed.fwidth / 2;
            const double cy = placed.fy + placed.fheight / 2;
            const RRectF &f = cell.rect.rectF;
            return cx >= f.x && cx < f.x + f.width && cy >= f.y && cy < f.y + f.height;
        }
        return cell.rectId == rectId;
    };
    for (rudvane::RCurrentLayoutRect &rect : named.rectList) {
        // A name already present wins, including the single space that marks an emptied cell.
        if (!rect.nickName.empty() || rect.contentType == 3)
            continue;
        for (const RMeetingRect &cell : shown) {
            if (!showsCell(cell, rect.rectId) || cell.userId <= 0)
                continue;
            rudvane::RUserInfo user;
            if (m_param->roomControlMgr->getUserInfo(user, static_cast<int>(cell.userId))
                    .bSuccess &&
                !user.userName.empty()) {
                rect.nickName = user.userName;
                rect.terSuid = static_cast<int>(cell.userId);
            } else if (!cell.userName.empty()) {
                // One the room's list does not hold (the user himself): the
                // name his tile shows.
                rect.nickName = cell.userName;
                rect.terSuid = static_cast<int>(cell.userId);
            }
            // The first tile with a user that matches the cell settles it, even if no name was
            // found for that user; later tiles are not tried.
            break;
        }
    }
    return named;
}

// Sets the display flags from the room's state each time the dialog opens, so that the applyLayout
// calls that follow go to the right display. The last of the current layouts is the one edited.
void LurmontBusiness::openLayoutDialog()
{
    if (m_layoutMgr)
        m_layoutMgr->getMeetLayouts(m_meetLayouts);
    m_layouts = currentLayouts(std::string());
    // No current layout: the type is taken as 0 (automatic) and the edited
    // layout stays as it was.
    int type = 0;
    if (!m_layouts.empty()) {
        m_editLayout = m_layouts.back();
        type = speakerAs104(m_editLayout.layoutType);
    }
    if (m_meetLayouts == 1) {
        // With no display chosen yet, both copies start from the edited layout. On later openings
        // only the copy of the reported display is replaced below, and the other keeps what was
        // last known of it.
        if (!m_firstSelected && !m_secondSelected) {
            m_secondLayout = m_editLayout;
            m_firstLayout = m_editLayout;
        }
        if (m_editLayout.toSet == "2") {
            m_secondSelected = true;
            m_firstSelected = false;
            if (m_layoutView)
                m_layoutView->setSyncLayoutActive(true);
            m_secondLayout = m_editLayout;
        } else {
            m_secondSelected = false;
            m_firstSelected = true;
            if (m_layoutView)
                m_layoutView->setHostLayoutActive(true);
            m_firstLayout = m_editLayout;
        }
        if (m_layoutView)
            m_layoutView->refreshLayoutOptionTab();
    } else {
        // With both flags cleared, applyLayout treats the displays as one and stores each change
        // in both copies.
        m_secondSelected = false;
        m_firstSelected = false;
        if (m_layoutView)
            m_layoutView->resetLayoutActive();
        m_secondLayout = m_editLayout;
        m_firstLayout = m_editLayout;
    }
    rudvane::RRtcLayoutInfo fixed = fixLayout(type);
    if (!m_layoutView)
        return;
    m_layoutView->setFixLayout(fixed);
    m_layoutView->setCurrentLayout(namedForPreview(m_editLayout), false);
    m_layoutView->setLayoutEnabled(true);
    bool filter = false;
    if (m_layoutMgr)
        m_layoutMgr->getLayoutFilter(filter);
    m_layoutView->showLayoutWidget(filter);
}

// applyLayout changes only its own copy of the type. For 1001 the room is sent 5, while the cells
// are still asked for under 1001, the number used in init's list of fixed layouts.
void LurmontBusiness::onLayoutTypeChanged(int type, const rudvane::RCurrentLayoutInfo &layout)
{
    applyLayout(type, layout);
    rudvane::RRtcLayoutInfo fixed = fixLayout(type);
    if (m_layoutView)
        m_layoutView->setFixLayout(fixed);
    showTopBarState(type);
}

// First half of binding a participant to a cell: it remembers the cell and the type, which
// onParticipantChosen uses once the user picks somebody. The automatic layout, type 0, offers no
// cell to choose. Users and polls are read anew each time.
void LurmontBusiness::onParticipantRectChosen(int rectId, int type)
{
    if (type == 0)
        return;
    m_layoutType = type == 1001 ? 5 : type;
    m_selectedRectId = rectId;
    std::vector<rudvane::RPollInfo> polls;
    if (m_layoutMgr)
        m_layoutMgr->getPollList(polls);
    std::list<rudvane::RUserInfo> users;
    if (m_param && m_param->roomControlMgr)
        m_param->roomControlMgr->getUserList(users, rudvane::eRUserListType(0));
    if (m_layoutView)
        m_layoutView->showParticipantLayout(users, polls);
}

// Puts the chosen participant into the remembered cell and deals with the cell that showed the
// same thing before. Say cell 1 is selected and user 9001 is already shown in cell 2: the target
// is cell 1 and the source cell 2. Cell 1 takes 9001, and cell 2 then either takes what cell 1 had
// or is emptied.
void LurmontBusiness::onParticipantChosen(int userId, int videoId, const std::string &nickname,
                                          int rectType, int contentType)
{
    m_layouts = currentLayouts(std::string());
    if (m_layouts.empty()) {
        // Nothing shown to bind the choice to: sending a layout without
        // rectangles would empty the display.
        rtraceLog(2, "LurmontBusiness::onParticipantChosen no current layout");
        return;
    }
    m_editLayout = m_layouts.back();
    auto &rects = m_editLayout.rectList;

    auto source = rects.end();
    // Types 3 and 6 have no source looked up, so choosing one of them leaves other cells of the
    // same type alone.
    if (rectType != 3 && rectType != 6)
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            const bool same = it->terSuid == userId && it->videoId == videoId &&
                              it->rectType == rectType && it->contentType == contentType;
            // A share is matched by type and content alone, whoever sends it, and a cell of type 2
            // matches any other choice of type 2. Neither needs the same user or video id, so the
            // earlier cell is found and does not go on showing it twice.
            const bool share = contentType == 3 && it->rectType == rectType && it->contentType == 3;
            const bool speaker = rectType == 2 && it->rectType == 2;
            if (same || share || speaker) {
                source = it;
                break;
            }
        }

    auto target = rects.end();
    if (m_selectedRectId != -1)
        for (auto it = rects.begin(); it != rects.end(); ++it)
            if (it->rectId == m_selectedRectId) {
                target = it;
                break;
            }
    rudvane::RCurrentLayoutRect previous;
    if (target != rects.end()) {
        // Has to be saved before the target is overwritten: the source may be given these values
        // further down.
        previous = *target;
        target->rectType = rectType;
        target->termId = 0;
        target->videoId = videoId;
        target->contentType = contentType;
        target->nickName = nickname;
        target->terSuid = userId;
    }

    // The choice was already in the selected cell. It must end here, since the steps below would
    // treat that cell as the old place and overwrite what was just written.
    if (source != rects.end() && source == target) {
        applyLayout(m_layoutType, m_editLayout);
        if (m_layoutView)
            m_layoutView->setCurrentLayout(m_editLayout, false);
        m_selectedRectId = -1;
        return;
    }
    if (source != rects.end()) {
        if (previous.rectType != 3 && previous.rectType != 6 && !previous.pollIds.empty()) {
            // The two rectangles swap what they show.
            source->rectType = previous.rectType;
            source->termId = previous.termId;
            source->videoId = previous.videoId;
            source->nickName = previous.nickName;
            source->contentType = previous.contentType;
            source->terSuid = previous.terSuid;
        } else {
            // Nothing to swap in, so the old cell is emptied and goes back to the default type.
            // The name is a space for the same reason as in slot_removeTerm.
            source->rectType = m_layoutView ? m_layoutView->getDefaultType() : previous.rectType;
            source->termId = 0;
            source->videoId = -1;
            source->nickName = " ";
            source->contentType = 0;
            source->terSuid = 0;
            if (target != rects.end())
                target->pollIds.clear();
        }
    }
    if (m_layoutView)
        m_layoutView->notifyViewContentChanged();
    applyLayout(m_layoutType, m_editLayout);
    if (m_layoutView)
        m_layoutView->setCurrentLayout(m_editLayout, false);
}

// Gives every cell of the current layout one type and drops what was bound to those that change;
// cells already of that type keep their binding. It applies the type the room reports, not
// m_layoutType, which may hold a choice not carried out.
void LurmontBusiness::onLayoutChangeCancelled(int rectType)
{
    m_layouts = currentLayouts(std::string());
    if (m_layouts.empty())
        return;
    m_editLayout = m_layouts.back();
    for (rudvane::RCurrentLayoutRect &rect : m_editLayout.rectList) {
        if (rect.rectType == rectType)
            continue;
        rect.rectType = rectType;
        rect.nickName = " ";
        rect.termId = 0;
        rect.videoId = -1;
        rect.contentType = 0;
    }
    applyLayout(m_editLayout.layoutType, m_editLayout);
    if (m_layoutView)
        m_layoutView->setCurrentLayout(m_editLayout, false);
}

// Only the value 1 turns the filter on; any other value turns it off.
void LurmontBusiness::onFilterClicked(int value)
{
    if (m_layoutMgr)
        m_layoutMgr->setLayoutFilter(value == 1);
}

// The flags come first because applyLayout reads them to choose its target. It also stores the
// sent layout, now with toSet "1", in m_firstLayout, and that is the version shown afterwards.
void LurmontBusiness::onHostDisplayChosen()
{
    m_secondSelected = false;
    m_firstSelected = true;
    rudvane::RRtcLayoutInfo fixed = fixLayout(m_firstLayout.layoutType);
    applyLayout(m_firstLayout.layoutType, m_firstLayout);
    if (!m_layoutView)
        return;
    m_layoutView->notifyViewContentChanged();
    m_layoutView->setFixLayout(fixed);
    m_layoutView->setCurrentLayout(m_firstLayout, false);
    bool filter = false;
    if (m_layoutMgr)
        m_layoutMgr->getLayoutFilter(filter);
    m_layoutView->setFilterNoVideo(filter);
}

void LurmontBusiness::onSecondDisplayChosen()
{
    m_secondSelected = true;
    m_firstSelected = false;
    // Both displays are asked for by name, because an empty key would give only the one shown. If
    // the room reports no layout for "2", the copy kept from before is applied.
    for (const rudvane::RCurrentLayoutInfo &layout : currentLayouts("1,2"))
        if (layout.toSet == "2") {
            m_secondLayout = layout;
            break;
        }
    rudvane::RRtcLayoutInfo fixed = fixLayout(m_secondLayout.layoutType);
    applyLayout(m_secondLayout.layoutType, m_secondLayout);
    if (!m_layoutView)
        return;
    m_layoutView->notifyViewContentChanged();
    m_layoutView->setFixLayout(fixed);
    m_layoutView->setCurrentLayout(m_secondLayout, false);
    bool filter = false;
    if (m_layoutMgr)
        m_layoutMgr->getLayoutFilter(filter);
    m_layoutView->setFilterNoVideo(filter);
}

// Only the preview changes: 104 for the speaker layout, 0 for the automatic one. Nothing is sent
// to the room and the edited layout stays as it is.
void LurmontBusiness::onMainWindowLayoutPreview(bool speaker)
{
    rudvane::RRtcLayoutInfo fixed = fixLayout(speaker ? 104 : 0);
    if (m_layoutView)
        m_layoutView->updateFixLayout(fixed);
}

} // namespace Zq::RDaveVOPresenter
