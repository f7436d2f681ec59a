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

    // Reads the whole package and says why it cannot be unpacked (empty
    // when it can); names lists its entries in order.
    static QString check(const QString &package, QStringList *names = nullptr);
    // Checks the package, then writes its files into targetDir (which must
    // exist), each one replaced whole; written lists the files written.
    static bool unpack(const QString &package, const QString &targetDir, QStringList *written,
                       QString *error);
};

} // namespace Fanlowe
