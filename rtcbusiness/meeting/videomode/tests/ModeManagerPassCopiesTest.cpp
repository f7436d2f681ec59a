// The layout pass keeps copies of the cache's selections from pass to pass
// and skips what did not change; a manager that reads everything afresh
// each time must give the same messages, the same records in the cache and
// the same changes, step by step, on one screen and on three.

#include "HubRecorders.h"
#include "ModeManagerRig.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/RModes_t.h"
#include "messages/RScreens_t.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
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

// The engine stand-in, which can answer the next layout handed to it (the
// answer runs inside the pass that hands it over).
struct AnsweringEngine : modetest::RecordingEngine
{
    int setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &request) override
    {
        const int answer = RecordingEngine::setScreenZQLayout(request);
        if (const std::function<void()> next = std::exchange(answerNext, nullptr))
            next();
        return answer;
    }
    std::function<void()> answerNext;
};

// One manager over a cache of its own with eight terminals (the own one is
// 1), the user interface's pushes recorded.
struct Side
{
    explicit Side(bool shortcuts)
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setVideoProcess(&engine);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        // The layouts are laid out only in a conference.
        cache.updateConfActivity(2);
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
    // The first `screens` of the modes as the user interface's screen list,
    // in that order, the mode `hidden` hidden (0: none).
    void listScreens(int screens, const std::vector<int> &modes, int hidden)
    {
        slothjson::RScreens_t list;
        for (int mode : modes) {
            if (mode - 10001 >= screens)
                continue;
            slothjson::RScreen_t screen;
            screen.id = mode - 10001;
            screen.options.id = screen.id;
            screen.options.modeid = mode;
            screen.options.is_hidden = mode == hidden;
            list.screens.push_back(screen);
        }
        manager->screenCountChanged(modetest::encoded(list));
    }
    void resize(int width, int height)
    {
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.geo.size.w = width;
        geometry.geo.size.h = height;
        manager->updateGeometry(modetest::encoded(geometry));
    }
    void offline(uint32_t id)
    {
        Zq::RRazUvodaItemState s = cache.termState(id);
        s.setOnline(false);
        cache.updateItemAutoCreate(id, s);
    }
    void resizeMode(int mode, int window, int width, int height)
    {
        slothjson::Lurmont_t geometry;
        geometry.modeid = mode;
        geometry.pri = window;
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
            const RRtcPageBean page = cache.getPageBean(mode);
            out << "page " << page.id() << '/' << page.count() << '/'
                << page.currentShowTermFirstIndex() << '\n';
        }
        // The modes' records as the screen table holds them: the styles a
        // pass settles, written back; the shown modes as the layout table
        // holds them.
        out << "modes " << modetest::encoded(cache.selectModes()) << '\n';
        out << "shown";
        for (int mode : cache.layoutTable()->selectShowMode())
            out << ' ' << mode;
        out << '\n';
        // The layout chosen for the display, as saved: what a pass frees in
        // it shows here.
        out << "display " << modetest::encoded(manager->getCurrentDisplaylayouts()) << '\n';
        // The lecture's figures and the share's flags the pass settles.
        out << "lecture top " << manager->maxLectureFixRectId() << " places "
            << manager->lectureRectCount() << " without video " << manager->noVideoFixedCount()
            << " share places";
        for (int id : manager->shareRectIds())
            out << ' ' << id;
        out << " relay fixed " << manager->isShareRepalyFixed() << " share lecture "
            << manager->isLocalShowShareLecture() << '\n';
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
    AnsweringEngine engine;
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
        // A place asked on a rectangle the layout lacks binds nothing in the
        // cache, but the saved layout holds it until its terminal goes.
        {"a tile fixed on a rectangle the layout lacks",
         [](Side &s, int) {
             s.manager->setLocalLayout(10001, 4, {modetest::fixedRect(40, 8)}, false);
         }},
        {"that terminal offline, then a pass",
         [](Side &s, int) {
             s.offline(8);
             s.manager->modeLayoutProcess();
         }},
        {"the gallery asked again",
         [](Side &s, int) {
             s.manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 7)}, false);
         }},
        // The main screen's share place, which a pass binds to the sharer
        // under the sharer's user id. The selection thread gave it another;
        // the next pass, which also changes the tile count, binds it again:
        // the kept copy must take it as that pass left it, to the last
        // member, for the message that pass sends (which carries the user id).
        {"the main screen's share place, a terminal sharing",
         [](Side &s, int) {
             slothjson::RRtcLayoutInfoRect_t share;
             share.rectid = 0;
             share.recttype = 1;
             share.contenttype = 3;
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 4);
             s.manager->setLocalLayout(10001, 0, {share}, false);
         }},
        {"the share place given another user id, and a join",
         [](Side &s, int) {
             for (RRtcRectSelectBean bean : s.cache.selectRect(10001)) {
                 if (bean.mode() != 0)
                     continue;
                 RTermSrcId t = bean.termId();
                 t.setSuid(t.suid() + 1000);
                 bean.setTermId(t);
                 s.cache.updateRectSelectBean(10001, bean);
             }
             modetest::joinTerminal(s.cache, 11);
             s.manager->terminalJoin("11");
         }},
        {"the share ends, the gallery asked again",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             s.manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 7)}, false);
         }},
        // The side screens: a share place, a place fixed and its terminal
        // gone, another size, another style.
        {"a side screen's share place",
         [](Side &s, int) {
             slothjson::RRtcLayoutInfoRect_t share;
             share.rectid = 0;
             share.recttype = 1;
             share.contenttype = 3;
             s.manager->setLocalLayout(10002, 1, {share}, false);
         }},
        {"a terminal shares, then a pass",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 4);
             s.manager->modeLayoutProcess();
         }},
        {"the share ends, then a pass",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             s.manager->modeLayoutProcess();
         }},
        // A speaker place the selection thread made on a screen that asks
        // no layout: the pass binds the speaker there.
        {"a side screen's speaker place, a new speaker, then a pass",
         [](Side &s, int) {
             for (RRtcRectSelectBean bean : s.cache.selectRect(10003)) {
                 bean.setMode(1);
                 bean.setTermId(RTermSrcId(4, 0, 104, "t4"));
                 s.cache.updateRectSelectBean(10003, bean);
             }
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 5);
             s.manager->modeLayoutProcess();
         }},
        {"a side screen's place fixed to a terminal",
         [](Side &s, int) {
             s.manager->setLocalLayout(10002, 1, {modetest::fixedRect(0, 6)}, false);
         }},
        {"tiles exchanged with the side screen's place fixed",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the side screen's terminal offline, then a pass",
         [](Side &s, int) {
             s.offline(6);
             s.manager->modeLayoutProcess();
         }},
        {"a side screen resized",
         [](Side &s, int) {
             slothjson::Lurmont_t geometry;
             geometry.modeid = 10002;
             geometry.pri = 1;
             geometry.geo.size.w = 1280;
             geometry.geo.size.h = 720;
             s.manager->updateGeometry(modetest::encoded(geometry));
             s.manager->modeLayoutProcess();
         }},
        {"a side screen's style changed",
         [](Side &s, int) { s.manager->setLocalLayout(10002, 4, {}, false); }},
        {"tiles exchanged with the side screen's new style",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        // A mode's record changed in the screen table between two passes:
        // the pass reads it again.
        {"a side screen restyled in the screen table, then a pass",
         [](Side &s, int) {
             s.manager->updateModeStyleByModeId(10003, 4);
             s.manager->modeLayoutProcess();
         }},
        {"restyled back, tiles exchanged",
         [](Side &s, int) {
             s.manager->updateModeStyleByModeId(10003, 1);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        // The screens listed out of order and with a hidden one: the pass
        // lays out the shown ones in order.
        {"the screens listed backwards, one hidden, then a pass",
         [](Side &s, int screens) {
             s.listScreens(screens, {10003, 10001, 10002}, 10002);
             s.manager->modeLayoutProcess();
         }},
        {"all shown again, listed backwards, then a pass",
         [](Side &s, int screens) {
             s.listScreens(screens, {10003, 10002, 10001}, 0);
             s.manager->modeLayoutProcess();
         }},
        {"listed in order again, tiles exchanged",
         [](Side &s, int screens) {
             s.listScreens(screens, {10001, 10002, 10003}, 0);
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

// The main screen showing its own lecture (no layout chosen): a speaker
// place without video the selection thread made, a share on it and its end
// (which lays every place out afresh), the thumbnail turning the lecture
// into the one-big layout during a share, under the no-video filter.
const std::vector<Step> &ownLectureSteps()
{
    static const std::vector<Step> all = {
        {"start without a chosen layout",
         [](Side &s, int screens) {
             s.screens(screens);
             s.manager->start();
             slothjson::RSelectVideoOptions_t options = s.cache.selectSelectVideoOptions();
             options.isfilterNoVideo = true;
             s.cache.setSelectVideoOptions(options);
             s.manager->modeLayoutProcess();
         }},
        {"cameras on",
         [](Side &s, int) {
             s.camera(2, true);
             s.camera(3, true);
         }},
        {"a speaker place without video, then a pass",
         [](Side &s, int) {
             for (RRtcRectSelectBean bean : s.cache.selectRect(10001)) {
                 bean.setMode(1);
                 bean.setTermId(RTermSrcId(4, 0, 104, "t4"));
                 s.cache.updateRectSelectBean(10001, bean);
                 break;
             }
             s.manager->modeLayoutProcess();
         }},
        {"a share starts",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 2);
             s.manager->updateShareState(std::string(), false);
         }},
        {"tiles exchanged during the share",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the thumbnail's one big layout during the share",
         [](Side &s, int) { s.manager->setLayoutThumbnail(2, true); }},
        {"a pass with the one big layout", [](Side &s, int) { s.manager->modeLayoutProcess(); }},
        {"the share ends",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             s.manager->updateShareState(std::string(), false);
         }},
        {"the thumbnail back", [](Side &s, int) { s.manager->setLayoutThumbnail(0, true); }},
        {"another speaker place without video, then a share's end",
         [](Side &s, int) {
             s.camera(5, false);
             for (RRtcRectSelectBean bean : s.cache.selectRect(10001)) {
                 bean.setMode(1);
                 bean.setTermId(RTermSrcId(5, 0, 105, "t5"));
                 s.cache.updateRectSelectBean(10001, bean);
                 break;
             }
             s.manager->updateShareState(std::string(), false);
         }},
        {"tiles exchanged at the end",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        // The layout's own places afresh on every screen: no request binds
        // them again.
        {"tiles bound on every screen, then a share's end",
         [](Side &s, int) {
             s.exchangeTiles();
             for (int mode = 10002; mode <= 10003; ++mode)
                 for (RRtcRectSelectBean bean : s.cache.selectRect(mode)) {
                     bean.setTermId(RTermSrcId(6, 0, 106, "t6"));
                     s.cache.updateRectSelectBean(mode, bean);
                 }
             s.manager->updateShareState(std::string(), false);
         }},
    };
    return all;
}

// A chair-mode conference on the chair's terminal: the layouts "2" and
// "1" in every message, the one not shown with its own saved style, the
// engine's conference layout saved while the local one shows, a roll call
// and a share on the chair's layout, its end and the focus on a terminal.
const std::vector<Step> &chairSteps()
{
    static const std::vector<Step> all = {
        {"start in a chair-mode conference",
         [](Side &s, int screens) {
             Zq::RRtcConfStatus status = s.cache.selectConfStatus();
             status.setConfMode(1);
             s.cache.updateConfStatus(status);
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
             s.screens(screens);
             s.manager->start();
             s.manager->setLocalLayout(10001, 0, {}, false);
         }},
        {"the chair's layout with a fixed place",
         [](Side &s, int) {
             s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 3)}, true, true, false);
         }},
        {"tiles exchanged under the chair's layout",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the fixed terminal renamed, then a pass",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(3);
             t.setNickName("three\\\tthe \"chair's\" pick");
             s.cache.updateItemAutoCreate(3, t);
             s.manager->modeLayoutProcess();
         }},
        {"the last screen hidden while a pass hands the chair's layout over",
         [](Side &s, int screens) {
             // The screens change between the pass's start and its end (a
             // pass inside it lays them out): its end takes them as they
             // are then.
             s.engine.answerNext = [&s, screens] {
                 s.listScreens(screens, {10001, 10002, 10003}, 10000 + screens);
             };
             s.exchangeTiles();
             s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 2)}, true, true, false);
             EXPECT_FALSE(s.engine.answerNext) << "no layout handed over in the pass";
         }},
        {"the screens shown again, tiles exchanged",
         [](Side &s, int screens) {
             s.listScreens(screens, {10001, 10002, 10003}, 0);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"a pass inside the pass that hands the chair's layout over, the screens unchanged",
         [](Side &s, int) {
             // The inner pass reads the screens for itself though their
             // table did not change: what the outer pass keeps is its own.
             s.engine.answerNext = [&s] { s.manager->modeLayoutProcess(); };
             s.exchangeTiles();
             s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 4)}, true, true, false);
             EXPECT_FALSE(s.engine.answerNext) << "no layout handed over in the pass";
         }},
        // The main screen's selections stored last first by another hand
        // while the pass hands the chair's layout over: its message, made
        // after, lists them by id all the same.
        {"the tiles stored last first during the hand-over",
         [](Side &s, int) {
             s.engine.answerNext = [&s] {
                 std::list<RRtcRectSelectBean> beans = s.cache.selectRect(10001);
                 beans.reverse();
                 s.cache.initRectSelectBeans(10001, beans);
             };
             s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 1)}, true, true, false);
             EXPECT_FALSE(s.engine.answerNext) << "no layout handed over in the pass";
         }},
        // The screen table written by another hand (the extender manager's
        // thread) while a pass that laid every screen out again hands the
        // chair's layout over: no pass runs for it, and the pass's end takes
        // the screens as they are then.
        {"a join, the last screen hidden by another hand during the hand-over",
         [](Side &s, int screens) {
             s.engine.answerNext = [&s, screens] {
                 slothjson::RScreens_t list = s.cache.selectScreens();
                 for (slothjson::RScreen_t &screen : list.screens)
                     screen.options.is_hidden = screen.options.modeid == 10000 + screens;
                 s.cache.updateAllScreens(list);
             };
             modetest::joinTerminal(s.cache, 12);
             s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 3)}, true, true, false);
             EXPECT_FALSE(s.engine.answerNext) << "no layout handed over in the pass";
         }},
        {"the screens shown again by another hand, tiles exchanged",
         [](Side &s, int) {
             slothjson::RScreens_t list = s.cache.selectScreens();
             for (slothjson::RScreen_t &screen : list.screens)
                 screen.options.is_hidden = false;
             s.cache.updateAllScreens(list);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the local layout shown in another style",
         [](Side &s, int) { s.manager->setLocalLayout(10001, 1, {}, false); }},
        {"the engine's conference layout saved while the local one shows",
         [](Side &s, int) {
             slothjson::RRtcLayoutInfo_t info;
             info.layouttype = 6;
             info.rectList = {modetest::fixedRect(1, 5)};
             s.manager->setSdkMasterLayout(info, true);
         }},
        {"tiles exchanged with the saved conference layout",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the saved layout's terminal leaves",
         [](Side &s, int) {
             s.cache.removeItem(5);
             s.manager->terminalLeave(5);
         }},
        {"the chair's layout with two fixed places",
         [](Side &s, int) {
             s.manager->setMasterLayout(10001, 4,
                                        {modetest::fixedRect(0, 3), modetest::fixedRect(1, 4)},
                                        true, true, false);
         }},
        {"a roll call",
         [](Side &s, int) {
             slothjson::RRtcRollCallStateOption_t rollCall;
             rollCall.rollcalloption.isrollcall = true;
             s.cache.updateRollCallStatus(rollCall);
             s.manager->terminalListChanged();
         }},
        {"tiles exchanged during the roll call",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the roll call ends",
         [](Side &s, int) {
             slothjson::RRtcRollCallStateOption_t rollCall;
             s.cache.updateRollCallStatus(rollCall);
             s.manager->terminalListChanged();
         }},
        {"a share on the chair's layout, the sharer renamed",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(4);
             t.setNickName("four\nshares");
             s.cache.updateItemAutoCreate(4, t);
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 4);
             s.manager->updateShareState(std::string(), false);
         }},
        {"tiles exchanged during the share",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the share ends",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             s.manager->updateShareState(std::string(), false);
         }},
        // A share place, a speaker place and a place cut off on the main
        // screen: their names are the sharer's and the speaker's as the
        // cache names them at the message.
        {"the chair's layout with a share, a speaker and a cut-off place",
         [](Side &s, int) {
             slothjson::RRtcLayoutInfoRect_t share;
             share.rectid = 0;
             share.recttype = 1;
             share.contenttype = 3;
             slothjson::RRtcLayoutInfoRect_t speaker;
             speaker.rectid = 1;
             speaker.recttype = 2;
             slothjson::RRtcLayoutInfoRect_t cut;
             cut.rectid = 2;
             cut.recttype = 6;
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 6);
             s.manager->setMasterLayout(10001, 4, {share, speaker, cut}, true, true, false);
         }},
        {"a share on them, the speaker renamed",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(6);
             t.setNickName("six \"speaks\"");
             s.cache.updateItemAutoCreate(6, t);
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 7);
             s.manager->updateShareState(std::string(), false);
         }},
        {"another speaker, tiles exchanged",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 4);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the sharer renamed, tiles exchanged",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(7);
             t.setNickName("seven\x01shares");
             s.cache.updateItemAutoCreate(7, t);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"that share ends",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);
             s.manager->updateShareState(std::string(), false);
         }},
        {"the focus on a terminal",
         [](Side &s, int) { s.manager->setLocalFocus(10001, 1, {modetest::fixedRect(0, 6)}, 6); }},
        {"the chair's layout cancelled",
         [](Side &s, int) { s.manager->cancelMasterLayout(10001); }},
        {"tiles exchanged at the end",
         [](Side &s, int) {
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
    };
    return all;
}

