#pragma once

// The direct client of the meeting library: sets the meeting up over the
// RTC facade without the meeting engine (a host that runs the meeting in its
// own process) and hands start, join, leave and end straight to the
// main-screen presenter. Not the host's client of the meeting program of the
// same name (platform/plugincore), hence this file's name.
#include "meetingui/meetingcore/RRtcFacadeTypes.h"

#include <QString>

#include <memory>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

class RBusinessBase;
class RDirectClientSetup;

// GUI thread only: the views and presenters made here are widgets and
// QObjects. Copies share one set-up; the last copy to go releases it.
class MIVAREX_EXPORT RDaveVOClient
{
public:
    RDaveVOClient();

    // Sets everything up: false without the program's config folder (after
    // the startup warning) or when the facade's init fails; the meeting
    // operations do nothing until a call succeeded. Again, it drops its
    // earlier set-up (released once no copy holds it) and builds a new one.
    bool initRazUvoda(const std::string &loginId, unsigned long long userId,
                      std::string serverAddress);
    // The push server's websocket address of a service address.
    QString getWSServer(const QString &server, bool unused);

    void startMeeting(const std::string &token, const std::string &roomId,
                      unsigned long long userId, const std::string &userName,
                      const std::string &password);
    void startMeeting(const std::string &token, const std::string &roomId,
                      unsigned long long userId, const RFacadeRoomConfiguration &configuration);
    void joinMeeting(const std::string &token, const std::string &roomId, unsigned long long userId,
                     const std::string &userName, const std::string &password, bool cameraOn,
                     bool mute);
    void joinMeeting(const std::string &token, const std::string &roomId, unsigned long long userId,
                     const RFacadeRoomConfiguration &configuration);
    void leaveMeeting();
    void endMeeting();
    void changeSkin();

    // The main-screen presenter (null before a successful initRazUvoda).
    RBusinessBase *presenter() const { return m_presenter; }
    // The room configuration the five-value start and join build.
    static RFacadeRoomConfiguration roomConfiguration(unsigned long long userId,
                                                      const std::string &userName,
                                                      const std::string &password);
    // ... and the five-value join, with the camera and microphone wishes.
    static RFacadeRoomConfiguration joinConfiguration(unsigned long long userId,
                                                      const std::string &userName,
                                                      const std::string &password, bool cameraOn,
                                                      bool mute);

private:
    RBusinessBase *m_presenter = nullptr;
    std::shared_ptr<RDirectClientSetup> m_setup;
};

} // namespace Zq::RDaveVOPresenter
