/*
 * Stands in for the two sides of the layout presenter: the manager it drives and the view it
 * fills. Both log through note(), so a test can compare the order and number of calls, while
 * fields beside the log keep the data those calls carried. The manager also holds state: a layout
 * set on it replaces its current list, and later queries answer from that. Calls that leave no
 * note stay invisible to tests comparing the whole log, which matters when a note is added or
 * removed.
 */
#pragma once

#include "meetingui/presenters/tests/Recorder.h"
#include "qtcore/views/RILayoutView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcrecords/RFacadeRecords.h"

#include <list>
#include <string>
#include <vector>

namespace presenterfakes {

using rudvane::RCurrentLayoutInfo;
using rudvane::RRtcLayoutInfo;

// The layout manager as far as the presenter drives it: current layouts by
// display, what was set, fixed layouts by type.
class FakeLayoutMgr : public rudvane::LurmontMgr, public Recorder
{
public:
    // Returned whole whatever displays the key names, so a test lists here just what the presenter
    // should receive.
    std::list<RCurrentLayoutInfo> current;
    // The layouts set, in order. The note for that call carries no content, so tests read it here.
    std::vector<RCurrentLayoutInfo> applied;
    std::vector<int> fixAsked;
    std::vector<std::string> keys;
    bool filter = false;
    int meetLayouts = 0;
    // Whether layouts are listed, and whether the empty key names the
    // current display (or only "1" and "2" answer).
    bool listsLayouts = true;
    bool answersEmptyKey = true;

    // Kept but not called by the fake; tests trigger a layout change by calling the presenter's
    // onLayoutChanged() themselves.
    rudvane::LurmontCallBack *callBack = nullptr;
    void setCallBack(rudvane::LurmontCallBack *c) override { callBack = c; }
    rudvane::LurmontCallBack *getCallBack() override { return callBack; }
    rudvane::RResult bindAndSubscribeLayout(int) override { return {}; }
    // Offered: four screens (2 x 2), one screen, nine screens (3 x 3).
    rudvane::RResult getAllLayouts(std::vector<RRtcLayoutInfo> &layouts) override
    {
        // Appends in the order 4, 1, 9, and tests index the result by position. A 94 x 56 area
        // gives the four-screen layout cells of 47 x 28.
        if (listsLayouts)
            for (int type : {4, 1, 9})
                layouts.push_back(grid(type, 94, 56));
        return {};
    }
    // A layout of the type as a grid of cells in a width x height area.
    static RRtcLayoutInfo grid(int type, int width, int height)
    {
        RRtcLayoutInfo layout;
        layout.layoutStyle = type;
        layout.width = width;
        layout.height = height;
        // Types 4, 9 and 1 fill a square. Another type, such as 104, gets three cells across the
        // top row of a 3 x 3 grid.
        const int side = type == 4 ? 2 : type == 9 ? 3 : type == 1 ? 1 : 3;
        const int cells = type == 4 || type == 9 || type == 1 ? side * side : 3;
        for (int i = 0; i < cells; ++i) {
            rudvane::RRtcLayoutRect r;
            r.rectId = i;
            r.rectType = 3;
            // The cast keeps the fraction that integer division would drop: cell 3 of a 2 x 2 grid
            // is column 1, row 1, so both fx and fy are 0.5.
            r.fx = double(i % side) / side;
            r.fy = double(i / side) / side;
            r.fwidth = 1.0 / side;
            r.fheight = 1.0 / side;
            // Integer division truncates: a width of 94 over three columns gives 31.
            r.width = width / side;
            r.height = height / side;
            // Grows by ten per cell whatever the column, so x differs for each cell; cell 3 gets
            // 30, which the init test relies on.
            r.x = 10 * i;
            r.y = r.height * (i / side);
            layout.rects.push_back(r);
        }
        return layout;
    }
    rudvane::RResult getMeetLayouts(int &mode) override
    {
        note("getMeetLayouts");
        mode = meetLayouts;
        return {};
    }
    rudvane::RResult getLayoutFilter(bool &f) override
    {
        f = filter;
        return {};
    }
    rudvane::RResult setLayoutFilter(bool f) override
    {
        note(std::string("setLayoutFilter ") + (f ? "1" : "0"));
        // Stored so that getLayoutFilter() answers with the last value set.
        filter = f;
        return {};
    }
    rudvane::RResult getCurrentLayout(const std::string &key,
                                      std::list<RCurrentLayoutInfo> &layouts) override
    {
        note("getCurrentLayout " + key);
        // Kept apart from the note so that tests can compare the exact sequence of keys, empty
        // ones included.
        keys.push_back(key);
        // Replaces what the caller's list held. With answersEmptyKey off, an empty key yields an
        // empty list, which pushes the presenter to name the displays.
        layouts = key.empty() && !answersEmptyKey ? std::list<RCurrentLayoutInfo>() : current;
        return {};
    }
    rudvane::RResult getPollList(std::vector<rudvane::RPollInfo> &) override
    {
        note("getPollList");
        return {};
    }
    rudvane::RResult getFixLayout(int type, float *scale, RRtcLayoutInfo &layout) override
    {
        fixAsked.push_back(type);
        // A null scale counts as 1, giving 460 x 280. A scale of 94 / 460 brings the height to
        // 57.2, truncated to 57, and half of that to a cell height of 28.
        const float r = scale ? *scale : 1.0f;
        layout = grid(type, int(460 * r), int(280 * r));
        return {};
    }
    void setCurrentLayout(const RCurrentLayoutInfo &layout) override
    {
        note("setCurrentLayout");
        applied.push_back(layout);
        // The library shows what it was given.
        current = {layout};
        // Set here because the layout may arrive without the flag, and the next query must still
        // find a layout marked as shown.
        current.back().isCurrentDisplay = true;
    }
    rudvane::RResult selectUserVideo(uint64_t, int) override { return {}; }
    rudvane::RResult cancelUserVideo(uint64_t, int) override { return {}; }
    rudvane::RResult getLayoutPoint(rudvane::LurmontMenu &, int, int, bool) override { return {}; }
    rudvane::RRenderRect getModeRenderRect(int, int) override { return {}; }
    std::list<int> getRectIdByModeAndTermId(int, int, int) override { return {}; }
    std::list<rudvane::RCompareInfo> getCompareInfo(int) override { return {}; }
    std::list<int> getShowModes() override { return {}; }
};

// The layout view: notes each call with what it carried.
class LayoutView : public RILayoutView, public Recorder
{
public:
    // Answers both the open and the visible query. Tests also set it directly to have an open
    // dialog without going through the opening steps.
    bool visible = false;
    // The kind the presenter gives a cell it empties.
    int defaultType = 3;
    RCurrentLayoutInfo shown;
    std::vector<RRtcLayoutInfo> all;
    std::list<rudvane::RUserInfo> members;

