#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTranslator;
class QVBoxLayout;

namespace Lives {

// Asks the password of a protected live: a small frameless modal box with a
// title bar of its own (dragged by the pointer, closed by its button). It
// only collects the text; its owner compares it, and shows the "wrong
// password" tip or closes the box. Escape does not close it.
class RLivePasswordBox : public QDialog
{
    Q_OBJECT
public:
    explicit RLivePasswordBox(QWidget *parent = nullptr);
    ~RLivePasswordBox() override;

    void setTipsVisible(bool visible);
    void clearPassword();
    // Hides the tip, then clears the text.
    void reset();

    QLineEdit *input() const { return m_lineEditPwd; }
    QLabel *hint() const { return m_labelTips; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *closeButton() const { return m_btnClose; }
    QLabel *titleLabel() const { return m_labelTitle; }
    QString translationFile() const { return m_translationFile; }

Q_SIGNALS:
    void signal_password(QString strPassword);

public Q_SLOTS:
    void slot_onClose();
    void slot_onPasswordComplete();
    void slot_lineeditTextChange(QString strString);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setupForm();
    void loadTranslator();
    void initUI();

    float m_ratio = 1.0F;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QTranslator *m_translator = nullptr;
    QString m_translationFile;

    QVBoxLayout *m_verticalLayout2 = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    QHBoxLayout *m_horizontalLayout2 = nullptr;
    QHBoxLayout *m_horizontalLayout3 = nullptr;
    QHBoxLayout *m_horizontalLayout4 = nullptr;
    QLabel *m_labelTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_labelTips = nullptr;
    QLineEdit *m_lineEditPwd = nullptr;
    QPushButton *m_btnOk = nullptr;
};

} // namespace Lives
