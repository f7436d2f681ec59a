// The configuration a client reads: the company's and the system's
// settings, the dictionaries, the notices a client follows in a conference
// and the address-book authority.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonArray>
#include <QJsonObject>

using rlocalservice::answer;
using rlocalservice::ok;
using rlocalservice::refusal;
using Zq::Http::HttpResponse;

namespace {

// Builds the settings answers, mostly from constants, with some values taken from the seed's
// company and dictionary objects. The company's settings are put together anew for each request
// out of small "display" and "default" objects, while the system query branches on its "type".
// followNotices is the one handler here that changes state: it edits the caption followers of a
// meeting while holding m_lock. The others only read the seed and take no lock.
QJsonObject switchSetting(int deflt = 0, int display = 1)
{
    return QJsonObject{{"display", display}, {"default", deflt}};
}

// For settings that can be shown or hidden but carry no default value.
QJsonObject displaySetting(int display = 1)
{
    return QJsonObject{{"display", display}};
}

QJsonObject companyConfig(const RServiceSeed &seed)
{
    // One object serves starting, joining and the exclusive start, so a change here reaches all
    // three; createMeeting carries its own copy of the two keys.
    const QJsonObject meetingSwitches{{"micAutoEnable", switchSetting()},
                                      {"camaraAutoEnable", switchSetting()}};
    QJsonObject create;
    // Each key gets display 1 and default 0, that is, shown and off. The keys are the names sent
    // to the client, so their spelling must stay as it is.
    for (const char *key : {"permanentEnable", "confRate", "confType", "maxTerm", "maxAudientNum",
                            "micAutoEnable", "camaraAutoEnable", "autoRec", "videoSize",
                            "encryptAlg", "startType", "useEdgeServer", "watermarkEnable"})
        create.insert(key, switchSetting());
    for (const char *key : {"thirdConfId", "confPwd", "rooms", "participates", "sendMsg"})
        create.insert(key, displaySetting());
    // Built by hand because its default is text, while switchSetting takes only an integer.
    create.insert("confAsr", QJsonObject{{"display", 0}, {"default", "cn"}});
    QJsonObject security;
    for (const char *key : {"account", "phone", "email", "duty"})
        security.insert(key, displaySetting());
    // Seed values are read with toString, which does not convert: one that is missing or not a
    // string gives an empty text, or "0" for confDetailDisplayEnable. A seed with the number 1
    // there therefore still yields "0"; it has to be the string "1".
    QJsonObject config{
        {"namePlatUrl", seed.company.value("namePlatUrl").toString()},
        {"isShowWatermarkSpan", "0"},
        {"isShowTranscription", "0"},
        {"configNoGroupDisplay", "0"},
        {"sysConfigConferenceInviteTemplate", ""},
        {"sysConfigConferenceDetailHideEnable", "1"},
        {"sysConfigPushOtherEnable", "0"},
        {"configConcurrencyCheckEnable", "0"},
        {"sysConfigVoteFlag", "0"},
        {"configAuthCapbility", QJsonObject{{"confAmount", "10"}}},
        // The company's invitation template and whether the
        // meeting's details are shown by it.
        {"confInviteTemplate", seed.company.value("confInviteTemplate").toString()},
        {"confDetailDisplayEnable", seed.company.value("confDetailDisplayEnable").toString("0")},
        {"beforeMeetingSettings", QJsonObject{{"startMeeting", meetingSwitches},
                                              {"joinMeeting", meetingSwitches},
                                              {"createMeeting", create}}},
        {"contactsSettings", QJsonObject{{"security", security}}},
        {"startExclusiveSettings", meetingSwitches}};
    // The company's in-meeting settings (the recording tip, the
    // transcription) as the seed gives them.
    if (seed.company.contains("inMeetingSettings"))
        config.insert("inMeetingSettings", seed.company.value("inMeetingSettings"));
    // When the seed has no inMeetingSettings the key is absent from the result, not sent empty.
    return config;
}

} // namespace

