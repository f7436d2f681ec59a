/*
 * Checks the countdown widget by moving a replaced clock and calling its tick by hand, so minutes
 * and hours pass at once. The remaining time comes from clock differences and not from the number
 * of ticks, and after zero the display counts upwards in the time-out look. Further tests cover
 * the pause, the text format and the font size taken from the configuration.
 */
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareLimitCountDownwgt;

// The widget's one-second tick, run by hand after the clock moved on.
void tick(PelmarkShareLimitCountDownwgt &w)
{
    // The slot is found by its name at run time, so a renamed slot fails here and not at compile
    // time. The direct connection runs it before the call returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slot_timeout", Qt::DirectConnection));
}

TEST(ShareCountDown, CountsDownThenOvertimeInTheTimeOutLook)
{
    PelmarkShareLimitCountDownwgt w;
    // The clock counts milliseconds, and the start value is arbitrary because only differences
    // matter.
    qint64 now = 5000;
    w.setClock([&now] { return now; });
    w.setRemainingTime(600);
    EXPECT_EQ(w.timeText(), QString("00:10:00"));
    w.startCountDown();
    EXPECT_TRUE(w.isCounting());
    now += 1000;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:09:59"));
    EXPECT_FALSE(w.isTimeOut());
    // 1000 + 599 * 1000 makes exactly 600 s: zero is still the normal look, and overtime begins
    // with the following second.
    now += 599 * 1000;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:00:00"));
    EXPECT_FALSE(w.isTimeOut());
    now += 1000;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:00:01"));
    EXPECT_TRUE(w.isTimeOut());
    now += 1000;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:00:02"));

    // A positive time again, then a tick: back to the normal look.
    w.setRemainingTime(30);
    now += 1000;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:00:29"));
    EXPECT_FALSE(w.isTimeOut());
}

TEST(ShareCountDown, NoTimeLeftIsOvertimeAtTheFirstTick)
{
    PelmarkShareLimitCountDownwgt w;
    qint64 now = 0;
    w.setClock([&now] { return now; });
    w.setRemainingTime(0);
    w.startCountDown();
    now += 1000;
    tick(w);
    EXPECT_TRUE(w.isTimeOut());
    EXPECT_EQ(w.timeText(), QString("00:00:01"));
}

TEST(ShareCountDown, LateTicksPauseAndResumeLoseNothing)
{
    PelmarkShareLimitCountDownwgt w;
    qint64 now = 0;
    w.setClock([&now] { return now; });
    w.setRemainingTime(120);
    w.startCountDown();
    // A tick that comes late shows the time that really passed.
    now += 2600;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:01:58"));
    // Paused 0.7 s into a second, for a long while: the pause counts nothing
    // and the part second is kept.
    now += 700;
    w.stopCountDown();
    EXPECT_FALSE(w.isCounting());
    now += 3600 * 1000;
    w.resumeCountDown();
    EXPECT_TRUE(w.isCounting());
    // 2.6 + 0.7 s before the pause and 0.7 s after it make 4.0 s, so 116 s are left. Dropping the
    // part second at the pause would show 00:01:57.
    now += 700;
    tick(w);
    EXPECT_EQ(w.timeText(), QString("00:01:56"));
    // The reset leaves no time but does not stop the counting, so the next tick is already one
    // second of overtime.
    w.resetTime();
    now += 1000;
    tick(w);
    EXPECT_TRUE(w.isTimeOut());
    EXPECT_EQ(w.timeText(), QString("00:00:01"));
}

TEST(ShareCountDown, HoursRunPastADay)
{
    struct Case
    {
        qint64 seconds;
        const char *text;
    };
    // Hours are not wrapped at 24, since 90000 / 3600 = 25, and they may grow to three digits; two
    // is just the minimum width.
    for (const Case &k : std::vector<Case>{{0, "00:00:00"},
                                           {59, "00:00:59"},
                                           {3661, "01:01:01"},
                                           {86399, "23:59:59"},
                                           {90000, "25:00:00"},
                                           {360000, "100:00:00"}})
        EXPECT_EQ(PelmarkShareLimitCountDownwgt::formatTime(k.seconds), QString(k.text))
            << k.seconds;
}

TEST(ShareCountDown, FontSizeFromTheConfiguration)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
    {
        PelmarkShareLimitCountDownwgt w;
        // With nothing configured the size is 14, scaled by the display ratio and cut to whole
        // pixels: a ratio of 1.25 gives 17.5 and so 17.
        EXPECT_EQ(w.fontPixels(), int(14 * Wendrill::displayRadio()));
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    }
    {
        QSettings settings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat);
        settings.setValue("/countdown/countdownfontsize", 20);
    }
    // Built after the settings object has gone out of scope and written its file, so the new size
    // can be found.
    PelmarkShareLimitCountDownwgt w;
    EXPECT_EQ(w.fontPixels(), int(20 * Wendrill::displayRadio()));
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace
