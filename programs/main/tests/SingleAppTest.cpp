#include "programs/main/shell/ZQSingleApp.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

ZQSingleApp *app()
{
    return static_cast<ZQSingleApp *>(QCoreApplication::instance());
}

TEST(SingleAppFrameTest, ArgumentsSurviveTheFrameIntact)
{
    const QStringList args = {QStringLiteral("-login"),
                              QStringLiteral("json"),
                              QStringLiteral("{\"nickname\":\"A B\",\"x\":\"\"}"),
                              QString(),
                              QStringLiteral("dudizivev://joinmeeting?nickname=%E4%BC%9A%20x"),
                              QStringLiteral("会议 室")};
    QByteArray buffer = ZQSingleApp::encodeArguments(args);
    QStringList out;
    bool bad = true;
    ASSERT_TRUE(ZQSingleApp::decodeArguments(buffer, &out, &bad));
    EXPECT_FALSE(bad);
    EXPECT_EQ(out, args);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(SingleAppFrameTest, PartialFramesWaitAndBrokenFramesAreRejected)
{
    const QByteArray frame = ZQSingleApp::encodeArguments({QStringLiteral("forcequit")});
    QStringList out;
    bool bad = false;
    for (int cut : {0, 3, 4, frame.size() - 1}) {
        QByteArray part = frame.left(cut);
        EXPECT_FALSE(ZQSingleApp::decodeArguments(part, &out, &bad)) << cut;
        EXPECT_FALSE(bad) << cut;
    }
    // Two frames back to back come off one at a time.
    QByteArray two = frame + ZQSingleApp::encodeArguments({QStringLiteral("x")});
    ASSERT_TRUE(ZQSingleApp::decodeArguments(two, &out, &bad));
    EXPECT_EQ(out, QStringList{QStringLiteral("forcequit")});
    ASSERT_TRUE(ZQSingleApp::decodeArguments(two, &out, &bad));
    EXPECT_EQ(out, QStringList{QStringLiteral("x")});

    QByteArray huge = QByteArray::fromHex("7fffffff") + QByteArray(16, 'x');
    EXPECT_FALSE(ZQSingleApp::decodeArguments(huge, &out, &bad));
    EXPECT_TRUE(bad) << "a length beyond the limit is refused at once";

    QByteArray garbage = QByteArray::fromHex("00000004") + QByteArray("abcd");
    EXPECT_FALSE(ZQSingleApp::decodeArguments(garbage, &out, &bad));
    EXPECT_TRUE(bad);

    // A small frame that claims a vast number of arguments (or a vast
    // argument) is refused without reserving room for them.
    for (const char *body : {"51554e4c7fffffff", "51554e4c40000000", "51554e4c000000017ffffffe"}) {
        const QByteArray bytes = QByteArray::fromHex(body);
        QByteArray claim;
        {
            QDataStream head(&claim, QIODevice::WriteOnly);
            head << quint32(bytes.size());
        }
        claim.append(bytes);
        out = QStringList{QStringLiteral("kept")};
        EXPECT_FALSE(ZQSingleApp::decodeArguments(claim, &out, &bad)) << body;
        EXPECT_TRUE(bad) << body;
        EXPECT_EQ(out, QStringList{QStringLiteral("kept")}) << body;
    }
}

TEST(SingleAppFrameTest, ServerPathIsInTheRuntimeFolder)
{
    const QString path = ZQSingleApp::serverPath(QStringLiteral("a/../b"));
    EXPECT_EQ(path,
              QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/a_.._b.sock"));
    EXPECT_FALSE(app()->isRunning());
}

class KeyRecorder : public QWidget
{
public:
    int keys = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++keys;
        return QWidget::event(e);
    }
};

TEST(SingleAppNotifyTest, TabOnlyReachesTheNamedFields)
{
    struct Case
    {
        const char *objectName;
        bool reaches;
    };
    for (const Case &c :
         {Case{"accountLineEdit", true}, Case{"pwdLineEdit", true},
          Case{"loginServerAddrLineEdit", true}, Case{"proxyServerAddrLineEdit", true},
          Case{"corporateLogoLineEdit", true}, Case{"DUDizivevMainWindowWindow", true},
          Case{"searchLineEdit", false}, Case{"AccountLineEdit", false}, Case{"", false}}) {
        KeyRecorder widget;
        widget.setObjectName(QString::fromLatin1(c.objectName));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        const bool handled = QCoreApplication::sendEvent(&widget, &tab);
        EXPECT_EQ(widget.keys, c.reaches ? 1 : 0) << c.objectName;
        if (!c.reaches) {
            EXPECT_TRUE(handled) << c.objectName << ": swallowed";
        }
        // Shift+Tab is another key code and is dispatched everywhere.
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&widget, &backtab);
        EXPECT_EQ(widget.keys, c.reaches ? 2 : 1) << c.objectName;
    }
}

class PressRecorder : public QWidget
{
public:
    bool announcedFirst = false;
    bool pressed = false;
    QSignalSpy *spy = nullptr;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        pressed = true;
        announcedFirst = spy && spy->count() == 1;
    }
};

TEST(SingleAppNotifyTest, MousePressIsAnnouncedBeforeItArrives)
{
    PressRecorder widget;
    widget.resize(50, 50);
    widget.show();
    QSignalSpy spy(app(), &ZQSingleApp::mouseKeyEvent);
    widget.spy = &spy;
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(widget.pressed);
    EXPECT_TRUE(widget.announcedFirst);
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.first().at(0).value<QObject *>(), static_cast<QObject *>(&widget));
}

} // namespace
