// libFuzzer target over the meeting client's dispatch of the meeting
// program's replies (RDaveVOClient::onReply, reached as in the program): a
// join starts a stand-in program (a shell script that writes the input to its
// standard output and leaves), whose replies the client hands to its callback
// until the program's end. Whatever the replies say, the join gets exactly one
// answer, a success carries its room and no refusal code and marks the
// meeting running, a refusal carries no room; and every callback runs without
// the client's lock, so that it may ask the client and set its callback again
// (a lock still held would hang the run, which libFuzzer's time-out names).
//
// Input: the bytes the program writes.
#include "fuzz/support/FuzzScratch.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QCoreApplication *app = nullptr;
QTemporaryDir *dir = nullptr;
std::string program;
QString replies;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Checks each callback and asks the client back from inside it.
class Answers : public VideoClientCallBack
{
public:
    explicit Answers(RDaveVOClient *client)
        : m_client(client)
    {}
    int joins = 0;
    int ends = 0;

    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        ++joins;
        if (result.bSuccess) {
            require(room != nullptr);
            require(result.iErrorCode == 0);
            require(m_client->isMeetingRunning());
            require(m_client->getConferenceID() == "5");
        } else {
            require(room == nullptr);
        }
        askBack();
    }
    void leaveMeetingCallback(RResult) override
    {
        require(!m_client->isMeetingRunning());
        askBack();
    }
    void endMeetingCallback(RResult) override { askBack(); }
    void showInviteWgtCallback(std::string) override { askBack(); }
    bool pushServerRecvMsgCallback(const std::string &) override
    {
        askBack();
        return true;
    }
    void pushServerIsConnectedCallback(bool) override { askBack(); }
    void cancelAppQuitConferenceCallback() override { askBack(); }
    void ipcNotStartCallback(int) override
    {
        ++ends;
        askBack();
    }

private:
    void askBack()
    {
        (void)m_client->isMeetingRunning();
        (void)m_client->getConferenceID();
        m_client->setCallBack(this);
    }
    RDaveVOClient *const m_client;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    app = new QCoreApplication(*argc, *argv);
    dir = new QTemporaryDir(QString::fromStdString(fuzzsupport::scratchDir()) +
                            QStringLiteral("/XXXXXX"));
    const QString path = dir->filePath(QStringLiteral("meeting-program"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        std::abort();
    // The first byte of the host's set-up is read before the replies go
    // out, so that the request is in the pipe before the program leaves.
    script.write("#!/bin/sh\nhead -c 1 >/dev/null\nexec cat \"$0.replies\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program = path.toStdString();
    replies = path + QStringLiteral(".replies");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(replies);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    RDaveVOClient *client = RDaveVOClient::getInstance();
    Answers answers(client);
    client->setProgramPath(program);
    client->setCallBack(&answers);
    require(client->joinMeeting("5", RoomConfiguration()) == 0);
    // The program leaves once it has written: the join's answer and the
    // program's end always come. The deadline only keeps a stuck run from
    // waiting for ever (libFuzzer's own time-out names it).
    const QDeadlineTimer deadline(20000);
    while ((answers.joins == 0 || client->meetingProgramPid() != 0) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    require(answers.joins == 1);
    require(client->meetingProgramPid() == 0);
    // A program that ended outside a join says so once, and only when no
    // meeting ran.
    require(answers.ends <= 1);
    client->setCallBack(nullptr);
    RDaveVOClient::destoryVideoClient();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
