#pragma once

// The meeting window on the screen and the room joined through it, over the
// loopback meeting; each helper that can fail is called through
// ASSERT_NO_FATAL_FAILURE.
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace meetingtest {

// The scene's two peers in every room: Ada with microphone and camera, Bo
// with the camera only.
constexpr const char *kAdaAndBo = R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true},
             {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false, "camera": true}]}})";

// The window on the screen at the size a user starts with.
inline void showAtStartSize(QWidget *window)
{
    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
}

// Shows the window at the size a user starts with and joins once it is on
// the screen; the room has answered with a successful join on return.
inline void showAndJoin(testsupport::LoopbackMeeting &meeting, QWidget *window)
{
    ASSERT_NO_FATAL_FAILURE(showAtStartSize(window));
    meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000));
    ASSERT_EQ(meeting.answers.joined, 1);
}

} // namespace meetingtest
