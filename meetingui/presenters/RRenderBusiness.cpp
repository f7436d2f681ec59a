/*
 * Decides which stream is drawn in which rectangle of which render, dresses the rectangles with
 * names, outlines and marks, and passes them their frames. On a layout change slot_LayoutChanged
 * compares the layout source with m_bindings, adds, rebuilds or removes channels, and
 * rebuildRoutes turns the bindings into a table of targets. onUserVideoStream takes a reference to
 * the current table under m_routeMutex and delivers with the lock released. publish swaps the
 * tables and, when asked to drain, waits until no delivery holds an older one; a render or preview
 * sink has to leave the table that way before it is destroyed.
 */
#include "meetingui/presenters/RRenderBusiness.h"

#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIVideoView.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RRazUvodaRender.h"
#include "render/RenderItem.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <set>

namespace Zq::RDaveVOPresenter {

RMeetingLayoutSource::~RMeetingLayoutSource() = default;

namespace {

// The alpha key is passed apart because it does not always follow the prefix: the share colour
// uses "shareColor" with "sharesColorA". Each channel falls back to def by itself, so a file
// holding only the R key still gives a full colour. A number outside 0 to 255 makes the QColor
// invalid.
QColor readColor(QSettings &s, const QString &prefix, const QString &alphaKey, QColor def)
{
    return QColor(
        s.value(prefix + "R", def.red()).toInt(), s.value(prefix + "G", def.green()).toInt(),
        s.value(prefix + "B", def.blue()).toInt(), s.value(alphaKey, def.alpha()).toInt());
}

// Writes the same four keys readColor reads; the prefix and alpha key given in save() must equal
// those in load().
void writeColor(QSettings &s, const QString &prefix, const QString &alphaKey, const QColor &c)
{
    s.setValue(prefix + "R", c.red());
    s.setValue(prefix + "G", c.green());
    s.setValue(prefix + "B", c.blue());
    s.setValue(alphaKey, c.alpha());
}

void pen(Zq::RenderItem &item, const QColor &c)
{
    item.setPenColorR(unsigned(c.red()));
    item.setPenColorG(unsigned(c.green()));
    item.setPenColorB(unsigned(c.blue()));
    item.setPenColorA(unsigned(c.alpha()));
}

void brush(Zq::RenderItem &item, const QColor &c)
{
    item.setBrushColorR(unsigned(c.red()));
    item.setBrushColorG(unsigned(c.green()));
    item.setBrushColorB(unsigned(c.blue()));
    item.setBrushColorA(unsigned(c.alpha()));
}

// rudvane::eRDevSate of a user's microphone as the mute mark reads it:
// 0 no device, 1 open (mark hidden), 2 muted.
int muteMark(rudvane::eRDevSate s)
{
    // Whatever is neither on nor off falls to 0, so a state added to the enum later would read as
    // no device.
    return s == rudvane::eRDevOn ? 1 : (s == rudvane::eRDevOff ? 2 : 0);
}

} // namespace

// Every key has a default, so an absent or empty file still yields complete settings.
RRenderSettings RRenderSettings::load(const QString &iniPath)
{
    RRenderSettings r;
    Wendrill::RIniSettings s(iniPath);
    // Set before the first value is read, and the same in save(): a font family may hold non-ASCII
    // letters.
    s.setIniCodec("UTF-8");
    r.nicknameVisible = s.value("/render/nicknamevisible", true).toBool();
    QFont defaultFont("Microsoft YaHei", 14);
    QFont font;
    // A font string that cannot be parsed gives the default font instead of a half-filled one.
    if (!font.fromString(s.value("/render/nicknamefont", defaultFont.toString()).toString()))
        font = defaultFont;
    // The overlays are drawn in pixels: the stored size is taken as such.
    font.setPixelSize(std::max(1, font.pointSize()));
    r.nicknameFont = font;
    r.nicknameColor = readColor(s, "/render/nicknamefontColor", "/render/nicknamefontColorA",
                                QColor(165, 180, 199, 255));
    r.backgroundColor = readColor(s, "/render/fontBackgroundColor", "/render/fontBackgroundColorA",
                                  QColor(33, 37, 45, 204));
    // The alpha is kept twice. Drawing and saving both take backgroundAlpha and overwrite the
    // colour's own alpha with it, so whoever changes the background must set both.
    r.backgroundAlpha = r.backgroundColor.alpha();
    r.outlineColor =
        readColor(s, "/render/outlineColor", "/render/outlineColorA", QColor(255, 255, 255, 255));
    r.outlineVisible = s.value("/render/outlineVisible", true).toBool();
    r.outlineWidth = s.value("/render/outlineWidth", 1).toInt();
    r.speakerColor =
        readColor(s, "/render/speakerColor", "/render/speakerColorA", QColor(0, 255, 0, 255));
    r.speakerLineVisible = s.value("/render/speakerlineVisible", true).toBool();
    r.speakerLineWidth = s.value("/render/speakerlineWidth", 2).toInt();
    r.focusColor =
        readColor(s, "/render/focusColor", "/render/focusColorA", QColor(255, 255, 0, 255));
    r.focusLineVisible = s.value("/render/focuslineVisible", true).toBool();
    r.focusLineWidth = s.value("/render/focuslineWidth", 3).toInt();
    // The alpha key is spelled "sharesColorA", unlike its prefix. save() uses the same spelling;
    // changing one side alone would lose the stored alpha.
    r.shareColor =
        readColor(s, "/render/shareColor", "/render/sharesColorA", QColor(0, 0, 255, 255));
    r.shareLineVisible = s.value("/render/sharelineVisible", true).toBool();
    r.shareLineWidth = s.value("/render/sharelineWidth", 2).toInt();
    // This key is only read: save() does not write it, so the value stays whatever the file was
    // given by hand.
    r.bindErrorLineVisible = s.value("/render/bindErrorLineVisible", false).toBool();
    return r;
}

void RRenderSettings::save(const QString &iniPath) const
{
    Wendrill::RIniSettings s(iniPath);
    s.setIniCodec("UTF-8");
    s.setValue("/render/nicknamevisible", nicknameVisible);
    QFont stored = nicknameFont;
    // After setPixelSize the font's pointSize() is -1, so the pixel size is moved back into the
    // point size that load() reads. A stored 14 becomes 14 pixels in memory and 14 again in the
    // file; without this step the size would be lost on the next start.
    stored.setPointSize(std::max(1, nicknameFont.pixelSize()));
    s.setValue("/render/nicknamefont", stored.toString());
    writeColor(s, "/render/nicknamefontColor", "/render/nicknamefontColorA", nicknameColor);
    QColor bg = backgroundColor;
    // backgroundAlpha wins over the alpha inside backgroundColor, as it does when a name is drawn.
    bg.setAlpha(backgroundAlpha);
    writeColor(s, "/render/fontBackgroundColor", "/render/fontBackgroundColorA", bg);
    writeColor(s, "/render/outlineColor", "/render/outlineColorA", outlineColor);
    s.setValue("/render/outlineVisible", outlineVisible);
    s.setValue("/render/outlineWidth", outlineWidth);
    writeColor(s, "/render/speakerColor", "/render/speakerColorA", speakerColor);
    s.setValue("/render/speakerlineVisible", speakerLineVisible);
    s.setValue("/render/speakerlineWidth", speakerLineWidth);
    writeColor(s, "/render/focusColor", "/render/focusColorA", focusColor);
    s.setValue("/render/focuslineVisible", focusLineVisible);
    s.setValue("/render/focuslineWidth", focusLineWidth);
    writeColor(s, "/render/shareColor", "/render/sharesColorA", shareColor);
    s.setValue("/render/sharelineVisible", shareLineVisible);
    s.setValue("/render/sharelineWidth", shareLineWidth);
    s.sync();
}

// An empty path, null included, means the configuration file under the application's directory.
// The settings are loaded here, so they can be used before init().
RRenderBusiness::RRenderBusiness(const QString &iniPath, QObject *parent)
    : RBusinessBase(parent)
    , m_iniPath(iniPath.isEmpty()
                    ? QString::fromStdString(Zq::RApp::appDir()) + "/config/davevo.ini"
                    : iniPath)
{
    m_settings = RRenderSettings::load(m_iniPath);
}

// The table is emptied and the running deliveries are waited for while the mutex and the condition
// are still alive. A frame call that starts later is not held back by this, so the source of the
// frames must have stopped calling by then.
RRenderBusiness::~RRenderBusiness()
{
    detachRenders();
}

void RRenderBusiness::init(std::shared_ptr<Param> param)
{
    // param is moved from here: everything below has to read m_param instead.
    RBusinessBase::init(std::move(param));
    if (m_roomCallBack) {
        // Queued, so both slots run later from this object's event loop and not inside the
        // callback's emit. The signals' argument types must be known to Qt's meta-type system for
        // that.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RRenderBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomReConnectConfirm, this,
                &RRenderBusiness::slot_RoomReConnectConfirm, Qt::QueuedConnection);
        // The local user moved to the waiting area (not the chair, who is
        // never moved): the room's tiles go until the room takes him back.
        connect(
            m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
            [this](const RParticipantEvent &event) {
                // Id 0 is dropped first, otherwise it would match an own id that is still 0. The
                // comparison is made in unsigned 64 bits, where a negative event id turns into a
                // huge number.
                if (event.kind != RParticipantEvent::WaitAreaJoin || event.userId == 0 ||
                    static_cast<std::uint64_t>(event.userId) !=
                        RDaveVOMeetingData::instance()->userId())
                    return;
                if (m_param && m_param->roomControlMgr && m_param->roomControlMgr->getIsChair())
                    return;
                // The channels go first, which empties m_bindings; the count taken next is then 0
                // and is announced if it was not 0 before.
                removeAllChannels();
                tellSmallVideoItsCount();
            },
            Qt::DirectConnection);
    }
    if (m_param && m_param->mainWindowView) {
        // Showing the window replays the last layout options, so whether the small window is
        // wanted is judged again with the user count and share state of that moment.
        keepConnection(m_param->mainWindowView->signal_mainWindowShow.connect(
            [this] { slot_LayoutOptionsChanged(m_lastLayouts); }));
        // Laying out again is enough to restyle: it passes the unchanged rectangles through
        // addModeChannel once more.
        keepConnection(m_param->mainWindowView->signal_changeMeetSkin.connect(
            [this] { slot_LayoutChanged(); }));
    }
    if (RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr) {
        keepConnection(
            settings->signal_setFontSize.connect([this](int size) { changeVideoFontSize(size); }));
        keepConnection(settings->signal_setNikenameColor.connect(
            [this](int r, int g, int b) { changeVideoFontColor(QColor(r, g, b, 255)); }));
        // The signal carries no alpha, so a background chosen in the settings is opaque: the
        // default 204 becomes 255 and is saved so.
        keepConnection(settings->signal_setBackgroudColor.connect(
            [this](int r, int g, int b) { changeVideoBackgroundColor(QColor(r, g, b, 255)); }));
        // The settings' preview windows draw the local camera.
        keepConnection(settings->signal_addRenderCallback.connect(
            [this](Zq::RAbstractRenderCallback *sink) { addPreviewRender(sink); }));
        // The handler returns only when no delivery uses the sink any more, so the preview window
        // may destroy it once its emit has returned.
        keepConnection(settings->signal_removeRenderCallback.connect(
            [this](Zq::RAbstractRenderCallback *sink) { removePreviewRender(sink); }));
    }
}

