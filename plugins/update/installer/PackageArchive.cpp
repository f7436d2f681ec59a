#include "plugins/update/installer/PackageArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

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

// Everything an unpacking makes besides the package's own files lives in one
// folder of the program folder's: the files written, the old files kept
// until all new ones are in place, and the record of the replacements under
// way. A package may not name it, so nothing of a package's can be taken for
// the installer's own, and what a run stopped half way (a crash, a kill, a
// power cut) left is found there by the next run and undone.
const char kStageName[] = ".quenlor-update";
const char kJournalName[] = "journal";

bool namesTheStage(const QString &name)
{
    const QString stage = QString::fromLatin1(kStageName);
    return name == stage || name.startsWith(stage + QLatin1Char('/'));
}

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
        if (namesTheStage(entry.name))
            return QStringLiteral("the entry \"%1\" names the installer's own folder")
                .arg(entry.name);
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

bool syncPath(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool isThere(const QString &path)
{
    struct stat there = {};
    return ::lstat(QFile::encodeName(path).constData(), &there) == 0;
}

// One file of the package on its way into the program folder: written as
// temporary (in the stage) and put in place of name, whose old file, when
// there was one, stays as backup (in the stage) until all are in place.
struct Staged
{
    QString name;
    QString temporary;
    QString backup;
};

// Puts the program folder back as it was before the replacements recorded:
// each old file back in its place, each new file that had none gone, the
// folders made for them taken away (when empty). Each step may have run or
// not when the run stopped; what is found tells which.
void undo(const QDir &root, const QString &stage, const std::vector<Staged> &staged,
          const QStringList &madeFolders)
{
    for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
        const QByteArray path = QFile::encodeName(root.filePath(it->name));
        if (!it->backup.isEmpty()) {
            // The old file's second name: taken back over the new one (a
            // file not yet replaced is the same file, and stays).
            const QString backup = stage + QLatin1Char('/') + it->backup;
            if (isThere(backup))
                ::rename(QFile::encodeName(backup).constData(), path.constData());
        } else if (!isThere(stage + QLatin1Char('/') + it->temporary)) {
            // A new file that had no old one, already moved into place.
            ::unlink(path.constData());
        }
    }
    for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
        root.rmdir(*it);
}

// Whatever a run that stopped left: its replacements undone when its record
// says they were under way, then its stage gone. Empty when the folder is
// as before that run; why not otherwise (a record that cannot be read is
// left for a person to see).
QString recoverStage(const QDir &root)
{
    const QString stage = root.filePath(QString::fromLatin1(kStageName));
    struct stat there = {};
    if (::lstat(QFile::encodeName(stage).constData(), &there) != 0)
        return QString();
    if (!S_ISDIR(there.st_mode)) {
        if (::unlink(QFile::encodeName(stage).constData()) != 0)
            return QStringLiteral("%1 cannot be removed").arg(stage);
        return QString();
    }
    QFile journal(stage + QLatin1Char('/') + QLatin1String(kJournalName));
    if (journal.exists()) {
        if (!journal.open(QIODevice::ReadOnly))
            return QStringLiteral("the record of an unfinished update %1 cannot be read")
                .arg(journal.fileName());
        const QJsonDocument document = QJsonDocument::fromJson(journal.readAll());
        journal.close();
        const QJsonObject record = document.object();
        if (!document.isObject() || !record.value(QStringLiteral("files")).isArray())
            return QStringLiteral("the record of an unfinished update %1 is damaged")
                .arg(journal.fileName());
        std::vector<Staged> staged;
        for (const QJsonValue &value : record.value(QStringLiteral("files")).toArray()) {
            const QJsonObject one = value.toObject();
            Staged entry{one.value(QStringLiteral("name")).toString(),
                         one.value(QStringLiteral("temporary")).toString(),
                         one.value(QStringLiteral("backup")).toString()};
            // Only names that stay in the folder, as the package's did.
            // and the stage's own names for the rest.
            static const QRegularExpression temporary(QStringLiteral("^new-[0-9]+$"));
            static const QRegularExpression backup(QStringLiteral("^(old-[0-9]+)?$"));
            if (plainName(entry.name) != entry.name || namesTheStage(entry.name) ||
                !temporary.match(entry.temporary).hasMatch() ||
                !backup.match(entry.backup).hasMatch())
                return QStringLiteral("the record of an unfinished update %1 is damaged")
                    .arg(journal.fileName());
            staged.push_back(entry);
        }
        QStringList folders;
        for (const QJsonValue &value : record.value(QStringLiteral("folders")).toArray()) {
            const QString folder = value.toString();
            if (plainName(folder) != folder || namesTheStage(folder))
                return QStringLiteral("the record of an unfinished update %1 is damaged")
                    .arg(journal.fileName());
            folders << folder;
        }
        undo(root, stage, staged, folders);
        syncPath(root.absolutePath());
    }
    if (!QDir(stage).removeRecursively())
        return QStringLiteral("%1 cannot be removed").arg(stage);
    return QString();
}

