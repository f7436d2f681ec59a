/*
 * Declares the statistics panel's interface: presenters push media figures in through the update
 * operations, and the panel reports being shown or hidden through its one signal.
 */
#pragma once

#include <boost/signals2/signal.hpp>

#include <list>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The media statistics panel.
class WENDRILL_EXPORT RIStaticspageView : public RIView
{
public:
    // Showing is 0 and hiding is 1, so the value must not be read as a "visible" boolean.
    enum eStaticspageState { eStaticspage_Show = 0, eStaticspage_Hide = 1 };

    RIStaticspageView();
    ~RIStaticspageView() override;

    // The stats types are only declared in the included types header, so an implementation that
    // reads their fields needs the full definitions.
    virtual void updateVideoSendStats(rudvane::RStreamType type,
                                      const rudvane::RVideoSendStats &stats) = 0;
    // Received video arrives as a whole list in one call, unlike the single records of the other
    // updates.
    virtual void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) = 0;
    virtual void updateAudioSendStats(const rudvane::RAudioSendStats &stats) = 0;
    virtual void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats) = 0;
    virtual void updateScreenSendStats(const rudvane::RScreenSendStats &stats) = 0;
    virtual void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats) = 0;
    virtual void updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats) = 0;
    virtual void updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats) = 0;
    virtual void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) = 0;
    virtual void closeStaticspageWidget() = 0;
    virtual void clearStaticspageWidget() = 0;
    virtual void showStaticspageWidget() = 0;
    virtual void appendExcludedWin() = 0;
    virtual void setChangeMeetSkin() = 0;

    boost::signals2::signal<void(RIStaticspageView::eStaticspageState)> signal_staticsPageState;
};
