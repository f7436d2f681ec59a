#pragma once

#include "platform/corelib/RThreadChecker.h"
#include "platform/plugincore/VideoClientCallBack.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <atomic>
#include <string>

class RAppBusinessFacade;
class RMeetingCrashNotice;
class RDaveVoClientCallBackSimply;
class RTipDialog;

namespace Zq {
namespace RAppBusiness {
class RAppMasterControl;
} // namespace RAppBusiness
namespace RRtc {
class RRazUvodaCache;
} // namespace RRtc
} // namespace Zq

// The meeting client's callback in the main program: join, leave and
// push-channel results become bus posts to the plug-ins (through the bridge)
// and updates of the business cache.
class RDaveVOClientTransform : public QObject, public VideoClientCallBack
{
    Q_OBJECT
public:
    explicit RDaveVOClientTransform(QObject *parent = nullptr);
    ~RDaveVOClientTransform() override;

    void setRazuvodaInterface(RAppBusinessFacade *face);
    // The business cache the join results are written to (none while the
    // business has no cache to offer).
    void setCache(Zq::RRtc::RRazUvodaCache *cache);
    void setClientCallBack(RDaveVoClientCallBackSimply *bridge);
    // The application business's master control: its push dispatch takes the
    // service's pushes, and its address-book load state decides whether the
    // invitation widget may open (none: pushes are not handled, no widget).
    void setMasterControl(Zq::RAppBusiness::RAppMasterControl *master);

    void conferenceLeftCallback(std::int32_t a, std::int32_t b, QString text) override;
    void joinMeetingCallback(RResult result, RRoomInfo *room) override;
    void leaveMeetingCallback(RResult result) override;
    void endMeetingCallback(RResult result) override;
    void showInviteWgtCallback(std::string request) override;
    bool pushServerRecvMsgCallback(const std::string &message) override;
    void pushServerIsConnectedCallback(bool connected) override;
    void cancelAppQuitConferenceCallback() override;
    void ipcNotStartCallback(int code) override;
    // The meeting vanished (its program crashed or ended by itself): the
    // user is told and offered to join again (RMeetingCrashNotice).
    void meetingEndedUnexpectedlyCallback(const std::string &meetNumber, int code) override;

    // The tip on show, if any (GUI thread).
    RTipDialog *tipDialog();
    // The unexpected end's notice, once one was shown (GUI thread).
    RMeetingCrashNotice *crashNotice();
    // Takes the notice away, if one is on show (GUI thread): at a logout
    // the meeting is no longer the user's to join again.
    void withdrawCrashNotice();

private:
    void post(const char *endpoint, int action, const std::string &data);
    void postResult(const char *endpoint, int action, int code, const std::string &des);
    // Shows the tip on the GUI thread (queued there from any thread): a tip
    // still on show is reused, a hidden one replaced.
    void showTipDialog(const QString &text, int level, const QPoint &point);

    // Set once by the shell before the meeting client reports; the meeting
    // client may report from its own thread.
    std::atomic<RAppBusinessFacade *> m_face{nullptr};
    std::atomic<Zq::RRtc::RRazUvodaCache *> m_cache{nullptr};
    std::atomic<RDaveVoClientCallBackSimply *> m_bridge{nullptr};
    std::atomic<Zq::RAppBusiness::RAppMasterControl *> m_master{nullptr};

    // The thread the transform was made on (the GUI thread) owns the tip.
    Zq::RThreadChecker m_guiThread;
    QPointer<RTipDialog> m_tip ZQ_GUARDED_BY(m_guiThread);
    RMeetingCrashNotice *m_crashNotice ZQ_GUARDED_BY(m_guiThread) = nullptr;
};
