// The records page on a real X display (Xvfb at 1920x1080, or wider for
// display ratio 1.5): painted rows, a hovered row's buttons and the row
// pop-up, and a recording's details. Each capture is also written as a PNG
// into $QUENLOR_SCREENSHOT_DIR when set.
#include "platform/corelib/RApp.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RMoreWidget.h"
#include "plugins/live/RRecordDetailsWidget.h"
#include "plugins/live/RRecordlistWidget.h"
#include "testsupport/GtestWait.h"
#include "testsupport/TestMain.h"

#include "foundation/ui/UiHelpers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Lives;

namespace {

// The returned image is in device pixels, so callers multiply logical positions by its
// devicePixelRatio before reading a pixel. It is returned whether or not a file is written.
QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    return image;
}

// Each channel is compared on its own and the limit is inclusive. The default of 16 still tells a
// selected row from a white one: 0xEC is 236, 19 away from 255, so the red channel alone fails.
bool near(const QColor &a, const QColor &b, int tolerance = 16)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// The texts derived from the id keep the records apart: id 2 gives the subject "80018002" and the
// task "task-2". The times and the chairman are the same in all of them.
slothjson::RRecordItem_t record(std::int64_t id, const char *name)
{
    slothjson::RRecordItem_t r;
    r.recordId = id;
    r.recordIdString = std::to_string(id);
    r.subject = "8001800" + std::to_string(id);
    r.confName = name;
    r.startTime = "2029-12-31 09:00:00";
    r.endTime = "2029-12-31 10:00:00";
    r.chairman = "Alice";
    r.taskId = "task-" + std::to_string(id);
    return r;
}

} // namespace

