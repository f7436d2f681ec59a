#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QPushButton;
class QVBoxLayout;
class realtimeItem;

// The floating live-subtitle panel near the bottom of the meeting window:
// at most two text rows, either two one-row lines (the previous utterance
// above the current one) or one two-row line.
class MIVAREXWINDOW_EXPORT RealTimeSubTitleWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RealTimeSubTitleWgt(QWidget *parent = nullptr);
    ~RealTimeSubTitleWgt() override;

    void insertLine(const QString &name, const QString &text, bool newLine);
    void clearLines();
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void followMainWindow(int x, int y);

    realtimeItem *currentLine() const { return m_current; }
    realtimeItem *previousLine() const { return m_previous; }
    int lineHeight() const { return m_lineHeight; }
    QPushButton *closeButton() const { return m_close; }
    // The line widgets in the panel, top to bottom.
    QList<realtimeItem *> lines() const;

Q_SIGNALS:
    void sign_closeSubTitleWgt();
    void signal_insertMsg();

public Q_SLOTS:
    void slot_insertMsg(QString qstrName, QString _qstrMsg, bool bl);
    void slot_multLine();
    void on_pushButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropLine(realtimeItem *&line);
    QPoint placeFor(int x, int y, const QRect &main) const;

    float m_ratio = 1.0f;
    bool m_shown = false;
    realtimeItem *m_current = nullptr;
    realtimeItem *m_previous = nullptr;
    int m_lineHeight = 20;
    QVBoxLayout *m_lines = nullptr;
    QPushButton *m_close = nullptr;
};
