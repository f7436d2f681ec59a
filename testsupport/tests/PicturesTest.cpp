// The picture helper: a changed picture fails and leaves its pictures for a
// reviewer, the same picture (give or take antialiasing) passes, a reference
// is written on request, texts that do not fit are found and texts that fit
// are not, and a picture child sees its screen, its language and its fonts.
#include "testsupport/Pictures.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

// A small picture with antialiased text and shapes, as a window has them.
QImage drawing(const QColor &box = QColor(0x25, 0x76, 0xFF))
{
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(box);
    painter.drawEllipse(QRect(10, 10, 40, 40));
    painter.drawText(QRect(55, 20, 60, 30), QStringLiteral("Join"));
    return image;
}

// Takes compare from tolerated noise to real changes, then to a size that differs and a null
// reference.
TEST(PictureComparison, SameChangedAndResizedPictures)
{
    const QImage reference = drawing();

    EXPECT_TRUE(pictures::compare(drawing(), reference).same);

    // Antialiasing that lands a few levels off on many pixels, or far off on
    // a handful of edge pixels, is the same picture.
    QImage shaded = drawing();
    // Every third pixel both ways is 40 x 27 = 1080 of 9600 pixels, each losing at most 20 levels
    // of red. qMax keeps the channel in range on dark pixels.
    for (int y = 0; y < shaded.height(); y += 3)
        for (int x = 0; x < shaded.width(); x += 3) {
            const QColor c = shaded.pixelColor(x, y);
            shaded.setPixelColor(x, y, QColor(qMax(0, c.red() - 20), c.green(), c.blue()));
        }
    // The far-off part of the tolerance: two black pixels at the top edge of the ellipse, which
    // spans x 10 to 50 from y 10.
    shaded.setPixelColor(30, 10, Qt::black);
    shaded.setPixelColor(31, 10, Qt::black);
    EXPECT_TRUE(pictures::compare(shaded, reference).same);

    // Another colour of the button is another picture, and the difference
    // marks where.
    const pictures::Comparison recoloured =
        pictures::compare(drawing(QColor(0xF5, 0x6C, 0x6C)), reference);
    EXPECT_FALSE(recoloured.same);
    // The ellipse has a radius of 20, so about 1250 pixels change colour, well above the bound.
    EXPECT_GT(recoloured.differing, 500);
    // (30, 30) is the centre of the ellipse and must be marked pure red; (2, 2) is untouched
    // background and must not be.
    EXPECT_EQ(recoloured.difference.pixelColor(30, 30), QColor(255, 0, 0));
    EXPECT_NE(recoloured.difference.pixelColor(2, 2), QColor(255, 0, 0));

    // A text moved by a few pixels is a change.
    QImage moved(120, 80, QImage::Format_ARGB32);
    moved.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is compared. The drawing lands 4
        // pixels to the right, leaving a white strip at the left.
        QPainter painter(&moved);
        painter.drawImage(QPoint(4, 0), reference);
    }
    EXPECT_FALSE(pictures::compare(moved, reference).same);

    // One word of a large window in another language is a change, though
    // its pixels are far fewer than the share the whole picture may have.
    const auto window = [](const QString &word) {
        QImage image(1000, 700, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 40, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, word);
        return image;
    };
    const pictures::Comparison word = pictures::compare(window("Cancel"), window("Abort"));
    // The bound is 2800 pixels. The word stays below it and must still fail, and the reason must
    // speak of a square, which shows that a local check caught it and not the total.
    EXPECT_LT(word.differing, 0.004 * 1000 * 700);
    EXPECT_FALSE(word.same) << word.reason.toStdString();
    EXPECT_NE(word.reason.indexOf(QStringLiteral("square")), -1) << word.reason.toStdString();

    const pictures::Comparison resized =
        pictures::compare(drawing().copy(0, 0, 100, 80), reference);
    // Cropped from 120 to 100 pixels wide; the reason must name the size of the picture under
    // test.
    EXPECT_FALSE(resized.same);
    EXPECT_NE(resized.reason.indexOf(QStringLiteral("100x80")), -1) << resized.reason.toStdString();

    const pictures::Comparison missing = pictures::compare(drawing(), QImage());
    EXPECT_FALSE(missing.same);
    EXPECT_NE(missing.reason.indexOf(QStringLiteral("no reference")), -1);
}

