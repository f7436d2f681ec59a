/*
 * Stores and reads network cameras, camera presets and control protocols through the owning
 * database's query. A writing method takes m_lock and passes its statement and a binding function
 * to write(), which runs it and, on failure, logs and rolls back. A reading method takes the lock,
 * gets the query from sql() and copies the rows into plain structs before it lets go. Without a
 * usable database, writes return false and reads return unfilled results; a read of a single
 * record gives the same default struct for a failure and for no match.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/private/RRtcStatement.h"

#include <algorithm>
#include <map>

namespace Zq {
namespace RAppBusiness {

using namespace slothjson;

namespace {

// The preset lists offer the numbers 0 to 9: missing ones are added after the stored ones.
void fillPresetNumbers(std::vector<RNetCameraPresetpositionOptions_t> &list)
{
    // Stored presets keep their places and the gaps follow in rising order: stored 2 and 5 give 2,
    // 5, 0, 1, 3, 4, 6, 7, 8, 9. The size test stops the filling at ten entries, so numbers
    // outside 0 to 9 use up places: stored 3 and 12 are followed by 0, 1, 2, 4, 5, 6, 7 and 8, and
    // 9 is not added.
    for (int n = 0; n < 10 && list.size() < 10; ++n) {
        const bool present =
            std::any_of(list.begin(), list.end(), [n](const RNetCameraPresetpositionOptions_t &p) {
                return p.presetid == n;
            });
        if (!present) {
            // An added entry carries just its number; its other fields keep the struct's defaults.
            RNetCameraPresetpositionOptions_t p;
            p.presetid = n;
            list.push_back(p);
        }
    }
}

// Copies the row the query stands on, so r_next() must have returned true before. The card fields
// are read only with withCard, and the statement must then deliver CARDNAME and CARDTYPE;
// otherwise they keep their defaults.
RNetCameraPresetpositionOptions_t presetFromRow(RDbQuery *q, bool withCard)
{
    RNetCameraPresetpositionOptions_t p;
    p.uniqName = q->r_value("UNIQNAME");
    p.presetid = RStringUtil::stringToint(q->r_value("PADINDEX"));
    p.presetname = q->r_value("NAME");
    p.hw_uniqname = q->r_value("HWUNIQNAME");
    if (withCard) {
        p.cardname = q->r_value("CARDNAME");
        // A preset stored without card has a NULL card type.
        p.cardtype =
            q->r_isNull("CARDTYPE") ? -1 : RStringUtil::stringToint(q->r_value("CARDTYPE"));
    }
    return p;
}

} // namespace

RRtcDataBaseTableForDevice::RRtcDataBaseTableForDevice(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{}

RRtcDataBaseTableForDevice::~RRtcDataBaseTableForDevice() = default;

std::string RRtcDataBaseTableForDevice::name() const
{
    return "device";
}

// Asks the owner anew on each call instead of keeping the pointers. Without an owner the result
// stays as constructed, which callers test for before they use the query. It takes no lock itself;
// the methods that run statements call it with m_lock held.
RRtcDataBaseTableForDevice::Sql RRtcDataBaseTableForDevice::sql()
{
    Sql s;
    if (RRtcDataBase *owner = dataBase()) {
        s.connection = owner->connection();
        s.query = owner->query();
    }
    return s;
}

// Common path of the writing methods: `bind` fills in the values after the statement is set up and
// before it runs. failText needs a "{0}" for the query's error. True means that the statement ran;
// the number of rows it touched is not looked at, so an update or delete that matches nothing is
// not reported here.
template <typename Bind>
bool RRtcDataBaseTableForDevice::write(const std::string &statement, const char *failText,
                                       Bind bind)
{
    Sql s = sql();
    if (!s)
        return false;
    RRtcStatement st(s.query, statement);
    bind(st);
    if (st.exec())
        return true;
    rtraceLog(4, failText, s.query->r_lastError());
    // The rollback goes to the connection, not to this statement, so a caller that groups several
    // writes in one transaction loses the earlier ones as well when one fails.
    s.connection->r_rollback();
    return false;
}

// ---- network cameras -------------------------------------------------------------------

bool RRtcDataBaseTableForDevice::insertNetCamera(const RNetCamera_t &camera)
{
    // Held until the method returns, so that no other thread's call on this table object uses the
    // query between running the statement and reading its error. The other methods that run
    // statements lock in the same way.
    RRecursiveMutexLocker lock(m_lock);
    const RNetCameraOptions_t &o = camera.options;
    const bool ok = write(
        sqlInsertNetCamera(), "RRtcDataBaseTableForDevice::insertNetCamera failed!!!, err:{0}",
        [&](RRtcStatement &st) {
            st.bind(o.name).bind(o.uniname).bind(o.url).bind(o.ip).bind(o.priority);
        });
    if (!ok && sql())
        rtraceLog(4, "RRtcDataBaseTableForDevice::insertNetCamera failed!!!{0}",
                  sql().query->r_lastError());
    return ok;
}

bool RRtcDataBaseTableForDevice::updateNetCamera(const RNetCamera_t &camera)
{
    RRecursiveMutexLocker lock(m_lock);
    const RNetCameraOptions_t &o = camera.options;
    const bool ok = write(
        sqlUpdateNetCamera(), "RRtcDataBaseTableForDevice::updateNetCamera failed!!!, err:{0}",
        [&](RRtcStatement &st) {
            // Values are bound without names, so their order is the link to the statement text.
            // The unique name comes last here but second in insertNetCamera(); a change to a
            // statement has to change its bind chain too.
            st.bind(o.name).bind(o.url).bind(o.ip).bind(o.priority).bind(o.uniname);
        });
    // Logged after a failed update as well; the condition only makes sure that there is a
    // database.
    if (sql())
        // The address is left out: it may hold the camera's user and password.
        rtraceLog(2, "{0} name={1} ip={2} priority={3} uniqname={4}", sqlUpdateNetCamera(), o.name,
                  o.ip, o.priority, o.uniname);
    return ok;
}

RNetCamera_t RRtcDataBaseTableForDevice::getNetCamera(const std::string &uniqname)
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCamera_t camera;
    Sql s = sql();
    if (!s)
        return camera;
    rtraceLog(2, "{0} uniqname={1}", sqlSelectNetCamera(), uniqname);
    // The statement object is a temporary that ends with this condition. The rows are read from
    // s.query afterwards, so nothing else may run on that query before they are copied.
    if (!RRtcStatement(s.query, sqlSelectNetCamera()).bind(uniqname).exec()) {
        rtraceLog(4, "RRtcDataBaseTableForDevice::getNetCamera failed!!!, err:{0}",
                  s.query->r_lastError());
        return camera;
    }
    // Takes the first row only. Without a row the camera keeps its default options, so a caller
    // recognises a hit by the filled fields, for example uniname.
    if (s.query->r_next()) {
        RNetCameraOptions_t &o = camera.options;
        o.uid = RStringUtil::stringToint(s.query->r_value("id"));
        o.name = s.query->r_value("name");
        o.uniname = s.query->r_value("uniqname");
        o.url = s.query->r_value("url");
        o.ip = s.query->r_value("ip");
        o.priority = RStringUtil::stringToint(s.query->r_value("priorty"));
    }
    return camera;
}

RNetCameras_t RRtcDataBaseTableForDevice::getNetCameras()
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCameras_t cameras;
    Sql s = sql();
    if (!s)
        return cameras;
    // The statement has no values to bind, so its text runs directly on the query.
    if (!s.query->r_exec(sqlSelectNetCameras())) {
        rtraceLog(4, "RRtcDataBaseTableForDevice::getNetCameras failed!!!, err:{0}",
                  s.query->r_lastError());
        return cameras;
    }
    while (s.query->r_next()) {
        RNetCamera_t camera;
        RNetCameraOptions_t &o = camera.options;
        o.uid = RStringUtil::stringToint(s.query->r_value("id"));
        o.name = s.query->r_value("name");
        o.uniname = s.query->r_value("uniqname");
        o.url = s.query->r_value("url");
        o.ip = s.query->r_value("ip");
        // The column is read under the spelling "priorty" here and in getNetCamera(); renaming it
        // means changing both.
        o.priority = RStringUtil::stringToint(s.query->r_value("priorty"));
        cameras.cameras.push_back(camera);
    }
    return cameras;
}

bool RRtcDataBaseTableForDevice::deleteNetCamera(const std::string &uniqname)
{
    RRecursiveMutexLocker lock(m_lock);
    // The unique name is the single key bound, so which rows go is decided by the statement's
    // condition on it.
    return write(sqlDeleteNetCamera(),
                 "RRtcDataBaseTableForDevice::deleteNetCamera failed!!!, err:{0}",
                 [&](RRtcStatement &st) { st.bind(uniqname); });
}

bool RRtcDataBaseTableForDevice::deleteAllNetCamera()
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlDeleteAllNetCamera(),
                 "RRtcDataBaseTableForDevice::deleteAllNetCamera failed!!!, err:{0}",
                 [](RRtcStatement &) {});
}

bool RRtcDataBaseTableForDevice::deleteNetCameraEarliest()
{
    RRecursiveMutexLocker lock(m_lock);
    // No value is bound: which camera counts as the earliest is decided in the statement text
    // alone.
    return write(sqlDeleteNetCameraEarliest(),
                 "RRtcDataBaseTableForDevice::deleteNetCameraEarliest failed!!!, err:{0}",
                 [](RRtcStatement &) {});
}

// ---- presets ---------------------------------------------------------------------------

bool RRtcDataBaseTableForDevice::insertPtz(const RNetCameraPresetpositionOptions_t &p)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlInsertPtz(),
                 "RDataBaseDictionaryForNoLogin::insertPresetposition() failed!!!, err:{0}",
                 [&](RRtcStatement &st) {
                     // Binds four values and no card, so presetFromRow() later meets a preset
                     // without card data and reports card type -1 for a NULL column.
                     st.bind(p.hw_uniqname).bind(p.uniqName).bind(p.presetname).bind(p.presetid);
                 });
}

bool RRtcDataBaseTableForDevice::insertPtzCard(const RNetCameraPresetpositionOptions_t &p)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlInsertPtzCard(),
                 "RDataBaseDictionaryForNoLogin::insertPresetposition() failed!!!, err:{0}",
                 [&](RRtcStatement &st) {
                     // Card name and card type stand between the preset name and the number, which
                     // moves the number from fourth to sixth place compared with insertPtz().
                     st.bind(p.hw_uniqname)
                         .bind(p.uniqName)
                         .bind(p.presetname)
                         .bind(p.cardname)
                         .bind(p.cardtype)
                         .bind(p.presetid);
                 });
}

bool RRtcDataBaseTableForDevice::updatePtzCard(const RNetCameraPresetpositionOptions_t &p)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlUpdatePtzCard(),
                 "RDataBaseDictionaryForNoLogin::updatePtz() failed!!!, err:{0}",
                 [&](RRtcStatement &st) {
                     // The order differs from insertPtzCard(): preset name, unique name and card
                     // name come first, then hardware name, number and card type, the same three
                     // keys in the same order as in getPtzCard() and deletePtzCard().
                     st.bind(p.presetname)
                         .bind(p.uniqName)
                         .bind(p.cardname)
                         .bind(p.hw_uniqname)
                         .bind(p.presetid)
                         .bind(p.cardtype);
                 });
}

// Touches no database and reports failure for any preset; updatePtzCard() is the method that runs
// an update.
bool RRtcDataBaseTableForDevice::updatePtz(const RNetCameraPresetpositionOptions_t &)
{
    return false;
}

RNetCameraPresetpositionOptions_t RRtcDataBaseTableForDevice::getPtz(const std::string &hw,
                                                                     int index)
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCameraPresetpositionOptions_t p;
    Sql s = sql();
    // The test of s comes first, so no statement is built on a missing query.
    if (!s || !RRtcStatement(s.query, sqlSelectPtz()).bind(hw).bind(index).exec())
        return p;
    // Each row overwrites the one before, so the last of several matches is returned. Without a
    // match the result is a default preset whose presetid was not set from `index`.
    while (s.query->r_next())
        p = presetFromRow(s.query, true);
    return p;
}

// Like getPtz(), with the card type as a third key, which tells apart presets that have the same
// number on different inputs of one device.
RNetCameraPresetpositionOptions_t RRtcDataBaseTableForDevice::getPtzCard(const std::string &hw,
                                                                         int index, int cardtype)
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCameraPresetpositionOptions_t p;
    Sql s = sql();
    if (!s ||
        !RRtcStatement(s.query, sqlSelectPtzCard()).bind(hw).bind(index).bind(cardtype).exec())
        return p;
    while (s.query->r_next())
        p = presetFromRow(s.query, true);
    return p;
}

RNetCameraPresetposition_t RRtcDataBaseTableForDevice::getPtzByHWUniqname(const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCameraPresetposition_t result;
    // Set before the query runs, so the hardware name is in the result even when the read fails.
    result.hw_uniqname = hw;
    Sql s = sql();
    if (!s || !RRtcStatement(s.query, sqlSelectPtzByHWUniqname()).bind(hw).exec())
        return result;
    std::vector<RNetCameraPresetpositionOptions_t> list;
    std::string uniq;
    while (s.query->r_next()) {
        list.push_back(presetFromRow(s.query, false));
        // The unique name of the whole result comes from the last row read and stays empty when
        // there are no rows.
        uniq = s.query->r_value("UNIQNAME");
    }
    // Reached only after a successful read: a device without stored presets gets ten numbered
    // entries, while a failed read returns an empty list.
    fillPresetNumbers(list);
    result.PresetpositionOption = list;
    result.uniqName = uniq;
    return result;
}

// Reads the same rows as the overload above but with their card data. For types other than
// kCaptureCard the presets form one list; for a capture card they are split by input name into one
// list for each of the first two inputs. The caller therefore looks in PresetpositionOption or in
// CardPresetpositionOption, depending on `type`.
RNetCameraPresetposition_t RRtcDataBaseTableForDevice::getPtzByHWUniqname(RDeviceOptions_t options,
                                                                          int type)
{
    RRecursiveMutexLocker lock(m_lock);
    RNetCameraPresetposition_t result;
    result.hw_uniqname = options.hardwareId;
    Sql s = sql();
    if (!s || !RRtcStatement(s.query, sqlSelectPtzByHWUniqname()).bind(options.hardwareId).exec())
        return result;
    constexpr int kCaptureCard = 43;
    if (type != kCaptureCard) {
        std::vector<RNetCameraPresetpositionOptions_t> list;
        std::string uniq;
        while (s.query->r_next()) {
            list.push_back(presetFromRow(s.query, true));
            uniq = s.query->r_value("UNIQNAME");
        }
        fillPresetNumbers(list);
        result.PresetpositionOption = list;
        result.uniqName = uniq;
        return result;
    }
    // Both inputs are needed below; with fewer, the result holds the hardware name alone and no
    // presets.
    if (options.acquisitionCardoptions.size() < 2)
        return result;
    // The references point into `options`, which was passed by value and lives until the method
    // returns.
    const RAcquisitionCardOptions_t &a = options.acquisitionCardoptions[0];
    const RAcquisitionCardOptions_t &b = options.acquisitionCardoptions[1];
    // Both input names are entered in advance, so an input without stored presets still has a list
    // to fill.
    std::map<std::string, std::vector<RNetCameraPresetpositionOptions_t>> byCard{{a.name, {}},
                                                                                 {b.name, {}}};
    std::string uniq;
    while (s.query->r_next()) {
        RNetCameraPresetpositionOptions_t p = presetFromRow(s.query, true);
        // A row with another card name gets a list of its own that is not copied into the result,
        // yet it can still supply the unique name in the next line.
        byCard[p.cardname].push_back(p);
        uniq = s.query->r_value("UNIQNAME");
    }
    // Each input is filled up to ten by itself. With inputs "A" and "B" and one stored preset 3
    // for "A", A gets 3, 0, 1, 2, 4 to 9 and B gets 0 to 9.
    fillPresetNumbers(byCard[a.name]);
    // Inputs with equal names share one list, which is already filled; both cards then receive a
    // copy of it.
    if (b.name != a.name)
        fillPresetNumbers(byCard[b.name]);
    // Goes through the inputs rather than the map, so the cards come out in the order of the
    // device options and not sorted by name.
    for (const RAcquisitionCardOptions_t *input : {&a, &b}) {
        RCardPresetpositionOption_t card;
        card.type = input->type;
        card.name = input->name;
        card.camerasoptions = byCard[input->name];
        result.CardPresetpositionOption.push_back(card);
    }
    result.uniqName = uniq;
    return result;
}

bool RRtcDataBaseTableForDevice::deletePtz(const std::string &hw, int index)
{
    RRecursiveMutexLocker lock(m_lock);
    // Binds hardware name and number without a card type; deletePtzCard() is the variant that
    // narrows the delete to one input.
    return write(sqlDeletePtz(), "RDataBaseDictionaryForNoLogin::deletePtz() failed!!!, err:{0}",
                 [&](RRtcStatement &st) { st.bind(hw).bind(index); });
}

bool RRtcDataBaseTableForDevice::deletePtzCard(const std::string &hw, int index, int cardtype)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlDeletePtzCard(),
                 "RDataBaseDictionaryForNoLogin::deletePtz() failed!!!, err:{0}",
                 [&](RRtcStatement &st) { st.bind(hw).bind(index).bind(cardtype); });
}

bool RRtcDataBaseTableForDevice::deletePtzByHWuiqname(const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    // Binds the hardware name alone, so neither preset number nor card type limits this delete.
    return write(sqlDeletePtzByHWUniqname(),
                 "RDataBaseDictionaryForNoLogin::deletePtz() failed!!!, err:{0}",
                 [&](RRtcStatement &st) { st.bind(hw); });
}

// ---- control protocols ---------------------------------------------------------------

bool RRtcDataBaseTableForDevice::insertControlProtocol(const RDeviceOptions_t &o)
{
    RRecursiveMutexLocker lock(m_lock);
    // Logged before the write, so the values are in the log even when the insert fails; the
    // condition skips the line when there is no database.
    if (sql())
        rtraceLog(2, "{0} {1}, {2}, {3} 插入数据", sqlInsertControlProtocol(), o.hardwareId,
                  o.controlType, o.protocolType);
    return write(
        sqlInsertControlProtocol(),
        "RDataBaseDictionaryForNoLogin::insertControlProtocol() failed!!!, err:{0}",
        [&](RRtcStatement &st) { st.bind(o.hardwareId).bind(o.controlType).bind(o.protocolType); });
}

bool RRtcDataBaseTableForDevice::updateControlProtocol(const RDeviceOptions_t &o)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(
        sqlUpdateControlProtocol(),
        "RDataBaseDictionaryForNoLogin::updateControlProtocolByUniqname() failed!!!, err:{0}",
        [&](RRtcStatement &st) { st.bind(o.controlType).bind(o.protocolType).bind(o.hardwareId); });
}

RDeviceOptions_t RRtcDataBaseTableForDevice::getControlProtocol(const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    RDeviceOptions_t o;
    Sql s = sql();
    if (!s || !RRtcStatement(s.query, sqlSelectControlProtocol()).bind(hw).exec())
        return o;
    // With several matching rows the last one wins; with none, the default options come back with
    // an empty hardware name unless the struct sets another.
    while (s.query->r_next()) {
        o.hardwareId = s.query->r_value("HWUNIQNAME");
        // The table has one name for the device, so both name fields receive it.
        o.uniqename = o.hardwareId;
        o.controlType = RStringUtil::stringToint(s.query->r_value("CONTROLTYPLE"));
        o.protocolType = RStringUtil::stringToint(s.query->r_value("PROTOCOLTYPE"));
        rtraceLog(2, "查询结果 {0}{1}", s.query->r_value("CONTROLTYPLE"),
                  s.query->r_value("PROTOCOLTYPE"));
    }
    return o;
}

bool RRtcDataBaseTableForDevice::deleteControlProtocol(const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(sqlDeleteControlProtocol(),
                 "RRtcDataBaseTableForDevice::deleteControlProtocol failed!!!, err:{0}",
                 [&](RRtcStatement &st) { st.bind(hw); });
}

bool RRtcDataBaseTableForDevice::insertControlProtocolCard(const RAcquisitionCardOptions_t &c,
                                                           const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    if (sql())
        rtraceLog(2, "{0} {1}, {2}, {3}, {4}, {5}, {6} 插入数据", sqlInsertControlProtocolCard(),
                  hw, c.name, c.editname, c.type, c.bCurrent ? 1 : 0, c.ctrolAddress);
    return write(sqlInsertControlProtocolCard(),
                 "RDataBaseDictionaryForNoLogin::insertControlProtocol() failed!!!, err:{0}",
                 [&](RRtcStatement &st) {
                     // The flag is bound as 1 or 0, and getControlProtocolCard() turns a value
                     // other than 0 back into true.
                     st.bind(hw)
                         .bind(c.name)
                         .bind(c.editname)
                         .bind(c.type)
                         .bind(c.bCurrent ? 1 : 0)
                         .bind(c.ctrolAddress);
                 });
}

bool RRtcDataBaseTableForDevice::updateControlProtocolCard(const RAcquisitionCardOptions_t &c,
                                                           const std::string &hw)
{
    RRecursiveMutexLocker lock(m_lock);
    return write(
        sqlUpdateControlProtocolCard(),
        "RDataBaseDictionaryForNoLogin::updateControlProtocolByUniqname() failed!!!, err:{0}",
        [&](RRtcStatement &st) {
            st.bind(c.editname).bind(c.bCurrent ? 1 : 0).bind(c.ctrolAddress).bind(hw);
        });
}

RAcquisitionCardOptions_t RRtcDataBaseTableForDevice::getControlProtocolCard(const std::string &hw,
                                                                             int type)
{
    RRecursiveMutexLocker lock(m_lock);
    RAcquisitionCardOptions_t c;
    Sql s = sql();
    // The key is hardware name plus input type, so the inputs of one device are read one at a
    // time.
    if (!s || !RRtcStatement(s.query, sqlSelectControlProtocolCard()).bind(hw).bind(type).exec())
        return c;
    // The last matching row wins, and the fields are overwritten one by one; without a row the
    // default options are returned.
    while (s.query->r_next()) {
        c.bCurrent = RStringUtil::stringToint(s.query->r_value("ISCURRENT")) != 0;
        c.ctrolAddress = RStringUtil::stringToint(s.query->r_value("CTROLADDESS"));
        c.editname = s.query->r_value("EDITNAME");
        c.name = s.query->r_value("NAME");
        c.type = RStringUtil::stringToint(s.query->r_value("TYPE"));
    }
    return c;
}

} // namespace RAppBusiness
} // namespace Zq