void RRenderBusiness::saveRenderConfig()
{
    m_settings.save(m_iniPath);
}

// The size is in pixels. Saving comes before the layout, so the choice is kept even when no layout
// source is there to redraw with.
void RRenderBusiness::changeVideoFontSize(int size)
{
    // QFont takes pixel sizes above zero only.
    if (size <= 0)
        return;
    m_settings.nicknameFont.setPixelSize(size);
    saveRenderConfig();
    slot_LayoutChanged();
}

void RRenderBusiness::changeVideoFontColor(const QColor &colour)
{
    qDebug() << "$$$$$$$ changeVideoFontColor r:" << colour.red() << "g:" << colour.green()
             << "b:" << colour.blue();
    m_settings.nicknameColor = colour;
    saveRenderConfig();
    slot_LayoutChanged();
}

void RRenderBusiness::changeVideoBackgroundColor(const QColor &colour)
{
    qDebug() << "$$$$$$$ changeVideoBackgroundColor r:" << colour.red() << "g:" << colour.green()
             << "a:" << colour.alpha();
    m_settings.backgroundColor = colour;
    // Drawing and saving read the alpha from here, not from the colour; left alone, the old
    // transparency would stay.
    m_settings.backgroundAlpha = colour.alpha();
    saveRenderConfig();
    slot_LayoutChanged();
}

