// The meeting program's window icon and title-bar logo: the build lays its
// own pictures where the windows read them (beside Jolvern), and the
// windows of a meeting that the program's own set-up makes from that
// folder show them: the meeting window, the share window and the settings
// dialog carry the icon, the title bar shows the logo left of the title.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using meetingtest::JoinedMeeting;

namespace {

const QString kIcon = QStringLiteral("config/image/tolvane.png");
const QString kLogo = QStringLiteral("tolvane-logo-w.png");
const QString kSmallLogo = QStringLiteral("config/image/tolvaneTitleHD.png");

QString shipped(const QString &relative)
{
    return QStringLiteral(JOLVERN_FOLDER "/") + relative;
}

// How many of the picture's pixels are drawn (not clear).
int drawnPixels(const QImage &image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return drawn;
}

// The icon's picture at the file's size is the file's picture.
bool showsPicture(const QIcon &icon, const QImage &file)
{
    if (icon.isNull() || icon.availableSizes().isEmpty())
        return false;
    const QImage shown =
        icon.pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage wanted = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shown.size() != wanted.size())
        return false;
    // Premultiplied both ways: the edges' half-clear pixels may differ by
    // the rounding of the conversions, nothing more.
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = wanted.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2)
                return false;
        }
    return true;
}

} // namespace

TEST(JolvernIcons, TheBuildShipsTheIconAndTheLogoBesideTheProgram)
{
    const struct
    {
        QString file;
        int smallest;
    } pictures[] = {{kIcon, 64}, {kLogo, 20}, {kSmallLogo, 22}};
    for (const auto &p : pictures) {
        SCOPED_TRACE(p.file.toStdString());
        const QImage image(shipped(p.file));
        ASSERT_FALSE(image.isNull()) << "no picture at " << shipped(p.file).toStdString();
        EXPECT_GE(image.width(), p.smallest);
        EXPECT_EQ(image.width(), image.height());
        // A drawing, not an empty square.
        EXPECT_GT(drawnPixels(image), image.width() * image.height() / 2);
    }
}

TEST(JolvernIcons, TheMeetingsWindowsCarryTheIconAndTheTitleBarItsLogo)
{
    JoinedMeeting m;
    // The program's folder in this test is the meeting's: the build's own
    // pictures are laid there as the build lays them beside Jolvern.
    for (const QString &relative : {kIcon, kLogo}) {
        ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QFileInfo(relative).path()));
        ASSERT_TRUE(QFile::copy(shipped(relative), m.meeting.dir.filePath(relative)))
            << relative.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(m.join());
    const QImage icon(shipped(kIcon));
    ASSERT_FALSE(icon.isNull());

    EXPECT_TRUE(showsPicture(m.ui->meetingWindow()->windowIcon(), icon))
        << "the meeting window lacks its icon";
    ASSERT_NE(m.ui->shareWindow(), nullptr);
    EXPECT_TRUE(showsPicture(m.ui->shareWindow()->windowIcon(), icon))
        << "the share window lacks its icon";
    auto &settings = m.ui->deviceSetting;
    settings.showSettingWindow(100, 100, 1000, 800, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.dialog() != nullptr; }, 30000));
    EXPECT_TRUE(showsPicture(settings.dialog()->windowIcon(), icon))
        << "the settings dialog lacks its icon";
    settings.showSettingWindow(0, 0, 0, 0, false);

    // The logo stands left of the title, at the bar's 20 x 20.
    auto *logo = m.ui->meetingWindow()->titleBar()->findChild<QLabel *>(QStringLiteral("icoLabel"));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisibleTo(m.ui->meetingWindow()->titleBar())) << "the logo is hidden";
    const QPixmap shown = logo->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull()) << "the title bar shows no logo";
    EXPECT_EQ(shown.size(), QSize(20, 20));
    EXPECT_GT(drawnPixels(shown.toImage()), 100);
    // And it is seen there: drawn in the bar, it stands off the bar's own
    // ground (a white sign alone would vanish on the light bar).
    auto *bar = m.ui->meetingWindow()->titleBar();
    bar->window()->resize(1200, 800);
    const QImage drawn = bar->grab().toImage();
    const QRect area(logo->mapTo(bar, QPoint(0, 0)), logo->size());
    const QRgb ground = drawn.pixel(area.right() + 2, area.center().y());
    int standing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            standing += std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                    std::abs(qBlue(p) - qBlue(ground)) >
                                120
                            ? 1
                            : 0;
        }
    EXPECT_GT(standing, 100) << "the logo does not stand off the title bar";
}

// The chat window's title bar shows the small logo left of its title, at
// the size the window gives it, standing off the bar's light ground.
TEST(JolvernIcons, TheChatWindowsTitleBarShowsItsLogo)
{
    JoinedMeeting m;
    ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QFileInfo(kSmallLogo).path()));
    ASSERT_TRUE(QFile::copy(shipped(kSmallLogo), m.meeting.dir.filePath(kSmallLogo)));
    ASSERT_NO_FATAL_FAILURE(m.join());
    m.ui->chat.showChatWindow();
    QWidget *dialog = m.ui->chat.dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 30000));
    auto *bar = dialog->findChild<QWidget *>(QStringLiteral("titlewidget"));
    ASSERT_NE(bar, nullptr);
    auto *logo = bar->findChild<QLabel *>(QStringLiteral("labelLogo"));
    ASSERT_NE(logo, nullptr);
    const bool unit = static_cast<double>(Wendrill::displayRadio()) == 1.0;
    if (unit) {
        EXPECT_EQ(logo->size(), QSize(14, 15));
    } else {
        EXPECT_GE(logo->width(), 21);
        EXPECT_LE(logo->width(), 22);
    }
    const QImage drawn = bar->grab().toImage();
    const QRect area(logo->mapTo(bar, QPoint(0, 0)), logo->size());
    const QRgb ground = drawn.pixel(2, area.center().y());
    int standing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            standing += std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                    std::abs(qBlue(p) - qBlue(ground)) >
                                120
                            ? 1
                            : 0;
        }
    EXPECT_GT(standing, area.width() * area.height() / 3) << "no logo on the chat's title bar";
    m.ui->chat.hideChatWindow();
}
