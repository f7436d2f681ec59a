#pragma once

#include "sandrip_export.h"

#include <QByteArray>

#include <string>

// One HTTP POST over HTTPS to the service, waited for on the calling thread.
//
// The two parameter makers (V2/V3 and V6) differ only in what they put into
// the request; the exchange itself — a connection kept open per thread,
// verified TLS, redirect rule, bounded wait, bounded reply and the outcome
// codes — lives here once.
class SANDRIP_EXPORT RRestExchange
{
public:
    // What the exchange writes into the operation's status record.
    struct Outcome
    {
        std::string code;
        std::string des;
    };

    enum class BodyKind { Form, Json };

    struct Call
    {
        std::string domain; // "https://host[:port]", no path
        std::string path;   // begins with "/"
        QByteArray body;    // sent as it stands
        BodyKind kind = BodyKind::Form;
        std::string authorization; // raw "Authorization" value; empty: no header
        const char *formName = ""; // for the trace line, e.g. "ZQSandripParmMake::postRestful"
    };

    // Outcome codes. The time-out code is numeric so that every reader of the
    // code (decimal conversion, atoi) sees a failure that is not 200.
    static const char *okCode() { return "200"; }
    static const char *notFoundCode() { return "404"; }
    static const char *failureCode() { return "808"; }
    static const char *timeoutCode() { return "408"; }
    // The reply passed its size bound (head, body on the wire or decoded).
    static const char *tooLargeCode() { return "413"; }

    // Posts the call and returns the reply body decoded as UTF-8 (empty after
    // a time-out). Never throws for a network failure; every outcome lands in
    // `outcome`.
    static std::string run(const Call &call, Outcome &outcome);

    // The bound on the whole exchange, 6000 ms unless changed (tests shorten
    // it so that a late server does not cost seconds): connecting, redirects
    // and the whole reply, measured by a precise timer.
    static int replyTimeoutMs();
    static void setReplyTimeoutMs(int ms);

    // True for "https://host" or "https://host:port" and nothing more (no user
    // information, path, query or fragment). Credentials go nowhere else.
    static bool isServiceDomain(const std::string &domain);

    // The status code as the success test reads it: a decimal integer with
    // optional surrounding blanks and sign; any other text reads as 0.
    static int codeValue(const std::string &code);
};
