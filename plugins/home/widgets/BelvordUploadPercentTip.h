#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The address-book download progress dialog: a title, a text, a bar with its
// percentage, a button that sends the download to the background and the
// close cross, which does the same; in the kit's box look.
class BelvordUploadPercentTip : public QDialog
{
    Q_OBJECT
public:
    explicit BelvordUploadPercentTip(QWidget *parent = nullptr);
    ~BelvordUploadPercentTip() override;

    void setTitle(QString text);
    void setTip(QString text);
    void setHideText(QString text);
    void setPercent(const int &percent);

    QLabel *titleLabel() const;
    QLabel *percentLabel() const;
    QProgressBar *progressBar() const;
    QPushButton *hideButton() const;
    QPushButton *closeButton() const;

public Q_SLOTS:
    void slot_onClose();

private:
    float m_ratio = 1.0f;
    QLabel *m_title = nullptr;
    QLabel *m_tip = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_percent = nullptr;
    QPushButton *m_hide = nullptr;
    QPushButton *m_close = nullptr;
};
