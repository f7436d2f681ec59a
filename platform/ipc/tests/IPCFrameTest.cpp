#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCMessage.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace {

QByteArray frame(const QString &payload)
{
    return IPCMessage::encodeMessage(payload).toUtf8();
}

// Feeds the stream in pieces of `block` bytes and collects the payloads.
QStringList feedInBlocks(const QByteArray &stream, int block, IPCFrameReader &reader)
{
    QStringList out;
    for (int at = 0; at < stream.size(); at += block)
        out += reader.feed(stream.mid(at, block));
    return out;
}

struct DecodeCase
{
    const char *name;
    QString text;
    QStringList payloads;
};

TEST(IPCMessageTest, DecodeTable)
{
    const QString o = QStringLiteral("<zqipcmessage>");
    const QString c = QStringLiteral("</zqipcmessage>");
    const DecodeCase cases[] = {
        {"empty", QString(), {}},
        {"no frame", QStringLiteral("noise only"), {}},
        {"empty payload", o + c, {QString()}},
        {"two frames among noise",
         "a" + o + "one" + c + "b\n" + o + "two" + c + "c",
         {"one", "two"}},
        {"line breaks kept", o + "a\nb\r\n" + c, {"a\nb\r\n"}},
        {"opening tag without close", o + "lost", {}},
        {"nested opening tag resyncs at the later one", o + "cut" + o + "whole" + c, {"whole"}},
        {"closing tag alone", c + o + "x" + c, {"x"}},
        {"place marker kept", o + "%1 %2" + c, {"%1 %2"}},
    };
    for (const DecodeCase &tc : cases)
        EXPECT_EQ(IPCMessage::decodeMessage(tc.text), tc.payloads) << tc.name;
}

TEST(IPCMessageTest, EncodeKeepsPlaceMarkersAndValidity)
{
    EXPECT_EQ(IPCMessage::encodeMessage("%1"), QStringLiteral("<zqipcmessage>%1</zqipcmessage>"));
    EXPECT_FALSE(IPCMessage().IsValid());
    EXPECT_TRUE(IPCMessage::CreateMessage("x").IsValid());
    EXPECT_EQ(IPCMessage::decodeMessage(IPCMessage::CreateMessage("{\"a\":1}").message()),
              QStringList{"{\"a\":1}"});
}

// A frame cut at every offset, with noise and a second frame around it,
// comes out whole and once.
TEST(IPCFrameReaderTest, FrameCutAtEveryOffset)
{
    const QString payload =
        QStringLiteral("{\"type\":\"joinMeeting\",\"content\":{\"x\":\"é中\"}}");
    // The third carries bare "<" and "</" that are no tags (a writer that
    // does not escape them).
    const QString bare = QStringLiteral("a<b</c<zq</zqipc x<");
    const QByteArray stream =
        "noise<" + frame(payload) + "<z" + frame("second") + frame(bare) + "tail<zqipcm";
    for (int cut = 0; cut <= stream.size(); ++cut) {
        IPCFrameReader reader;
        QStringList out = reader.feed(stream.left(cut));
        out += reader.feed(stream.mid(cut));
        EXPECT_EQ(out, (QStringList{payload, "second", bare})) << "cut at " << cut;
    }
}

TEST(IPCFrameReaderTest, ByteByByteAndBlocks)
{
    QByteArray stream;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        const QString payload = QStringLiteral("frame %1 ").arg(i) + QString(i % 37, QChar(0x4e2d));
        expected << payload;
        stream += frame(payload);
    }
    for (int block : {1, 7, 4096}) {
        IPCFrameReader reader;
        EXPECT_EQ(feedInBlocks(stream, block, reader), expected) << "block " << block;
        EXPECT_EQ(reader.pending(), 0) << "block " << block;
    }
}

// A multibyte character cut by the boundary decodes whole, not as two
// replacement characters.
TEST(IPCFrameReaderTest, MultibyteCharacterAtTheCut)
{
    const QByteArray stream = frame(QStringLiteral("a中b"));
    const int inside = stream.indexOf("\xe4\xb8\xad") + 1;
    IPCFrameReader reader;
    QStringList out = reader.feed(stream.left(inside));
    EXPECT_TRUE(out.isEmpty());
    out += reader.feed(stream.mid(inside));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], QStringLiteral("a中b"));
    EXPECT_FALSE(out[0].contains(QChar::ReplacementCharacter));
}

