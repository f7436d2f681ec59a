#pragma once

#include <QWidget>

class MediaPlayerWidget;
class QLabel;
class QLineEdit;
class QTextEdit;

// A developer's dialog (debug builds only): shows what arrives on standard
// input, sends typed messages into the same handling, names the list and
// rebuilds it from a text box.
class MediaPlayerTestWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MediaPlayerTestWidget(QWidget *parent = nullptr);

    void setPlayerWidget(MediaPlayerWidget *playerWidget) { m_playerWidget = playerWidget; }
    void appendIpcText(const QString &text);

signals:
    void signal_sendMessage(const QString &messsgae);

private slots:
    void on_btnReset_clicked();
    void on_btnAddFile_clicked();
    void on_btnName_clicked();
    void on_btnSend_clicked();

private:
    MediaPlayerWidget *m_playerWidget = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_send = nullptr;
    QTextEdit *m_ipc = nullptr;
    QLabel *m_count = nullptr;
    QTextEdit *m_list = nullptr;
};
