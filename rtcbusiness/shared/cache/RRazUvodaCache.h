/*
 * Holds in one object what the client knows about a conference: terminals, roles, layouts,
 * screens, devices, options, REST records and a set of plain values. The inline calls are thin
 * forwards to a table that owns the data, while other calls combine several tables or work on the
 * members guarded by m_lock. Values come out as copies, so a change has to be written back or made
 * through one of the modify calls, which run the caller's function under a table's lock. Readers
 * that run in cycles keep their own storage, stamps or an RLayoutReads and hand them in again, so
 * unchanged content need not be copied. The pointers to the tables belong to the cache and end
 * with it.
 */
#pragma once

#include "rtcshared_export.h"

#include "messages/LurmontOptionsList_t.h"
#include "messages/Lurmont_t.h"
#include "messages/Lurmonts_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientStateChange_t.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RConferencesIndex_t.h"
#include "messages/RMessageBoolString_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRtcRspJoinCASConf_t.h"
#include "messages/ZQAIVideoCfgParameter_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RLayoutReads.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/cache/RTerminalTable.h"
#include "rtcbusiness/shared/cache/RVideoTable.h"
#include "rtcbusiness/shared/conference/RRtcGroupItem.h"
#include "rtcbusiness/shared/layout/RRtcTitleOptionsTable.h"
#include "rtcbusiness/shared/layout/RScreenTable.h"
#include "rtcbusiness/shared/tables/LurmontTable.h"
#include "rtcbusiness/shared/tables/RAppOptionsTable.h"
#include "rtcbusiness/shared/tables/RAudientsTable.h"
#include "rtcbusiness/shared/tables/RCmdTable.h"
#include "rtcbusiness/shared/tables/RDeviceTable.h"
#include "rtcbusiness/shared/tables/RGroupTable.h"
#include "rtcbusiness/shared/tables/RInformationTable.h"
#include "rtcbusiness/shared/tables/RPageTable.h"
#include "rtcbusiness/shared/tables/RProductOptionsTable.h"
#include "rtcbusiness/shared/tables/RRazuvodaOptionsTable.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"
#include "rtcbusiness/shared/tables/RRenderTable.h"
#include "rtcbusiness/shared/tables/RRtcAppConfigTable.h"
#include "rtcbusiness/shared/tables/RRtcCmdOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcConfigOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcControlbarOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcLayoutOptionsTable.h"
#include "rtcbusiness/shared/tables/RRtcRectModeTable.h"
#include "rtcengine/managers/ZQEngineRecords.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zq::RRtc {

// The RTC library's one store of what it knows about the service, the user
// and the running conference. It owns its tables (each guarding itself) and
// guards its own members with its lock; it is neither copied nor assigned.
// The application business builds the same class in its own form.
class RTCSHARED_EXPORT RRazUvodaCache
{
public:
    // Corvend: the meeting program's form. Donquil: the main program's form,
    // whose REST versions are 3 or 6 and which lists no attendee rosters.
    enum class Form { Corvend, Donquil };

    // The built-in ids of the service; settings whose defaults ship.
    static const char *builtinAppId();
    static const char *builtinServiceId();
    static const char *builtinWebAddress();

    // Builds the Corvend form when no argument is given. It is explicit so that a bare Form value
    // cannot turn into a whole cache where one is expected. The form is a const member, so it is
    // chosen here once and stays for the object's life.
    explicit RRazUvodaCache(Form form = Form::Corvend);
    // The tables are held by unique_ptr and go with the cache, in the reverse order of their
    // declaration. Pointers taken from the table getters dangle afterwards, so threads that use
    // them have to be finished before this runs.
    ~RRazUvodaCache();
    // Tables and lock belong to exactly one object, and passing the cache by value is a compile
    // error. As the copy operations are declared, no move operations are generated either, so the
    // object stays at one address for as long as others point to it.
    RRazUvodaCache(const RRazUvodaCache &) = delete;
    RRazUvodaCache &operator=(const RRazUvodaCache &) = delete;

    // Needs no lock: m_form is const and set before the constructor's body runs.
    Form form() const { return m_form; }

    // Grows with every change of what a video-selection cycle reads: the
    // terminal states and nicknames, the roles and conference information,
    // the layouts, screens, render records and selections, the options and
    // the cache's own values (the sum of their change counters). A cycle
    // that kept the value it saw before reading knows from one call whether
    // any of it changed since.
    std::uint64_t revision() const;

    // Process-wide ids: online items 1..50000, offline items
    // 50001..2147483647, audiences 1..2147483647, each range starting again
    // at its first value; safe on any thread.
    static uint32_t getNewItemId();
    // The audience numbers run over the same values as both item ranges, so a number alone does
    // not say which kind it names: 50001 is the first offline item and also the audience number
    // that follows 50000. Keep the kind beside the id.
    static uint32_t getNewAudientId();
    // The range starts right after the last online number, so 50000 or less is an online item and
    // 50001 or more an offline one. Its top, 2147483647, is the largest signed 32-bit value, so an
    // id stored in an int stays positive.
    static uint32_t getNewOutlineItemId();

    // Tables, valid for the cache's life.
    RTerminalTable *terminalTable() { return m_terminals.get(); }
    // The same table that maxSelectLevel and maxSelectLimit read and their setters write.
    RVideoTable *vTable() { return m_video.get(); }
    // The same object the conference information forwards further down work on, so a change made
    // through this pointer shows in their next read.
    RInformationTable *infoTable() { return m_info.get(); }
    RAudientsTable *audientTable() { return m_audients.get(); }
    RGroupTable *groupTable() { return m_groups.get(); }
    // Reads made through this pointer give the records as the table answers them. The derived
    // reads of the cache, such as selectRestfulDomains and selectRestfulLoginRsp, are bypassed,
    // and with them the choice of domain and the completion of the login answer from the command
    // line.
    RRazuvodarRestfulTable *restfulTable() { return m_restful.get(); }
    RAppOptionsTable *appOptionTable() { return m_appOptions.get(); }
    RProductOptionsTable *productOptionTable() { return m_productOptions.get(); }
    RRtcConfigOptionsTable *configOptionTable() { return m_configOptions.get(); }
    RRtcCmdOptionsTable *cmdOptionTable() { return m_cmdOptions.get(); }
    RRtcLayoutOptionsTable *layoutOptionTable() { return m_layoutOptions.get(); }
    RRtcControlbarOptionsTable *controlbarOptionsTable() { return m_controlbarOptions.get(); }
    RRtcTitleOptionsTable *titlebarOptionsTable() { return m_titleOptions.get(); }
    // The video selection options, the table behind selectSelectVideoOptions and
    // clearVideoOptions. The getters of the other option tables carry a word in front, such as
    // app, product, config or cmd; this one with the plain name is not a collection of them.
    RRazuvodaOptionsTable *optionsTable() { return m_selectOptions.get(); }
    RCmdTable *cmdTable() { return m_cmds.get(); }
    RPageTable *pageTable() { return m_pages.get(); }
    RDeviceTable *deviceTable() { return m_devices.get(); }
    RRenderTable *renderTable() { return m_render.get(); }

    // Render records of the display modes.
    RRtcModeRenderBean selectModeRenderBean(Zq::eRtcMode mode)
    {
        // The bean comes back by value, so changing it has no effect until updateModeRenderBean
        // writes it. A change another thread makes between that read and that write is lost. To
        // bind or free a single rectangle, use insertModeRenderRect2Term or removeModeRenderRect,
        // which leave the work to the table in one call.
        return m_render->selectModeRenderBean(mode);
    }
    void updateModeRenderBean(Zq::eRtcMode mode, const RRtcModeRenderBean &b)
    {
        m_render->updateModeRenderBean(mode, b);
    }
    void clearRenderBean() { m_render->clear(); }
    void insertModeRenderRect2Term(Zq::eRtcMode mode, int rectId, const RTermSrcId &id)
    {
        m_render->insert(mode, rectId, id);
    }
    // Removes by rectangle, not by source. To take a source out of a mode, ask
    // selectRectIdByModeAndTermId for its rectangles first and remove them one after another.
    void removeModeRenderRect(Zq::eRtcMode mode, int rectId) { m_render->remove(mode, rectId); }
    std::list<int> selectRectIdByModeAndTermId(Zq::eRtcMode mode, const RTermSrcId &id)
    {
        // The answer is a list because a source may stand in more than one rectangle of the mode.
        // The opposite question, selectTermIdByModeAndRectId, has a single source as its answer.
        return m_render->selectRectIdsByTerId(mode, id);
    }
    RRtcStreamInfo selectTerminalReceiveStreamInfo(const RTermSrcId &id) const
    {
        // Stream information is kept by source and takes no mode, so a source shown in two modes
        // has one record that both share.
        return m_render->selectTerminalReceiveStreamInfo(id);
    }
    void updateTerminalReceiveStreamInfo(const RTermSrcId &id, const RRtcStreamInfo &info)
    {
        m_render->updateTerminalReceiveStreamInfo(id, info);
    }
    void removeTerminalReceiveStreamInfo(const RTermSrcId &id)
    {
        m_render->removeTerminalReceiveStreamInfo(id);
    }
    std::map<int, RTermSrcId> selectRectId2TerIdMapByMode(Zq::eRtcMode mode)
    {
        return m_render->selectModeRenderBean(mode).selectRectId2TerIdMap();
    }
    RTermSrcId selectTermIdByModeAndRectId(Zq::eRtcMode mode, int rectId)
    {
        // Reads the table anew at each call, so two calls in a loop over rectangles can fall on
        // either side of a change. A reader that needs several rectangles of one moment takes the
        // whole map from selectRectId2TerIdMapByMode once.
        return m_render->selectModeRenderBean(mode).selectTerIdByRectId(rectId);
    }

