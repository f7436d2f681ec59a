// libFuzzer target over the configuration files a user (or anything writing
// into the user's folders) may change: the JSON configuration, the INI
// configuration with its address lists, and the option table. The first byte
// picks the reader; the rest is the file.

#include "foundation/config/ZQIniConfig.h"
#include "foundation/config/ZQJsonConfig.h"
#include "foundation/options/ZQJsonParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The configuration lives below the per-user data folder: a private one.
    g_home = new QTemporaryDir;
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
    switch (data[0] % 3) {
    case 0: {
        writeFile(ZQ::ZQConfig::configDir() + QStringLiteral("fuzz.json"), file, fileSize);
        ZQ::ZQJsonConfig config(QStringLiteral("fuzz.json"), QString(), nullptr);
        for (const char *key : {"a", "a/b", "a/b/c", "", "/", "list/0"})
            (void)config.value(QString::fromLatin1(key));
        break;
    }
    case 1: {
        writeFile(ZQ::ZQConfig::configDir() + QStringLiteral("fuzz.ini"), file, fileSize);
        FuzzIni config(QStringLiteral("fuzz.ini"), nullptr);
        for (const char *key : {"a", "General/a", "group/key"})
            (void)config.value(QString::fromLatin1(key));
        QList<SaveSetting> list;
        config.valueForAD(list);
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