TEST(IPCFrameReaderTest, CoalescedFramesInOneRead)
{
    IPCFrameReader reader;
    const QStringList out = reader.feed(frame("1") + frame("2") + "\n" + frame("3"));
    EXPECT_EQ(out, (QStringList{"1", "2", "3"}));
}

// A tag inside a payload: an opening tag restarts the frame at the later
// tag, so the frame after a broken one is not lost.
TEST(IPCFrameReaderTest, OpeningTagInsidePayloadResyncs)
{
    IPCFrameReader reader;
    QStringList out = reader.feed("<zqipcmessage>{\"broken\":");
    out += reader.feed(frame("next"));
    EXPECT_EQ(out, QStringList{"next"});
}

TEST(IPCFrameReaderTest, OversizedFrameDroppedUpToTheNextOpeningTag)
{
    IPCFrameReader reader(1024);
    QByteArray big = "<zqipcmessage>" + QByteArray(5000, 'x');
    QStringList out = feedInBlocks(big, 512, reader);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(reader.overflows(), 1);
    EXPECT_LT(reader.pending(), 1024 + 64);
    // The rest of the big frame, its closing tag, then a good frame.
    out += reader.feed(QByteArray(3000, 'y') + "</zqipcmessage>" + frame("after"));
    EXPECT_EQ(out, QStringList{"after"});
    EXPECT_LT(reader.pending(), 16);
}

TEST(IPCFrameReaderTest, FrameAtTheCapPassesAndOneOverDoesNot)
{
    IPCFrameReader reader(100);
    EXPECT_EQ(reader.feed(frame(QString(100, 'a'))), QStringList{QString(100, 'a')});
    EXPECT_TRUE(reader.feed(frame(QString(101, 'a'))).isEmpty());
    EXPECT_EQ(reader.overflows(), 1);
    EXPECT_EQ(reader.feed(frame("ok")), QStringList{"ok"});
}

// Frames over the cap, ended by their closing tag, by a later opening tag
// or by nothing yet, are each counted once, and the frames between them come
// out, however the reads cut the stream.
TEST(IPCFrameReaderTest, OversizedFramesCountedOnceWhereverTheReadsEnd)
{
    const QByteArray big(150, 'x');
    const struct
    {
        const char *name;
        QByteArray stream;
        QStringList payloads;
        int overflows;
    } cases[] = {
        {"closed", frame(big) + frame("a"), {"a"}, 1},
        {"restarted by a later opening tag", "<zqipcmessage>" + big + frame("a"), {"a"}, 1},
        {"two, one restarted", "<zqipcmessage>" + big + frame(big) + frame("b"), {"b"}, 2},
        {"left open", frame("a") + "<zqipcmessage>" + big, {"a"}, 1},
        {"at the cap, restarted", "<zqipcmessage>" + QByteArray(100, 'y') + frame("c"), {"c"}, 0},
    };
    for (const auto &tc : cases) {
        for (int cut = 0; cut <= tc.stream.size(); ++cut) {
            IPCFrameReader reader(100);
            QStringList out = reader.feed(tc.stream.left(cut));
            out += reader.feed(tc.stream.mid(cut));
            EXPECT_EQ(out, tc.payloads) << tc.name << ", cut at " << cut;
            EXPECT_EQ(reader.overflows(), tc.overflows) << tc.name << ", cut at " << cut;
        }
        for (int block : {1, 7, 64}) {
            IPCFrameReader reader(100);
            EXPECT_EQ(feedInBlocks(tc.stream, block, reader), tc.payloads) << tc.name;
            EXPECT_EQ(reader.overflows(), tc.overflows) << tc.name << ", blocks of " << block;
        }
    }
}

TEST(IPCFrameReaderTest, NoiseIsNotKept)
{
    IPCFrameReader reader;
    EXPECT_TRUE(reader.feed(QByteArray(100000, 'n')).isEmpty());
    // Only a possible start of an opening tag is held back.
    EXPECT_TRUE(reader.feed("abc<zqip").isEmpty());
    EXPECT_EQ(reader.pending(), 5);
    EXPECT_EQ(reader.feed("cmessage>x</zqipcmessage>"), QStringList{"x"});
}

} // namespace
