#pragma once

#include <boost/signals2/signal.hpp>

#include <list>
#include <string>
#include <vector>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The layout button and the layout chooser: layouts, host and synchronous
// layout, rectangles filled with participants, the no-video filter. The
// layout lists are those the layout manager returns; the view passes them to
// its chooser unchanged. An offered layout's geometry is an RRtcLayoutInfo;
// what a display shows now (its rectangles' members) an RCurrentLayoutInfo.
// A non-const reference argument of a signal is a question the presenter
// answers before the emission returns.
class WENDRILL_EXPORT RILayoutView : public RIView
{
public:
    RILayoutView();
    ~RILayoutView() override;

    virtual void setSyncLayoutActive(bool active) = 0;
    virtual void setHostLayoutActive(bool active) = 0;
    virtual void showLayoutWidget(bool filterNoVideo) = 0;
    virtual void resetLayoutActive() = 0;
    virtual void refreshLayoutOptionTab() = 0;
    virtual void setFixLayout(rudvane::RRtcLayoutInfo &fixLayout) = 0;
    virtual void setAllLayouts(std::vector<rudvane::RRtcLayoutInfo> &layouts) = 0;
    virtual void setCurrentLayout(const rudvane::RCurrentLayoutInfo &layout, bool keepPage) = 0;
    virtual void setLayoutEnabled(bool enabled) = 0;
    virtual void showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                                       std::vector<rudvane::RPollInfo> &polls) = 0;
    // The content type proposed for an emptied rectangle.
    virtual int getDefaultType() = 0;
    virtual void updateShareArea(bool sharing, const std::string &sharerName) = 0;
    virtual void updateTerm(const rudvane::RUserInfo &user) = 0;
    virtual void changeTermName(int userId, std::string name) = 0;
    virtual void removeTerm(int userId) = 0;
    virtual void hideLayoutWidget() = 0;
    virtual void setLayoutWidgetOpen(bool open) = 0;
    virtual void resetLayoutWidgetOpen() = 0;
    virtual bool isLayoutWidgetOpen() = 0;
    virtual bool isLayoutWidgetVisible() = 0;
    virtual void updateFixLayout(rudvane::RRtcLayoutInfo &fixLayout) = 0;
    virtual void setFilterNoVideo(bool filter) = 0;
    virtual void updateLayout(const rudvane::RCurrentLayoutInfo &layout,
                              rudvane::RRtcLayoutInfo &fixLayout) = 0;
    virtual void notifyViewContentChanged() = 0;
    virtual void setChangeMeetSkin() = 0;

    boost::signals2::signal<void()> signal_layoutClicked;
    boost::signals2::signal<void(int mode, const rudvane::RCurrentLayoutInfo &layout)>
        signal_layoutChanged;
    boost::signals2::signal<void(int rectId, int mode)> signal_participantLayout;
    boost::signals2::signal<void(int suid, int videoId, const std::string &nickname, int rectType,
                                 int contentType)>
        signal_selectItem;
    boost::signals2::signal<void(int defaultType)> signal_cancleLayoutChange;
    boost::signals2::signal<void(int filter)> signal_filteClicked;
    boost::signals2::signal<void(bool &)> signal_getRollCallState;
    boost::signals2::signal<void(rudvane::RRoomInfo &)> signal_getRoomInfo;
    boost::signals2::signal<void(rudvane::RRoomDetailInfo &)> signal_getRoomDetailInfo;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void()> signal_hostClicked;
    boost::signals2::signal<void()> signal_sysClicked;
    boost::signals2::signal<void()> signal_viewContentChanged;
};
