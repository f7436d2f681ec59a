/*
 * Lays out two rows of seven buttons from one constant table and emits the colour of a clicked one
 * through signal_changPenColor. cellColor() reads the same table, so the colour looked up by name
 * and the one reported by a click agree.
 */
#include "meetingui/settings/RSystemSettingGenColorWgt.h"

#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
struct Cell
{
    const char *name;
    int r, g, b;
};
// Each cell reports its own row's colour.
constexpr Cell kCells[] = {
    {"H1V1", 255, 38, 1},    {"H1V2", 255, 147, 1},   {"H1V3", 254, 251, 1},
    {"H1V4", 5, 249, 2},     {"H1V5", 3, 253, 255},   {"H1V6", 4, 50, 255},
    {"H1V7", 139, 45, 245},  {"H2V1", 255, 255, 255}, {"H2V2", 222, 236, 254},
    {"H2V3", 220, 220, 220}, {"H2V4", 112, 112, 112}, {"H2V5", 67, 67, 67},
    {"H2V6", 33, 37, 45},    {"H2V7", 0, 0, 0},
};
} // namespace

// Compares the whole name, case included. An unknown name gives a default QColor, for which
// isValid() is false, and not black, which is the real colour of "H2V7".
QColor RSystemSettingGenColorWgt::cellColor(const QString &cell)
{
    for (const Cell &c : kCells)
        if (cell == QLatin1String(c.name))
            return QColor(c.r, c.g, c.b, 255);
    return QColor();
}

RSystemSettingGenColorWgt::RSystemSettingGenColorWgt(QWidget *parent)
    : QWidget(parent)
{
    // Qt::Tool makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    if (Wendrill::getSystemVersion() != 1)
        RWindow::setTranslucentWhenComposited(this);
    setObjectName(QStringLiteral("RSystemSettingGenColorWgt"));
    setWindowTitle(QStringLiteral("Form"));
    resize(409, 112);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("gencolorwgt_frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMinimumHeight(100);
    outer->addWidget(frame);
    auto *rows = new QVBoxLayout(frame);
    for (int row = 0; row < 2; ++row) {
        auto *h = new QHBoxLayout;
        h->setSpacing(7);
        h->setContentsMargins(10, 0, 10, 0);
        for (int col = 0; col < 7; ++col) {
            // Row 1 and column 3 give index 10, the entry "H2V4".
            const Cell &c = kCells[row * 7 + col];
            auto *b = new QPushButton(frame);
            b->setObjectName(QLatin1String(c.name));
            b->setAccessibleName(QLatin1String(c.name));
            // The lambda below captures this by value, because the local is gone by the time of a
            // click.
            const QColor colour(c.r, c.g, c.b, 255);
            connect(b, &QPushButton::clicked, this,
                    [this, colour] { signal_changPenColor(colour); });
            h->addWidget(b);
        }
        rows->addLayout(h);
    }
}

RSystemSettingGenColorWgt::~RSystemSettingGenColorWgt() = default;

} // namespace Zq::RDaveVOView
