#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/RParticipant_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRtcLiveUrl_t.h"

#include <QDateTime>

#include <cerrno>
#include <cstdlib>

using namespace ParserHelpers;

namespace {

enum class Version { V3, V6 };

// The own-list entry, in the order the reply's keys are read.
bool readOwnEntry(const QJsonObject &e, slothjson::RRecordItem_t &r, Version)
{
    parse_json_field(e, "confId", r.confId);
    r.startTime = text(e, "startTime");
    r.endTime = text(e, "endTime");
    parse_json_field(e, "userId", r.userId);
    r.nickname = text(e, "nickname");
    r.subject = text(e, "subject");
    r.confName = text(e, "confName");
    r.broadcast = integer(e, "broadcast");
    r.watchNumber = integer(e, "watchNumber");
    r.participants = integer(e, "participants");
    r.participantsBreviary = text(e, "participantsBreviary");
    r.timespan = integer(e, "timespan");
    r.fileAmount = integer(e, "fileAmount");
    r.fileSize = integer(e, "fileSize");
    r.edit = integer(e, "edit");
    r.likesTimes = integer(e, "likesTimes");
    r.convertStatus = integer(e, "convertStatus");
    r.taskId = text(e, "taskId");
    r.userCount = integer(e, "userCount");
    r.reportIdString = text(e, "reportIdString");
    r.recordIdString = text(e, "recordIdString");
    r.chairman = text(e, "chairName");
    // The numeric ids of the reply lose digits beyond 2^53; the text forms
    // are the ones that count.
    if (!recordIdValue(r.reportIdString, r.reportId) ||
        !recordIdValue(r.recordIdString, r.recordId))
        return false;
    r.updateTime = integer(e, "updateTime");
    r.startTimeNum = recordStartTimeMs(r.startTime);
    return true;
}

bool readSharedEntry(const QJsonObject &e, slothjson::RRecordItem_t &r, Version version)
{
    r.recordIdString = text(e, "recordId");
    r.startTime = text(e, "startTime");
    r.endTime = text(e, "endTime");
    r.nickname = text(e, "nickname");
    r.subject = text(e, "subject");
    r.confName = text(e, "confName");
    r.chairman = text(e, "chairName");
    if (!recordIdValue(r.recordIdString, r.recordId))
        return false;
    if (version == Version::V6)
        r.updateTime = integer(e, "updateTime");
    r.startTimeNum = recordStartTimeMs(r.startTime);
    return true;
}

template <typename ReadEntry>
bool readEntries(const QJsonObject &data, slothjson::RRecords_Response_t &rsp, Version version,
                 ReadEntry &&readEntry)
{
    // No list is an empty page; a list of another kind is an answer that
    // does not read, never an empty page that would replace a good one.
    if (!data.contains(QStringLiteral("list")))
        return true;
    QJsonArray list;
    if (!parse_json_field(data, "list", list))
        return false;
    for (const QJsonValue &value : list) {
        slothjson::RRecordItem_t entry;
        if (!readEntry(value.toObject(), entry, version))
            return false;
        rsp.data.list.push_back(entry);
    }
    return true;
}

bool readOwnList(const std::string &text, slothjson::RRecords_Response_t &rsp,
                 slothjson::RResult_t &status, Version version)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "dateTime", rsp.dateTime);
    parse_json_field(o, "code", rsp.result.code);
    ParserHelpers::status(o, status);
    QJsonObject data;
    if (!o.contains(QStringLiteral("data")))
        return true;
    if (!parse_json_field(o, "data", data))
        return false;
    rsp.data.total = integer(data, "total");
    rsp.data.pageSize = integer(data, "pageSize");
    rsp.data.totalPage = integer(data, "totalPage");
    rsp.data.pageCurrent = integer(data, version == Version::V6 ? "currentPage" : "pageCurrent");
    return readEntries(data, rsp, version, readOwnEntry);
}

