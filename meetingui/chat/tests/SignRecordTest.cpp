// The sign-in records page: the service's list read into rows, the painted
// "Details", and the export read back from the workbook's own XML by
// Python's zipfile and ElementTree (and once by openpyxl).
#include "meetingui/chat/RSignListDelegate.h"
#include "meetingui/chat/RSignListItem.h"
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignRecordExport.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/XlsxWriter.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prints {"sheets": [...], "cells": {sheet: {ref: [type, text]}}, "formulas": n,
// "links": n} for a workbook, from its XML parts alone.
const char kReader[] = R"PY(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
z = zipfile.ZipFile(sys.argv[1])
names = z.namelist()
shared = []
if "xl/sharedStrings.xml" in names:
    for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
        shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
out = {"sheets": [], "cells": {}, "formulas": 0, "links": 0}
book = ET.fromstring(z.read("xl/workbook.xml"))
for s in book.find("m:sheets", NS):
    name = s.get("name")
    out["sheets"].append(name)
    part = "xl/" + rels[s.get("{%s}id" % NS["r"])]
    sheet = ET.fromstring(z.read(part))
    cells = {}
    for c in sheet.iter("{%s}c" % NS["m"]):
        if c.find("m:f", NS) is not None:
            out["formulas"] += 1
        t = c.get("t", "n")
        v = c.find("m:v", NS)
        text = ""
        if t == "s" and v is not None:
            text = shared[int(v.text)]
        elif t == "inlineStr":
            text = "".join(x.text or "" for x in c.iter("{%s}t" % NS["m"]))
        elif v is not None:
            text = v.text
        cells[c.get("r")] = [t, text]
    out["links"] += len(sheet.findall(".//m:hyperlink", NS))
    out["cells"][name] = cells
print(json.dumps(out))
)PY";

