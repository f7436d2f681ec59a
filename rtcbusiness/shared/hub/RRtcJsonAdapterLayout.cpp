// Layout and geometry conversions of the JSON adapter: engine layouts and
// templates, their message mirrors, the library's layout info, rectangle
// selection beans and the geometry records.

#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "rtcbusiness/shared/layout/RRazUvodaModeBean.h"
#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRectF.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

namespace Zq {

using RRtc::RRtcRectSelectBean;
using RRtc::RTermSrcId;

// Screens are appended and the target's list is not cleared first, so pass a fresh target: filling
// the same one twice would hold the screens twice. The other list conversions here append in the
// same way.
void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ZQMediaPInfo &source, const Fields &,
                                              slothjson::RRtcSDKMPInfo_t &target)
{
    target.channelid = source.channelid;
    for (const VimoroRtc::ZQMediaPScreenInfo &s : source.screens) {
        slothjson::RRtcSDKMediaScreen_t screen;
        screen.screenid = s.screenid;
        screen.screentype = s.screentype;
        target.screens.push_back(screen);
    }
}

// The engine's vsrcid travels as videoid in the message; the reverse overload for ZQPaneInfo maps
// it back.
void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ZQPaneInfo &source, const Fields &,
                                              slothjson::RRtcSDKZQPaneInfo_t &target)
{
    target.paneindex = source.paneindex;
    target.contenttype = source.contenttype;
    target.optype = source.optype;
    target.polltime = source.polltime;
    target.terid = source.terid;
    target.videoid = source.vsrcid;
    target.tername = source.tername;
    // The message carries a signed user id; ids above 2^31 keep their bits.
    target.tersuid = static_cast<int>(source.tersuid);
}

// Converts the nested media info and each pane through their own overloads. The chair-follow flag
// and the terminal list are carried in this direction; the reverse conversion does not read them.
void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ZQLayoutInfo &source,
                                              const Fields &fields,
                                              slothjson::RRtcSDKZQLayoutInfo_t &target)
{
    target.layouttype = source.layouttype;
    target.layoutmode = source.layoutmode;
    target.chairfollow = source.chairfollow;
    make_json_t_from_r_type(source.mpinfo, fields, target.mpinfo);
    for (const VimoroRtc::ZQPaneInfo &p : source.panes) {
        slothjson::RRtcSDKZQPaneInfo_t pane;
        make_json_t_from_r_type(p, fields, pane);
        target.panes.push_back(pane);
    }
    // The engine lists bare terminal ids, while the message wraps each in a record, of which
    // termid alone is set here.
    for (int32_t id : source.terms) {
        slothjson::RTermVideoId_t term;
        term.termid = id;
        target.terms.push_back(term);
    }
}

// A template has an id and a name but passes on no layout type, media info or terminal list; its
// panes go through the same pane conversion as a live layout's.
void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ZQTemplateLayout &source,
                                              const Fields &fields,
                                              slothjson::RRtcSDKZQTemplateLayout_t &target)
{
    target.templateid = static_cast<std::int64_t>(source.templateid);
    target.layoutmode = source.layoutmode;
    target.templatename = source.templatename;
    for (const VimoroRtc::ZQPaneInfo &p : source.panes) {
        slothjson::RRtcSDKZQPaneInfo_t pane;
        make_json_t_from_r_type(p, fields, pane);
        target.panes.push_back(pane);
    }
}

void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcSDKMediaScreen_t &source,
                                              const Fields &, VimoroRtc::ZQMediaPScreenInfo &target)
{
    target.screenid = source.screenid;
    target.screentype = source.screentype;
}

// The inverse of the media info conversion above, with each screen converted by the overload for a
// single screen.
void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcSDKMPInfo_t &source,
                                              const Fields &fields, VimoroRtc::ZQMediaPInfo &target)
{
    target.channelid = source.channelid;
    for (const slothjson::RRtcSDKMediaScreen_t &s : source.screens) {
        VimoroRtc::ZQMediaPScreenInfo screen;
        make_r_type_from_json_t(s, fields, screen);
        target.screens.push_back(screen);
    }
}

