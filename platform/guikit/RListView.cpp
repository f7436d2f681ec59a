#include "platform/guikit/RListView.h"

#include <QMouseEvent>

RListView::RListView(QWidget *parent)
    : QListView(parent)
{
    setMouseTracking(true);
}

RListView::~RListView() = default;

void RListView::mousePressEvent(QMouseEvent *event)
{
    // The base handler first: the row becomes current before anyone hears
    // of it, and a receiver that hides the list sees a finished press.
    const QModelIndex index = indexAt(event->pos());
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid())
        Q_EMIT currentRowPressed(index);
}
