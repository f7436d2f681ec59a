#pragma once

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "testsupport/TestGate.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A message process that records what is sent, answers by endpoint from a
// script (which may push before it returns, like the host's bus), and pushes
// messages to its receivers.
class FakeProcess : public RQtProcess
{
public:
    QString sendMessage(const std::string &message) override
    {
        slothjson::RMessage_t envelope;
        slothjson::load_from_string(message, envelope);
        sent.push_back(envelope);
        auto it = replies.find(envelope.header.endpoint);
        return it == replies.end() ? QString() : QString::fromStdString(it->second(envelope));
    }

    QString notifyMessage(const std::string *message) override
    {
        if (message)
            published.push_back(*message);
        return QString();
    }

    void push(const std::string &endpoint, const std::string &data,
              const std::string &from = "razuvoda", const std::string &to = "addressbookplugin")
    {
        slothjson::RMessage_t envelope;
        envelope.header.endpoint = endpoint;
        envelope.header.from = from;
        envelope.header.to = to;
        envelope.header.action = 1;
        envelope.data = data;
        std::string text;
        slothjson::dump_to_string(envelope, text);
        Q_EMIT messageReceived(text);
    }

    std::vector<slothjson::RMessage_t> sentTo(const std::string &endpoint) const
    {
        std::vector<slothjson::RMessage_t> out;
        for (const auto &m : sent)
            if (m.header.endpoint == endpoint)
                out.push_back(m);
        return out;
    }

    std::vector<slothjson::RMessage_t> sent;
    std::vector<std::string> published;
    std::map<std::string, std::function<std::string(const slothjson::RMessage_t &)>> replies;
};

// An address book of our own: books, groups and members in memory, a call
// log, and a gate that holds member and department reads until the test
// opens it (a slow business). Called from the GUI and the loading thread.
class FakeAddressBook : public Zq::RAppBusiness::RRtcAddressBookInterface
{
public:
    struct Call
    {
        std::string what;
        std::string rid;
        int id;
    };

    slothjson::RRosterListNew_t getRostersResponse() override { return {}; }

    std::vector<slothjson::RRosterGroups_t>
    selectSubGroupsByParentId(const std::string &rid, const int &pid, int, int, bool, bool) override
    {
        record({"groups", rid, pid});
        waitGate();
        Zq::RMutexLocker lock(m_lock);
        if (rid == "-1")
            return departments;
        auto own = bookChildren.find({rid, pid});
        if (own != bookChildren.end())
            return own->second;
        auto it = children.find(pid);
        return it == children.end() ? std::vector<slothjson::RRosterGroups_t>() : it->second;
    }

    slothjson::RMemberListNew_t selectMembersByGroupId(std::string rid, int gid, int) override
    {
        record({"members", rid, gid});
        waitGate();
        Zq::RMutexLocker lock(m_lock);
        auto it = members.find(gid);
        return it == members.end() ? slothjson::RMemberListNew_t() : it->second;
    }

    slothjson::RSearchMembers_t selectMembersByName(const std::string &, int) override
    {
        return {};
    }
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() override { return {}; }
    slothjson::RRostersTreeData_t getRostersTreeData() override
    {
        record({"tree", "", 0});
        waitGate();
        Zq::RMutexLocker lock(m_lock);
        return tree;
    }
    // The whole tree may change between reads (a new download).
    void setTree(const slothjson::RRostersTreeData_t &data)
    {
        Zq::RMutexLocker lock(m_lock);
        tree = data;
    }

    // Holds every gated read until open(); waitEntered waits until the
    // number of reads that came reaches its count.
    void close() { m_gate.close(); }
    void open() { m_gate.open(); }
    bool waitEntered(int count) { return m_gate.waitArrived(count); }
    // Opens the gate after the wait limit should the GUI thread wait for a
    // held read, until disarmWatchdog (true when it had to).
    void armWatchdog() { m_gate.armWatchdog(); }
    bool disarmWatchdog() { return m_gate.disarmWatchdog(); }
    std::vector<Call> calls() const
    {
        Zq::RMutexLocker lock(m_lock);
        return m_calls;
    }

    // Set up before the window exists; read under the lock afterwards.
    std::vector<slothjson::RRosterGroups_t> departments;
    std::map<int, std::vector<slothjson::RRosterGroups_t>> children;
    // A book's own answer for a group id, ahead of children's.
    std::map<std::pair<std::string, int>, std::vector<slothjson::RRosterGroups_t>> bookChildren;
    std::map<int, slothjson::RMemberListNew_t> members;

private:
    slothjson::RRostersTreeData_t tree ZQ_GUARDED_BY(m_lock);

    void record(const Call &call)
    {
        Zq::RMutexLocker lock(m_lock);
        m_calls.push_back(call);
    }
    void waitGate() { m_gate.pass(); }

    mutable Zq::RMutex m_lock;
    std::vector<Call> m_calls ZQ_GUARDED_BY(m_lock);
    testsupport::TestGate m_gate;
};

// An event posted to the GUI thread, seen when its loop delivers it.
class Probe : public QObject
{
public:
    bool delivered = false;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            delivered = true;
            return true;
        }
        return QObject::event(e);
    }
};

class FakeConfig : public RPluginConfig
{
public:
    FakeConfig(RQtProcess *process, Zq::RAppBusiness::RRtcAddressBookInterface *book)
        : m_process(process)
        , m_book(book)
    {}
    ~FakeConfig() override = default;
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return m_book; }

private:
    RQtProcess *m_process;
    Zq::RAppBusiness::RRtcAddressBookInterface *m_book;
};
