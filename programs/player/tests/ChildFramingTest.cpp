// The player as a real child over real pipes: whatever way the frames are
// cut or packed into writes, each complete one is handled once and in
// order, and the end of standard input (or none at all) leaves the player
// running. What arrived is read from the child's trace lines.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray frame(const QByteArray &type, const QByteArray &content)
{
    return "<zqipcmessage>{\"type\":\"" + type + "\",\"content\":\"" + content +
           "\"}</zqipcmessage>";
}

QString listLine(const QString &entry)
{
    return "MediaPlayerWidget:setPlayList::list:" + entry;
}

class Child
{
public:
    explicit Child(bool withStdin = true, const QStringList &args = {"--setlistname", "framing"})
    {
        const QString bin = qEnvironmentVariable("QUENLOR_TEST_BIN");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (withStdin) {
            m_process.start(bin + "/Irvasta", args);
        } else {
            // The shell closes descriptor 0 before it becomes the player.
            m_process.start("/bin/sh", {"-c", "exec \"$0\" 0<&-", bin + "/Irvasta"});
        }
        m_started = m_process.waitForStarted(30000);
    }

    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(30000))
                m_process.kill();
        }
    }

    bool started() const { return m_started; }
    bool running() const { return m_process.state() == QProcess::Running; }

    void write(const QByteArray &bytes)
    {
        m_process.write(bytes);
        m_process.waitForBytesWritten(30000);
    }
    void closeInput() { m_process.closeWriteChannel(); }

    // The trace lines written so far, without their time and thread prefix.
    QStringList lines() const
    {
        QStringList out;
        const QDir folder(m_dir.filePath("data/Irvasta"));
        for (const QString &name : folder.entryList({"*.log"}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &raw : file.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw);
                const int at = line.indexOf("] ", line.indexOf("] [") + 3);
                out << (at >= 0 ? line.mid(line.indexOf("] ", at + 2) + 2) : line);
            }
        }
        return out;
    }

    QString folder() const { return m_dir.path(); }

    // The trace lines of level warning and above, whole.
    QStringList problems() const
    {
        QStringList out;
        const QDir folder(m_dir.filePath("data/Irvasta"));
        for (const QString &name : folder.entryList({"*.log"}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &raw : file.readAll().split('\n'))
                if (raw.contains("] [warning] [") || raw.contains("] [error] [") ||
                    raw.contains("] [critical] ["))
                    out << QString::fromUtf8(raw);
        }
        return out;
    }

    bool waitFor(const QString &line)
    {
        return QTest::qWaitFor([&] { return lines().contains(line); }, 30000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_started = false;
};

struct FramingCase
{
    const char *name;
    std::vector<QByteArray> writes;
    QStringList expected; // in this order
    QStringList absent;
};

void PrintTo(const FramingCase &c, std::ostream *os)
{
    *os << c.name;
}

class IrvastaChildFraming : public ::testing::TestWithParam<FramingCase>
{
};

TEST_P(IrvastaChildFraming, EveryCompleteFrameArrivesOnce)
{
    const FramingCase &c = GetParam();
    Child child;
    ASSERT_TRUE(child.started());
    for (const QByteArray &bytes : c.writes)
        child.write(bytes);
    // A last frame marks the end of what the case sent.
    child.write(frame("setplaylist", "end-marker.mp4"));
    ASSERT_TRUE(child.waitFor(listLine("end-marker.mp4"))) << c.name;
    const QStringList lines = child.lines();
    int last = -1;
    for (const QString &line : c.expected) {
        const int at = lines.indexOf(line, last + 1);
        EXPECT_GT(at, last) << c.name << ": " << line.left(120).toStdString();
        EXPECT_EQ(lines.count(line), 1) << c.name << ": " << line.left(120).toStdString();
        last = std::max(last, at);
    }
    for (const QString &line : c.absent)
        EXPECT_FALSE(lines.contains(line)) << c.name << ": " << line.toStdString();
    EXPECT_TRUE(child.running());
}

std::vector<QByteArray> cutAt(const QByteArray &bytes, int offset)
{
    return {bytes.left(offset), bytes.mid(offset)};
}

FramingCase cutEverywhere()
{
    FramingCase c{"frame cut at many offsets", {}, {}, {}};
    const QByteArray probe = frame("setplaylist", "cut00.mp4");
    const int offsets[] = {1,
                           5,
                           13,
                           14,
                           15,
                           30,
                           probe.size() / 2,
                           probe.size() - 16,
                           probe.size() - 15,
                           probe.size() - 1};
    int k = 0;
    for (int offset : offsets) {
        const QByteArray name = "cut" + QByteArray::number(k++).rightJustified(2, '0') + ".mp4";
        for (const QByteArray &piece : cutAt(frame("setplaylist", name), offset))
            c.writes.push_back(piece);
        c.expected << listLine(QString::fromLatin1(name));
    }
    return c;
}

FramingCase longList()
{
    // About 770 entries in one frame of 10,000 bytes: the frame arrives whole,
    // and the list keeps its first 500 (the player's cap on a list).
    constexpr int kept = 500;
    QByteArray content;
    QStringList expected;
    QStringList absent;
    for (int i = 0; content.size() < 10000; ++i) {
        const QByteArray entry = "long" + QByteArray::number(i).rightJustified(4, '0') + ".mp4";
        content += (content.isEmpty() ? "" : ";") + entry;
        (i < kept ? expected : absent) << listLine(QString::fromLatin1(entry));
    }
    return {"a list of 10,000 bytes", {frame("setplaylist", content)}, expected, absent};
}

FramingCase multibyteAtTheCut()
{
    // "播" (three bytes) starts one byte before the 4096th: the first read
    // ends inside it.
    const QByteArray head = "<zqipcmessage>{\"type\":\"setplaylist\",\"content\":\"";
    const QByteArray fill(4095 - head.size(), 'x');
    const QByteArray name = fill + QByteArray("\xe6\x92\xad") + ".mp4";
    const QByteArray bytes = head + name + "\"}</zqipcmessage>";
    return {
        "a multibyte character at the 4096 cut", {bytes}, {listLine(QString::fromUtf8(name))}, {}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, IrvastaChildFraming,
    ::testing::Values(
        FramingCase{"two frames in one write",
                    {frame("setplaylist", "one1.mp4") + frame("setplaylist", "two1.mp4")},
                    {listLine("one1.mp4"), listLine("two1.mp4")},
                    {}},
        cutEverywhere(), longList(), multibyteAtTheCut(),
        FramingCase{"text around frames",
                    {"noise before " + frame("setplaylist", "inside.mp4") + " noise after\n"},
                    {listLine("inside.mp4")},
                    {}},
        FramingCase{"an unterminated frame, then a good one",
                    {"<zqipcmessage>{\"type\":\"setplaylist\",\"content\":\"lost.mp4\"}",
                     frame("setplaylist", "good.mp4")},
                    {listLine("good.mp4")},
                    {listLine("lost.mp4")}},
        FramingCase{"two types in one chunk",
                    {frame("setoutputdevice", "Speaker 2") + frame("setplaylist", "after.mp4")},
                    {"MediaPlayerWidget:setOutputDevice:Speaker 2", listLine("after.mp4")},
                    {}},
        FramingCase{"unknown types and bad payloads are ignored",
                    {"<zqipcmessage>not json</zqipcmessage>" + frame("other", "x.mp4") +
                     "<zqipcmessage>[1,2]</zqipcmessage>" + frame("", "empty.mp4")},
                    {},
                    {listLine("x.mp4"), listLine("empty.mp4")}}),
    [](const ::testing::TestParamInfo<FramingCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(IrvastaChildChannel, ClosedInputEndsTheChannelOnceAndThePlayerRuns)
{
    Child child;
    ASSERT_TRUE(child.started());
    child.write(frame("setplaylist", "before-close.mp4"));
    ASSERT_TRUE(child.waitFor(listLine("before-close.mp4")));
    child.closeInput();
    ASSERT_TRUE(child.waitFor("IMediaPlayerIpcServer: channel closed"));
    EXPECT_EQ(child.lines().count("IMediaPlayerIpcServer: channel closed"), 1);
    EXPECT_TRUE(child.running());
}

TEST(IrvastaChildChannel, NoStandardInputAtAll)
{
    Child child(false);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("IMediaPlayerIpcServer: channel closed"));
    ASSERT_TRUE(child.waitFor("MediaPlayerWidget:onPlayClicked"));
    EXPECT_TRUE(child.running());
}

TEST(IrvastaChildChannel, AFrameSwitchesThePlayingList)
{
    QTemporaryDir media;
    const QString bin = qEnvironmentVariable("QUENLOR_TEST_BIN");
    const QString first = media.filePath("first.mp4");
    const QString second = media.filePath("second.mp4");
    for (const QString &path : {first, second}) {
        QProcess gen;
        gen.start(bin + "/mediagen", {path, "--seconds", "30"});
        ASSERT_TRUE(gen.waitForFinished(60000));
        ASSERT_EQ(gen.exitCode(), 0);
    }
    Child child(true, {"--setplaylist", first, "--setlistname", "switch"});
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("RMediaPlayer::setPlayUrl:url:" + first));
    ASSERT_TRUE(child.waitFor("RMediaPlayer::play"));
    child.write(frame("setplaylist", second.toUtf8()));
    ASSERT_TRUE(child.waitFor("RMediaPlayer::setPlayUrl:url:" + second));
    const QStringList lines = child.lines();
    // The first item is stopped before the second opens.
    const int stop = lines.lastIndexOf("RMediaPlayer::stop");
    EXPECT_GE(stop, 0);
    EXPECT_LT(stop, lines.indexOf("RMediaPlayer::setPlayUrl:url:" + second));
    EXPECT_TRUE(child.running());
}

// A good item plays to its end with nothing reported against it, whichever
// output device the command line names; an item that cannot be opened still
// says so.
struct PlayCase
{
    const char *name;
    bool broken;
    QStringList extraArgs;
    QString until;   // the line that ends the wait
    QString problem; // part of a problem line expected once; empty: no problem at all
};

TEST(IrvastaChildPlayback, ErrorsAreReportedOnlyForItemsThatFail)
{
    const PlayCase cases[] = {
        {"the system's device", false, {}, "MediaPlayerWidget:onTryPlayFinish", {}},
        {"a device the sound library does not list",
         false,
         {"--setoutputdevice", "Speakers (gone)"},
         "MediaPlayerWidget:onTryPlayFinish",
         {}},
        {"a broken file", true, {}, "RMediaPlayer::setPlayUrl:url:", "Delvoss: cannot open"},
    };
    QTemporaryDir media;
    const QString bin = qEnvironmentVariable("QUENLOR_TEST_BIN");
    const QString good = media.filePath("good.mp4");
    QProcess gen;
    gen.start(bin + "/mediagen", {good, "--seconds", "1"});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0);
    const QString broken = media.filePath("broken.mp4");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
    }
    for (const PlayCase &c : cases) {
        const QString item = c.broken ? broken : good;
        Child child(true,
                    QStringList{"--setplaylist", item, "--setlistname", "errors"} + c.extraArgs);
        ASSERT_TRUE(child.started()) << c.name;
        const QString until = c.until.endsWith(':') ? c.until + item : c.until;
        ASSERT_TRUE(child.waitFor(until)) << c.name;
        if (!c.problem.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !child.problems().filter(c.problem).isEmpty(); }, 30000))
                << c.name;
        }
        const QStringList problems = child.problems();
        const QStringList lines = child.lines();
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join('\n').toStdString();
            EXPECT_FALSE(lines.contains("RMediaPlayer::OnPlayError:")) << c.name;
        } else {
            // FFmpeg's own lines about the file may come first.
            EXPECT_TRUE(problems.filter(c.problem).size() == 1 &&
                        problems.filter(c.problem).front().contains(item))
                << c.name << ": " << problems.join('\n').toStdString();
        }
    }
}

TEST(IrvastaChildCommandLine, AnOptionTakesTheNextArgumentAndALastOneIsIgnored)
{
    Child child(true, {"--setplaylist", "x.mp4;y.mp4", "--setlistname", "--setoutputdevice"});
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("MediaPlayerWidget:setOutputDevice:"));
    const QStringList lines = child.lines();
    EXPECT_TRUE(lines.contains("MediaPlayerWidget:setListName:--setoutputdevice"));
    EXPECT_TRUE(lines.contains(listLine("x.mp4")));
    EXPECT_TRUE(lines.contains(listLine("y.mp4")));
    EXPECT_TRUE(lines.contains("MainManager::start::CommandLine:argc:5"));
}

} // namespace
