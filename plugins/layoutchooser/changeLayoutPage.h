#pragma once

#include "plugins/layoutchooser/records/Lurmont_t.h"

#include <QWidget>

#include <vector>

class RNomalTitleBar;
class QGridLayout;
#include <QPushButton>
class QVBoxLayout;

// The change-layout window: a grid of layout thumbnails, four to a row. A
// click on a thumbnail is reported and hides the window; nothing is applied.
class changeLayoutPage : public QWidget
{
    Q_OBJECT
public:
    explicit changeLayoutPage(QWidget *parent = nullptr);
    ~changeLayoutPage() override;

    void setTitle(const QString &text);
    void buildLayoutGrid(const std::vector<slothjson::Lurmont_t> &layouts);
    QGridLayout *grid() const { return m_grid; }
    float ratio() const { return m_ratio; }

Q_SIGNALS:
    void signal_close();
    void signal_layoutClicked(QPushButton *button, int model);

private:
    void loadStyleSheet(const QString &path);
    void initWindow();

    const int m_rowDivisor = 4;
    const int m_columnCount = 4;
    float m_ratio = 1.0f;
    RNomalTitleBar *m_titleBar = nullptr;
    QVBoxLayout *m_margins = nullptr;
    QGridLayout *m_grid = nullptr;
};
