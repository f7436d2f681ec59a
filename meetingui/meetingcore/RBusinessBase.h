#pragma once

#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "platform/ipc/ZQPaasRecords.h"
#include "qtcore/reflect/RReflectBase.h"

#include <QObject>

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The base of every presenter: init takes the shared record, and the
// meeting operations the engine hands on do nothing unless a presenter
// takes them. A presenter can be made by its class name through the
// reflection factory, which remembers that name. Presenters live on the GUI
// thread.
class MIVAREX_EXPORT RBusinessBase : public QObject, public RReflectBase
{
    Q_OBJECT
public:
    explicit RBusinessBase(QObject *parent = nullptr);
    ~RBusinessBase() override;

    virtual void init(std::shared_ptr<Param> param);
    virtual void setConfiguration(zqpaas::Configuration configuration);
    virtual void startMeeting(const std::string &token, const std::string &roomId,
                              std::uint64_t userId, RFacadeRoomConfiguration &config);
    virtual void joinMeeting(const std::string &token, const std::string &roomId,
                             std::uint64_t userId, RFacadeRoomConfiguration &config);
    virtual void leaveMeeting();
    virtual void endMeeting();
    virtual bool setPolldurationTime(int time);

    // The facade's room is in the meeting (state 2).
    bool isInMeeting() const;
    // The room's manager says the user takes part as an audience member.
    bool ownIsAudience() const;

protected:
    // A handler of a view's signal that calls this presenter: the views
    // outlive their presenters, so it leaves with the presenter.
    void keepConnection(boost::signals2::connection connection)
    {
        m_viewConnections.emplace_back(std::move(connection));
    }

    std::shared_ptr<Param> m_param;
    RRtcFacade *m_rtcEngine = nullptr;
    RRtcRoomCallBack *m_roomCallBack = nullptr;

private:
    std::vector<boost::signals2::scoped_connection> m_viewConnections;
};

} // namespace Zq::RDaveVOPresenter
