/*
 * Runs a test again in child processes, one for each pair of screen and language, on an X server
 * started for that run, and gives the children what they need to check how windows look. The run
 * variable ties the two sides together: the parent sets it, and the child reads its language and
 * ratio from it, which also become part of every reference picture's name. In the child, a window
 * is settled, grabbed and compared with its reference under a tolerance, and a failure leaves
 * pictures in the build folder. Separately, a walk over a widget tree measures texts against the
 * room their style gives them.
 */
#include "testsupport/Pictures.h"

#include "testsupport/PrivateWindowManager.h"
#include "testsupport/PrivateXvfb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace testsupport::pictures {

namespace {

// "<ratio>/<language>" in a child; unset in the parent.
const char kRunVariable[] = "QUENLOR_PICTURE_RUN";

// Part 0 is the ratio and part 1 the language: "1.5x/zh" gives "1.5x" and "zh". A value that does
// not split into exactly two pieces gives an empty string for both, so neither a ratio nor a
// language may contain a slash.
QString runPart(int part)
{
    const QStringList run = QString::fromLocal8Bit(qgetenv(kRunVariable)).split(QLatin1Char('/'));
    return run.size() == 2 ? run.at(part) : QString();
}

// Only the exact value "1" switches updating on; "true" or "yes" leave the references alone.
bool updating()
{
    return qgetenv("QUENLOR_UPDATE_PICTURES") == "1";
}

// The "Suite.Name" form is used twice: as the child's test filter and as the name of the output
// folder. Outside a running test it is "unknown".
QString currentTestName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') +
                      QString::fromLatin1(info->name())
                : QStringLiteral("unknown");
}

// References are filed by suite and not by test, so two tests of one suite that use the same
// picture name are compared with the same file.
QString currentSuite()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromLatin1(info->test_suite_name()) : QStringLiteral("unknown");
}

// The folder of the test source. Sources are compiled with paths relative to
// the build folder when the compiler cache rewrites them.
QString testFolder(const char *testFile)
{
    QFileInfo file(QString::fromLocal8Bit(testFile));
    if (file.isRelative())
        file = QFileInfo(QDir(QStringLiteral(QUENLOR_PICTURES_BINARY_DIR)), file.filePath());
    return QDir::cleanPath(file.absolutePath());
}

// Lies in the build folder, apart from the references beside the test source, and has the test's
// name in it, so that failures of different tests do not overwrite each other.
QString outputFolder()
{
    return QStringLiteral(QUENLOR_PICTURES_BINARY_DIR "/pictures/") + currentTestName();
}

// The name "main" becomes "main-zh-1.5x" in the child run for "1.5x/zh". Changing the text of a
// ratio or a language therefore leaves the existing references unfound.
QString fileBase(const QString &name)
{
    return name + QLatin1Char('-') + language() + QLatin1Char('-') + ratio();
}

// compare() reads the rows as QRgb values, which needs 32 bits a pixel with the alpha not
// multiplied in. PNG files and grabs may come in other formats.
QImage normalised(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A text with its mnemonic markers taken out ("&Save" draws "Save").
QString shown(QString text)
{
    // A doubled marker stands for a real ampersand. It is parked as a control character while the
    // single ones are removed: "A && &B" turns into "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line gives the width. The first line counts with the font's height and each further
// one with the line spacing: three lines at height 15 and spacing 17 need 15 + 2 * 17 = 49.
QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() + (lines.size() - 1) * metrics.lineSpacing()};
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// isVisible() also asks for visible ancestors, so a window that was never shown has nothing
// visible under it, and its texts are not examined at all.
bool visibleUnder(const QWidget *widget, const QWidget *root)
{
    return widget->isVisible() && (widget == root || widget->isVisibleTo(root)) &&
           widget->width() > 0 && widget->height() > 0;
}

// The single ellipsis character that Qt puts in when it elides a text; three separate dots do not
// match it.
const QChar kEllipsis(0x2026);

void addFinding(QList<CutText> &found, const QWidget *widget, const QString &text,
                const QString &why)
{
    found.append(
        {widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), text, why});
}

