#include "render/ROpenglRenderWidget_570.h"
#include "render/RRazUvodaRender.h"
#include "render/tests/TestPlanes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Zq::RAbstractRenderCallback;
using Zq::ROpenglRenderWidget_570;

RRenderRect cell(int id, double x, double w)
{
    return RRenderRect(id, RRectF(x, 0, w, 1), RRect(0, 0, int(1280 * w), 720));
}

// Producers keep delivering into sinks they obtained while the GUI thread
// deletes, re-adds and moves the streams: no delivery may touch freed memory
// (the sanitizer builds run this).
TEST(DeliveryStressTest, DeleteWhileDelivering)
{
    ROpenglRenderWidget_570 widget;
    widget.resize(1280, 720);
    const int streams = 4;
    std::vector<RAbstractRenderCallback *> sinks;
    for (int i = 0; i < streams; ++i)
        sinks.push_back(widget.addIncomingRenderStream(i, 0, cell(i, 0.25 * i, 0.25)));

    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 8; ++t) {
        producers.emplace_back([&, t] {
            TestPlanes p(t % 2 ? 642 : 320, t % 2 ? 361 : 180, std::uint8_t(40 + t));
            Zq::RRenderFrame frame;
            frame.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), p.width, p.height);
            while (!stop.load()) {
                RAbstractRenderCallback *sink = sinks[std::size_t(t % streams)];
                if (t % 3 == 0)
                    sink->renderFrame(&frame);
                else
                    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), p.width, p.height);
                delivered.fetch_add(1);
            }
        });
    }
    for (int round = 0; round < 200; ++round) {
        // Each round waits for a delivery of its own, so the deletes meet
        // producers at work however a loaded machine schedules them.
        const int before = delivered.load();
        while (delivered.load() == before)
            std::this_thread::yield();
        const int id = round % streams;
        EXPECT_EQ(widget.deleteIncomingRenderStream(unsigned(id)), 0);
        widget.getRenderRect(unsigned((id + 1) % streams));
        RAbstractRenderCallback *again =
            widget.addIncomingRenderStream(unsigned(id), 0, cell(id, 0.25 * id, 0.25));
        EXPECT_EQ(again, sinks[std::size_t(id)]);
        widget.updateIncomingRenderRect(unsigned(id), cell(id, 0.25 * id, 0.2));
        QCoreApplication::processEvents();
    }
    stop = true;
    for (auto &t : producers)
        t.join();
    EXPECT_GT(delivered.load(), 0);
}

// The same through the RTC adapter, which producers address by stream id.
// A freed channel reached by a delivery shows only under the address
// sanitizer (this program is in the address build); the end state is
// checked in every build.
TEST(DeliveryStressTest, AdapterRemoveWhileDelivering)
{
    ROpenglRenderWidget_570 widget;
    widget.resize(1280, 720);
    Zq::RRazUvodaRender adapter(&widget);
    for (int i = 0; i < 3; ++i)
        adapter.addChannel(i, cell(100 + i, 0.3 * i, 0.3), false);
    std::atomic<bool> stop{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&, t] {
            TestPlanes p(320, 180, std::uint8_t(60 + t));
            while (!stop.load())
                adapter.videoDataReceieved(t % 3, p.y.data(), p.u.data(), p.v.data(), 320, 180);
        });
    }
    for (int round = 0; round < 200; ++round) {
        const int id = round % 3;
        adapter.removeChannel(id);
        adapter.videoStateChanged((id + 1) % 3, round % 2);
        adapter.addChannel(id, cell(100 + id, 0.3 * id, 0.3), false);
        QCoreApplication::processEvents();
    }
    stop = true;
    for (auto &t : producers)
        t.join();
    // After the churn every channel still reaches its own stream: a square
    // picture is fitted as a square (the producers' pictures were 16:9).
    TestPlanes square(480, 480, 200);
    for (int id = 0; id < 3; ++id) {
        ASSERT_TRUE(widget.hasStream(unsigned(100 + id)));
        adapter.videoStateChanged(id, 1);
        adapter.videoDataReceieved(id, square.y.data(), square.u.data(), square.v.data(), 480, 480);
        const RRect fit =
            ROpenglRenderWidget_570::fitRect(1280, 720, RRectF(0.3 * id, 0, 0.3, 1), 480, 480);
        EXPECT_EQ(widget.getRenderRect(unsigned(100 + id)),
                  QRect(fit.x, fit.y, fit.width, fit.height))
            << "channel " << id;
    }
}

} // namespace
