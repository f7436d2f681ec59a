#pragma once

#include <QString>
#include <QVector>

#include <string>

#include "mivarexwindow_export.h"

// One poll of the meeting as the vote window keeps it. Every text came from
// the service and is shown as plain text.
struct RVoteListItemData
{
    QString name;         // "surveyName"
    QString manageUrl;    // "opUrl": empty when the local user may not manage it
    QString voteUrl;      // "voteUrl"
    QString id;           // "id"
    QString createDate;   // "createDate", not shown
    int answerStatus = 0; // 0 not answered, 1 answered
    int surveyState = 0;  // 0 not started, 1 ongoing, 2 ended
};

// The vote window's copy of the meeting's polls: the items in the service's
// order and the token appended to every page address.
struct MIVAREXWINDOW_EXPORT RVoteListCopy
{
    QVector<RVoteListItemData> items;
    QString token;

    // Reads the facade's list text ({"votelist": [...], "token": "..."}). A
    // text that is not such an object gives an empty list and false; an
    // item of the wrong shape (not an object, a text key holding no text, a
    // number key holding no whole number) is left out and logged.
    static RVoteListCopy fromJson(const std::string &json, bool *ok = nullptr);
};
