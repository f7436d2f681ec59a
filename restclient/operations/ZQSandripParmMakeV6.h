#pragma once

#include "sandrip_export.h"

#include "messages/RSandripResult_t.h"

#include <QByteArray>

#include <string>

// The V6 parameter maker: the V6 transports (with the caller's access token
// as the Authorization header), the V6 language text and the V6 API version
// that every composed V6 path carries as one segment.
class SANDRIP_EXPORT ZQSandripParmMakeV6
{
public:
    static std::string postRestful(const std::string &domain, const std::string &path,
                                   const std::string &form, slothjson::RSandripResult_t &result,
                                   std::string authorization);
    static std::string post(const std::string &domain, const std::string &path,
                            const std::string &requestText, slothjson::RSandripResult_t &result,
                            QByteArray body, std::string authorization);

    static void updateAppLanguage(std::string language);
    static std::string appLanguage();

    // The version is one path segment: only letters, digits, ".", "_" and "-"
    // (and neither "." nor ".."); any other text is refused and the previous
    // version kept. Returns whether the text was taken.
    static bool updateVersion(std::string version);
    static std::string version();
    static bool isValidVersion(const std::string &version);
};
