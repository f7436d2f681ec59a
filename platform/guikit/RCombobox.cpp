#include "platform/guikit/RCombobox.h"
#include "platform/guikit/RPopupGuard.h"

#include <QAbstractItemView>
#include <QWheelEvent>

RCombobox::RCombobox(QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("RCombobox"));
    setFocusPolicy(Qt::StrongFocus);
    RPopupGuard::guardList(this);
}

RCombobox::~RCombobox() = default;

void RCombobox::showPopup()
{
    if (QAbstractItemView *list = view())
        list->setMinimumWidth(qMax(width(), list->sizeHintForColumn(0) + 24));
    QComboBox::showPopup();
}

bool RCombobox::getIsShowPopup() const
{
    // The list shows only inside its open pop-up window.
    const QAbstractItemView *list = view();
    return list && list->isVisible();
}

void RCombobox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
