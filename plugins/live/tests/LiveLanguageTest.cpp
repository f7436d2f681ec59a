// The live and record page in each language, as the home frame shows it:
// every text through the plug-in's catalogue (an English run shows no
// Chinese), and no text cut by the widget that shows it. The captures go
// into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/home/tests/FakeBus.h"
#include "testsupport/GtestWait.h"

#include "messages/RLiveOptionNew_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RRecordItem_t.h"
#include "messages/RRecords_Response_t.h"
#include "platform/corelib/RApp.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/RRecordlistWidget.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/live/UlmavinWidget.h"
#include "testsupport/EnvironmentRestorer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Lives;

namespace {

// Runs the page once per language in a program folder of its own and measures what its widgets
// show. liveListText builds the list answer that is pushed over the fake bus to fill the page and
// later parsed again to fill a row widget that stands alone. roomOf turns a widget into its text,
// the width that text needs and the width it has. The test walks the frame first, then the buttons
// of the two row widgets, and gathers the visible texts in one list. That list is searched at the
// end for known texts, so a walk that met nothing cannot pass. The language setting and the
// catalogues must be in place before the view is initialised.
std::string liveListText()
{
    slothjson::RLives_Response_t response;
    for (int i = 1; i <= 2; ++i) {
        slothjson::RLiveOptionNew_t l;
        l.confId = i;
        l.liveId = 1000 + i;
        l.subject = "Weekly sync " + std::to_string(i);
        l.thirdConfId = "8001800" + std::to_string(i);
        l.chairman = "Alice";
        // 1 % 2 is 1 and 2 % 2 is 0, so the first live is public and the second is not.
        l.isPublic = i % 2;
        l.startTime = "2030-01-07 09:00:00";
        response.data.list.push_back(l);
    }
    std::string text;
    slothjson::dump_to_string(response, text);
    return text;
}

// What a widget's text needs and what it is given, in pixels; a widget
// without text gives nothing to check.
struct Room
{
    QString text;
    int needed = 0;
    int given = 0;
};

// A button's need is its size hint, which counts the style's padding and an icon as well as the
// text; a label's is the bare text width, held against the rectangle inside its margins. A widget
// of another type comes back with an empty text, which the callers skip.
Room roomOf(QWidget *widget)
{
    Room r;
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        r.text = button->text();
        r.needed = button->sizeHint().width();
        r.given = button->width();
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Wrapped text may take several lines and rich text holds markup, so the width of the raw
        // string on one line would say nothing about either.
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return r;
        r.text = label->text();
        r.needed = label->fontMetrics().horizontalAdvance(r.text);
        r.given = label->contentsRect().width();
    }
    return r;
}

class UlmavinLanguage : public ::testing::TestWithParam<const char *>
{
};

