#include "rtcbusiness/shared/tables/RAppOptionsTable.h"

#include "platform/corelib/RLog.h"
#include "platform/system/DataProtection.h"

namespace Zq::RRtc {

using slothjson::RApp_t;

namespace {

template <typename Record> std::string jsonOf(const Record &record)
{
    std::string text;
    return slothjson::dump_to_string(record, text) ? text : std::string();
}

} // namespace

RAppOptionsTable::RAppOptionsTable()
{
    clear();
}

RAppOptionsTable::~RAppOptionsTable()
{
    clear();
}

std::string RAppOptionsTable::sign() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return "RAppOptionsTable";
}

RApp_t *RAppOptionsTable::find(int appId)
{
    for (auto &a : m_apps) {
        if (a.appid == appId)
            return &a;
    }
    return nullptr;
}

const RApp_t *RAppOptionsTable::find(int appId) const
{
    for (const auto &a : m_apps) {
        if (a.appid == appId)
            return &a;
    }
    return nullptr;
}

RApp_t RAppOptionsTable::sealed(const RApp_t &app)
{
    RApp_t copy = app;
    std::string &secret = copy.options.login.client_secret;
    if (secret.empty() || Zq::DataProtection::looksProtected(
                              QByteArray::fromBase64(QByteArray::fromStdString(secret))))
        return copy;
    QByteArray box;
    if (Zq::DataProtection().protect(QByteArray::fromStdString(secret), box)) {
        secret = box.toBase64().toStdString();
    } else {
        // Never kept in the clear: without a key the secret is dropped.
        rtraceLog(
            3,
            "RAppOptionsTable: the client secret of appid {0} cannot be protected and is not kept",
            app.appid);
        secret.clear();
    }
    return copy;
}

template <typename Apply> void RAppOptionsTable::setPart(const RApp_t &app, Apply apply)
{
    const RApp_t stored = sealed(app);
    Zq::RRecursiveMutexLocker lock(m_lock);
    RApp_t *a = find(app.appid);
    if (!a) {
        m_apps.push_back(stored);
        return;
    }
    // Reads never hand the secret out, so a record written back from a read
    // carries none: an empty secret keeps the stored one.
    const std::string kept = a->options.login.client_secret;
    apply(*a, stored);
    if (a->options.login.client_secret.empty())
        a->options.login.client_secret = kept;
}

void RAppOptionsTable::setAppOptions(const RApp_t &app)
{
    rtraceLog(2, "RAppOptionsTable::setAppOptions:appid:{0}, ishavedbus:{1}", app.appid,
              app.options.login.ishavedbus);
    setPart(app, [](RApp_t &a, const RApp_t &n) { a = n; });
}

void RAppOptionsTable::setLoginOptions(const RApp_t &app)
{
    rtraceLog(2, "RAppOptionsTable::setLoginOptions:appid:{0}, ishavedbus:{1}", app.appid,
              app.options.login.ishavedbus);
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.options.login = n.options.login; });
}

void RAppOptionsTable::setInviteOptions(const RApp_t &app)
{
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.options.invite = n.options.invite; });
}

void RAppOptionsTable::setFtpOptions(const RApp_t &app)
{
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.options.ftp = n.options.ftp; });
}

void RAppOptionsTable::setMeetOptions(const RApp_t &app)
{
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.options.meeting = n.options.meeting; });
}

void RAppOptionsTable::setLocalScreenOptions(const RApp_t &app)
{
    rtraceLog(2, "RAppOptionsTable::setLocalScreenOptions:appid:{0}, show_local:{1}", app.appid,
              app.options.localscreen.show_local);
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.options.localscreen = n.options.localscreen; });
}

void RAppOptionsTable::setScreenThreshold(const RApp_t &app)
{
    rtraceLog(2, "RAppOptionsTable::setScreenThreshold:appid:{0}, maxcount:{1}", app.appid,
              app.screenThreshold.maxcount);
    setPart(app, [](RApp_t &a, const RApp_t &n) { a.screenThreshold = n.screenThreshold; });
}

std::string RAppOptionsTable::selectAppOptionsStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    if (!a)
        return std::string();
    RApp_t out = *a;
    out.options.login.client_secret.clear();
    return jsonOf(out);
}

std::string RAppOptionsTable::selectLoginOptionsStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    if (!a)
        return std::string();
    slothjson::RLoginOptions_t login = a->options.login;
    login.client_secret.clear();
    const std::string text = jsonOf(login);
    rtraceLog(1, "RAppOptionsTable::selectLoginOptionsStr:data:{0}", text);
    return text;
}

std::string RAppOptionsTable::selectInviteOptionsStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    return a ? jsonOf(a->options.invite) : std::string();
}

std::string RAppOptionsTable::selectFtpOptionsStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    return a ? jsonOf(a->options.ftp) : std::string();
}

std::string RAppOptionsTable::selectMeetOptionsStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    return a ? jsonOf(a->options.meeting) : std::string();
}

std::string RAppOptionsTable::selectScreenThresholdStr(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    return a ? jsonOf(a->screenThreshold) : std::string();
}

slothjson::RLocalScreenOptions_t RAppOptionsTable::selectLocalScreenOptions(int appId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    const RApp_t *a = find(appId);
    return a ? a->options.localscreen : slothjson::RLocalScreenOptions_t();
}

std::string RAppOptionsTable::selectLoginClientSecret(int appId) const
{
    std::string box;
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        const RApp_t *a = find(appId);
        if (!a)
            return std::string();
        box = a->options.login.client_secret;
    }
    if (box.empty())
        return std::string();
    QByteArray clear;
    if (!Zq::DataProtection().unprotect(QByteArray::fromBase64(QByteArray::fromStdString(box)),
                                        clear))
        return std::string();
    return clear.toStdString();
}

void RAppOptionsTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_apps.clear();
}

} // namespace Zq::RRtc