// Whether `need` spills over `has`; a pixel of rounding is not a cut.
bool spills(const QSize &need, const QSize &has)
{
    // With 100 pixels to fill, a need of 101 still passes and 102 is a cut.
    return need.width() > has.width() + 1 || need.height() > has.height() + 1;
}

// Works out the room inside frame, margin and indent, then the size of the text in the way the
// label lays it out: rich, wrapped or plain lines. An empty label has nothing to cut.
void checkLabel(const QLabel *label, QList<CutText> &found)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    QRect area = label->contentsRect();
    const int margin = label->margin();
    area.adjust(margin, margin, -margin, -margin);
    // The indent is negative unless it was set, and it takes room only along an edge the text is
    // aligned to. Which side is shortened does not matter here, since only the size of the area is
    // used afterwards.
    if (label->indent() > 0) {
        if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))
            area.adjust(0, 0, -label->indent(), 0);
        if (label->alignment() & (Qt::AlignTop | Qt::AlignBottom))
            area.adjust(0, 0, 0, -label->indent());
    }
    // With AutoText the label itself decides by the look of the text whether it is rich. The same
    // test is used here, or tags would be measured as if they were drawn.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    QString plain = text;
    if (rich) {
        // Font and margin are set to match the label, because a document starts with the
        // application's font and a margin of its own, and both would falsify the size.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        // The ellipsis is looked for in the text without its markup, where an entity such as
        // &hellip; has already become the character.
        plain = document.toPlainText();
        // The width has to be set before the sizes are read, since the number of lines, and with
        // it the height, follows from it.
        if (label->wordWrap())
            document.setTextWidth(area.width());
        // Wrapped, the widest unbreakable piece still has to fit.
        need = QSize(int(document.idealWidth() + 0.999), int(document.size().height()));
    } else if (label->wordWrap()) {
        // The width is the label's but the height is practically unlimited, so the result tells
        // how tall the wrapped text wants to be. A single word wider than the label still makes
        // the result too wide.
        const QRect bound = label->fontMetrics().boundingRect(
            QRect(0, 0, area.width(), 1 << 20), int(label->alignment()) | Qt::TextWordWrap, text);
        need = bound.size();
    } else {
        need = textSize(label->fontMetrics(), text);
    }
    // An ellipsis counts as a finding even when the text fits, so a label that is meant to end in
    // one has to be excused by its object name in expectNoCutTexts(). Returning here keeps it to
    // one finding a label.
    if (plain.contains(kEllipsis)) {
        addFinding(found, label, plain, QStringLiteral("elided"));
        return;
    }
    if (spills(need, area.size()))
        addFinding(found, label, plain,
                   QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(area.size())));
}

// Each kind of button draws its text in a different part of itself. The branches find that area,
// or an estimate of it, and add the icon to the need where it shares the room with the text.
void checkButton(const QAbstractButton *button, QList<CutText> &found)
{
    const QString text = shown(button->text());
    if (text.isEmpty())
        return;
    if (text.contains(kEllipsis)) {
        addFinding(found, button, text, QStringLiteral("elided"));
        return;
    }
    const QFontMetrics metrics = button->fontMetrics();
    QSize need = textSize(metrics, text);
    QRect area = button->rect();
    const QStyle *style = button->style();
    // The four pixels are an allowance for the gap between icon and text.
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        // The style is asked for the contents area, so borders and padding it draws are left out.
        // Comparing with the whole button would miss texts that run into them.
        area = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        need.rwidth() += iconWidth;
    } else if (qobject_cast<const QCheckBox *>(button) ||
               qobject_cast<const QRadioButton *>(button)) {
        // Both kinds share the code, but the style keeps separate areas for them. The area
        // returned leaves out the box or circle itself, so only an icon is added to the need.
        const bool check = qobject_cast<const QCheckBox *>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        area = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        need.rwidth() += iconWidth;
    } else if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        // The style decides whether the text is drawn at all. Where only the icon shows, the text
        // may be longer than the button without being cut, and the check ends.
        switch (tool->toolButtonStyle()) {
        case Qt::ToolButtonIconOnly:
            // Without an icon the button shows its text.
            if (!tool->icon().isNull())
                return;
            break;
        case Qt::ToolButtonTextBesideIcon:
            need.rwidth() += iconWidth;
            break;
        case Qt::ToolButtonTextUnderIcon:
            // The text sits below the icon, so the icon takes height and not width: a 24-pixel
            // icon over a 15-pixel text needs 39.
            need.rheight() += tool->icon().isNull() ? 0 : tool->iconSize().height();
            break;
        default:
            if (tool->icon().isNull())
                break;
            return; // follow-style with an icon shows the icon only
        }
        // Allows three pixels on each side for the tool button's border, so a button 60 wide has
        // 54 for its contents.
        area.adjust(3, 3, -3, -3);
    } else {
        // Other button classes have no style area to ask for, so the whole button counts as room.
        need.rwidth() += iconWidth;
    }
    if (spills(need, area.size()))
        addFinding(found, button, text,
                   QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(area.size())));
}

