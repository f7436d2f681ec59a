#pragma once

// Windows checked by their picture. A picture test runs once per screen and
// language in a child of its own program on a private X server, with the
// fonts pinned by the tree's fontconfig file, grabs the window, compares it
// with a reference PNG kept beside the test, and checks that no text of the
// window is elided or cut.
//
//   TEST(AboutPictures, TheAboutBox)
//   {
//       if (testsupport::pictures::runInChildren())
//           return; // the parent: the children have drawn and been checked
//       ... open the window in testsupport::pictures::languageSetting() ...
//       testsupport::pictures::expectPicture(window, "about");
//       testsupport::pictures::expectNoCutTexts(window);
//   }
//
// References: <the test's folder>/pictures/<Suite>/<name>-<language>-<ratio>.png.
// A picture that differs is written with its reference and a difference
// picture to <build>/pictures/<Suite.Name>/. QUENLOR_UPDATE_PICTURES=1 writes
// the references instead (only those that differ beyond the tolerance).
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport::pictures {

// The screens a picture is drawn at. The program scales itself by the width
// of the screen (1.5 when it is wider than 1920), never by Qt's own scaling,
// so ratio 1.5 is a wider screen rather than QT_SCALE_FACTOR.
struct Screen
{
    const char *ratio; // "1x", "1.5x": part of the reference's name
    const char *xvfb;  // Xvfb's "-screen 0" argument
    int width;         // the screen's width as the program sees it
};
const QList<Screen> &screens();

// The project's fontconfig file (families, the "Microsoft YaHei" alias,
// fixed rendering), which the children get as FONTCONFIG_FILE.
QString fontConfigFile();

// The desktop a child draws on: the bare X server, or the same with the
// window manager of scripts/start-desktop.sh (openbox, in its shipped
// configuration) managing it, which frames, stacks and focuses the windows
// and raises the one a press lands on, as a user's desktop does.
enum class Desktop { Bare, WindowManager };

// In the parent: runs the calling test again in a child per screen and per
// language ("en", "zh"), fails the test with a child's output when that child
// fails, and returns true. In a child: returns false, and the caller draws.
bool runInChildren(const QStringList &languages = {QStringLiteral("en"), QStringLiteral("zh")},
                   Desktop desktop = Desktop::Bare);

// Whether this process is a picture child.
bool isChild();
// The child's language ("en", "zh"), its setting as the programs store it
// ("en_CN", "zh_CN") and its screen's ratio name ("1x", "1.5x").
QString language();
QString languageSetting();
QString ratio();

// Lets the window's queued events, layouts and paints happen (no waiting for
// time: the queue is run until it is empty).
void settle();

// The window as it draws itself (QWidget::grab), device pixels.
QImage grabWindow(QWidget *window);
// The screen's pixels under a frameless window and under every popup, tool
// tip and menu open beside it: the union of their frames.
QImage grabScreenRegion(QWidget *window);

struct Tolerance
{
    // A pixel differs when a channel is further off than this (antialiasing
    // moves edges by a few levels).
    int channel = 40;
    // The share of differing pixels a picture may have.
    double share = 0.004;
    // Antialiasing noise is scattered; a changed text, icon or border is
    // not: no square of `tile` × `tile` pixels may hold more differing
    // pixels than this, however few the picture holds in all.
    int tile = 16;
    int perTile = 12;
};

struct Comparison
{
    bool same = false;
    QString reason; // why not, for the failure message
    int differing = 0;
    QImage difference; // the reference dimmed, differing pixels red
};
Comparison compare(const QImage &actual, const QImage &reference, const Tolerance &tolerance = {});

// Compares `actual` with the reference `referencePath`; when it differs (or
// the reference is missing) writes actual, reference and difference into
// `outputFolder` as <base>.actual.png, <base>.expected.png, <base>.diff.png.
// With QUENLOR_UPDATE_PICTURES=1 writes the reference instead and passes.
Comparison checkAgainst(const QImage &actual, const QString &referencePath,
                        const QString &outputFolder, const Tolerance &tolerance = {});

// The reference for `name` in this child's language and ratio, beside the
// calling test file, checked as above (a GoogleTest failure when it differs).
void expectPicture(QWidget *window, const QString &name, const Tolerance &tolerance = {},
                   const char *testFile = __builtin_FILE());
// The same for an image the test grabbed itself (grabScreenRegion).
void expectImage(const QImage &image, const QString &name, const Tolerance &tolerance = {},
                 const char *testFile = __builtin_FILE());

// A text that does not fit the widget that shows it.
struct CutText
{
    QString objectName;
    QString className;
    QString text;
    QString why; // "needs 120x18, has 96x18", "elided"
    QString toString() const;
};

// Every visible QLabel, QAbstractButton, QLineEdit placeholder, QTabBar tab
// and QComboBox item under `root` (root included) whose text does not fit,
// measured by the widget's own font and margins, word wrap taken into
// account; a text holding an ellipsis ("…") counts as elided.
QList<CutText> findCutTexts(const QWidget *root);
// Fails the test with the list. `allowed` names objects whose eliding is
// the design (a long user-given name in a list cell).
void expectNoCutTexts(const QWidget *root, const QStringList &allowed = {});

} // namespace testsupport::pictures
