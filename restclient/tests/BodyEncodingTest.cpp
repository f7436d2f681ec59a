#include "restclient/operations/BodyEncoding.h"
#include "restclient/operations/RJsonObjectText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const std::string kHostile[] = {
    "a&b=c",
    "x\"}",
    "\"},\"admin\":true,\"x\":\"",
    "back\\slash",
    std::string("nul\0in", 6),
    "line\nbreak\ttab\x01\x1f",
    "héllo 世界",
    "a+b",
    "100%",
    "=&=&",
    "#frag?q",
};

TEST(BodyEncoding, FormValuesFollowTheUrlencodedSerializer)
{
    EXPECT_EQ(BodyEncoding::encodeFormValue("a&b"), "a%26b");
    EXPECT_EQ(BodyEncoding::encodeFormValue("a+b"), "a%2Bb");
    EXPECT_EQ(BodyEncoding::encodeFormValue("A & B"), "A+%26+B");
    EXPECT_EQ(BodyEncoding::encodeFormValue(","), "%2C");
    EXPECT_EQ(BodyEncoding::encodeFormValue("*-._~"), "*-._%7E");
    EXPECT_EQ(BodyEncoding::encodeFormValue("é"), "%C3%A9");
    EXPECT_EQ(BodyEncoding::formPair("pwd", ""), "pwd=&");
    EXPECT_EQ(BodyEncoding::formPair("type", -1), "type=-1&");
    EXPECT_EQ(BodyEncoding::idList({7, 9}), "7,9,");
    EXPECT_EQ(BodyEncoding::idList({}), "");
}

TEST(BodyEncoding, HostileFormValuesAddNoPairs)
{
    for (const std::string &value : kHostile) {
        std::string form = BodyEncoding::formPair("k", value) + BodyEncoding::formPair("n", 1);
        BodyEncoding::appendIfNotEmpty(form, "e", "");
        const QUrlQuery query(QString::fromUtf8(form.data(), static_cast<int>(form.size())));
        const auto items = query.queryItems(QUrl::FullyDecoded);
        ASSERT_EQ(items.size(), 2) << form;
        EXPECT_EQ(items[0].first, "k");
        // QUrlQuery leaves "+" alone; the service decodes it as a blank.
        const QString decoded = QString(items[0].second).replace('+', ' ');
        const QByteArray raw = QByteArray::fromPercentEncoding(
            QByteArray::fromStdString(BodyEncoding::encodeFormValue(value)).replace('+', ' '));
        EXPECT_EQ(raw.toStdString(), value);
        EXPECT_FALSE(decoded.isNull());
        EXPECT_EQ(items[1], qMakePair(QString("n"), QString("1")));
    }
}

TEST(BodyEncoding, HostileJsonValuesAddNoMembers)
{
    for (const std::string &value : kHostile) {
        const std::string text =
            RJsonObjectText().add("appId", value).addNumber("n", -5).add("type", "1").text();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
        const QJsonObject o = doc.object();
        EXPECT_EQ(o.keys(), (QStringList{"appId", "n", "type"})) << text;
        EXPECT_EQ(o.value("appId").toString().toStdString(), value);
        EXPECT_EQ(o.value("n").toInt(), -5);
    }
    // Bytes that are no UTF-8 (a name cut in the middle of a character) still
    // give a body the service reads, the bad bytes as U+FFFD.
    const std::string cut = std::string("\xE4\xB8\xAD\xE6\x96", 5) + "\xFF";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromStdString(RJsonObjectText().add("name", cut).text()), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(doc.object().value("name").toString(),
              QString::fromUtf8("\xE4\xB8\xAD") + QChar(0xFFFD) + QChar(0xFFFD));
    EXPECT_EQ(RJsonObjectText().add("a", "x").addNumber("n", 5).text(), R"({"a":"x","n":5})");
    EXPECT_EQ(RJsonObjectText().text(), "{}");
}

// One byte past ASCII anywhere, in the words read eight at a time or in the
// bytes after them, makes a text no ASCII; none at all, of any length, keeps it.
TEST(BodyEncoding, AsciiIsEveryByteBelow128)
{
    for (std::size_t size = 0; size <= 19; ++size) {
        const std::string plain(size, '\x7f');
        EXPECT_TRUE(BodyEncoding::isAscii(plain.data(), plain.size())) << size;
        for (std::size_t at = 0; at < size; ++at) {
            for (const char high : {'\x80', '\xff'}) {
                std::string text = plain;
                text[at] = high;
                EXPECT_FALSE(BodyEncoding::isAscii(text.data(), text.size()))
                    << size << " at " << at;
            }
        }
    }
    // The byte after the text is not read as part of it.
    const std::string longer = "abcdefgh\xc3\xa9";
    EXPECT_TRUE(BodyEncoding::isAscii(longer.data(), 8));
    EXPECT_TRUE(BodyEncoding::isAscii(longer.data() + 1, 7));
}

} // namespace
