/*
 * Drives the video widget the way its callers do. A stream is added with a rectangle and yields a
 * sink; frames pushed into that sink lead to signal_update, and items sent by updateStreamState
 * end up on the stream's label. Work meant for the GUI thread waits in the event queue, so tests
 * call drain() before they look at label items. The settings file under g_appDir is shared by the
 * tests, so the one that writes it removes it again. The last test covers the container that wraps
 * the widget.
 */
#include "qtcore/helpers/UiHelpers.h"
#include "render/ROpenglRenderLabel.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RYuvHelper.h"
#include "render/tests/RunningTimers.h"
#include "render/tests/TestPlanes.h"
#include "testsupport/GtestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

extern QString g_appDir;

namespace {

using Zq::RenderItem;
using Zq::ROpenglRenderWidget_570;

// Builds a stream rectangle from fractions of the widget. The pixel rectangle assumes a 1280 by
// 720 surface and truncates: a width of 0.333 gives int(426.24) = 426.
RRenderRect cell(int id, double x, double y, double w, double h)
{
    return RRenderRect(id, RRectF(x, y, w, h), RRect(0, 0, int(1280 * w), int(720 * h)));
}

// Runs the queued item deliveries to the labels.
void drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct RenderWidget : ::testing::Test
{
    // The expected pixel positions in the tests below are computed from this size.
    RenderWidget() { widget.resize(1280, 720); }
    ROpenglRenderWidget_570 widget;
};

TEST_F(RenderWidget, StreamsAddedBeforeTheWidgetIsShownAreKept)
{
    EXPECT_FALSE(widget.isVisible());
    EXPECT_EQ(widget.renderableType(), 0);
    Zq::RAbstractRenderCallback *sink = widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    // Fatal on failure, because the sink is dereferenced a few lines down.
    ASSERT_NE(sink, nullptr);
    EXPECT_TRUE(widget.hasStream(1));
    TestPlanes p(320, 180, 81);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    widget.show();
    EXPECT_TRUE(widget.hasStream(1));
    // A 320 by 180 picture has the shape of the widget, so it is enlarged four times and fills it
    // without bars.
    EXPECT_EQ(widget.getRenderRect(1), QRect(0, 0, 1280, 720));
}

TEST_F(RenderWidget, AddingTwiceReturnsTheSameSinkAndKeepsTheFirstRectangle)
{
    auto *a = widget.addIncomingRenderStream(7, 0, cell(7, 0.5, 0.5, 0.5, 0.5));
    auto *b = widget.addIncomingRenderStream(7, 0, cell(7, 0, 0, 0.25, 0.25));
    EXPECT_EQ(a, b);
    ASSERT_NE(widget.label(7), nullptr);
    // Half of 1280 by 720, from the first call. The second rectangle would have given 320 by 180
    // at the origin.
    EXPECT_EQ(widget.label(7)->geometry(), QRect(640, 360, 640, 360));
}

TEST_F(RenderWidget, LabelGeometryFollowsTheNormalisedRectangle)
{
    widget.addIncomingRenderStream(2, 0, cell(2, 0.333, 0, 0.333, 1));
    // Position and size are both truncated: 0.333 * 1280 = 426.24 becomes 426.
    EXPECT_EQ(widget.label(2)->geometry(), QRect(426, 0, 426, 720));
    EXPECT_EQ(widget.updateIncomingRenderRect(2, cell(2, 0.5, 0.5, 0.5, 0.5)), 0);
    EXPECT_EQ(widget.label(2)->geometry(), QRect(640, 360, 640, 360));
    EXPECT_EQ(widget.updateIncomingRenderRect(99, cell(99, 0, 0, 1, 1)), -1);
    // A new surface size lays the labels out for that size.
    EXPECT_EQ(widget.updateRenderSurface(800, 1), 0);
    // Half of the new 800 is 400, and half of the height 1 is truncated to 0, so the label is
    // flat. The size passed in counts here, not the size of the widget itself.
    EXPECT_EQ(widget.label(2)->geometry(), QRect(400, 0, 400, 0));
}

TEST_F(RenderWidget, DeleteUnknownAndKnownStreams)
{
    EXPECT_EQ(widget.deleteIncomingRenderStream(5), -1);
    widget.addIncomingRenderStream(5, 0, cell(5, 0, 0, 1, 1));
    EXPECT_EQ(widget.deleteIncomingRenderStream(5), 0);
    EXPECT_FALSE(widget.hasStream(5));
    // The label goes together with its stream, so a pointer from label() must not be kept across a
    // delete.
    EXPECT_EQ(widget.label(5), nullptr);
    EXPECT_EQ(widget.updateIncomingRenderRect(5, cell(5, 0, 0, 1, 1)), -1);
    EXPECT_EQ(widget.deleteIncomingRenderStream(5), -1);
}

TEST_F(RenderWidget, ReaddedStreamReusesItsSink)
{
    auto *first = widget.addIncomingRenderStream(3, 0, cell(3, 0, 0, 1, 1));
    TestPlanes p(64, 64, 90);
    first->renderFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64);
    widget.deleteIncomingRenderStream(3);
    // A producer that still holds the old sink is harmless...
    EXPECT_EQ(first->renderFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64), 0);
    // The late frame was accepted but must not bring the deleted stream back: it still has no
    // picture rectangle.
    EXPECT_TRUE(widget.getRenderRect(3).isNull());
    // ...and feeds the stream again once it is back.
    auto *again = widget.addIncomingRenderStream(3, 0, cell(3, 0, 0, 0.5, 0.5));
    EXPECT_EQ(again, first);
    again->renderFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64);
    // The cell is 640 by 360. The square picture is scaled to the height, 360 by 360, and centred,
    // which leaves (640 - 360) / 2 = 140 on the left.
    EXPECT_EQ(widget.getRenderRect(3), QRect(140, 0, 360, 360));
}

