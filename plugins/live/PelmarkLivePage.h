#pragma once

#include "messages/RLiveOptionNew_t.h"
#include "messages/RLives_Response_t.h"

#include <QWidget>

#include <string>

class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;
class QTextEdit;

namespace Lives {

class UlmavinWidget;

// One live in full: subject, number, chairman, start, introduction and the
// "Watch the live" button.
class RLiveDetailsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RLiveDetailsWidget(QWidget *parent = nullptr);

    void setLiveInfo(const slothjson::RLiveOptionNew_t &live);
    void setLiveData(std::string data) { m_liveData = std::move(data); }
    std::string getLiveData() const { return m_liveData; }

    // The text elided at the right when it is at least `width` wide.
    static QString getElidedText(const QFont &font, const QString &text, int width);
    // "2021-03-04 10:20:30" -> "2021-03-04 10:20": cut before the last ':'.
    static QString shortStartTime(const QString &startTime);

    QLabel *themeLabel() const { return m_theme; }
    QLabel *idLabel() const { return m_id; }
    QLabel *masterLabel() const { return m_master; }
    QLabel *startLabel() const { return m_start; }
    QTextEdit *introduction() const { return m_introduce; }
    QPushButton *enterButton() const { return m_enter; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *titleButton() const { return m_title; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_watchLiveClicked(const std::string &data);
    void signal_back();

private Q_SLOTS:
    void slot_onWatchLive();

private:
    float m_ratio = 1.0f;
    std::string m_liveData;
    QPushButton *m_back = nullptr;
    QPushButton *m_title = nullptr;
    QLabel *m_theme = nullptr;
    QLabel *m_id = nullptr;
    QLabel *m_master = nullptr;
    QLabel *m_start = nullptr;
    QTextEdit *m_introduce = nullptr;
    QPushButton *m_enter = nullptr;
};

// The notice of an empty list: a picture and a tip.
class RLiveEmptyPage : public QWidget
{
    Q_OBJECT
public:
    explicit RLiveEmptyPage(QWidget *parent = nullptr);
    void setTipText(const QString &text);
    QLabel *tips() const { return m_tips; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);

private:
    QLabel *m_tips = nullptr;
};

// The page shown while a list is asked for: a loading animation, playing
// only while the page shows, over the line "loading,Please later...".
class RLiveWaitPagee : public QWidget
{
    Q_OBJECT
public:
    explicit RLiveWaitPagee(QWidget *parent = nullptr);
    ~RLiveWaitPagee() override;

    QMovie *movie() const { return m_movie; }
    QLabel *loading() const { return m_loading; }
    QLabel *loadingTips() const { return m_loadingTips; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    float m_ratio = 1.0f;
    QMovie *m_movie = nullptr;
    QLabel *m_loading = nullptr;
    QLabel *m_loadingTips = nullptr;
};

// The live side of the tab page: the list, a live's details, the empty
// notice and the waiting page in one stack.
class PelmarkLivePage : public QWidget
{
    Q_OBJECT
public:
    enum Page { Livelist = 0, LiveDetails = 1, LiveEmpty = 2, LiveWait = 3 };

    explicit PelmarkLivePage(QWidget *parent = nullptr);

    void setCurrentIndex(int index);
    int currentIndex() const;
    void clearSelection();
    void updateLiveList(const slothjson::RLives_Response_t &response);
    void showLiveDetails(int row);
    void onLiveStopped(const std::string &confId);
    std::string currentLiveJson() const;
    // Empties the list and forgets the live of the details page.
    void clearLives();

    UlmavinWidget *liveList() const { return m_list; }
    RLiveDetailsWidget *details() const { return m_details; }
    RLiveEmptyPage *emptyPage() const { return m_empty; }
    QStackedWidget *stack() const { return m_stack; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_watchLiveClicked(const std::string &data);
    void signal_getLiveList();

public Q_SLOTS:
    void slot_updateLiveInfo(const std::string &data);
    void slot_goBack();
    void slot_watchLiveClicked(const std::string &data);

private:
    QStackedWidget *m_stack = nullptr;
    UlmavinWidget *m_list = nullptr;
    RLiveDetailsWidget *m_details = nullptr;
    RLiveEmptyPage *m_empty = nullptr;
    RLiveWaitPagee *m_wait = nullptr;
};

} // namespace Lives
