#pragma once

#include "rtcrecords/RLayoutRecords.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

#include "mivarexwindow_export.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class RItemLayoutWidget;

// One offered layout on the change page: the layout's miniature above its
// centred name.
class MIVAREXWINDOW_EXPORT ModelLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ModelLayout(QWidget *parent = nullptr);
    ~ModelLayout() override;

    void addLayoutWidget(QWidget *widget);
    void setTitle(const QString &title);
    void setTitleMargins(int left, int top, int right, int bottom);
    void setItemMargins(int left, int top, int right, int bottom);
    QString title() const;

Q_SIGNALS:
    void signal_layoutClicked(int model);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QVBoxLayout *m_itemLayout = nullptr;
    QVBoxLayout *m_titleBox = nullptr;
    QLabel *m_title = nullptr;
};

// The layout change page: every offered layout as a miniature with its
// name, four to a row; a press on a miniature or one of its cells reports
// the layout. GUI thread.
class MIVAREXWINDOW_EXPORT changeLayoutPage : public QWidget
{
    Q_OBJECT
public:
    explicit changeLayoutPage(QWidget *parent = nullptr);
    ~changeLayoutPage() override;

    void updateLayoutList(const std::vector<rudvane::RRtcLayoutInfo> &layouts, int currentType);
    void setCurrentLayoutType(int type) { m_currentType = type; }
    int currentLayoutType() const { return m_currentType; }
    void setGridHorizontalSpacing(int spacing);
    void setTitleText(const QString &) {}
    static QString layoutName(int type);
    static bool readSixteenScreenSetting();

    QList<QWidget *> cells() const { return m_cells; }
    QList<QWidget *> items() const { return m_items; }

Q_SIGNALS:
    void signal_close();
    void signal_layoutClicked(int rectid, int model, rudvane::RCurrentLayoutInfo layoutinfo_t);

private:
    void clearCells();

    QGridLayout *m_grid = nullptr;
    int m_rowWidth = 4;
    int m_columnWidth = 4;
    QList<QWidget *> m_cells;
    QList<QWidget *> m_items;
    float m_ratio = 1.0f;
    int m_currentType = 0;
    bool m_sixteenScreen = false;
};
