#pragma once

#include "plugins/layoutchooser/records/Lurmont_t.h"

#include <QList>
#include <QWidget>

#include <QPushButton>

// The thumbnail of one layout template: each tile a flat button placed by
// its fractional position; a click on a tile, or around the tiles, is
// reported by signal_Layout.
class RItemLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RItemLayoutWidget(QWidget *parent = nullptr);
    ~RItemLayoutWidget() override;

    // Copies the template, takes the size w x h and adds one button per tile
    // (margin m off its size and as its corner radius).
    bool setItemLayout(int margin, int width, int height, const slothjson::Lurmont_t &layout);
    QList<QPushButton *> paneButtons() const { return m_buttons; }
    const slothjson::Lurmont_t &itemLayout() const { return m_layout; }

Q_SIGNALS:
    void signal_buttonClick();
    void signal_Layout(QPushButton *button, int model);

public Q_SLOTS:
    void slot_ButtonEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *m_center = nullptr;
    QList<QPushButton *> m_buttons;
    slothjson::Lurmont_t m_layout;
};
