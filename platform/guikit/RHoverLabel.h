#pragma once

#include <QLabel>
#include <QString>

#include "bellquin_export.h"

// An icon label that shows a tool tip while the mouse rests on it.
class BELLQUIN_EXPORT RHoverLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RHoverLabel(QWidget *parent = nullptr);
    ~RHoverLabel() override;

    void setHoverToolTip(const QString &tip);
    QString hoverToolTip() const { return toolTip(); }
};