    // ---- layouts: display modes, rectangle bindings, screens ------------
    LurmontTable *layoutTable() { return m_layout.get(); }
    RScreenTable *screenTable() { return m_screens.get(); }
    // Empties the layout table. The render records live in another table with a clear of its own,
    // clearRenderBean, so a full reset of what is shown needs both.
    void clearLayoutTable() { m_layout->clear(); }
    Zq::eRtcMode selectDisplayMode(Zq::eRtcScreen screen) const
    {
        return m_layout->findDisplayMode(screen);
    }
    std::map<Zq::eRtcMode, RRazUvodaModeBean> modesInLayoutTable() const
    {
        return m_layout->modes();
    }
    RRazUvodaModeBean selectVideoModeBean(Zq::eRtcMode mode) const
    {
        return m_layout->selectVideoModeBean(mode);
    }
    void updateVideoModeBean(Zq::eRtcMode mode, const RRazUvodaModeBean &bean)
    {
        m_layout->updateVideoModeBean(mode, bean);
    }
    // Deletes the bean of the mode; the rectangle bindings of a mode have their own delete,
    // deleteRectSelectBeanByMode. A caller that wants a mode gone with its bindings should not
    // rely on one of the two names alone.
    void deleteModeBeanByMode(Zq::eRtcMode mode) { m_layout->deleteModeBeanByMode(mode); }
    Zq::eRtcLayoutStyle selectModeLayoutStyle(Zq::eRtcMode mode) const
    {
        return m_layout->selectModeLayoutStyle(mode);
    }
    void updateModeLayoutStyle(Zq::eRtcMode mode, Zq::eRtcLayoutStyle style)
    {
        m_layout->updateModeLayoutStyle(mode, style);
    }
    bool isModeLayoutStyleChanged(Zq::eRtcMode mode) const
    {
        return m_layout->isModeLayoutStyleChanged(mode);
    }
    // Asks without naming a mode. Unlike the overload that takes one, it is not const, so it
    // cannot be called through a const cache.
    bool isModeLayoutStyleChanged() { return m_layout->isModeLayoutStyleChanged(); }
    // Sets the changed flag of every shown mode; the mode is not used.
    void updateModeLayoutStyleChanged(Zq::eRtcMode mode, bool changed);
    LurmontTable::RectSelects selectRect(Zq::eRtcMode mode) const
    {
        return m_layout->findselectRectMode(mode);
    }
    RRtcRectSelectBean findRectSelectByRectId(Zq::eRtcMode mode, int rectId) const
    {
        // The answer is a bean by value and not an optional, so there is no separate sign that the
        // rectangle was not found: the caller has to look into the bean before using it. The other
        // single-record reads of this class that return a record by value need the same care.
        return m_layout->findRectSelectModeByRectId(mode, rectId);
    }
    RRtcRectSelectBean findRectSelectModeByTermId(Zq::eRtcMode mode, uint32_t terId) const
    {
        // Searches by terminal number alone, while the render records are searched by RTermSrcId,
        // which names a source. For a terminal shown with two sources one bean comes back, so the
        // caller has to check which source it holds.
        return m_layout->findRectSelectModeByTermId(mode, terId);
    }
    LurmontTable::RectSelects findRectSelectsByRectMode(Zq::eRtcMode mode,
                                                        Zq::eRtcRectState state) const
    {
        return m_layout->findRectSelectsByRectMode(mode, state);
    }
    void initRectSelectBeans(Zq::eRtcMode mode, const LurmontTable::RectSelects &beans)
    {
        m_layout->initRectSelectBeans(mode, beans);
    }
    void updateRectSelectBeans(Zq::eRtcMode mode, const LurmontTable::RectSelects &beans)
    {
        // Takes the bindings of one mode together. When a single rectangle changes,
        // updateRectSelectBean does it without the caller having to hold and send back the others,
        // which may have changed since they were read.
        m_layout->updateRectSelectBeans(mode, beans);
    }
    void updateRectSelectBean(Zq::eRtcMode mode, const RRtcRectSelectBean &bean)
    {
        m_layout->updateRectSelectBean(mode, bean);
    }
    void deleteRectSelectBeanByMode(Zq::eRtcMode mode)
    {
        m_layout->deleteRectSelectBeanByMode(mode);
    }
    // The rectangles whose binding changed since the last take (pairs: old,
    // new), taken.
    LurmontTable::RectSelects selectChangedRectSelect(Zq::eRtcMode mode)
    {
        // Reading uses the changes up: a second call before the next change has nothing to report,
        // so one consumer per mode should own this read. Each changed rectangle gives two entries,
        // the old binding and then the new one, so two changed rectangles give four entries.
        return m_layout->selectChangedRectSelect(mode);
    }
    std::map<Zq::eRtcMode, LurmontTable::RectSelects> selectAllChangedRectSelect()
    {
        return m_layout->selectAllChangedRectSelect();
    }
    std::list<RRtcModeRectSelect> selectBigRectsByMode(Zq::eRtcMode mode) const
    {
        return m_layout->selectBigRectsByMode(mode);
    }
    std::list<RRtcModeRectSelect> selectBigRectsByPriority(int pri) const
    {
        return m_layout->selectBigRectsByPriority(pri);
    }
    RRtcModeRectSelect selectBigRectByModeAndPri(Zq::eRtcMode mode, int pri) const
    {
        // Takes the mode first and the priority second. Asked by one of them alone, the reads
        // above answer a list, because a mode can have several big rectangles and a priority can
        // occur in several modes.
        return m_layout->selectBigRectByModeAndPri(mode, pri);
    }
    RRtcModeRectSelect selectBigRectByAllPriority(int position) const
    {
        return m_layout->selectBigRectByAllPriority(position);
    }
    std::list<RRtcModeRectSelect> selectAllBigRectsInOrder() const
    {
        return m_layout->selectAllBigRectsInOrder();
    }
    std::map<Zq::eRtcMode, LurmontTable::RectSelects> selectShowModeRects() const
    {
        return m_layout->selectShowModeRects();
    }
    // What is written here is what selectShowMode answers, except while a special entry is being
    // made, when it answers an empty list. An empty answer therefore does not prove that no mode
    // is shown.
    void updateShowMode(const std::list<Zq::eRtcMode> &modes) { m_layout->updateShowMode(modes); }
    // Empty while a special entry is being made, else the shown modes.
    std::list<Zq::eRtcMode> selectShowMode() const;
    // Makes a new vector at each call. A reader that runs in a cycle uses readShowModeRectsOrdered
    // instead, which reads again only after the layout table has changed.
    std::vector<RRtcModeRectSelect> selectShowModeRectsOrdered() const;
    // selectShowModeRectsOrdered kept in `into` from one read to the next:
    // `seen` is the layout table's change count `into` was read at, and
    // the table is read again (over `into`) only once it changed since.
    // Returns whether it read.
    bool readShowModeRectsOrdered(std::vector<RRtcModeRectSelect> &into,
                                  std::optional<std::uint64_t> &seen) const;
    std::list<RRenderRect> selectRenderRectList(Zq::eRtcMode mode) const
    {
        return m_layout->selectRenderRectList(mode);
    }
    // Where the user interface shows the rectangle: the laid-out place, or
    // for a tile of a lecture's strip that is not full, its place in the
    // centred row of the tiles in use.
    RRenderRect selectModeRenderRect(Zq::eRtcMode mode, int rectId) const;
    std::vector<RRtcModeRectSelect> modeRectSelectBean() const;
    void updateModeRectSelectBean(const std::vector<RRtcModeRectSelect> &selects);

    slothjson::RScreens_t selectScreens() const { return m_screens->selectScreens(); }
    slothjson::RScreen_t selectScreenById(int id) const { return m_screens->selectScreenById(id); }
    slothjson::RScreen_t selectScreenByModeId(int modeId) const
    {
        // A screen carries an id of its own and the id of the mode it shows. Both are ints, so
        // asking selectScreenById with a mode id compiles and simply looks for the wrong thing.
        return m_screens->selectScreenByModeId(modeId);
    }
    int selectScreenCount() const { return m_screens->selectScreenCount(); }
    slothjson::RRtcPadScreenInfos_t selectScreenInfos() const
    {
        return m_screens->selectScreenInfos();
    }
    std::string selectScreensStr() const { return m_screens->selectScreensStr(); }
    slothjson::RModes_t selectModes() const { return m_screens->selectModes(); }
    slothjson::RMode_t selectModeByModeId(int modeId) const
    {
        return m_screens->selectModeByModeId(modeId);
    }
    slothjson::RMode_t selectModeByPri(int pri) const { return m_screens->selectModeByPri(pri); }
    slothjson::RViewOptions_t selectViewByModeAndPri(int modeId, int pri) const
    {
        // Mode id first, then priority; both are plain ints and the compiler does not notice a
        // swap.
        return m_screens->selectViewByModeAndPri(modeId, pri);
    }
    // Takes the mode id the screen shows, not the screen's own id that selectScreenById uses.
    int removeScreen(int modeId) { return m_screens->removeScreen(modeId); }
    void updateScreen(const slothjson::RScreen_t &screen) { m_screens->updateScreen(screen); }
    void updateAllScreens(const slothjson::RScreens_t &screens)
    {
        m_screens->updateAllScreens(screens);
    }
    void updateAllModes(const slothjson::RModes_t &modes) { m_screens->updateAllModes(modes); }
    void updateModeByPri(int pri, const slothjson::RMode_t &mode)
    {
        m_screens->updateModeByPri(pri, mode);
    }
    void updateModeStyleByModeId(int modeId, Zq::eRtcLayoutStyle style)
    {
        // Writes the style into the screen table, which names modes by int. The layout table keeps
        // a style as well, by eRtcMode, and updateModeLayoutStyle writes that one; a change of
        // style meant for both has to be made in both.
        m_screens->updateModeStyleByModeId(modeId, style);
    }
    void updateScreenInfos(const slothjson::RRtcPadScreenInfos_t &infos)
    {
        m_screens->updateScreenInfos(infos);
    }
    // The mode ids of the screens that are not hidden, in screen order.
    std::list<int> modes() const;
    // The screen table's modes less, for each hidden screen, the first mode
    // of that screen's mode id.
    slothjson::RModes_t selectShowModes() const;

    std::map<Zq::eRtcMode, slothjson::Lurmonts_t> selectGeometry() const;
    void updateGeometryByModeID(Zq::eRtcMode mode, const slothjson::Lurmont_t &layout);
    slothjson::RRect_t selectGeometryByModel(Zq::eRtcMode mode, int pri) const;

    // Layout style and the engine's conference layout mode; false, with the
    // output untouched, for a value without a counterpart.
    static bool getZqConfLayoutByELayoutSytle(Zq::eRtcLayoutStyle style, int &zqMode);
    // Give the style a value before the call, or read it only when the answer is true: for an
    // engine mode without a counterpart the variable keeps what it held, and nothing else tells
    // the two cases apart.
    static bool getELayoutSytleByZqConfLayout(int zqMode, Zq::eRtcLayoutStyle &style);

    slothjson::Lurmont_t getLayoutRectsByMode(int modeId) const;
    // The layouts of every screen that shows at least one rectangle. Filter
    // 0 takes every rectangle, 1 all but type 6, 2 types 6 and 7 only.
    slothjson::LurmontOptionsList_t selectAllLayoutList(int filter) const;
    // Takes the same filter. For a screen with rectangles of types 1, 6 and 7, filter 0 gives all
    // three, filter 1 gives types 1 and 7, and filter 2 gives types 6 and 7. Type 7 passes under
    // each filter, so joining the lists of filters 1 and 2 gives it twice.
    slothjson::LurmontOptionsList_t selectAllLayoutList_V2(int filter) const;
    // The same lists built into into, over the storage its layouts and
    // rectangles already hold: a caller that builds one each cycle keeps it.
    void selectAllLayoutList(int filter, slothjson::LurmontOptionsList_t &into) const;
    // The caller owns the list and passes the same object again at the next build; a fresh object
    // each time gives the right result but loses the reuse. As the build writes into it, no other
    // thread may read it meanwhile.
    void selectAllLayoutList_V2(int filter, slothjson::LurmontOptionsList_t &into) const;
    // Looks the screen up by the id of its mode and answers one layout by value. The filter
    // numbers mean the same as for the lists.
    slothjson::LurmontOptions_t selectLayoutByModeId(int modeId, int filter) const;
    // The lists and the layout above, built with the copies `reads` keeps
    // from one build to the next (RLayoutReads).
    void selectAllLayoutList(int filter, slothjson::LurmontOptionsList_t &into,
                             RLayoutReads &reads) const;
    // The build writes into `reads` as well as into the list, so both must stay with one builder
    // at a time. The screens are copied again only when the screen table's change count has moved.
    // That count is taken before the copy, so a change that lands between the two leads to one
    // copy too many at the next build and not to a missed change.
    void selectAllLayoutList_V2(int filter, slothjson::LurmontOptionsList_t &into,
                                RLayoutReads &reads) const;
    // The form for a single screen, with both kinds of reuse: the storage of `into` and the copies
    // in `reads`.
    void selectLayoutByModeId(int modeId, int filter, slothjson::LurmontOptions_t &into,
                              RLayoutReads &reads) const;

