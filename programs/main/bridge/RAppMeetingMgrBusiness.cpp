// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "programs/main/bridge/RAppMeetingMgrBusiness.h"

#include "messages/RConfHasPwdReq_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RConfInviteInfoReq_t.h"
#include "messages/RExclusiveConfId_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RNickNameState_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStartMeetingParam_t.h"
#include "messages/RWindowGeometry_t.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>

namespace RTopic = Zq::RRtc::RTopic;

namespace {

// Reads a decimal number from one part of a level line. Text that is no unsigned number counts as
// 0: "1920" gives 1920, while "abc" and "-1" give 0.
quint32 word(const QString &text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

RAppMeetingMgrBusiness::RAppMeetingMgrBusiness(Zq::RRtc::RRtcBusinessConfig config,
                                               RDaveVOClient *client, RAppProcess *bridge,
                                               const QString &iniFile)
    : QObject(nullptr)
    , RRtcBusiness(config)
    , m_client(client)
    , m_config(config)
    , m_bridge(bridge)
    , m_iniFile(iniFile.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                                        "config/davevo.ini"
                                  : iniFile)
{
    {
        // The relay is shared with callbacks that run on the meeting client's worker, so its
        // pointer is written under the lock even here.
        Zq::RMutexLocker lock(m_relay->lock);
        m_relay->manager = this;
    }
    // The levels are read once, here; videoEncodeLevel reads the configured size and rate afresh
    // on each call and compares them with this list.
    loadVideoEncodeLevels();
}

RAppMeetingMgrBusiness::~RAppMeetingMgrBusiness()
{
    // Waits for an answer being queued; later ones find no manager.
    Zq::RMutexLocker lock(m_relay->lock);
    // Pending callbacks hold their own shared_ptr to the relay, so it may outlive this object; the
    // null pointer is what tells them that the manager is gone.
    m_relay->manager = nullptr;
}

std::string RAppMeetingMgrBusiness::sign()
{
    return "RAppMeetingMgrBusiness";
}

void RAppMeetingMgrBusiness::loadVideoEncodeLevels()
{
    Wendrill::RIniSettings settings(m_iniFile);
    settings.setIniCodec("UTF-8");
    settings.beginGroup("videoencodelevel");
    m_levels.clear();
    for (const QString &key : settings.childKeys()) {
        // The split is at each single space and keeps empty parts, so a line needs exactly six
        // parts. "a 960 540 24 1 2" gives the name "a" and 960x540 at rate 24; a doubled space or
        // a name with a space in it makes seven parts, and the line is skipped.
        const QStringList parts = settings.value(key).toString().split(' ');
        if (parts.size() != 6)
            continue;
        EncodeLevel level;
        level.name = parts[0];
        level.width = word(parts[1]);
        level.height = word(parts[2]);
        level.frameRate = word(parts[3]);
        level.fifth = word(parts[4]);
        level.sixth = word(parts[5]);
        m_levels.append(level);
    }
}

// Turns the configured size into 0, 1 or 2, but only when a loaded level has the same width,
// height and rate. With 1280x720 at 24 configured and a level "a 1280 720 24 1 2", the answer is
// 1; with the rate set to 30 and no level for it, the answer falls back to 0. A listed size other
// than the three below also ends at 0.
int RAppMeetingMgrBusiness::videoEncodeLevel() const
{
    Wendrill::RIniSettings settings(m_iniFile);
    settings.setIniCodec("UTF-8");
    const int width = settings.value("/video/FrameRate_w", "960").toInt();
    const int height = settings.value("/video/FrameRate_h", "540").toInt();
    const int rate = settings.value("/video/FrameRate", "24").toInt();
    for (const EncodeLevel &level : m_levels) {
        if (int(level.width) != width || int(level.height) != height ||
            int(level.frameRate) != rate)
            continue;
        if (width == 960 && height == 540)
            return 0;
        if (width == 1280 && height == 720)
            return 1;
        if (width == 1920 && height == 1080)
            return 2;
    }
    return 0;
}

// joinMeeting and startMeeting call this first, so the client has the ini file's current value
// before it is asked to enter a meeting. The ini is read on each call; 60000 applies when the key
// is absent.
void RAppMeetingMgrBusiness::pushPollDuration()
{
    Wendrill::RIniSettings settings(m_iniFile);
    settings.setIniCodec("UTF-8");
    const int duration = settings.value("/videooptions/pollduration", 60000).toInt();
    if (m_client)
        m_client->setRoomPollDurationTime(duration);
}

// Wraps data in a fresh envelope for the given endpoint. The header is built here and not copied
// from the request, so a caller needs only the topic the page listens on.
slothjson::RMessage_t RAppMeetingMgrBusiness::reply(const char *endpoint,
                                                    const std::string &data) const
{
    return Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", endpoint, "meetingplugin", "app",
                                                    Zq::RMessage::eMessageSchemaPlain, 1),
        data);
}

