#pragma once

#include "rtcrecords/RLayoutRecords.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QPushButton;

Q_DECLARE_METATYPE(rudvane::RCurrentLayoutInfo)

// A miniature of one video layout: a button per cell of the layout's
// geometry, placed by the cell's relative position, labelled with what the
// cell shows and highlighted while the mouse is over it. A click on a cell
// (or, when enabled, on the background) reports the layout type, the cell
// and the cell list. GUI thread.
class MIVAREXWINDOW_EXPORT RItemLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RItemLayoutWidget(QWidget *parent = nullptr);
    ~RItemLayoutWidget() override;

    void createItemLayout(const QString &text, int margin, int width, int height,
                          const rudvane::RRtcLayoutInfo &model, int selected, bool minWidth);
    void createItemLayoutWithInfo(const rudvane::RCurrentLayoutInfo &state, int margin, int width,
                                  int height, const rudvane::RRtcLayoutInfo &model, int selected);
    void setItemText__V2(const rudvane::RCurrentLayoutInfo &state);
    void renameMember(int userId, const std::string &name);
    void updateHoverStyle(int type, int selected);
    rudvane::RRtcLayoutInfo layoutModel() const { return m_model; }
    void setHoverEnabled(bool enabled) { m_hoverEnabled = enabled; }
    void setClickEmitEnabled(bool enabled) { m_clickReports = enabled; }
    void setDefaultCellType(int type) { m_defaultCellType = type; }
    void setRatio(float ratio) { m_ratio = ratio; }
    static int readSupportNumber();
    void clearButtons();

    QList<QPushButton *> buttons() const { return m_buttons; }
    QString styleName() const { return m_styleName; }

Q_SIGNALS:
    void signal_buttonClick();
    void signal_Layout(int rectid, int style, rudvane::RCurrentLayoutInfo layoutinfo_t);

private Q_SLOTS:
    void slot_ButtonEvent();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Cell
    {
        QString label;
        rudvane::RRtcLayoutRect rect;
        bool prepend = false;
        bool elide = false;
        bool minWidth = false;
    };
    void addCellButton(const Cell &cell, const QRect &area, int selected);
    QString cellStyleSheet(int w, int h, int m, int type, int selected) const;
    QString speakerCellStyleSheet(int id, int w, int h, int m, int type, int selected, int mode,
                                  bool big) const;
    QString sheet(const QString &background, int w, int h, int m, double font) const;
    QString highlight() const;
    rudvane::RCurrentLayoutInfo reported() const;
    int cellCount() const { return static_cast<int>(m_model.rects.size()); }

    QWidget *m_center = nullptr;
    QList<QPushButton *> m_buttons;
    rudvane::RRtcLayoutInfo m_model;
    int m_margin = 0;
    bool m_hoverEnabled = true;
    float m_ratio = 1.0f;
    int m_supportNumber = 12;
    bool m_clickReports = false;
    int m_defaultCellType = 3;
    rudvane::RCurrentLayoutInfo m_state;
    QString m_styleName;
};
