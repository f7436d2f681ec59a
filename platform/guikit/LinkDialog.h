#pragma once

#include <QDialog>
#include <QString>

#include <functional>

#include "bellquin_export.h"

class QLabel;

// A short notice ("link copied" and the like): one line of plain text in a
// small frameless window that closes itself after the given time. Run with
// exec().
class BELLQUIN_EXPORT LinkDialog : public QDialog
{
    Q_OBJECT
public:
    // closeAfterMs: how long the notice stays, in milliseconds; 0 keeps it
    // until it is closed.
    LinkDialog(QWidget *parent, int closeAfterMs);
    ~LinkDialog() override;

    void setLinkText(const QString &text);
    QString linkText() const;
    int closeAfterMs() const { return m_closeAfterMs; }

    int exec() override;

    // Tests replace the modal run (which would wait for the notice to close)
    // with their own; GUI thread only. An empty function restores it.
    using ExecHook = std::function<int(LinkDialog &)>;
    static void setExecHook(ExecHook hook);

private:
    QLabel *m_text = nullptr;
    int m_closeAfterMs = 0;
};
