/*
 * Declares the widget that shows one search category and reports its clicks by title. Its owner
 * supplies model and delegate, fixes the list size from rowCount(), and only then asks
 * viewHeight() for the height of the whole block.
 */
#pragma once

#include <QString>
#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class RContactsLoadTip;

// One category of the search page: its title, its result list (or the
// contacts load tip) and a "show more"/"retract" button.
class SearchListView : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListView(QWidget *parent = nullptr);
    ~SearchListView() override;

    void setTitle(QString title);
    QString title() const;
    void setListModel(QAbstractItemModel *model);
    void setListDelegate(QAbstractItemDelegate *delegate);
    void setRatio(float ratio);
    // Not const, because an empty list also hides the more row.
    int rowCount();
    void setListFixedSize(int width, int height);
    void setMoreVisible(bool visible);
    bool isMoreVisible() const;
    void setOpen(bool open);
    bool isOpen() const;
    void setMoreCount(int count);
    int viewHeight() const;
    // Page 0 is the result list, page 1 the load tip.
    void setCurrentPage(int page);
    int currentPage() const;
    void setLoadFailed(bool failed);
    void setLoadPercent(int percent);

    QListView *listView() const;
    QPushButton *moreButton() const;
    RContactsLoadTip *loadTip() const;

Q_SIGNALS:
    // isOpen is the state after the click.
    void moreButtonClicked(QString title, bool isOpen);
    void itemClicked(QString title, int index);

public Q_SLOTS:
    void slot_showMore();
    void slot_itemClicked(const QModelIndex &index);

private:
    float m_ratio = 1.0f;
    // Kept so that the button text can be rebuilt when the list is closed again.
    int m_moreCount = 0;
    bool m_open = false;
    QVBoxLayout *m_outer = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_titleWidget = nullptr;
    QLabel *m_titleLabel = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_list = nullptr;
    RContactsLoadTip *m_loadTip = nullptr;
    QWidget *m_moreWidget = nullptr;
    QPushButton *m_more = nullptr;
};