// A placeholder is drawn only while the field is empty, so a field with text in it is passed over;
// what the user typed may scroll and is not a cut.
void checkPlaceholder(const QLineEdit *edit, QList<CutText> &found)
{
    const QString text = edit->placeholderText();
    if (text.isEmpty() || !edit->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A field without a frame must report a width of 0, or the style would take a border off the
    // area that is not there.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels free on each side of its text.
    area.adjust(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    const QSize need(edit->fontMetrics().horizontalAdvance(text), edit->fontMetrics().height());
    if (need.width() > area.width() + 1 || need.height() > area.height() + 1)
        addFinding(found, edit, text,
                   QStringLiteral("placeholder needs %1, has %2")
                       .arg(sizeText(need), sizeText(area.size())));
}

void checkTabs(const QTabBar *bar, QList<CutText> &found)
{
    for (int i = 0; i < bar->count(); ++i) {
        // Hidden tabs keep their index and their text but are not drawn.
        if (!bar->isTabVisible(i))
            continue;
        const QString text = shown(bar->tabText(i));
        if (text.isEmpty())
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        // initFrom() has just set the rectangle to that of the whole bar, so the tab's own has to
        // be put in afterwards.
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.shape = bar->shape();
        // A tab wider than the bar is cut at the bar's edge.
        const QRect area =
            bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar) & bar->rect();
        const QSize need = textSize(bar->fontMetrics(), text);
        if (spills(need, area.size()))
            addFinding(found, bar, text,
                       QStringLiteral("tab %1 needs %2, has %3")
                           .arg(i)
                           .arg(sizeText(need), sizeText(area.size())));
    }
}

// Takes the style's edit field, which leaves out the arrow, as the room for the texts.
void checkCombo(const QComboBox *combo, QList<CutText> &found)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    const QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
    // All items are measured and not only the current one, since each can become the text shown in
    // the closed box.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        QSize need = textSize(combo->fontMetrics(), text);
        if (!combo->itemIcon(i).isNull())
            need.rwidth() += combo->iconSize().width() + 4;
        if (spills(need, area.size()))
            addFinding(found, combo, text,
                       QStringLiteral("item %1 needs %2, has %3")
                           .arg(i)
                           .arg(sizeText(need), sizeText(area.size())));
    }
}

// Widgets of other classes, such as item views and those that paint their own text, are passed
// over without a finding.
void check(const QWidget *widget, QList<CutText> &found)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        checkLabel(label, found);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        checkButton(button, found);
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        checkPlaceholder(edit, found);
    else if (const auto *bar = qobject_cast<const QTabBar *>(widget))
        checkTabs(bar, found);
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        checkCombo(combo, found);
}

} // namespace

// The ratio text goes into the run variable and into the names of the references; the second value
// is the screen given to the X server.
const QList<Screen> &screens()
{
    static const QList<Screen> all = {{"1x", "1920x1080x24", 1920}, {"1.5x", "2560x1440x24", 2560}};
    return all;
}

QString fontConfigFile()
{
    return QStringLiteral(QUENLOR_PICTURES_FONTS);
}

