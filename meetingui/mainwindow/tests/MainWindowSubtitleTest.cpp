// The chair's caption in the meeting window: the dialog's choices become the
// window's start and stop requests, the strip shows at once for the host
// and on the room's confirmation for everyone, and a window hidden at the
// confirmation shows the strip when it shows again.
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/mainwindow/RMainWindow.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

rudvane::RSubtitleInfo caption(const std::string &text)
{
    return SubTitleSetting::recordOf(QString::fromStdString(text), 1, 0, 0, false);
}

struct Requests
{
    explicit Requests(RIMainWindowView *view)
    {
        view->signal_startSubtitle.connect(
            [this](const rudvane::RSubtitleInfo &info) { started.push_back(info.strSubtitleMsg); });
        view->signal_stopSubtitle.connect([this] { ++stopped; });
        view->signal_excludedWindowListChanged.connect(
            [this](HWND window, bool on) { excluded.emplace_back(window, on); });
    }
    std::vector<std::string> started;
    int stopped = 0;
    std::vector<std::pair<HWND, bool>> excluded;
};

} // namespace

TEST(MainWindowSubtitle, TheHostsCaptionShowsAtOnceGoesToTheRoomAndStops)
{
    auto window = std::make_unique<RMainWindow>();
    Requests requests(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    SubTitleSetting *dialog = window->subTitleSetting();
    RSubTitleLabel *strip = window->subTitleLabel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(dialog->parent(), nullptr) << "the dialog is a window of its own";
    EXPECT_EQ(strip->parentWidget(), window.get());
    EXPECT_FALSE(strip->isVisible());

    // Opened twice: one dialog, excluded from capture each time.
    RIMainWindowView *view = window.get();
    view->showSubTitleSettingWidget();
    view->showSubTitleSettingWidget();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(requests.excluded.size(), 2u);
    for (const auto &[id, on] : requests.excluded) {
        EXPECT_EQ(id, reinterpret_cast<HWND>(dialog->winId()));
        EXPECT_TRUE(on);
    }

    // Applied: shown before the room answers, and requested.
    dialog->textEdit()->setPlainText(QStringLiteral("Weekly review"));
    dialog->applyButton()->click();
    ASSERT_EQ(requests.started, std::vector<std::string>{"Weekly review"});
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(strip->isStarted());
    EXPECT_EQ(strip->shownText(), QStringLiteral("Weekly review"));

    // The room's confirmation gives both the same record again.
    view->onRoomSubtitleStartConfirm(caption("Weekly review, confirmed"));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->shownText(), QStringLiteral("Weekly review, confirmed"));
    EXPECT_EQ(dialog->subtitleInfo().strSubtitleMsg, "Weekly review, confirmed");

    // Stopped from the dialog: hidden at once and requested.
    dialog->closeButton()->click();
    EXPECT_EQ(requests.stopped, 1);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(strip->isStarted());
    EXPECT_FALSE(strip->isSubtitleShowing());

    // Hidden by the presenter: the dialog forgets its text.
    view->showSubTitleSettingWidget();
    dialog->textEdit()->setPlainText(QStringLiteral("draft"));
    view->hideSubTitleWidget();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->textEdit()->toPlainText().isEmpty());
}

TEST(MainWindowSubtitle, AConfirmationWhileHiddenWaitsForTheWindowToShow)
{
    auto window = std::make_unique<RMainWindow>();
    Requests requests(window.get());
    RIMainWindowView *view = window.get();
    RSubTitleLabel *strip = window->subTitleLabel();
    ASSERT_NE(strip, nullptr);

    // A stop with nothing running only hides.
    view->onRoomSubtitleStopConfirm();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(strip->isStarted());

    view->onRoomSubtitleStartConfirm(caption("From another chair"));
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(strip->isStarted());
    EXPECT_TRUE(strip->isSubtitleShowing()) << "pending until the window shows";
    EXPECT_TRUE(requests.started.empty()) << "a confirmation is not a request";

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->shownText(), QStringLiteral("From another chair"));

    // A confirmed stop clears it; showing again brings nothing back.
    view->onRoomSubtitleStopConfirm();
    EXPECT_FALSE(strip->isVisible());
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(requests.stopped, 0);
}