// Fills a room configuration from the page's request, with the login answer supplying what the
// page left empty. Without the cache nothing is changed or joined; without the client the start
// mark is still cleared before the return.
void RAppMeetingMgrBusiness::joinMeeting(const slothjson::RMessage_t &request)
{
    pushPollDuration();
    slothjson::RJoinMeetingInfo_t join;
    slothjson::load_from_string(request.data, join);
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return;
    // A join is no start: a start that was never answered (its answer came
    // after a logout, say) must not make this meeting the user's own.
    c->updateStartMeeting(false);
    // One copy of the login answer serves both fallbacks below, so nickname and company come from
    // the same login.
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    rtraceLog(2, "RAppMeetingMgrBusiness::joinMeeting start");
    if (!m_client)
        return;
    RoomConfiguration room;
    room.meetPwd = join.pwd;
    room.nickName = join.nickname.empty() ? login.nickname : join.nickname;
    room.companyId = join.companyId.empty() ? login.companyid : join.companyId;
    room.openVideo = join.bstartvideo;
    // The page says whether audio starts, the client wants to know whether it is muted, hence the
    // negation: bstartaudio true gives muteAudio false.
    room.muteAudio = !join.bstartaudio;
    room.reserved3 = join.bdisconaudio;
    // Any value other than 0 sets the flag; the number itself is not passed on.
    room.reserved5 = join.speicalType != 0;
    room.reservedValue = videoEncodeLevel();
    std::string roomId = join.conferenceId;
    // A request without a meeting number joins the one the client currently reports.
    if (roomId.empty()) {
        roomId = m_client->getConferenceID();
        rtraceLog(2, "RAppMeetingMgrBusiness::joinMeeting:conferenceId:{0}", roomId);
    }
    m_client->joinMeeting(roomId, room);
}

// Works as joinMeeting does, except that the company always comes from the login, and that the
// number and the start mark depend on whether a meeting is already running.
void RAppMeetingMgrBusiness::startMeeting(const slothjson::RMessage_t &request)
{
    pushPollDuration();
    slothjson::RStartMeetingParam_t start;
    slothjson::load_from_string(request.data, start);
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c || !m_client)
        return;
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    RoomConfiguration room;
    room.meetPwd = start.pwd;
    room.nickName = start.nickname.empty() ? login.nickname : start.nickname;
    room.companyId = login.companyid;
    room.openVideo = start.bstartvideo;
    room.muteAudio = !start.bstartaudio;
    room.reserved3 = start.bdisconaudio;
    room.reservedValue = videoEncodeLevel();
    // No number: the user's own (personal) meeting, as the login gave it;
    // while a meeting runs, the page's "return meeting" asks for that one,
    // which the client brings to the front.
    std::string number = start.conferenceId.empty() ? login.exclusiveConf : start.conferenceId;
    // A running meeting wins over whatever the page asked for. If the page sends "123" while "456"
    // runs, the number becomes "456" and the mark is false; with nothing running, "123" is kept
    // and the mark is true. If neither page nor login has a number, the mark is false too.
    const bool returning = m_client->isMeetingRunning();
    if (returning)
        number = m_client->getConferenceID();
    // The meeting-client callback reads the mark on the join's answer: the
    // room of a meeting this user started becomes the user's own conference
    // when the login gave none. Only a start that goes to the meeting
    // program is marked: the return to the running meeting is answered by
    // nothing, and its mark would stay for the next meeting joined.
    c->updateStartMeeting(!returning && !number.empty());
    // Comes after the mark is set, since the callback that handles the answer reads it.
    m_client->startMeeting(number, room);
}

// Gives no answer of its own; RAppProcess::dispatch goes on to push the request to the plug-ins
// afterwards.
void RAppMeetingMgrBusiness::leaveCallIn()
{
    if (m_client)
        m_client->leaveMeeting();
}