// The steps build on each other through the same reference and output folder: no reference yet,
// reference written, same picture, changed picture.
TEST(PictureComparison, ADifferingPictureIsLeftForAReviewerAndAnUpdateWritesTheReference)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The refs folder does not exist yet, so the update has to create it as well as the file.
    const QString reference = dir.filePath(QStringLiteral("refs/box-en-1x.png"));
    const QString out = dir.filePath(QStringLiteral("out"));
    testsupport::EnvironmentRestorer restore("QUENLOR_UPDATE_PICTURES");

    // Cleared first because a run started with the variable set would write the reference here
    // instead of failing.
    qunsetenv("QUENLOR_UPDATE_PICTURES");
    const pictures::Comparison first = pictures::checkAgainst(drawing(), reference, out);
    EXPECT_FALSE(first.same);
    EXPECT_FALSE(QFile::exists(reference));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/box-en-1x.actual.png")));
    EXPECT_NE(first.reason.indexOf(QStringLiteral("QUENLOR_UPDATE_PICTURES=1")), -1);

    qputenv("QUENLOR_UPDATE_PICTURES", "1");
    EXPECT_TRUE(pictures::checkAgainst(drawing(), reference, out).same);
    ASSERT_TRUE(QFile::exists(reference));
    // Read back from disk, so the PNG must hold the picture as it was drawn.
    EXPECT_TRUE(pictures::compare(QImage(reference), drawing()).same);

    qunsetenv("QUENLOR_UPDATE_PICTURES");
    // The first step left its actual picture here; it has to go, or the check that nothing is
    // written could not pass.
    QDir(out).removeRecursively();
    EXPECT_TRUE(pictures::checkAgainst(drawing(), reference, out).same);
    EXPECT_FALSE(QDir(out).exists()) << "nothing is written for a picture that is the same";

    // A black ellipse against the blue reference. The three files take their base name from the
    // reference, box-en-1x.
    const pictures::Comparison changed = pictures::checkAgainst(drawing(Qt::black), reference, out);
    EXPECT_FALSE(changed.same);
    for (const char *file :
         {"box-en-1x.actual.png", "box-en-1x.expected.png", "box-en-1x.diff.png"})
        EXPECT_TRUE(QFile::exists(out + QLatin1Char('/') + QLatin1String(file))) << file;
    EXPECT_TRUE(pictures::compare(QImage(reference), drawing()).same)
        << "a failing check leaves the reference alone";
}

// Joins the object names in the order found, so a comparison with a fixed string checks the order
// too.
std::string names(const QList<pictures::CutText> &found)
{
    QStringList list;
    for (const pictures::CutText &cut : found)
        list << cut.objectName;
    return list.join(QLatin1Char(' ')).toStdString();
}

// One window with a text of each kind that fits and one that does not.
struct Texts : ::testing::Test
{
    // Parent and owner of the widgets made by add. GoogleTest builds a new fixture for each test,
    // so none carry over.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The returned pointer belongs to the window and must not be deleted by the test.
    template <typename T> T *add(const char *name)
    {
        auto *widget = new T(window.get());
        widget->setObjectName(QLatin1String(name));
        return widget;
    }

    // Call it after the widgets are added: a child created under a window already shown stays
    // hidden until it is shown itself.
    void show()
    {
        window->resize(600, 600);
        window->show();
        pictures::settle();
    }
};

