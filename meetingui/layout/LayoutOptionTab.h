/*
 * A tab strip that reports clicks on its two buttons as signals and leaves it to its owner to act
 * on them.
 */
#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The two-button tab of the meeting layout window: "Synchronous" and
// "Chairman" layout mode. The active button has "HoverState" "1".
class MIVAREXWINDOW_EXPORT LayoutOptionTab : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutOptionTab(QWidget *parent = nullptr);
    ~LayoutOptionTab() override;

    // Changes this one button's mark and emits nothing; the other button keeps its own.
    void setSyncState(int state);
    void setHostState(int state);
    void resetTab();
    void showTab();
    void setTexts(const QString &synchronous, const QString &chairman);
    void setTabMargins(int left, int top, int right, int bottom);
    void setButtonSpacing(int spacing);

    QPushButton *syncButton() const { return m_sync; }
    QPushButton *hostButton() const { return m_host; }

Q_SIGNALS:
    // Emitted on a button click, after both marks have been updated.
    void signal_sysButtonClick();
    void signal_hostButtonClick();

private Q_SLOTS:
    void slot_sysButtonClick();
    void slot_hostButtonClick();

private:
    // Qt's parent chain under the tab owns these widgets and layouts, so the destructor has
    // nothing to delete.
    QWidget *m_optionWidget = nullptr;
    QVBoxLayout *m_tabLayout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QPushButton *m_sync = nullptr;
    QPushButton *m_host = nullptr;
};
