#pragma once

#include <QMenu>
#include <QString>

class QListWidget;
class QListWidgetItem;

// The popup list of the more-menu plug-ins: text rows, one of which may be
// greyed out so that its clicks are not reported.
class VarnostMenu : public QMenu
{
    Q_OBJECT
public:
    explicit VarnostMenu(QWidget *parent = nullptr);
    ~VarnostMenu() override;

    int addItem(QString text);
    void setRatio(const float &ratio);
    void setItemText(int row, QString text);
    QListWidgetItem *takeItem(int row);
    void setItemEnabled(int row, bool enabled);
    QListWidget *listWidget() const;
    int count() const;

Q_SIGNALS:
    void itemClicked(int index);

private Q_SLOTS:
    void slot_itemClicked(QListWidgetItem *item);
    void slot_itemEntered(QListWidgetItem *item);

private:
    void resizeFor(float ratio);
    bool isDisabledRow(int row) const;

    QListWidget *m_list = nullptr;
    float m_ratio = 1.0f;
    float m_fontPixelSize = 14.0f;
    int m_disabledRow = -1;
    bool m_rowDisabled = false;
};