// Registers the render for a screen, counted from 0, and a view index; null takes the present one
// out. When another render or null replaces one, the call returns only after the last delivery to
// the old one has ended, so it must come before the old render is destroyed. Passing the same
// render again changes nothing.
void RRenderBusiness::setRender(int screenOrdinal, int renderIndex, Zq::RRazUvodaRender *render)
{
    const auto key = std::make_pair(screenOrdinal, renderIndex);
    const auto was = m_renders.find(key);
    if (was != m_renders.end() && was->second != render) {
        // The frame path must not reach a render that is about to go, nor
        // one another has replaced (its owner may destroy it next).
        m_renders.erase(was);
        // With the entry erased, renderAt answers null and the new routes skip its rectangles; the
        // drain then waits for deliveries that still use the old table.
        rebuildRoutes(true);
    }
    // Stored only: the render gets its channels from the next slot_LayoutChanged.
    if (render)
        m_renders[key] = render;
}

// Replaces the table instead of editing it: change works on a private copy, which then becomes the
// current one. It runs under m_routeMutex, so it must be short and must not publish itself. With
// drain set, the call blocks until every older table is released; made from inside a delivery it
// would wait for the caller's own reference and never return.
template <typename Change> void RRenderBusiness::publish(Change change, bool drain)
{
    Zq::RUniqueLock lock(m_routeMutex);
    // A delivery may be reading the current table without the lock, so that one is never written
    // to. The copy also carries over what change does not touch, such as the previews when only
    // routes are replaced.
    auto next = m_table ? std::make_shared<Table>(*m_table) : std::make_shared<Table>();
    change(*next);
    // Noted as a weak reference before the next line drops the owning one. From then on only
    // running deliveries keep the old table alive.
    if (m_table)
        m_oldTables.push_back(m_table);
    m_table = std::move(next);
    // Each delivery holds its own reference to the table it took while it
    // runs: a table is out of use once no reference is left. Those still
    // used are kept watched, however many tables came after them.
    const auto outOfUse = [](const std::weak_ptr<const Table> &t) { return t.expired(); };
    // Done on every publish, or the list would grow for as long as nobody drains.
    m_oldTables.erase(std::remove_if(m_oldTables.begin(), m_oldTables.end(), outOfUse),
                      m_oldTables.end());
    if (!drain)
        return;
    // Raised under the lock. A delivery drops its table first and takes the lock afterwards to
    // look at this count, so either the check below already sees the table gone or the delivery
    // sees a waiter and notifies; no wake-up is lost.
    ++m_drainWaiters;
    // The wait releases the mutex, so new frames go on with the new table meanwhile. Waiting for
    // the last table alone would not do: if one delivery still runs on table A and another on B
    // when C is published, both A and B must expire.
    lock.wait(m_deliveryDone, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return std::all_of(m_oldTables.begin(), m_oldTables.end(), outOfUse);
    });
    m_oldTables.clear();
    --m_drainWaiters;
}

// The table is emptied, previews included, and drained before the maps are cleared. The channels
// inside the renders are left as they are.
void RRenderBusiness::detachRenders()
{
    publish([](Table &t) { t = Table(); }, true);
    m_renders.clear();
    m_bindings.clear();
}

void RRenderBusiness::addPreviewRender(Zq::RAbstractRenderCallback *sink)
{
    if (!sink)
        return;
    // No drain is needed, since nothing is taken away from a running delivery.
    publish(
        [sink](Table &t) {
            // A sink added twice is kept once: it gets each frame once, and a single removal is
            // enough.
            if (std::find(t.previews.begin(), t.previews.end(), sink) == t.previews.end())
                t.previews.push_back(sink);
        },
        false);
}

// On return no delivery uses the sink. An unknown sink changes nothing, but the call still waits
// for the deliveries on older tables.
void RRenderBusiness::removePreviewRender(Zq::RAbstractRenderCallback *sink)
{
    publish(
        [sink](Table &t) {
            t.previews.erase(std::remove(t.previews.begin(), t.previews.end(), sink),
                             t.previews.end());
        },
        true);
}

// Layout modes count from kFirstMode, the keys of m_renders from 0: mode kFirstMode + 1 with index
// 0 looks up {1, 0}. Null is an ordinary answer for a view that is not registered, and callers
// have to check it.
Zq::RRazUvodaRender *RRenderBusiness::renderAt(int mode, int index) const
{
    const auto it = m_renders.find({mode - kFirstMode, index});
    return it == m_renders.end() ? nullptr : it->second;
}

// -1 stands both for a mode without bindings and for a rectangle that is not bound in it.
int RRenderBusiness::boundIndex(int mode, int rectId) const
{
    const auto m = m_bindings.find(mode);
    if (m == m_bindings.end())
        return -1;
    const auto r = m->second.find(rectId);
    return r == m->second.end() ? -1 : r->second.renderIndex;
}

