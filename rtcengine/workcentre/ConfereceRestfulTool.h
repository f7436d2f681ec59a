#pragma once

#include "ferolin_export.h"

#include <list>
#include <string>

namespace VimoroRtc {

// The meeting join and start request: one HTTPS POST to the service, whose
// reply gives the conference id, the MC, relay and cascade servers, the
// conference's settings and the user's role.
class FEROLIN_EXPORT ConfereceRestfulTool
{
public:
    struct Request
    {
        std::string meetingNumber;
        std::string password;
        bool languageEnglish = false;
    };

    // The parsed reply. A member of the wrong JSON type is taken as missing.
    struct JoinMeetingInfo
    {
        bool success = false;
        int errorCode = 0;
        std::string timestamp;
        std::string token; // paasToken
        std::string daveVod;
        bool askForPresidium = false;
        int isAudient = 0;
        std::string nickname;
        std::string userType;

        bool hasConference = false;
        std::list<std::string> stServer;
        std::list<std::string> casList;
        std::string startTime, endTime, confId, confStartType, TAK;
        std::list<std::string> relayServer;
        int level = 0;
        std::string mcAddr, mcIpPort, confType, hasStarted;
        int mediaGroupId = 0;
        std::string playAddrPrefix, pullAddrPrefix;
        std::list<std::string> relatedCompanys;
        std::string userId, OCI, thirdConfId, confName, encryptAlg, confPwd;
        std::string subject;
        std::list<std::string> relayMcInfos;
        // The machine's call server ("127.0.0.1:<port>") and the ticket that
        // admits this join there; both empty when the answer names none.
        std::string callServer, callTicket;
        std::string videoEnable, audioEnable, micAutoEnable, camaraAutoEnable, confCategory;
        int MTU = 0;
        int userCorpId = 0;
    };

    static constexpr long kTimeoutMs = 5000;

    // 0 on success, -1 on a refused address, an HTTP or parse failure or a
    // refusal without an error code, otherwise the reply's errorCode.
    int JoinMeeting(const Request &request, bool start);
    // Fills info from a reply body; false when it is not a JSON object or
    // cannot be read at all. Never throws.
    static bool ParseReply(const std::string &body, JoinMeetingInfo &info);
    // The form body as sent, every value percent-encoded.
    std::string BuildBody(const Request &request) const;
    // https, or plain http to 127.0.0.1 only (the local test service).
    static bool IsAllowedServer(const std::string &baseUrl);

    std::string baseUrl;
    std::string token;
    std::string companyId;
    std::string appId;
    std::string secretKey;
    std::string serviceId;
    std::string caFile;
    long timeoutMs = kTimeoutMs;

    std::string rawReply;
    JoinMeetingInfo info;
    long lastHttpStatus = 0;

private:
    static bool ParseReplyUnchecked(const std::string &body, JoinMeetingInfo &info);
};

} // namespace VimoroRtc
