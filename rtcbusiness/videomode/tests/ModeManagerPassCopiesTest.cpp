// The layout pass keeps copies of the cache's selections from pass to pass
// and skips what did not change; a manager that reads everything afresh
// each time must give the same messages, the same records in the cache and
// the same changes, step by step, on one screen and on three.

#include "HubRecorders.h"
#include "ModeManagerRig.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/RScreens_t.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Zq::RRtc;

constexpr const char *kCurrentLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current";

std::string describe(const RRtcRectSelectBean &b)
{
    const RTermSrcId &t = b.termId();
    std::ostringstream out;
    out << b.rectId() << ':' << b.mode() << ':' << t.terId() << '/' << t.srcId() << '/' << t.suid()
        << '/' << t.name() << ':' << b.isBigRect() << ':' << b.priority() << ' ';
    return out.str();
}

// One manager over a cache of its own with eight terminals (the own one is
// 1), the user interface's pushes recorded.
struct Side
{
    explicit Side(bool shortcuts)
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setVideoProcess(&engine);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        for (uint32_t id = 1; id <= 8; ++id)
            modetest::joinTerminal(cache, id);
        manager = std::make_unique<RModeMgrBusinessV3>(RRtcBusinessConfig(&ctrl));
        manager->setPassShortcuts(shortcuts);
    }
    ~Side()
    {
        manager.reset();
        ctrl.setVideoProcess(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }
    void screens(int count) { modetest::showScreens(*manager, count); }
    // The selection thread's work between two passes: the terminals of the
    // main screen's first two tiles exchanged (bound first when free).
    void exchangeTiles()
    {
        std::vector<RRtcRectSelectBean> tiles;
        uint32_t next = 4;
        for (RRtcRectSelectBean bean : cache.selectRect(10001)) {
            if (tiles.size() == 2)
                break;
            if (bean.termId().terId() == 0) {
                const Zq::RRazUvodaItemState s = cache.termState(next);
                bean.setTermId(RTermSrcId(next, 0, s.suid(), s.nickName()));
                ++next;
            }
            tiles.push_back(bean);
        }
        if (tiles.size() < 2)
            return;
        const RTermSrcId first = tiles[0].termId();
        tiles[0].setTermId(tiles[1].termId());
        tiles[1].setTermId(first);
        cache.updateRectSelectBean(10001, tiles[0]);
        cache.updateRectSelectBean(10001, tiles[1]);
        ++exchanges;
    }
    void resize(int width, int height)
    {
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.geo.size.w = width;
        geometry.geo.size.h = height;
        manager->updateGeometry(modetest::encoded(geometry));
    }
    void camera(uint32_t id, bool on)
    {
        Zq::RRazUvodaItemState s = cache.termState(id);
        s.setVideoState(on ? Zq::Open : Zq::Closed);
        cache.updateItemAutoCreate(id, s);
        manager->terminalVideoStateChanged(static_cast<int>(id));
    }
    // What the step left: the layout messages since the last look, the
    // cache's selections and rectangles of every mode, the pass's changes.
    std::string look()
    {
        std::ostringstream out;
        const auto pushes = ui.pushesOf(kCurrentLayouts);
        for (std::size_t i = seenPushes; i < pushes.size(); ++i)
            out << "message " << pushes[i].data << '\n';
        seenPushes = pushes.size();
        for (int mode = 10001; mode <= 10003; ++mode) {
            out << "mode " << mode << " selections ";
            for (const RRtcRectSelectBean &b : cache.selectRect(mode))
                out << describe(b);
            // The whole record: a record written over the last one must
            // hold what a fresh one holds, to the last member.
            const RRazUvodaModeBean record = cache.layoutTable()->selectVideoModeBean(mode);
            out << "\nrecord of mode " << record.mode() << " rects ";
            for (const auto &[id, r] : record.rectIdTorects()) {
                const RRectF f = r.rectF();
                const RRectF d = r.defaultRectF();
                out << id << '=' << r.rectId() << '@' << r.rect().x << ',' << r.rect().y << ','
                    << r.rect().width << ',' << r.rect().height << '/' << f.x << ',' << f.y << ','
                    << f.w << ',' << f.h << '/' << d.x << ',' << d.y << ',' << d.w << ',' << d.h
                    << " window " << r.windowIndex() << " type " << r.rectType() << ' ';
            }
            out << "geometries ";
            for (int window = 0; window < 4; ++window) {
                const RRect g = record.geometry(window);
                out << window << '=' << g.x << ',' << g.y << ',' << g.width << ',' << g.height
                    << ' ';
            }
            out << '\n';
        }
        for (const auto &[mode, change] : manager->getResult()) {
            out << "changed " << mode << " kind " << change.kind << " new ";
            for (const auto &[id, b] : change.newSelections)
                out << describe(b);
            out << " old ";
            for (const auto &[id, b] : change.oldSelections)
                out << describe(b);
            out << '\n';
        }
        return out.str();
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    modetest::RecordingEngine engine;
    std::unique_ptr<RModeMgrBusinessV3> manager;
    std::size_t seenPushes = 0;
    int exchanges = 0;
};

struct Step
{
    const char *name;
    std::function<void(Side &, int screens)> run;
};

const std::vector<Step> &steps()
{
    static const std::vector<Step> all = {
        {"start",
         [](Side &s, int screens) {
             s.screens(screens);
             s.manager->start();
             s.manager->setLocalLayout(10001, 0, {}, false);
         }},
        {"a pass with nothing changed", [](Side &s, int) { s.manager->modeLayoutProcess(); }},
        {"tiles exchanged",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"tiles exchanged again",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the main screen resized",
         [](Side &s, int) {
             s.resize(1280, 720);
             s.manager->modeLayoutProcess();
         }},
        {"and back to its size",
         [](Side &s, int) {
             s.resize(1920, 1080);
             s.manager->modeLayoutProcess();
         }},
        {"a tile fixed to a terminal",
         [](Side &s, int) {
             s.manager->setLocalLayout(10001, 0, {modetest::fixedRect(1, 6)}, false);
         }},
        {"another tile fixed",
         [](Side &s, int) {
             s.manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 7)}, false);
         }},
        // The message names a bound tile's terminal as the cache names it
        // now, though its selection did not change.
        {"tiles exchanged, the fixed tile's terminal renamed",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(7);
             t.setNickName("seven \"renamed\"");
             s.cache.updateItemAutoCreate(7, t);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"join",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 9);
             s.manager->terminalJoin("9");
         }},
        {"camera on", [](Side &s, int) { s.camera(5, true); }},
        {"tiles exchanged with a camera change",
         [](Side &s, int) {
             s.exchangeTiles();
             s.camera(5, false);
         }},
        {"leave",
         [](Side &s, int) {
             s.cache.removeItem(3);
             s.manager->terminalLeave(3);
         }},
        {"leave of a bound terminal",
         [](Side &s, int) {
             s.cache.removeItem(2);
             s.manager->terminalLeave(2);
         }},
        {"style change", [](Side &s, int) { s.manager->setLocalLayout(10001, 4, {}, false); }},
        {"tiles exchanged in the new style",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"a lecture with a tile fixed",
         [](Side &s, int) {
             s.manager->setLocalLayout(10001, 101, {modetest::fixedRect(1, 6)}, false);
         }},
        // A pass that lays the screen out again and applies a new request:
        // the tile the last request fixed is free again.
        {"a join, and another tile fixed in the same pass",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 10);
             s.manager->setLocalLayout(10001, 101, {modetest::fixedRect(2, 7)}, false);
         }},
        {"the lecture's tiles exchanged",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"screen added", [](Side &s, int screens) { s.screens(screens + 1); }},
        {"a pass on the added screen", [](Side &s, int) { s.manager->modeLayoutProcess(); }},
        {"screen removed", [](Side &s, int screens) { s.screens(screens); }},
        {"back to the gallery",
         [](Side &s, int) { s.manager->setLocalLayout(10001, 0, {}, false); }},
        {"join after the screen change",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 3);
             s.manager->terminalJoin("3");
         }},
        {"tiles exchanged at the end",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
    };
    return all;
}

class ModeManagerPassCopies : public TempAppDirSuite, public ::testing::WithParamInterface<int>
{
};

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGives)
{
    const int screens = GetParam();
    Side quick(true);
    Side plain(false);
    int messages = 0;
    for (const Step &step : steps()) {
        step.run(quick, screens);
        step.run(plain, screens);
        const std::string expected = plain.look();
        const std::string got = quick.look();
        EXPECT_EQ(got, expected) << "after the step \"" << step.name << "\" on " << screens
                                 << " screen(s)";
        messages = static_cast<int>(plain.ui.pushesOf(kCurrentLayouts).size());
    }
    // The steps did send layouts, so the messages were compared too.
    EXPECT_GT(messages, 3);
    // And the tiles were exchanged between passes.
    EXPECT_GE(quick.exchanges, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeManagerPassCopies, ::testing::Values(1, 3));

} // namespace