// Brings channels, bindings and routes in line with the layout source. It may be called again
// without any change in the layout: unchanged rectangles are dressed anew from m_settings, which
// is how a new font or colour reaches the screen.
void RRenderBusiness::slot_LayoutChanged()
{
    RMeetingLayoutSource *layout = m_param ? m_param->layoutSource : nullptr;
    // Without a source the present channels and routes stay as they are.
    if (!layout) {
        rtraceLog(2, "RRenderBusiness::updateLayout:m_pLayoutMgr is null");
        return;
    }
    const std::vector<int> modes = layout->showModes();
    // Modes no longer shown give their rectangles up.
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        if (std::find(modes.begin(), modes.end(), it->first) == modes.end()) {
            for (const auto &b : it->second)
                if (Zq::RRazUvodaRender *r = renderAt(it->first, b.second.renderIndex))
                    r->removeChannel(b.first);
            it = m_bindings.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::pair<int, RMeetingRect>> rebound;
    for (int mode : modes)
        updateLayout(mode, rebound);
    // Counts from m_bindings, so it has to follow the loop above that completes them.
    tellSmallVideoItsCount();
    // No rectangle changed its stream, so no channel is wiped and there is no delivery to wait
    // for.
    if (rebound.empty()) {
        rebuildRoutes();
        return;
    }
    // A rectangle that shows another stream now must not keep the last
    // picture of the one before until the new one's first arrives: its
    // channel starts afresh, empty, with its overlays (or the camera-off
    // picture) for the new one. Meanwhile it is routed nowhere, and only
    // once no delivery of an older table is under way is the channel
    // rebuilt: neither stream's frame can land in the channel being wiped,
    // and every frame routed to the rectangle afterwards reaches the new one.
    std::set<std::pair<int, int>> unrouted;
    // Rectangle ids are unique only within a mode, hence the pair.
    for (const auto &[mode, rect] : rebound)
        unrouted.emplace(mode, rect.rectId);
    // Say rectangle 3 passes from user 7 to user 9. updateLayout has bound it to 9 already; this
    // call publishes a table without rectangle 3 and waits for the older ones, the loop wipes and
    // rebuilds its channel, and the last rebuildRoutes sends 9's frames there.
    rebuildRoutes(true, unrouted);
    for (const auto &[mode, rect] : rebound) {
        if (Zq::RRazUvodaRender *render = renderAt(mode, rect.renderIndex))
            rebuildChannel(render, mode, rect);
    }
    // No drain this time: the table being replaced had no route to the rebuilt rectangles.
    rebuildRoutes();
}

// Counts the first mode's rectangles that lie in render view 1: bindings with render indexes 0, 1,
// 1, 1 give 3. The signal goes out when the number differs from the last one sent, whether or not
// anyone shares.
void RRenderBusiness::tellSmallVideoItsCount()
{
    const auto primary = m_bindings.find(kFirstMode);
    int count = 0;
    if (primary != m_bindings.end())
        for (const auto &bound : primary->second)
            count += bound.second.renderIndex == 1 ? 1 : 0;
    if (count != m_stripRectangles) {
        m_stripRectangles = count;
        emit stripRectanglesChanged(count);
    }
    RISmallVideoView *small = m_param ? m_param->smallVideoView : nullptr;
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    // A first mode without an entry in m_bindings ends here too, so after removeAllChannels the
    // signal reports 0 but the window is not called.
    if (!small || !share || primary == m_bindings.end())
        return;
    // Only while the user shares: then the window in front of the share holds
    // the others' tiles; otherwise the library's count decides whether the
    // window has any.
    const int shareState = int(share->getShareState());
    if (shareState != 1 && shareState != 2)
        return;
    // None leaves the window to whoever shows or hides it; the same count
    // again changes nothing in it.
    if (count > 0)
        small->updateRectCout(count);
}

// Walks the entries in order with the last one deciding: each entry of a style other than 104 sets
// the answer back to false. Of two entries, styles 104 then 101 give false, 101 then 104 give
// true. With three or more entries no branch sets it to true. The audience rule at the end
// overrides all of this.
bool RRenderBusiness::smallVideoWantedFor(const rudvane::LurmontOptionsList &layouts)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    const int shareState = share ? int(share->getShareState()) : 0;
    const std::size_t n = layouts.layouts.size();
    bool wanted = false;
    for (const rudvane::RScreenLayout &entry : layouts.layouts) {
        if (entry.iLayoutStyle != 104) {
            wanted = false;
            continue;
        }
        if (n == 2)
            wanted = true;
        // A single entry needs at least one rectangle with a term id; the user count below may
        // still change the answer.
        if (n == 1)
            for (const rudvane::RScreenLayoutRect &r : entry.listRects)
                if (r.iTermId != 0) {
                    wanted = true;
                    break;
                }
        if (n != 1 || !room)
            continue;
        const int users = room->getUserListCount(rudvane::eRUserListType(1));
        // Two or more users want the window even if no rectangle names anyone. The exception is
        // the layout filter leaving one user in list 4 while the share state is neither 1 nor 2;
        // that also undoes a true from the rectangles above.
        if (users >= 2) {
            wanted = true;
            const bool filter = m_param->layoutSource && m_param->layoutSource->layoutFilter();
            if (filter && room->getUserListCount(rudvane::eRUserListType(4)) == 1 &&
                shareState != 1 && shareState != 2)
                wanted = false;
        } else if (users == 1) {
            if (share && shareState != 0)
                wanted = true;
            for (const rudvane::RScreenLayoutRect &r : layouts.layouts.front().listRects)
                if (r.iTermId != 0 && r.iRectType == 1) {
                    wanted = true;
                    break;
                }
        }
    }
    if (room) {
        rudvane::RRoomInfo info;
        room->getRoomInfo(info);
        // For an audience member the share state alone decides, whatever the layout gave. Without
        // a share manager the state counts as 0, so the answer is false.
        if (info.isAudience)
            wanted = shareState != 0;
    }
    return wanted;
}