// The conference status's place holder state, the rest of it as it was.
void setPlaceHolders(Side &s, int state)
{
    slothjson::OnRspConfStatus_t notice;
    notice.confstatus = s.cache.selectConfStatus().status();
    notice.confstatus.placeholder = state;
    s.cache.updateConfStatus(Zq::RRtcConfStatus(notice));
}

// What a pass reads besides the terminals and the selections, changed
// between passes where the pass does not change it: the conference's no-video
// filter, its mode and its place holders (written through the conference
// status), the product, the local layout's filter option, and the shown modes
// written by another hand. A pass that kept an older reading of any of them
// lays out, or addresses its message, otherwise than one that reads it afresh.
const std::vector<Step> &conferenceAndProductSteps()
{
    static const std::vector<Step> all = {
        {"start",
         [](Side &s, int screens) {
             s.screens(screens);
             s.manager->start();
             s.manager->setLocalLayout(10001, 0, {}, false);
             s.camera(2, true);
             s.camera(3, true);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the conference's layout shown, its no-video filter on, then a pass",
         [](Side &s, int) {
             s.cache.updateIsShowLocalLayout(false);
             s.cache.modifyConfStatus([](Zq::RRtcConfStatus &c) { c.setFilterNoVideoState(1); });
             s.manager->modeLayoutProcess();
         }},
        {"the conference's filter off again, then a pass",
         [](Side &s, int) {
             s.cache.modifyConfStatus([](Zq::RRtcConfStatus &c) { c.setFilterNoVideoState(0); });
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"a chair-mode conference, then a join",
         [](Side &s, int) {
             s.cache.modifyConfStatus([](Zq::RRtcConfStatus &c) { c.setConfMode(1); });
             modetest::joinTerminal(s.cache, 11);
             s.manager->terminalJoin("11");
         }},
        {"an ordinary conference again, then a leave",
         [](Side &s, int) {
             s.cache.modifyConfStatus([](Zq::RRtcConfStatus &c) { c.setConfMode(0); });
             s.offline(11);
             s.manager->modeLayoutProcess();
         }},
        {"place holders kept, a fixed place whose terminal leaves, then a pass",
         [](Side &s, int) {
             setPlaceHolders(s, 1);
             s.manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 3)}, false);
             s.offline(3);
             s.manager->modeLayoutProcess();
         }},
        {"place holders no longer kept, then a pass",
         [](Side &s, int) {
             setPlaceHolders(s, 0);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"a 4K product, then a pass",
         [](Side &s, int) {
             slothjson::RProductOptions_t product =
                 s.cache.productOptionTable()->getProductOptions();
             product.pdtype = 1;
             s.cache.setProductOptions(product);
             s.manager->modeLayoutProcess();
         }},
        {"an ordinary product again, then a pass",
         [](Side &s, int) {
             slothjson::RProductOptions_t product =
                 s.cache.productOptionTable()->getProductOptions();
             product.pdtype = 0;
             s.cache.setProductOptions(product);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the local layout shown with its filter option on, then a pass",
         [](Side &s, int) {
             s.cache.updateIsShowLocalLayout(true);
             slothjson::RSelectVideoOptions_t options = s.cache.selectSelectVideoOptions();
             options.isfilterNoVideo = true;
             s.cache.setSelectVideoOptions(options);
             s.manager->modeLayoutProcess();
         }},
        {"the filter option off, then a pass",
         [](Side &s, int) {
             slothjson::RSelectVideoOptions_t options = s.cache.selectSelectVideoOptions();
             options.isfilterNoVideo = false;
             s.cache.setSelectVideoOptions(options);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"the shown modes written by another hand, then a pass",
         [](Side &s, int) {
             s.cache.updateShowMode({10001, 10007});
             s.manager->modeLayoutProcess();
         }},
        {"and once more, then a pass",
         [](Side &s, int) {
             s.cache.updateShowMode({10007});
             s.manager->modeLayoutProcess();
         }},
    };
    return all;
}

// The side screens left as they are while nothing of theirs changed (a
// fixed layout whatever the number of terminals): each thing such a screen's
// pass reads changed in turn, with passes on terminals coming and going
// between, which lay out only the main screen.
const std::vector<Step> &settledSideSteps()
{
    static const std::vector<Step> all = {
        {"start",
         [](Side &s, int screens) {
             s.screens(screens);
             s.manager->start();
             s.manager->setLocalLayout(10001, 0, {}, false);
             s.manager->modeLayoutProcess();
         }},
        {"a terminal without video joins, then a pass",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 20);
             s.manager->modeLayoutProcess();
         }},
        {"it leaves, tiles exchanged, then a pass",
         [](Side &s, int) {
             s.cache.removeItem(20);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        // The page of a side screen follows the terminals on every pass:
        // the cache's page, written by another hand, is written back when
        // the screen is next laid out, as the pass found it changed
        // meanwhile (and back).
        {"a side screen paged by another hand, then resized",
         [](Side &s, int) {
             s.cache.setPageBean(10002, RRtcPageBean());
             s.cache.setPageBean(10003, RRtcPageBean());
             s.resizeMode(10002, 0, 1280, 720);
             s.resizeMode(10003, 0, 1280, 720);
             s.manager->modeLayoutProcess();
         }},
        {"a terminal with video joins",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 21);
             s.manager->terminalJoin("21");
             s.camera(21, true);
         }},
        {"its camera closes", [](Side &s, int) { s.camera(21, false); }},
        {"a side screen resized again",
         [](Side &s, int) {
             s.resizeMode(10002, 0, 1920, 1080);
             s.manager->modeLayoutProcess();
         }},
        {"a terminal renamed, tiles exchanged, then a pass",
         [](Side &s, int) {
             Zq::RRazUvodaItemState t = s.cache.termState(3);
             t.setNickName("three renamed");
             s.cache.updateItemAutoCreate(3, t);
             s.exchangeTiles();
             s.manager->modeLayoutProcess();
         }},
        {"a side screen restyled in the screen table, then a pass",
         [](Side &s, int) {
             s.manager->updateModeStyleByModeId(10002, 4);
             s.manager->modeLayoutProcess();
         }},
        {"a join on the restyled screen",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 22);
             s.manager->terminalJoin("22");
         }},
        {"restyled back, then a pass",
         [](Side &s, int) {
             s.manager->updateModeStyleByModeId(10002, 1);
             s.manager->modeLayoutProcess();
         }},
        // Without terminals no screen is laid out, its page included: the
        // same terminals back leave the page as it was, and the cache's
        // page written by another hand stays when the screen is laid out.
        {"the side screens resized, every terminal gone, then a pass",
         [](Side &s, int) {
             s.resizeMode(10002, 0, 1920, 1080);
             s.resizeMode(10003, 0, 1920, 1080);
             for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 21u, 22u})
                 s.cache.removeItem(id);
             s.manager->modeLayoutProcess();
         }},
        {"a side screen resized with no terminal",
         [](Side &s, int) {
             s.resizeMode(10003, 0, 640, 360);
             s.manager->modeLayoutProcess();
         }},
        {"the same terminals back, then a pass",
         [](Side &s, int) {
             for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 21u, 22u})
                 modetest::joinTerminal(s.cache, id);
             s.manager->modeLayoutProcess();
         }},
        {"the side screens' pages written by another hand, then resized",
         [](Side &s, int) {
             s.cache.setPageBean(10002, RRtcPageBean());
             s.cache.setPageBean(10003, RRtcPageBean());
             s.resizeMode(10002, 0, 1280, 720);
             s.resizeMode(10003, 0, 1280, 720);
             s.manager->modeLayoutProcess();
         }},
        // A place the pass binds, put there by the selection thread.
        {"a side screen's speaker place, then a pass",
         [](Side &s, int) {
             for (RRtcRectSelectBean bean : s.cache.selectRect(10002)) {
                 bean.setMode(1);
                 bean.setTermId(RTermSrcId(4, 0, 104, "t4"));
                 s.cache.updateRectSelectBean(10002, bean);
             }
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 5);
             s.manager->modeLayoutProcess();
         }},
        {"a new speaker, then a pass",
         [](Side &s, int) {
             s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, 6);
             s.manager->modeLayoutProcess();
         }},
        // A layout saved for a side screen, then one for the main screen
        // that frees the side screen's.
        {"a side screen's place fixed to a terminal",
         [](Side &s, int) {
             s.manager->setLocalLayout(10003, 1, {modetest::fixedRect(0, 7)}, false);
         }},
        {"that terminal leaves, then a pass",
         [](Side &s, int) {
             s.cache.removeItem(7);
             s.manager->modeLayoutProcess();
         }},
        {"it joins again",
         [](Side &s, int) {
             modetest::joinTerminal(s.cache, 7);
             s.manager->terminalJoin("7");
         }},
    };
    return all;
}

