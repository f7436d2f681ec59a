#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include "mivarexwindow_export.h"

// The control bar's tool-bar layout: buttons in a left, a centre and a right
// group (position 0, 1, 2; any other value counts as centre), or all of them
// as one centred row. Items keep their size hints; nothing is stretched.
class MIVAREXWINDOW_EXPORT MeetingCtrlLayout : public QLayout
{
    Q_OBJECT
public:
    explicit MeetingCtrlLayout(QWidget *parent = nullptr);
    ~MeetingCtrlLayout() override;

    void addItem(QLayoutItem *item) override;
    // A null widget is ignored.
    void addWidget(QWidget *widget, int position);
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    void setCenterAll(bool centerAll);
    bool centerAll() const { return m_centerAll; }
    // The group a widget was added to, -1 when it is not in the layout.
    int positionOf(const QWidget *widget) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;

private:
    struct CtrlItem
    {
        QLayoutItem *item = nullptr;
        int position = 1;
        QRect geometry;
    };
    QList<CtrlItem> m_items;
    bool m_centerAll = false;
};