// The files are written into the stage and take their places only once
// every one of them is written whole, the old ones kept there under second
// names: a write that fails part way (a file too big for the system's
// limit, a failing disk) leaves the program folder as it was, and so does a
// replacement that fails part way, which puts back the files already
// replaced. Each name holds the old file or the new one at every moment, and
// a run that stops between two replacements is undone by the next one.
struct Writer : Visitor
{
    QDir root;
    QString stage;
    std::unique_ptr<QFile> file;
    std::vector<Staged> staged;
    // The folders the package's files need, parents first.
    QStringList folders;
    // Those of them made here, outermost first.
    QStringList madeFolders;
    bool recorded = false;

    ~Writer() override
    {
        if (file)
            file->close();
    }

    void need(const QString &name)
    {
        if (name.isEmpty() || name == QLatin1String("."))
            return;
        QString path;
        for (const QString &part : name.split(QLatin1Char('/'))) {
            path += (path.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (!folders.contains(path))
                folders << path;
        }
    }

    QString begin(const Entry &entry) override
    {
        if (entry.folder) {
            need(entry.name);
            return QString();
        }
        need(QFileInfo(entry.name).path());
        const QString temporary = QStringLiteral("new-%1").arg(staged.size());
        file = std::make_unique<QFile>(stage + QLatin1Char('/') + temporary);
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QStringLiteral("%1 cannot be written").arg(root.filePath(entry.name));
        staged.push_back(Staged{entry.name, temporary, QString()});
        return QString();
    }
    QString write(const char *data, int n) override
    {
        if (file->write(data, n) != n)
            return QStringLiteral("%1 cannot be written").arg(root.filePath(staged.back().name));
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
            return QStringLiteral("%1 cannot be written").arg(root.filePath(staged.back().name));
        return QString();
    }

    // The record of the replacements about to be made, whole on the disk
    // before the first of them.
    bool record()
    {
        QJsonArray files;
        for (const Staged &one : staged)
            files.append(QJsonObject{{QStringLiteral("name"), one.name},
                                     {QStringLiteral("temporary"), one.temporary},
                                     {QStringLiteral("backup"), one.backup}});
        const QJsonObject record{
            {QStringLiteral("files"), files},
            {QStringLiteral("folders"), QJsonArray::fromStringList(madeFolders)}};
        const QString path = stage + QLatin1Char('/') + QLatin1String(kJournalName);
        QFile part(path + QStringLiteral(".part"));
        if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        const QByteArray bytes = QJsonDocument(record).toJson(QJsonDocument::Compact);
        const bool whole =
            part.write(bytes) == bytes.size() && part.flush() && ::fsync(part.handle()) == 0;
        part.close();
        if (!whole || ::rename(QFile::encodeName(part.fileName()).constData(),
                               QFile::encodeName(path).constData()) != 0)
            return false;
        recorded = syncPath(stage);
        return recorded;
    }

    // Every written file into its place.
    QString place()
    {
        // The old files' second names first: the old file stays under its
        // own name until the new one replaces it in one step.
        for (Staged &one : staged) {
            const QString path = root.filePath(one.name);
            if (!isThere(path))
                continue;
            const QString backup = QStringLiteral("old-%1").arg(&one - staged.data());
            const QString kept = stage + QLatin1Char('/') + backup;
            if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) !=
                0) {
                // A file system without links, or a file another user owns
                // that may not be linked: a copy, with its permissions.
                if (!QFile::copy(path, kept))
                    return QStringLiteral("%1 cannot be replaced").arg(path);
            }
            one.backup = backup;
        }
        // The folders that are not there yet, noted before any is made.
        for (const QString &folder : folders)
            if (!QFileInfo(root.filePath(folder)).isDir())
                madeFolders << folder;
        if (!syncPath(stage) || !record())
            return QStringLiteral("%1 cannot be written").arg(stage);
        for (const QString &folder : madeFolders)
            if (!root.mkdir(folder))
                return QStringLiteral("the folder %1 cannot be made").arg(root.filePath(folder));
        for (const Staged &one : staged) {
            const QString path = root.filePath(one.name);
            if (::rename(QFile::encodeName(stage + QLatin1Char('/') + one.temporary).constData(),
                         QFile::encodeName(path).constData()) != 0)
                return QStringLiteral("%1 cannot be replaced").arg(path);
            if (PackageArchive::replaced)
                PackageArchive::replaced(one.name);
        }
        // Every replacement on the disk before the record goes: a power cut
        // after it must not bring back old names whose kept files are gone.
        QSet<QString> touched{root.absolutePath(), stage};
        for (const Staged &one : staged)
            touched.insert(QFileInfo(root.filePath(one.name)).absolutePath());
        for (const QString &folder : touched)
            if (!syncPath(folder))
                return QStringLiteral("%1 cannot be written").arg(folder);
        return QString();
    }

    // After a failure: the files replaced back in their places, the new
    // ones and the folders made here gone, and the stage with them.
    void rollBack()
    {
        file.reset();
        if (recorded)
            undo(root, stage, staged, madeFolders);
        QDir(stage).removeRecursively();
    }

    // All in place: the record goes first (nothing is to be undone from
    // here on), then what the stage still holds.
    void keep(QStringList *written)
    {
        ::unlink(
            QFile::encodeName(stage + QLatin1Char('/') + QLatin1String(kJournalName)).constData());
        syncPath(stage);
        QDir(stage).removeRecursively();
        for (const Staged &one : staged)
            if (written)
                *written << one.name;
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
    const QDir root(target.absoluteFilePath());
    // A run that stopped half way is undone before anything else.
    const QString unfinished = recoverStage(root);
    if (!unfinished.isEmpty())
        return failWith(unfinished);
    // Everything is read once before anything is written.
    Checker checker;
    QString refused = checkWith(fd, checker);
    if (refused.isEmpty())
        refused = fitsTheFolder(root, checker);
    if (refused.isEmpty())
        refused = roomFor(root, checker);
    if (!refused.isEmpty())
        return failWith(refused);
    Writer writer;
    writer.root = root;
    writer.stage = root.filePath(QString::fromLatin1(kStageName));
    if (::mkdir(QFile::encodeName(writer.stage).constData(), 0700) != 0)
        return failWith(QStringLiteral("the folder %1 cannot be made").arg(writer.stage));
    QString why = walk(fd, writer);
    if (why.isEmpty())
        why = writer.place();
    if (!why.isEmpty()) {
        writer.rollBack();
        return failWith(why);
    }
    writer.keep(written);
    return true;
}

QString PackageArchive::recover(const QString &targetDir)
{
    const QFileInfo target(targetDir);
    if (!target.isDir() || !target.isAbsolute())
        return QStringLiteral("the program folder %1 is not a folder").arg(targetDir);
    return recoverStage(QDir(target.absoluteFilePath()));
}

void (*PackageArchive::replaced)(const QString &name) = nullptr;

} // namespace Fanlowe
