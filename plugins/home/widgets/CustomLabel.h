#pragma once

#include <QLabel>
#include <QString>

// The text square of the personal entry (the avatar letter).
class CustomLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomLabel(QWidget *parent = nullptr);
    ~CustomLabel() override;

    // The text of the inner label, shown as plain text.
    void setText(QString text);
    QString text() const;
    QLabel *textLabel() const;

private:
    QLabel *m_textLabel = nullptr;
};