TEST(RecordScreens, TheRecordsPageItsRowsPopUpAndDetails)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Only a screen of exactly 1920x1080 or one wider than 1920 is accepted; on another size the
    // test stops here, before it touches the environment.
    ASSERT_TRUE(screen == QSize(1920, 1080) || screen.width() > 1920)
        << "run under scripts/start-xvfb.sh";
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    QDir().mkpath(dir.filePath("config"));
    {
        // Both settings objects live in this inner block because QSettings writes its pending
        // values when it is destroyed. The ini files are therefore on disk before the page is
        // built below.
        QSettings davevo(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        davevo.setValue("livelistRecordMore/RecordTransf", true);
        davevo.setValue("livelistRecordMore/RecordShare", true);
        QSettings zqapp(dir.filePath("config/zqapp.ini"), QSettings::IniFormat);
        zqapp.setValue("record/more_enabled", true);
    }
    const float ratio = Lomadex::displayRadio();
    // An exact comparison works for a float here, as 1.5 has an exact binary form. The suffix
    // keeps the pictures of the two ratios from overwriting each other.
    const QString suffix = ratio == 1.5f ? QStringLiteral("hd") : QStringLiteral("normal");

    PelmarkRecordParentPage page;
    page.setStyleSheet(LiveStyle::sheet(ratio));
    page.setTabTexts(QStringLiteral("meeting record"), QStringLiteral("share me record"));
    slothjson::RRecords_Response_t list;
    // The third name is long on purpose: the details check at the end accepts it either whole or
    // cut short.
    list.data.list = {record(1, "Weekly sync"), record(2, "Design review"),
                      record(3, "Quarterly planning with every team of the company")};
    page.setMyRecords(list);
    page.setMyPageIndex(PelmarkRecordPage::RecordList);
    page.resize(int(656 * ratio), int(640 * ratio));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));

    RRecordlistWidget *rows = page.myRecords()->list();
    QListView *view = rows->listView();
    // Rows count from zero, so this selects "Design review" and leaves a plain row above it to
    // compare with.
    rows->selectRow(1);
    const QRect second = view->visualRect(rows->index(1));
    // 64 at ratio 1 and 96 at ratio 1.5.
    EXPECT_EQ(second.height(), int(64 * ratio)) << "the page sheet's row height";
    QPushButton *tab = page.myTab();
    // This wait runs the event loop until the layout has caught up with the wider bold text; a
    // capture taken earlier could show the tab cut off.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tab->width() >= tab->fontMetrics().horizontalAdvance(tab->text()); }, 30000))
        << "the selected tab holds its bold text";
    const QImage image = capture(&page, QStringLiteral("records-%1").arg(suffix));
    // The areas below are in viewport coordinates while the picture shows the whole page, so each
    // point is shifted by this origin first.
    const QPoint origin = view->viewport()->mapTo(&page, QPoint(0, 0));
    // The selected row is grey, the one above white; its watch button blue.
    const auto at = [&](QPoint p) {
        return image.pixelColor((origin + p) * image.devicePixelRatio());
    };
    EXPECT_TRUE(near(at(QPoint(4, second.center().y())), QColor(0xEC, 0xED, 0xEF)));
    // Half a row above the second row's top is the middle of the first: 32 pixels up at ratio 1.
    // An x of 4 stays close to the row's left edge.
    EXPECT_TRUE(near(at(QPoint(4, second.top() - second.height() / 2)), Qt::white));
    // Only the rectangle is filled in; the delegate is asked for its button areas with it, so the
    // colour check and the click below use the delegate's own geometry.
    QStyleOptionViewItem option;
    option.rect = second;
    const QRect watch = rows->delegate()->watchArea(option, rows->index(1));
    ASSERT_FALSE(watch.isEmpty());
    // Three pixels inside the left edge, at mid height. The wider tolerance of 30 leaves room for
    // blending near the button's edge.
    const QColor button = at(QPoint(watch.left() + 3, watch.center().y()));
    EXPECT_TRUE(near(button, QColor(96, 144, 255), 30))
        << "the blue View record button where the row is hit: " << button.name().toStdString();

    // The pop-up under View more, for a recording without a transcript.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      rows->delegate()->moreArea(option, rows->index(1)).center());
    RMoreWidget *more = rows->moreWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return more->isVisible(); }, 30000));
    EXPECT_TRUE(more->button(RMoreWidget::CreateFile)->isVisible());
    EXPECT_TRUE(more->shareRecordButton()->isVisible());
    // At ratio 1 this is 8 + 120 = 128, at 1.5 it is 12 + 180 = 192. The two terms are truncated
    // separately, as the expected height must be for a fractional ratio.
    EXPECT_EQ(more->height(), int(8 * ratio) + int(40 * 3 * ratio));
    capture(more, QStringLiteral("record-popup-%1").arg(suffix));
    // Hidden before the details are opened, so the pop-up is out of the way for the last step.
    more->hide();

    // Its details.
    QMetaObject::invokeMethod(rows, "slot_showRecordDetail", Q_ARG(int, 2));
    RRecordDetailsWidget *details = page.myRecords()->details();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Being visible is not enough: the value label must also have reached its size hint,
            // or the capture could be taken before the layout has settled.
            return details->isVisible() &&
                   details->startValue()->width() >= details->startValue()->sizeHint().width();
        },
        30000))
        << "shown and laid out";
    // The slot was given row 2, which is the record with id 3. Its name may end in an ellipsis
    // (U+2026) where the width is short; otherwise its length must match the full name.
    EXPECT_TRUE(details->theme()->text().endsWith(QChar(0x2026)) ||
                details->theme()->text().size() ==
                    QStringLiteral("Quarterly planning with every team of the company").size());
    // The record's "2029-12-31 09:00:00" is shown without its seconds.
    EXPECT_EQ(details->startValue()->text(), QStringLiteral("2029-12-31 09:00"));
    capture(&page, QStringLiteral("record-details-%1").arg(suffix));
    ::unsetenv(Zq::RApp::appDirEnvName());
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &folder) {
        // "Microsoft YaHei" is the name the style sheets ask for: alias it to
        // the CJK font this machine has, so the texts and sizes are stable.
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        // If the file cannot be opened, FONTCONFIG_FILE is left as it was and the fonts come from
        // the usual configuration.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer>"
                "</alias></fontconfig>");
            // Closing flushes the text, so the file is complete before the variable names it.
            file.close();
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        // A scale factor inherited from the caller's shell would change the sizes and pixels the
        // test compares.
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}
