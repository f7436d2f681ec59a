#pragma once

#include "messages/PelmarkListDetial_t.h"
#include "messages/RDictionaryInfo_t.h"

#include <QPoint>
#include <QWidget>

class QLabel;

namespace Pelmark {

class MeetDetialPage;
class PelmarkTitleBarWidget;

// A meeting's detail in a movable frameless window of its own, with its
// terminals, participants and notification methods.
class MeetingHistoryDetialPage : public QWidget
{
    Q_OBJECT
public:
    explicit MeetingHistoryDetialPage(QWidget *parent = nullptr);

    void updateDetail(const slothjson::PelmarkListDetial_t &detail);
    void setDictionaryInfo(slothjson::RDictionaryInfo_t info);
    void hideNoticeFrame();
    void updateNoticeTypes();
    void setAsrVisible(bool visible);

    MeetDetialPage *detailPage() const { return m_page; }
    PelmarkTitleBarWidget *titleBar() const { return m_titleBar; }

    // The logo rule for the title row: the path quoted, and refused (no
    // image) when it could end the rule or the sheet.
    static QString logoRule(const QString &appDir, const QString &logoPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void slot_titleBarButtonClicked(int flag);

private:
    void loadStyleSheet(const QString &resource);

    float m_ratio = 1.0f;
    QPoint m_dragOffset;
    slothjson::RDictionaryInfo_t m_dictionaryInfo;
    QLabel *m_title = nullptr;
    PelmarkTitleBarWidget *m_titleBar = nullptr;
    MeetDetialPage *m_page = nullptr;
};

} // namespace Pelmark