void compareSteps(const std::vector<Step> &steps, int screens, int leastMessages)
{
    Side quick(true);
    Side plain(false);
    int messages = 0;
    for (const Step &step : steps) {
        step.run(quick, screens);
        step.run(plain, screens);
        const std::string expected = plain.look();
        const std::string got = quick.look();
        EXPECT_EQ(got, expected) << "after the step \"" << step.name << "\" on " << screens
                                 << " screen(s)";
        messages = static_cast<int>(plain.ui.pushesOf(kCurrentLayouts).size());
    }
    // The steps did send layouts, so the messages were compared too.
    EXPECT_GE(messages, leastMessages);
    // Each message's header is a new one: its own id, later than the last
    // one's, and the same addressing as a header made for it afresh.
    const slothjson::RMessageHeader_t made = Zq::RMessage::RMessageTool::make_msg_header(
        "conference", kCurrentLayouts, "davevo", "razuvoda", Zq::RMessage::eSchemaV1,
        Zq::RMessage::eActionUpdate);
    std::uint64_t lastId = 0;
    for (const slothjson::RMessage_t &m : quick.ui.pushesOf(kCurrentLayouts)) {
        EXPECT_GT(m.header.id, lastId);
        lastId = m.header.id;
        slothjson::RMessageHeader_t header = m.header;
        header.id = made.id;
        EXPECT_EQ(header, made);
    }
    // And the tiles were exchanged between passes.
    EXPECT_GE(quick.exchanges, 2);
}

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGives)
{
    compareSteps(steps(), GetParam(), 4);
}

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesForTheMainScreensOwnLecture)
{
    compareSteps(ownLectureSteps(), GetParam(), 3);
}

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesInAChairModeConference)
{
    compareSteps(chairSteps(), GetParam(), 6);
}

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesAsTheConferenceAndProductChange)
{
    compareSteps(conferenceAndProductSteps(), GetParam(), 3);
}

