// libFuzzer target over the main program's bridge as the plug-ins and the
// business reach it: a plug-in's request (sendMessage), its notice
// (notifyMessage), or a push of the business or the meeting client
// (recv_video_msg, which goes through the push filter on the GUI thread),
// with a stand-in business attached and the bridge's own managers of the
// close state, the application state and the settings registered. The
// meeting client behind the managers has no program, so nothing starts.
// The fourth way in is the meeting program's request for the invitation
// widget (RDaveVOClientTransform::showInviteWgtCallback, called from a
// thread of the meeting client's own) over the application business's
// address-book state: a request that reads is handed on unchanged to the
// invitation window exactly when the address book is complete, and a tip
// says why at the request's point otherwise; one that does not read changes
// nothing.
//
// Input: one byte that picks the way in (its value modulo 4), then the
// message text; for the fourth, first a byte of the address-book state
// (bit 0 a failed load, bit 1 a database there, twice the value divided by
// 4 the percent, at most 100).
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRazUvoda.h"
#include "fuzz/support/FuzzScratch.h"
#include "messages/RInviteWidgetReq_t.h"
#include "messages/RMessage_t.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "programs/main/bridge/RDavevoBusiness.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers every request with a reply of its own, as the business does.
class StandInBusiness : public RAppBusinessFacade
{
public:
    std::string handleRMessage(const std::string &request) override
    {
        return request.size() % 2 ? request : std::string();
    }
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
};

// A command-line join, so that the push filter reads the join result.
class JoinState : public RAppJoinStateSource
{
public:
    bool isCmdJoinMeeting() const override { return true; }
    bool isLinkJoinMeeting() const override { return false; }
};

struct Bridge
{
    QTemporaryDir dir{QString::fromStdString(fuzzsupport::scratchDir()) +
                      QStringLiteral("/XXXXXX")};
    StandInBusiness business;
    JoinState join;
    RAppProcess process;
    RAppConfigMgrBusiness config{Zq::RRtc::RRtcBusinessConfig(), dir.filePath("davevo.ini")};
    RAppSettingMgrBusiness setting{Zq::RRtc::RRtcBusinessConfig()};
    RDavevoBusiness davevo{Zq::RRtc::RRtcBusinessConfig(), RDaveVOClient::getInstance()};

    Bridge()
    {
        RDaveVOClient::getInstance()->setProgramPath(
            dir.filePath("no-meeting-program").toStdString());
        process.setRazuvodaInterface(&business);
        process.setJoinStateSource(&join);
        process.addBusiness(&config);
        process.addBusiness(&setting);
        process.addBusiness(&davevo);
    }
};

Bridge *bridge = nullptr;

// The shell's transform of the meeting client's reports, over the
// application business's master control, its pushes to a bare bridge.
struct Invitation
{
    Invitation()
    {
        facade = Zq::RAppBusiness::RRazUvoda::createInterface();
        if (!facade)
            std::abort();
        transform.setClientCallBack(&process);
        transform.setMasterControl(facade->masterControl());
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) { posts.push_back(text); });
    }
    Zq::RAppBusiness::RRazuvodaInterface *facade = nullptr;
    RAppProcess process;
    RDaveVOClientTransform transform;
    QObject context;
    std::vector<std::string> posts;
};

Invitation *invitation = nullptr;

void invite(unsigned char stateByte, const std::string &request)
{
    Invitation &in = *invitation;
    Zq::RAppBusiness::RRtcRosterLoadState *state = in.facade->masterControl()->rosterLoadState();
    const bool failedLoad = stateByte & 1;
    const bool database = stateByte & 2;
    const int percent = std::min(stateByte / 4 * 2, 100);
    state->setIsRosterLoadError(failedLoad);
    state->setIsRosterDataBaseExist(database);
    state->setRosterLoadPercent(percent);
    in.posts.clear();
    RTipDialog *tip = in.transform.tipDialog();
    const QString tipBefore = tip ? tip->tipMessage() : QString();
    const bool shownBefore = tip && tip->isVisible();
    std::thread client([&] { in.transform.showInviteWgtCallback(request); });
    client.join();
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    slothjson::RInviteWidgetReq_t widget;
    tip = in.transform.tipDialog();
    if (!slothjson::load_from_string(request, widget)) {
        if (!in.posts.empty() || (tip ? tip->tipMessage() : QString()) != tipBefore ||
            (tip && tip->isVisible()) != shownBefore)
            std::abort();
        return;
    }
    if (!failedLoad && database && percent >= 100) {
        // A text is read up to its first NUL: what follows is no part of
        // the request, and may or may not travel with it.
        slothjson::RMessage_t msg;
        if (in.posts.size() != 1 || !slothjson::load_from_string(in.posts.front(), msg) ||
            msg.header.endpoint != "conferences:schedulemeeting:addressbook:show" ||
            (msg.data != request && msg.data != request.substr(0, request.find('\0'))))
            std::abort();
        return;
    }
    const auto &at = widget.invitationuioption_t.rpoint;
    if (!in.posts.empty() || !tip || !tip->isVisible() || tip->pos() != QPoint(at.x, at.y))
        std::abort();
    // The next input starts without a tip on show.
    tip->hide();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    bridge = new Bridge();
    invitation = new Invitation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 3:
        if (!text.empty())
            invite(static_cast<unsigned char>(text[0]), text.substr(1));
        break;
    case 0:
        bridge->process.sendMessage(text);
        break;
    case 1:
        bridge->process.notifyMessage(&text);
        break;
    case 2:
        bridge->process.recv_video_msg(text);
        break;
    }
    // The pushes queued to the GUI thread are filtered and delivered now.
    QCoreApplication::sendPostedEvents();
    return 0;
}