    // ---- devices ---------------------------------------------------------
    // The new number of video devices.
    int addDevice(const slothjson::RDevice_t &device);
    int updateDevice(const slothjson::RDevice_t &device) { return m_devices->updateDevice(device); }
    // The number of devices removed (0 or 1).
    int removeDevice(int type, int srcId)
    {
        // Turns the table's result code into a count: the table answers 0 when the device was
        // removed, which becomes 1 here, and any other code becomes 0. Callers can therefore add
        // the answers up, but cannot learn from them why nothing was removed.
        return m_devices->removeDevice(type, srcId) == 0 ? 1 : 0;
    }
    // Fixes the device type to 1, so a device of another type with the same srcId stays. Answers 1
    // or 0 as removeDevice does.
    int removeVideoDevice(int srcId) { return removeDevice(1, srcId); }
    slothjson::RDevices_t selectVideoDevices() { return m_devices->selectVideoDevices(); }
    int updateVideoDevices(const slothjson::RDevices_t &d);
    slothjson::RDevices_t selectConferenceVideoDevices() const
    {
        return m_devices->selectConferenceVideoDevices();
    }
    slothjson::RDevice_t selectVideoDevice(const std::string &name) const
    {
        return m_devices->selectVideoDevice(name);
    }
    // Overload by source id; the one above takes the device's name. The argument's type alone
    // picks between them, so an id held as text would be searched for as a name.
    slothjson::RDevice_t selectVideoDevice(int srcId) const
    {
        return m_devices->selectVideoDevice(srcId);
    }
    slothjson::RDevice_t selectLevelVideoDevice(int level) const
    {
        return m_devices->selectLevelVideoDevice(level);
    }
    std::list<int> selectVideoSrcIds() const { return m_devices->selectVideoSrcIds(); }
    std::list<int> selectOpenVideoSrcIds() const { return m_devices->selectOpenVideoSrcIds(); }
    std::list<int> selectCloseVideoSrcIds() const { return m_devices->selectCloseVideoSrcIds(); }
    std::list<int> selectAudioSrcIds() const { return m_devices->selectAudioSrcIds(); }
    int updateVideosState(int srcId, int state)
    {
        // The arguments change places: this method takes the source id first, the table takes the
        // state first. Both are ints, so forwarding them in the order they came would compile and
        // set a state equal to the id. updateVideosStates, the form for several ids, has the state
        // first already at this level.
        return m_devices->updateVideosState(state, srcId);
    }
    int updateVideosStates(int state, const std::list<int> &ids)
    {
        return m_devices->updateVideosStates(state, ids);
    }
    slothjson::RDevices_t selectAudioDevices() const { return m_devices->selectAudioDevices(); }
    int updateAudioDevices(const slothjson::RDevices_t &d)
    {
        return m_devices->updateAudioDevices(d);
    }
    slothjson::RAudioDeviceInfos_t selectAudioDevicesInfo() const
    {
        return m_devices->selectAudioDevicesInfo();
    }
    int updateAudioDevices(const slothjson::RAudioDeviceInfos_t &i)
    {
        return m_devices->updateAudioDevices(i);
    }
    slothjson::RVideoOptions_t selectVideoOption() const { return m_devices->selectVideoOption(); }
    void updateVideoOption(const slothjson::RVideoOptions_t &o) { m_devices->updateVideoOption(o); }
    slothjson::RVideoOptions_t extrVideoinof(int srcId) const
    {
        return m_devices->extrVideoinof(srcId);
    }
    slothjson::RVideoOptions_t extrVideoinof(const std::string &name)
    {
        return m_devices->extrVideoinof(name);
    }
    int selectVideoDevicePri() const { return m_devices->selectVideoDevicePri(); }
    void updateVideoDevicePri(int pri) { m_devices->updateVideoDevicePri(pri); }
    int selectCamerasMirr() const { return m_devices->selectCamerasMirr(); }
    void updateCamerasMirr(int m) { m_devices->updateCamerasMirr(m); }
    int selectCamerasModel() const { return m_devices->selectCamerasModel(); }
    int updateCamerasModel(int m) { return m_devices->updateCamerasModel(m); }
    int selectDenoiseMode() const { return m_devices->selectDenoiseMode(); }
    int updateDenoiseMode(int m) { return m_devices->updateDenoiseMode(m); }
    slothjson::RDenoiseModeList_t selectDenoiseModeList() const
    {
        return m_devices->selectDenoiseModeList();
    }
    int updateDenoiseModeList(const slothjson::RDenoiseModeList_t &l)
    {
        return m_devices->updateDenoivseModeList(l);
    }
    std::list<slothjson::RNetScreen_t> allNetScreen() const { return m_devices->allNetScreen(); }
    slothjson::RNetScreen_t selectNetScreenByUid(int uid) const
    {
        // Searches by the uid of the net screen. selectNetScreenByMode searches by the mode it is
        // assigned to, and updateNetScreenModeByUid is the call that changes that assignment.
        return m_devices->getNetScreen(uid);
    }
    slothjson::RNetScreen_t selectNetScreenByMode(int mode) const
    {
        return m_devices->getNetScreenByMode(mode);
    }
    // The uid comes first and the mode second, in the same order as the table's call; both are
    // ints.
    void updateNetScreenModeByUid(int uid, int mode) { m_devices->changeModeId(uid, mode); }
    slothjson::RNetCameraPresetposition_t selectPresetpositionsByHWUniqname(const std::string &hw)
    {
        // Preset positions are filed by the hw string and under it by a slot id. The calls for a
        // whole camera take the first key, those for one slot take both.
        return m_devices->selectPresetpositionsByHWUniqname(hw);
    }
    slothjson::RNetCameraPresetpositionOptions_t
    selectPresetpositionByHWUniqnameId(const std::string &hw, int id) const
    {
        return m_devices->selectPresetpositionByHWUniqnameId(hw, id);
    }
    void updatePresetpositionsByHWUniqname(const std::string &hw,
                                           const RDeviceTable::Slots &positions)
    {
        m_devices->updatePresetpositionsByHWUniqname(hw, positions);
    }
    void
    updatePresetpositionByHWUniqnameId(const std::string &hw, int id,
                                       const slothjson::RNetCameraPresetpositionOptions_t &slot)
    {
        // Writes one slot and leaves the rest to the table. Reading the positions of the camera,
        // changing one and writing them all back would undo a slot that another caller stored in
        // between.
        m_devices->updatePresetpositionByHWUniqnameId(hw, id, slot);
    }
    void removePresetpositionsByHWUniqname(const std::string &hw)
    {
        m_devices->removePresetpositionsByHWUniqname(hw);
    }
    void removePresetpositionByHWUniqnameId(const std::string &hw, int id)
    {
        m_devices->removePresetpositionByHWUniqnameId(hw, id);
    }
    RRtcRectModeTable *rectModeTable() { return m_rectModes.get(); }
    RRtcAppConfigTable *appConfigTable() { return m_appConfig.get(); }

    // Pages of the display modes.
    RRtcPageBean getPageBean(Zq::eRtcMode mode) const { return m_pages->pageBean(mode); }
    void setPageBean(Zq::eRtcMode mode, const RRtcPageBean &bean)
    {
        m_pages->setPageBean(mode, bean);
    }
    // Leaves the step to the table in one call. Stepping by getPageBean followed by setPageBean
    // would lose a step or a new page count that another thread writes between the two.
    void nextPage(Zq::eRtcMode mode) { m_pages->nextPage(mode); }
    void prevPage(Zq::eRtcMode mode) { m_pages->prevPage(mode); }

    // The application configuration tree.
    slothjson::RAppConfigGroups_Response_t getGroupsConfig(const std::string &c) const
    {
        return m_appConfig->getGroupsConfig(c);
    }
    slothjson::RAppConfigGroup_Response_t getGroupConfigById(const std::string &c,
                                                             const std::string &g) const
    {
        // The string keys run from the outermost level to the innermost, and each deeper level
        // takes one more: one for the groups, two for a group or its modules, three for a module
        // or its properties, four for one property. All are strings, so only their order keeps
        // them apart.
        return m_appConfig->getGroupConfigById(c, g);
    }
    slothjson::RAppConfigModules_Response_t getModulesConfig(const std::string &c,
                                                             const std::string &g) const
    {
        return m_appConfig->getModulesConfig(c, g);
    }
    slothjson::RAppConfigModule_Response_t
    getModuleConfigById(const std::string &c, const std::string &g, const std::string &m) const
    {
        return m_appConfig->getModuleConfigById(c, g, m);
    }
    slothjson::RAppConfigModuleProps_Response_t
    getModuleProps(const std::string &c, const std::string &g, const std::string &m) const
    {
        return m_appConfig->getModuleProps(c, g, m);
    }
    slothjson::RAppConfigModuleProp_Response_t getModulePropsById(const std::string &c,
                                                                  const std::string &g,
                                                                  const std::string &m,
                                                                  const std::string &p) const
    {
        return m_appConfig->getModulePropsById(c, g, m, p);
    }
    void setAppGroupsConfig(const slothjson::RAppConfigGroups_t &groups)
    {
        m_appConfig->setAppGroupsConfig(groups);
    }
    void setAppXmlConfig(const std::map<std::string, slothjson::RAppConfigGroups_t> &config)
    {
        m_appConfig->setAppXmlConfig(config);
    }
    bool updateModulePropsById(const std::string &c, const std::string &g, const std::string &m,
                               const std::string &p, const std::string &v)
    {
        // The new value is the last of five strings, after the four keys that name the property.
        // Look at the answer: the table tells through it how the update went.
        return m_appConfig->updateModulePropsById(c, g, m, p, v);
    }
    // Changes several properties of one module with a single call. The map has one value for each
    // property id, so the same property cannot be given twice with different values.
    bool updatetModuleProps(const std::string &c, const std::string &g, const std::string &m,
                            const std::map<std::string, std::string> &props)
    {
        return m_appConfig->updatetModuleProps(c, g, m, props);
    }
    // The configuration manager stays owned by the cache: the caller must neither delete it nor
    // use it after the cache is gone.
    Zq::RConfigManager *getPAllConfigTable() { return m_config.get(); }

    // ---- lifetime --------------------------------------------------------
    void leaveMeeting();
    void cancelRejoin();
    void updateVideoAndAudioState(bool first, Zq::eVideoState videoState, bool second);
    std::vector<bool> selectVideoAndAudioState() const;
    void clearVideoAndAudioState();

    // ---- roles -----------------------------------------------------------
    uint32_t selectConfTermIdByType(Zq::eTerminalType role) const;
    int removeConfTermIdByType(Zq::eTerminalType role);
    // Decides and writes through writeConfTermIdByType while holding m_lock, so two threads that
    // give a role away at the same time cannot both decide on the same old holder.
    int updateConfTermIdByType(Zq::eTerminalType role, uint32_t terId);
    bool isMaster() const;
    bool isProjector() const;
    bool isSpecialType() const;

    // ---- terminals -------------------------------------------------------
    using ItemList = RTerminalTable::ItemList;
    using StateList = RTerminalTable::StateList;
    using ItemMap = RTerminalTable::ItemMap;
    // A participant has three numbers in these calls: item id, terminal id and suid. The first two
    // are both uint32_t, so passing a terminal id here compiles and names another row or none. The
    // reads getItemId, selectTermIdByItemId, selectTermIdBySuid and selectSuidByTerminalId lead
    // from one number to another.
    int addItem(uint32_t itemId, const Zq::RRazUvodaItemState &state);
    int updateItemAutoCreate(uint32_t itemId, const Zq::RRazUvodaItemState &state);
    int updateItems(const ItemList &items);
    // Takes a whole state. A state that was read earlier, changed in one field and written back
    // here would put older values over whatever changed in between; modifyTermState is for that
    // case.
    int changeTermState(uint32_t terId, const Zq::RRazUvodaItemState &state);
    // Has no number beside the state, so the suid inside the state has to be filled in: it is what
    // finds the row.
    int changeTermStateBySuid(const Zq::RRazUvodaItemState &state);
    // Every read-change-write of a terminal's record goes through these: the
    // record is read, changed and written back in one step under the
    // terminal table's lock (see RTerminalTable::modifyTermState).
    int modifyTermState(uint32_t terId, const RTerminalTable::StateChange &change);
    // The change runs while the terminal table is locked. Keep it short and let it take no other
    // lock: a thread that holds that other lock and waits for the table would block both for good.
    // Work that follows from the change belongs after the call.
    int modifyTermStateBySuid(int suid, const RTerminalTable::StateChange &change);
    // A terminal's hand raised or lowered, as modifyTermState with a change
    // setting only the hand makes it (see RTerminalTable::setTermHandup).
    int setTermHandup(uint32_t terId, bool up);
    // A microphone's state by user id, as modifyTermStateBySuid with a
    // change setting only it makes it (see RTerminalTable).
    int setTermAudioStateBySuid(int suid, Zq::eAudioState audio);
    void clearItems();
    int removeItem(uint32_t itemId);
    // Removes by suid, where removeItem takes the item id. The two parameters differ only in sign,
    // int against uint32_t, and convert into each other silently.
    int removeItemBySuid(int suid);
    uint32_t getItemId(int suid) const;
    Zq::RRazUvodaItem selectItemBySuid(int suid) const;
    Zq::RRazUvodaItem selectVideoItem(uint32_t terId) const;
    // A terminal that is not in gives the default state and no error. A caller to whom the
    // difference matters has to check in the answer that it got the terminal it asked for.
    Zq::RRazUvodaItemState termState(uint32_t terId) const;
    // The same state written over `into` under the table's lock (the
    // default state when the terminal is not in), so that a reader that
    // keeps its own copy from pass to pass reuses its storage.
    void readTermState(uint32_t terId, Zq::RRazUvodaItemState &into) const;
    // The same for a reader that keeps its copy with the row's stamp: written
    // only when the row changed since (RTerminalTable::readByTerminalId).
    bool readTermState(uint32_t terId, Zq::RRazUvodaItemState &into, std::uint64_t &stamp) const;
    // The same for many terminals, under one lock of the table.
    void readTermStates(const std::vector<RTerminalTable::StampedRead> &reads) const
    {
        // One hold of the lock for the whole batch gives rows that belong to the same moment,
        // where separate calls could mix a row from before a change with one from after it. Each
        // read carries its own stamp, so rows that did not change need not be copied.
        m_terminals->readByTerminalIds(reads);
    }
    // The same state handed to `read` under the table's lock instead of
    // copied (RTerminalTable::visitByTerminalId): `read` keeps no reference.
    template <typename Read> void visitTermState(uint32_t terId, Read &&read) const
    {
        // `read` runs while the table is locked, so it should copy out the few fields it needs and
        // return. What it returns is dropped, since this method answers nothing; results leave
        // through variables the function captures. Forwarding passes the caller's function on
        // without copying it here.
        m_terminals->visitByTerminalId(terId, std::forward<Read>(read));
    }
    Zq::RRazUvodaItemState termStatefromSuid(int suid) const;
    Zq::RRazUvodaItemState termChairState() const;
    // Goes from the item id to the terminal id, the number that the layout, role and state calls
    // expect.
    uint32_t selectTermIdByItemId(uint32_t itemId) const;
    uint32_t selectTermIdBySuid(int suid) const;
    int selectSuidByTerminalId(uint32_t terId) const;
    ItemMap select_items_all_info() const;
    int updateWaitTerm(const Zq::RRazUvodaItem &item);
    // See RTerminalTable::copyIntoWaitTerm.
    int copyIntoWaitTerm(int suid, const RTerminalTable::StateChange &change);
    int removeWaitTerm(const Zq::RRazUvodaItem &item);
    // Removes by the suid alone, for callers that have no item at hand.
    int removeWaitTerm(int suid);
    ItemMap select_waititems() const;
    // Answers only the states. selectWaitvideoTermList answers the items, in the same split as the
    // ordered lists further down.
    StateList selectWaitTermList(int unused = 0) const;
    ItemList selectWaitvideoTermList() const;
    Zq::RRazUvodaItem waitItemBySuid(int suid) const;
    Zq::RRazUvodaItemState waitItemState(int suid) const;
    StateList selectSpeechTermList() const;
    // The speech calls name three lists in their names: the plain one, Show and NotShow. All three
    // come back as the same StateList type, so a mix-up is not caught by the compiler; the update
    // and remove calls are split by the same words.
    StateList selectSpeechShowTermList() const;
    StateList selectSpeechNotShowTermList() const;
    void clearSpeechTermList();
    void clearSpeechItems();
    int removeSpeechItem(const Zq::RRazUvodaItemState &state);
    int removeSpeechShowItem(const Zq::RRazUvodaItemState &state);
    int removeSpeechShowItem(uint32_t terId);
    int removeSpeechNotShowItem(const Zq::RRazUvodaItemState &state);
    int removeAllSpeechListItem(uint32_t terId);
    int updateSpeechTermItem(uint32_t terId, const Zq::RRazUvodaItemState &state);
    int updateSpeechShowTermItem(uint32_t terId, const Zq::RRazUvodaItemState &state);
    int updateSpeechNotShowTermItem(uint32_t terId, const Zq::RRazUvodaItemState &state);
    slothjson::RRtcPollTables_t selectPollList() const;
    void updatePollList(const slothjson::RRtcPollTables_t &tables);
    bool nicknameVisible() const;
    void updateNicknameVisibled(bool visible);
    // Reads the ordered online list and changes nothing.
    void updateSelectVideo() const { (void)m_terminals->onlineTermList_ordered(); }