// Taken by value, so the replay of m_lastLayouts set up in init() works on a copy while the member
// is assigned.
void RRenderBusiness::slot_LayoutOptionsChanged(rudvane::LurmontOptionsList layouts)
{
    m_lastLayouts = layouts;
    m_smallVideoWanted = smallVideoWantedFor(layouts);
    if (m_param) {
        // Only hiding goes straight to the small window; when it is wanted, the main window is
        // called instead.
        if (!m_smallVideoWanted) {
            if (m_param->smallVideoView)
                m_param->smallVideoView->hideSmallVideoWidget();
        } else if (m_param->mainWindowView) {
            if (m_param->smallVideoView)
                m_param->mainWindowView->rShow();
            else
                m_param->mainWindowView->setUserSpeakisVisible(false);
        }
    }
    // Reads the layout source and not the options passed in, so the source must hold the new
    // layout before this slot runs.
    slot_LayoutChanged();
    for (const rudvane::RScreenLayout &entry : layouts.layouts) {
        // -1 means the entry has no share rectangle. The first one found is reported and the rest
        // are skipped: -1, 5, 6 reports 5. If none has one, the window keeps the index it was told
        // last.
        if (entry.iShareRectId != -1) {
            if (m_param && m_param->mainWindowView)
                m_param->mainWindowView->updateShareRenderRectIdex(entry.iShareRectId);
            break;
        }
    }
    // Sent last, when the channels, routes and windows already match the new options.
    Q_EMIT layoutOptionsApplied();
}

// Needs m_param and its layout source, which slot_LayoutChanged has checked. Rectangles whose
// stream changed are bound here but not drawn: they are appended to rebound, and the caller has to
// rebuild their channels.
void RRenderBusiness::updateLayout(int mode, std::vector<std::pair<int, RMeetingRect>> &rebound)
{
    const std::vector<RMeetingRect> rects = m_param->layoutSource->modeRects(mode);
    // Creates the entry even for a mode without rectangles, so such a mode counts as laid out with
    // zero of them.
    std::map<int, Binding> &bound = m_bindings[mode];
    std::set<int> present;
    for (const RMeetingRect &rect : rects) {
        if (rect.rectId < 0)
            continue;
        // Noted before the render is looked up: a rectangle whose render is not registered at the
        // moment keeps its binding instead of being swept away below.
        present.insert(rect.rectId);
        const auto was = bound.find(rect.rectId);
        // A rectangle that moved to another render view leaves the old one
        // before it enters the new one.
        if (was != bound.end() && was->second.renderIndex != rect.renderIndex) {
            if (Zq::RRazUvodaRender *old = renderAt(mode, was->second.renderIndex))
                old->removeChannel(rect.rectId);
            // With the binding gone the rectangle counts as new below and is added at once,
            // without the rebuild: the view it enters holds no earlier picture for it.
            bound.erase(was);
        }
        Zq::RRazUvodaRender *render = renderAt(mode, rect.renderIndex);
        if (!render)
            continue;
        // A rectangle in state 4 or 5 has no channel. Its binding goes as well, so it gets no
        // route and is not counted for the small window.
        if (rect.state == 4 || rect.state == 5) {
            render->removeChannel(rect.rectId);
            bound.erase(rect.rectId);
            continue;
        }
        const auto shown = bound.find(rect.rectId);
        // Compared before the binding is overwritten at the end of the loop body, where the former
        // user and video id are lost.
        if (shown != bound.end() &&
            (shown->second.userId != rect.userId || shown->second.videoId != rect.videoId))
            rebound.emplace_back(mode, rect);
        else
            addModeChannel(render, mode, rect);
        // Stored for the deferred rectangles too, since rebuildRoutes builds the targets from
        // these bindings.
        bound[rect.rectId] = Binding{rect.renderIndex, rect.userId, rect.videoId};
    }
    // Rectangles the layout no longer has.
    for (auto it = bound.begin(); it != bound.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (Zq::RRazUvodaRender *r = renderAt(mode, it->second.renderIndex))
            r->removeChannel(it->first);
        it = bound.erase(it);
    }
}

