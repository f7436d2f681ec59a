#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// Masks secrets before text reaches a log, standard output or a debug mirror.
//
// A key is secret when, compared without case and without '_' and '-', it is
// one of password, pwd, token, secrectkey, tak, verifycode, smscode,
// authorization, starts with "secret", or ends with "pwd", "passwd",
// "password", "token" or "secret" (oldpwd, confPwd, ctrlPwd, livePwd,
// paasToken, casToken, access_token, client_secret, appSecret …). A secret
// value is replaced by "***", and so is the user-info part of a URL
// ("rtsp://user:password@host" becomes "rtsp://***@host") in free text.
//
// Every entry gives a text that the same entry leaves as it is: masked
// again, a masked text stays the same. None of these throws; malformed input
// is masked as far as it can be read.
class ABREVO_EXPORT RSecretMask
{
public:
    // The text that replaces a secret value.
    static const char *placeholder() { return "***"; }

    static bool isSecretKey(const std::string &key);

    // `value`, or the placeholder when `key` is secret.
    static std::string maskValue(const std::string &key, const std::string &value);

    // JSON text: secret members at any depth, and inside string values that
    // hold JSON or "key=value" text themselves. Valid JSON comes back as
    // compact JSON; text that does not parse is masked by the text scan below.
    static std::string maskJson(const std::string &json);

    // A URL or a form body: the "key=value" pairs after the "?" (or of the
    // whole text when there is none) with secret keys get the placeholder.
    static std::string maskQuery(const std::string &query);

    // Any text: JSON when it looks like JSON, otherwise a scan for secret keys
    // followed by ':' or '=' (quoted or not, also in escaped JSON inside
    // strings), whose values are masked.
    static std::string mask(const std::string &text);

    // The scan on its own, for text that is neither JSON nor a query.
    static std::string maskText(const std::string &text);

    // Only the user-info part of every URL in the text ("rtsp://user:pw@h"
    // becomes "rtsp://***@h"); a password may hold a raw '/'.
    static std::string maskUserInfo(const std::string &text);
};

} // namespace Zq
