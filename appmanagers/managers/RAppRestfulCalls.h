#pragma once

#include "donquil_export.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <string>

namespace Zq::RRtc {
class RRazUvodaCache;
class RRazUvodaRestfulBusiness;
} // namespace Zq::RRtc

namespace Zq::RAppBusiness {

// The REST calls only the application business makes — SMS-code and
// directory-service logins, the SMS code request, the company
// configuration — over the landed REST client (Sandrip), whose domain is the
// server the login window checked. The REST threads run them in place of the
// shared REST business for these topics.
//
// Threads: any REST thread; no state of its own beyond the two pointers.
class DONQUIL_EXPORT RAppRestfulCalls
{
public:
    RAppRestfulCalls(RRtc::RRazUvodaCache *cache, RRtc::RRazUvodaRestfulBusiness *business);

    // Whether the topic is one of these calls.
    static bool serves(const std::string &endpoint);
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg);

    slothjson::RMessageResponse_t update_SMSlogin(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_ADlogin(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_getCheckCode(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_companyconfig(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_ClientCompanyConfig(slothjson::RMessage_t *msg);
    // A session handed over by the home page with its token: the service is
    // asked with that token before the session counts as logged in.
    slothjson::RMessageResponse_t checkHomePageToken(slothjson::RMessage_t *msg);
    // The own and the shared recordings, and a download address (200 and
    // the answer when the service call succeeded).
    slothjson::RMessageResponse_t get_RecordsInfo(slothjson::RMessage_t *msg, bool shared);
    slothjson::RMessageResponse_t get_RecordDownloadUrl(slothjson::RMessage_t *msg);
    // Who may watch a recording, and its change; the play sign of a
    // recording; a recorder's conversion. 200 and the answer when the
    // service took the call, its code (or 104) and the answer otherwise.
    slothjson::RMessageResponse_t get_RecordPermission(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_RecordPermissionState(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_RecordPlayUrl(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_RecorderTransfer(slothjson::RMessage_t *msg);
    // The free time slots of the schedule, and one dictionary; as above.
    slothjson::RMessageResponse_t getScheduleList(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_DictionaryGet(slothjson::RMessage_t *msg);
    // The member count of one address book: 200 and the service's answer.
    slothjson::RMessageResponse_t get_BooksCount(slothjson::RMessage_t *msg);
    // The terminal books as whole lists: every book's groups and then its
    // rooms, page by page. 200 and the books when every page came; otherwise
    // the failing page's code (104 when it gave none) and no books, so that
    // a replacing list never takes the place of the stored rooms.
    slothjson::RMessageResponse_t get_TermitInfo(slothjson::RMessage_t *msg);
    // Logins of the other API generation: the older one-answer address-book
    // list (every book walked group by group, each group's members with it)
    // and the changes of the terminal books. A login of API version 3 has
    // the shared REST business answer both.
    slothjson::RMessageResponse_t get_RostersInfoV6(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_TermitInfoDevV6(slothjson::RMessage_t *msg);

    // The key the dictionary query carries in its head: a setting, whose
    // default is the service's published one.
    static constexpr const char *kDefaultDictionaryKey = "73819";
    void setDictionaryKey(const std::string &key) ZQ_EXCLUDES(m_keyLock);
    std::string dictionaryKey() const ZQ_EXCLUDES(m_keyLock);

    // Points the REST client at the checked login server; false without one.
    // Besides these calls, whatever else asks through the REST client (the
    // meeting client's question whether a meeting has a password) goes
    // there from then on.
    bool useLoginDomain();

private:
    // The stored login's API generation is version 3 (else version 6, whose
    // operations have the same names).
    bool version3() const;

    // The application's secret key (the REST business's setting).
    std::string secretKeySetting() const;
    // The stored login's application id and token, for a request head.
    template <typename Head> void completeHead(Head &head) const;

    RRtc::RRazUvodaCache *const m_cache;
    RRtc::RRazUvodaRestfulBusiness *const m_business;
    mutable RMutex m_keyLock;
    std::string m_dictionaryKey ZQ_GUARDED_BY(m_keyLock) = kDefaultDictionaryKey;
};

} // namespace Zq::RAppBusiness