TEST_P(UlmavinLanguage, EveryTextTranslatedAndWhole)
{
    const QString language = QString::fromLatin1(GetParam());
    const bool english = language.startsWith("en");
    // A program folder of the test's own: the language setting and the
    // built catalogues.
    QTemporaryDir app;
    ASSERT_TRUE(app.isValid());
    testsupport::EnvironmentRestorer restore(Zq::RApp::appDirEnvName());
    ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
    ASSERT_TRUE(QDir(app.path()).mkpath("config") && QDir(app.path()).mkpath("translations"));
    {
        // The file lives only in this block: its end closes and flushes it, so the setting is on
        // disk before the view is set up.
        QFile ini(app.filePath("config/davevo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\ncurrentLanguage=" + language.toLatin1() + "\n");
    }
    // Without the variable the path is just "/translations/", and the copy below stops the test
    // with the catalogue's name.
    const QString built = qEnvironmentVariable("QUENLOR_TEST_BIN") + "/translations/";
    // Both catalogues are copied in both runs, so the two folders differ only in the setting.
    for (const QString name : {"livelist.en_CN.qm", "livelist.zh_CN.qm"})
        ASSERT_TRUE(QFile::copy(built + name, app.filePath("translations/" + name)))
            << name.toStdString();

    FakeBus bus;
    FakeConfig config(&bus);
    auto view = std::make_unique<UlmavinView>(&config);
    EXPECT_TRUE(view->initWidget()) << "the catalogue is installed";
    QWidget frame;
    frame.resize(916, 668);
    auto *row = new QHBoxLayout(&frame);
    // No margins and no spacing: the two parts share the full 916 pixels, and the widths checked
    // below depend on that.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(view->secondLevelWidget());
    row->addWidget(view->threeLevelWidget());
    view->page()->navigation()->setCurrentRow(1);
    view->page()->stack()->setCurrentIndex(1);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, ::testsupport::kWaitLimitMs));
    // Shown, the page asks for the list; the business's answer comes.
    bus.push("rrazuvoda:live:lives", liveListText(), "app", 1);
    // Delivers events already posted before the rows are counted.
    QCoreApplication::sendPostedEvents();
    UlmavinWidget *list = view->page()->livePage()->liveList();
    ASSERT_EQ(list->liveCount(), 2);

    const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        frame.grab().save(
            QDir(QString::fromLocal8Bit(shots)).filePath("live-page-" + language + ".png"));

    // The first range holds Chinese punctuation and the ideographs, the second the full-width
    // forms. 直 (U+76F4) is caught by the first and a full-width colon (U+FF1A) by the second, so a
    // leftover punctuation mark counts too.
    const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList shown;
    // The search goes through all levels and also finds hidden widgets. Their texts, tool tips and
    // placeholders are checked for language.
    for (QWidget *widget : frame.findChildren<QWidget *>()) {
        const Room r = roomOf(widget);
        QStringList texts{r.text, widget->toolTip()};
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        for (const QString &text : texts) {
            if (english) {
                EXPECT_FALSE(text.contains(cjk))
                    << widget->objectName().toStdString() << ": " << text.toStdString();
            }
        }
        // Only visible widgets go on to the width check, as a hidden one may not have been laid
        // out yet and its width would mean nothing.
        if (r.text.isEmpty() || !widget->isVisible())
            continue;
        shown << r.text;
        EXPECT_GE(r.given, r.needed)
            << language.toStdString() << " " << widget->objectName().toStdString() << ": \""
            << r.text.toStdString() << "\"";
    }
    // The rows are pictures of one row widget each list paints with; the
    // pointer over a row shows its buttons.
    UlmavinWidgetItem liveRow;
    slothjson::RLives_Response_t lives;
    slothjson::load_from_string(liveListText(), lives);
    liveRow.setLive(lives.data.list.front());
    RRecordlistWidgetItem recordRow;
    slothjson::RRecordItem_t record;
    record.subject = "80018001";
    record.chairman = "Alice";
    record.startTime = "2030-01-07 09:00:00";
    recordRow.setData(record);
    recordRow.setMyRecordList(true);
    for (QWidget *rowWidget :
         {static_cast<QWidget *>(&liveRow), static_cast<QWidget *>(&recordRow)}) {
        // No list gives this widget its size, so it is set by hand; the buttons' widths follow
        // from it.
        rowWidget->resize(660, 61);
        rowWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rowWidget, ::testsupport::kWaitLimitMs));
    }
    // Must come before the walk below, which skips hidden buttons and would otherwise measure none
    // of this row's.
    liveRow.setHoverState(1);
    recordRow.setHoverState(1);
    if (!shots.isEmpty()) {
        const QDir dir(QString::fromLocal8Bit(shots));
        liveRow.grab().save(dir.filePath("live-row-" + language + ".png"));
        recordRow.grab().save(dir.filePath("record-row-" + language + ".png"));
    }
    for (QWidget *rowWidget :
         {static_cast<QWidget *>(&liveRow), static_cast<QWidget *>(&recordRow)})
        for (QPushButton *button : rowWidget->findChildren<QPushButton *>()) {
            const Room r = roomOf(button);
            if (r.text.isEmpty() || !button->isVisible())
                continue;
            shown << r.text;
            if (english) {
                EXPECT_FALSE(r.text.contains(cjk)) << r.text.toStdString();
            }
            EXPECT_GE(r.given, r.needed)
                << language.toStdString() << " " << button->objectName().toStdString() << ": \""
                << r.text.toStdString() << "\"";
        }

    // The heading and the row's buttons are among what was checked.
    EXPECT_TRUE(
        shown.contains(english ? QStringLiteral("Live list") : QString::fromUtf8("直播列表")))
        << shown.join(" | ").toStdString();
    // The list holds only texts that were visible, so this also fails when the hover state brings
    // no button out.
    EXPECT_TRUE(shown.contains(english ? QStringLiteral("Watch") : QString::fromUtf8("观看")))
        << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(english ? QStringLiteral("More") : QString::fromUtf8("更多")))
        << shown.join(" | ").toStdString();

    // The view goes while the frame, the bus and its configuration still exist. Objects it left to
    // deleteLater are deleted by the next call, which names the event type because a plain
    // sendPostedEvents outside an event loop leaves them waiting.
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Languages, UlmavinLanguage, ::testing::Values("en_CN", "zh_CN"));

} // namespace
