// libFuzzer target over the REST client's reply parsers: the first byte
// picks a parser, the rest is the reply text. Every parser must take any text
// without crashing or reading out of bounds.

#include "restclient/responses/ResponseParsers.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RResult_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcLiveUrl_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripGetCertCodeRsp_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace {

// Each row builds its own empty records, parses one text into them and drops them, so runs do not
// influence each other through the records. The first input byte is the row number, so new parsers
// belong at the end: a row put in the middle would shift the ones after it and change what saved
// inputs test.
const std::function<void(const std::string &)> kParsers[] = {
    [](const std::string &text) {
        slothjson::RSandripLoginRsp_t r0;
        // parse_response_json2rmessage is one overloaded name, and the type of the record passed
        // selects the parser. The declaration of r0 is therefore what sets this row apart from its
        // neighbours; changing that type silently tests another parser.
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripLoginRsp_t r0;
        // Same record type as the row above, but the V6 name leads to a different function. Where
        // both forms are listed each has its own row, so a byte reaches one or the other and never
        // both in one run.
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripModifyUserRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripResetPasswordRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripResult_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetCertCodeRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RAskForPresidiumRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripInviteOnLineRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripInviteOnLineRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RResult_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRtcClientConfigRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetClientConfigRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetCompanyConfigRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetPasswordCheckConfigRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetPasswordCheckConfigRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetSystemConfigRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetSystemConfigRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripGetVersionRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSingleValue_string_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RVideoWaterMarkInfo_t r0;
        // This overload fills two records, the data and a separate RResult_t. Both are passed
        // empty, and neither is looked at after the call.
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::PelmarkLists_t r0;
        slothjson::RResult_t r1;
        // The login record is an input to the parser, not a result, and is const to show it. It
        // keeps its default values, so these rows vary the reply text alone and do not cover
        // behaviour that depends on a filled-in login.
        const slothjson::RSandripLoginRsp_t login;
        parse_response_json2rmessage(text, r0, r1, login);
    },
    [](const std::string &text) {
        slothjson::PelmarkLists_t r0;
        slothjson::RResult_t r1;
        // Declared afresh although the row above has the same line: rows are independent closures
        // that capture nothing, so they have no common place for a shared record.
        const slothjson::RSandripLoginRsp_t login;
        parse_response_json2rmessageV6(text, r0, r1, login);
    },
    [](const std::string &text) {
        slothjson::RMeetListDetialResponse_t r0;
        slothjson::RResult_t r1;
        const slothjson::RSandripLoginRsp_t login;
        parse_response_json2rmessage(text, r0, r1, login);
    },
    [](const std::string &text) {
        slothjson::RMeetListDetialResponse_t r0;
        slothjson::RResult_t r1;
        const slothjson::RSandripLoginRsp_t login;
        parse_response_json2rmessageV6(text, r0, r1, login);
    },
    [](const std::string &text) {
        slothjson::RRtcConfPersonalInfoRsp_t r0;
        // One record is enough for this overload, unlike the meeting lists above, which also take
        // an RResult_t and a login.
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRtcConfPersonalInfoRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRtcScheduleListResponse_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRtcUpdateConferenceInfoRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRtcUpdateConferenceInfoRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripJoinMeetingRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripMeetListResponse_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RSandripMeetListResponse_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessageV6(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RSandripMeetinghasPwsRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RSandripMeetinghasPwsRsp_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RAskForPresidiumStatusRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RAudientListRsp_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RGroupList_t r0;
        slothjson::RResult_t r1;
        // Called by a name of its own, not as an overload. It takes the same two record types as
        // the next row, so the name has to tell the two group parsers apart.
        parse_allgroups_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RGroupList_t r0;
        slothjson::RResult_t r1;
        // The extra argument needs no input byte of its own: it comes from the parity of the text
        // length, with the selector byte not counted. "{}" has length 2 and gives false; the same
        // text with one blank added has length 3 and gives true. Both values can thus be reached
        // with nearly the same text, and the input format stays one byte plus text.
        parse_response_json2rmessage(text, r0, r1, (text.size() & 1) != 0);
    },
    [](const std::string &text) {
        slothjson::RMemberList_t r0;
        slothjson::RResult_t r1;
        parse_allrooms_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RMemberList_t r0;
        slothjson::RResult_t r1;
        // Same parity rule as for the groups, so one text gives both list parsers the same value
        // of the flag.
        parse_response_json2rmessage(text, r0, r1, (text.size() & 1) != 0);
    },
    [](const std::string &text) {
        slothjson::RRosterGroupMember_Response_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRosterList_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRoster_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    // Dictionaries, recordings and lives (appended: the seeds' first bytes
    // keep picking the parsers above).
    [](const std::string &text) {
        // This is row 43, and bytes 0 to 42 pick the rows before it whatever is added from here
        // on.
        slothjson::RDictionaryGetResponse_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RDictionaryGetResponse_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessageV6(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RDictionaryInfo_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRCreateRecorder_Response_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRecordPlayUrl_Response_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRecordPerminnionMember_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRecordPerminnionMember_t r0;
        parse_response_json2rmessageV6(text, r0);
    },
    [](const std::string &text) {
        slothjson::RRecords_Response_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRecords_Response_t r0;
        slothjson::RResult_t r1;
        parse_response_json2rmessageV6(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRecords_Response_t r0;
        slothjson::RResult_t r1;
        // The records are the same types as in the RRecords_Response_t rows above, so the compiler
        // would accept either name here. Only the function name sends the text to the
        // shared-records parser.
        parse_shared_records_json2rmessage(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRecords_Response_t r0;
        slothjson::RResult_t r1;
        parse_shared_records_json2rmessageV6(text, r0, r1);
    },
    [](const std::string &text) {
        slothjson::RRtcLiveUrl_t r0;
        parse_response_json2rmessage(text, r0);
    },
    [](const std::string &text) {
        // The last row, number 55, feeds two small helpers instead of a record parser. Starting at
        // zero gives the variable a defined value whatever recordIdValue does with it.
        std::int64_t value = 0;
        // Both helpers get the whole text, one after the other, and their results are dropped. An
        // input that stops the process in this first call never reaches the second.
        recordStartTimeMs(text);
        recordIdValue(text, value);
    },
};

} // namespace

// Hands the text to one parser per input and compares nothing afterwards: what the records hold is
// not judged, only that the parser comes back. No setup is needed before the first call, as the
// table is built during static initialisation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no selector byte, so data[0] could not be read and size - 1 would wrap
    // round to a huge length.
    if (size == 0)
        return 0;
    // Taken from the table itself, so an appended row is reachable without touching this function.
    // It is 56 now, and one byte can address at most 256.
    const std::size_t count = sizeof kParsers / sizeof kParsers[0];
    // The explicit length keeps zero bytes inside the text. An input of a single byte is not
    // rejected: it gives an empty text, which the chosen parser has to cope with too.
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    // Larger bytes wrap round: 60 % 56 is 4, the RSandripResult_t row. Nothing is caught, so an
    // exception that escapes a parser also ends the run as a crash.
    kParsers[data[0] % count](text);
    return 0;
}