TEST_F(RenderWidget, ItemVisibilityAppliesWhenTheLabelIsMade)
{
    // The widget has to be visible first, as Qt reports a child of a hidden parent as not visible
    // whatever its own setting.
    widget.show();
    // The choice is kept by stream id, even though stream 5 does not exist yet.
    widget.setRenderItemVisible(5, false);
    widget.addIncomingRenderStream(5, 0, cell(5, 0, 0, 1, 1));
    EXPECT_FALSE(widget.label(5)->isVisible());
    widget.addIncomingRenderStream(6, 0, cell(6, 0, 0, 1, 1));
    EXPECT_TRUE(widget.label(6)->isVisible());
    widget.setRenderItemVisible(6, false); // nothing changes until re-added
    EXPECT_TRUE(widget.label(6)->isVisible());
    widget.deleteIncomingRenderStream(6);
    widget.addIncomingRenderStream(6, 0, cell(6, 0, 0, 1, 1));
    EXPECT_FALSE(widget.label(6)->isVisible());
}

TEST_F(RenderWidget, SelectedBorderMovesBetweenStreams)
{
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 0.5, 1));
    widget.addIncomingRenderStream(2, 0, cell(2, 0.5, 0, 0.5, 1));
    RenderItem selected = RenderItem::defaultOutsideSpecialItem();
    EXPECT_EQ(widget.updateStreamState(1, RenderItem::eSelected, selected), 0);
    EXPECT_EQ(widget.updateStreamState(2, RenderItem::eSelected, selected), 0);
    drain();
    // Selecting stream 2 gave stream 1 a fully transparent border of width 1. The selection
    // arrives at a label as its eOutside item, and nothing is stored under eSelected.
    const RenderItem one = widget.label(1)->item(RenderItem::eOutside);
    EXPECT_EQ(one.penColorA(), 0u);
    EXPECT_EQ(one.penColorR(), 255u);
    EXPECT_EQ(one.penWidth(), 1u);
    EXPECT_EQ(widget.label(2)->item(RenderItem::eOutside), selected);
    EXPECT_FALSE(widget.label(2)->hasItem(RenderItem::eSelected));

    // An unknown stream answers -1 yet takes the selection.
    EXPECT_EQ(widget.updateStreamState(9, RenderItem::eSelected, selected), -1);
    drain();
    // Stream 2 lost its border although the new selection names no existing stream, so a return
    // value of -1 does not mean that nothing changed.
    EXPECT_EQ(widget.label(2)->item(RenderItem::eOutside).penColorA(), 0u);
}