    // Ordered lists and terminal sources.
    ItemList selectOnlinevideoTermListOrdered() const;
    // The lists come in pairs: the names with "video" in them answer items (ItemList), the ones
    // without it answer only states (StateList). The same holds for the raised hands, the
    // attendees and the waiting terminals.
    StateList selectOnlineTermListOrdered(int unused = 0) const;
    ItemList selectHandupvideoTermListOrdered() const;
    ItemList selectUnMutevideoTermListOrdered() const;
    StateList selectHandupTermListOrdered(int unused = 0) const;
    ItemList selectAttendeesvideoTermListOrdered() const;
    StateList selectAttendeesTermListOrdered(int unused = 0) const;
    // Works on the caller's list through the reference and returns nothing, so pass a copy when
    // the list as it was is still needed.
    void selectTermListOrderedNoSpecialTem(ItemList &list, bool keepOut) const;
    std::list<RTermSrcId> selectRVideoTerms();
    std::list<RTermSrcId> selectRTerms_includeOldSpeakers();
    std::list<RTermSrcId> selectLockIds() const;
    std::list<RTermSrcId> selectLayoutTerms_openVideo() const;
    std::list<RTermSrcId> selectValidLayoutTerms_ordered();
    std::list<RTermSrcId> selectAutoTerminals() const;
    std::list<RTermSrcId> selectWaitTerminals() const;
    // Makes a new list at each call. When only the length matters use layoutOnlineTermSrcCount,
    // and in a cycle one of the read forms, which write over a list the caller keeps.
    std::list<RTermSrcId> layoutOnlineTermSrcs_ordered() const;
    // The same list written over `into`, reusing its entries (a reader that
    // keeps its list from pass to pass allocates nothing while it holds as
    // many sources).
    void readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into) const;
    // The same written only where rows changed (RTerminalTable's form).
    void readLayoutOnlineTermSrcs_ordered(std::list<RTermSrcId> &into,
                                          RTerminalTable::SourceRows &rows) const;
    // The length of layoutOnlineTermSrcs_ordered, without making the list.
    int layoutOnlineTermSrcCount() const;
    // selectVideoTermCount and layoutOnlineTermSrcCount at one moment.
    RTerminalTable::OnlineCounts onlineCounts() const;
    // Static, so it looks only at its two arguments and takes no lock; the list must not change
    // while it runs. The three variants differ in how much of the id has to match. Choose with
    // care for a terminal that has two sources: a match on the terminal id alone holds for both of
    // them.
    static bool isInTermList(const RTermSrcId &id, const std::list<RTermSrcId> &list);
    static bool isInTermList_containsNoSrcId(const RTermSrcId &id,
                                             const std::list<RTermSrcId> &list);
    static bool isInTermList_onlyTermId(const RTermSrcId &id, const std::list<RTermSrcId> &list);
    StateList selectOnlineTerms() const;
    // Answers terminal ids in order, where selectOnlineTerms answers whole states. Enough for a
    // caller that looks the rows up itself or only needs to know who is there.
    std::list<uint32_t> selectOnlineTermsOrdered() const;
    std::list<uint32_t> selectVideoTerms() const;
    // The length of selectVideoTerms, without making the list.
    int selectVideoTermCount() const;
    int selectAllOnlineTermCount() const;
    int getUserListCount(int listType) const;
    int selectAllRenderTermCount() const;

    // Searches with paging.
    ItemList selectSearchTermListOrdered(const std::string &key, int listType, int bound, int limit,
                                         int direction, int &total) const;
    // Takes no bound, limit, direction or total: the form for a caller that wants the matches
    // without paging.
    StateList selectSearchTermListOrdered(const std::string &key, int listType) const;
    // The trailing arguments stand in another order than in the terminal search: here total,
    // bound, direction, limit; there bound, limit, direction, total. They are all ints, so a call
    // copied from one search to the other can exchange limit and direction and still compile.
    std::list<slothjson::RAudientItem_t> selectSearchAudientListOrdered(const std::string &key,
                                                                        int listType, int &total,
                                                                        int bound, int direction,
                                                                        int limit) const;

    // ---- audiences -------------------------------------------------------
    void clearAudientList();
    void updateAudientList(const slothjson::RAudientListRsp_t &answer);
    void updateAudientState(const slothjson::RAudientStateChange_t &change);
    void remveAudientListFromDeviceinfo(const slothjson::RAudientStateChange_t &change);
    void remveAudientListFromUid(const std::string &userId);
    // Answers the attendees as a list; selectAudientVector gives the same element type in a
    // vector, for callers that need an index.
    std::list<slothjson::RAudientItem_t> selectAudientList() const;
    std::vector<slothjson::RAudientItem_t> selectAudientVector() const;
    std::list<slothjson::RAudientItem_t> selectHandupAudientListOrdereds(int unused = 0) const;
    // Its name differs by one final letter from the form above, which answers a list instead of a
    // vector.
    std::vector<slothjson::RAudientItem_t> selectHandupAudientListOrdered(int unused = 0) const;
    int getAudientsCount(int listType) const;
    // Takes the suid together with the device information because the suid alone does not settle
    // which attendee is meant: one user on two devices is two attendees, and one of them may have
    // a hand up while the other has not.
    bool selectAudienceHandupState(int suid, const std::string &deviceInfo) const;
    bool selectAudienceOnlineState(int suid, const std::string &deviceInfo) const;
    bool selectAudienceSelectCas() const;
    void updateAudienceSelectCas(bool selected);
    slothjson::ROtherTermShare_t selectROtherTermShareInfo() const;
    void updateROtherTermShareInfo(const slothjson::ROtherTermShare_t &info);
    bool isAudience() const;
    // Takes the flag as text, not as a bool. The member behind it starts as "0", and isAudience
    // turns the text into a yes or no. A string literal is the expected argument; passing true or
    // false does not compile as intended.
    void setAudience(const std::string &flag);
    bool selectAudientHandupState() const;
    void updateAudientHandupState(bool up);
    bool selectJoinMeetState() const;
    void updateJoinMeetState(bool state);
    slothjson::RRtcRspJoinCASConf_t getAudienceRspJoinCASConf() const;
    void updateAudienceRspJoinCASConf(const slothjson::RRtcRspJoinCASConf_t &answer);
    std::string rosterAppid() const;
    std::string rosterToken() const;

    // ---- groups ----------------------------------------------------------
    void updateOrCreatorGroupItem(const RRtcGroupItem &item);
    int removeGroupItem(int groupId);
    RRtcGroupItem selectGroupItem(int groupId) const;
    std::list<RRtcGroupItem> selectGroupList() const;
    // The suid comes first and the group second, here as in the removal. Both are ints, so a swap
    // files a group number as a member.
    void addTermSuid2Group(int suid, int groupId);
    int removeTermSuid2Group(int suid, int groupId);
    std::list<int> selectTermSuidList(int groupId) const;
    void clearGroups();

    // ---- other records ---------------------------------------------------
    slothjson::RLockVideoOptions_t selectLockVideo() const;
    int updateLockVideo(const slothjson::RLockVideoOptions_t &options);
    int removeLockVideo();
    bool isSpeakerValid() const;
    bool isSpecialEnterMeet() const;

    // ---- video selection -------------------------------------------------
    void see(const RTermSrcId &id, const RRazUvodaSelectBean &bean);
    // Names no source beside the mode, so the source has to be filled in within the bean. The form
    // without a mode is given the source as an argument of its own.
    void see(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean);
    void nosee(const RTermSrcId &id);
    void nosee(Zq::eRtcMode mode, const RTermSrcId &id);
    void noseeAll(Zq::eRtcMode mode);
    void noseeAll();
    void noseeTermAllMode(const RTermSrcId &id);
    RRazUvodaSelectBean selected(const RTermSrcId &id) const;
    RRazUvodaSelectBean selected(Zq::eRtcMode mode, const RTermSrcId &id) const;
    RVideoTable::Selections selecteds() const;
    RVideoTable::Selections selecteds(Zq::eRtcMode mode) const;
    RRazUvodaSelectBean maxSee(const RTermSrcId &id) const;
    // `kept` is both read and possibly written, so it needs a sensible value before the first
    // call. Calling it once for each candidate with the same `kept` leaves the largest in it at
    // the end. The cache itself stays unchanged, as the method is const.
    bool cacheMaxVideoSelect(RRazUvodaSelectBean &kept, const RRazUvodaSelectBean &candidate) const;
    int maxSelectedLevel() const;
    slothjson::RSelectStreams_t selectReceiveParams() const;
    void updateReceiveParams(const slothjson::RSelectStreams_t &params);
    void termLeave(uint32_t terId);

    // ---- configuration and options ---------------------------------------
    std::string selectAppOptionsStr(int appId) const
    {
        // Reads give text for one app id, writes take a whole RApp_t without an id beside it, so
        // the record itself has to say which app it belongs to. The login, meeting, invitation,
        // FTP and screen threshold options follow the same pattern in the same table.
        return m_appOptions->selectAppOptionsStr(appId);
    }
    void setAppOptions(const slothjson::RApp_t &app) { m_appOptions->setAppOptions(app); }
    std::string selectLoginOptionsStr(int appId) const
    {
        return m_appOptions->selectLoginOptionsStr(appId);
    }
    void setLoginOptions(const slothjson::RApp_t &app) { m_appOptions->setLoginOptions(app); }
    std::string selectMeetOptionsStr(int appId) const
    {
        return m_appOptions->selectMeetOptionsStr(appId);
    }
    void setMeetOptions(const slothjson::RApp_t &app) { m_appOptions->setMeetOptions(app); }
    std::string selectInviteOptionsStr(int appId) const
    {
        return m_appOptions->selectInviteOptionsStr(appId);
    }
    void setInviteOptions(const slothjson::RApp_t &app) { m_appOptions->setInviteOptions(app); }
    std::string selectFtpOptionsStr(int appId) const
    {
        return m_appOptions->selectFtpOptionsStr(appId);
    }
    void setFtpOptions(const slothjson::RApp_t &app) { m_appOptions->setFtpOptions(app); }
    slothjson::RLocalScreenOptions_t selectLocalScreenOptions(int appId) const
    {
        // The exception among the app options: it comes back as a record and not as text. Its
        // writer is called updateLocalScreenInfo here and setLocalScreenOptions in the table.
        return m_appOptions->selectLocalScreenOptions(appId);
    }
    void updateLocalScreenInfo(const slothjson::RApp_t &app)
    {
        m_appOptions->setLocalScreenOptions(app);
    }
    std::string selectScreenThresholdStr(int appId) const
    {
        return m_appOptions->selectScreenThresholdStr(appId);
    }
    void setScreenThreshold(const slothjson::RApp_t &app) { m_appOptions->setScreenThreshold(app); }
    std::string selectCmdOptions() const { return m_cmdOptions->selectCmdOptions(); }
    // The command, layout, title bar and control bar options take no app id: there is one text of
    // each for the whole cache, kept in four separate tables.
    void setCmdOptions(const std::string &text) { m_cmdOptions->setCmdOptions(text); }
    std::string selectLayoutOptions() const { return m_layoutOptions->selectLayoutOptions(); }
    void setLayoutOptions(const std::string &text) { m_layoutOptions->setLayoutOptions(text); }
    std::string selectTitlebarOptions() const { return m_titleOptions->selectTitlebarOptions(); }
    void setTitlebarOptions(const std::string &text) { m_titleOptions->setTitlebarOptions(text); }
    std::string selectControlbarOptions() const
    {
        return m_controlbarOptions->selectControlbarOptions();
    }
    void setControlbarOptions(const std::string &text)
    {
        m_controlbarOptions->setControlbarOptions(text);
    }
    // The server's data, read as text and written as a record. It is one set for the whole cache
    // in the configuration options; selectFtpOptionsStr is something else, namely the FTP options
    // of one app.
    std::string selectFtpServerInfoStr() const { return m_configOptions->selectFtpServerInfoStr(); }
    void updateFtpServerInfo(const slothjson::RFtpServerInfo_t &info)
    {
        m_configOptions->updateFtpServerInfo(info);
    }
    slothjson::RProductOptions_t getProductOptions() const
    {
        return m_productOptions->getProductOptions();
    }
    void setProductOptions(const slothjson::RProductOptions_t &o)
    {
        m_productOptions->setProductOptions(o);
    }
    slothjson::RFunctionOptions_t getFunctionOptions() const
    {
        // Product options and function options are two records of one table, which is why both are
        // reached through productOptionTable.
        return m_productOptions->getFunctionOptions();
    }
    void setFunctionOptions(const slothjson::RFunctionOptions_t &o)
    {
        m_productOptions->setFunctionOptions(o);
    }
    slothjson::RSelectVideoOptions_t selectSelectVideoOptions() const
    {
        return m_selectOptions->selectSelectVideoOptions();
    }
    void setSelectVideoOptions(const slothjson::RSelectVideoOptions_t &o)
    {
        m_selectOptions->setSelectVideoOptions(o);
    }
    // Sets just these two values, both ints, with the poll duration first. The overload above
    // takes the whole record and with it the other options the record holds.
    void setSelectVideoOptions(int pollduration, int bindVersion);
    void clearVideoOptions() { m_selectOptions->clear(); }
    slothjson::RCmds_t selectCmds() const { return m_cmds->selectCmds(); }
    void updateCmds(const slothjson::RCmds_t &cmds) { m_cmds->updateCmds(cmds); }
    void clearCmds() { m_cmds->clearCmds(); }
    slothjson::RCmd_t selectCmdByType(int type) const { return m_cmds->selectCmdByType(type); }
    // The level set by setMaxSelectLevel. The similar name maxSelectedLevel belongs to another
    // read.
    int maxSelectLevel() const { return m_video->maxSelectLevel(); }
    void setMaxSelectLevel(int level) { m_video->setMaxSelectLevel(level); }
    int maxSelectLimit() const { return m_video->maxSelectLimit(); }
    void setMaxSelectLimit(int limit) { m_video->setMaxSelectLimit(limit); }
    int newFrameReceive(const RTermSrcId &) { return 1; }
    int setIdel(const RTermSrcId &) { return 1; }

    // Whether the installed box software is at least 2.2.2: the
    // "boxVersion" of group "app" of "version.ini" in the "scripts" folder,
    // compared part by part as integers.
    bool selectCurrentBoxVersion() const;
    // Works on its arguments alone. Against 2.2.2, "2.10.0" passes because 10 is greater than 2 as
    // a number, although as text "2.10.0" sorts before "2.2.2"; "2.2.1" fails on the last part,
    // and "3.0.0" passes on the first part whatever follows.
    static bool boxVersionAtLeast(const std::string &version, int major, int minor, int patch);
    RInformationTable::RolePriorities getRVideoPri();
    // The number of former speakers to remember. Read from the configuration
    // once per change of it; its trace line is written when the value changes.
    int getOldSpeakerCount() const;
    int getLayoutRectConfig() const;
    bool is4K() const;
    int maxSelect() const;
    bool isShowLocal() const;
    bool isFilterNoVideo() const;
    // The same with the local layout shown or not as given (a reader that
    // keeps the answer keys it by what it read).
    bool isFilterNoVideo(bool showLocalLayout) const;
    void setPollduration(int ms);
    // Updates the counter kept under m_lock; selectGetMoreAudioFrameDataCount reads it and the
    // clear call ends a round of counting.
    void updateGetMoreAudioFrameDataCount(int n);
    int selectGetMoreAudioFrameDataCount() const;
    void clearGetMoreAudioFrameDataCount();
    std::string selectWebAdress() const;
    // The show-local-layout flag of the layout state.
    bool isShowLocalLayout() const { return m_layout->isShowLocalLayout(); }
    void updateIsShowLocalLayout(bool show);

    // ---- REST records ----------------------------------------------------
