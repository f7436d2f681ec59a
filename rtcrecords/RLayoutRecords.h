#pragma once

// The plain records of the layout facade: the layouts a meeting can show,
// a display's current layout, poll lists, a point's menu and a layout
// comparison. The facade fills them and the meeting window's layout widgets
// show them.

#include <list>
#include <string>
#include <vector>

namespace rudvane {

// One rectangle of a layout: relative and pixel geometry.
struct RRtcLayoutRect
{
    int rectId = 0;
    double fx = 0;
    double fy = 0;
    double fwidth = 0;
    double fheight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int rectType = 0;
};

// One layout the meeting can show.
struct RRtcLayoutInfo
{
    int modeId = 0;
    int pri = 0;
    int layoutStyle = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<RRtcLayoutRect> rects;
};

// One rectangle of a display's current layout and what it shows.
struct RCurrentLayoutRect
{
    int rectId = 0;
    int rectType = 0;
    int termId = 0;
    int videoId = 0;
    int videoPri = 0;
    int contentType = 0;
    int opType = 0;
    std::string nickName;
    int pollTime = 0;
    int isR = 0;
    int terSuid = 0;
    std::list<int> pollIds;
};

// One display's current layout.
struct RCurrentLayoutInfo
{
    std::string op;
    bool isCurrentDisplay = false;
    bool isUseLectureToEnd = false;
    int displayId = 0;
    std::string toSet;
    int layoutType = 0;
    std::list<RCurrentLayoutRect> rectList;
};

// One poll list.
struct RPollInfo
{
    int id = 0;
    std::string name;
    int opType = 0;
    std::list<int> suids;
};

// The menu of a point of the layout.
struct LurmontMenu
{
    int suid = 0;
    int videoId = 0;
    bool isShowMute = false;
    bool isShowUnmute = false;
    bool isShowRename = false;
    bool isShowSetFocus = false;
    bool isShowCancelFocus = false;
    bool isShowSetLocalFocus = false;
    bool isShowCancelLocalFocus = false;
    bool isShowSetMaster = false;
    bool isShowRemove = false;
};

// One rectangle of a layout comparison: 0 unchanged, 1 added, 2 changed,
// 3 removed.
struct RCompareInfo
{
    int rectId = 0;
    int suid = 0;
    int videoId = 0;
    std::string nickName;
    int compareType = 0;
};

} // namespace rudvane