// Reads a pane message back into the engine's form. Apart from the source id of content type 3, it
// undoes the forward conversion field by field.
void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcSDKZQPaneInfo_t &source,
                                              const Fields &, VimoroRtc::ZQPaneInfo &target)
{
    target.paneindex = source.paneindex;
    target.contenttype = source.contenttype;
    target.optype = source.optype;
    target.polltime = source.polltime;
    target.terid = source.terid;
    // Content type 3 is given to the engine with source id 0, whatever videoid the message
    // carries: videoid 2 with contenttype 3 becomes 0, with contenttype 1 it stays 2.
    target.vsrcid = source.contenttype == 3 ? 0 : source.videoid;
    target.tername = source.tername;
    // Restores the bits that the signed message field kept: user id 3000000000 travels as
    // -1294967296 and comes back as 3000000000.
    target.tersuid = static_cast<uint32_t>(source.tersuid);
}

// Sets type, mode, media info and panes. The target's chairfollow and terms keep whatever they
// held, so a caller that needs them must fill them itself.
void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcSDKZQLayoutInfo_t &source,
                                              const Fields &fields, VimoroRtc::ZQLayoutInfo &target)
{
    target.layouttype = source.layouttype;
    target.layoutmode = source.layoutmode;
    make_r_type_from_json_t(source.mpinfo, fields, target.mpinfo);
    for (const slothjson::RRtcSDKZQPaneInfo_t &p : source.panes) {
        VimoroRtc::ZQPaneInfo pane;
        make_r_type_from_json_t(p, fields, pane);
        target.panes.push_back(pane);
    }
}

// Translates an engine layout mode to the layout type of the library's layout info. For a mode
// without a counterpart, such as 13, 14, 17 or a negative one, it returns false and leaves
// layoutType untouched, so the caller decides what stays.
bool RRtcJsonAdapter::layoutStyleOfEngineMode(int layoutMode, int &layoutType)
{
    // The modes 0 to 10 have the same number on both sides; from 11 on the numbers part, for
    // example 11 becomes 13 and 18 becomes 30.
    if (layoutMode >= 0 && layoutMode <= 10) {
        layoutType = layoutMode;
        return true;
    }
    switch (layoutMode) {
    case 11:
        layoutType = 13;
        return true;
    case 12:
        layoutType = 16;
        return true;
    case 15:
        layoutType = 25;
        return true;
    case 16:
        layoutType = 104;
        return true;
    case 18:
        layoutType = 30;
        return true;
    default:
        return false;
    }
}

// Takes a pane already in message form to a rectangle of the layout info: the pane index becomes
// the rectangle id and optype becomes recttype. The target's isR is not set, since a pane has no
// such mark.
void RRtcJsonAdapter::make_json_t_from_r_type(const slothjson::RRtcSDKZQPaneInfo_t &source,
                                              const Fields &,
                                              slothjson::RRtcLayoutInfoRect_t &target)
{
    target.rectid = source.paneindex;
    target.recttype = source.optype;
    target.contenttype = source.contenttype;
    target.termid = source.terid;
    target.videoid = source.videoid;
    target.nickname = source.tername;
    target.polltime = source.polltime;
    target.tersuid = source.tersuid;
}

namespace {

// One body for live layouts and templates; it needs just a layoutmode and a list of pane messages
// from its source, which both types have.
template <typename Source>
void toLayoutInfo(const Source &source, const RRtcJsonAdapter::Fields &fields,
                  slothjson::RRtcLayoutInfo_t &target)
{
    int layoutType = 0;
    // An unknown mode leaves the target's layouttype as it was, so the initial 0 above is not
    // passed on as if it were a real type.
    if (RRtcJsonAdapter::layoutStyleOfEngineMode(source.layoutmode, layoutType))
        target.layouttype = layoutType;
    target.displayid = 1;
    target.toSet = "1";
    // The rectangles keep the order of the panes, each with its rectid taken from the pane's index
    // rather than from its position.
    for (const slothjson::RRtcSDKZQPaneInfo_t &p : source.panes) {
        slothjson::RRtcLayoutInfoRect_t rect;
        RRtcJsonAdapter::make_json_t_from_r_type(p, fields, rect);
        target.rectList.push_back(rect);
    }
}

} // namespace

void RRtcJsonAdapter::make_json_t_from_r_type(const slothjson::RRtcSDKZQLayoutInfo_t &source,
                                              const Fields &fields,
                                              slothjson::RRtcLayoutInfo_t &target)
{
    toLayoutInfo(source, fields, target);
}

void RRtcJsonAdapter::make_json_t_from_r_type(const slothjson::RRtcSDKZQTemplateLayout_t &source,
                                              const Fields &fields,
                                              slothjson::RRtcLayoutInfo_t &target)
{
    toLayoutInfo(source, fields, target);
}

