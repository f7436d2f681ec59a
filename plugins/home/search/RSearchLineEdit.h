#pragma once

#include <QLineEdit>

class QHBoxLayout;
class QPushButton;

// The search field: a magnifier on the left and a clear button on the right.
class RSearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit RSearchLineEdit(QWidget *parent = nullptr);
    ~RSearchLineEdit() override;

    void setRatio(float ratio);
    QPushButton *clearButton() const;

Q_SIGNALS:
    void clearText();

public Q_SLOTS:
    void clearEditText();

private:
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_clear = nullptr;
};