// Each widget is named for the case it stands for. Labels fill the left side, the other widget
// kinds start at x 300, and the geometries are set by hand, as no layout is used.
TEST_F(Texts, TextsThatDoNotFitAreFoundAndTextsThatFitAreNot)
{
    const QString sentence = QStringLiteral("The meeting starts when the host joins it");
    // Measured in the window's own font, so the label sizes below follow whatever font the test
    // runs with.
    const int lineWidth = QFontMetrics(window->font()).horizontalAdvance(sentence);
    const int lineHeight = QFontMetrics(window->font()).height();

    auto *fits = add<QLabel>("fits");
    fits->setText(QStringLiteral("Join"));
    fits->setGeometry(0, 0, 200, lineHeight + 4);

    auto *narrow = add<QLabel>("narrow");
    narrow->setText(sentence);
    // Half the width of the sentence with no word wrap, so one line cannot hold it.
    narrow->setGeometry(0, 30, lineWidth / 2, lineHeight + 4);

    auto *elided = add<QLabel>("elided");
    // Shortened to 80 pixels in a label 200 wide: what is set fits, so only the ellipsis in the
    // text tells that something was cut.
    elided->setText(QFontMetrics(window->font()).elidedText(sentence, Qt::ElideRight, 80));
    elided->setGeometry(0, 60, 200, lineHeight + 4);

    auto *wrapped = add<QLabel>("wrapped");
    wrapped->setWordWrap(true);
    wrapped->setText(sentence);
    // The same half width plus 30 pixels, but with wrapping and a height of four lines.
    wrapped->setGeometry(0, 90, lineWidth / 2 + 30, 4 * lineHeight);

    auto *wrappedShort = add<QLabel>("wrappedShort");
    wrappedShort->setWordWrap(true);
    wrappedShort->setText(sentence);
    // Wraps as the label above does, but the height has room for only one line.
    wrappedShort->setGeometry(0, 200, lineWidth / 2 + 30, lineHeight + 2);

    auto *richFits = add<QLabel>("richFits");
    // The tags are markup, not drawn text, and must not make the label count as cut.
    richFits->setText(QStringLiteral("<b>Join</b> now"));
    richFits->setGeometry(0, 230, 200, lineHeight + 4);

    auto *marginCuts = add<QLabel>("marginCuts");
    marginCuts->setText(QStringLiteral("Join"));
    marginCuts->setMargin(20);
    // The margin takes 20 pixels on each side, 40 in all, and the width adds only 10, so the word
    // lacks 30. The height allows for the margin, which leaves the width as the cause.
    marginCuts->setGeometry(0, 260, QFontMetrics(window->font()).horizontalAdvance("Join") + 10,
                            lineHeight + 40);

    auto *button = add<QPushButton>("buttonCut");
    button->setText(QStringLiteral("Schedule a meeting"));
    button->setGeometry(300, 0, 40, 30);

    auto *buttonFits = add<QPushButton>("buttonFits");
    // The ampersand marks the shortcut letter and is not drawn as a character.
    buttonFits->setText(QStringLiteral("&OK"));
    buttonFits->setGeometry(300, 40, 120, 30);

    auto *edit = add<QLineEdit>("placeholderCut");
    edit->setPlaceholderText(sentence);
    edit->setGeometry(300, 80, 80, 30);

    auto *typed = add<QLineEdit>("placeholderHidden");
    typed->setPlaceholderText(sentence);
    // Typed text replaces the placeholder on screen, so the long placeholder must not be reported.
    typed->setText(QStringLiteral("alice"));
    typed->setGeometry(300, 120, 80, 30);

    auto *combo = add<QComboBox>("comboCut");
    // The short first item is the current one, so the long item is found only if the whole list is
    // measured.
    combo->addItems({QStringLiteral("en"), sentence});
    combo->setGeometry(300, 160, 100, 30);

    auto *tabs = add<QTabBar>("tabsCut");
    tabs->setExpanding(false);
    tabs->addTab(QStringLiteral("Meetings"));
    tabs->addTab(sentence);
    // Without eliding or scroll buttons, the long second tab simply runs past the 150 pixels.
    tabs->setElideMode(Qt::ElideNone);
    tabs->setUsesScrollButtons(false);
    tabs->setGeometry(300, 200, 150, 30);

    auto *hidden = add<QLabel>("hiddenNarrow");
    hidden->setText(sentence);
    hidden->setGeometry(0, 400, 20, 20);
    // Hidden explicitly, so showing the window does not bring it back; it is far too narrow and
    // must still be left out.
    hidden->hide();

    show();
    const QList<pictures::CutText> found = pictures::findCutTexts(window.get());
    QStringList all;
    for (const pictures::CutText &cut : found)
        all << cut.toString();
    // A failure below prints each text found, not just the names.
    SCOPED_TRACE(all.join(QLatin1Char('\n')).toStdString());
    // Eight of the fourteen widgets, in the order they were added; the four that fit, the covered
    // placeholder and the hidden label are absent.
    EXPECT_EQ(names(found),
              "narrow elided wrappedShort marginCuts buttonCut placeholderCut comboCut tabsCut");
    for (const pictures::CutText &cut : found) {
        if (cut.objectName == QLatin1String("narrow")) {
            EXPECT_EQ(cut.className, QStringLiteral("QLabel"));
            EXPECT_EQ(cut.text, sentence);
        }
        if (cut.objectName == QLatin1String("comboCut")) {
            EXPECT_EQ(cut.text, sentence) << "only the item that does not fit";
        }
    }
}

