/*
 * Declares the two-way contract between the sign-in panel and its presenter. The panel emits
 * request signals for starting, stopping, listing, details, adding and state; the presenter hands
 * results and notices back through the virtual operations. Requests return nothing, so an outcome
 * has to arrive through a separate call.
 */
#pragma once

#include <boost/signals2/signal.hpp>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The sign-in panel and its button.
class WENDRILL_EXPORT RISignView : public RIView
{
public:
    RISignView();
    ~RISignView() override;

    virtual void updateSignChairPower(int newChairUserId) = 0;
    virtual void updateSignCoHostPower() = 0;
    virtual void hideSignWidget() = 0;
    virtual void requestSignState() = 0;
    virtual void onSignStart(rudvane::RResult result) = 0;
    virtual void onSignStop(rudvane::RResult result) = 0;
    virtual void onSignAdd(rudvane::RResult result) = 0;
    // The list is a non-const reference, so the caller must pass a named object that the
    // implementation may modify.
    virtual void onSignList(rudvane::RResult result, rudvane::RSignList &list) = 0;
    virtual void onSignDetails(rudvane::RResult result, rudvane::RSignDetail &detail) = 0;
    virtual void onSignState(rudvane::RResult result, rudvane::RSignStateDetail &state) = 0;
    virtual void onSignStartState(rudvane::RSignSendStart notice) = 0;
    virtual void onSignStopState(rudvane::RSignSendStop notice) = 0;
    virtual void onSignAddState(rudvane::RSignSendAdd notice) = 0;
    virtual void showSignWidget() = 0;

    // The options are only read by the presenter.
    boost::signals2::signal<void(rudvane::RRSignStartReOptions &)> signal_getSignStartRequest;
    boost::signals2::signal<void()> signal_getSignStopRequest;
    boost::signals2::signal<void()> signal_getSignListRequest;
    // The slot receives the emitter's own options object, not a copy of it.
    boost::signals2::signal<void(rudvane::RRSignDetailReOptions &)> signal_getSignDetailRequest;
    boost::signals2::signal<void()> signal_getSignAddRequest;
    boost::signals2::signal<void()> signal_getSignStateRequest;
    boost::signals2::signal<void(bool)> signal_setSignState;
};
