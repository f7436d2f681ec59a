#pragma once

#include <QSettings>
#include <QString>

#include "wendrill_export.h"

// Opening the program's INI files safely.
//
// Qt's INI reader takes a value that starts with "@Variant(" or "@DateTime(",
// and each item of an unquoted comma-separated list that does, for a
// serialised QVariant; a damaged one (a list that claims 2^32 entries) makes it
// allocate without bound and throw std::bad_alloc from inside QSettings. It
// looks for them after decoding the value's escapes ("\x40" is an '@' too).
// Our INI files never hold such values, so every reader opens them through
// this header: before Qt reads a file, one more '@' goes before such a value or
// item, and Qt reads "@@Variant(...)" as the plain text "@Variant(...)".
namespace Wendrill {

// Rewrites the file at path (atomically, through QSaveFile, under the lock
// file Qt's own writers take) with every such value and item escaped, found
// as Qt's reader finds them, and logs a warning when it does. A file without
// one, or one that cannot be read, is left untouched; every other byte is
// kept, whatever the file's encoding. Returns false only when the file needed
// escaping and could not be rewritten (Qt would then still throw on it).
WENDRILL_EXPORT bool keepSerialisedIniValuesAsText(const QString &path);

// QSettings over INI files, opened after the escaping above: the file at a
// path, or those of an organisation and application. The caller sets the
// codec, as with QSettings itself.
//
// A value of a type that Qt stores as "@Variant(...)" or "@DateTime(...)"
// (QDateTime, QColor, QVariantMap and the like) does not survive a reopening
// through this class: store such values as text.
class WENDRILL_EXPORT RIniSettings : public QSettings
{
public:
    explicit RIniSettings(const QString &path, QObject *parent = nullptr);

    // As QSettings(format, scope, organisation, application): the same files
    // read and written, and those of them in the user's configuration folder
    // (the application's file and the organisation's, which Qt reads too)
    // escaped first. Qt's constructor reads the files already, so their names
    // are found as Qt 5 finds them on Linux: "<folder>/<organisation>/
    // <application><ext>" and "<folder>/<organisation><ext>", with ".ini" for
    // IniFormat and ".conf" for NativeFormat. The system-wide files are not
    // the program's to rewrite and are left as they are.
    RIniSettings(Format format, Scope scope, const QString &organisation,
                 const QString &application = QString(), QObject *parent = nullptr);
};

} // namespace Wendrill