// Checks that the measuring uses the style sheet's font and padding, first with a button too
// narrow for them, then with one wide enough.
TEST_F(Texts, AStyleSheetsPaddingAndFontCount)
{
    window->setStyleSheet(QStringLiteral("QPushButton { padding: 0 30px; font-size: 20px; }"));
    const QString text = QStringLiteral("Join");
    auto *button = add<QPushButton>("padded");
    button->setText(text);
    // Wide enough for the text in the window's own font, not for the padding
    // and the larger font of the sheet.
    button->setGeometry(0, 0, QFontMetrics(window->font()).horizontalAdvance(text) + 20, 40);
    show();
    EXPECT_EQ(names(pictures::findCutTexts(window.get())), "padded");
    // The button's own metrics now give the 20 pixel font of the sheet. Of the 70 pixels added, 60
    // are the padding on both sides and 10 are spare.
    button->setGeometry(0, 0, button->fontMetrics().horizontalAdvance(text) + 70, 40);
    EXPECT_TRUE(pictures::findCutTexts(window.get()).isEmpty());
}

// A picture child: its screen, its language and its fonts. The screen of
// each ratio is what the program scales itself by.
TEST(PictureChild, EachChildSeesItsScreenLanguageAndFonts)
{
    // True in the process that starts the children, whose part ends here; the checks below run
    // inside a child.
    if (pictures::runInChildren())
        return;
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const int width = pictures::ratio() == QLatin1String("1x") ? 1920 : 2560;
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().width(), width);
    // Qt itself must not scale, or its factor would come on top of the program's own.
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    EXPECT_TRUE(pictures::language() == QLatin1String("en") ||
                pictures::language() == QLatin1String("zh"));
    // The region stays CN for both languages: "en" gives "en_CN", "zh" gives "zh_CN".
    EXPECT_EQ(pictures::languageSetting(), pictures::language() + QStringLiteral("_CN"));
    EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), pictures::fontConfigFile().toLocal8Bit());
    QFont yahei(QStringLiteral("Microsoft YaHei"));
    // The family's name comes in the child's language.
    const QString microHei = QFontInfo(QFont(QStringLiteral("WenQuanYi Micro Hei"))).family();
    EXPECT_TRUE(microHei == QStringLiteral("WenQuanYi Micro Hei") ||
                microHei == QString::fromUtf8("文泉驿微米黑"))
        << microHei.toStdString();
    // Asking for Microsoft YaHei must yield WenQuanYi Micro Hei. Comparing with the name looked up
    // above keeps this true in either language.
    EXPECT_EQ(QFontInfo(yahei).family(), microHei);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));

    // The screen grab sees what the window drew.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: #2576FF;"));
    window.setGeometry(100, 100, 80, 60);
    window.show();
    // Grabbing before the window is exposed could catch the screen without it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QImage screen = pictures::grabScreenRegion(&window);
    // With no frame and a device ratio of 1, the grab is exactly the 80 x 60 pixels of the window.
    ASSERT_EQ(screen.size(), QSize(80, 60));
    EXPECT_EQ(screen.pixelColor(40, 30), QColor(0x25, 0x76, 0xFF));
    // The pixels taken from the screen must match the window's own grab, so either can serve for a
    // picture.
    EXPECT_TRUE(pictures::compare(screen, pictures::grabWindow(&window)).same);
}

} // namespace
