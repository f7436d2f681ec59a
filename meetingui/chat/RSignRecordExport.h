#pragma once

#include "meetingui/chat/RSignRecordData.h"

#include <QDate>
#include <QString>

#include "mivarexwindow_export.h"

// The sign-in records' workbook: one sheet per sign-in, the last sign-in of
// the list on "Sheet1".
namespace RSignRecordExport {

// "<room name>(<room id>_<yyyyMMdd>)-Records", made safe as a file name:
// path separators, reserved and control characters become "_", and leading
// dots and blanks go.
MIVAREXWINDOW_EXPORT QString suggestedFileName(const QString &roomName, const QString &roomId,
                                               const QDate &date);
// The chosen path with ".xlsx" appended unless it already ends so.
MIVAREXWINDOW_EXPORT QString withExtension(const QString &path);
// Writes the workbook; false, with the reason, when it could not be saved.
MIVAREXWINDOW_EXPORT bool writeWorkbook(const QString &path, const RSignRecordList &list,
                                        QString *error = nullptr);

} // namespace RSignRecordExport
