#include "platform/corelib/RError.h"

#include "platform/corelib/RLog.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace Zq {

std::vector<ErrorInfo> RError::getErrorInfoVector(const std::string &path, int kind)
{
    std::vector<ErrorInfo> list;
    if (kind != kJsonFile)
        return list;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            rtraceLog(3, "RError::getErrorInfoVector no file: {0}", path);
            return list;
        }
        std::ostringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str(), text.str().size());
        if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("errors") ||
            !doc["errors"].IsArray()) {
            rtraceLog(4, "RError::getErrorInfoVector malformed file: {0}", path);
            return list;
        }
        for (const auto &e : doc["errors"].GetArray()) {
            if (!e.IsObject())
                continue;
            ErrorInfo info;
            const auto code = e.FindMember("code");
            if (code == e.MemberEnd())
                continue;
            if (code->value.IsString())
                info.texts[0] = code->value.GetString();
            else if (code->value.IsInt64())
                info.texts[0] = std::to_string(code->value.GetInt64());
            if (info.texts[0].empty())
                continue;
            const auto text = [&](const char *key) {
                const auto m = e.FindMember(key);
                return m != e.MemberEnd() && m->value.IsString() ? std::string(m->value.GetString())
                                                                 : std::string();
            };
            info.texts[7] = text("zh");
            info.texts[8] = text("en");
            list.push_back(info);
        }
    } catch (...) {
        list.clear();
    }
    return list;
}

ErrorInfo RError::findErrorInfo(const std::vector<ErrorInfo> &list, const std::string &code)
{
    for (const auto &e : list) {
        if (e.code() == code)
            return e;
    }
    return ErrorInfo();
}

} // namespace Zq