// The object is passed to answer without ok(), so the result code the client reads here is the
// body's own "respCode".
HttpResponse RLocalService::clientConfPath(Call &)
{
    return answer(QJsonObject{{"isForce", "0"},
                              {"codeDesc", ""},
                              {"respCode", "200"},
                              {"relativePath", ""},
                              {"url", ""}});
}

HttpResponse RLocalService::companyConfiguration(Call &)
{
    return answer(ok({{"data", companyConfig(m_seed)}}));
}

HttpResponse RLocalService::systemConfiguration(Call &c)
{
    // The match is exact; any other type, or none, gets the general settings below.
    if (c.value("type") == QLatin1String("enableDeviceGroup"))
        return answer(ok({{"data", deviceGroupSetting()}}));
    const QJsonObject rules{{"minLength", 6},     {"maxLength", 32},    {"formatCheck", "0"},
                            {"inputCheck", "0"},  {"caseSensitive", 0}, {"continuous", 0},
                            {"continuousNum", 0}, {"others", ""}};
    return answer(ok({{"data", QJsonObject{{"configAdDomainEnable", "1"},
                                           {"configPasswordCheck", rules},
                                           {"configPlatformUrls", ""},
                                           {"configVoteFlag", "0"},
                                           {"sysConfigSignEnable", "0"},
                                           {"loginType", "0"}}}}));
}

HttpResponse RLocalService::dictionary(Call &c)
{
    // The dial-out protocols a gateway offers, for the meeting's call
    // invitation, labelled in the asked language (Chinese unless "en").
    const QString g711 = c.value("i18n") == QLatin1String("en") ? QStringLiteral("G.711 A-law")
                                                                : QStringLiteral("G.711 A律");
    // Only the label follows the language. The value stays "g711" in both, so code that works with
    // the choice does not depend on i18n.
    const QJsonArray audio{QJsonObject{{"label", g711}, {"value", "g711"}, {"status", "1"}}};
    const QJsonArray video{QJsonObject{{"label", "H.264"}, {"value", "h264"}, {"status", "1"}}};
    // confRepeat and confAsr pass through as the seed holds them. A key the seed lacks is left out
    // of the answer, as QJsonObject does not store undefined values.
    return answer(ok({{"data", QJsonObject{{"confRepeat", m_seed.dictionary.value("confRepeat")},
                                           {"confAsr", m_seed.dictionary.value("confAsr")},
                                           {"audioProtocol", audio},
                                           {"videoProtocol", video}}}}));
}

// toArray gives an empty array when "info" is missing or of another kind, so "data" is an array in
// every case.
HttpResponse RLocalService::dictionaryInfo(Call &)
{
    return answer(ok({{"data", m_seed.dictionary.value("info").toArray()}}));
}

HttpResponse RLocalService::followNotices(Call &c, bool follow)
{
    // Taken before meetingLocked and held to the end, because the meeting pointer and the follower
    // set are both used after the lookup.
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *meeting = meetingLocked(c.value("confId"), QString());
    if (!meeting)
        return refusal(40004, QStringLiteral("no such meeting"));
    // Other notice types are answered with success too, but leave nothing stored.
    if (c.value("type") == QLatin1String("audioToText")) {
        // Followers are a set, so following twice and leaving once removes the user, and leaving
        // without having followed does no harm. The key is the id of the meeting found, not the
        // text sent.
        QSet<std::int64_t> &followers = m_captionFollowers[meeting->confId];
        if (follow)
            followers.insert(c.suid);
        else
            followers.remove(c.suid);
    }
    return answer(ok());
}

HttpResponse RLocalService::authority(Call &)
{
    const QJsonObject open{{"level", -1}, {"limit", -1}};
    return answer(ok({{"addrbook", QJsonObject{{"scope", 0}, {"sub", open}, {"upper", open}}}}));
}
