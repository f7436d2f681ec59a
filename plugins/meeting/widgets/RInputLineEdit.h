/*
 * Declares a QLineEdit whose inner button reports a click with both the field's text and the
 * button's caption, so a listener can tell which action the caption offered.
 */
#pragma once

#include <QLineEdit>

class QPushButton;

namespace Pelmark {

// A text field with its action button inside, at the right end.
class RInputLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit RInputLineEdit(QWidget *parent = nullptr);

    void setOkBtnText(const QString &text);
    QString okBtnText() const;
    // Enabled and visible are separate states: a button can be shown and still refuse clicks.
    void setOkBtnEnable(bool enable, bool visible);
    void setBtnMargins(int left, int top, int right, int bottom);
    void setTxtMargins(int left, int top, int right, int bottom);
    QPushButton *okButton() const { return m_button; }

Q_SIGNALS:
    void sig_okBtnClicked(const QString &text, const QString &btnText);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();

    QPushButton *m_button = nullptr;
    int m_btnLeft = -1;
};

} // namespace Pelmark
