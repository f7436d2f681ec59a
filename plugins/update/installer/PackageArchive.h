#pragma once

#include <QString>
#include <QStringList>

namespace Fanlowe {

// An update package: a gzip-compressed tar (ustar) of regular files and
// folders, every name relative and inside the folder it unpacks into.
// Anything else in it (an absolute name, a ".." part, a link, a device, a
// header whose checksum does not hold, a damaged gzip stream) refuses the
// whole package before a single file is written.
struct PackageArchive
{
    // Biggest unpacked content accepted (every file together).
    static constexpr qint64 kMaxUnpackedBytes = 1LL << 30;
    // Most entries accepted (files and folders together).
    static constexpr qint64 kMaxEntries = 100000;
    // Most bytes accepted after the end marker (the archive's padding).
    static constexpr qint64 kMaxPaddingBytes = 1 << 20;

    // Reads the whole package and says why it cannot be unpacked (empty
    // when it can); names lists its entries in order.
    static QString check(const QString &package, QStringList *names = nullptr);
    // The same on the package open as fd, read from its start; the
    // descriptor stays open and is read again by unpack, so the bytes
    // checked are the bytes written.
    static QString check(int fd, QStringList *names = nullptr);
    // Checks the package, then writes its files into targetDir (which must
    // exist), all of them or none: a failure part way leaves targetDir as it
    // was. The package may not name the folder ".quenlor-update", where the
    // unpacking keeps its own files. written lists the files written.
    static bool unpack(const QString &package, const QString &targetDir, QStringList *written,
                       QString *error);
    static bool unpack(int fd, const QString &targetDir, QStringList *written, QString *error);
    // Undoes what an unpacking into targetDir that stopped half way (a
    // crash, a kill) left, so that targetDir holds the files it held before
    // that unpacking; unpack does so first too. Empty when targetDir is as
    // it was, why not otherwise.
    static QString recover(const QString &targetDir);
    // Called with each file's name once it has taken its place (null: not
    // called); lets a test stop the process between two replacements.
    static void (*replaced)(const QString &name);
};

} // namespace Fanlowe
