#pragma once

#include <QTextEdit>

#include "mivarexwindow_export.h"

class RTipWidget;

// The chat's message input: refuses pasted or dropped file and link lists,
// and pastes longer than its limit (with a tip saying so).
class MIVAREXWINDOW_EXPORT GIRChatTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit GIRChatTextEdit(QWidget *parent = nullptr);
    ~GIRChatTextEdit() override;

    void setPasteLimit(int limit) { m_limit = limit; }
    int pasteLimit() const { return m_limit; }
    RTipWidget *tip() const { return m_tip; }

    // Every paste and drop comes through here (public for the window's checks).
    void insertFromMimeData(const QMimeData *source) override;

private:
    int m_limit = 288;
    RTipWidget *m_tip = nullptr;
};
