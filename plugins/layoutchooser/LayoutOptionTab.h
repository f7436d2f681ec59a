#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The strip of the two layout-mode tabs; which one is chosen is the
// "HoverState" of its two buttons, shown by the page's style sheet.
class LayoutOptionTab : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutOptionTab(QWidget *parent = nullptr);
    ~LayoutOptionTab() override;

    void setOptionMargins(int left, int top, int right, int bottom);
    void setOptionSpacing(int spacing);
    void setOptionTexts(const QString &syncText, const QString &hostText);
    void setSyncHoverState(int state);
    void setHostHoverState(int state);

private Q_SLOTS:
    void slot_sysButtonClick();
    void slot_hostButtonClick();

private:
    QVBoxLayout *m_optionLayout = nullptr;
    QHBoxLayout *m_row = nullptr;
    QPushButton *m_sync = nullptr;
    QPushButton *m_host = nullptr;
};
