#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QBoxLayout;

namespace Lives {

// A small frameless confirmation window of the live and record pages: a
// title line with a close button, an optional tip title, the tip text and a
// Cancel and an OK button. It tells the answer by signals and hides itself;
// its owner keeps it and shows it again for the next question. OK gives
// signal_accept (then signal_accepttochangemaster for type 1) and
// signal_close; Cancel gives signal_reject and signal_close; any other close
// gives signal_close alone. It is dragged by any part that does not take the
// press itself.
class ZQTipNewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZQTipNewWidget(QWidget *parent = nullptr);
    ~ZQTipNewWidget() override;

    void setTitle(const QString &text);
    // QTextEdit decides between plain and rich text.
    void setTipInfo(const QString &text);
    void setAcceptText(const QString &text);
    void setRejectText(const QString &text);
    void setHideCloseButton();
    void setHideTitleInfo();
    // In pixels, whatever the display ratio.
    void setTipTitleHeight(int height);
    // Keeps the type and shows both buttons; their texts stay as set.
    void setType(int type);

    // For the tests and the skins.
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QTextEdit *tipTitle() const { return m_tipTitle; }
    QTextEdit *tipText() const { return m_tip; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *okButton() const { return m_ok; }
    QBoxLayout *layoutNamed(const QString &name) const;
    // Margins and spacings at a display ratio; the constructor applies the
    // screen's.
    void scaleLayouts(float ratio);
    float displayRatio() const { return m_displayRadio; }
    bool isDragging() const { return m_bDragging; }

Q_SIGNALS:
    void signal_accept(int iType, QString qstrParam);
    void signal_reject();
    void signal_accepttochangemaster(int type);
    void signal_close();

private Q_SLOTS:
    void slot_onAccept();
    void slot_onReject();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void loadStyleSheet();

    int m_type = 0;
    float m_displayRadio = 1.0f;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    // Nothing here changes them: signal_accept carries 0 and an empty text.
    int m_acceptType = 0;
    QString m_acceptText;

    QWidget *m_confirmBox = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QTextEdit *m_tipTitle = nullptr;
    QTextEdit *m_tip = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace Lives
