// The notice's note link: only web addresses reach the browser; every link closes the box.
#include "platform/guikit/RMessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the browser and every other handler a link could reach.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // The addresses handed over since the last clear; the test empties the list before each case.
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Holds the scheme of each address in the cases below, so that a link wrongly let through lands in
// the catcher and not in a real program. The empty entry stands for addresses without a scheme,
// such as "relative/path".
const char *const kSchemes[] = {"http", "https", "file", "mailto", "javascript",
                                "ftp",  "smb",   "tel",  "data",   ""};

} // namespace

TEST(RMessageBoxNoticeLink, OpensOnlyWebAddresses)
{
    struct Case
    {
        const char *link;
        bool opened;
    };
    // "http:no-host" has a web scheme but no host and must still be refused, so a check of the
    // scheme alone is not enough. The upper-case address must pass, because QUrl lowers the case
    // of scheme and host.
    const Case cases[] = {
        {"https://example.invalid/plugin", true},
        {"http://example.invalid/", true},
        {"HTTPS://Example.invalid/x", true},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.invalid", false},
        {"javascript:alert(1)", false},
        {"ftp://example.invalid/file", false},
        {"smb://host/share", false},
        {"data:text/html,<b>x</b>", false},
        {"http:no-host", false},
        {"relative/path", false},
        {"", false},
    };
    LinkCatcher catcher;
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        catcher.opened.clear();
        // The box deletes itself, and the QPointer turns null when that happens.
        QPointer<RMessageBox> box =
            new RMessageBox(nullptr, QStringLiteral("Tip"), QStringLiteral("A plug-in is missing."),
                            QStringLiteral("Get it <a href=\"x\">here</a>"), QStringLiteral("OK"));
        box->show();
        // Emitting the label's signal directly passes the case's link in place of the "x" written
        // in the note.
        Q_EMIT box->noteLabel()->linkActivated(QString::fromLatin1(c.link));
        if (c.opened) {
            ASSERT_EQ(catcher.opened.size(), 1);
            EXPECT_EQ(catcher.opened.at(0), QUrl(QString::fromLatin1(c.link)));
        } else {
            EXPECT_TRUE(catcher.opened.isEmpty());
        }
        ASSERT_FALSE(box.isNull());
        EXPECT_FALSE(box->isVisible()) << "every link closes the box";
        // Deferred deletes wait for an event loop, and none runs here, so they are delivered by
        // hand. Until then the box still exists and its visibility can be asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << "deleted once closed";
    }
    // Handlers are registered for the whole process, while the catcher is local to this test.
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

#include "RMessageBoxTest.moc"
