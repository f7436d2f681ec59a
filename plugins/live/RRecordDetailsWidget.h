#pragma once

#include "messages/RRecordItem_t.h"

#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QTranslator;

namespace Lives {

// One cloud recording: its meeting name, identifier line, start and end, a
// watch button and a button that follows its transcript: create it, wait for
// it, download it. The back arrow and the title lead back to the list.
class RRecordDetailsWidget : public QWidget
{
    Q_OBJECT
public:
    enum ConvertState { Create = 0, Creating = 1, Download = 2 };

    explicit RRecordDetailsWidget(QWidget *parent = nullptr);
    ~RRecordDetailsWidget() override;

    void setRecord(const slothjson::RRecordItem_t &record);
    void showConvertStatus(int convertStatus);
    int convertState() const { return m_convertState; }

    QLabel *theme() const { return m_theme; }
    QLabel *idLine() const { return m_id; }
    QLabel *startValue() const { return m_startValue; }
    QLabel *endValue() const { return m_endValue; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *titleButton() const { return m_title; }
    QPushButton *watchButton() const { return m_watch; }
    QPushButton *createButton() const { return m_create; }

Q_SIGNALS:
    void signal_watchRecordClicked(const std::string &data);
    void signal_createRecordClicked(const std::string &data);
    void signal_downloadRecordClicked(const std::string &data, const std::string &confName,
                                      const std::string &startTime);
    void signal_back();

private Q_SLOTS:
    void slot_onWatchRecord();
    void slot_onCreateTextRecord();

private:
    bool loadTranslator();

    float m_ratio = 1.0f;
    QTranslator *m_translator = nullptr;
    // The record shown, and its text to skip a repeat of the same one.
    slothjson::RRecordItem_t m_record;
    std::string m_shown;
    int m_convertState = Create;

    QPushButton *m_back = nullptr;
    QPushButton *m_title = nullptr;
    QLabel *m_theme = nullptr;
    QLabel *m_id = nullptr;
    QLabel *m_startTitle = nullptr;
    QLabel *m_startValue = nullptr;
    QLabel *m_endTitle = nullptr;
    QLabel *m_endValue = nullptr;
    QPushButton *m_watch = nullptr;
    QPushButton *m_create = nullptr;
};

} // namespace Lives
