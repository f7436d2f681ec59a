#pragma once

#include "messages/PelmarkLists_t.h"
#include "messages/RConferenceCallInvite_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "platform/curl/CurlHttpClient.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "rtcshared_export.h"

#include <atomic>
#include <exception>
#include <string>
#include <vector>

namespace Zq::RRtc {

// The REST business of the RTC business library: one object per master
// control. Each operation is one service of the platform's REST API, with a
// bus form (bus message in, bus response out) and a typed form. The REST
// threads reach the bus forms through `update`; the REST message process
// calls some of them directly. It holds no conference data: what the
// operations learn goes to the conference state cache.
//
// Thread use: operations run on both REST threads and on the callers' bus
// threads at once. The only own state is the domains-changed flag (atomic)
// and the settings below (under m_settingsLock).
class RTCSHARED_EXPORT RRazUvodaRestfulBusiness : public RRtcBusiness
{
public:
    struct JoinMeetingInfo
    {
        std::string number;
        bool bSameDomain = false;
        slothjson::RSandripDoamins_t domains;
    };

    // The shipped key of the version query: a public identifier, not a secret.
    static constexpr const char *kDefaultVersionKey = "907318";
    // The whole exchange is bounded by this (also the time-out code "808").
    static constexpr long kTimeoutMs = 5000;

    explicit RRazUvodaRestfulBusiness(RRtcBusinessConfig config);
    ~RRazUvodaRestfulBusiness() override;
    RRazUvodaRestfulBusiness(const RRazUvodaRestfulBusiness &) = delete;
    RRazUvodaRestfulBusiness &operator=(const RRazUvodaRestfulBusiness &) = delete;

    std::string sign() override;

    // The dispatcher of the REST threads: by endpoint and action to one bus
    // form; 103 "nonsupport" for a topic it does not serve.
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg);

    virtual bool handle_cloud_push_msg(const std::string &text);

    // Domains, versions.
    virtual unsigned update_domains(const slothjson::RSandripDoamins_t &domains);
    virtual slothjson::RMessageResponse_t update_domains(slothjson::RMessage_t *msg);
    virtual slothjson::RSandripGetVersionRsp_t
    getRestfulVersion(const slothjson::RSandripGetVersionReq_t &req, const std::string &base);
    // The version question put to the login domain, answered on the bus:
    // the reply's code as the result, no data, and the versioned paths left
    // as they are.
    virtual slothjson::RMessageResponse_t
    update_restful_version(const slothjson::RSandripGetVersionReq_t &req);

