// The presidium, audience, live and recording bodies of the V2/V3 parameter
// maker.
#include "restclient/operations/ZQSandripParmMake.h"

#include "restclient/operations/BodyEncoding.h"
#include "restclient/operations/RJsonObjectText.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"

#include <QByteArray>
#include <QCryptographicHash>

using BodyEncoding::formPair;

namespace {

template <typename Option> std::string statusOrCancel(const Option &o)
{
    return formPair("appId", o.appId) + formPair("confId", o.confId) + formPair("token", o.token) +
           formPair("deviceInfo", o.deviceInfo);
}

RJsonObjectText appSecretToken(const slothjson::RRestfulRequestHead_t &head)
{
    RJsonObjectText json;
    json.add("appId", head.appId).add("secretKey", head.secretKey).add("token", head.token);
    return json;
}

} // namespace

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::AcceptToPresidium_t &req)
{
    return formPair("appId", req.appId) + formPair("terId", req.terId) +
           formPair("userIds", req.userIds) + formPair("confId", req.confid) +
           formPair("token", req.token);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RAskForPresidiumReq_t &req)
{
    const auto &o = req.askoption;
    return formPair("appId", o.appId) + formPair("confId", o.confId) +
           formPair("deviceInfo", o.deviceInfo) + formPair("token", o.token);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RAskForPresidiumStatusReq_t &req)
{
    return statusOrCancel(req.stateoption);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RCancelForPresidiumReq_t &req)
{
    return statusOrCancel(req.canceloption);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RAudientListReq_t &req)
{
    const auto &o = req.audientlistoption;
    return formPair("appId", o.appId) + formPair("confId", o.confId) +
           formPair("terId", req.terId) + formPair("token", o.token);
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSetAskForPresidiumStatusReq_t &req)
{
    const auto &o = req.refuseoption;
    return formPair("appId", o.appId) + formPair("confId", o.confId) +
           formPair("terId", req.terId) +
           formPair("askForPresidiumStatus", req.askForPresidiumStatus) +
           formPair("token", o.token);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RLivesRequest_t &req)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId) +
           formPair("protocol", "0");
}

std::string ZQSandripParmMake::liveSignId(const std::string &liveId, const std::string &livePwd)
{
    const QByteArray text = QByteArray::fromStdString(liveId + "_" + livePwd);
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toStdString();
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RSandripGetLiveUrlRsp_t &req)
{
    return formPair("token", req.token) + formPair("appId", req.appId) +
           formPair("protocol", req.protocol) + formPair("useSSL", req.useSSL) +
           formPair("confId", req.confId) + formPair("signId", liveSignId(req.liveId, req.livePwd));
}

std::string
ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                            const slothjson::RDownloadRecordRequest_t &req)
{
    return formPair("appId", req.head.appId) + formPair("secretKey", req.head.secretKey) +
           formPair("token", req.head.token) + formPair("taskId", req.taskId) +
           formPair("type", req.type);
}

std::string ZQSandripParmMake::make_path_query_fragment(const std::string &,
                                                        const slothjson::RRecordRequest_t &req,
                                                        int recordType)
{
    return formPair("token", req.head.token) + formPair("appId", req.head.appId) +
           formPair("secretKey", req.head.secretKey) + formPair("recordType", recordType) +
           formPair("currentPage", req.pageCurrent);
}

std::string
ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RMessageIntString_t &req,
                                                 const slothjson::RRestfulRequestHead_t &head)
{
    return RJsonObjectText()
        .add("appId", head.appId)
        .add("token", head.token)
        .add("secretKey", head.secretKey)
        .add("recordId", req.svalue)
        .text();
}

std::string
ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RRecordPermissionOption_t &req,
                                                 const slothjson::RRestfulRequestHead_t &head)
{
    // The service counts the two sharing types the other way round.
    std::string type = req.type;
    if (type == "1")
        type = "2";
    else if (type == "2")
        type = "1";
    return RJsonObjectText()
        .add("appId", head.appId)
        .add("token", head.token)
        .add("secretKey", head.secretKey)
        .add("recordId", req.recordId)
        .add("type", type)
        .add("userIds", req.userIds)
        .text();
}

std::string
ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RCreateRecorderRequest_t &req)
{
    return appSecretToken(req.head).addNumber("recordId", req.recordId).text();
}

std::string
ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RRecordPlayUrlRequest_t &req)
{
    return appSecretToken(req.head).add("i18n", req.i18n).add("recordId", req.recordId).text();
}

std::string ZQSandripParmMake::make_path_query_fragment_json(const slothjson::RRecordRequest_t &req)
{
    RJsonObjectText json = appSecretToken(req.head);
    json.addNumber("pageSize", req.pageSize)
        .addNumber("pageCurrent", req.pageCurrent)
        .add("i18n", req.i18n);
    if (req.dateTime >= 0)
        json.addNumber("dateTime", req.dateTime);
    return json.text();
}