    void setSyncLayoutActive(bool a) override { note(std::string("sync ") + (a ? "1" : "0")); }
    void setHostLayoutActive(bool a) override { note(std::string("host ") + (a ? "1" : "0")); }
    void showLayoutWidget(bool f) override
    {
        note(std::string("showLayoutWidget ") + (f ? "1" : "0"));
        // Becomes true for either argument; the flag is reported in the note alone.
        visible = true;
    }
    void resetLayoutActive() override { note("resetLayoutActive"); }
    void refreshLayoutOptionTab() override { note("refreshLayoutOptionTab"); }
    void setFixLayout(RRtcLayoutInfo &f) override
    {
        note("setFixLayout " + std::to_string(f.layoutStyle));
    }
    // Leaves no note, so filling the offered layouts does not show up in calls().
    void setAllLayouts(std::vector<RRtcLayoutInfo> &l) override { all = l; }
    void setCurrentLayout(const RCurrentLayoutInfo &l, bool keep) override
    {
        note(std::string("setCurrentLayout ") + (keep ? "1" : "0"));
        shown = l;
    }
    void setLayoutEnabled(bool e) override { note(std::string("enabled ") + (e ? "1" : "0")); }
    void showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                               std::vector<rudvane::RPollInfo> &) override
    {
        note("showParticipantLayout");
        members = users;
    }
    // Also without a note, so asking for the kind cannot upset an exact comparison of calls.
    int getDefaultType() override { return defaultType; }
    void updateShareArea(bool s, const std::string &name) override
    {
        // The space after the digit stays when the name is empty, so that note reads "share 0 "
        // with a trailing blank.
        note(std::string("share ") + (s ? "1 " : "0 ") + name);
    }
    void updateTerm(const rudvane::RUserInfo &u) override
    {
        note("updateTerm " + std::to_string(u.userId));
    }
    void changeTermName(int id, std::string name) override
    {
        note("rename " + std::to_string(id) + " " + name);
    }
    void removeTerm(int id) override { note("removeTerm " + std::to_string(id)); }
    void hideLayoutWidget() override
    {
        note("hideLayoutWidget");
        visible = false;
    }
    void setLayoutWidgetOpen(bool) override {}
    void resetLayoutWidgetOpen() override {}
    bool isLayoutWidgetOpen() override { return visible; }
    bool isLayoutWidgetVisible() override { return visible; }
    void updateFixLayout(RRtcLayoutInfo &f) override
    {
        note("updateFixLayout " + std::to_string(f.layoutStyle));
    }
    void setFilterNoVideo(bool f) override { note(std::string("filter ") + (f ? "1" : "0")); }
    void updateLayout(const RCurrentLayoutInfo &l, RRtcLayoutInfo &f) override
    {
        note("updateLayout " + std::to_string(l.layoutType) + " " + std::to_string(f.layoutStyle));
    }
    void notifyViewContentChanged() override { note("notifyViewContentChanged"); }
    void setChangeMeetSkin() override {}
};

} // namespace presenterfakes
