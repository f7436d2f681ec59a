/*
 * Turns a template's tiles into child buttons at fixed places and reports clicks on them, with the
 * button, or presses beside them, with a null button.
 */
#include "plugins/layoutchooser/RItemLayoutWidget.h"

#include <QPushButton>
#include <QVBoxLayout>

RItemLayoutWidget::RItemLayoutWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RItemLayoutWidget"));
    resize(197, 141);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_center = new QWidget(this);
    m_center->setObjectName(QStringLiteral("itemcenterwidget"));
    layout->addWidget(m_center);
}

RItemLayoutWidget::~RItemLayoutWidget() = default;

bool RItemLayoutWidget::setItemLayout(int margin, int width, int height,
                                      const slothjson::Lurmont_t &layout)
{
    m_layout = layout;
    // The size must be set before the loop, which multiplies the fractions by width() and
    // height().
    resize(width, height);
    const QPoint origin = m_center->pos();
    for (const slothjson::LurmontRect_t &tile : m_layout.rects) {
        const int pw = tile.rect.top_left.x;
        const int ph = tile.rect.top_left.y;
        auto *button = new QPushButton(m_center);
        m_buttons << button;
        // arg() fills the lowest-numbered marker first, so the margin, last in the chain, lands in
        // %5 at the front.
        button->setStyleSheet(QStringLiteral("border-radius:%5px;background:rgba(222,225,230,1);"
                                             "min-width:%1px;min-height:%2px;max-width:%3px;"
                                             "max-height:%4px;")
                                  .arg(pw - margin)
                                  .arg(ph - margin)
                                  .arg(pw - margin)
                                  .arg(ph - margin)
                                  .arg(margin));
        // In a 94 x 56 thumbnail, fractions (0.25, 0.5) give 23.5 and 28, cut to (23, 28).
        button->move(int(tile.rectF.top_left.x * double(this->width()) + origin.x()),
                     int(tile.rectF.top_left.y * double(this->height()) + origin.y()));
        connect(button, &QPushButton::clicked, this, &RItemLayoutWidget::slot_ButtonEvent);
    }
    return true;
}

void RItemLayoutWidget::slot_ButtonEvent()
{
    // sender() is set only while a signal is being delivered; a direct call would report a null
    // button.
    Q_EMIT signal_Layout(qobject_cast<QPushButton *>(sender()), 2);
}

void RItemLayoutWidget::mousePressEvent(QMouseEvent *)
{
    // Sent on press, whereas a tile reports on release.
    Q_EMIT signal_Layout(nullptr, 2);
}
