// Layout and geometry conversions: engine layouts to their message mirrors
// and back through JSON text, the layout info the library uses, rectangle
// selection beans and geometry.

#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "rtcbusiness/shared/layout/RRazUvodaModeBean.h"
#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRectF.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <gtest/gtest.h>

#include <string>

using Zq::RRtcJsonAdapter;
using Zq::RRtcJsonAdapterV2;
using Zq::RRtc::RRtcRectSelectBean;
using Zq::RRtc::RTermSrcId;

namespace {

const RRtcJsonAdapter::Fields kAll;

VimoroRtc::ZQPaneInfo pane(int index, int content, int op, int term, int video,
                           const std::string &name, uint32_t suid)
{
    VimoroRtc::ZQPaneInfo p;
    p.paneindex = index;
    p.contenttype = content;
    p.optype = op;
    p.polltime = 15;
    p.terid = term;
    p.vsrcid = video;
    p.tername = name;
    p.tersuid = suid;
    return p;
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

// Engine layout → message record → JSON text → message record → engine
// layout: everything the engine reads comes back.
TEST(JsonAdapterLayoutTest, EngineLayoutsRoundTripThroughJsonText)
{
    VimoroRtc::ZQLayoutInfo engine;
    engine.layouttype = 2;
    engine.layoutmode = 16;
    engine.chairfollow = 3;
    engine.terms = {7, 9};
    engine.mpinfo.channelid = 5;
    engine.mpinfo.screens = {{1, 1}, {2, 4}};
    engine.panes = {pane(0, 0, 1, 7, 2, "seven", 705),
                    // a user id beyond 2^31 keeps its bits on the way through
                    pane(1, 1, 2, 9, 0, "nine \"quoted\" ünï", 3000000000u)};

    slothjson::RRtcSDKZQLayoutInfo_t mirror;
    RRtcJsonAdapter::make_json_t_from_r_type(engine, kAll, mirror);
    ASSERT_EQ(mirror.terms.size(), 2u);
    EXPECT_EQ(mirror.terms[1].termid, 9);
    EXPECT_EQ(mirror.chairfollow, 3);

    slothjson::RRtcSDKZQLayoutInfo_t loaded;
    ASSERT_TRUE(slothjson::load_from_string(encoded(mirror), loaded));
    VimoroRtc::ZQLayoutInfo back;
    back.chairfollow = -8; // not passed back: keeps the target's value
    RRtcJsonAdapter::make_r_type_from_json_t(loaded, kAll, back);

    EXPECT_EQ(back.layouttype, 2);
    EXPECT_EQ(back.layoutmode, 16);
    EXPECT_EQ(back.chairfollow, -8);
    EXPECT_TRUE(back.terms.empty());
    EXPECT_EQ(back.mpinfo.channelid, 5);
    ASSERT_EQ(back.mpinfo.screens.size(), 2u);
    EXPECT_EQ(back.mpinfo.screens.back().screentype, 4);
    ASSERT_EQ(back.panes.size(), 2u);
    auto it = back.panes.begin();
    for (const VimoroRtc::ZQPaneInfo &want : engine.panes) {
        EXPECT_EQ(it->paneindex, want.paneindex);
        EXPECT_EQ(it->contenttype, want.contenttype);
        EXPECT_EQ(it->optype, want.optype);
        EXPECT_EQ(it->polltime, want.polltime);
        EXPECT_EQ(it->terid, want.terid);
        EXPECT_EQ(it->vsrcid, want.vsrcid);
        EXPECT_EQ(it->tername, want.tername);
        EXPECT_EQ(it->tersuid, want.tersuid);
        ++it;
    }

    // A shared-content pane carries no video id to the engine.
    slothjson::RRtcSDKZQPaneInfo_t content;
    content.contenttype = 3;
    content.videoid = 5;
    VimoroRtc::ZQPaneInfo p;
    RRtcJsonAdapter::make_r_type_from_json_t(content, kAll, p);
    EXPECT_EQ(p.vsrcid, 0);
}

TEST(JsonAdapterLayoutTest, EngineLayoutModesGiveLayoutTypes)
{
    const struct
    {
        int mode;
        int type; // -1: not written
    } cases[] = {{0, 0},   {4, 4},    {10, 10}, {11, 13}, {12, 16}, {13, -1}, {14, -1},
                 {15, 25}, {16, 104}, {17, -1}, {18, 30}, {19, -1}, {-1, -1}, {2147483647, -1}};
    for (const auto &c : cases) {
        slothjson::RRtcSDKZQLayoutInfo_t engine;
        engine.layoutmode = c.mode;
        engine.panes.resize(2);
        engine.panes[0].paneindex = 3;
        engine.panes[1].paneindex = 1;
        engine.panes[1].optype = 2;
        slothjson::RRtcLayoutInfo_t info;
        ASSERT_EQ(info.layouttype, -1);
        RRtcJsonAdapter::make_json_t_from_r_type(engine, kAll, info);
        EXPECT_EQ(info.layouttype, c.type) << c.mode;
        EXPECT_EQ(info.displayid, 1);
        EXPECT_EQ(info.toSet, "1");
        ASSERT_EQ(info.rectList.size(), 2u);
        EXPECT_EQ(info.rectList[0].rectid, 3);
        EXPECT_EQ(info.rectList[1].rectid, 1);
        // The pane's operation type is the rectangle's type; its own optype
        // is left alone.
        EXPECT_EQ(info.rectList[1].recttype, 2);
        EXPECT_EQ(info.rectList[1].optype, slothjson::RRtcLayoutInfoRect_t().optype);
    }

    // Templates the same way.
    VimoroRtc::ZQTemplateLayout tmpl;
    tmpl.templateid = 9007199254740993ull;
    tmpl.layoutmode = 12;
    tmpl.templatename = "twelve";
    tmpl.panes = {pane(0, 0, 1, 7, 2, "seven", 705)};
    slothjson::RRtcSDKZQTemplateLayout_t mirror;
    RRtcJsonAdapter::make_json_t_from_r_type(tmpl, kAll, mirror);
    slothjson::RRtcSDKZQTemplateLayout_t loaded;
    ASSERT_TRUE(slothjson::load_from_string(encoded(mirror), loaded));
    EXPECT_EQ(static_cast<uint64_t>(loaded.templateid), tmpl.templateid);
    EXPECT_EQ(loaded.templatename, "twelve");
    slothjson::RRtcLayoutInfo_t info;
    RRtcJsonAdapter::make_json_t_from_r_type(loaded, kAll, info);
    EXPECT_EQ(info.layouttype, 16);
    ASSERT_EQ(info.rectList.size(), 1u);
    EXPECT_EQ(info.rectList[0].nickname, "seven");
    EXPECT_EQ(info.rectList[0].tersuid, 705);
    EXPECT_EQ(info.rectList[0].polltime, 15);
}

// A bean to a rectangle and back: the modes that survive, and what the
// terminal members become.
TEST(JsonAdapterLayoutTest, RectangleSelectionBeansThereAndBack)
{
    const RTermSrcId source(7, 2, 705, "seven");
    const struct
    {
        int mode;
        int recttype;
        int contenttype; // -5: not written
        bool terminal;   // terminal members written
        int modeBack;
        bool terminalBack; // the source comes back (else the default or untouched)
    } cases[] = {
        {4, 1, -5, true, 4, true},    {0, 1, 3, true, 0, true},    {7, 4, -5, true, 7, true},
        {10, 2, -5, true, 10, false}, {6, 5, -5, false, 6, false}, {5, 6, -5, false, 5, false},
        {9, 6, -5, false, 5, false},  {8, 3, -5, false, 8, false}, {3, 3, -5, false, 8, false},
        {-1, 3, -5, false, 8, false},
    };
    for (const auto &c : cases) {
        const RRtcRectSelectBean bean(4, c.mode, source, true, 2);
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.contenttype = -5;
        RRtcJsonAdapter::make_json_t_from_r_type(bean, kAll, rect);
        EXPECT_EQ(rect.rectid, 4) << c.mode;
        EXPECT_EQ(rect.isR, 1) << c.mode;
        EXPECT_EQ(rect.recttype, c.recttype) << c.mode;
        EXPECT_EQ(rect.contenttype, c.contenttype) << c.mode;
        EXPECT_EQ(rect.termid, c.terminal ? 7 : 0) << c.mode;
        EXPECT_EQ(rect.nickname, c.terminal ? "seven" : "") << c.mode;

        slothjson::RRtcLayoutInfoRect_t loaded;
        ASSERT_TRUE(slothjson::load_from_string(encoded(rect), loaded));
        RRtcRectSelectBean back;
        RRtcJsonAdapter::make_r_type_from_json_t(loaded, kAll, back);
        EXPECT_EQ(back.mode(), c.modeBack) << c.mode;
        EXPECT_EQ(back.rectId(), 4);
        EXPECT_TRUE(back.isBigRect());
        if (c.terminalBack) {
            EXPECT_EQ(back.termId(), source) << c.mode;
            EXPECT_EQ(back.termId().suid(), 705);
            EXPECT_EQ(back.termId().name(), "seven");
        } else {
            EXPECT_EQ(back.termId(), RTermSrcId()) << c.mode;
        }
    }

    // A rectangle of type 1 with content 0 is a terminal rectangle (mode 4);
    // the engine gets its video id, except for shared content.
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.recttype = 1;
    rect.contenttype = 0;
    rect.videoid = 5;
    std::vector<slothjson::RRtcLayoutInfoRect_t> rects{rect, rect};
    rects[1].contenttype = 3;
    std::list<RRtcRectSelectBean> beans;
    RRtcJsonAdapter::make_r_type_from_json_t(rects, kAll, beans);
    ASSERT_EQ(beans.size(), 2u);
    EXPECT_EQ(beans.front().mode(), 4);
    EXPECT_EQ(beans.back().mode(), 0);
    std::list<VimoroRtc::ZQPaneInfo> panes;
    RRtcJsonAdapter::make_r_type_from_json_t(rects, kAll, panes);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes.front().vsrcid, 5);
    EXPECT_EQ(panes.front().optype, 1);
    EXPECT_EQ(panes.back().vsrcid, 0);
    std::vector<slothjson::RRtcLayoutInfoRect_t> again;
    RRtcJsonAdapter::make_r_type_from_json_t(beans, kAll, again);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].contenttype, 3);

    // The bean's own record keeps the terminal id only.
    slothjson::RRtcRectSelectBean_t record;
    RRtcJsonAdapter::structToJsonStruct(RRtcRectSelectBean(3, 7, source, false, 9), record);
    slothjson::RRtcRectSelectBean_t loadedRecord;
    ASSERT_TRUE(slothjson::load_from_string(encoded(record), loadedRecord));
    RRtcRectSelectBean fromRecord;
    RRtcJsonAdapter::jsonStructToStruct(loadedRecord, fromRecord);
    EXPECT_EQ(fromRecord.rectId(), 3);
    EXPECT_EQ(fromRecord.mode(), 7);
    EXPECT_EQ(fromRecord.priority(), 9);
    EXPECT_FALSE(fromRecord.isBigRect());
    EXPECT_EQ(fromRecord.termId().terId(), 7u);
    EXPECT_EQ(fromRecord.termId().srcId(), 0);
}

