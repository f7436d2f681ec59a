#include "plugins/update/installer/PackageArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace Fanlowe {

namespace {

constexpr int kBlock = 512;

struct GzCloser
{
    void operator()(gzFile_s *f) const
    {
        if (f)
            gzclose(f);
    }
};
using GzFile = std::unique_ptr<gzFile_s, GzCloser>;

// Reads exactly n bytes; false on a short or damaged stream.
bool readExactly(gzFile f, char *into, qint64 n)
{
    while (n > 0) {
        const unsigned chunk = unsigned(std::min<qint64>(n, 1 << 20));
        const int got = gzread(f, into, chunk);
        if (got <= 0)
            return false;
        into += got;
        n -= got;
    }
    return true;
}

bool isZeroBlock(const char *block)
{
    for (int i = 0; i < kBlock; ++i) {
        if (block[i] != 0)
            return false;
    }
    return true;
}

// An octal field, NUL- or blank-terminated; -1 when it is not one.
qint64 octal(const char *field, int length)
{
    qint64 value = 0;
    int i = 0;
    while (i < length && field[i] == ' ')
        ++i;
    bool any = false;
    for (; i < length && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (value > (std::numeric_limits<qint64>::max() >> 3))
            return -1;
        value = value * 8 + (field[i] - '0');
        any = true;
    }
    for (; i < length; ++i) {
        if (field[i] != 0 && field[i] != ' ')
            return -1;
    }
    return any ? value : -1;
}

bool checksumHolds(const char *block)
{
    const qint64 stored = octal(block + 148, 8);
    qint64 sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(block[i]);
    return stored == sum;
}

QString field(const char *at, int length)
{
    return QString::fromUtf8(at, int(strnlen(at, size_t(length))));
}

// The entry's name made relative and plain ("./" in front dropped, a
// folder's final "/" too); empty when it would leave the folder or is not
// a plain name.
QString plainName(const QString &raw)
{
    QString name = raw;
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isEmpty() || raw.startsWith(QLatin1Char('/')))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            return QString();
    }
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    return name;
}

struct Entry
{
    QString name;
    bool folder = false;
    bool executable = false;
    qint64 size = 0;
};

// Walks the package, handing each entry and its content to take (when
// given); the reason it stops early, empty at a good end.
QString walk(const QString &package,
             const std::function<QString(const Entry &, const QByteArray &)> &take)
{
    const GzFile f(gzopen(QFile::encodeName(package).constData(), "rb"));
    if (!f)
        return QStringLiteral("the package cannot be opened");
    // A package that is not gzip-compressed is not ours.
    if (gzdirect(f.get()))
        return QStringLiteral("the package is not gzip-compressed");
    qint64 unpacked = 0;
    char block[kBlock];
    for (;;) {
        if (!readExactly(f.get(), block, kBlock))
            return QStringLiteral("the package ends before its end marker");
        if (isZeroBlock(block))
            break;
        if (!checksumHolds(block))
            return QStringLiteral("an entry's header is damaged");
        QString raw = field(block, 100);
        if (std::memcmp(block + 257, "ustar", 5) == 0 && block[345] != 0)
            raw = field(block + 345, 155) + QLatin1Char('/') + raw;
        const char type = block[156];
        Entry entry;
        entry.name = plainName(raw);
        if (entry.name.isEmpty())
            return QStringLiteral("the entry \"%1\" would leave the program folder").arg(raw);
        if (type == '5') {
            entry.folder = true;
        } else if (type != '0' && type != 0) {
            return QStringLiteral("the entry \"%1\" is not a file or folder").arg(raw);
        }
        const qint64 mode = octal(block + 100, 8);
        entry.size = octal(block + 124, 12);
        if (mode < 0 || entry.size < 0)
            return QStringLiteral("the entry \"%1\" has a damaged header").arg(raw);
        if (entry.folder && entry.size != 0)
            return QStringLiteral("the folder \"%1\" has content").arg(raw);
        entry.executable = (mode & 0111) != 0;
        unpacked += entry.size;
        if (unpacked > PackageArchive::kMaxUnpackedBytes)
            return QStringLiteral("the package unpacks to more than is accepted");
        QByteArray content(int(entry.size), Qt::Uninitialized);
        const qint64 padded = (entry.size + kBlock - 1) / kBlock * kBlock;
        if (!readExactly(f.get(), content.data(), entry.size) ||
            !readExactly(f.get(), block, padded - entry.size))
            return QStringLiteral("the entry \"%1\" is cut short").arg(raw);
        if (take) {
            const QString why = take(entry, content);
            if (!why.isEmpty())
                return why;
        }
    }
    // The rest must read to the end without error: the gzip trailer's CRC
    // and length are checked only there.
    while (true) {
        const int got = gzread(f.get(), block, kBlock);
        if (got < 0)
            return QStringLiteral("the package's compressed stream is damaged");
        if (got == 0)
            break;
    }
    int code = Z_OK;
    gzerror(f.get(), &code);
    if (code != Z_OK)
        return QStringLiteral("the package's compressed stream is damaged");
    return QString();
}

} // namespace

QString PackageArchive::check(const QString &package, QStringList *names)
{
    QStringList seen;
    QStringList folders;
    const QString why = walk(package, [&](const Entry &entry, const QByteArray &) {
        // A name once a file is never a folder too, nor a file twice.
        if (seen.contains(entry.name) && !(entry.folder && folders.contains(entry.name)))
            return QStringLiteral("the entry \"%1\" comes twice").arg(entry.name);
        for (const QString &other : seen) {
            if (!folders.contains(other) && entry.name.startsWith(other + QLatin1Char('/')))
                return QStringLiteral("the entry \"%1\" lies under a file").arg(entry.name);
        }
        seen << entry.name;
        if (entry.folder)
            folders << entry.name;
        return QString();
    });
    if (why.isEmpty() && seen.isEmpty())
        return QStringLiteral("the package is empty");
    if (names)
        *names = seen;
    return why;
}

bool PackageArchive::unpack(const QString &package, const QString &targetDir, QStringList *written,
                            QString *error)
{
    auto failWith = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(targetDir);
    if (!target.isDir() || !target.isAbsolute())
        return failWith(QStringLiteral("the program folder %1 is not a folder").arg(targetDir));
    // Everything is read once before anything is written.
    const QString refused = check(package);
    if (!refused.isEmpty())
        return failWith(refused);
    const QDir root(target.absoluteFilePath());
    const QString why = walk(package, [&](const Entry &entry, const QByteArray &content) {
        const QString path = root.filePath(entry.name);
        if (entry.folder) {
            if (!root.mkpath(entry.name))
                return QStringLiteral("the folder %1 cannot be made").arg(path);
            return QString();
        }
        if (!root.mkpath(QFileInfo(entry.name).path()))
            return QStringLiteral("the folder of %1 cannot be made").arg(path);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QStringLiteral("%1 cannot be written").arg(path);
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (entry.executable)
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        file.setPermissions(permissions);
        if (!file.commit())
            return QStringLiteral("%1 cannot be written").arg(path);
        if (written)
            *written << entry.name;
        return QString();
    });
    if (!why.isEmpty())
        return failWith(why);
    return true;
}

} // namespace Fanlowe