// Folds the bean's mode into recttype and, for mode 0, contenttype. Several modes share one
// recttype, so the way back cannot restore all of them: mode 9 returns as 5, and a mode without a
// case returns as 8.
void RRtcJsonAdapter::make_json_t_from_r_type(const RRtcRectSelectBean &source, const Fields &,
                                              slothjson::RRtcLayoutInfoRect_t &target)
{
    target.rectid = source.rectId();
    target.isR = source.isBigRect() ? 1 : 0;
    // Stays false for the modes that pass on no terminal; their termid, videoid, tersuid and
    // nickname then keep the target's values.
    bool withTerminal = false;
    switch (source.mode()) {
    case 4:
        target.recttype = 1;
        withTerminal = true;
        break;
    // Modes 0 and 4 both give recttype 1; contenttype 3 is what lets the reverse conversion tell
    // them apart.
    case 0:
        target.recttype = 1;
        target.contenttype = 3;
        withTerminal = true;
        break;
    case 7:
        target.recttype = 4;
        withTerminal = true;
        break;
    case 10:
        target.recttype = 2;
        withTerminal = true;
        break;
    case 6:
        target.recttype = 5;
        break;
    // Both modes become recttype 6, which the reverse conversion reads as mode 5.
    case 5:
    case 9:
        target.recttype = 6;
        break;
    default:
        target.recttype = 3;
        break;
    }
    if (withTerminal) {
        const RTermSrcId id = source.termId();
        target.termid = static_cast<int>(id.terId());
        target.videoid = id.srcId();
        target.tersuid = id.suid();
        target.nickname = id.name();
    }
}

// Derives the bean's mode from contenttype and recttype, and sets the terminal according to the
// branch taken: some set it, some clear it, and some leave the bean's own.
void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcLayoutInfoRect_t &source,
                                              const Fields &, RRtcRectSelectBean &target)
{
    target.setRectId(source.rectid);
    // Exactly 1 counts as the big rectangle; another non-zero isR gives false.
    target.setIsBigRect(source.isR == 1);
    const RTermSrcId own(static_cast<uint32_t>(source.termid), source.videoid, source.tersuid,
                         source.nickname);
    // Tested before recttype, so content type 3 wins whatever recttype says: contenttype 3 with
    // recttype 4 gives mode 0, not 7.
    if (source.contenttype == 3) {
        target.setMode(0);
        target.setTermId(own);
    } else if (source.recttype == 1) {
        target.setMode(4);
        target.setTermId(own);
    } else if (source.recttype == 4) {
        target.setMode(7);
        target.setTermId(own);
    } else if (source.recttype == 5) {
        // Sets no terminal, so a reused bean keeps the one it had; the same holds for recttype 2
        // below.
        target.setMode(6);
    } else if (source.recttype == 6) {
        // An empty terminal is set on purpose, so a bean that showed a terminal before does not
        // keep it in this mode.
        target.setMode(5);
        target.setTermId(RTermSrcId());
    } else if (source.recttype == 2) {
        target.setMode(10);
    } else {
        // Takes every recttype not matched above, including the 3 that the forward conversion
        // gives for modes without a case.
        target.setMode(8);
        target.setTermId(RTermSrcId());
    }
}

// Goes from a rectangle straight to an engine pane, undoing the renaming of the pane-to-rectangle
// overload; the content type 3 rule for the source id applies here as well.
void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RRtcLayoutInfoRect_t &source,
                                              const Fields &, VimoroRtc::ZQPaneInfo &target)
{
    target.paneindex = source.rectid;
    target.contenttype = source.contenttype;
    target.optype = source.recttype;
    target.polltime = source.polltime;
    target.terid = source.termid;
    target.vsrcid = source.contenttype == 3 ? 0 : source.videoid;
    target.tername = source.nickname;
    target.tersuid = static_cast<uint32_t>(source.tersuid);
}

// Despite the make_r_type prefix, this builds message rectangles from beans, which is why it calls
// the make_json_t overload for each element. Order is kept and the results are appended.
void RRtcJsonAdapter::make_r_type_from_json_t(const std::list<RRtcRectSelectBean> &source,
                                              const Fields &fields,
                                              std::vector<slothjson::RRtcLayoutInfoRect_t> &target)
{
    for (const RRtcRectSelectBean &bean : source) {
        slothjson::RRtcLayoutInfoRect_t rect;
        make_json_t_from_r_type(bean, fields, rect);
        target.push_back(rect);
    }
}

