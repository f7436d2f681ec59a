// libFuzzer target over the extension system's readers: a plug-in's
// metadata as its library carries it (one object, or an array of them for
// several plug-ins side by side), read into plug-in descriptions whose
// dependencies are then resolved against each other, the versions compared
// as the resolution does, and a command line for the plug-in manager's
// options. And the reader of a plug-in's file itself
// (PluginSpecPrivate::read, through Qt's reading of a library's metadata
// section): a file of the input's bytes; a library (a small ELF file of this
// machine's kind) whose metadata section holds the input's bytes; and one
// whose section holds the input's metadata as a plug-in's build writes it,
// which must read to what the metadata reader makes of the same object.
//
// Input: the metadata text, then a NUL and the command line's arguments,
// one a line. Or, by its first bytes: "\x7fELF" the whole input is the
// plug-in's file; "QTMETADATA" the whole input is its metadata section;
// "LIB:" then the metadata object (as above, up to a NUL) is written into
// the section.
#include "fuzz/support/FuzzScratch.h"

#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QCborValue>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <elf.h>

using namespace ZqBase::ExtensionSystem;
using Internal::PluginManagerPrivate;
using Internal::PluginSpecPrivate;

namespace {

const char kIid[] = "org.quenlor.fuzz.plugin";

struct Manager
{
    Manager()
    {
        static int argc = 1;
        static char name[] = "ExtensionMetadataFuzz";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        manager = new PluginManager;
        PluginManager::setPluginIID(QLatin1String(kIid));
    }
    QCoreApplication *app = nullptr;
    PluginManager *manager = nullptr;
};

void readSpecs(const QByteArray &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    QJsonArray metas;
    if (doc.isArray())
        metas = doc.array();
    else if (doc.isObject())
        metas.append(doc.object());
    QList<PluginSpec *> &plugins = Internal::managerPrivate()->pluginSpecs;
    for (const QJsonValue &meta : metas) {
        PluginSpec *s = PluginManagerPrivate::createSpec();
        PluginSpecPrivate *sp = PluginManagerPrivate::privateSpec(s);
        // As a library names it: the identifier beside the plug-in's own data.
        const QJsonObject whole{{"IID", QLatin1String(kIid)}, {"MetaData", meta}};
        if (sp->readMetaData(whole)) {
            sp->state = PluginSpec::Read;
            plugins.append(s);
        } else {
            delete s;
        }
    }
    for (PluginSpec *s : plugins) {
        PluginManagerPrivate::privateSpec(s)->resolveDependencies(plugins);
        for (const PluginDependency &d : s->dependencies()) {
            PluginSpecPrivate::isValidVersion(d.version);
            PluginSpecPrivate::versionCompare(d.version, s->version());
            for (PluginSpec *other : plugins)
                other->provides(d.name, d.version);
        }
        PluginManager::pluginsRequiredByPlugin(s);
        PluginManager::pluginsRequiringPlugin(s);
    }
}

// A plug-in library as Qt reads its metadata: an ELF file of this machine's
// class and byte order whose ".qtmetadata" section holds `section`.
QByteArray libraryWithSection(const QByteArray &section)
{
    static_assert(sizeof(void *) == 8, "the library is written for a 64-bit machine");
    const QByteArray names("\0.shstrtab\0.qtmetadata\0", 23);
    const quint64 namesAt = sizeof(Elf64_Ehdr);
    const quint64 sectionAt = namesAt + quint64(names.size());
    // The section ends with a zero byte its size counts.
    const quint64 sectionSize = quint64(section.size()) + 1;
    const quint64 headersAt = (sectionAt + sectionSize + 7) & ~quint64(7);
    Elf64_Ehdr ehdr = {};
    std::memcpy(ehdr.e_ident, ELFMAG, SELFMAG);
    ehdr.e_ident[EI_CLASS] = ELFCLASS64;
    ehdr.e_ident[EI_DATA] = ELFDATA2LSB;
    ehdr.e_ident[EI_VERSION] = EV_CURRENT;
    ehdr.e_type = ET_DYN;
    ehdr.e_machine = EM_X86_64;
    ehdr.e_version = EV_CURRENT;
    ehdr.e_shoff = headersAt;
    ehdr.e_ehsize = sizeof(Elf64_Ehdr);
    ehdr.e_shentsize = sizeof(Elf64_Shdr);
    ehdr.e_shnum = 3;
    ehdr.e_shstrndx = 1;
    Elf64_Shdr headers[3] = {};
    headers[1].sh_name = 1;
    headers[1].sh_type = SHT_STRTAB;
    headers[1].sh_offset = namesAt;
    headers[1].sh_size = quint64(names.size());
    headers[2].sh_name = 11;
    headers[2].sh_type = SHT_PROGBITS;
    headers[2].sh_flags = SHF_ALLOC;
    headers[2].sh_offset = sectionAt;
    headers[2].sh_size = sectionSize;
    QByteArray file(reinterpret_cast<const char *>(&ehdr), sizeof ehdr);
    file += names;
    file += section;
    file += '\0';
    file.append(int(headersAt - quint64(file.size())), '\0');
    file.append(reinterpret_cast<const char *>(headers), sizeof headers);
    return file;
}

// The metadata section a plug-in's build writes for `object`: the marker,
// the metadata's format and this Qt's version, then the object in CBOR.
QByteArray sectionFor(const QJsonObject &object)
{
    QByteArray section("QTMETADATA !");
    section += char(0);
    section += char(QT_VERSION_MAJOR);
    section += char(QT_VERSION_MINOR);
    section += char(0);
    section += QCborValue::fromJsonValue(object).toCbor();
    return section;
}

// What a plug-in description holds once read, to compare two readings.
QStringList described(PluginSpec *s)
{
    QStringList out{s->name(),
                    s->version(),
                    s->compatVersion(),
                    s->vendor(),
                    s->category(),
                    QString::number(s->isRequired()),
                    QString::number(s->isExperimental())};
    for (const PluginDependency &d : s->dependencies())
        out << d.name << d.version << QString::number(int(d.type));
    return out;
}

// Reads the plug-in file of `bytes` as the plug-in manager reads a library
// it finds; a description read joins the others. With `expected` (the
// object the file's section was made of, read back from its CBOR), the file
// must read exactly as the metadata reader reads that object.
void readFile(const QByteArray &bytes, const QJsonObject *expected)
{
    // A name of its own each time: Qt keeps what it read of a file by name.
    static int files = 0;
    const QString path = QDir(QString::fromStdString(fuzzsupport::scratchDir()))
                             .filePath(QStringLiteral("plugin-%1.so").arg(++files));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    QList<PluginSpec *> &plugins = Internal::managerPrivate()->pluginSpecs;
    PluginSpec *s = PluginManagerPrivate::createSpec();
    PluginSpecPrivate *sp = PluginManagerPrivate::privateSpec(s);
    const bool read = sp->read(path);
    if (expected) {
        PluginSpec *direct = PluginManagerPrivate::createSpec();
        const bool readDirect = PluginManagerPrivate::privateSpec(direct)->readMetaData(*expected);
        if (read != readDirect || (read && described(s) != described(direct))) {
            std::fprintf(stderr, "the library read %s, its metadata %s\n", read ? "ok" : "not",
                         readDirect ? "ok" : "not");
            std::abort();
        }
        delete direct;
    }
    QFile::remove(path);
    if (!read) {
        delete s;
        return;
    }
    // Resolved as the plug-in manager resolves what it read.
    plugins.append(s);
    sp->resolveDependencies(plugins);
    PluginManager::pluginsRequiredByPlugin(s);
    PluginManager::pluginsRequiringPlugin(s);
}

void parseOptions(const QString &text)
{
    QStringList args = text.split(QLatin1Char('\n'));
    args.prepend(QStringLiteral("Quenlor"));
    const QMap<QString, bool> appOptions{{QStringLiteral("-client"), false},
                                         {QStringLiteral("-settingspath"), true}};
    QMap<QString, QString> found;
    QString error;
    PluginManager::parseOptions(args, appOptions, &found, &error);
    PluginManager::serializedArguments();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Manager *m = new Manager;
    (void)m;
    const char *text = reinterpret_cast<const char *>(data);
    const QByteArray whole(text, static_cast<int>(size));
    if (whole.startsWith("\x7f"
                         "ELF")) {
        readFile(whole, nullptr);
    } else if (whole.startsWith("QTMETADATA")) {
        readFile(libraryWithSection(whole), nullptr);
    } else if (whole.startsWith("LIB:")) {
        const QByteArray meta = whole.mid(4, whole.indexOf('\0', 4) - 4);
        const QJsonDocument doc = QJsonDocument::fromJson(meta);
        const QJsonObject object{{QStringLiteral("IID"), QLatin1String(kIid)},
                                 {QStringLiteral("MetaData"), doc.object()}};
        const QByteArray section = sectionFor(object);
        // The object as the section holds it (CBOR keeps no more than it can).
        const QJsonObject expected = QCborValue::fromCbor(section.mid(16)).toJsonValue().toObject();
        readFile(libraryWithSection(section), &expected);
    } else {
        const void *nul = std::memchr(text, 0, size);
        const std::size_t metaSize = nul ? static_cast<const char *>(nul) - text : size;
        readSpecs(QByteArray(text, static_cast<int>(metaSize)));
        if (nul)
            parseOptions(
                QString::fromUtf8(text + metaSize + 1, static_cast<int>(size - metaSize - 1)));
    }
    // The next input starts from no plug-ins.
    QList<PluginSpec *> &plugins = Internal::managerPrivate()->pluginSpecs;
    qDeleteAll(plugins);
    plugins.clear();
    return 0;
}
