#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"

using namespace ParserHelpers;

namespace {

enum class EntryForm { Detail, DetailV6, List, ListV6 };

// Numbers that the detail reads from text and the list as JSON numbers.
int detailOrListInt(const QJsonObject &o, const char *key, bool detail)
{
    return detail ? leadingInt(text(o, key)) : integer(o, key);
}

bool detailOrListFlag(const QJsonObject &o, const char *key, bool detail)
{
    return detail ? flag(text(o, key)) : boolean(o, key);
}

// V6 sends the owner's id as a number; it is kept as its decimal text. Ids
// of 2^31 and more keep their value instead of all reading as "0".
std::string suidText(const QJsonObject &o, bool v6)
{
    if (!v6)
        return text(o, "suid");
    return o.value(QStringLiteral("suid")).isDouble() ? json_id_text(o, "suid") : std::string("0");
}

slothjson::RMeetListItem_t readEntry(const QJsonObject &o, EntryForm form,
                                     const slothjson::RSandripLoginRsp_t &login)
{
    const bool detail = form == EntryForm::Detail || form == EntryForm::DetailV6;
    const bool v6 = form == EntryForm::DetailV6 || form == EntryForm::ListV6;
    slothjson::RMeetListItem_t entry;
    auto &option = entry.meetoption;
    auto &time = entry.meetingtime;
    auto &other = entry.othermessage;

    const std::string msgType = text(o, "msgType");
    if (msgType.find('1') != std::string::npos)
        option.msgType.note = 1;
    if (msgType.find('2') != std::string::npos)
        option.msgType.emile = 2;
    if (msgType.find('3') != std::string::npos)
        option.msgType.oa = 3;
    if (form == EntryForm::Detail)
        option.msgType.inviteTypeMsg = msgType;

    option.recorddefition = text(o, "videoSize");
    option.thirdConfId = text(o, "thirdConfId");
    option.automute = detail ? flag(text(o, "micAutoEnable")) : boolean(o, "micautoEnable");
    other.hasStarted = flag(text(o, "hasStarted"));
    other.suid = suidText(o, v6);
    option.confPwd = text(o, "confPwd");
    other.confCategory = leadingInt(text(o, "confCategory"));
    option.confName = text(o, "confName");
    option.autorecorde = detailOrListFlag(o, "autoRec", detail);
    time.starttime = text(o, "startTime");
    option.confType = detailOrListInt(o, "confType", detail);
    other.maxTerm = detailOrListInt(o, "maxTerm", detail);
    other.maxAudientNum = text(o, "maxAudientNum");
    option.confId = text(o, "confId");
    other.ctrlPwd = text(o, "ctrlPwd");
    option.meetingmode = detailOrListInt(o, "encryptAlg", detail);
    other.audioEnable = detailOrListFlag(o, "audioEnable", detail);
    option.chairmanName = text(o, "chairmanName");
    other.startType = detailOrListInt(o, "startType", detail);
    if (detail) {
        option.watermarkEnable = text(o, "watermarkEnable");
        option.serverExtendJson = text(o, "serverExtendJson");
    }
    option.chairman = text(o, "chairman");
    other.permanentEnable = leadingInt(text(o, "permanentEnable"));
    other.ctrlUserId = text(o, "ctrlUserId");
    option.autoclosevideo = detailOrListFlag(o, "camaraAutoEnable", detail);
    time.createTime = text(o, "createTime");
    other.videoEnable = detailOrListFlag(o, "videoEnable", detail);
    other.inviteCode = text(o, "inviteCode");
    option.anonymous = detailOrListFlag(o, "anonymous", detail);
    time.endTime = text(o, "endTime");
    other.repeatRate = detailOrListInt(o, "confRate", detail);
    if (detail)
        time.endWithDate = text(o, "endWithDate");

    // An own id of 0 means the login answer gave none that could be read; it
    // matches no entry, or every meeting with an unreadable owner id would
    // become the user's own.
    const std::string own = std::to_string(login.suid);
    const bool mine = login.suid != 0 && own == other.suid;
    if (other.confCategory == 1 && mine)
        option.meetingOwner = 0;
    else if (mine)
        option.meetingOwner = 1;
    else
        option.meetingOwner = 2;
    return entry;
}

void readMeetingList(const QJsonObject &o, slothjson::PelmarkLists_t &lists,
                     const slothjson::RSandripLoginRsp_t &login)
{
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    forEachObject(data, "list", [&](const QJsonObject &element) {
        lists.meetlists.push_back(readEntry(element, EntryForm::List, login));
    });
}

void readDetail(const QJsonObject &o, slothjson::RMeetListDetialResponse_t &rsp,
                const slothjson::RSandripLoginRsp_t &login, EntryForm form)
{
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    rsp.data.meetlist = readEntry(data, form, login);
    // The detail carries the lists the other way round from the requests:
    // "termit" holds the reply's rooms (the conference terminals) and "room"
    // its participants, while a create or modify request sends "termit" as
    // the participants. The readers of the detail read it so.
    auto participant = [](const QJsonObject &element) {
        slothjson::RParticipant_t p;
        p.id = integer(element, "suid");
        p.nickName = text(element, "nickname");
        p.third_uid = text(element, "thirdUid");
        p.type = integer(element, "type");
        return p;
    };
    forEachObject(data, "participates", [&](const QJsonObject &e) {
        rsp.data.room.participants.push_back(participant(e));
    });
    forEachObject(data, "rooms", [&](const QJsonObject &e) {
        rsp.data.termit.participants.push_back(participant(e));
    });
}

void readPersonal(const QJsonObject &o, slothjson::RRtcConfPersonalInfoRsp_t &rsp, bool v6)
{
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRtcConfPersonalItem_t info;
        auto &p = info.confProperty;
        p.confName = text(e, "confName");
        p.thirdConfId = text(e, "thirdConfId");
        p.confPwd = text(e, "confPwd");
        p.suid = suidText(e, v6);
        p.nickname = text(e, "nickname");
        p.startTime = text(e, "startTime");
        p.endTime = text(e, "endTime");
        p.confType = text(e, "confType");
        p.startType = text(e, "startType");
        p.anonymous = text(e, "anonymous");
        p.maxTerm = text(e, "maxTerm");
        p.audioEnable = text(e, "audioEnable");
        p.videoEnable = text(e, "videoEnable");
        p.permanentEnable = text(e, "permanentEnable");
        p.ctrlUserId = text(e, "ctrlUserId");
        p.ctrlPwd = text(e, "ctrlPwd");
        p.micAutoEnable = text(e, "micAutoEnable");
        p.camaraAutoEnable = text(e, "camaraAutoEnable");
        p.encryptAlg = text(e, "encryptAlg");
        p.chairmanName = text(e, "chairmanName");
        p.autoRec = text(e, "autoRec");
        p.confCategory = text(e, "confCategory");
        info.hasStarted = text(e, "hasStarted");
        info.inviteCode = text(e, "inviteCode");
        rsp.confPersonalList.push_back(info);
    });
}

} // namespace

