#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "quenlorservicelib_export.h"

// The update packages the local service offers: a gzip-compressed ustar
// archive, the client's package format.
struct RUpdatePackageEntry
{
    QString name;
    QByteArray content;
    // '0' a file, '5' a folder, anything else as given (tests build
    // packages the client must refuse).
    char type = '0';
    int mode = 0644;
};

// The archive of these entries. With padTo above its natural size the gzip
// header's comment fills it up to exactly that many bytes (gzip readers
// skip the comment), so that a package of a given size can be offered.
QUENLORSERVICELIB_EXPORT QByteArray makeUpdatePackage(const QList<RUpdatePackageEntry> &entries,
                                                      qint64 padTo = 0);