TEST(JsonAdapterLayoutTest, GeometryRecords)
{
    Zq::RRtc::RRazUvodaModeBean bean;
    bean.setMode(10002);
    const Zq::RRtc::RRect big{10, 20, 640, 360};
    bean.setRects({{5, Zq::RRtc::RRenderRect(5, {0.5, 0, 0.5, 1}, big, 0, 2)},
                   {1, Zq::RRtc::RRenderRect(1, {0, 0, 0.5, 1}, {0, 0, 320, 360}, 0, 3)}});
    slothjson::RRazUvodaModeBean_t record;
    RRtcJsonAdapter::structToJsonStruct(bean, record);
    EXPECT_EQ(record.mode, 10002);
    // No geometry under index 0: the default rectangle.
    EXPECT_EQ(encoded(record.windowGeometry), encoded(slothjson::RRect_t{}));
    ASSERT_EQ(record.rects.size(), 2u);
    EXPECT_EQ(record.rects[0].rectId, 1);
    EXPECT_EQ(record.rects[1].rectId, 5);
    EXPECT_EQ(record.rects[1].renderRect.absRect.size.w, 640);
    EXPECT_EQ(record.rects[1].renderRect.absRect.top_left.y, 20);
    EXPECT_DOUBLE_EQ(record.rects[1].renderRect.rectF.top_left.x, 0.5);

    bean.setGeometry({0, 0, 1920, 1080}, 0);
    RRtcJsonAdapter::structToJsonStruct(bean, record);
    EXPECT_EQ(record.windowGeometry.size.w, 1920);

    slothjson::LurmontRect_t lurmont;
    RRtcJsonAdapterV2::structToJsonStruct(
        Zq::RRtc::RRenderRect(5, {0.25, 0.5, 0.5, 0.5}, big, 0, 2), lurmont);
    EXPECT_EQ(lurmont.rectid, 5);
    EXPECT_EQ(lurmont.recttype, 2);
    EXPECT_EQ(lurmont.rect.size.h, 360);
    EXPECT_DOUBLE_EQ(lurmont.rectF.size.w, 0.5);
}

// Hostile texts never reach the conversions: the records refuse them.
TEST(JsonAdapterLayoutTest, HostileMirrorsAreRefused)
{
    for (const std::string &bad :
         {std::string("{\"layouttype\":\"1\"}"), std::string("{\"panes\":{}}"),
          std::string("{\"panes\":[{\"paneindex\":2147483648}]}"),
          std::string("{\"panes\":[{\"tername\":7}]}"), std::string("{\"mpinfo\":[]}"),
          std::string("{\"mpinfo\":{\"screens\":[{\"screentype\":1e99}]}}"), std::string(""),
          std::string(100000, '{')}) {
        slothjson::RRtcSDKZQLayoutInfo_t record;
        EXPECT_FALSE(slothjson::load_from_string(bad, record)) << bad.substr(0, 60);
    }
    slothjson::RRtcLayoutInfo_t info;
    EXPECT_FALSE(slothjson::load_from_string(R"({"rectList":[{"rectid":-2147483649}]})", info));
}
