#include "rtcengine/workcentre/SecretMask.h"

#include "platform/corelib/RSecretMask.h"

#include <json/json.h>

#include <memory>

namespace VimoroRtc {

std::string MaskFormSecrets(const std::string &form)
{
    return Zq::RSecretMask::maskQuery(form);
}

std::string MaskJsonSecrets(const std::string &json)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors))
        return "(" + std::to_string(json.size()) + " bytes, not JSON)";
    return Zq::RSecretMask::maskJson(json);
}

} // namespace VimoroRtc
