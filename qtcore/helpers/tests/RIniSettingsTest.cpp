#include "qtcore/helpers/RIniSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace {

// A list that claims some two thousand million entries: Qt's reader, taking it
// for a serialised variant, tries to make room for them all.
const QByteArray kDamaged("@Variant(\\0\\0\\0\\tx7f)");

struct Case
{
    const char *name;
    QByteArray file;
    // The file after the escaping; empty: the file is left as it was (not
    // even written again).
    QByteArray escaped;
    // Keys and the text Qt reads for them afterwards.
    std::vector<std::pair<const char *, QString>> reads;
};

std::vector<Case> cases()
{
    return {
        {"a damaged value",
         "[General]\nserverList=" + kDamaged + "\nname=Alice\n",
         "[General]\nserverList=@" + kDamaged + "\nname=Alice\n",
         {{"serverList", QStringLiteral("@Variant(")}, {"name", QStringLiteral("Alice")}}},
        {"a damaged item of a list, after a space",
         "[servers]\nlist=a, " + kDamaged + "\nname=Bob\n",
         "[servers]\nlist=a, @" + kDamaged + "\nname=Bob\n",
         {{"servers/list", QStringLiteral("a,@Variant(")},
          {"servers/name", QStringLiteral("Bob")}}},
        {"a damaged value after spaces around the sign",
         "[g]\nk =  " + kDamaged + "\n",
         "[g]\nk =  @" + kDamaged + "\n",
         {{"g/k", QStringLiteral("@Variant(")}}},
        {"a quoted value",
         "[g]\nk=\"@Variant(x)\"\n",
         "[g]\nk=\"@@Variant(x)\"\n",
         {{"g/k", QStringLiteral("@Variant(x)")}}},
        {"a value escaped before",
         "[g]\nk=@@Variant(y)\nl=a,@@Variant(z)\n",
         QByteArray(),
         {{"g/k", QStringLiteral("@Variant(y)")}, {"g/l", QStringLiteral("a,@Variant(z)")}}},
        // Qt decodes escapes before it looks for the marker.
        {"a damaged value with its '@' as a hexadecimal escape",
         "[g]\nk=\\x40" + kDamaged.mid(1) + "\n",
         "[g]\nk=@\\x40" + kDamaged.mid(1) + "\n",
         {{"g/k", QStringLiteral("@Variant(")}}},
        {"a damaged value with its '@' as a long octal escape after a dropped one",
         "[g]\nk=\\q\\0100" + kDamaged.mid(1) + "\n",
         "[g]\nk=\\q@\\0100" + kDamaged.mid(1) + "\n",
         {{"g/k", QStringLiteral("@Variant(")}}},
        {"a damaged item on a continued line",
         "[g]\nk=a,\\\n" + kDamaged + "\n",
         "[g]\nk=a,\\\n@" + kDamaged + "\n",
         {{"g/k", QStringLiteral("a,@Variant(")}}},
        // QDateTime's form is read from a stream of its own.
        {"a damaged date",
         "[g]\nk=@DateTime(\\0\\0\\0\\t\\0x7fx)\n",
         "[g]\nk=@@DateTime(\\0\\0\\0\\t\\0x7fx)\n",
         {{"g/k", QStringLiteral("@DateTime(")}}},
        {"the marker in a comment, a key, a section and a quoted list",
         "[@Variant(x)]\n;k=" + kDamaged + "\n@Variant(x)=1\nl=\"a,@Variant(x)\"\nm=2 ;" +
             kDamaged + "\n",
         QByteArray(),
         {{"@Variant(x)/l", QStringLiteral("a,@Variant(x)")},
          {"@Variant(x)/m", QStringLiteral("2")}}},
        // Qt's UTF-8 codec drops a byte-order mark that begins a run of plain
        // bytes (between escapes, quotes and commas); the marker after it is
        // then the value's first text.
        {"a damaged value and a quoted item after byte-order marks",
         "[g]\nk=\xef\xbb\xbf" + kDamaged + "\nl=a,\"\xef\xbb\xbf@Variant(x)\"\n",
         "[g]\nk=\xef\xbb\xbf@" + kDamaged + "\nl=a,\"\xef\xbb\xbf@@Variant(x)\"\n",
         {{"g/k", QStringLiteral("@Variant(")}, {"g/l", QStringLiteral("a,@Variant(x)")}}},
        {"a damaged value after an escape and a byte-order mark",
         "[g]\nk=\\x40\xef\xbb\xbf" + kDamaged.mid(1) + "\n",
         "[g]\nk=@\\x40\xef\xbb\xbf" + kDamaged.mid(1) + "\n",
         {{"g/k", QStringLiteral("@Variant(")}}},
        // Qt skips the spaces after a comment line: the indented line after
        // it is a section, whatever it holds.
        {"an indented section with a sign and the marker after a comment",
         ";c\n  [s=@Variant(x)]\nk=1\n",
         QByteArray(),
         {{"s=@Variant(x)/k", QStringLiteral("1")}}},
        {"the marker inside a value",
         "[g]\nk=see @Variant(x)\n",
         QByteArray(),
         {{"g/k", QStringLiteral("see @Variant(x)")}}},
        {"no marker",
         "[g]\nk=1\nl=a,b\n",
         QByteArray(),
         {{"g/k", QStringLiteral("1")}, {"g/l", QStringLiteral("a,b")}}},
        // GBK text ("名字") and a Latin-1 byte beside a damaged value: every
        // byte but the escape's stays.
        {"a file in another encoding",
         "[g]\nn=\xc3\xfb\xd7\xd6\nm=\xe9t\xe9\nk=" + kDamaged + "\n",
         "[g]\nn=\xc3\xfb\xd7\xd6\nm=\xe9t\xe9\nk=@" + kDamaged + "\n",
         {{"g/k", QStringLiteral("@Variant(")}}},
    };
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

ino_t inodeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Lists read back as their items joined; a value as its text.
QString textOf(const QVariant &v)
{
    return v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(','))
                                            : v.toString();
}

