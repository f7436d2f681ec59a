// libFuzzer target over the configuration files a user (or anything writing
// into the user's folders) may change: the JSON configuration, the INI
// configuration with its address lists, the option table, and the share
// configuration (the capture's "[desktopcapture]" file). The first byte
// picks the reader; the rest is the file. A value set in the JSON or INI
// configuration reads back from the file (the JSON one changes only a key
// the file has), and the values read before it are read again unchanged.

#include "foundation/config/ZQIniConfig.h"
#include "foundation/config/ZQJsonConfig.h"
#include "foundation/options/ZQJsonParser.h"

#include "fuzz/support/FuzzScratch.h"
#include "screencapture/RShareConfigV2.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *g_home = nullptr;

// The INI configuration leaves its defaults to each concrete file.
class FuzzIni : public ZQ::ZQIniConfig
{
public:
    using ZQ::ZQIniConfig::ZQIniConfig;
    void writeDefaultConfig() override {}
};

void writeFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
}

// Keys read, then read again after "a" is set; "" and "/" are read only.
const char *const kJsonKeys[] = {"a", "a/b", "a/b/c", "list/0"};
const char *const kIniKeys[] = {"a", "General/a", "group/key"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The configuration lives below the per-user data folder: a private one.
    g_home = new QTemporaryDir(QString::fromStdString(fuzzsupport::scratchDir()) +
                               QStringLiteral("/XXXXXX"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_home->path()));
    QCoreApplication::setOrganizationName(QStringLiteral("QuenlorFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("config"));
    static QCoreApplication app(*argc, *argv);
    QDir().mkpath(ZQ::ZQConfig::configDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t *file = data + 1;
    const std::size_t fileSize = size - 1;
    switch (data[0] % 4) {
    case 0: {
        writeFile(ZQ::ZQConfig::configDir() + QStringLiteral("fuzz.json"), file, fileSize);
        QVariantList read;
        {
            ZQ::ZQJsonConfig config(QStringLiteral("fuzz.json"), QString(), nullptr);
            for (const char *key : kJsonKeys)
                read.append(config.value(QString::fromLatin1(key)));
            (void)config.value(QString());
            (void)config.value(QStringLiteral("/"));
            // A set changes a key the file has (at the top or one level
            // down), and adds none.
            config.setValue(QStringLiteral("a"), 42);
        }
        // Read again: "a" is what was set when the file had it, and the other
        // keys read as before (unless "a" held them). A file that is not one
        // JSON object is left as it was.
        const QByteArray text(reinterpret_cast<const char *>(file), int(fileSize));
        if (!QJsonDocument::fromJson(text).isObject()) {
            QFile f(ZQ::ZQConfig::configDir() + QStringLiteral("fuzz.json"));
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != text)
                std::abort();
            break;
        }
        ZQ::ZQJsonConfig again(QStringLiteral("fuzz.json"), QString(), nullptr);
        const QVariant a = again.value(QStringLiteral("a"));
        if (read[0].isValid() ? a.toInt() != 42 || a.toDouble() != 42.0 : a.isValid())
            std::abort();
        if (read[0].type() == QVariant::Map)
            break;
        for (int i = 1; i < read.size(); ++i)
            if (again.value(QString::fromLatin1(kJsonKeys[i])) != read[i]) {
                qCritical() << "JSON value" << kJsonKeys[i] << "read" << read[i] << "then"
                            << again.value(QString::fromLatin1(kJsonKeys[i]));
                std::abort();
            }
        break;
    }
    case 1: {
        writeFile(ZQ::ZQConfig::configDir() + QStringLiteral("fuzz.ini"), file, fileSize);
        QVariantList read;
        {
            FuzzIni config(QStringLiteral("fuzz.ini"), nullptr);
            for (const char *key : kIniKeys)
                read.append(config.value(QString::fromLatin1(key)));
            QList<SaveSetting> list;
            config.valueForAD(list);
            config.setValue(QStringLiteral("fuzzAdded/value"), QStringLiteral("set"));
        }
        FuzzIni again(QStringLiteral("fuzz.ini"), nullptr);
        if (again.value(QStringLiteral("fuzzAdded/value")).toString() != QLatin1String("set"))
            std::abort();
        for (int i = 0; i < read.size(); ++i)
            if (again.value(QString::fromLatin1(kIniKeys[i])) != read[i])
                std::abort();
        break;
    }
    case 3: {
        // The share configuration: read, written back (its own keys only),
        // and read again to the same values; a file that does not read is
        // left as it was.
        const std::string path = g_home->path().toStdString() + "/shareConfig.ini";
        writeFile(QString::fromStdString(path), file, fileSize);
        Zq::RShareConfigV2 config(path);
        if (config.readFailed()) {
            QFile f(QString::fromStdString(path));
            if (!f.open(QIODevice::ReadOnly) ||
                f.readAll() != QByteArray(reinterpret_cast<const char *>(file), int(fileSize)))
                std::abort();
            break;
        }
        (void)config.readSaveImageFromTree(false);
        Zq::RShareConfigV2 again(path);
        if (again.readFailed() || again.fps() != config.fps() ||
            again.lowFps() != config.lowFps() || again.fluencyFps() != config.fluencyFps() ||
            again.lowFluencyFps() != config.lowFluencyFps() ||
            again.captureType() != config.captureType() || again.isOutput() != config.isOutput() ||
            again.shareResolution() != config.shareResolution() ||
            again.lowFpsResolution() != config.lowFpsResolution()) {
            QFile f(QString::fromStdString(path));
            f.open(QIODevice::ReadOnly);
            qCritical() << "share configuration read back"
                        << (again.readFailed() ? "failed" : "other") << "from"
                        << f.readAll().toHex();
            std::abort();
        }
        break;
    }
    default: {
        const QString table = g_home->path() + QStringLiteral("/Options.json");
        writeFile(table, file, fileSize);
        ZQ::ZQJsonParser parser;
        (void)parser.parseTable(g_home->path() + QStringLiteral("/copy.json"), table);
        (void)parser.table();
        break;
    }
    }
    return 0;
}