// Adds the rectangle to the render and dresses it by what it shows: shared content, the current
// speaker, or a named user. The cases are tried in that order, and the first two return early.
// Missing managers end the call before the render is touched.
void RRenderBusiness::addModeChannel(Zq::RRazUvodaRender *render, int mode,
                                     const RMeetingRect &rect)
{
    if (!m_param->layoutSource) {
        rtraceLog(2, "RRenderBusiness::add_mode_channel m_pLayoutMgr is null");
        return;
    }
    // The shared content's rectangle and every pause mark read the share's
    // state: without its manager no rectangle is drawn half right.
    if (!m_param->screenShareMgr) {
        rtraceLog(2, "RRenderBusiness::add_mode_channel m_pRtcScreenShareMgr is null");
        return;
    }
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (!room) {
        rtraceLog(2, "RRenderBusiness::add_mode_channel m_pRoomControlMgr is null");
        return;
    }
    if (rect.rectId < 0) {
        render->removeChannel(rect.rectId);
        rtraceLog(2,
                  "RRenderBusiness::add_mode_channel err(rectid<0) 1 "
                  "addchannel:mode={0},rectid={1},suid={2}",
                  mode, rect.rectId, rect.userId);
        return;
    }
    // Also runs for a rectangle that already has a channel, since each layout passes the unchanged
    // ones again with their current place.
    render->addChannel(rect.rectId, rect.rect, true);
    rudvane::RUserInfo user;
    const bool known = room->getUserInfo(user, static_cast<int>(rect.userId)).bSuccess;
    // Only user is filled in; known stays false, so the name is still taken from the rectangle
    // further down. Without a positive id and a name the rectangle is treated as having no
    // participant.
    if (!known && rect.userId > 0 && !rect.userName.empty()) {
        // A participant the layout shows but the room record cannot look up
        // (a library without the user query): present, as the layout says,
        // with his camera's picture until his camera is reported off.
        user.userId = static_cast<int>(rect.userId);
        user.userName = rect.userName;
        user.isOnLine = true;
        user.audioState = rudvane::eRDevOn;
        user.videoState = rudvane::eRDevOn;
    }
    render->updateState(rect.rectId, Zq::RenderItem::eTerId,
                        Zq::RenderItem::defaultTerIdItem(static_cast<int>(rect.userId)));
    const RRenderSettings &s = m_settings;
    const std::string font = s.nicknameFont.toString().toStdString();

    auto nickname = [&](const std::string &text, bool hidden) {
        Zq::RenderItem item = Zq::RenderItem::defaultNickNameItem(text);
        item.setPenWidth(1);
        pen(item, s.nicknameColor);
        QColor bg = s.backgroundColor;
        // The label's transparency comes from backgroundAlpha, whatever alpha the colour holds.
        bg.setAlpha(s.backgroundAlpha);
        brush(item, bg);
        item.setHidden(hidden);
        return item;
    };
    auto outline = [&](const QColor &c, int width, bool hidden) {
        Zq::RenderItem item = Zq::RenderItem::defaultOutsideItem();
        pen(item, c);
        // Clamped before the cast: a width of -1 from the settings file would otherwise become
        // 4294967295.
        item.setPenWidth(unsigned(std::max(0, width)));
        item.setHidden(hidden);
        return item;
    };

    // Shared content: its name shows even when nicknames are switched off, and the microphone mark
    // stays hidden. The video state is set to 1 whatever the sharer's camera does, so the
    // camera-off picture does not cover the share. Only share state 2 shows the pause mark.
    if (rect.videoId == kShareVideoId) {
        const bool paused = m_param->screenShareMgr &&
                            m_param->screenShareMgr->getShareState() == rudvane::eShareState(2);
        render->updateFont(font);
        render->updateState(rect.rectId, Zq::RenderItem::eOutside,
                            outline(s.shareColor, s.shareLineWidth, !s.shareLineVisible));
        render->updateState(rect.rectId, Zq::RenderItem::eNickName,
                            nickname(known ? user.userName : rect.userName, false));
        Zq::RenderItem mute = Zq::RenderItem::defaultMuteItem(1, 1.0f);
        mute.setHidden(true);
        render->updateState(rect.rectId, Zq::RenderItem::eMuteImage, mute);
        render->videoStateChanged(rect.rectId, 1);
        render->updateState(rect.rectId, Zq::RenderItem::eSharePauseImage,
                            Zq::RenderItem::defaultSharePauseImageItem(paused));
        return;
    }

    const int speaker = room->getUserId(rudvane::eRUserIdType(3));
    const int focus = room->getUserId(rudvane::eRUserIdType(1));
    // A rectangle that follows the speaker: the user named by the layout does not matter here, the
    // room's current speaker does.
    if (rect.videoId == kSpeakerVideoId) {
        render->updateFont(font);
        // Nobody speaks: the rectangle gets a general label, with outline and microphone mark
        // hidden. The video state is not touched.
        if (speaker <= 0) {
            render->updateState(rect.rectId, Zq::RenderItem::eOutside,
                                outline(s.speakerColor, s.speakerLineWidth, true));
            render->updateState(rect.rectId, Zq::RenderItem::eNickName,
                                nickname(tr("speaking").toStdString(), !s.nicknameVisible));
            Zq::RenderItem mute = Zq::RenderItem::defaultMuteItem(2, 1.0f);
            mute.setHidden(true);
            render->updateState(rect.rectId, Zq::RenderItem::eMuteImage, mute);
            return;
        }
        rudvane::RUserInfo who;
        room->getUserInfo(who, speaker);
        render->updateState(rect.rectId, Zq::RenderItem::eNickName,
                            nickname(who.userName, !s.nicknameVisible));
        render->updateState(rect.rectId, Zq::RenderItem::eMuteImage,
                            Zq::RenderItem::defaultMuteItem(muteMark(who.audioState), 1.0f));
        // A speaker who is also the focus gets the focus outline. If that line is switched off
        // there is no outline at all, not the speaker's instead.
        render->updateState(
            rect.rectId, Zq::RenderItem::eOutside,
            speaker == focus ? outline(s.focusColor, s.focusLineWidth, !s.focusLineVisible)
                             : outline(s.speakerColor, s.speakerLineWidth, !s.speakerLineVisible));
        render->videoStateChanged(rect.rectId, who.videoState == rudvane::eRDevOn ? 1 : 2);
        return;
    }

    // From here on the rectangle shows a named user's camera. The room record's name goes before
    // the layout's.
    std::string name = known ? user.userName : rect.userName;
    rudvane::RRoomDetailInfo detail;
    room->getRoomDetailInfo(detail);
    if (detail.placeType == 1 && rect.userId == 40)
        name = tr("Share content").toStdString();
    Zq::RenderItem border = outline(s.outlineColor, s.outlineWidth, !s.outlineVisible);
    // Focus comes before speaker, and speaker before the plain outline. The speaker's colour also
    // needs an open microphone, so a muted speaker who is not the focus keeps the plain one.
    if (rect.userId == focus)
        border = outline(s.focusColor, s.focusLineWidth, !s.focusLineVisible);
    else if (rect.userId == speaker && user.audioState == rudvane::eRDevOn)
        border = outline(s.speakerColor, s.speakerLineWidth, !s.speakerLineVisible);
    const Zq::RenderItem mute = Zq::RenderItem::defaultMuteItem(muteMark(user.audioState), 1.0f);
    const int videoState = user.videoState == rudvane::eRDevOn ? 1 : 2;
    // An offline user is marked only if the setting asks for it; an online one gets the normal
    // dress; an offline one in a room of placeType 1 is shown as if present, with the microphone
    // mark hidden. If none of these holds, name, outline and video state are left alone, as for an
    // empty place.
    if (!user.isOnLine && s.bindErrorLineVisible) {
        Zq::RenderItem label = Zq::RenderItem::defaultNickNameItem(
            QStringLiteral("bind error(tid:%1 offline )").arg(rect.userId).toStdString());
        Zq::RenderItem red = Zq::RenderItem::defaultOutsideItem();
        // The red frame is the eSelected item, not eOutside, so it does not replace the normal
        // outline.
        pen(red, QColor(Qt::red));
        red.setPenWidth(5);
        render->updateState(rect.rectId, Zq::RenderItem::eSelected, red);
        render->updateState(rect.rectId, Zq::RenderItem::eNickName, label);
        render->updateState(rect.rectId, Zq::RenderItem::eMuteImage, mute);
        render->videoStateChanged(rect.rectId, videoState);
    } else if (user.isOnLine) {
        render->updateFont(font);
        render->updateState(rect.rectId, Zq::RenderItem::eOutside, border);
        render->updateState(rect.rectId, Zq::RenderItem::eNickName,
                            nickname(name, !s.nicknameVisible));
        render->updateState(rect.rectId, Zq::RenderItem::eMuteImage, mute);
        render->videoStateChanged(rect.rectId, videoState);
    } else if (detail.placeType == 1 && rect.userId > 0) {
        render->updateFont(font);
        render->updateState(rect.rectId, Zq::RenderItem::eOutside, border);
        render->updateState(rect.rectId, Zq::RenderItem::eNickName,
                            nickname(name, !s.nicknameVisible));
        render->updateState(rect.rectId, Zq::RenderItem::eMuteImage,
                            Zq::RenderItem::defaultMuteItem(1, 1.0f));
        render->videoStateChanged_V2(rect.rectId, 1);
    }
    // Set in every one of the cases above, so a camera rectangle never keeps a pause mark.
    render->updateState(rect.rectId, Zq::RenderItem::eSharePauseImage,
                        Zq::RenderItem::defaultSharePauseImageItem(false));
    (void)mode;
}

