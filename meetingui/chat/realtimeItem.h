#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QTextEdit;

// One line of the real-time subtitle list: the speaker's name, a separator
// and the subtitle text, which can be neither selected nor scrolled by the
// mouse wheel.
class MIVAREXWINDOW_EXPORT realtimeItem : public QWidget
{
    Q_OBJECT
public:
    explicit realtimeItem(QWidget *parent = nullptr);
    ~realtimeItem() override;

    // Shows the speaker's name (elided) and gives the text the rest of the
    // line's width.
    void setName(const QString &name);
    // Replaces the text (plain text, as spoken), keeps its end in view and
    // tells the panel, once, when it needs a second row.
    void setMsg(const QString &text);
    void refreshMsg();
    void moveCursorToEnd();
    // The visual row of the text cursor, from 0.
    int currentLineNumber() const;
    void checkMultiLine();

    QString text() const { return m_text; }
    int textWidth() const { return m_textWidth; }
    int fontSize() const { return m_fontSize; }
    int itemWidth() const { return m_itemWidth; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *separatorLabel() const { return m_separator; }
    QTextEdit *textEdit() const { return m_textEdit; }

Q_SIGNALS:
    void signal_multLine();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont measuringFont() const;

    int m_fontSize = 14;
    bool m_isMultLine = false;
    bool m_firstText = true;
    QString m_text;
    int m_textWidth = 0;
    int m_itemWidth = 520;
    QLabel *m_name = nullptr;
    QLabel *m_separator = nullptr;
    QTextEdit *m_textEdit = nullptr;
};