    // Login-time queries.
    virtual slothjson::RMessageResponse_t update_certCode(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_clientConfig(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_passwordCheckConfig(slothjson::RMessage_t *msg);
    slothjson::RSandripGetCertCodeRsp_t getCertCode(const slothjson::RSandripGetCertCodeReq_t &req);
    slothjson::RSandripGetClientConfigRsp_t
    getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req);
    slothjson::RSandripGetPasswordCheckConfigRsp_t
    get_pwdCheckConfig(const slothjson::RSandripGetSystemConfigReq_t &req);
    static bool is_equal(const slothjson::RSandripGetCertCodeReq_t &a,
                         const slothjson::RSandripGetCertCodeReq_t &b);

    // Login.
    virtual slothjson::RSandripLoginRsp_t update_login(const slothjson::RSandripLoginReq_t &req);
    virtual slothjson::RMessageResponse_t update_login(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_domains_login(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_modifyuserinfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_resetpassword(slothjson::RMessage_t *msg);

    // Meeting entry.
    virtual slothjson::RMessageResponse_t update_startmeeting(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_joinmeeting(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_rejoinmeeting(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_meetingdavevoinfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_NamePlatUrl(slothjson::RMessage_t *msg);
    JoinMeetingInfo format_joinmeetingreq(const slothjson::RSandripJoinMeetingReq_t &req);

    // Meeting list.
    virtual slothjson::RMessageResponse_t get_MeetingList(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t delete_MeetingList(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_MeetingDetial(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t create_ScheduleMeetingList(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_editMeetingList(slothjson::RMessage_t *msg);
    // The second API generation has no meeting list: an empty one, no request.
    slothjson::PelmarkLists_t get_MeetingListV2(const slothjson::RMeetListRequest_t &req,
                                                slothjson::RResult_t result);

    // Password check and invitations.
    virtual slothjson::RMessageResponse_t update_conferencehaspws(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_inviteonline(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_inviteon(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_inviteCallOn(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_DialUpInvitedInfo(slothjson::RMessage_t *msg);
    // The second API generation's forms, which no topic leads to: the
    // password check and the online invitation at the login domain, and no
    // call invitation at all (answered 3 without a request).
    virtual slothjson::RSandripMeetinghasPwsRsp_t
    update_getconferencehaspwsV2(const slothjson::RSandripMeetinghasPwsReq_t &req);
    virtual slothjson::RSandripInviteOnLineRsp_t
    update_inviteonlineV2(const slothjson::RSandripInviteOnLineReq_t &req);
    virtual int update_inviteCallonlineV2(const slothjson::RConferenceCallInvite_t &req);

    // Presidium and audience.
    virtual slothjson::RMessageResponse_t get_askForPresidium(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_cancelForPresidium(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_AskForPresidiumStatus(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t
    update_SetAskForPresidiumStatus(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_AcceptToPresidium(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_askForAudientList(slothjson::RMessage_t *msg);

    // Votes.
    virtual slothjson::RMessageResponse_t getCreateVote(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getVoteList(slothjson::RMessage_t *msg);

    // Sign-in.
    virtual slothjson::RMessageResponse_t get_signStartRestful(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_signStopRestful(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_signListsRestful(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_signDetailRestful(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_signAddRestful(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_signStateRestful(slothjson::RMessage_t *msg);

    // Address books. A whole-book walk visits each group once and makes at
    // most kMaxBookRequests requests, whatever the service answers.
    static constexpr int kMaxBookRequests = 20000;
    virtual slothjson::RMessageResponse_t get_RostersInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_BooksInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_BookGroupsByPage(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_BookMembersByPage(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_MemberInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_BooksAuthority(slothjson::RMessage_t *msg);
    // The forms no topic leads to. The groups and members right under one
    // group, or right under one book: `isok` and the error in `result`.
    virtual slothjson::RRoster_t
    get_GroupsAndMembersFromGroupV3(const slothjson::RRosterGroupItem_Request_t &req,
                                    slothjson::RResult_t &result);
    virtual slothjson::RRoster_t
    get_GroupsAndMembersFromRosterV3(const slothjson::RRosterItem_Request_t &req,
                                     slothjson::RResult_t &result);
    // The member count of one book: the service's answer text into `text`,
    // its code and error text into `result`.
    virtual void get_BooksIdCountV3(const slothjson::RRosterItemNew_Request_t &req,
                                    std::string &text, slothjson::RMessageResult_t &result);
    // The second API generation has no address-book service: empty answers,
    // no request.
    virtual slothjson::RRosters_Response_t
    get_RostersInfoV2(const slothjson::RRosters_Request_t &req);
    virtual slothjson::RRosterGroupMember_Response_t
    get_MemberInfoV2(const slothjson::RRosterMember_Request_t &req);

    // Terminal books and incremental book changes.
    virtual slothjson::RMessageResponse_t get_TermitInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_TermitInfoDev(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_GroupDevInfo_V2(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_MemberDevInfo_V2(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_RostersDevInfo_V2(slothjson::RMessage_t *msg);
    // The older forms no topic leads to: the changed groups / members of one
    // book as records, and the older name of the book-change request.
    virtual slothjson::RMessageResponse_t get_GroupDevInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_MemberDevInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_RostersDevInfo(slothjson::RMessage_t *msg);
    // The changes of one address book into `book`; `isok` false and error
    // 189 when the user has no such book.
    slothjson::RResult_t get_RosterDevV3(slothjson::RRosterGroupItem_Request_t &req,
                                         slothjson::RRoster_t &book);

    // Service configuration queries. The dictionary, company and watermark
    // heads carry this key (a public identifier; a setting).
    static constexpr const char *kDefaultHeadKey = "60938";
    void setHeadKey(const std::string &key);
    std::string headKey() const;
    virtual slothjson::RMessageResponse_t get_systemConfig(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_DictionaryInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_CompanyInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_WaterMarkInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_gatWayList(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_edgeList(slothjson::RMessage_t *msg);

    // Conference information, personal conference and notices.
    virtual slothjson::RMessageResponse_t update_ConferenceInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_persoanlConferenceInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_confNotice_subscribe(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t update_confNotice_unsubscribe(slothjson::RMessage_t *msg);
    // The second API generation cannot change a conference: the default
    // answer, no request.
    virtual slothjson::RRtcUpdateConferenceInfoRsp_t
    update_ConferenceInfoV2(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    virtual slothjson::RRtcUpdateConferenceInfoRsp_t
    update_ConferenceInfoV2Qt(const slothjson::RRtcUpdateConferenceInfoReq_t &req);

    // Live list and live address.
    virtual slothjson::RMessageResponse_t get_LivesInfo(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t get_live_url(slothjson::RMessage_t *msg);
    // The second API generation has no live list: an empty one, no request.
    slothjson::RLives_t get_LivesInfoV2(const slothjson::RLivesRequest_t &req);

    // Results and errors.
    static bool response_success(const slothjson::RSandripResult_t &result);
    static slothjson::RMessageResult_t
    conver_result_restful2message(const slothjson::RSandripResult_t &result);
    static slothjson::RSandripResult_t handle_exception(std::exception_ptr error);
    static int handle_exception_what(const std::string &message);
    std::string getErrorMessage(const std::string &code);
    std::string getErrorMessage(int code);

    // Account and address context.
    std::string rosterAppid();
    std::string rosterToken();
    std::string rosterDomain();
    bool isSameDomain(const std::string &companyId);
    static void parse_conf_domains(const std::string &text, std::string &first,
                                   std::string &second);
    static void parse_conf_name(const std::string &text, std::string &first, std::string &second);
    bool isCtrlApiVersion();

    // Settings. The version key defaults to kDefaultVersionKey. Hosts that may
    // receive the user's credentials beside the configured service (the
    // stored login domain and domains): the platform addresses.
    void setVersionKey(const std::string &key);
    std::string versionKey() const;
    void setCredentialHosts(const std::vector<std::string> &domains);
    // Whether credentials may go to `base`: https, and a host of the
    // configured service, its stored domains or the platform addresses.
    bool mayCarryCredentials(const std::string &base);

    // The three transports of the operations. `credentials`: the body
    // carries an application key, token or password, so it goes only where
    // mayCarryCredentials allows.
    std::string post(const std::string &base, const std::string &path, const std::string &form,
                     slothjson::RSandripResult_t &result, bool credentials = true);
    std::string post(const std::string &base, const std::string &path,
                     const std::string &authorization, const std::string &body,
                     slothjson::RSandripResult_t &result, bool json, bool withAuthorization);
    std::string post(const std::string &path, const std::string &body,
                     slothjson::RSandripResult_t &result, const std::string &token);

protected:
    RRazUvodaCache *cache() override;
    // The one HTTP exchange behind every operation, after the credentials
    // check: libcurl. A stand-in for the service (a fuzzer feeding answers)
    // overrides it.
    virtual curlkit::CurlHttpClient::Result
    exchange(const curlkit::CurlHttpClient::Request &request);

private:
    slothjson::RSandripGetVersionRsp_t
    getRestfulVersionQt(const slothjson::RSandripGetVersionReq_t &req, const std::string &base);
    slothjson::RSandripLoginRsp_t update_loginV3Qt(const slothjson::RSandripLoginReq_t &req,
                                                   eRestfulVersion version);
    slothjson::RSandripJoinMeetingRsp_t joinExchange(const slothjson::RSandripJoinMeetingReq_t &req,
                                                     const std::string &base,
                                                     eRestfulVersion version, bool start);
    slothjson::PelmarkLists_t get_MeetingListV3(const slothjson::RMeetListRequest_t &req,
                                                slothjson::RResult_t &result);
    slothjson::RSandripMeetListResponse_t
    delete_MeetingListV3(const slothjson::ROperatorMettingListRequest_t &req,
                         slothjson::RResult_t &result);
    slothjson::RMeetListDetialResponse_t
    get_MeetingDetialV3(const slothjson::ROperatorMettingListRequest_t &req,
                        slothjson::RResult_t &result);
    slothjson::RSandripMeetListResponse_t
    changeMeetingV3(const slothjson::RModeMettingListRequest_t &req, slothjson::RResult_t &result,
                    bool create);
    slothjson::RMessageResponse_t changeMeeting(slothjson::RMessage_t *msg, bool create);
    slothjson::RSandripModifyUserRsp_t
    update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req,
                              eRestfulVersion version,
                              RSandripTool::ModifiedUserFields *fields = nullptr);
    slothjson::RSandripResetPasswordRsp_t
    update_resetpasswordQt(const slothjson::RSandripResetPasswordReq_t &req,
                           eRestfulVersion version);
    // The audience path by the API form: "/ctrl/api/dispatcher/<v>/app/audient/<name>"
    // or "/api/<v>/audient/<name>".
    std::string audientPath(const std::string &name);
    // One sign-in exchange: the JSON body to "/api/<v>" + suffix with the
    // token as authorization; the answer text.
    std::string signExchange(const std::string &suffix, const Json::Value &body,
                             const std::string &token, slothjson::RSandripResult_t &transport);
    slothjson::RRosters_Response_t get_RostersInfoV3(const slothjson::RRosters_Request_t &req,
                                                     slothjson::RResult_t &result);
    // The newer book requests: the service's answer text, its result.
    template <typename Req>
    slothjson::RMessageResponse_t bookText(slothjson::RMessage_t *msg, const std::string &path,
                                           bool resultFromBody);
    // The newer book requests' exchange: the answer text into `text`, the
    // result taken from the body when asked.
    void bookTextExchange(const std::string &base, const std::string &path, const std::string &body,
                          bool resultFromBody, std::string &text,
                          slothjson::RMessageResult_t &result);
    slothjson::RMessageResponse_t gatewayList(slothjson::RMessage_t *msg, bool edge);
    slothjson::RMessageResponse_t confNotice(slothjson::RMessage_t *msg, bool subscribe);
    std::string rawPost(const std::string &base, const std::string &path, const std::string &body,
                        const std::string &contentType, const std::string &authorization,
                        slothjson::RSandripResult_t &result, bool credentials);
    void storeLogin(const slothjson::RSandripLoginReq_t &req,
                    const slothjson::RSandripLoginRsp_t &rsp, bool simpleLogin);

    std::atomic<bool> m_domainsChanged{true};
    mutable RMutex m_settingsLock;
    std::string m_versionKey ZQ_GUARDED_BY(m_settingsLock) = kDefaultVersionKey;
    std::vector<std::string> m_credentialHosts ZQ_GUARDED_BY(m_settingsLock);
    std::string m_headKey ZQ_GUARDED_BY(m_settingsLock) = kDefaultHeadKey;
};

} // namespace Zq::RRtc