slothjson::RMessage_t RAppMeetingMgrBusiness::getMeetingState()
{
    // The payload is the bare text "true" or "false", not an object; without a client it is
    // "true".
    const bool state = m_client ? m_client->getMeetingState() : true;
    return reply(RTopic::kMeetingState, state ? "true" : "false");
}

// Answers with the user's own number from the login, not that of a running meeting. On nullopt
// RAppProcess::dispatch pushes an error reply instead, so the waiting page still hears something.
std::optional<slothjson::RMessage_t> RAppMeetingMgrBusiness::getConferenceId()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::nullopt;
    slothjson::RExclusiveConfId_t id;
    id.conferenceid = c->selectRestfulLoginRsp().exclusiveConf;
    std::string data;
    slothjson::dump_to_string(id, data);
    return reply(RTopic::kMeetingGetconferenceid, data);
}

// The result tells RAppProcess::dispatch who answers: on true it returns at once and leaves the
// push to the callback below, on false it pushes an error reply itself.
bool RAppMeetingMgrBusiness::askHasPassword(const slothjson::RMessage_t &request,
                                            RAppProcess *bridge)
{
    slothjson::RConfHasPwdReq_t ask;
    slothjson::load_from_string(request.data, ask);
    if (ask.conferenceId.empty() || !m_client || !bridge)
        return false;
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    const std::string token = c ? c->selectRestfulLoginRsp().token : std::string();
    // Built now, on the calling thread, because the callback must not use this object: it may be
    // gone by the time the service answers. Only the data is left to fill in.
    const slothjson::RMessage_t answerShape = reply(RTopic::kMeetingGethaspwd, std::string());
    // The REST exchange may take minutes: the GUI thread only asks, and the
    // answer comes back from the meeting client's worker.
    const QPointer<RAppProcess> to(bridge);
    return m_client->askHasPwd(
        token, ask.conferenceId,
        [relay = m_relay, answerShape, to](bool hasPwd, const RResult &outcome) {
            // From here on the code may run on the client's worker thread, so it works with its
            // captured copies and locals until the relay is locked.
            slothjson::RConfHasPwdRsp_t answer;
            answer.hasPwd = hasPwd;
            // The service's refusal (no such meeting, no login) goes to the page as
            // it came, never as a meeting without a password.
            answer.code = outcome.bSuccess ? "200" : std::to_string(outcome.iErrorCode);
            if (!outcome.bSuccess)
                answer.des = outcome.strErrorReason;
            // The captured envelope is const inside the lambda, so the answer is written into a
            // copy.
            slothjson::RMessage_t pushed = answerShape;
            slothjson::dump_to_string(answer, pushed.data);
            std::string text;
            slothjson::dump_to_string(pushed, text);
            // Held across the check and the queuing, so the destructor cannot clear the manager
            // between the two. The queued call returns without waiting for the GUI thread, which
            // keeps the lock short.
            Zq::RMutexLocker lock(relay->lock);
            if (relay->manager)
                QMetaObject::invokeMethod(
                    relay->manager,
                    [to, text] {
                        // Runs later on the manager's thread; the bridge may have been deleted
                        // since the question was asked, and the QPointer is then null.
                        if (to)
                            to->push(text);
                    },
                    Qt::QueuedConnection);
        });
}

// Joins two cached answers: the meeting's data comes from the last join answer, and the login is
// needed just for comparing companies.
std::optional<slothjson::RMessage_t> RAppMeetingMgrBusiness::getMeetingInfo()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::nullopt;
    const slothjson::RSandripJoinMeetingRsp_t joined = c->selectRestfulJoinMeetingRsp();
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    slothjson::RMeetingPageConfSummary_t info;
    info.confid = joined.subject;
    info.confname = joined.conferenceName;
    info.companyid = joined.companyid;
    // True when the meeting's company is the user's own: "77" against "77" gives true, "77"
    // against "80" false.
    info.ispeer = joined.companyid == login.companyid;
    std::string data;
    slothjson::dump_to_string(info, data);
    return reply(RTopic::kMeetingMeetinginfo, data);
}

