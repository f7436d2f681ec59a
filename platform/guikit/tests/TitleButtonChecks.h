#pragma once

// For a window's tests: its title buttons sit at the one place every
// frameless window of the programs keeps them, counted from the window's own
// top-right corner, or from the inner corner of a frame `frame` pixels wide
// drawn around the window.
#include "platform/guikit/RTitleButtons.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// `names`: the buttons' object names, left to right.
inline void expectTitleButtonsInPlace(QWidget *window, std::initializer_list<const char *> names,
                                      float ratio, int frame = 0)
{
    std::vector<QPushButton *> shown;
    for (const char *name : names) {
        auto *button = window->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        if (button->isVisibleTo(window))
            shown.push_back(button);
    }
    ASSERT_FALSE(shown.empty());
    const auto text = [](const QRect &r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    for (int i = 0; i < int(shown.size()); ++i) {
        QPushButton *button = shown.at(shown.size() - 1 - i);
        const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect place =
            RTitleButtonPlace::rect(i, window->width() - 2 * frame, ratio).translated(frame, frame);
        EXPECT_EQ(text(at), text(place)) << button->objectName().toStdString();
    }
}
