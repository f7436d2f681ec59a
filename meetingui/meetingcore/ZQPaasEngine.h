#pragma once

#include "platform/ipc/ZQPaasRecords.h"

#include <QColor>

#include <functional>
#include <list>
#include <string>

#include "mivarex_export.h"

class ZQPaasEngineCallBack;

// The meeting user interface's one entry object: set up with an account,
// then start or join, leave or end meetings; results come back through the
// callback. Every operation is safe before initialize and runs on the GUI
// thread.
class MIVAREX_EXPORT ZQPaasEngine
{
public:
    virtual bool initialize(const zqpaas::Configuration &configuration) = 0;
    virtual void setCallBack(ZQPaasEngineCallBack *callBack) = 0;
    virtual void startRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) = 0;
    virtual void joinRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) = 0;
    virtual void leaveRoom() = 0;
    virtual void endRoom() = 0;
    virtual void destroy() = 0;
    virtual bool hasRoomPassword(const std::string &first, const std::string &roomId) = 0;
    virtual bool isInMeeting() = 0;
    virtual bool quitModule() = 0;
    virtual bool inviteUser(const std::list<int> &userIds, int inviteMode,
                            std::list<int> inviteTypes) = 0;
    virtual bool LogOutPushServer() = 0;
    virtual void changeVideoFontSize(int size) = 0;
    virtual void changeVideoFontColor(const QColor &colour) = 0;
    virtual void changeVideoBackgroundColor(const QColor &colour) = 0;
    virtual bool setRoomPolldurationTime(int time) = 0;
    virtual void showSettingPage(int x, int y, int width, int height, bool show) = 0;
    virtual void setAccount(const std::string &account) = 0;
    virtual std::string currentRoomId() = 0;
    virtual void setCustomConfig(const zqpaas::RPAASCustomConfig &config) = 0;
    virtual void setFunctionConfig(const zqpaas::RPAASFunctionConfig &config) = 0;
    virtual ~ZQPaasEngine();
    // initialize without waiting for the service: the call returns at once
    // and done gets initialize's result later, on the GUI thread. This
    // default runs initialize within the call.
    virtual void initializeAsync(const zqpaas::Configuration &configuration,
                                 std::function<void(bool initialized)> done);
};

// The process-wide engine, made on the first call.
extern "C" MIVAREX_EXPORT ZQPaasEngine *createZQPaasEngine();
