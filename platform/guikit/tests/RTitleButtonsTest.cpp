// The title buttons' one place: whatever layout and sheet a strip gave its
// buttons, they sit at the same size, gap and margin from the strip's
// top-right corner, follow its width, close up when one is hidden, and leave
// the strip's other content clear of them.
#include "platform/guikit/RTitleButtons.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A strip as the windows build theirs: a title, then the buttons in a row
// of their own with its own margins and gap, sized by a sheet.
struct Strip
{
    QWidget window{nullptr, Qt::FramelessWindowHint};
    QWidget *strip = new QWidget(&window);
    QLabel *title =
        new QLabel(QStringLiteral("A title long enough to reach the buttons' corner"), strip);
    QPushButton *setting = new QPushButton(strip);
    QPushButton *min = new QPushButton(strip);
    QPushButton *max = new QPushButton(strip);
    QPushButton *close = new QPushButton(strip);

    Strip()
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(strip);
        column->addStretch();
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(12, 5, 17, 0);
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(title, 1);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(11);
        row->addLayout(buttons);
        for (QPushButton *b : {setting, min, max, close})
            buttons->addWidget(b);
        strip->setFixedHeight(36);
        strip->setStyleSheet(QStringLiteral("QPushButton { min-width: 40px; min-height: 30px; }"));
        window.resize(400, 300);
    }
};

QRect inStrip(QWidget *strip, QWidget *button)
{
    return QRect(button->mapTo(strip, QPoint(0, 0)), button->size());
}

} // namespace

TEST(TitleButtonPlace, OnePlaceWhateverTheStripsLayoutAtBothRatios)
{
    for (float ratio : {1.0F, 1.5F}) {
        SCOPED_TRACE(ratio);
        Strip s;
        placeTitleButtons(s.strip, {s.setting, s.min, s.max, s.close}, ratio);
        s.window.show();
        QApplication::processEvents();
        const int width = s.strip->width();
        ASSERT_EQ(width, 400);
        const int size = ratio == 1.0F ? 24 : 36;
        EXPECT_EQ(inStrip(s.strip, s.close),
                  QRect(width - (ratio == 1.0F ? 6 : 9) - size, ratio == 1.0F ? 3 : 5, size, size));
        // Right to left, one gap apart.
        const QList<QPushButton *> order{s.close, s.max, s.min, s.setting};
        for (int i = 0; i < order.size(); ++i) {
            EXPECT_EQ(inStrip(s.strip, order.at(i)), RTitleButtonPlace::rect(i, width, ratio)) << i;
        }
        EXPECT_EQ(RTitleButtonPlace::rect(0, width, ratio).left() -
                      RTitleButtonPlace::rect(1, width, ratio).right() - 1,
                  ratio == 1.0F ? 4 : 6);
        // The title ends before the buttons begin.
        EXPECT_LE(s.title->geometry().right(), inStrip(s.strip, s.setting).left());

        // A hidden button leaves no gap; the strip's new width moves them all.
        s.max->hide();
        s.window.resize(520, 300);
        QApplication::processEvents();
        EXPECT_EQ(inStrip(s.strip, s.close), RTitleButtonPlace::rect(0, 520, ratio));
        EXPECT_EQ(inStrip(s.strip, s.min), RTitleButtonPlace::rect(1, 520, ratio));
        EXPECT_EQ(inStrip(s.strip, s.setting), RTitleButtonPlace::rect(2, 520, ratio));
        s.max->show();
        QApplication::processEvents();
        EXPECT_EQ(inStrip(s.strip, s.max), RTitleButtonPlace::rect(1, 520, ratio));
        EXPECT_EQ(inStrip(s.strip, s.setting), RTitleButtonPlace::rect(3, 520, ratio));

        // Placed again at another ratio (a window moved to another screen),
        // the title still keeps clear of them.
        placeTitleButtons(s.strip, {s.setting, s.min, s.max, s.close}, 2.0F);
        QApplication::processEvents();
        EXPECT_EQ(inStrip(s.strip, s.close), RTitleButtonPlace::rect(0, 520, 2.0F));
        EXPECT_LE(s.title->geometry().right(), inStrip(s.strip, s.setting).left());
    }
}

// The kit's older strips hold their buttons in a frame of their own, as wide
// as the buttons once were: at their place the buttons are whole, not cut off
// by that frame's edges, and a button the strip hid stays hidden.
TEST(TitleButtonPlace, ButtonsHeldByAFrameOfTheirOwnShowWhole)
{
    for (float ratio : {1.0F, 1.5F}) {
        SCOPED_TRACE(ratio);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto *strip = new QWidget(&window);
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(12, 0, 30, 0);
        row->addWidget(new QLabel(QStringLiteral("Title"), strip), 1);
        auto *frame = new QFrame(strip);
        auto *buttons = new QHBoxLayout(frame);
        buttons->setContentsMargins(0, 8, 0, 8);
        buttons->setSpacing(2);
        auto *min = new QPushButton(frame);
        auto *close = new QPushButton(frame);
        for (QPushButton *b : {min, close}) {
            b->setFixedSize(14, 14);
            buttons->addWidget(b);
        }
        row->addWidget(frame);
        strip->setFixedHeight(int(36 * ratio));
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(strip);
        column->addStretch();
        window.resize(400, 200);
        min->hide();

        placeTitleButtons(strip, {min, close}, ratio);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(inStrip(strip, close), RTitleButtonPlace::rect(0, 400, ratio));
        EXPECT_EQ(close->visibleRegion().boundingRect(), close->rect());
        EXPECT_TRUE(min->isHidden());
        min->show();
        QApplication::processEvents();
        EXPECT_EQ(inStrip(strip, min), RTitleButtonPlace::rect(1, 400, ratio));
        EXPECT_EQ(min->visibleRegion().boundingRect(), min->rect());
    }
}