// Fills the invitation template of the client configuration. "{invitePerson} of {companyID}" with
// nickname "Ann" and company "77" becomes "Ann of 77". Each placeholder is replaced wherever it
// occurs. The nickname goes in last, so a "{companyID}" inside it stays as typed.
std::string RAppMeetingMgrBusiness::getInviteShareText()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    QString text = QString::fromStdString(c->selectClientConfigRsp_t().confInviteTemplate);
    text.replace("{companyID}", QString::fromStdString(login.companyid));
    text.replace("{invitePerson}", QString::fromStdString(login.nickname));
    return text.toStdString();
}

// Takes the invitation from the local template if there is one, and otherwise asks the business.
// An empty result means that neither gave a text; RAppProcess::dispatch still pushes it, as an
// answer with empty data.
std::string RAppMeetingMgrBusiness::getInviteInfo(const slothjson::RMessage_t &request)
{
    slothjson::RConfInviteInfoReq_t invite;
    slothjson::load_from_string(request.data, invite);
    // A configured template settles the matter without a request, and the page's own fields then
    // play no part.
    const std::string shared = getInviteShareText();
    if (!shared.empty())
        return shared;
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    RAppBusinessFacade *face = m_bridge ? m_bridge->razuvodaInterface() : nullptr;
    if (!c || !face)
        return std::string();
    // The four identity fields are overwritten from the cached login, whatever the page sent in
    // them; its other fields travel on unchanged.
    invite.addId = c->selectRestfulLoginReq().appid;
    // The login's own secret key, not the service id.
    invite.secretKey = c->selectRestfulLoginReq().secretkey;
    invite.token = c->selectRestfulLoginRsp().token;
    invite.companyID = c->selectRestfulLoginRsp().companyid;
    std::string data;
    slothjson::dump_to_string(invite, data);
    std::string text;
    slothjson::dump_to_string(Zq::RMessage::RMessageTool::make_msg(
                                  Zq::RMessage::RMessageTool::make_msg_header(
                                      "conference", RTopic::kRestfulsMeetinginviteinfo, "razuvoda",
                                      "client", Zq::RMessage::eMessageSchemaPlain, 1),
                                  data),
                              text);
    // handleRMessage is synchronous, so the caller's thread waits here for the business. The
    // decode has to come first in the condition, as it fills the data compared after it.
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(face->handleRMessage(text), response) ||
        response.data == "rinvaliddata")
        return std::string(); // never the placeholder of an answer nobody gave
    return response.data;
}

// Returns the configuration as bare JSON without an envelope; RAppProcess::dispatch hands this
// text directly to the plug-in that asked.
std::string RAppMeetingMgrBusiness::getClientCompanyConfig()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    std::string text;
    slothjson::dump_to_string(c->selectClientConfigRsp_t(), text);
    return text;
}

// One request can set the font size and one of the two colours. Font size 14 with changecolor 2
// changes the size and the background, and leaves the text colour alone.
void RAppMeetingMgrBusiness::setVideoNameStyle(const slothjson::RMessage_t &request)
{
    slothjson::RNickNameState_t style;
    slothjson::load_from_string(request.data, style);
    if (!m_client)
        return;
    // A size of 0 or less means the size is to stay as it is.
    if (style.fontsize > 0)
        m_client->changeVideoFontSize(style.fontsize);
    // The text colour is always opaque, while the background takes its alpha from the request.
    // QColor expects components from 0 to 255 and is invalid outside that range. Any other
    // changecolor leaves both colours as they are.
    if (style.changecolor == 1)
        m_client->changeVideoFontColor(
            QColor(style.fontcolorr, style.fontcolorg, style.fontcolorb, 255));
    else if (style.changecolor == 2)
        m_client->changeVideoBackgroundColor(QColor(style.backgroundcolorr, style.backgroundcolorg,
                                                    style.backgroundcolorb,
                                                    style.backgroundcolora));
}

// Hands the value to the client without writing it to the ini file; the next join or start pushes
// whatever the ini holds then.
void RAppMeetingMgrBusiness::setPollDuration(const slothjson::RMessage_t &request)
{
    slothjson::RSingleValue_int_t value;
    slothjson::load_from_string(request.data, value);
    if (m_client)
        m_client->setRoomPollDurationTime(value.value);
}

// Position and size go to the client just as the page sent them, with no scaling or range check
// here.
void RAppMeetingMgrBusiness::showSettingPage(const slothjson::RMessage_t &request)
{
    slothjson::RWindowGeometry_t rect;
    slothjson::load_from_string(request.data, rect);
    if (m_client)
        m_client->showSettingPage(rect.pointx, rect.pointy, rect.width, rect.height, true);
}
