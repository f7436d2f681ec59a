/*
 * Writes sign-in records to an .xlsx workbook, one sheet for each record, and prepares the file
 * name for it. A failed cell or sheet does not stop the rest; failures are gathered and reported
 * once the book is closed.
 */
#include "meetingui/chat/RSignRecordExport.h"

#include "meetingui/chat/XlsxWriter.h"

#include <QCoreApplication>

namespace RSignRecordExport {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("RSignRecordWidget", source);
}

// Rows 1 to 3 hold the summary, row 4 stays blank, row 5 has the headings and members start at row
// 6.
bool writeSheet(XlsxWriter &book, const RSignRecord &r)
{
    bool ok = book.setColumnWidth(0, 2, 20);
    // Takes cells counted from 1 and shifts them, so put(5, 3) writes to (4, 2). The write stands
    // before ok in the condition so that an earlier failure does not skip it.
    const auto put = [&](int row, int column, const QString &value) {
        ok = book.writeText(row - 1, column - 1, value) && ok;
    };
    put(1, 1, text("sign start time"));
    put(2, 1, text("sign instructions"));
    put(3, 1, text("sign people"));
    put(5, 1, text("id"));
    put(5, 2, text("sign member"));
    put(5, 3, text("sign time"));
    put(1, 2, r.startTime);
    put(2, 2, r.description);
    put(3, 2, QString::number(r.signCount));
    int row = 6;
    for (const RSignMember &m : r.members) {
        // Numbers the members from 1: row 6 gives 1.
        put(row, 1, QString::number(row - 5));
        put(row, 2, m.userName);
        put(row, 3, m.signTime);
        ++row;
    }
    return ok;
}

} // namespace

QString suggestedFileName(const QString &roomName, const QString &roomId, const QDate &date)
{
    QString name = roomName + QLatin1Char('(') + roomId + QLatin1Char('_') +
                   date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(')') +
                   QCoreApplication::translate("RSignRecordWidget", "-Records");
    // Control characters and those Windows forbids in file names become underscores, so "a/b"
    // turns into "a_b".
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7F) || QStringLiteral("/\\<>:\"|?*").contains(c))
            c = QLatin1Char('_');
    }
    while (!name.isEmpty() && (name.at(0) == QLatin1Char('.') || name.at(0).isSpace()))
        name.remove(0, 1);
    return name;
}

// Ignores case: "a.XLSX" stays as it is, "a.xls" becomes "a.xls.xlsx".
QString withExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
               ? path
               : path + QStringLiteral(".xlsx");
}

bool writeWorkbook(const QString &path, const RSignRecordList &list, QString *error)
{
    XlsxWriter book(path);
    if (!book.isOpen()) {
        book.close(error);
        return false;
    }
    bool ok = true;
    int n = 1;
    // Runs backwards: of three records the last becomes Sheet1 and the first Sheet3.
    for (auto it = list.records.crbegin(); it != list.records.crend(); ++it, ++n) {
        if (!book.addSheet(QStringLiteral("Sheet%1").arg(n)) || !writeSheet(book, *it))
            ok = false;
    }
    QString why;
    const bool saved = book.close(&why);
    // An error from close() wins over the sheet message. The result can be false although the file
    // was saved, when a sheet is incomplete.
    if (error)
        *error = saved && !ok ? QStringLiteral("a sheet could not be written") : why;
    return saved && ok;
}

} // namespace RSignRecordExport