// The rectangle must be out of the routes and the old tables drained before this runs, or a late
// frame could land in the fresh channel.
void RRenderBusiness::rebuildChannel(Zq::RRazUvodaRender *render, int mode,
                                     const RMeetingRect &rect)
{
    // Without the room record no channel can be built (addModeChannel says
    // so): the rectangle keeps the one it has rather than losing it.
    if (m_param->roomControlMgr)
        render->removeChannel(rect.rectId);
    addModeChannel(render, mode, rect);
}

// Turns m_bindings into the targets the frame path looks up. Speaker, sharer and share state are
// read here once, so that path needs no call into the managers; a change of them takes effect with
// the next rebuild. Rectangles in unrouted stay bound but get no frames.
void RRenderBusiness::rebuildRoutes(bool drain, const std::set<std::pair<int, int>> &unrouted)
{
    Routes next;
    if (m_param) {
        next.mainWindow = m_param->mainWindowView;
        if (rudvane::RRoomControlMgr *room = m_param->roomControlMgr) {
            next.speakerId = room->getUserId(rudvane::eRUserIdType(3));
            next.sharerId = room->getUserId(rudvane::eRUserIdType(0));
        }
        if (m_param->screenShareMgr)
            next.shareState = int(m_param->screenShareMgr->getShareState());
    }
    for (const auto &mode : m_bindings) {
        for (const auto &b : mode.second) {
            Zq::RRazUvodaRender *render = renderAt(mode.first, b.second.renderIndex);
            if (!render || unrouted.count({mode.first, b.first}))
                continue;
            const Target t{render, b.first};
            // Kept in a list of their own, because whose frames they show is decided per frame by
            // speakerId. Other rectangles go by user and video id, and two that show the same
            // stream both end up under one key.
            if (b.second.videoId == kSpeakerVideoId)
                next.speaker.push_back(t);
            else
                next.byStream[{b.second.userId, b.second.videoId}].push_back(t);
        }
    }
    // Replaces the routes only; the previews in the copied table stay.
    publish([&next](Table &t) { t.routes = std::move(next); }, drain);
}

// Entry of the frames, on whatever thread brings them. It reads nothing but its arguments and the
// published table, apart from the content size and the waiter count, which are handled under the
// lock.
void RRenderBusiness::onUserVideoStream(std::uint64_t userIdIn, int streamId, int kind,
                                        const unsigned char *y, const unsigned char *u,
                                        const unsigned char *v, int width, int height)
{
    if (!y || !u || !v || width <= 0 || height <= 0)
        return;
    auto userId = static_cast<std::int64_t>(userIdIn);
    std::shared_ptr<const Table> table;
    {
        Zq::RMutexLocker lock(m_routeMutex);
        table = m_table;
    }
    if (!table)
        return;
    // Delivered with no lock held: the table is never changed, and whoever
    // drops a render from it waits for this reference to go (publish).
    const Routes &routes = table->routes;
    // Previews get the frame in addition: it still goes on to the rectangles bound to the same
    // stream.
    if (kind == 3) {
        for (Zq::RAbstractRenderCallback *sink : table->previews)
            sink->renderFrame(y, u, v, width, height);
    }
    bool mixed = false;
    // The mixed stream is drawn by the main window itself and reaches no rectangle. Kind 3 is kept
    // out of it and follows the normal routes.
    if (routes.mainWindow && userId == kMixedStreamUser && streamId != kMixedSkipStream &&
        kind != 3) {
        mixed = true;
        const int share = routes.shareState;
        // In share state 1 the share stream goes to renderFrame and the other streams to
        // audienceRenderFrame; in state 2 all go to audienceRenderFrame, and in state 0 all go to
        // renderFrame.
        if ((share == 1 && streamId != kShareVideoId) || share == 2)
            routes.mainWindow->audienceRenderFrame(y, u, v, width, height);
        else
            routes.mainWindow->renderFrame(y, u, v, width, height);
    } else {
        // kSharerUser stands for whoever shares, so the lookup uses the sharer's id recorded in
        // the routes.
        if (userId == kSharerUser)
            userId = routes.sharerId;
        const auto it = routes.byStream.find({userId, streamId});
        if (it != routes.byStream.end())
            for (const Target &t : it->second)
                t.render->videoDataReceieved(t.rectId, y, u, v, width, height);
        // A rectangle of the user's camera without a named source (the
        // library lays out the own video so) shows whichever camera sends.
        if (streamId != kShareVideoId && streamId != kAnyCameraVideoId) {
            const auto any = routes.byStream.find({userId, kAnyCameraVideoId});
            if (any != routes.byStream.end())
                for (const Target &t : any->second)
                    t.render->videoDataReceieved(t.rectId, y, u, v, width, height);
        }
        // The test for a positive id matters when there is no speaker: an id of 0 on both sides
        // would match. The share stream is left out, so the rectangle shows the speaker's camera.
        if (userId == routes.speakerId && userId > 0 && streamId != kShareVideoId)
            for (const Target &t : routes.speaker)
                t.render->videoDataReceieved(t.rectId, y, u, v, width, height);
    }
    // Dropped before the lock is taken: a waiter checks whether the table has expired, so
    // notifying while still holding it would wake the waiter for nothing and leave it asleep
    // afterwards. routes points into the table and must not be used below.
    table.reset();
    bool sizeChanged = false;
    {
        Zq::RMutexLocker lock(m_routeMutex);
        // Compared and stored under the lock, because removeAllChannels resets the same two fields
        // from its own thread. Only a changed size goes further, so a steady stream posts one
        // event and not one per frame.
        if (!mixed && kind == 2 && (width != m_contentWidth || height != m_contentHeight)) {
            m_contentWidth = width;
            m_contentHeight = height;
            sizeChanged = true;
        }
        if (m_drainWaiters > 0)
            m_deliveryDone.notify_all();
    }
    // Logged and posted after the lock is released. The slot is called by name, so renaming it or
    // changing its parameters would fail only at run time.
    if (sizeChanged) {
        rtraceLog(2, "RDaveVOProcess::slot_UserVideoStream::rect:{0},{1}", height, width);
        // The windows are told on the GUI thread.
        QMetaObject::invokeMethod(this, "contentSizeChanged", Qt::QueuedConnection,
                                  Q_ARG(int, width), Q_ARG(int, height));
    }
}