TEST_F(RenderWidget, TerminalChangeShowsTheBackgroundOnlyWhenAsked)
{
    auto *sink = widget.addIncomingRenderStream(4, 0, cell(4, 0, 0, 1, 1));
    // A 4:3 picture in a 16:9 cell makes the two cases distinguishable: at height 720 it is 720 *
    // 4 / 3 = 960 wide, while the placeholder fills the full 1280.
    TestPlanes p(640, 480, 200);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 640, 480);
    widget.updateStreamState(4, RenderItem::eTerId, RenderItem::defaultTerIdItem(1001));
    // The terminal id changes here, but the picture stays, since the show type has not been
    // switched on yet.
    widget.updateStreamState(4, RenderItem::eTerId, RenderItem::defaultTerIdItem(1002));
    EXPECT_EQ(widget.getRenderRect(4).width(), 960); // still the 4:3 picture

    widget.changeSelectShowType(1);
    // Repeating the current id is no change, so the picture survives even with the show type set.
    widget.updateStreamState(4, RenderItem::eTerId, RenderItem::defaultTerIdItem(1002)); // same
    EXPECT_EQ(widget.getRenderRect(4).width(), 960);
    widget.updateStreamState(4, RenderItem::eTerId, RenderItem::defaultTerIdItem(1003));
    // The 16:9 background placeholder replaced the previous terminal's picture.
    EXPECT_EQ(widget.getRenderRect(4).width(), 1280);
    EXPECT_EQ(widget.updateStreamState(77, RenderItem::eTerId, RenderItem::defaultTerIdItem(1)),
              -1);
}

TEST_F(RenderWidget, OtherItemsReachTheLabel)
{
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    widget.updateStreamState(1, RenderItem::eNickName, RenderItem::defaultNickNameItem("Ann"));
    drain();
    EXPECT_EQ(widget.label(1)->item(RenderItem::eNickName).value(), "Ann");
}

TEST_F(RenderWidget, FontTextReachesEveryLabel)
{
    widget.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    QFont f("DejaVu Sans");
    f.setPixelSize(13);
    // The font travels as the text form of QFont, so the family and the pixel size both pass
    // through a string.
    EXPECT_EQ(widget.updateFont(f.toString().toStdString()), 0);
    // On a screen wider than 1920 pixels the ratio is 1.5: 13 becomes 19.
    const int expected = Wendrill::displayRadio() == 1.5f ? 19 : 13;
    // Read through a static function: the scaled font belongs to the class rather than to one
    // widget, and the label has to agree with it.
    EXPECT_EQ(ROpenglRenderWidget_570::nickNameFont().pixelSize(), expected);
    EXPECT_EQ(widget.label(1)->nickNameFont().pixelSize(), expected);
}

TEST_F(RenderWidget, PollRepaintsOnlyAfterFortyMilliseconds)
{
    QSignalSpy spy(&widget, &ROpenglRenderWidget_570::signal_update);
    // Calls the poll slot directly instead of waiting for a timer. This covers the early side of
    // the limit: too soon after construction, no repaint is requested.
    widget.slot_update(); // just constructed: less than 40 ms since the start
    EXPECT_EQ(spy.count(), 0);
}

// A widget with nothing to show wakes its thread for nothing: no stream, a
// stream that never had a frame, or a frame it cannot paint while hidden
// (the poll that the frame started gives up at its first tick).
TEST(RenderWidgetIdle, NothingToShowRunsNoTimer)
{
    // The three flags choose how far a widget gets: whether it has a stream, whether a frame
    // arrives, and whether it is shown.
    const struct
    {
        const char *name;
        bool stream;
        bool frame;
        bool shown;
    } cases[] = {
        {"made, no stream", false, false, false},
        {"shown, no stream", false, false, true},
        {"shown, a stream with no frame", true, false, true},
        {"hidden, a frame delivered", true, true, false},
    };
    TestPlanes p(320, 180, 90);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new widget for each case, so that no timer or stream carries over from the previous
        // one.
        ROpenglRenderWidget_570 w;
        w.resize(640, 360);
        if (c.shown)
            w.show();
        if (c.stream) {
            auto *sink = w.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
            if (c.frame) {
                // The frame comes from another thread, as it would from a decoder. The captured
                // references stay valid because the thread is joined at once.
                std::thread producer(
                    [&] { sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180); });
                producer.join();
                // A stopped poll alone proves nothing, since it also looks stopped before it has
                // begun. The count must show that it ran at least once.
                QUENLOR_WAIT_UNTIL(w.pollCount() > 0 && !w.pollRunning());
            }
        }
        // Many turns of the event loop give a timer that is started late the chance to show up.
        // The assertion stops at the first one found.
        for (int turn = 0; turn < 200; ++turn) {
            QCoreApplication::processEvents();
            ASSERT_EQ(runningTimers(w), 0) << "turn " << turn;
        }
        EXPECT_FALSE(w.pollRunning());
    }
}

