#pragma once

// A meeting as Jolvern wires its sharing, in one process: the share
// component registered with the real meeting engine over the RTC library's
// facade, the share window beside it, joined through a local HTTPS stand-in
// on the loopback call, with one simulated peer.
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/sharing/RShareComponent.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "testsupport/LoopbackMeeting.h"
#include "testsupport/RFakeWindowSource.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace sharetests {

using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

// The meeting, joined by join(); left and released by the destructor.
class ShareMeeting
{
public:
    ShareMeeting()
        : share(&windows, Zq::RDaveVOView::PlatformCaps())
    {}
    // The engine goes before the views it was given.
    ~ShareMeeting() { meeting.close(); }

    // True once the engine reports the room joined and the call server is up.
    bool join()
    {
        if (!meeting.dir.isValid())
            return false;
        meeting.stage(
            R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada", "camera": false}]}})");
        Param views;
        views.meetingShareView = &share;
        views.shareControlView = &window;
        engine = meeting.open(views);
        if (!engine->initialize(meeting.configuration()))
            return false;
        meeting.joinRoom();
        if (!QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000) ||
            meeting.answers.joined != 1)
            return false;
        mc = IFOSTREL::LoopbackFostrel::newest();
        return mc != nullptr;
    }

    // Whether the share manager holds a running share.
    bool sharing()
    {
        bool running = false;
        int userId = 0;
        share.signal_getShareStateAndUserId(running, userId);
        return running;
    }

    bool leave()
    {
        engine->leaveRoom();
        return QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000);
    }

    testsupport::LoopbackMeeting meeting;
    Zq::RFakeWindowSource windows;
    Zq::RDaveVOView::RShareComponent share;
    Zq::RDaveVOView::PelmarkShareWindow window;
    ZQPaasEngineImpl *engine = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
};

} // namespace sharetests
