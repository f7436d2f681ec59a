#pragma once

#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <rapidjson/document.h>

#include <string>

namespace Zq {
namespace RRtc {

// Turns the texts of the cloud push websocket into the library's own traffic:
// cache updates, pushes to the user interface through the master control and
// notices to the bus subscribers. Keeps no state; runs on the thread that
// delivers the push (the websocket client's I/O or timer thread).
class RTCSHARED_EXPORT RRtcPushMsgBusiness : public RRtcBusiness
{
public:
    explicit RRtcPushMsgBusiness(RRtcBusinessConfig config);
    ~RRtcPushMsgBusiness() override;

    std::string sign() override;
    // The trace name of its notices.
    std::string getSignName() const;

    // Dispatches one push text by its "type"; true when a handler ran. Text
    // that is no JSON object, or has no "type", is dropped with a log line.
    bool handle_cloud_push_msg(const std::string &text);
    // The push connection's state: stored in the cache, pushed to the user
    // interface and announced on "v2:razuvoda:rooms:ws". The text is unused.
    void handle_heartError_msg(bool connected, const std::string &text);

    // A schema-1 notice of the topic to the bus subscribers.
    void notfiyLayoutMsg(const std::string &topic, const std::string &data, int action);
    // The same with a text its caller hands over: moved into the response
    // the subscribers read, not copied.
    void notfiyLayoutMsg(const std::string &topic, std::string &&data, int action);
    // The same for a topic of the caller's constants, not made into a text
    // of its own first.
    void notfiyLayoutMsg(const char *topic, std::string &&data, int action);

    // One member, by a "."-separated path: 0 or the empty text when missing
    // or not convertible (numbers and numeric texts convert both ways).
    static void parse_tree_field(const rapidjson::Value &root, const std::string &path, int &out);
    static void parse_tree_field(const rapidjson::Value &root, const std::string &path,
                                 std::string &out);

protected:
    // The handlers, for the application business's form of the dispatcher.
    void handle_invite_to_meeting_msg(const std::string &text);
    void handle_meeting_remind_msg(const std::string &text);
    void handle_live_msg(const std::string &text);
    void handle_LiveSettingChange_msg(const std::string &text);
    void handle_other_msg(const std::string &text);
    void handle_AudientStateChange_msg(const std::string &text);
    void handle_AcceptToPresidium_msg(const std::string &text);
    void handle_RefuseToPresidium_msg(const std::string &text);
    void handle_ApplyForPresidiumStatusChange_msg(const std::string &text);
    void handle_DevicesOff_msg(const std::string &text);
    void handle_SameTerminalEnterRoom_msg(const std::string &text);
    void handle_vote_msg(const std::string &text);
    void handle_signstart_msg(const std::string &text);
    void handle_signadd_msg(const std::string &text);
    void handle_signstop_msg(const std::string &text);

private:
    // The audience manager's AudienceLeave; -1 without one.
    int audienceLeave(const std::string &reason);
    // The push's cascade identity differs from the client's own.
    bool otherCascadeIdentity(const std::string &casId, const std::string &casToken);
    // The conference of the stored join answer.
    std::string currentConference();

    // A schema-0 push to the user interface, with a new id.
    int pushToUi(const char *endpoint, const char *sign, const char *to, const char *from,
                 const std::string &data);
};

} // namespace RRtc
} // namespace Zq
