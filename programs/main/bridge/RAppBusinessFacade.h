#pragma once

#include <string>

// What the bridge needs of the application business library: the request
// entry and the push callback. The business library's own interface is
// adapted to it where the shell creates the business; tests give a recording
// fake.
class RAppBusinessMsgCallback
{
public:
    virtual ~RAppBusinessMsgCallback() = default;
    // One envelope the business delivers (push or message), as JSON text, on
    // the thread that delivers it.
    virtual int recv_video_msg(const std::string &message) = 0;
};

class RAppBusinessFacade
{
public:
    virtual ~RAppBusinessFacade() = default;
    // The request text in, the encoded response envelope out; synchronous on
    // the caller's thread. Always answers a text.
    virtual std::string handleRMessage(const std::string &request) = 0;
    // Adds the callback once; every later delivery reaches it.
    virtual void addMsgCallback(RAppBusinessMsgCallback *callback) = 0;
    // Takes the callback out: no later delivery reaches it, and a delivery
    // to it under way on another thread has ended when this returns, so that
    // its owner may delete it next. The business pushes from its REST
    // threads until it is deleted itself, which may be long after a bridge
    // it fed is gone.
    virtual void removeMsgCallback(RAppBusinessMsgCallback *callback) = 0;
};

// Whether the shell has a join pending that it started from the command line
// or from a link; the bridge's join-result check asks it on the GUI thread.
class RAppJoinStateSource
{
public:
    virtual ~RAppJoinStateSource() = default;
    virtual bool isCmdJoinMeeting() const = 0;
    virtual bool isLinkJoinMeeting() const = 0;
};