// The screens changed at random moments: between passes by the user
// interface's screen list or by another hand writing the screen table or the
// shown modes, inside a pass that hands the chair's layout over, and with a
// pass inside that pass, the screens changed or not. A table of steps meets
// the kept read of the shown modes in few of these orders; the manager that
// keeps it must give what reading afresh gives after each of them.
TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesAsTheScreensChangeAtRandomMoments)
{
    const int screens = GetParam();
    Side quick(true);
    Side plain(false);
    chairSteps().front().run(quick, screens);
    chairSteps().front().run(plain, screens);
    ASSERT_EQ(quick.look(), plain.look());
    std::mt19937 rng(20270103);
    int answered = 0;
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Another hand hides the screen of `hidden` (0: none) in the table.
    const auto hideByHand = [](Side &s, int hidden) {
        slothjson::RScreens_t list = s.cache.selectScreens();
        for (slothjson::RScreen_t &screen : list.screens)
            screen.options.is_hidden = screen.options.modeid == hidden;
        s.cache.updateAllScreens(list);
    };
    for (int step = 0; step < 120; ++step) {
        std::vector<int> order = {10001, 10002, 10003};
        std::shuffle(order.begin(), order.end(), rng);
        if (pick(4) == 0)
            order.push_back(order.front());
        const int hidden = pick(2) == 0 ? 0 : 10001 + pick(3);
        const int place = 1 + pick(4);
        const int op = pick(8);
        const std::function<void(Side &)> run = [&, order, hidden, place, op](Side &s) {
            switch (op) {
            case 0:
                s.listScreens(screens, order, hidden);
                break;
            case 1:
                hideByHand(s, hidden);
                s.exchangeTiles();
                s.manager->modeLayoutProcess();
                break;
            case 2:
                s.cache.updateShowMode({order.begin(), order.end()});
                s.manager->modeLayoutProcess();
                break;
            case 3:
                // A pass inside the hand-over, the screens as they were.
                s.engine.answerNext = [&s] { s.manager->modeLayoutProcess(); };
                s.exchangeTiles();
                s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, place)}, true, true,
                                           false);
                break;
            case 4:
                // The screen list changed inside the hand-over (its pass
                // runs inside it).
                s.engine.answerNext = [&s, screens, order, hidden] {
                    s.listScreens(screens, order, hidden);
                };
                s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, place)}, true, true,
                                           false);
                break;
            case 5:
                // The table written by another hand inside the hand-over,
                // then a pass inside it.
                s.engine.answerNext = [&s, hideByHand, hidden] {
                    hideByHand(s, hidden);
                    s.manager->modeLayoutProcess();
                };
                s.exchangeTiles();
                s.manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, place)}, true, true,
                                           false);
                break;
            case 6:
                hideByHand(s, hidden);
                break;
            default:
                s.exchangeTiles();
                s.manager->modeLayoutProcess();
                break;
            }
            // A hand-over that did not come leaves nothing for a later step.
            if (op >= 3 && op <= 5 && !s.engine.answerNext)
                ++answered;
            s.engine.answerNext = nullptr;
        };
        run(quick);
        run(plain);
        ASSERT_EQ(quick.look(), plain.look()) << "after step " << step << " (op " << op << ")";
    }
    // The passes inside the hand-over did run, on both sides, and layouts
    // were sent (so the messages were compared too).
    EXPECT_GE(answered, 2 * 20);
    EXPECT_GE(plain.ui.pushesOf(kCurrentLayouts).size(), 20u);
}

TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesWithTheSideScreensSettled)
{
    compareSteps(settledSideSteps(), GetParam(), 2);
}

// Random events of a meeting on its screens, each followed by what the
// manager does for it, compared with reading afresh after every one. A
// layout asked of a side screen stays saved, and such a screen is laid out
// in full ever after: each round starts afresh and asks one late.
TEST_P(ModeManagerPassCopies, GiveWhatReadingAfreshGivesOverRandomEvents)
{
    const int screens = GetParam();
    std::mt19937 random(75);
    const auto pick = [&random](int n) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    const int sides[] = {10002, 10003};
    for (int round = 0; round < 5; ++round) {
        Side quick(true);
        Side plain(false);
        for (Side *s : {&quick, &plain}) {
            s->screens(screens);
            s->manager->start();
            s->manager->setLocalLayout(10001, 0, {}, false);
        }
        std::vector<bool> present(31, false);
        for (uint32_t id = 1; id <= 8; ++id)
            present[id] = true;
        for (int step = 0; step < 100; ++step) {
            int event = pick(12);
            if (event == 7 && step < 80)
                event = 4;
            const auto id = static_cast<uint32_t>(2 + pick(29));
            const int side = sides[pick(2)];
            const int choice = pick(3);
            std::ostringstream name;
            name << "round " << round << " step " << step << " event " << event << " terminal "
                 << id << " mode " << side << " choice " << choice;
            const auto run = [&](Side &s) {
                switch (event) {
                case 0: // a join, with or without a camera
                    if (present[id])
                        break;
                    modetest::joinTerminal(s.cache, id);
                    s.manager->terminalJoin(std::to_string(id));
                    if (choice == 0)
                        s.camera(id, true);
                    break;
                case 1: // a leave
                    if (!present[id])
                        break;
                    s.cache.removeItem(id);
                    s.manager->terminalLeave(id);
                    break;
                case 2: // a camera opens or closes
                    if (present[id])
                        s.camera(id, choice != 0);
                    break;
                case 3: { // a rename, then a pass
                    if (!present[id])
                        break;
                    Zq::RRazUvodaItemState t = s.cache.termState(id);
                    t.setNickName("renamed " + std::to_string(step));
                    s.cache.updateItemAutoCreate(id, t);
                    s.manager->modeLayoutProcess();
                    break;
                }
                case 4: // a side screen resized
                    s.resizeMode(side, 0, choice == 0 ? 1280 : 1920, choice == 0 ? 720 : 1080);
                    s.manager->modeLayoutProcess();
                    break;
                case 5: // a side screen restyled in the screen table
                    s.manager->updateModeStyleByModeId(side, choice == 0   ? 4
                                                             : choice == 1 ? 1
                                                                           : 104);
                    s.manager->modeLayoutProcess();
                    break;
                case 6: // the selection thread moves a side screen's place
                    for (RRtcRectSelectBean bean : s.cache.selectRect(side)) {
                        bean.setMode(choice == 0 ? 1 : 2);
                        bean.setTermId(choice == 0 ? RTermSrcId(id, 0, 100 + id, "")
                                                   : RTermSrcId());
                        s.cache.updateRectSelectBean(side, bean);
                        break;
                    }
                    s.manager->modeLayoutProcess();
                    break;
                case 7: // a layout asked of a side screen
                    if (choice == 0)
                        s.manager->setLocalLayout(side, 1, {modetest::fixedRect(0, 3)}, false);
                    else
                        s.manager->setLocalLayout(side, 1, {}, false);
                    break;
                case 8: // the main screen's tiles exchanged
                    s.exchangeTiles();
                    s.manager->modeLayoutProcess();
                    break;
                case 9: // a side screen's page written by another hand
                    s.cache.setPageBean(side, RRtcPageBean());
                    s.manager->modeLayoutProcess();
                    break;
                case 10: // a speaker
                    s.cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, present[id] ? id : 0);
                    s.manager->modeLayoutProcess();
                    break;
                default: // a share starts or ends
                    s.cache.updateConfTermIdByType(Zq::eTerminalType_Sharer,
                                                   choice == 0 && present[id] ? id : 0);
                    s.manager->updateShareState(std::string(), false);
                    break;
                }
            };
            run(quick);
            run(plain);
            if (event == 0)
                present[id] = true;
            else if (event == 1)
                present[id] = false;
            const std::string expected = plain.look();
            ASSERT_EQ(quick.look(), expected)
                << "after " << name.str() << " on " << screens << " screen(s)";
        }
    }
}