TEST(RIniSettingsTest, SerialisedValuesAreKeptAsTextAndNothingElseChanges)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("davevo.ini"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(c.file), c.file.size());
        }
        const ino_t before = inodeOf(path);
        ASSERT_NE(before, ino_t(0));

        EXPECT_TRUE(Wendrill::keepSerialisedIniValuesAsText(path));
        if (c.escaped.isEmpty()) {
            EXPECT_EQ(readAll(path), c.file);
            // The escaping writes a new file in its place: the same one is
            // still there, so it was not written again.
            EXPECT_EQ(inodeOf(path), before) << "the file was written again";
        } else {
            EXPECT_EQ(readAll(path), c.escaped);
        }

        // Opened again: an escaped file is left as it is now.
        const QByteArray now = readAll(path);
        const ino_t inode = inodeOf(path);
        Wendrill::RIniSettings settings(path);
        settings.setIniCodec("UTF-8");
        // Every section parsed: a serialised value left would throw here.
        const auto readBack = [&] {
            (void)settings.childGroups();
            (void)settings.allKeys();
            for (const auto &read : c.reads) {
                const QString text = textOf(settings.value(QLatin1String(read.first)));
                EXPECT_TRUE(text.startsWith(read.second))
                    << read.first << ": " << text.toStdString();
            }
        };
        EXPECT_NO_THROW(readBack());
        EXPECT_EQ(readAll(path), now);
        EXPECT_EQ(inodeOf(path), inode);
    }
}