bool isChild()
{
    return !qEnvironmentVariableIsEmpty(kRunVariable);
}

QString language()
{
    return isChild() ? runPart(1) : QStringLiteral("en");
}

// Every language other than "zh" gets the English setting.
QString languageSetting()
{
    return language() == QLatin1String("zh") ? QStringLiteral("zh_CN") : QStringLiteral("en_CN");
}

QString ratio()
{
    return isChild() ? runPart(0) : QStringLiteral("1x");
}

// Answers false in a child, where the test's body is to run, and true in the parent, where the
// children have done the work by then. The check for a child comes first, as each child would
// otherwise start children of its own.
bool runInChildren(const QStringList &languages, Desktop desktop)
{
    if (isChild())
        return false;
    const QString test = currentTestName();
    for (const Screen &screen : screens()) {
        for (const QString &lang : languages) {
            const QString run = QString::fromLatin1(screen.ratio) + QLatin1Char('/') + lang;
            SCOPED_TRACE(run.toStdString());
            // A fixed resolution: fonts are sized in points.
            PrivateXvfb xvfb(screen.xvfb, {"-dpi", "96"});
            // A server that does not start fails the test and ends the loops. Going on would start
            // the child without the display its pictures depend on.
            EXPECT_TRUE(xvfb.started()) << xvfb.error();
            if (!xvfb.started())
                return true;
            // Declared after the server, so it is destroyed before the server it is connected to.
            std::unique_ptr<PrivateWindowManager> manager;
            if (desktop == Desktop::WindowManager) {
                manager = std::make_unique<PrivateWindowManager>(xvfb.name());
                EXPECT_TRUE(manager->started()) << manager->error();
                if (!manager->started())
                    return true;
            }
            // Declared last, so it goes first: destroying a QProcess kills a child that is still
            // running, and does so while its display still exists.
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The child inherits the environment. A platform or scale factor set for the parent
            // would change how it draws, so these are taken out and the font resolution is fixed.
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("QT_SCALE_FACTOR"));
            env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
            env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
            env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
            env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
            env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(xvfb.name()));
            env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfigFile());
            env.insert(QStringLiteral("LANG"), lang == QLatin1String("zh")
                                                   ? QStringLiteral("zh_CN.UTF-8")
                                                   : QStringLiteral("en_US.UTF-8"));
            // This is what makes the new process a child: isChild() looks for this variable only.
            env.insert(QString::fromLatin1(kRunVariable), run);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=") + test});
            EXPECT_TRUE(child.waitForStarted(30000));
            // A safety limit for a hung child; the wait ends when it does.
            const bool finished = child.waitForFinished(300000);
            const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
            EXPECT_TRUE(finished) << output;
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
            EXPECT_EQ(child.exitCode(), 0) << output;
            // The exit code alone is not enough, since a run whose filter matches nothing, or
            // whose test is skipped, also ends with 0.
            EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        }
    }
    return true;
}

void settle()
{
    // Layouts, style polish and paints are posted events; a paint can post
    // more (a layout that changes a size). Run the queue until it stays
    // empty for a few rounds.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        // The call above leaves deferred deletions in the queue; they are sent only when asked for
        // by type. Without this, widgets given to deleteLater() could still be in the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            top->repaint();
    // Takes what the repaints have posted. Nothing in this function waits for time to pass, so an
    // animation or a timer still running is caught wherever it stands.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The widget draws itself into the picture, so neither a window frame nor other windows over it
// appear; grabScreenRegion() is for those.
QImage grabWindow(QWidget *window)
{
    settle();
    return normalised(window->grab().toImage());
}

// Reads the pixels from the screen, so the window has to be shown and whatever covers it is in the
// picture as well.
QImage grabScreenRegion(QWidget *window)
{
    settle();
    QRect region = window->frameGeometry();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top == window)
            continue;
        // Menus, tool tips and tool windows widen the region wherever they belong; an ordinary
        // window does so only as a direct child of this one.
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Tool ||
            top->parentWidget() == window)
            region |= top->frameGeometry();
    }
    QScreen *screen = window->screen();
    if (!screen)
        return {};
    // What hangs over the screen's edge cannot be read. Cutting it off makes the picture smaller,
    // which compare() then reports as a different size.
    region &= screen->geometry();
    const QPixmap shot =
        screen->grabWindow(0, region.x(), region.y(), region.width(), region.height());
    return normalised(shot.toImage());
}