// cache write, cache read, table write, table read
#define ZQ_CACHE_RESTFUL(X)                                                                        \
    X(slothjson::RSandripDoamins_t, updateRestfulDomainsForUrl, selectRestfulDomainsForUrl,        \
      updateDomainsForUrl, selectDomainsForUrl)                                                    \
    X(slothjson::RSandripDoamins_t, updateRestfulConferenceDomain, selectRestfulConferenceDomain,  \
      updateRestfulConferenceDomain, selectRestfulConferenceDomain)                                \
    X(std::string, updateRestfulLoginDomainForUrl, selectRestfulLoginDomainForUrl,                 \
      updateLoginDomainForUrl, selectLoginDomainForUrl)                                            \
    X(slothjson::RSandripLoginReq_t, updateRestfulLoginReq, selectRestfulLoginReq, updateLoginReq, \
      selectLoginReq)                                                                              \
    X(slothjson::RSandripLoginReq_t, updateRestfulLoginReqForSingleSimpleLogin,                    \
      selectRestfulLoginReqForSingleSimpleLogin, updateLoginReqForSingleSimpleLogin,               \
      selectLoginReqForSingleSimpleLogin)                                                          \
    X(slothjson::RSandripLoginRsp_t, updateRestfulLoginRspForSingleSimpleLogin,                    \
      selectRestfulLoginRspForSingleSimpleLogin, updateLoginRspForSingleSimpleLogin,               \
      selectLoginRspForSingleSimpleLogin)                                                          \
    X(slothjson::RSandripJoinMeetingReq_t, updateRestfulJoinMeetingReq,                            \
      selectRestfulJoinMeetingReq, updateRestfulJoinMeetingReq, selectRestfulJoinMeetingReq)       \
    X(slothjson::RSandripJoinMeetingRsp_t, updateRestfulJoinMeetingRsp,                            \
      selectRestfulJoinMeetingRsp, updateRestfulJoinMeetingRsp, selectRestfulJoinMeetingRsp)       \
    X(slothjson::RSandripMeetingDaveVOInfo_t, updateRestfulMeetingDaveVOInfo,                      \
      selectRestfulMeetingDaveVOInfo, updateRestfulMeetingDaveVOInfo,                              \
      selectRestfulMeetingDaveVOInfo)                                                              \
    X(slothjson::RSandripMeetingDaveVOInfo_t, updateRestfulMeetingDaveVOInfoForUrl,                \
      selectRestfulMeetingDaveVOInfoForUrl, updateRestfulMeetingDaveVOInfoForUrl,                  \
      selectRestfulMeetingDaveVOInfoForUrl)                                                        \
    X(eRestfulVersion, updateRestfulMeetingRestfulVersion, selectRestfulMeetingRestfulVersion,     \
      updateMeetingRestfulVersion, selectMeetingRestfulVersion)                                    \
    X(slothjson::RSandripGetCertCodeReq_t, updateCertCodeReq, selectCertCodeReq,                   \
      updateCertCodeReq, selectCertCodeReq)                                                        \
    X(slothjson::RSandripGetClientConfigReq_t, updateClientConfigReq, selectClientConfigReq,       \
      updateClientConfigReq, selectClientConfigReq)                                                \
    X(slothjson::RSandripGetClientConfigRsp_t, updateClientConfigRsp, selectClientConfigRsp,       \
      updateClientConfigRsp, selectClientConfigRsp)                                                \
    X(slothjson::RRtcClientConfigRsp_t, updateClientConfigRsp_t, selectClientConfigRsp_t,          \
      updateClientConfigRsp_t, selectClientConfigRsp_t)                                            \
    X(slothjson::RRtcCompanyConfigInMeetingRsp_t, updateCompanyInfoRsp, selectCompanyInfoRsp,      \
      updateCompanyInfoRsp, selectCompanyInfoRsp)                                                  \
    X(slothjson::RDictionaryInfo_t, updateDictionaryInfoRsp, selectDictionaryInfoRsp,              \
      updateDictionaryInfoRsp, selectDictionaryInfoRsp)                                            \
    X(slothjson::RDialUpInvitedInfo_t, updateDialUpInvitedInfoRsp, selectDialUpInvitedInfo,        \
      updateDialUpInvitedInfoRsp, selectDialUpInvitedInfoRsp)                                      \
    X(slothjson::RSandripGetPasswordCheckConfigRsp_t, updatePasswordCheckConfigRsp,                \
      selectPasswordCheckConfigRsp, updatePasswordCheckConfigRsp, selectPasswordCheckConfigRsp)    \
    X(slothjson::RSandripGetSystemConfigRsp_t, updateSystemConfigRsp, selectSystemConfigRsp,       \
      updateSystemConfigRsp, selectSystemConfigRsp)                                                \
    X(slothjson::RVideoWaterMarkInfo_t, updateWaterMarkInfoRsp, selectWaterMarkInfoRsp,            \
      updateWaterMarkInfoRsp, selectWaterMarkInfoRsp)                                              \
    X(slothjson::RRtcConfPersonalInfoRsp_t, updateRestfulConfPersonalInfoRsp,                      \
      selectRestfulConfPersonalInfo, updateRestfulConfPersonalInfoRsp,                             \
      selectRestfulConfPersonalInfo)                                                               \
    X(slothjson::RLives_Response_t, updateLiveList, selectLiveList, updateLiveList,                \
      selectLiveList)                                                                              \
    X(slothjson::PelmarkLists_t, updateMeetingLists, selectMeetingLists, updateMeetingLists,       \
      selectMeetingLists)                                                                          \
    X(slothjson::RRosters_Response_t, updateRosters, selectRosters, updateRosters, selectRosters)  \
    X(std::list<slothjson::RRosterOptionsNew_t>, updateRostersV2, selectRostersV2,                 \
      updateRostersV2, selectRostersV2)                                                            \
    X(slothjson::RRosters_Response_t, updateTermitss, selectTermitss, updateTermitss,              \
      selectTermitss)                                                                              \
    X(slothjson::RRostersMapData_t, updateTermitsss_V2, selectTermitss_V2, updateTermitsss_V2,     \
      selectTermitss_V2)                                                                           \
    X(slothjson::RRosterGroupMember_Response_t, updateRosterGroupMemberRsp,                        \
      selectRosterGroupMemberRsp, updateRosterGroupMemberRsp, selectRosterGroupMemberRsp)          \
    X(slothjson::RCheckVersion_t, updateCheckVersion, getCheckVersion, setCheckVersion,            \
      checkVersion)

