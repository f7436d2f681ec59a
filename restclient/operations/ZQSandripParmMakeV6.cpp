#include "restclient/operations/ZQSandripParmMakeV6.h"

#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"

#include "platform/corelib/RLog.h"

#include <mutex>

namespace {

std::mutex g_lock;
std::string g_language;
std::string g_version;

std::string exchange(const std::string &domain, const std::string &path, QByteArray body,
                     RRestExchange::BodyKind kind, std::string authorization,
                     slothjson::RSandripResult_t &result, const char *formName)
{
    RRestExchange::Call call;
    call.domain = domain;
    call.path = path;
    call.body = std::move(body);
    call.kind = kind;
    call.authorization = std::move(authorization);
    call.formName = formName;
    RRestExchange::Outcome outcome;
    std::string answer = RRestExchange::run(call, outcome);
    result.code = outcome.code;
    result.des = outcome.des;
    return answer;
}

} // namespace

std::string ZQSandripParmMakeV6::postRestful(const std::string &domain, const std::string &path,
                                             const std::string &form,
                                             slothjson::RSandripResult_t &result,
                                             std::string authorization)
{
    const std::string body = ZQSandripParmMake::withLanguage(form, appLanguage());
    return exchange(domain, path, QByteArray::fromStdString(body), RRestExchange::BodyKind::Form,
                    std::move(authorization), result, "ZQSandripParmMakeV6::postRestful");
}

std::string ZQSandripParmMakeV6::post(const std::string &domain, const std::string &path,
                                      const std::string & /*requestText*/,
                                      slothjson::RSandripResult_t &result, QByteArray body,
                                      std::string authorization)
{
    return exchange(domain, path, std::move(body), RRestExchange::BodyKind::Json,
                    std::move(authorization), result, "ZQSandripParmMakeV6::post");
}

void ZQSandripParmMakeV6::updateAppLanguage(std::string language)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_language = std::move(language);
}

std::string ZQSandripParmMakeV6::appLanguage()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_language;
}

bool ZQSandripParmMakeV6::isValidVersion(const std::string &version)
{
    if (version == "." || version == "..")
        return false;
    for (const char c : version) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool ZQSandripParmMakeV6::updateVersion(std::string version)
{
    if (!isValidVersion(version)) {
        rtraceLog(4, "ZQSandripParmMakeV6::updateVersion::refused version text of {0} bytes",
                  version.size());
        return false;
    }
    std::lock_guard<std::mutex> lock(g_lock);
    g_version = std::move(version);
    return true;
}

std::string ZQSandripParmMakeV6::version()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_version;
}