bool readSharedList(const std::string &text, slothjson::RRecords_Response_t &rsp,
                    slothjson::RResult_t &status, Version version)
{
    const QJsonObject o = reply(text);
    if (version == Version::V3)
        parse_json_field(o, "code", rsp.result.code);
    ParserHelpers::status(o, status);
    QJsonObject data;
    if (!o.contains(QStringLiteral("data")))
        return true;
    if (!parse_json_field(o, "data", data))
        return false;
    rsp.data.total = integer(data, "total");
    rsp.data.pageSize = integer(data, "pageSize");
    rsp.data.pageCurrent = integer(data, "currentPage");
    return readEntries(data, rsp, version, readSharedEntry);
}

void readPermission(const std::string &text, slothjson::RRecordPerminnionMember_t &rsp,
                    Version version)
{
    const QJsonObject o = reply(text);
    if (version == Version::V3)
        parse_json_field(o, "code", rsp.result.code);
    parse_json_fieldSuccess(o, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
    // A V3 answer that leaves the verdict out is judged by its code.
    if (version == Version::V3 && !o.contains(QStringLiteral("isSuccess")))
        rsp.result.isSuccess = rsp.result.code == "200";
    const QJsonObject data = object(o, "data");
    const bool v6 = version == Version::V6;
    forEachObject(data, v6 ? "users" : "user", [&](const QJsonObject &e) {
        slothjson::RParticipant_t user;
        user.id = integer(e, v6 ? "id" : "userId");
        user.nickName = ParserHelpers::text(e, v6 ? "name" : "userName");
        rsp.member.participants.push_back(user);
    });
}

} // namespace

bool recordIdValue(const std::string &text, std::int64_t &value)
{
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE)
        return false;
    value = v;
    return true;
}

std::int64_t recordStartTimeMs(const std::string &startTime)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(startTime),
                                              QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRCreateRecorder_Response_t &rsp,
                                  slothjson::RResult_t &status)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    ParserHelpers::status(o, status);
    QJsonObject data;
    if (!parse_json_field(o, "data", data))
        return;
    rsp.data.errorCode = integer(data, "errorCode");
    rsp.data.isSuccess = boolean(data, "isSuccess");
    rsp.data.recordId = ParserHelpers::text(data, "recordId");
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRecordPlayUrl_Response_t &rsp,
                                  slothjson::RResult_t &status)
{
    const QJsonObject o = reply(text);
    parse_json_field(o, "code", rsp.result.code);
    ParserHelpers::status(o, status);
    rsp.signId = ParserHelpers::text(object(o, "data"), "signId");
}

void parse_response_json2rmessage(const std::string &text,
                                  slothjson::RRecordPerminnionMember_t &rsp)
{
    readPermission(text, rsp, Version::V3);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RRecordPerminnionMember_t &rsp)
{
    readPermission(text, rsp, Version::V6);
}

bool parse_response_json2rmessage(const std::string &text, slothjson::RRecords_Response_t &rsp,
                                  slothjson::RResult_t &status)
{
    return readOwnList(text, rsp, status, Version::V3);
}

bool parse_response_json2rmessageV6(const std::string &text, slothjson::RRecords_Response_t &rsp,
                                    slothjson::RResult_t &status)
{
    return readOwnList(text, rsp, status, Version::V6);
}

bool parse_shared_records_json2rmessage(const std::string &text,
                                        slothjson::RRecords_Response_t &rsp,
                                        slothjson::RResult_t &status)
{
    return readSharedList(text, rsp, status, Version::V3);
}

bool parse_shared_records_json2rmessageV6(const std::string &text,
                                          slothjson::RRecords_Response_t &rsp,
                                          slothjson::RResult_t &status)
{
    return readSharedList(text, rsp, status, Version::V6);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RRtcLiveUrl_t &rsp)
{
    rsp.streamAddr = ParserHelpers::text(object(reply(text), "data"), "streamAddr");
}