TEST(RIniSettingsTest, AMissingFileIsLeftMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    EXPECT_TRUE(Wendrill::keepSerialisedIniValuesAsText(path));
    EXPECT_FALSE(QFile::exists(path));
    {
        Wendrill::RIniSettings settings(path);
        EXPECT_EQ(settings.value(QStringLiteral("a"), 7).toInt(), 7);
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Settings opened by organisation and application name, in the private
// configuration folder the test main points XDG_CONFIG_HOME at.
struct NamedCase
{
    const char *name;
    QSettings::Format format;
    QString organisation;
    QString application;
    // The files Qt reads there, below that folder: the application's (none
    // without an application) and the organisation's.
    QString appFile;
    QString orgFile;
};

std::vector<NamedCase> namedCases()
{
    return {
        {"an INI file and its organisation's", QSettings::IniFormat, QStringLiteral("NamedIniOrg"),
         QStringLiteral("AppConfig"), QStringLiteral("NamedIniOrg/AppConfig.ini"),
         QStringLiteral("NamedIniOrg.ini")},
        {"the native format, INI text named .conf", QSettings::NativeFormat,
         QStringLiteral("NamedNativeOrg"), QStringLiteral("davevo"),
         QStringLiteral("NamedNativeOrg/davevo.conf"), QStringLiteral("NamedNativeOrg.conf")},
        {"an organisation of nested folders", QSettings::IniFormat,
         QStringLiteral("NamedNested/app/config"), QStringLiteral("UserConfig"),
         QStringLiteral("NamedNested/app/config/UserConfig.ini"),
         QStringLiteral("NamedNested/app/config.ini")},
        {"no application: the organisation's file alone", QSettings::IniFormat,
         QStringLiteral("NamedOrgOnly"), QString(), QString(), QStringLiteral("NamedOrgOnly.ini")},
        // A program that sets no organisation name.
        {"no organisation", QSettings::NativeFormat, QString(), QStringLiteral("NamedNoOrg"),
         QStringLiteral("Unknown Organization/NamedNoOrg.conf"),
         QStringLiteral("Unknown Organization.conf")},
    };
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && f.open(QIODevice::WriteOnly) &&
           f.write(bytes) == bytes.size();
}

TEST(RIniSettingsTest, FilesFoundByOrganisationAndApplicationAreEscapedFirst)
{
    const QString folder = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(folder.isEmpty()) << "the test main gives each program its own folder";
    for (const NamedCase &c : namedCases()) {
        SCOPED_TRACE(c.name);
        const QString appPath =
            c.appFile.isEmpty() ? QString() : folder + QLatin1Char('/') + c.appFile;
        const QString orgPath = folder + QLatin1Char('/') + c.orgFile;
        if (!appPath.isEmpty()) {
            ASSERT_TRUE(writeFile(appPath, "[g]\nbad=" + kDamaged + "\nname=Alice\n"));
        }
        ASSERT_TRUE(writeFile(orgPath, "[g]\nworse=" + kDamaged + "\nteam=Blue\n"));

        // The keys Qt reads for this pair and the text each holds.
        std::vector<std::pair<const char *, QString>> reads = {
            {"g/worse", QStringLiteral("@Variant(")}, {"g/team", QStringLiteral("Blue")}};
        if (!appPath.isEmpty()) {
            reads.push_back({"g/bad", QStringLiteral("@Variant(")});
            reads.push_back({"g/name", QStringLiteral("Alice")});
        }
        const auto readBack = [&](QSettings &settings) {
            (void)settings.allKeys();
            for (const auto &read : reads) {
                const QString text = settings.value(QLatin1String(read.first)).toString();
                EXPECT_TRUE(text.startsWith(read.second))
                    << read.first << ": " << text.toStdString();
            }
        };
        {
            Wendrill::RIniSettings settings(c.format, QSettings::UserScope, c.organisation,
                                            c.application);
            EXPECT_NO_THROW(readBack(settings));
            // The same file as Qt's own, to be written.
            EXPECT_EQ(settings.fileName(), appPath.isEmpty() ? orgPath : appPath);
        }
        // The files themselves were escaped: Qt's own reader is safe on them now.
        if (!appPath.isEmpty()) {
            EXPECT_TRUE(readAll(appPath).contains("bad=@@Variant(")) << readAll(appPath).data();
        }
        EXPECT_TRUE(readAll(orgPath).contains("worse=@@Variant(")) << readAll(orgPath).data();
        QSettings plain(c.format, QSettings::UserScope, c.organisation, c.application);
        EXPECT_NO_THROW(readBack(plain));
    }
}

} // namespace
