#pragma once

#include <QListView>
#include <QModelIndex>

#include "bellquin_export.h"

// A list whose rows act on the press, not on the release: the device menus
// close under the pointer as soon as a row is chosen, so waiting for the
// release would let the click fall through to the window below.
class BELLQUIN_EXPORT RListView : public QListView
{
    Q_OBJECT
public:
    explicit RListView(QWidget *parent = nullptr);
    ~RListView() override;

Q_SIGNALS:
    // A left press on a row; presses outside every row say nothing.
    void currentRowPressed(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