// Makes two methods from one row: a writer that takes the value by const reference and a reader
// that answers it by value. The last row, for example, becomes updateCheckVersion(const
// RCheckVersion_t &), which calls setCheckVersion on the table, and getCheckVersion(), which calls
// checkVersion(). The four names are given one by one because cache and table do not always call a
// record the same.
#define ZQ_CACHE_RESTFUL_FORWARD(Type, cacheWrite, cacheRead, tableWrite, tableRead)               \
    void cacheWrite(const Type &value)                                                             \
    {                                                                                              \
        m_restful->tableWrite(value);                                                              \
    }                                                                                              \
    Type cacheRead() const                                                                         \
    {                                                                                              \
        return m_restful->tableRead();                                                             \
    }
    // Expands the rows into members of the class, so a new record needs one new row. A type with a
    // comma in it, such as a map, would be split into two macro arguments and needs an alias
    // first. Only the forwarding macro is undefined afterwards; the list of rows stays defined for
    // files that include this header.
    ZQ_CACHE_RESTFUL(ZQ_CACHE_RESTFUL_FORWARD)
#undef ZQ_CACHE_RESTFUL_FORWARD

    void updateRestfulDomains(const slothjson::RSandripDoamins_t &d)
    {
        // Written by hand and not as a row because there is no plain read to pair it with:
        // selectRestfulDomains below is derived, so what is read need not be what was stored here.
        // The login domain and the login answer are in the same position.
        m_restful->updateDomains(d);
    }
    void updateRestfulLoginDomain(const std::string &d)
    {
        m_restful->updateLoginDomain(d);
    }
    void updateRestfulLoginRsp(const slothjson::RSandripLoginRsp_t &r)
    {
        m_restful->updateLoginRsp(r);
    }
    void updateRestfulConfPersonalInfo(const slothjson::RRtcUpdateConferenceInfoReq_t &r)
    {
        // Takes the request that changes the conference information. The row with the similar
        // name, updateRestfulConfPersonalInfoRsp, takes the service's answer instead.
        m_restful->updateRestfulConfPersonalInfo(r);
    }
    std::string selectRestfulConferenceUrl() const
    {
        return m_restful->selectRestfulConferenceUrl();
    }
    void updateRestfulConferenceUrl(const std::string &url)
    {
        m_restful->updateRestfulConferenceUrl(url);
    }
    slothjson::RLiveOptionNew_t selectLiveOption(const std::string &id) const
    {
        return m_restful->selectLiveOption(id);
    }
    slothjson::RRosterList_t selectRostersList() const
    {
        return m_restful->selectRostersList();
    }
    void updateRosters(const slothjson::RRosterList_t &list)
    {
        // Overloads the updateRosters made by the row above; the argument's type decides. An
        // RRosters_Response_t is the service's answer, an RRosterList_t is the list itself, which
        // selectRostersList reads back.
        m_restful->updateRosters(list);
    }
    eRestfulVersion selectLoginRestfulVersion() const;

    // The derived reads: which domain the REST requests use, the login
    // answer completed from the command line, the subject.
    slothjson::RSandripDoamins_t selectRestfulDomains() const;
    std::string selectRestfulLoginDomain() const;
    std::string selectRestfulLoginDomainV2() const;
    slothjson::RSandripLoginRsp_t selectRestfulLoginRsp() const;
    std::string selectConfSubject() const;
    // A const read that answers a copy of the rosters without the attendees; the stored rosters
    // keep them.
    slothjson::RRosters_Response_t selectRostersRemoveAttendees() const;
    // Address-book records, forwarded in the results table's argument order
    // (roster id first, then group or member id, then the source).
    void updateRosterGroups(const std::string &rosterId,
                            const std::list<slothjson::RRosterGroup_t> &groups)
    {
        m_restful->updateRosterGroups(rosterId, groups);
    }
    void updateRosterMembers(const std::string &rosterId, const slothjson::RMemberList_t &members)
    {
        m_restful->updateRosterMembers(rosterId, members);
    }
    void updateMember(const std::string &rosterId, const slothjson::RRosterMember_t &member,
                      int source)
    {
        // The source is the last argument here and in removeMember. It has no default, so the
        // caller has to say which source the member belongs to.
        m_restful->updateMember(rosterId, member, source);
    }
    void removeMember(const std::string &rosterId, const std::string &memberId, int source)
    {
        m_restful->removeMember(rosterId, memberId, source);
    }
    std::list<slothjson::RRosterMember_t> selectAllMembersByGroupId(const std::string &rosterId,
                                                                    const std::string &groupId,
                                                                    int source) const
    {
        return m_restful->selectAllMembersByGroupId(rosterId, groupId, source);
    }
    std::list<slothjson::RRosterMember_t> selectAllMembersByGroupIdTop(const std::string &rosterId,
                                                                       const std::string &groupId,
                                                                       int source) const
    {
        return m_restful->selectAllMembersByGroupIdTop(rosterId, groupId, source);
    }
    slothjson::RRosterMember_t selectMemebeGroupByMemberId(const std::string &memberId) const
    {
        // Searches by member id alone, without a roster or a source, and answers one record. For a
        // member who stands in several groups it therefore cannot list them all.
        return m_restful->selectMemebeGroupByMemberId(memberId);
    }
    slothjson::RGroupList_t selectAllGroups() const
    {
        return m_restful->selectAllGroups();
    }
    slothjson::RMemberList_t selectAllMembers() const
    {
        return m_restful->selectAllMembers();
    }
    // The members whose own (first) group is the group, in every source.
    slothjson::RMemberList_t selectMembersByGroupId(const std::string &rosterId,
                                                    const std::string &groupId,
                                                    int source = 0) const
    {
        return m_restful->selectMembersByGroupId(rosterId, groupId, source);
    }
    // The application business's recording list.
    slothjson::RRecords_Response_t selectRecordList() const;
    void updateRecordList(const slothjson::RRecords_Response_t &records);

    // ---- roster load state (the application business's address book) ----
    int getRosterLoadPercent() const
    {
        // An atomic read that does not wait for m_lock, so a reader polling the progress is not
        // held up by other work on the cache. Two such reads are not one moment: between asking
        // for the percentage and asking for the error the loading thread may have changed either.
        return m_rosterLoadPercent.load();
    }
    void setRosterLoadPercent(int percent)
    {
        // A plain store: it takes no lock and does not count in m_revision. A cycle that waits for
        // revision() to move will not notice it, so the load state has to be asked for directly.
        // The same is true of the two flags below.
        m_rosterLoadPercent.store(percent);
    }
    bool getIsRosterLoadError() const
    {
        return m_rosterLoadError.load();
    }
    void setIsRosterLoadError(bool error)
    {
        m_rosterLoadError.store(error);
    }
    bool getIsRosterDataBaseExist() const
    {
        return m_rosterDataBaseExist.load();
    }
    void setIsRosterDataBaseExist(bool exists)
    {
        m_rosterDataBaseExist.store(exists);
    }
    std::list<std::string> getRosterIsLoadFailedList() const;
    // Appends the roster id unless the list already holds it.
    void setRosterIsLoadFailed(const std::string &rosterId);
    // Empties the failed list, so that a new load starts without the ids of the last one. Until
    // then an id stays in it once, however often its failure is reported.
    void clearRosterFailedList();

    // ---- conference information -----------------------------------------
    int selectConfActivity() const
    {
        return m_info->selectConfActivity();
    }
    void updateConfActivity(int a)
    {
        m_info->updateConfActivity(a);
    }
    slothjson::RConferences_t selectConfInfo() const
    {
        return m_info->confInfo();
    }
    Zq::RRtcConfStatus selectConfStatus() const
    {
        // Copies the whole status. For a field or two use readConfStatus, which reads them in
        // place under the table's lock.
        return m_info->confStatus();
    }
    void updateConfStatus(const Zq::RRtcConfStatus &s)
    {
        // Replaces the whole status. If the status written was read earlier, fields that another
        // thread set in between fall back to their old values; modifyConfStatus avoids that by
        // changing the stored status itself.
        m_info->setConfStatus(s);
    }
    // The fields of the conference status a reader needs, read under the
    // table's lock without a copy of the whole status; read calls nothing
    // outside the status. Answers what read answers.
    template <typename Read> auto readConfStatus(Read &&read) const
    {
        // The return type is a plain auto, which drops a reference: even when `read` returns one,
        // the caller gets a copy made before the lock is given up. A pointer or an iterator into
        // the status is not protected in this way and must not be returned.
        return m_info->readConfStatus(std::forward<Read>(read));
    }
    // Changes some fields of the conference status whole under the table's
    // lock, so a status another thread writes meanwhile is not overwritten
    // with an older copy. The change runs under that lock: it calls nothing
    // outside the status. Answers what the change answers.
    template <typename Change> auto modifyConfStatus(Change &&change)
    {
        // Since the change's answer is handed on, a caller can change a field and learn its former
        // value in one step, for example to act only when it really changed. Actions such as
        // notifying others belong after the call, when the lock is free again.
        return m_info->modifyConfStatus(std::forward<Change>(change));
    }
    slothjson::RBeforeJoiningInfos_t beforeJoiningInfos() const
    {
        return m_info->beforeJoiningInfos();
    }
    void updateBeforeJoiningInofs(const slothjson::RBeforeJoiningInfos_t &i)
    {
        m_info->updateBeforeJoiningInfos(i);
    }
    void updateBeforeJoiningOtherInofs(const slothjson::RBeforeJoiningOtherInfos_t &i)
    {
        m_info->updateBeforeJoiningOtherInofs(i);
    }
    void updateBeforeJoiningSdkInofs(const slothjson::RBeforeJoiningSdkInfos_t &i)
    {
        m_info->updateBeforeJoiningSdkInofs(i);
    }
    std::list<RTermSrcId> selectOldSpeakersFromInfo() const
    {
        // The former speakers as they were recorded. Terminal numbers can pass to another member,
        // so an id in this list may now name someone else; formerSpeakersStillHeld answers only
        // those that still fit. m_oldSpeakers is a separate list, kept by the cache under its own
        // lock.
        return m_info->selectOldSpeakerIds();
    }
    std::vector<Zq::ErrorInfo> selectErrorInfo() const
    {
        return m_info->selectErrorInfo();
    }
    void updateErrorInfo(const std::vector<Zq::ErrorInfo> &e)
    {
        m_info->updateErrorInfo(e);
    }
    bool selectRequestRejoin() const
    {
        return m_info->selectRequestRejoin();
    }
    void updateRequestRejoin(bool r)
    {
        m_info->updateRequestRejoin(r);
    }
    int selectRejoinCount() const
    {
        return m_info->selectRejoinCount();
    }
    void updateReJoinCount(int n)
    {
        m_info->updateReJoinCount(n);
    }
    int selectCurrentReJoinCount() const
    {
        // Stored and written apart from the value selectRejoinCount reads. The two names differ by
        // one word and both are ints, so check which one is meant before comparing.
        return m_info->selectCurrentReJoinCount();
    }
    void updateCurrentReJoinCount(int n)
    {
        m_info->updateCurrentReJoinCount(n);
    }
    bool selectMeetingShareMarkState() const
    {
        return m_info->selectMeetingShareMarkState();
    }
    void updateMeetingShareMarkState(bool s)
    {
        m_info->updateMeetingShareMarkState(s);
    }
    // The information table's records, forwarded one to one; every read is
    // a copy.
    slothjson::REncodeParameter_t encodeParam() const
    {
        return m_info->encodeParam();
    }
    void updateEncodeParam(const slothjson::REncodeParameter_t &p)
    {
        m_info->updateEncodeParam(p);
    }
    slothjson::RRecvStream_t recvStreamInfos() const
    {
        return m_info->recvStreamInfos();
    }
    void updateRecvStreamInfos(const slothjson::RRecvStream_t &s)
    {
        m_info->updateRecvStreamInfos(s);
    }
    slothjson::RSendStream_t sendStreamInfos() const
    {
        return m_info->sendStreamInfos();
    }
    void updateSendStreamInfos(const slothjson::RSendStream_t &s)
    {
        m_info->updateSendStreamInfos(s);
    }
    std::list<VimoroRtc::ZQMediaPInfo> selectAllMPInfo() const
    {
        return m_info->selectAllMPInfo();
    }
    void updateAllMPInfo(const std::list<VimoroRtc::ZQMediaPInfo> &infos)
    {
        m_info->updateAllMPInfo(infos);
    }
    VimoroRtc::ZQMediaPInfo selectMPInfo(int id) const
    {
        // Finds the entry by its id. selectMPInfoByScreenType finds it by screen type; the
        // parameter is an int in both.
        return m_info->selectMPInfo(id);
    }
    void updateMPInfo(const VimoroRtc::ZQMediaPInfo &info)
    {
        m_info->updateMPInfo(info);
    }
    void removeMPInfo(int screenType)
    {
        // Removes by screen type and not by the id selectMPInfo uses, so passing an id can remove
        // another entry or none.
        m_info->removeMPInfo(screenType);
    }
    VimoroRtc::ZQMediaPInfo selectMPInfoByScreenType(int screenType) const
    {
        return m_info->selectMPInfoByScreenType(screenType);
    }
    slothjson::RRtcSDKZQLayoutInfo_t selectGatewayLayout() const
    {
        // Gateway, recording and live, and conference layout are separate records of the same
        // type, so writing one with the setter of another is not caught by the compiler.
        return m_info->gatewayLayout();
    }
    void updateGatewayLayout(const slothjson::RRtcSDKZQLayoutInfo_t &l)
    {
        m_info->updateGatewayLayout(l);
    }
    slothjson::RRtcSDKZQLayoutInfo_t selectRecordLiveLayout() const
    {
        return m_info->recordLiveLayout();
    }
    void updateRecordLibeLayout(const slothjson::RRtcSDKZQLayoutInfo_t &l)
    {
        m_info->upateRecordLiveLayout(l);
    }
    slothjson::RRtcSDKZQLayoutInfo_t selectSysncLayoutInfo() const
    {
        return m_info->selectSysncLayoutInfo();
    }
    void updateConfLayout(const slothjson::RRtcSDKZQLayoutInfo_t &l)
    {
        m_info->updateConfLayout(l);
    }
    Zq::eRtcMode selectShareMode() const
    {
        return m_info->selectShareMode();
    }
    void updateShareMode(Zq::eRtcMode mode)
    {
        // The table calls this updateShareScreen, but the value stored is the display mode that
        // selectShareMode reads back.
        m_info->updateShareScreen(mode);
    }
    slothjson::RSharePerConfigure_t selectSharePermission() const
    {
        return m_info->selectSharePermission();
    }
    void updateShareConfigInfos(const slothjson::RSharePerConfigure_t &c)
    {
        m_info->updateShareConfigInfos(c);
    }
    void updateSharePermissionActor(int actor)
    {
        // Sets one part of the share permission and leaves the record to the table. Reading the
        // permission, changing the actor and writing it all through updateShareConfigInfos would
        // undo a time or watermark setting made meanwhile.
        m_info->updateSharePermissionActor(actor);
    }
    void updateSharePermissionTime(int times)
    {
        m_info->updateSharePermissionTime(times);
    }
    void updateSharePermissionWaterMark(bool on)
    {
        m_info->updateSharePermissionWaterMark(on);
    }
    std::string selectShareScreenName() const
    {
        return m_info->selectShareScreenName();
    }
    void updateShareScreenName(const std::string &n)
    {
        m_info->updateShareScreenName(n);
    }
    uint64_t selectShareWinId() const
    {
        // The window id is 64 bits wide; storing it in an int on the way would cut off its upper
        // half and name another window.
        return m_info->selectShareWinId();
    }
    void updateShareWinId(uint64_t id)
    {
        m_info->updateShareWinId(id);
    }
    bool selectIsAllowChangeLayoutInSharing() const
    {
        // The table's name speaks of a changed layout, but the value is the permission: whether
        // the layout may be changed while sharing. updateIsAllowChangeLayoutInSharing writes the
        // same flag.
        return m_info->isAllChangedShareLayout();
    }
    void updateIsAllowChangeLayoutInSharing(bool allow)
    {
        m_info->updateAllChangeShareLayout(allow);
    }
    slothjson::RRtcRollCallStateOption_t selectRollCallStatus() const
    {
        return m_info->selectRollCallStatus();
    }
    void updateRollCallStatus(const slothjson::RRtcRollCallStateOption_t &s)
    {
        m_info->updateRollCallStatus(s);
    }
    slothjson::RRollCallBeforeInfo_t selectRollCallBeforeInfo() const
    {
        return m_info->selectRollCallBeforeInfo();
    }
    void updateRollCallBeforeInfo(const slothjson::RRollCallBeforeInfo_t &i)
    {
        m_info->updateRollCallBeforeInfo(i);
    }
    void updateRollCallTermInfo(const slothjson::RRollCallTermOption_t &i)
    {
        m_info->updateRollCallTermInfo(i);
    }
    void updateRollCallBroadcastState(bool broadcast)
    {
        m_info->updateRollCallBroadcastState(broadcast);
    }
    void updateRollCallState(bool isRollCall, bool isBroadcast, int mainTerId)
    {
        // Sets three things together, so no reader is meant to see the roll call of one moment
        // with the main terminal of another. The two bools stand side by side, roll call first and
        // broadcast second. The terminal is an int here, although terminal ids are uint32_t
        // elsewhere in this class.
        m_info->updateRollCallState(isRollCall, isBroadcast, mainTerId);
    }
    int selectProjectorState() const
    {
        return m_info->selectProjectorState();
    }
    void updateProjectorState(int state)
    {
        m_info->updateProjectorState(state);
    }
    RSpeakekrVolume selectSpeakerVolume() const
    {
        return m_info->selectSpeakerVolume();
    }
    void updateSpeakerVolume(const RSpeakekrVolume &v)
    {
        m_info->updateSpeakekrVolume(v);
    }
    bool isChangedPollList() const
    {
        return m_info->isChangedPollList();
    }
    void updateIsChangedPollListState(bool changed)
    {
        // Sets or clears the mark that isChangedPollList reads. That read is const and only looks,
        // so whoever has dealt with the changed list has to clear the mark through this call.
        m_info->updateIsChangedPollListState(changed);
    }
    bool isNextPoll() const
    {
        return m_info->isNextPoll();
    }
    void updateIsNextPoll(bool next)
    {
        m_info->updateIsNextPoll(next);
    }
    bool isJoinMeetReqConfState() const
    {
        return m_info->isJoinMeetReqConfState();
    }
    void updateIsJoinMeetReqConfState(bool s)
    {
        m_info->updateIsJoinMeetReqConfState(s);
    }
    bool bStartMeeting() const
    {
        return m_info->bStartMeeting();
    }
    void updateStartMeeting(bool start)
    {
        m_info->updateStartMeeting(start);
    }
    bool selectCancelReJoin() const
    {
        return m_info->selectCancelReJoin();
    }
    void updateCancelReJoin(bool cancel)
    {
        m_info->updateCancelReJoin(cancel);
    }
    int selectWaitReJoinMin() const
    {
        return m_info->selectWaitReJoinMin();
    }
    // Counted in minutes; a caller that starts a timer has to convert it, so 2 becomes 120000
    // milliseconds.
    void updateWaitReJoinMin(int minutes)
    {
        m_info->updateWaitReJoinMin(minutes);
    }
    bool isChairMode() const;
    bool bStartRejoin();
    void resetRejoinInfo();
    void updateOldSpeakerIdToInfo(const RTermSrcId &speaker);
    slothjson::RConferencesIndex_t slectConfIndex() const;

    // ---- plain members ---------------------------------------------------
    // The language of the application: true for Chinese (the default).
    bool languageChinese() const;
    // Takes true for Chinese and false for any other language; there is no third value to tell the
    // others apart.
    void setLanguageChinese(bool chinese);
    std::string selectAppId() const;
    void updateAppId(const std::string &id);
    std::string selectServiceId() const;
    std::string selectWsServer() const
    {
        // The server and the service id are one value under two names. After updateWsServer,
        // selectServiceId answers the new text too, and a caller cannot keep different values in
        // the two.
        return selectServiceId();
    }
    void updateServiceId(const std::string &id);
    void updateWsServer(const std::string &id)
    {
        // Writes the service id itself, so it has the same effects as calling updateServiceId.
        updateServiceId(id);
    }
    int selectPollStep() const;
    void updatePollStep(int step);
    int getAppState() const;
    void updateAppState(int state);
    slothjson::RCmdConfData_t selectLinkMeeting() const;
    void updateLinkMeeting(const slothjson::RCmdConfData_t &data);
    bool selectLinkMeetingState() const;
    void updateLinkMeetingState(bool state);
    bool selecMeetingRequestTerms() const;
    void updateMeetingRequestTerms(bool v);
    int selectProfile() const;
    void updateProfile(int profile);
    int liveStreamId() const;
    void setLiveStreamId(int id);
    int videoPlayerState() const;
    void setVideoPlayerState(int state);
    bool selectWSState() const;
    void updateWSState(bool connected);
    int getZQengineVersion() const
    {
        return 1;
    }
    int getOwerSuId() const;
    void setOwerSuId(int suid);
    std::string selectCtrlDomain() const;
    void updateCtrlDomain(const std::string &d);
    std::string selectCtrlId() const;
    void updateCtrlId(const std::string &id);
    std::string selectEdgeId() const;
    void updateEdgeId(const std::string &id);
    bool selectuppotServer6() const;
    void updateSuppotServer6(bool v);
    bool selectSimpleLoginSingleState() const;
    void updateSimpleLoginSingleState(bool v);
    bool isFromGroup() const;
    void setIsFromGroup(bool v);
    bool isJoinCasAfter() const;
    void setIsJoinCasAfter(bool v);
    bool selectAcceptToGuest() const;
    void updateAcceptToGuest(bool v);
    bool selectAudientToGuest() const;
    void updateAudientToGuest(bool v);
    bool selectKickAudientState() const;
    void updateKickAudientState(bool v);
    slothjson::RAskForPresidiumStatusRsp_t selectAskForPresidiumStatus() const;
    void updateAskForPresidiumStatus(const slothjson::RAskForPresidiumStatusRsp_t &s);
    std::list<RTermSrcId> oldSpeakers() const;
    void updateOldSpeakers(const std::list<RTermSrcId> &list);
    std::list<RTermSrcId> waitTerminals() const;
    void updateWaitTerminals(const std::list<RTermSrcId> &list);
    bool selectLocalView() const;
    void updateLocalView(bool v);
    int selectVideoType() const;
    void setSelectVideoType(int type);
    bool isIpv6() const;
    // The setter shares its name with the getter: without an argument the value is read, with one
    // it is set. The network card's name works in the same way.
    void isIpv6(bool v);
    std::string netWorkCardName() const;
    void netWorkCardName(const std::string &name);
    slothjson::RMessageBoolString_t getAIStatus() const;
    void updateAIStatus(const slothjson::RMessageBoolString_t &s);
    slothjson::ZQAIVideoCfgParameter_t selectAiVideoConfig() const;
    void updateAiVideoConfig(const slothjson::ZQAIVideoCfgParameter_t &c);
    bool getAudiStateToMac() const;
    void updateAudioStateToMac(bool v);
    bool getIsOpenTableCards() const;
    void updateisOpenTableCards(bool v);
    std::string selectVideoConfigDeviceName(int kind) const;
    // Stores one name of a group of three; the kind says which.
    void updateVideoConfigDeviceName(int kind, const std::string &name);
    // The last live and recording start requests a chair made: a broadcast
    // or recording the service loses is started again with them.
    VimoroRtc::ZQConferenceCtrlStartMeetingLive liveStartParameters() const;
    // Replaces the request remembered for a restart. What is kept here is what a lost broadcast is
    // started with, so a request that should not be repeated must not be stored.
    void setLiveStartParameters(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &request);
    VimoroRtc::ZQConferenceCtrlMeetingRecord recordStartParameters() const;
    void setRecordStartParameters(const VimoroRtc::ZQConferenceCtrlMeetingRecord &request);

