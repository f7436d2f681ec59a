// The poll pages the poll window shows in its web view, served on the
// service's own host: the create page (a name, then the new poll), the
// manage page of its maker (start, end, delete) and the vote page (one answer).
// Each page knows its user by the login token of its address or form; a
// form's action is the poll operation of the same name, so the pages and
// the operations cannot disagree. Every text from a user is escaped.
#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonDocument>
#include <QJsonObject>

using Zq::Http::HttpRequest;
using Zq::Http::HttpResponse;

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

HttpResponse page(const QString &title, const QString &body)
{
    HttpResponse r;
    r.body = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                            "</head><body><h1>%1</h1>%2</body></html>")
                 .arg(escaped(title), body)
                 .toStdString();
    r.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
    return r;
}

// The hidden fields every form carries back.
QString carried(const RLocalService::Call &c, const QString &id = QString())
{
    QString out = QStringLiteral("<input type=\"hidden\" name=\"token\" value=\"%1\">"
                                 "<input type=\"hidden\" name=\"confId\" value=\"%2\">")
                      .arg(escaped(c.value("token")), escaped(c.value("confId")));
    if (!id.isEmpty())
        out += QStringLiteral("<input type=\"hidden\" name=\"id\" value=\"%1\">").arg(escaped(id));
    return out;
}

// The answer of an operation as the page tells it.
QString outcome(const HttpResponse &answer)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object();
    if (o.value("isSuccess").toBool())
        return QStringLiteral("<p id=\"outcome\">Done</p>");
    return QStringLiteral("<p id=\"outcome\">%1</p>").arg(escaped(o.value("des").toString()));
}

} // namespace

void RLocalService::addPollPages()
{
    // An operation run for a page's form, as the clients' requests run it.
    const auto run = [this](const char *operation, Call &c) {
        const auto it = m_routes.constFind(QStringLiteral("/api/v3") + QLatin1String(operation));
        return it == m_routes.constEnd() ? HttpResponse() : it->handler(c);
    };
    const auto pollPart = [this](const Call &c, QString &name, int &state, bool &maker) {
        Zq::RMutexLocker lock(m_lock);
        const Poll *p = pollLocked(c.value("confId"), c.value("id"));
        if (!p)
            return false;
        name = p->name;
        state = p->state;
        maker = p->owner == c.suid;
        return true;
    };

    route("/vote/page/create", true, [run](Call &c) {
        QString done;
        if (c.request.method == "POST") {
            const HttpResponse answer = run("/vote/create", c);
            done = outcome(answer);
            const QString id = QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
                                   .object()["data"]
                                   .toObject()["id"]
                                   .toString();
            if (!id.isEmpty())
                done += QStringLiteral("<p id=\"poll\">%1</p>").arg(escaped(id));
        }
        return page(QStringLiteral("New poll"),
                    done + QStringLiteral("<form method=\"post\" action=\"/vote/page/create\">") +
                        carried(c) +
                        QStringLiteral("<input name=\"surveyName\" maxlength=\"100\">"
                                       "<button type=\"submit\">Create</button></form>"));
    });
    route("/vote/page/manage", true, [run, pollPart](Call &c) {
        QString done;
        if (c.request.method == "POST") {
            const QString op = c.value("op");
            done = outcome(run(op == QLatin1String("end")      ? "/vote/end"
                               : op == QLatin1String("delete") ? "/vote/delete"
                                                               : "/vote/start",
                               c));
        }
        QString name;
        int state = 0;
        bool maker = false;
        if (!pollPart(c, name, state, maker))
            // A poll just deleted: the page says so, with nothing more to do.
            return page(QStringLiteral("Poll"),
                        done.isEmpty() ? QStringLiteral("<p id=\"outcome\">no such poll</p>")
                                       : done);
        if (!maker)
            return page(name, QStringLiteral("<p id=\"outcome\">not the poll's maker</p>"));
        const QString op = state == 0 ? QStringLiteral("start") : QStringLiteral("end");
        QString form;
        if (state < 2)
            form = QStringLiteral("<form method=\"post\" action=\"/vote/page/manage\">") +
                   carried(c, c.value("id")) +
                   QStringLiteral("<input type=\"hidden\" name=\"op\" value=\"%1\">"
                                  "<button type=\"submit\" id=\"%1\">%1</button></form>")
                       .arg(op);
        // Deleting is the maker's at any state.
        form += QStringLiteral("<form method=\"post\" action=\"/vote/page/manage\">") +
                carried(c, c.value("id")) +
                QStringLiteral("<input type=\"hidden\" name=\"op\" value=\"delete\">"
                               "<button type=\"submit\" id=\"delete\">delete</button></form>");
        return page(name, done + QStringLiteral("<p id=\"state\">%1</p>").arg(state) + form);
    });
    route("/vote/page/vote", true, [run, pollPart](Call &c) {
        QString done;
        if (c.request.method == "POST")
            done = outcome(run("/vote/answer", c));
        QString name;
        int state = 0;
        bool maker = false;
        if (!pollPart(c, name, state, maker))
            return page(QStringLiteral("Poll"),
                        QStringLiteral("<p id=\"outcome\">no such poll</p>"));
        QString form;
        if (state == 1)
            form = QStringLiteral("<form method=\"post\" action=\"/vote/page/vote\">") +
                   carried(c, c.value("id")) +
                   QStringLiteral("<input name=\"option\" maxlength=\"100\">"
                                  "<button type=\"submit\">Vote</button></form>");
        return page(name, done + QStringLiteral("<p id=\"state\">%1</p>").arg(state) + form);
    });
}
