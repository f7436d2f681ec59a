#include "plugins/update/installer/PackageArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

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

// What is done with each entry as the package is walked: begin before its
// content, write for each piece of it, end after it; each says why the walk
// stops (empty to go on).
struct Visitor
{
    virtual ~Visitor() = default;
    virtual QString begin(const Entry &) { return QString(); }
    virtual QString write(const char *, int) { return QString(); }
    virtual QString end(const Entry &) { return QString(); }
};

// Walks the package read from fd (from its start), content in pieces so
// that a big entry never sits in memory whole; the reason it stops early,
// empty at a good end.
QString walk(int fd, Visitor &visitor)
{
    if (fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return QStringLiteral("the package cannot be opened");
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return QStringLiteral("the package cannot be opened");
    const GzFile f(gzdopen(own, "rb"));
    if (!f) {
        ::close(own);
        return QStringLiteral("the package cannot be opened");
    }
    // A package that is not gzip-compressed is not ours.
    if (gzdirect(f.get()))
        return QStringLiteral("the package is not gzip-compressed");
    qint64 unpacked = 0;
    qint64 entries = 0;
    char block[kBlock];
    std::vector<char> piece(1 << 16);
    for (;;) {
        if (!readExactly(f.get(), block, kBlock))
            return QStringLiteral("the package ends before its end marker");
        if (isZeroBlock(block))
            break;
        if (!checksumHolds(block))
            return QStringLiteral("an entry's header is damaged");
        // Every entry is a file or folder made: without a bound a small
        // package of empty entries fills the disk's table of files.
        if (++entries > PackageArchive::kMaxEntries)
            return QStringLiteral("the package holds more entries than are accepted");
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
        if (entry.size > PackageArchive::kMaxUnpackedBytes - unpacked)
            return QStringLiteral("the package unpacks to more than is accepted");
        unpacked += entry.size;
        QString why = visitor.begin(entry);
        if (!why.isEmpty())
            return why;
        for (qint64 left = entry.size; left > 0;) {
            const int n = int(std::min<qint64>(left, qint64(piece.size())));
            if (!readExactly(f.get(), piece.data(), n))
                return QStringLiteral("the entry \"%1\" is cut short").arg(raw);
            why = visitor.write(piece.data(), n);
            if (!why.isEmpty())
                return why;
            left -= n;
        }
        const qint64 padded = (entry.size + kBlock - 1) / kBlock * kBlock;
        if (!readExactly(f.get(), block, padded - entry.size))
            return QStringLiteral("the entry \"%1\" is cut short").arg(raw);
        why = visitor.end(entry);
        if (!why.isEmpty())
            return why;
    }
    // The rest must read to the end without error: the gzip trailer's CRC
    // and length are checked only there. It is the end marker's and the
    // record's padding; more (a stream of zeros that unpacks without end)
    // is not a package of ours.
    qint64 rest = 0;
    while (true) {
        const int got = gzread(f.get(), block, kBlock);
        if (got < 0)
            return QStringLiteral("the package's compressed stream is damaged");
        if (got == 0)
            break;
        rest += got;
        if (rest > PackageArchive::kMaxPaddingBytes)
            return QStringLiteral("the package goes on after its end marker");
    }
    int code = Z_OK;
    gzerror(f.get(), &code);
    if (code != Z_OK)
        return QStringLiteral("the package's compressed stream is damaged");
    return QString();
}

int openPackage(const QString &package)
{
    return ::open(QFile::encodeName(package).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

struct Closer
{
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Every name is one thing: a file once, or a folder (named, or implied by
// the names below it) any number of times, never both.
struct Checker : Visitor
{
    QStringList seen;
    QSet<QString> files;
    QSet<QString> folders;
    QSet<QString> named; // folders of an entry of their own
    QList<qint64> sizes; // of the files, in order

    QString begin(const Entry &entry) override
    {
        if (files.contains(entry.name) || (!entry.folder && folders.contains(entry.name)))
            return QStringLiteral("the entry \"%1\" comes twice").arg(entry.name);
        const QStringList parts = entry.name.split(QLatin1Char('/'));
        QString above;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            above += (i ? QStringLiteral("/") : QString()) + parts.at(i);
            if (files.contains(above))
                return QStringLiteral("the entry \"%1\" lies under a file").arg(entry.name);
            folders.insert(above);
        }
        if (entry.folder) {
            if (!named.contains(entry.name))
                seen << entry.name;
            named.insert(entry.name);
            folders.insert(entry.name);
        } else {
            files.insert(entry.name);
            seen << entry.name;
            sizes << entry.size;
        }
        return QString();
    }
};

// The files are written beside the ones they replace, under names of their
// own, and take their places only once every one of them is written whole:
// a write that fails part way (a folder that cannot be written, a file too
// big for the system's limit, a failing disk) leaves the program folder as
// it was, and so does a replacement that fails part way, which puts back
// the files already replaced.
struct Writer : Visitor
{
    QDir root;
    QStringList *written = nullptr;
    std::unique_ptr<QTemporaryFile> file;

    struct Staged
    {
        QString name;
        QString path;
        QString temporary;
        QString backup; // the file replaced, kept until all are in place
        bool placed = false;
    };
    std::vector<Staged> staged;
    // Folders made here, outermost first; taken away again on a failure.
    QStringList madeFolders;

    ~Writer() override
    {
        if (file) {
            file->setAutoRemove(true);
            file.reset();
        }
    }

    // Makes the folder and those above it that are missing, noting each.
    bool makeFolder(const QString &name)
    {
        if (name.isEmpty() || name == QLatin1String("."))
            return true;
        const QStringList parts = name.split(QLatin1Char('/'));
        QString path;
        for (const QString &part : parts) {
            path += (path.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (QFileInfo(root.filePath(path)).isDir())
                continue;
            if (!root.mkdir(path))
                return false;
            madeFolders << path;
        }
        return true;
    }

    QString begin(const Entry &entry) override
    {
        const QString path = root.filePath(entry.name);
        if (entry.folder) {
            if (!makeFolder(entry.name))
                return QStringLiteral("the folder %1 cannot be made").arg(path);
            return QString();
        }
        const QFileInfo info(path);
        if (!makeFolder(QFileInfo(entry.name).path()))
            return QStringLiteral("the folder of %1 cannot be made").arg(path);
        file = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") +
                                                info.fileName() +
                                                QStringLiteral(".quenlor-new-XXXXXX"));
        file->setAutoRemove(false);
        if (!file->open())
            return QStringLiteral("%1 cannot be written").arg(path);
        staged.push_back(Staged{entry.name, path, file->fileName(), QString(), false});
        return QString();
    }
    QString write(const char *data, int n) override
    {
        if (file->write(data, n) != n)
            return QStringLiteral("%1 cannot be written").arg(staged.back().path);
        return QString();
    }
    QString end(const Entry &entry) override
    {
        if (entry.folder)
            return QString();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (entry.executable)
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        const bool whole =
            file->flush() && ::fsync(file->handle()) == 0 && file->setPermissions(permissions);
        file->close();
        const bool closed = file->error() == QFileDevice::NoError;
        file.reset();
        if (!whole || !closed)
            return QStringLiteral("%1 cannot be written").arg(staged.back().path);
        return QString();
    }

    // Every written file into its place; false (everything put back) when
    // one cannot be placed.
    QString place()
    {
        for (Staged &one : staged) {
            const QByteArray path = QFile::encodeName(one.path);
            struct stat there = {};
            if (::lstat(path.constData(), &there) == 0) {
                // A name of its own for the file replaced, beside it.
                QTemporaryFile reserve(QFileInfo(one.path).absolutePath() + QStringLiteral("/.") +
                                       QFileInfo(one.path).fileName() +
                                       QStringLiteral(".quenlor-old-XXXXXX"));
                reserve.setAutoRemove(false);
                if (!reserve.open())
                    return QStringLiteral("%1 cannot be replaced").arg(one.path);
                reserve.close();
                if (::rename(path.constData(), QFile::encodeName(reserve.fileName()).constData()) !=
                    0) {
                    QFile::remove(reserve.fileName());
                    return QStringLiteral("%1 cannot be replaced").arg(one.path);
                }
                one.backup = reserve.fileName();
            }
            if (::rename(QFile::encodeName(one.temporary).constData(), path.constData()) != 0)
                return QStringLiteral("%1 cannot be replaced").arg(one.path);
            one.placed = true;
        }
        return QString();
    }

    // After a failure: the files replaced back in their places, the written
    // ones and the folders made here gone.
    void rollBack()
    {
        file.reset();
        for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
            const QByteArray path = QFile::encodeName(it->path);
            if (it->placed)
                ::unlink(path.constData());
            else
                QFile::remove(it->temporary);
            if (!it->backup.isEmpty())
                ::rename(QFile::encodeName(it->backup).constData(), path.constData());
        }
        for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
            root.rmdir(*it);
    }

    void keep()
    {
        for (const Staged &one : staged) {
            if (!one.backup.isEmpty())
                QFile::remove(one.backup);
            if (written)
                *written << one.name;
        }
    }
};

} // namespace

QString PackageArchive::check(const QString &package, QStringList *names)
{
    const Closer fd{openPackage(package)};
    return check(fd.fd, names);
}

namespace {

QString checkWith(int fd, Checker &checker)
{
    const QString why = walk(fd, checker);
    if (why.isEmpty() && checker.seen.isEmpty())
        return QStringLiteral("the package is empty");
    return why;
}

// What the program folder already holds must take the entries as they are:
// a folder where a file goes (or the reverse) would stop the unpacking half
// way, and a link (left there by anything but a package) would lead the
// writing out of the folder.
QString fitsTheFolder(const QDir &root, const Checker &checker)
{
    struct stat there = {};
    for (const QString &folder : checker.folders) {
        if (::lstat(QFile::encodeName(root.filePath(folder)).constData(), &there) == 0 &&
            !S_ISDIR(there.st_mode))
            return QStringLiteral("%1 in the program folder is not a folder")
                .arg(root.filePath(folder));
    }
    for (const QString &file : checker.files) {
        if (::lstat(QFile::encodeName(root.filePath(file)).constData(), &there) == 0 &&
            !S_ISREG(there.st_mode))
            return QStringLiteral("%1 in the program folder is not a file")
                .arg(root.filePath(file));
    }
    return QString();
}

// The files are written whole beside the ones they replace: a disk that
// fills half way would leave the program half replaced, so the room for all
// of them (each file and folder taking at least a block) is there first.
QString roomFor(const QDir &root, const Checker &checker)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(root.absolutePath()).constData(), &disk) != 0)
        return QString(); // nothing to tell by; a write that fails still says so
    const qint64 block = qint64(disk.f_frsize > 0 ? disk.f_frsize : 4096);
    qint64 needed = qint64(checker.folders.size()) * block;
    for (const qint64 size : checker.sizes)
        needed += (size + block - 1) / block * block + block;
    const qint64 free = qint64(disk.f_bavail) * block;
    if (needed > free)
        return QStringLiteral("the program folder's disk has %1 bytes free, the package needs %2")
            .arg(free)
            .arg(needed);
    return QString();
}

} // namespace

QString PackageArchive::check(int fd, QStringList *names)
{
    Checker checker;
    const QString why = checkWith(fd, checker);
    if (names)
        *names = checker.seen;
    return why;
}

bool PackageArchive::unpack(const QString &package, const QString &targetDir, QStringList *written,
                            QString *error)
{
    const Closer fd{openPackage(package)};
    return unpack(fd.fd, targetDir, written, error);
}

bool PackageArchive::unpack(int fd, const QString &targetDir, QStringList *written, QString *error)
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
    Checker checker;
    const QDir root(target.absoluteFilePath());
    QString refused = checkWith(fd, checker);
    if (refused.isEmpty())
        refused = fitsTheFolder(root, checker);
    if (refused.isEmpty())
        refused = roomFor(root, checker);
    if (!refused.isEmpty())
        return failWith(refused);
    Writer writer;
    writer.root = root;
    writer.written = written;
    QString why = walk(fd, writer);
    if (why.isEmpty())
        why = writer.place();
    if (!why.isEmpty()) {
        writer.rollBack();
        return failWith(why);
    }
    writer.keep();
    return true;
}

} // namespace Fanlowe