// Every delivered frame asks for a paint, whatever the size of its cell and
// however it is handed over; frames arriving before the GUI thread takes the
// request share it.
TEST_F(RenderWidget, EveryNewFrameAsksForOnePaint)
{
    struct Case
    {
        const char *name;
        RRenderRect rect;
        ROpenglRenderWidget_570::eRenderFlag flag;
        // Selects the overload: true hands over a complete frame object, false the three planes.
        bool byFrame;
    };
    const Case cases[] = {
        {"full widget", cell(1, 0, 0, 1, 1), ROpenglRenderWidget_570::eRenderScale, false},
        {"grid cell", cell(1, 0.5, 0.5, 0.5, 0.5), ROpenglRenderWidget_570::eRenderScale, false},
        {"small cell", cell(1, 0, 0, 0.2, 0.2), ROpenglRenderWidget_570::eRenderCopy, false},
        {"direct", cell(1, 0, 0, 0.25, 0.25), ROpenglRenderWidget_570::eRenderDirect, false},
        {"kit frame", cell(1, 0, 0, 0.25, 0.25), ROpenglRenderWidget_570::eRenderScale, true},
    };
    TestPlanes p(320, 180, 90);
    Zq::RRenderFrame frame;
    // Built from the same planes, so both ways of delivery carry the same picture.
    frame.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), p.width, p.height);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ROpenglRenderWidget_570 w;
        w.setRenderFlag(c.flag);
        auto *sink = w.addIncomingRenderStream(1, 0, c.rect);
        // Counted on a producer thread, as a decoder delivers: the request
        // is queued to the GUI thread.
        QSignalSpy spy(&w, &ROpenglRenderWidget_570::signal_update);
        auto deliver = [&](int frames) {
            std::thread producer([&] {
                for (int i = 0; i < frames; ++i) {
                    if (c.byFrame)
                        sink->renderFrame(frame);
                    else
                        sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), p.width, p.height);
                }
            });
            // QSignalSpy records in the thread that emits the signal, so its count may be read
            // here only after the producer has finished.
            producer.join();
        };
        // The first frame raises the request. The other four find it still pending, as the GUI
        // thread is busy in this test and takes nothing until drain().
        deliver(5);
        EXPECT_EQ(spy.count(), 1);
        // The GUI thread takes the request; on a slow machine the widget's
        // poll may ask once more meanwhile for the frame no paint showed.
        drain();
        // The count is read again instead of assumed to be 1, because the poll may have added a
        // request. What matters is that the next frame adds exactly one.
        const int taken = spy.count();
        deliver(1);
        EXPECT_EQ(spy.count(), taken + 1);
    }
}

// Deleted streams keep their channel for producers that may still hold it,
// but not for ever: the oldest retired channels go beyond a bound, the
// newest are still revived with the same sink.
TEST_F(RenderWidget, RetiredChannelsAreBounded)
{
    // Forty more than the bound, so the forty oldest retired channels are dropped during the loop.
    // Their sinks stay in the vector but must not be called or compared any more.
    const unsigned total = unsigned(ROpenglRenderWidget_570::kMaxRetiredChannels) + 40;
    std::vector<Zq::RAbstractRenderCallback *> sinks;
    for (unsigned id = 0; id < total; ++id) {
        sinks.push_back(widget.addIncomingRenderStream(id, 0, cell(int(id), 0, 0, 1, 1)));
        ASSERT_EQ(widget.deleteIncomingRenderStream(id), 0);
    }
    EXPECT_EQ(widget.retiredChannelCount(), ROpenglRenderWidget_570::kMaxRetiredChannels);
    // The id retired last is still kept, so adding it returns its old sink and takes one channel
    // out of the retired set.
    EXPECT_EQ(widget.addIncomingRenderStream(total - 1, 0, cell(1, 0, 0, 1, 1)), sinks.back());
    EXPECT_EQ(widget.retiredChannelCount(), ROpenglRenderWidget_570::kMaxRetiredChannels - 1);
    // Retiring it again and clearing everything keeps the bound too.
    widget.addIncomingRenderStream(total, 0, cell(2, 0, 0, 1, 1));
    // Clearing retires both live streams, the revived one and the new one. That would make the
    // bound - 1 + 2 = one too many, so one more old channel has to go.
    widget.initRender();
    EXPECT_EQ(widget.retiredChannelCount(), ROpenglRenderWidget_570::kMaxRetiredChannels);
}