private:
    // Takes the list by value, so it can be rearranged or cut down without touching the caller's,
    // and a temporary list can be moved in.
    ItemList orderedFront(ItemList base, bool withLocked) const;
    // The information table's former speakers whose numbers still name
    // the members they were recorded with.
    std::list<RTermSrcId> formerSpeakersStillHeld() const;
    // Answers the item of a terminal that holds a role, by value.
    Zq::RRazUvodaItem roleItem(uint32_t terId) const;
    // Tells the shared writer by which rules a screen is written, so the two list forms and the
    // single screen go through buildScreenLayout and do not each have a copy of it. A change there
    // reaches all three unless it looks at this value.
    enum class LayoutRules { V1, V2, OneScreen };
    // Where a list build writes a screen: the list, the screen's place in
    // it, whether the place's last screen was of the same mode, and where
    // the build tells what it did (RLayoutReads::lastListChanges).
    struct ListPlace
    {
        // Only the address of the list, to know which list the place belongs to. As a pointer to
        // void it cannot be used to read the list, and it says nothing about whether the list
        // still exists.
        const void *list;
        std::size_t slot;
        // When false, what the place still holds comes from another mode's screen and must not be
        // taken for the earlier state of this one.
        bool wasMode;
        // Points to a record outside this struct and is not owned by it; the target has to outlive
        // the build of the screen.
        RLayoutReads::ScreenChange *change;
    };
    // The roles and the placeholder state a layout is written with: read
    // once for all the screens of a list.
    struct LayoutRoles
    {
        // Like the ids below, starts at 0, so a role that was not filled in stays at 0 and not at
        // a random value.
        uint32_t lock = 0;
        uint32_t speaker = 0;
        uint32_t sharer = 0;
        uint32_t own = 0;
        bool placeHolder = false;
    };
    // Reading the roles once makes the screens of a list agree. If each screen asked for itself, a
    // change of speaker during the build could show the old speaker on one screen and the new one
    // on the next.
    LayoutRoles readLayoutRoles() const;
    // The screens as the screen table holds them, copied into `reads` again
    // only once the table changed since (its change count taken before the
    // copy); `reads` made this cache's first.
    const slothjson::RScreens_t &keptScreens(RLayoutReads &reads) const;
    static constexpr int kNoMode = -1000000;
    // Without `roles`, the screen reads its own.
    bool buildScreenLayout(const slothjson::RScreen_t &screen, int filter, LayoutRules rules,
                           slothjson::LurmontOptions_t &out, RLayoutReads *reads = nullptr,
                           const ListPlace *place = nullptr,
                           const LayoutRoles *roles = nullptr) const;
    // With `reads` null the build keeps nothing for the next time; that is the form behind the
    // calls that take no RLayoutReads. `into` is written over and not appended to, so its old
    // storage serves again.
    void buildLayoutList(int filter, LayoutRules rules, slothjson::LurmontOptionsList_t &into,
                         RLayoutReads *reads = nullptr) const;
    // The tiles in use of a lecture's strip with empty places, moved
    // together to stand centred where the whole strip stands (same size,
    // same gap, in the order of their places), by rectangle id. The
    // binder's places stay as laid out: only what is shown moves.
    std::map<int, RRenderRect> centredStripPlaces(int modeId, const std::list<RRenderRect> &rects,
                                                  const LurmontTable::RectSelects &beans,
                                                  const RRtcModeRenderBean &binding,
                                                  const RRazUvodaModeBean *laidOut) const;
    std::string applyDomainRule(const std::string &current, const std::string &candidate) const;
    // updateConfTermIdByType's decision and writes; the caller holds m_lock.
    int writeConfTermIdByType(Zq::eTerminalType role, uint32_t terId);
    // One routine for terminals and audiences, with T as the element of the list. The candidates
    // come by value and can be shortened in place. Its ints follow the order of the terminal
    // search: bound, limit, direction, total. The total comes back through the reference, since
    // the answer is only the page.
    template <typename T>
    static std::list<T> page(std::list<T> candidates, const std::string &key, int bound, int limit,
                             int direction, int &total);

    const Form m_form;
    // Tables, created in this order (members are built in declaration order).
    std::unique_ptr<RVideoTable> m_video = std::make_unique<RVideoTable>();
    // A const method sees a const unique_ptr, but the table behind it is still not const. The
    // compiler therefore does not check that a const method of the cache leaves a table as it is;
    // whoever adds a forward has to see to that.
    std::unique_ptr<LurmontTable> m_layout = std::make_unique<LurmontTable>();
    std::unique_ptr<RInformationTable> m_info = std::make_unique<RInformationTable>();
    std::unique_ptr<RScreenTable> m_screens = std::make_unique<RScreenTable>();
    // The terminal rows, with their own lock. Code that already holds this table's lock, such as a
    // change or a visit function, must not wait for m_lock if other code takes the two in the
    // opposite order.
    std::unique_ptr<RTerminalTable> m_terminals = std::make_unique<RTerminalTable>();
    std::unique_ptr<RAudientsTable> m_audients = std::make_unique<RAudientsTable>();
    std::unique_ptr<RPageTable> m_pages = std::make_unique<RPageTable>();
    std::unique_ptr<RRtcRectModeTable> m_rectModes = std::make_unique<RRtcRectModeTable>();
    std::unique_ptr<RRazuvodaOptionsTable> m_selectOptions =
        std::make_unique<RRazuvodaOptionsTable>();
    std::unique_ptr<RRtcControlbarOptionsTable> m_controlbarOptions =
        std::make_unique<RRtcControlbarOptionsTable>();
    std::unique_ptr<RRtcTitleOptionsTable> m_titleOptions =
        std::make_unique<RRtcTitleOptionsTable>();
    std::unique_ptr<RRtcCmdOptionsTable> m_cmdOptions = std::make_unique<RRtcCmdOptionsTable>();
    std::unique_ptr<RRtcLayoutOptionsTable> m_layoutOptions =
        std::make_unique<RRtcLayoutOptionsTable>();
    std::unique_ptr<RRtcConfigOptionsTable> m_configOptions =
        std::make_unique<RRtcConfigOptionsTable>();
    std::unique_ptr<RAppOptionsTable> m_appOptions = std::make_unique<RAppOptionsTable>();
    std::unique_ptr<RProductOptionsTable> m_productOptions =
        std::make_unique<RProductOptionsTable>();
    // A general configuration manager and not one of the business tables; getPAllConfigTable hands
    // it out.
    std::unique_ptr<Zq::RConfigManager> m_config = std::make_unique<Zq::RConfigManager>();
    std::unique_ptr<RCmdTable> m_cmds = std::make_unique<RCmdTable>();
    std::unique_ptr<RDeviceTable> m_devices = std::make_unique<RDeviceTable>();
    std::unique_ptr<RRenderTable> m_render = std::make_unique<RRenderTable>();
    std::unique_ptr<RRtcAppConfigTable> m_appConfig = std::make_unique<RRtcAppConfigTable>();
    std::unique_ptr<RRazuvodarRestfulTable> m_restful = std::make_unique<RRazuvodarRestfulTable>();
    // Created last among the tables and so destroyed first. A table that uses another one has to
    // be declared below it, or it would be built before what it needs and outlive it.
    std::unique_ptr<RGroupTable> m_groups = std::make_unique<RGroupTable>();

    // Every plain member is guarded: copies leave the lock, never references.
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    // The annotation ties the member to m_lock for compilers that check it. A new plain member
    // needs the same mark, and its setter has to take the lock and count in m_revision, or
    // revision() would stay the same although a value changed. The lock is recursive, so a method
    // that holds it may call another one that takes it.
    bool m_languageChinese ZQ_GUARDED_BY(m_lock) = true;
    VimoroRtc::ZQConferenceCtrlStartMeetingLive m_liveStart ZQ_GUARDED_BY(m_lock);
    VimoroRtc::ZQConferenceCtrlMeetingRecord m_recordStart ZQ_GUARDED_BY(m_lock);
    std::string m_appId ZQ_GUARDED_BY(m_lock);
    std::string m_serviceId ZQ_GUARDED_BY(m_lock);
    // Three places, so the kinds that can name one run from 0 to 2.
    std::string m_videoDeviceNames[3] ZQ_GUARDED_BY(m_lock);
    int m_pollStep ZQ_GUARDED_BY(m_lock) = 1;
    int m_appState ZQ_GUARDED_BY(m_lock) = 0;
    slothjson::RCmdConfData_t m_linkMeeting ZQ_GUARDED_BY(m_lock);
    bool m_linkMeetingState ZQ_GUARDED_BY(m_lock) = false;
    bool m_meetingRequestTerms ZQ_GUARDED_BY(m_lock) = false;
    int m_profile ZQ_GUARDED_BY(m_lock) = 2;
    // Has no values at first, so a reader has to look at the size before it takes an element by
    // index.
    std::vector<bool> m_videoAndAudioState ZQ_GUARDED_BY(m_lock);
    bool m_audioStateToMac ZQ_GUARDED_BY(m_lock) = true;
    bool m_ipv6 ZQ_GUARDED_BY(m_lock) = false;
    std::string m_netWorkCardName ZQ_GUARDED_BY(m_lock);
    slothjson::RMessageBoolString_t m_aiStatus ZQ_GUARDED_BY(m_lock);
    bool m_openTableCards ZQ_GUARDED_BY(m_lock) = false;
    slothjson::ZQAIVideoCfgParameter_t m_aiVideoConfig ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_waitTerminals ZQ_GUARDED_BY(m_lock);
    // Separate from the former speakers in the information table; updating one list does not
    // update the other.
    std::list<RTermSrcId> m_oldSpeakers ZQ_GUARDED_BY(m_lock);
    // The last history count read, and the configuration revision it was read at.
    mutable bool m_oldSpeakerCountRead ZQ_GUARDED_BY(m_lock) = false;
    // Compared with the current revision to decide whether the count has to be read again. The
    // flag above is needed beside it: with revision 0 at the start, the first call would otherwise
    // find 0 equal to 0 and answer a count that was not read yet. The three are mutable because a
    // const read fills them.
    mutable std::uint64_t m_oldSpeakerCountRevision ZQ_GUARDED_BY(m_lock) = 0;
    // The old value is also what a newly read one is compared with, so that the trace line appears
    // only when the count differs. It means nothing while m_oldSpeakerCountRead is false.
    mutable int m_oldSpeakerCount ZQ_GUARDED_BY(m_lock) = 0;
    bool m_simpleLoginSingle ZQ_GUARDED_BY(m_lock) = false;
    int m_moreAudioFrameCount ZQ_GUARDED_BY(m_lock) = 0;
    // Starts at -1, not 0. Do not test it as if it were a bool, because -1 counts as true.
    int m_videoPlayerState ZQ_GUARDED_BY(m_lock) = -1;
    bool m_fromGroup ZQ_GUARDED_BY(m_lock) = false;
    bool m_localView ZQ_GUARDED_BY(m_lock) = false;
    // Text and not a bool, starting as "0". An empty string and "0" are different values here, so
    // compare the text and do not merely ask whether it is empty.
    std::string m_audience ZQ_GUARDED_BY(m_lock) = "0";
    // Also starts at -1, so compare it with a number and do not test it as a bool.
    int m_liveStreamId ZQ_GUARDED_BY(m_lock) = -1;
    slothjson::RRtcRspJoinCASConf_t m_audienceJoinCas ZQ_GUARDED_BY(m_lock);
    bool m_joinCasAfter ZQ_GUARDED_BY(m_lock) = false;
    std::vector<slothjson::RAudientItem_t> m_handupAudiences ZQ_GUARDED_BY(m_lock);
    bool m_audienceToGuest ZQ_GUARDED_BY(m_lock) = false;
    slothjson::RAskForPresidiumStatusRsp_t m_askForPresidium ZQ_GUARDED_BY(m_lock);
    bool m_acceptToGuest ZQ_GUARDED_BY(m_lock) = false;
    bool m_kickAudience ZQ_GUARDED_BY(m_lock) = false;
    bool m_audienceHandup ZQ_GUARDED_BY(m_lock) = false;
    bool m_joinMeetState ZQ_GUARDED_BY(m_lock) = false;
    bool m_wsState ZQ_GUARDED_BY(m_lock) = false;
    int m_owerSuId ZQ_GUARDED_BY(m_lock) = 0;
    std::string m_ctrlDomain ZQ_GUARDED_BY(m_lock);
    std::string m_ctrlId ZQ_GUARDED_BY(m_lock);
    std::string m_edgeId ZQ_GUARDED_BY(m_lock);
    bool m_supportServer6 ZQ_GUARDED_BY(m_lock) = false;
    int m_selectVideoType ZQ_GUARDED_BY(m_lock) = 0;
    std::map<Zq::eRtcMode, slothjson::Lurmonts_t> m_geometry ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_modeRectSelects ZQ_GUARDED_BY(m_lock);
    slothjson::RRecords_Response_t m_recordList ZQ_GUARDED_BY(m_lock);
    // The search for an id and the append have to happen under one hold of m_lock. Otherwise two
    // threads that report the same roster could both find it absent and add it twice.
    std::list<std::string> m_rosterFailed ZQ_GUARDED_BY(m_lock);
    // Written on the roster manager's threads, read by the main program at
    // any time: each a whole value.
    std::atomic<int> m_rosterLoadPercent{0};
    // Independent of the percentage: neither setter touches the other value, so starting a new
    // load means resetting both.
    std::atomic<bool> m_rosterLoadError{false};
    // Starts as true, so until someone reports otherwise the roster database counts as existing.
    std::atomic<bool> m_rosterDataBaseExist{true};
};

} // namespace Zq::RRtc
