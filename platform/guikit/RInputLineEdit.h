#pragma once

#include <QLineEdit>
#include <QMargins>

#include "bellquin_export.h"

class QPushButton;

// A text field with its action button inside, at the right end. The button
// (and Return in the field, while the button is enabled and shown) reports
// the field's text.
class BELLQUIN_EXPORT RInputLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit RInputLineEdit(QWidget *parent = nullptr);

    void setOkBtnText(const QString &text);
    QString okBtnText() const;
    void setplaceholderText(const QString &text);
    // Enables the button; visible shows or hides it.
    void setOkBtnEnable(const bool &enable, bool visible);
    bool getEnableOkBtn() const;
    void setBtnMargins(int left, int top, int right, int bottom);
    void setTxtMargins(int left, int top, int right, int bottom);
    QPushButton *okButton() const { return m_button; }

Q_SIGNALS:
    void sig_okBtnClicked(const QString &text, const QString &btnText);
    void signal_okBtnClicked(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();
    void report();

    QPushButton *m_button = nullptr;
    int m_btnLeft = -1;
    QMargins m_textMargins; // as the page asked for them
};
