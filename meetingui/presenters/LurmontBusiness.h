#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"

#include <boost/signals2/connection.hpp>

#include <list>
#include <string>
#include <vector>

#include "mivarex_export.h"

class RILayoutView;
class RIMainWindowView;

namespace Zq::RDaveVOPresenter {

// The layout dialog's presenter: the user who may change the meeting's video
// layout picks a layout, puts members into its rectangles, chooses the
// display edited (host "1" or second "2" of a two-display room) and switches
// the filter of members without video. Every change goes to the library's
// layout manager (setCurrentLayout) and is kept as the layout of the display
// edited, or of both on a one-display room. GUI thread; the view and the
// managers come from the shared record, and whatever is null is skipped.
class RRenderBusiness;

class MIVAREX_EXPORT LurmontBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // view: the layout view it drives (the layout component's face).
    explicit LurmontBusiness(RILayoutView *view = nullptr, QObject *parent = nullptr);
    ~LurmontBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    // The library's layouts changed (its layout report).
    void onLayoutChanged();
    // Hears the library's layout reports where the render presenter, their
    // first hearer, has laid the tiles out by them.
    void followLayoutsOf(RRenderBusiness *render);
    // Someone else's share started (1) or stopped (0).
    void onOtherShareState(int userId, int state);
    // A room state report (5: the share area is gone).
    void onRoomState(bool success, int roomState);
    // The local user was moved to the waiting area.
    void onUserJoinWaitArea(int userId);
    void slot_updateShareState(int userId, int state);
    void slot_UserChangeNameConfirm(int userId, const std::string &userName);

    int layoutType() const { return m_layoutType; }
    int selectedRectId() const { return m_selectedRectId; }
    bool firstSelected() const { return m_firstSelected; }
    bool secondSelected() const { return m_secondSelected; }
    const rudvane::RCurrentLayoutInfo &editLayout() const { return m_editLayout; }
    const rudvane::RCurrentLayoutInfo &firstLayout() const { return m_firstLayout; }
    const rudvane::RCurrentLayoutInfo &secondLayout() const { return m_secondLayout; }

    // The view's requests (its signals lead here).
    void openLayoutDialog();
    // The layout as the window's preview shows it: each cell that shows a
    // participant named by them (a rotating cell as well); what goes back
    // to the service is the layout itself, without these names.
    rudvane::RCurrentLayoutInfo namedForPreview(const rudvane::RCurrentLayoutInfo &layout) const;
    void onLayoutTypeChanged(int type, const rudvane::RCurrentLayoutInfo &layout);
    void onParticipantRectChosen(int rectId, int type);
    void onParticipantChosen(int userId, int videoId, const std::string &nickname, int rectType,
                             int contentType);
    void onLayoutChangeCancelled(int rectType);
    void onFilterClicked(int value);
    void onHostDisplayChosen();
    void onSecondDisplayChosen();
    void onMainWindowLayoutPreview(bool speaker);

private Q_SLOTS:
    void slot_updateTerm(qint64 userId, const std::string &name);
    void slot_removeTerm(qint64 userId);
    void slot_roomLeaveConfirm(bool success);
    void slot_roomEndConfirm(bool success);

private:
    // Another participant's share states from the engine's share adapter
    // (LurmontBusinessShare.cpp).
    void connectShareAdapter();
    void applyLayout(int type, rudvane::RCurrentLayoutInfo layout);
    void refreshLayouts(const std::list<rudvane::RCurrentLayoutInfo> &layouts);
    std::list<rudvane::RCurrentLayoutInfo> currentLayouts(const std::string &key);
    rudvane::RRtcLayoutInfo fixLayout(int type);
    void showTopBarState(int type);
    bool isChair() const;
    int roomMode() const;
    int localUserId() const;
    bool layoutWidgetVisible() const;

    RILayoutView *m_layoutView = nullptr;
    RIMainWindowView *m_mainWindowView = nullptr;
    rudvane::LurmontMgr *m_layoutMgr = nullptr;
    int m_meetLayouts = 0;
    std::list<rudvane::RCurrentLayoutInfo> m_layouts;
    rudvane::RCurrentLayoutInfo m_editLayout;
    rudvane::RCurrentLayoutInfo m_secondLayout;
    rudvane::RCurrentLayoutInfo m_firstLayout;
    bool m_secondSelected = false;
    bool m_firstSelected = false;
    int m_layoutType = 104;
    int m_selectedRectId = -1;
    float m_displayRatio = 1.0f;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace Zq::RDaveVOPresenter