// Writes the reader script into the folder, runs it on the workbook and parses the JSON it prints.
// Each failure, from an unwritable script to a Python error or a timeout, gives an empty object,
// so callers check isEmpty() before they look at cells. The script stays in the folder as read.py.
QJsonObject readBack(const QString &workbook, const QString &folder)
{
    const QString script = QDir(folder).filePath("read.py");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(kReader);
    // Closing flushes the buffered script to disk; Python could otherwise read an incomplete file.
    f.close();
    QProcess python;
    python.start("python3", {script, workbook});
    // waitForFinished() is also false when python3 could not be started, so a missing interpreter
    // ends here too. A workbook the script cannot parse shows up as a nonzero exit code.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Builds a record with the given number of members, named from "member 1" upwards. The id is
// derived from the start text, so a test can tell from an emitted id which row it came from.
RSignRecord record(const QString &start, int members, const QString &description = "weekly")
{
    RSignRecord r;
    r.startTime = start;
    r.description = description;
    r.signCount = members;
    r.signId = "id-" + start;
    // The minute is the index modulo 60, padded to two digits: the tenth member signs at 10:09:00
    // and the 61st at 10:00:00 again, so long lists still get well-formed times.
    for (int i = 0; i < members; ++i)
        r.members.push_back({QStringLiteral("member %1").arg(i + 1),
                             QStringLiteral("2026-12-20 10:%1:00").arg(i % 60, 2, 10, QChar('0'))});
    return r;
}

// Each cell is read back as a pair of type and text, and this returns the text. A missing sheet or
// cell gives an empty string as well, so an empty result does not prove that the cell exists.
QString cell(const QJsonObject &book, const QString &sheet, const QString &ref)
{
    return book["cells"].toObject()[sheet].toObject()[ref].toArray().at(1).toString();
}

// Gives each export test its own temporary folder, which is removed together with the fixture
// object.
class SignExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Skipping here, in SetUp, keeps the test body from running, so the tests themselves need
        // no check for the library.
        if (!XlsxWriter::isAvailable())
            GTEST_SKIP() << "built without libxlsxwriter";
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST(SignRecords, TheServicesListIsReadStrictly)
{
    // Of the three entries in the list only the first is a proper record: the second has a number
    // as its signId and the third is a bare string. Inside the first, the 7 among the users is
    // there to be dropped.
    const std::string good = R"({"group_list":[{"chairName":"Ann","description":"d",
        "startTime":"2026-12-20 10:00:00","duration":-1,"signId":"s1","currentSign":true,
        "signCount":2,"user_list":[{"userName":"Bo","signTime":"t1"},7,
        {"userName":"Cy","signTime":"t2"}]},{"signId":5},"x"],"result":{}})";
    bool ok = false;
    const RSignRecordList list = RSignRecordList::fromJson(good, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(list.records.size(), 1);
    const RSignRecord &r = list.records[0];
    EXPECT_EQ(r.chairName, "Ann");
    EXPECT_EQ(r.duration, -1);
    EXPECT_TRUE(r.currentSign);
    // The count is taken from the service's own field.
    EXPECT_EQ(r.signCount, 2);
    ASSERT_EQ(r.members.size(), 2) << "the member of the wrong shape is left out";
    EXPECT_EQ(r.members[1].userName, "Cy");
    // Four ways to be wrong: no text, an array at the top, a group_list that is not an array, and
    // JSON that breaks off.
    for (const std::string bad : {"", "[]", "{\"group_list\":{}}", "{\"group_list\":"}) {
        // Set to true before each call, so a reader that forgets to write the flag on failure is
        // noticed.
        ok = true;
        EXPECT_TRUE(RSignRecordList::fromJson(bad, &ok).records.isEmpty()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(SignRecords, RowsDetailsAndTheModel)
{
    RSignRecordWidget page;
    // Attached before the list is set, so it watches the model's change signals as the rows arrive
    // and leave. In Fatal mode a breach of the model rules ends the run at once.
    QAbstractItemModelTester tester(page.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    RSignRecordList list;
    list.records = {record("2026-12-20 09:00:00", 3), record("2026-12-20 10:00:00", 0)};
    list.records[1].currentSign = true;
    page.setSignList(list);
    EXPECT_EQ(page.model()->rowCount(), 2);
    EXPECT_EQ(page.model()->signAt(0)->signCount, "3");
    // With two rows the valid ones are 0 and 1; a row past either end gives a null pointer, which
    // callers must check.
    EXPECT_EQ(page.model()->signAt(2), nullptr);
    EXPECT_EQ(page.model()->signAt(-1), nullptr);
    // The model offers no display data through data(); a row's content is fetched with signAt().
    EXPECT_FALSE(page.model()->data(page.model()->index(0)).isValid());

    RSignListItem *item = page.delegate()->rowWidget();
    // One row widget is filled again for different rows. The running sign-in goes first, so the
    // next setSign() must take its badge away; a badge left behind would appear on the wrong row.
    item->setSign(*page.model()->signAt(1));
    EXPECT_FALSE(item->statusLabel()->isHidden()) << "a running sign-in shows its badge";
    EXPECT_EQ(item->statusLabel()->text(), "Signing in");
    item->setSign(*page.model()->signAt(0));
    EXPECT_TRUE(item->statusLabel()->isHidden());
    EXPECT_EQ(item->countLabel()->text(), "3");
    item->setHovered(true);
    EXPECT_EQ(item->frame()->property("CurStyle").toInt(), 1);

    // The area is 30 by 16, placed 40 from the right edge and 20 from the top, all scaled by the
    // ratio. At 1.5 that is 45 by 24 with a right margin of 60, so in a row 700 wide it starts at
    // 700 - 60 - 45 = 595.
    EXPECT_EQ(RSignListDelegate::detailsRect(QRect(0, 0, 700, 84), 1.5f), QRect(595, 30, 45, 24));
    EXPECT_EQ(RSignListDelegate::detailsRect(QRect(0, 0, 460, 48), 1.0f), QRect(390, 20, 30, 16));
    QSignalSpy details(&page, &RSignRecordWidget::signal_signDetails);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 460, 48);
    // For this row the centre is at (404, 27), well inside the area, so rounding at its edges does
    // not matter.
    const QPoint inside = RSignListDelegate::detailsRect(option.rect, 1.0f).center();
    struct Case
    {
        const char *what;
        QEvent::Type type;
        QPoint at;
        // Row 5 does not exist in the two-row model, so index() returns an invalid index and the
        // delegate must emit nothing for it.
        int row;
        int emitted;
    } cases[] = {
        {"press on Details", QEvent::MouseButtonPress, inside, 0, 1},
        {"press elsewhere", QEvent::MouseButtonPress, QPoint(10, 10), 0, 0},
        {"release on Details", QEvent::MouseButtonRelease, inside, 0, 0},
        {"move on Details", QEvent::MouseMove, inside, 0, 0},
        {"a row that went", QEvent::MouseButtonPress, inside, 5, 0},
    };
    for (const Case &c : cases) {
        // Emptied for each case, so the count below belongs to this event alone.
        details.clear();
        QMouseEvent e(c.type, c.at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The view keeps the ratio of its screen; at 1.5 the place differs.
        if (Wendrill::displayRadio() != 1.0f)
            continue;
        // The delegate reports the event as handled in each case, even where it emits nothing.
        // Only a press within the Details area emits the signal.
        EXPECT_TRUE(
            page.delegate()->editorEvent(&e, page.model(), option, page.model()->index(c.row)))
            << c.what;
        EXPECT_EQ(details.count(), c.emitted) << c.what;
        if (c.emitted) {
            // The signal carries the record's id and not its row number.
            EXPECT_EQ(details.takeFirst().at(0).toString(), "id-2026-12-20 09:00:00");
        }
    }
    page.setSignList(RSignRecordList());
    EXPECT_EQ(page.model()->rowCount(), 0);
}

TEST(SignRecords, TheSuggestedNameIsASafeFileName)
{
    // A fixed day, so the date part of the name is always 20240115.
    const QDate day(2024, 1, 15);
    struct Case
    {
        // Characters such as slashes, quotes and control characters each become one underscore, so
        // three in a row give three. Leading dots and spaces are dropped instead, and letters
        // outside ASCII stay. An empty room and id still give a name, made of the brackets, the
        // date and the ending.
        QString room, id, name;
    } cases[] = {
        {"Weekly", "123", "Weekly(123_20240115)-Records"},
        {"a/b\\c", "1", "a_b_c(1_20240115)-Records"},
        {"<x>:\"y\"|?*", "1", "_x___y____(1_20240115)-Records"},
        {"..hidden", "1", "hidden(1_20240115)-Records"},
        {" . x", "1", "x(1_20240115)-Records"},
        {QString("tab\there\x01"), "1", "tab_here_(1_20240115)-Records"},
        {QString::fromUtf8("周会"), "9", QString::fromUtf8("周会(9_20240115)-Records")},
        {"", "", "(_20240115)-Records"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RSignRecordExport::suggestedFileName(c.room, c.id, day).toStdString(),
                  c.name.toStdString());
    EXPECT_EQ(RSignRecordExport::withExtension("/tmp/a"), "/tmp/a.xlsx");
    // The extension is recognised whatever its case and is not added twice. A different one, such
    // as .xls, is kept as part of the name and .xlsx is put after it.
    EXPECT_EQ(RSignRecordExport::withExtension("/tmp/a.XLSX"), "/tmp/a.XLSX");
    EXPECT_EQ(RSignRecordExport::withExtension("/tmp/a.xls"), "/tmp/a.xls.xlsx");
}

TEST_F(SignExport, SheetsFromTheLastSignInWithEveryCellText)
{
    RSignRecordList list;
    // The descriptions look like nothing, a formula and a web address, so a writer that guesses
    // the type from the content would produce something other than plain text.
    list.records = {record("first", 1, ""), record("second", 0, "=1+1"),
                    record("third", 2, "https://evil.example/x")};
    // These three characters have a meaning in XML. Written without escaping they would break the
    // sheet's markup, and readBack would return an empty object.
    list.records[0].members[0].userName = "<&>";
    list.records[2].members[0].userName = QString::fromUtf8("签到 者");
    // The spaces at both ends have to survive, so trimming on the way out would show.
    list.records[2].members[1].userName = "  padded  ";
    QString why;
    ASSERT_TRUE(RSignRecordExport::writeWorkbook(path("three.xlsx"), list, &why))
        << why.toStdString();
    const QJsonObject book = readBack(path("three.xlsx"), dir.path());
    ASSERT_FALSE(book.isEmpty()) << "python3 could not read the workbook";
    // There is one sheet for each record, in reverse order: the third record is on Sheet1, the
    // second on Sheet2 and the first on Sheet3.
    EXPECT_EQ(book["sheets"].toArray(), (QJsonArray{"Sheet1", "Sheet2", "Sheet3"}));
    // The reader counts formula elements, so "=1+1" must have been stored as a string and not as
    // something to calculate.
    EXPECT_EQ(book["formulas"].toInt(), 0);
    EXPECT_EQ(book["links"].toInt(), 0);
    // Sheet1 holds the last sign-in of the list.
    EXPECT_EQ(cell(book, "Sheet1", "B1"), "third");
    EXPECT_EQ(cell(book, "Sheet3", "B1"), "first");
    EXPECT_EQ(cell(book, "Sheet1", "A1"), "sign start time");
    EXPECT_EQ(cell(book, "Sheet1", "A2"), "sign instructions");
    EXPECT_EQ(cell(book, "Sheet1", "A3"), "sign people");
    // Rows 1 to 3 describe the sign-in, row 5 holds the table's headings and the members start at
    // row 6, so member n is found in row 5 + n.
    EXPECT_EQ(cell(book, "Sheet1", "A5"), "id");
    EXPECT_EQ(cell(book, "Sheet1", "B5"), "sign member");
    EXPECT_EQ(cell(book, "Sheet1", "C5"), "sign time");
    EXPECT_EQ(cell(book, "Sheet1", "B2"), "https://evil.example/x");
    EXPECT_EQ(cell(book, "Sheet1", "A6"), "1");
    EXPECT_EQ(cell(book, "Sheet1", "B6"), QString::fromUtf8("签到 者"));
    EXPECT_EQ(cell(book, "Sheet1", "B7"), "  padded  ");
    EXPECT_EQ(cell(book, "Sheet2", "B2"), "=1+1");
    EXPECT_EQ(cell(book, "Sheet3", "B6"), "<&>");
    // Every cell is text, the numbers too.
    for (const QString sheet : {"Sheet1", "Sheet2", "Sheet3"}) {
        const QJsonObject cells = book["cells"].toObject()[sheet].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            // (An empty text is a blank cell.)
            if (!it.value().toArray().at(1).toString().isEmpty()) {
                // Type "s" is a shared string. A number written as a number would read back as
                // "n", which is why the ids and the member count are covered by this check as
                // well.
                EXPECT_EQ(it.value().toArray().at(0).toString(), "s")
                    << sheet.toStdString() << " " << it.key().toStdString();
            }
        }
    }
    // A sign-in without members fills rows 1 to 5 only; an empty
    // description is an empty cell.
    const QJsonObject second = book["cells"].toObject()["Sheet2"].toObject();
    // Cutting one character off the reference leaves the row number, "B5" giving 5. This works
    // because the columns used have single letters.
    for (const QString &ref : second.keys())
        EXPECT_LE(ref.mid(1).toInt(), 5) << ref.toStdString();
    EXPECT_EQ(cell(book, "Sheet3", "B2"), "");
}

TEST_F(SignExport, NoSignInsManyMembersLongTextsAndAMissingFolder)
{
    QString why;
    // An empty list is no error: a readable workbook is still written, but its sheets hold no
    // cells.
    ASSERT_TRUE(RSignRecordExport::writeWorkbook(path("none.xlsx"), RSignRecordList(), &why));
    const QJsonObject none = readBack(path("none.xlsx"), dir.path());
    ASSERT_FALSE(none.isEmpty());
    for (const QJsonValue &sheet : none["cells"].toObject())
        EXPECT_TRUE(sheet.toObject().isEmpty()) << "no sign-in sheet is written";

    RSignRecordList many;
    many.records = {record("big", 1000)};
    // Longer than a cell may hold. The text is cut to kCellLimit characters, and the export as a
    // whole still succeeds.
    many.records[0].description = QString(40000, QLatin1Char('d'));
    ASSERT_TRUE(RSignRecordExport::writeWorkbook(path("many.xlsx"), many, &why))
        << why.toStdString();
    const QJsonObject book = readBack(path("many.xlsx"), dir.path());
    ASSERT_FALSE(book.isEmpty());
    // The last of 1000 members is in row 5 + 1000 = 1005.
    EXPECT_EQ(cell(book, "Sheet1", "A1005"), "1000");
    EXPECT_EQ(cell(book, "Sheet1", "B1005"), "member 1000");
    EXPECT_EQ(cell(book, "Sheet1", "B2").size(), XlsxWriter::kCellLimit);

    // Cleared so that the text checked below must come from the failing call.
    why.clear();
    // The same records were written successfully above, so only the path can cause the failure.
    // The missing folders are not created; the caller gets false and a reason.
    EXPECT_FALSE(RSignRecordExport::writeWorkbook(path("no/such/folder/x.xlsx"), many, &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(SignExport, OpenpyxlReadsTheWorkbook)
{
    RSignRecordList list;
    list.records = {record("2026-12-20 09:00:00", 2, "=SUM(A1:A2)")};
    ASSERT_TRUE(RSignRecordExport::writeWorkbook(path("py.xlsx"), list));
    // The Debian package's interpreter, where another one comes first.
    QString interpreter;
    for (const QString candidate : {"python3", "/usr/bin/python3"}) {
        // execute() returns a nonzero value both when the import fails and when the program cannot
        // be started, so either case moves on to the next candidate.
        if (QProcess::execute(candidate, {"-c", "import openpyxl"}) == 0) {
            interpreter = candidate;
            break;
        }
    }
    if (interpreter.isEmpty())
        GTEST_SKIP() << "no python3 with openpyxl (package python3-openpyxl)";
    QProcess python;
    python.start(interpreter, {"-c",
                               "import openpyxl,sys\n"
                               "ws = openpyxl.load_workbook(sys.argv[1])['Sheet1']\n"
                               "print(ws['B1'].value, ws['B2'].data_type, ws['B2'].value, "
                               "ws['B7'].value, ws['A6'].data_type, sep='|')",
                               path("py.xlsx")});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // A second reader confirms the types: "s" for the description means that openpyxl sees text
    // and not a formula, and the "s" for A6 shows that the id 1 is text too. B7 is the second
    // member, in row 5 + 2.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              "2026-12-20 09:00:00|s|=SUM(A1:A2)|member 2|s");
}

TEST_F(SignExport, TheButtonAsksForAPlaceAndReportsFailures)
{
    RSignRecordWidget page;
    RSignRecordList list;
    list.records = {record("one", 1)};
    page.setSignList(list);
    // Both strings are captured by reference in the hook below. Changing the answer later
    // therefore changes what the next export is told, without setting the facts again, and an
    // empty answer means the user cancelled.
    QString answer;
    QString offered;
    // These functions supply the room's name, its id, the date and the save path, so the test
    // needs neither a meeting nor a real file dialog.
    RSignRecordWidget::MeetingFacts facts;
    facts.roomName = [] { return QStringLiteral("Weekly"); };
    facts.roomId = [] { return QStringLiteral("123"); };
    facts.today = [] { return QDate(2024, 1, 15); };
    facts.askSavePath = [&](QWidget *, const QString &, const QString &start, const QString &) {
        offered = start;
        return answer;
    };
    page.setMeetingFacts(facts);
    QSignalSpy asked(&page, &RSignRecordWidget::signal_SignListRequest);
    QSignalSpy exported(&page, &RSignRecordWidget::signal_exported);

    // Cancelled: nothing written.
    page.on_pushButton_exportAllRecord_clicked();
    // The page asks for the sign-in list when the button is pressed, even though the save is then
    // cancelled.
    EXPECT_EQ(asked.count(), 1);
    // Only the end is compared, because the folder in front of the name depends on the machine.
    EXPECT_TRUE(offered.endsWith("/Weekly(123_20240115)-Records")) << offered.toStdString();
    EXPECT_EQ(exported.count(), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Given without an extension; the signal below must carry the path that was really written,
    // with .xlsx added.
    answer = path("records");
    page.on_pushButton_exportAllRecord_clicked();
    ASSERT_EQ(exported.count(), 1);
    EXPECT_EQ(exported.last().at(0).toBool(), true);
    EXPECT_EQ(exported.last().at(1).toString(), path("records.xlsx"));
    EXPECT_TRUE(QFile::exists(path("records.xlsx")));

    // The folder does not exist, so the write fails. The page reports this twice, as false in the
    // signal and as a message in the tip dialog.
    answer = path("missing/records.xlsx");
    page.on_pushButton_exportAllRecord_clicked();
    EXPECT_EQ(exported.last().at(0).toBool(), false);
    ASSERT_NE(page.tipDialog(), nullptr);
    EXPECT_EQ(page.tipDialog()->tipMessage(), "The sign-in records could not be saved");
}