void RRenderBusiness::contentSizeChanged(int width, int height)
{
    if (!m_param)
        return;
    if (m_param->mainWindowView)
        m_param->mainWindowView->shareRectChanged();
    if (m_param->shareControlView)
        m_param->shareControlView->setShareRect(width, height);
}

// Updates the camera-off picture in place, without a new layout, with the same values as
// addModeChannel: 1 for on, 2 for any other state. Share rectangles are passed over, as their
// picture does not depend on the camera.
void RRenderBusiness::slot_userVideoStateUpdate(qint64 userId, int videoState)
{
    const int state = videoState == rudvane::eRDevOn ? 1 : 2;
    for (const auto &mode : m_bindings)
        for (const auto &b : mode.second)
            if (b.second.userId == userId && b.second.videoId != kShareVideoId)
                if (Zq::RRazUvodaRender *r = renderAt(mode.first, b.second.renderIndex))
                    r->videoStateChanged(b.first, state);
}

void RRenderBusiness::removeAllChannels()
{
    // Nothing is routed until the next layout, which builds every rectangle
    // again. The routes go first, and no delivery still holds them when the
    // channels go: a frame of the old routes could otherwise land in the
    // next layout's channel of the same rectangle.
    m_bindings.clear();
    // Only the rectangle targets are cleared. The previews, the main window and the recorded ids
    // stay in the table, so the local preview and the mixed stream go on.
    publish(
        [](Table &t) {
            t.routes.byStream.clear();
            t.routes.speaker.clear();
        },
        true);
    for (const auto &entry : m_renders) {
        rtraceLog(2, "rrazuvodarenderbusiness removeallchannel:mode={0}",
                  entry.first.first + kFirstMode);
        entry.second->removeAllChannel();
    }
    // The frame path compares against these fields under the same lock. With zeros in them the
    // next content frame is reported even if it has the size of the last one, say 1920 by 1080
    // before and after.
    Zq::RMutexLocker lock(m_routeMutex);
    m_contentWidth = 0;
    m_contentHeight = 0;
}

// The result is not looked at: the channels go whether leaving succeeded or not.
void RRenderBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    removeAllChannels();
    // The small window holds none of them from now on either: a count the
    // library sends before the next meeting's layout must not show it empty.
    // (A reconnection lays the rectangles out again at once: the window
    // keeps its rectangles through it rather than hide and show.)
    tellSmallVideoItsCount();
}

void RRenderBusiness::slot_VideoStreamErrorConfirm(rudvane::RVideoError error)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    // Without a main window nothing happens at all, not even the camera buttons are set.
    if (!window)
        return;
    QString tip;
    switch (error.errorCode) {
    case 1: {
        // The room's word on the own camera, as the camera buttons show it.
        rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
        const int own = room ? static_cast<int>(room->getOwnVideoState()) : -1;
        // The room's 0 stays 0, its 1 becomes 2 and everything else becomes 1, which includes -1
        // for a missing room manager.
        const int camera = own == 0 ? 0 : own == 1 ? 2 : 1;
        const auto state = static_cast<zqview::eCameraState>(camera);
        if (m_param->videoView)
            m_param->videoView->setCameraState(state);
        if (m_param->shareControlView)
            m_param->shareControlView->updateVideoState(state);
        // The participant list knows only on and off, so for a camera value of 0 it keeps what it
        // shows.
        if (m_param->participantView && (camera == 1 || camera == 2)) {
            const int self = room ? room->getUserId(rudvane::eRUserIdType(4)) : 0;
            m_param->participantView->userVideoStateUpdate(self, camera == 1 ? rudvane::eRDevOff
                                                                             : rudvane::eRDevOn);
        }
        tip = tr("The camera is abnormal. Please try again");
        break;
    }
    case 2:
        tip = tr("The camera is occupied. Please check and try again");
        break;
    // Codes other than 1 and 2 give the general tip and leave the camera buttons alone.
    default:
        tip = tr("Camera opening failure");
        break;
    }
    rtraceLog(2, "RRenderBusiness::slot_VideoStreamErrorConfirm stream:{0} code:{1}",
              error.streamId, error.errorCode);
    window->showShowTipWidget(tip.toStdString());
}

void RRenderBusiness::slot_RoomReConnectConfirm(int state)
{
    if (state != 1)
        return;
    // Clearing the bindings first makes the layout below treat every rectangle as new, so each
    // channel is built from empty and none goes through the rebuild. m_stripRectangles keeps its
    // value in between, so an unchanged count is not announced again.
    removeAllChannels();
    // The engine reports the reconnection after the room's members are
    // back, and the layout of them has come already: waiting for the next
    // change would leave every tile black until somebody joins, leaves or
    // speaks. The current layout builds the rectangles again.
    slot_LayoutChanged();
}

} // namespace Zq::RDaveVOPresenter