// The screens listed out of order, one twice and one hidden: the pass
// shows each listed mode once, in order, and lays out each of them.
TEST_P(ModeManagerPassCopies, ShowTheListedModesOnceInOrder)
{
    Side side(true);
    side.screens(GetParam());
    side.manager->start();
    side.listScreens(GetParam(), {10003, 10001, 10003, 10002}, 10002);
    side.manager->modeLayoutProcess();
    std::list<int> expected = {10001};
    if (GetParam() == 3)
        expected.push_back(10003);
    EXPECT_EQ(side.cache.layoutTable()->selectShowMode(), expected);
    for (int mode : expected)
        EXPECT_FALSE(side.cache.selectRect(mode).empty()) << mode;
}

// A requested layout is applied once, and again each time the layout's own
// places come back (a terminal more or less lays the gallery out again and
// writes them): its fixed place keeps its terminal pass after pass.
TEST_P(ModeManagerPassCopies, ApplyARequestedLayoutAgainOverTheLayoutsOwnPlaces)
{
    for (const bool shortcuts : {true, false}) {
        Side side(shortcuts);
        side.screens(GetParam());
        side.manager->start();
        side.manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 3)}, false);
        const auto fixedTo = [&side]() -> std::string {
            for (const RRtcRectSelectBean &b : side.cache.selectRect(10001))
                if (b.rectId() == 2)
                    return describe(b);
            return "no rectangle 2";
        };
        side.manager->modeLayoutProcess();
        const std::string fixed = fixedTo();
        ASSERT_EQ(fixed.rfind("2:4:3/", 0), 0u) << fixed;
        for (uint32_t id = 9; id <= 11; ++id) {
            modetest::joinTerminal(side.cache, id);
            side.manager->terminalJoin(std::to_string(id));
            EXPECT_EQ(fixedTo(), fixed)
                << "after terminal " << id << " joined, shortcuts " << shortcuts;
            side.offline(id - 1);
            side.manager->modeLayoutProcess();
            EXPECT_EQ(fixedTo(), fixed)
                << "after terminal " << id - 1 << " left, shortcuts " << shortcuts;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeManagerPassCopies, ::testing::Values(1, 3));

} // namespace
