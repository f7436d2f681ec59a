// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "programs/main/bridge/RDavevoBusiness.h"

#include "messages/RInviteMembers_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"

#include <QString>
#include <QStringList>

#include <atomic>

namespace {
// The application state while there is no business cache to keep it: one
// per process, like the cache, so a manager that replaces another keeps it.
std::atomic<int> g_appState{0};
} // namespace

RDavevoBusiness::RDavevoBusiness(Zq::RRtc::RRtcBusinessConfig config, RDaveVOClient *client,
                                 QObject *parent)
    : QObject(parent)
    , RRtcBusiness(config)
    , m_config(config)
    , m_client(client)
{}

RDavevoBusiness::~RDavevoBusiness() = default;

std::string RDavevoBusiness::sign()
{
    return "RDavevoBusiness";
}

slothjson::RMessageResponse_t RDavevoBusiness::getAppState(const slothjson::RMessage_t &request)
{
    slothjson::RMessageResponse_t response =
        Zq::RMessage::RMessageTool::make_code_response(request, 100, request.data);
    int state = 0;
    if (m_client && m_client->isMeetingRunning())
        state = 3;
    else if (Zq::RRtc::RRazUvodaCache *c = m_config.cache())
        state = c->getAppState();
    else
        state = g_appState.load();
    slothjson::RSingleValue_int_t value;
    value.value = state;
    response.data.clear();
    slothjson::dump_to_string(value, response.data);
    return response;
}

slothjson::RMessageResponse_t RDavevoBusiness::setAppState(const slothjson::RMessage_t &request)
{
    slothjson::RSingleValue_int_t value;
    // A value that does not decode sets nothing: "paramerror", not success.
    if (!slothjson::load_from_string(request.data, value))
        return Zq::RMessage::RMessageTool::make_code_response(request, 104, request.data);
    if (Zq::RRtc::RRazUvodaCache *c = m_config.cache())
        c->updateAppState(value.value);
    else
        g_appState.store(value.value);
    return Zq::RMessage::RMessageTool::make_code_response(request, 100, request.data);
}

void RDavevoBusiness::inviteTerminals(const slothjson::RMessage_t *request)
{
    if (!request)
        return;
    slothjson::RInviteMembers_t invite;
    if (!slothjson::load_from_string(request->data, invite))
        return;
    const std::vector<slothjson::RParticipant_t> participants(
        invite.memberlist_t.rparticipants_t.participants.begin(),
        invite.memberlist_t.rparticipants_t.participants.end());
    std::vector<int> types;
    for (const QString &piece :
         QString::fromStdString(invite.invite_type).split(',', Qt::SkipEmptyParts))
        types.push_back(piece.toInt(nullptr, 10));
    const int parorter = invite.memberlist_t.invitationuioption_t.parorter;
    const int mode = parorter == 1 ? 2 : parorter == 2 ? 1 : 0;
    if (m_client)
        m_client->invite(participants, mode, types);
}