// Two limits must both hold: the share of differing pixels in the whole picture and their number
// in any one tile. The second catches a small change, such as a missing icon, that disappears in
// the share of a large window.
Comparison compare(const QImage &actualIn, const QImage &referenceIn, const Tolerance &tolerance)
{
    Comparison result;
    if (actualIn.isNull()) {
        result.reason = QStringLiteral("the picture is empty");
        return result;
    }
    if (referenceIn.isNull()) {
        result.reason = QStringLiteral("there is no reference picture");
        return result;
    }
    const QImage actual = normalised(actualIn);
    const QImage reference = normalised(referenceIn);
    // Pictures of different sizes are not compared pixel by pixel, and the difference picture
    // stays null, so checkAgainst() saves none.
    if (actual.size() != reference.size()) {
        result.reason = QStringLiteral("the picture is %1, its reference %2")
                            .arg(sizeText(actual.size()), sizeText(reference.size()));
        return result;
    }
    result.difference = QImage(actual.size(), QImage::Format_ARGB32);
    // At least 1, as the size is divided by below.
    const int tile = std::max(1, tolerance.tile);
    // Rounded up so that a partial tile at the edge counts: a width of 100 with tiles of 32 gives
    // (100 + 31) / 32 = 4.
    const int tilesAcross = (actual.width() + tile - 1) / tile;
    std::vector<int> perTile(size_t(tilesAcross) * ((actual.height() + tile - 1) / tile), 0);
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(result.difference.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            // The channel that is furthest off decides, alpha included: (10, 20, 30) against (10,
            // 26, 30) is off by 6, which a channel tolerance of 6 still accepts.
            const int off = std::max(
                {std::abs(qRed(a[x]) - qRed(r[x])), std::abs(qGreen(a[x]) - qGreen(r[x])),
                 std::abs(qBlue(a[x]) - qBlue(r[x])), std::abs(qAlpha(a[x]) - qAlpha(r[x]))});
            if (off > tolerance.channel) {
                ++result.differing;
                // With 4 tiles across and a tile of 32, the pixel (70, 40) counts for tile 1 * 4 +
                // 2 = 6.
                ++perTile[size_t(y / tile) * tilesAcross + x / tile];
                d[x] = qRgb(255, 0, 0);
            } else {
                // Matching pixels show the reference in pale grey, between 128 and 255, so that
                // the red ones stand out.
                const int grey = 128 + qGray(r[x]) / 2;
                d[x] = qRgb(grey, grey, grey);
            }
        }
    }
    const double pixels = double(actual.width()) * actual.height();
    const auto densest = std::max_element(perTile.begin(), perTile.end());
    const int densestCount = densest == perTile.end() ? 0 : *densest;
    result.same = result.differing <= tolerance.share * pixels && densestCount <= tolerance.perTile;
    if (result.differing > tolerance.share * pixels) {
        result.reason = QStringLiteral("%1 of %2 pixels differ (%3 %, at most %4 % may)")
                            .arg(result.differing)
                            .arg(qint64(pixels))
                            .arg(100.0 * result.differing / pixels, 0, 'f', 2)
                            .arg(100.0 * tolerance.share, 0, 'f', 2);
    } else if (!result.same) {
        // Turns the index back into the tile's top left corner: index 6 with 4 tiles across and a
        // tile of 32 is (2 * 32, 1 * 32) = (64, 32).
        const int index = int(densest - perTile.begin());
        result.reason = QStringLiteral("%1 pixels differ in the %2-pixel square at (%3, %4), "
                                       "at most %5 may: something there changed")
                            .arg(densestCount)
                            .arg(tile)
                            .arg((index % tilesAcross) * tile)
                            .arg((index / tilesAcross) * tile)
                            .arg(tolerance.perTile);
    }
    return result;
}

