#pragma once

#include <QJsonObject>
#include <QString>

// The fields of the sign-in and poll answers, read strictly: a missing or
// null field gives the empty value, a field of another type (or a number
// that is not a whole int) fails, so that the record is left out.
namespace ChatJsonFields {

bool readText(const QJsonObject &o, const char *key, QString &out);
bool readInt(const QJsonObject &o, const char *key, int &out);
bool readFlag(const QJsonObject &o, const char *key, bool &out);

} // namespace ChatJsonFields
