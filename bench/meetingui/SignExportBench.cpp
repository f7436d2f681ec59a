// 100 sign-ins of 1,000 members each written as the records page exports
// them, against the same cells written by bare libxlsxwriter calls (goal:
// at most 1.2 times the reference).
#include "meetingui/chat/RSignRecordExport.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The static list is filled by the lambda on the first call and handed out by reference
// afterwards, so both benchmarks write exactly the same cells.
const RSignRecordList &records()
{
    static const RSignRecordList list = [] {
        RSignRecordList l;
        for (int s = 0; s < 100; ++s) {
            RSignRecord r;
            // The minute is zero-padded to two digits and wraps at 60: s = 7 gives 10:07:00 and s
            // = 75 gives 10:15:00, so start times repeat while descriptions stay unique.
            r.startTime = QStringLiteral("2026-12-20 10:%1:00").arg(s % 60, 2, 10, QChar('0'));
            r.description = QStringLiteral("weekly sign-in %1").arg(s);
            // Set by hand to the length of the member loop below; change both together.
            r.signCount = 1000;
            for (int m = 0; m < 1000; ++m)
                r.members.push_back({QStringLiteral("member %1").arg(m), r.startTime});
            l.records.push_back(r);
        }
        return l;
    }();
    return list;
}

void BM_RecordsPageExport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("records.xlsx");
    for (auto _ : state) {
        if (!RSignRecordExport::writeWorkbook(path, records()))
            state.SkipWithError("the workbook was not written");
    }
}

void BM_BareLibxlsxwriter(benchmark::State &state)
{
    QTemporaryDir dir;
    // Held in a variable outside the loop so that constData() stays valid for every iteration.
    const QByteArray path = QDir(dir.path()).filePath("bare.xlsx").toLocal8Bit();
    for (auto _ : state) {
        lxw_workbook *book = workbook_new(path.constData());
        lxw_format *format = workbook_add_format(book);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_text_wrap(format);
        int n = 1;
        const auto &list = records().records;
        // Walks the list backwards, so the last record (s = 99) lands on Sheet1 and the first on
        // Sheet100. Counting n also keeps the sheet names unique, which a workbook requires.
        for (auto it = list.crbegin(); it != list.crend(); ++it, ++n) {
            lxw_worksheet *sheet =
                workbook_add_worksheet(book, QStringLiteral("Sheet%1").arg(n).toUtf8().constData());
            worksheet_set_column(sheet, 0, 2, 20, format);
            // Every cell goes through here as a string, numbers included.
            const auto put = [&](int row, int col, const QString &text) {
                worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format);
            };
            put(0, 0, "sign start time");
            put(1, 0, "sign instructions");
            put(2, 0, "sign people");
            put(4, 0, "id");
            put(4, 1, "sign member");
            put(4, 2, "sign time");
            put(0, 1, it->startTime);
            put(1, 1, it->description);
            put(2, 1, QString::number(it->signCount));
            // Rows 0 to 2 hold the summary, row 3 stays blank and row 4 has the column titles. Row
            // - 4 therefore numbers the members from 1: row 5 gives 1, row 1004 gives 1000.
            int row = 5;
            for (const RSignMember &m : it->members) {
                put(row, 0, QString::number(row - 4));
                put(row, 1, m.userName);
                put(row, 2, m.signTime);
                ++row;
            }
        }
        // Closing is what writes the file and frees the workbook with its sheets and formats, so
        // it belongs inside the timed loop.
        if (workbook_close(book) != LXW_NO_ERROR)
            state.SkipWithError("the workbook was not written");
    }
}

} // namespace

BENCHMARK(BM_RecordsPageExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibxlsxwriter)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