TEST_F(RenderWidget, NotSupportedOperations)
{
    EXPECT_EQ(widget.stopRender(), -1);
    EXPECT_EQ(widget.renderSizeChanged(1, 1), -1);
    EXPECT_EQ(widget.setStopIncomingRenderStream(1, true), -1);
    EXPECT_EQ(widget.changeWindow(nullptr), -1);
    // Here the widget departs from the base class, whose init() answers -1.
    EXPECT_EQ(widget.init(), 0);
    EXPECT_EQ(widget.setConfiguration(Zq::RRenderConfiguration(1, 2)), 0);
    EXPECT_EQ(widget.widget(), &widget);
    EXPECT_EQ(widget.videoWidth(), 0);
}

TEST_F(RenderWidget, MetaMethodsInOrder)
{
    // Callers connect and invoke these by their signatures.
    const QMetaObject *meta = widget.metaObject();
    QStringList signatures;
    // Starting at methodOffset() leaves out what QWidget and QObject declare. The list is compared
    // in order, so adding, renaming or moving a signal or slot in the class fails this test.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        signatures << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(signatures, (QStringList{"signal_update()", "updateRenderSurface(int,int)",
                                       "slot_update(ROpenglChannel*)", "slot_update()",
                                       "slot_q_update()", "slot_text()", "slot_timeout_render()"}));
    const int index = meta->indexOfMethod("updateRenderSurface(int,int)");
    ASSERT_GE(index, 0);
    EXPECT_STREQ(meta->method(index).typeName(), "rint32");
    using Zq::rint32;
    // Q_RETURN_ARG passes the type name on as written, so the unqualified spelling agrees with the
    // "rint32" checked above. Starting from -1 shows that the call really wrote the 0, and the
    // direct connection is needed because a queued call cannot return a value.
    rint32 result = -1;
    EXPECT_TRUE(QMetaObject::invokeMethod(&widget, "updateRenderSurface", Qt::DirectConnection,
                                          Q_RETURN_ARG(rint32, result), Q_ARG(int, 10),
                                          Q_ARG(int, 10)));
    EXPECT_EQ(result, 0);
}

TEST(RenderTypeSetting, ReadFromTheProgramSettingsAndNeverWritten)
{
    const QString ini = g_appDir + "/config/davevo.ini";
    QFile::remove(ini);
    {
        // The inner scope destroys the widget before the file is looked for, so a write during
        // destruction would be noticed too.
        ROpenglRenderWidget_570 w;
        EXPECT_EQ(w.renderableType(), 0);
    }
    EXPECT_FALSE(QFile::exists(ini)); // nothing written back
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/config/davevo.ini"));
    {
        // Leaving this scope makes QSettings write the value out, and the next widget must find it
        // in the file when it is constructed.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("/VideoRender/rendertype", "1");
    }
    ROpenglRenderWidget_570 w;
    EXPECT_EQ(w.renderableType(), 1);
    w.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1));
    // Widgets made by later tests expect type 0, which is what a missing file gives.
    QFile::remove(ini);
}

TEST(RenderContainer, ForwardsToItsOpenGlWidget)
{
    // Declared before the container so that it is destroyed after it. In the reverse order the
    // window would delete a child that lives on the stack.
    QWidget window;
    Zq::ROpenglRenderWidget container(&window);
    EXPECT_EQ(container.parentWidget(), &window); // never a stray top-level window
    ASSERT_NE(container.renderWidget(), nullptr);
    // The container itself reports no widget. A caller who needs the drawing surface gets it from
    // renderWidget(), which reports itself.
    EXPECT_EQ(container.widget(), nullptr);
    EXPECT_EQ(container.renderWidget()->widget(), container.renderWidget());
    EXPECT_EQ(container.renderWidget()->parentWidget(), &container);
    container.resize(1280, 720);
    window.resize(1280, 720);
    EXPECT_NE(container.addIncomingRenderStream(1, 0, cell(1, 0, 0, 1, 1)), nullptr);
    // The stream lives in the inner widget; the container passes the call on and returns the sink.
    EXPECT_TRUE(container.renderWidget()->hasStream(1));
    EXPECT_EQ(container.setStopIncomingRenderStream(1, true), -1);
    EXPECT_EQ(container.renderSizeChanged(1, 1), -1);
    container.updateLayoutStyle(4);
    EXPECT_EQ(container.layoutStyle(), 4);
    // The layout style is not forwarded: the container keeps 4 while the inner widget stays at 0.
    EXPECT_EQ(container.renderWidget()->layoutStyle(), 0);
    EXPECT_EQ(container.deleteIncomingRenderStream(1), 0);
    // The inner widget's answer for an unknown stream comes back unchanged through the container.
    EXPECT_EQ(container.deleteIncomingRenderStream(1), -1);
}

} // namespace
