#pragma once

#include <QLineEdit>

#include "bellquin_export.h"

// A line edit of the kit's look; layoutUi applies it (1: the standard one).
class BELLQUIN_EXPORT GIRLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit GIRLineEdit(QWidget *parent = nullptr);
    ~GIRLineEdit() override;

    void layoutUi(int kind);
    int layoutKind() const { return m_kind; }

private:
    int m_kind = 0;
};
