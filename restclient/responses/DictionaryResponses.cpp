#include "restclient/responses/ResponseParsers.h"

#include "restclient/responses/ParserHelpers.h"

#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"

#include <QDebug>

using namespace ParserHelpers;

namespace {

template <typename Option>
void readOptions(const QJsonObject &data, const char *key, std::vector<Option> &out)
{
    forEachObject(data, key, [&](const QJsonObject &e) {
        Option option;
        option.label = text(e, "label");
        option.value = text(e, "value");
        option.status = text(e, "status");
        out.push_back(option);
    });
}

void readDictionaryLists(const QJsonObject &o, slothjson::RDictionaryGetResponse_t &rsp)
{
    const QJsonObject data = object(o, "data");
    readOptions(data, "confRepeat", rsp.confRepeat);
    readOptions(data, "confAsr", rsp.confAsr);
}

} // namespace

void parse_response_json2rmessage(const std::string &text, slothjson::RDictionaryGetResponse_t &rsp,
                                  slothjson::RResult_t &status)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccess(o, "isSuccess", status.isok, status.error.cur_error);
    readDictionaryLists(o, rsp);
}

void parse_response_json2rmessageV6(const std::string &text,
                                    slothjson::RDictionaryGetResponse_t &rsp,
                                    slothjson::RResult_t &status)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccessCode(o, "isSuccess", status.isok, status.error.cur_error,
                                rsp.result.code);
    readDictionaryLists(o, rsp);
}

void parse_response_json2rmessage(const std::string &text, slothjson::RDictionaryInfo_t &rsp,
                                  slothjson::RResult_t &status)
{
    const QJsonObject o = reply(text);
    parse_json_fieldSuccess(o, "isSuccess", status.isok, status.error.cur_error);
    QJsonArray entries;
    if (!parse_json_field(o, "data", entries))
        return;
    for (const QJsonValue &value : entries) {
        const QJsonObject e = value.toObject();
        slothjson::RDictionaryItem_t item;
        item.syncName = ParserHelpers::text(e, "syncName");
        item.isDefault = integer(e, "isDefault");
        item.sourceType = integer(e, "sourceType");
        item.compId = integer(e, "compId");
        item.id = integer(e, "id");
        item.dataStatus = integer(e, "dataStatus");
        item.isDisplay = integer(e, "isDisplay");
        rsp.dictionaryinfo.push_back(item);
        qDebug().noquote() << "dictionaryInfo_t.syncName::"
                           << QString::fromStdString(item.syncName);
    }
}