// Each rectangle starts from a fresh bean, so the branches that set no terminal leave a default
// one instead of the previous rectangle's.
void RRtcJsonAdapter::make_r_type_from_json_t(
    const std::vector<slothjson::RRtcLayoutInfoRect_t> &source, const Fields &fields,
    std::list<RRtcRectSelectBean> &target)
{
    for (const slothjson::RRtcLayoutInfoRect_t &rect : source) {
        RRtcRectSelectBean bean;
        make_r_type_from_json_t(rect, fields, bean);
        target.push_back(bean);
    }
}

// The same walk with engine panes as the result; the type of the target list selects this
// overload.
void RRtcJsonAdapter::make_r_type_from_json_t(
    const std::vector<slothjson::RRtcLayoutInfoRect_t> &source, const Fields &fields,
    std::list<VimoroRtc::ZQPaneInfo> &target)
{
    for (const slothjson::RRtcLayoutInfoRect_t &rect : source) {
        VimoroRtc::ZQPaneInfo pane;
        make_r_type_from_json_t(rect, fields, pane);
        target.push_back(pane);
    }
}

// Of the terminal, the id alone is written; its source, user id and name do not travel in this
// record.
bool RRtcJsonAdapter::structToJsonStruct(const RRtcRectSelectBean &source,
                                         slothjson::RRtcRectSelectBean_t &target)
{
    target.rectId = source.rectId();
    target.isBigRect = source.isBigRect();
    target.priority = source.priority();
    target.mode = source.mode();
    target.data.termId = static_cast<int>(source.termId().terId());
    return true;
}

bool RRtcJsonAdapter::jsonStructToStruct(const slothjson::RRtcRectSelectBean_t &source,
                                         RRtcRectSelectBean &target)
{
    target.setRectId(source.rectId);
    target.setIsBigRect(source.isBigRect);
    target.setPriority(source.priority);
    target.setMode(source.mode);
    // Source and user id are set to 0 and the name to empty, since the record carries just the
    // terminal id. A bean sent through both functions therefore loses those three.
    target.setTermId(RTermSrcId(static_cast<uint32_t>(source.data.termId), 0, 0, std::string()));
    return true;
}

bool RRtcJsonAdapter::structToJsonStruct(const RRtc::RRect &source, slothjson::RRect_t &target)
{
    target.top_left.x = source.x;
    target.top_left.y = source.y;
    target.size.w = source.width;
    target.size.h = source.height;
    return true;
}

// The floating-point twin of the function above; here the source names its size w and h instead of
// width and height.
bool RRtcJsonAdapter::structToJsonStruct(const RRtc::RRectF &source, slothjson::RRectF_t &target)
{
    target.top_left.x = source.x;
    target.top_left.y = source.y;
    target.size.w = source.w;
    target.size.h = source.h;
    return true;
}

// Writes the mode, the geometry at index 0 and one item for each entry of the map from rectangle
// id to render rectangle, with the map's key stored beside the rectangle.
bool RRtcJsonAdapter::structToJsonStruct(const RRtc::RRazUvodaModeBean &source,
                                         slothjson::RRazUvodaModeBean_t &target)
{
    target.mode = source.mode();
    structToJsonStruct(source.geometry(0), target.windowGeometry);
    for (const auto &[id, rect] : source.rectIdTorects()) {
        slothjson::RRenderRectItem_t item;
        item.rectId = id;
        RRtcJsonAdapterV2::structToJsonStruct(rect, item.renderRect);
        target.rects.push_back(item);
    }
    return true;
}

// Writes both the integer rectangle and its floating-point form through the two geometry overloads
// of RRtcJsonAdapter.
bool RRtcJsonAdapterV2::structToJsonStruct(const RRtc::RRenderRect &source,
                                           slothjson::RRenderRect_t &target)
{
    target.id = source.rectId();
    RRtcJsonAdapter::structToJsonStruct(source.rect(), target.absRect);
    RRtcJsonAdapter::structToJsonStruct(source.rectF(), target.rectF);
    return true;
}

// The same two geometries for another record, which also carries the rectangle's type.
bool RRtcJsonAdapterV2::structToJsonStruct(const RRtc::RRenderRect &source,
                                           slothjson::LurmontRect_t &target)
{
    target.rectid = source.rectId();
    RRtcJsonAdapter::structToJsonStruct(source.rect(), target.rect);
    RRtcJsonAdapter::structToJsonStruct(source.rectF(), target.rectF);
    target.recttype = source.rectType();
    return true;
}

} // namespace Zq