void parse_response_json2rmessage(const std::string &text, slothjson::PelmarkLists_t &lists,
                                  slothjson::RResult_t &result,
                                  const slothjson::RSandripLoginRsp_t &login)
{
    const QJsonObject o = reply(text);
    status(o, result);
    readMeetingList(o, lists, login);
}

void parse_response_json2rmessageV6(const std::string &text, slothjson::PelmarkLists_t &lists,
                                    slothjson::RResult_t &result,
                                    const slothjson::RSandripLoginRsp_t &login)
{
    const QJsonObject o = reply(text);
    status(o, result);
    QJsonObject data;
    QJsonObject page;
    if (!parse_json_field(o, "data", data) || !parse_json_field(data, "pageData", page))
        return;
    forEachObject(page, "list", [&](const QJsonObject &element) {
        lists.meetlists.push_back(readEntry(element, EntryForm::ListV6, login));
    });
    parse_json_field(page, "total", lists.total);
    parse_json_field(page, "currentPage", lists.currentpage);
    parse_json_field(page, "pageSize", lists.pagesize);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RMeetListDetialResponse_t &rsp,
                                  slothjson::RResult_t &result,
                                  const slothjson::RSandripLoginRsp_t &login)
{
    const QJsonObject o = reply(text);
    status(o, result);
    readDetail(o, rsp, login, EntryForm::Detail);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RMeetListDetialResponse_t &rsp,
                                    slothjson::RResult_t &result,
                                    const slothjson::RSandripLoginRsp_t &login)
{
    const QJsonObject o = reply(text);
    status(o, result);
    readDetail(o, rsp, login, EntryForm::DetailV6);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRtcConfPersonalInfoRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    parse_json_field(o, "token", rsp.token);
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    readPersonal(o, rsp, false);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RRtcConfPersonalInfoRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    readPersonal(o, rsp, true);
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRtcScheduleListResponse_t &rsp,
                                  slothjson::RResult_t &result)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    status(o, result);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    forEachObject(data, "list", [&](const QJsonObject &e) {
        slothjson::RRtcScheduleItem_t item;
        item.startTime = ParserHelpers::text(e, "startTime");
        item.endTime = ParserHelpers::text(e, "endTime");
        item.availableCount = integer(e, "availableCount");
        rsp.data.schedulelist.push_back(item);
    });
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRtcUpdateConferenceInfoRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    rsp.code = rsp.result.code;
    parse_json_field(o, "token", rsp.token);
    parse_json_fieldSuccess(o, "isSuccess", rsp.isSuccess, rsp.errorCode);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RRtcUpdateConferenceInfoRsp_t &rsp)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "token", rsp.token);
    parse_json_fieldSuccess(o, "isSuccess", rsp.isSuccess, rsp.errorCode);
}