// A picture within tolerance returns before anything is written, so an updating run leaves such
// references untouched and replaces only those that fail.
Comparison checkAgainst(const QImage &actual, const QString &referencePath,
                        const QString &outputFolder, const Tolerance &tolerance)
{
    const QImage reference(referencePath);
    Comparison result = compare(actual, reference, tolerance);
    if (result.same)
        return result;
    // completeBaseName() cuts at the last dot only. baseName() would stop at the first and turn
    // "main-en-1.5x" into "main-en-1".
    const QString base = QFileInfo(referencePath).completeBaseName();
    if (updating() && !actual.isNull()) {
        QDir().mkpath(QFileInfo(referencePath).absolutePath());
        if (actual.save(referencePath, "PNG")) {
            // Counts as passed, but with a reason set; expectImage() knows by this pair that a
            // reference was written and prints it.
            result.same = true;
            result.reason = QStringLiteral("reference written: ") + referencePath;
            return result;
        }
        result.reason += QStringLiteral("; the reference could not be written: ") + referencePath;
        return result;
    }
    QDir().mkpath(outputFolder);
    const QDir out(outputFolder);
    actual.save(out.filePath(base + QStringLiteral(".actual.png")), "PNG");
    if (!reference.isNull())
        reference.save(out.filePath(base + QStringLiteral(".expected.png")), "PNG");
    if (!result.difference.isNull())
        result.difference.save(out.filePath(base + QStringLiteral(".diff.png")), "PNG");
    result.reason += QStringLiteral("; the picture is in ") + out.absolutePath() +
                     QStringLiteral(" (QUENLOR_UPDATE_PICTURES=1 makes it the reference ") +
                     referencePath + QLatin1Char(')');
    return result;
}

void expectImage(const QImage &image, const QString &name, const Tolerance &tolerance,
                 const char *testFile)
{
    const QString reference = testFolder(testFile) + QStringLiteral("/pictures/") + currentSuite() +
                              QLatin1Char('/') + fileBase(name) + QStringLiteral(".png");
    const Comparison result = checkAgainst(image, reference, outputFolder(), tolerance);
    // Does not end the test, so its further pictures are still checked, and one updating run can
    // write them all.
    EXPECT_TRUE(result.same) << fileBase(name).toStdString() << ": " << result.reason.toStdString();
    if (result.same && !result.reason.isEmpty())
        std::cout << result.reason.toStdString() << std::endl;
}

void expectPicture(QWidget *window, const QString &name, const Tolerance &tolerance,
                   const char *testFile)
{
    expectImage(grabWindow(window), name, tolerance, testFile);
}

QString CutText::toString() const
{
    // One arg() call with all four texts fills the places in a single pass, so a "%1" inside a
    // widget's text stays as it is.
    return QStringLiteral("%1 (%2) \"%3\": %4")
        .arg(objectName.isEmpty() ? QStringLiteral("<no name>") : objectName, className, text, why);
}

// Examines the root itself and its descendants at any depth. It does not settle the layout;
// expectNoCutTexts() does that before calling it.
QList<CutText> findCutTexts(const QWidget *root)
{
    QList<CutText> found;
    if (!root)
        return found;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        if (!visibleUnder(widget, root))
            continue;
        // A style sheet's font is applied when the widget is polished; measuring earlier would use
        // the wrong font.
        const_cast<QWidget *>(widget)->ensurePolished();
        check(widget, found);
    }
    return found;
}

// An entry in `allowed` is an object name and excuses every finding on widgets of that name,
// whatever the text or language. The rest are reported together in one failure.
void expectNoCutTexts(const QWidget *root, const QStringList &allowed)
{
    settle();
    QStringList lines;
    for (const CutText &cut : findCutTexts(root))
        if (!allowed.contains(cut.objectName))
            lines << cut.toString();
    EXPECT_TRUE(lines.isEmpty()) << "cut texts (" << language().toStdString() << ", "
                                 << ratio().toStdString() << "):\n  "
                                 << lines.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace testsupport::pictures
