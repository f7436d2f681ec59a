#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The address-book download failure dialog, in the kit's box look: "later"
// and the close cross close it, "re-download" asks the owner to try again
// (the dialog stays open; the owner decides).
class BelvordLoadFailedTip : public QDialog
{
    Q_OBJECT
public:
    explicit BelvordLoadFailedTip(QWidget *parent = nullptr);
    ~BelvordLoadFailedTip() override;

    void setTitle(QString text);
    void setTip(QString text);
    void setNextText(QString text);
    void setReloadText(QString text);

    QLabel *tipLabel() const;
    QPushButton *nextButton() const;
    QPushButton *reloadButton() const;
    QPushButton *closeButton() const;

Q_SIGNALS:
    void signals_addressbook_reLoad();

private:
    float m_ratio = 1.0f;
    QLabel *m_title = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_tip = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_reload = nullptr;
    QPushButton *m_close = nullptr;
};
