// The poll pages the poll window shows in its web view, served on the
// service's own host: the create page (a question, two to ten options,
// single or multiple choice), the manage page of its maker (start, end,
// delete, the results) and the vote page (the options to choose from, then
// the results). Each page knows its user by the login token of its address
// or form; a form's action is the poll operation of the same name, so the
// pages and the operations cannot disagree. Every text from a user is
// escaped. A page speaks the language its viewer asks for (the web view
// sends the program's own), Chinese or English.
#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonDocument>
#include <QJsonObject>

using Zq::Http::HttpRequest;
using Zq::Http::HttpResponse;

// What a page shows of a poll, read under the lock.
struct rlocalservice::PollShown
{
    QString name;
    // 0 is not started, 1 running and 2 ended, the same numbers movePoll() sets.
    int state = 0;
    // maker and answered describe the user who asks for the page, so the same poll gives different
    // values to different viewers; multiple belongs to the poll itself.
    bool maker = false, multiple = false, answered = false;
    QStringList options;
    // Same length and order as options: counts[i] is how many chose options[i].
    QList<int> counts;
    // People, not choices: someone who ticks three options counts once here and once in each of
    // three counts.
    int voters = 0;
};

namespace {

// toHtmlEscaped() turns <, >, & and the double quote into entities but leaves the single quote
// alone, so attributes holding such text must be written in double quotes.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Chinese when the viewer's first language is; English otherwise.
struct Words
{
    bool zh = false;
    // Both texts are UTF-8 literals. The result is not escaped, so callers put it into the markup
    // as it is.
    QString operator()(const char *en, const char *cn) const
    {
        return zh ? QString::fromUtf8(cn) : QString::fromUtf8(en);
    }
};

// Looks at the start of the header alone: "zh-CN,en;q=0.8" gives Chinese, "en-US,zh;q=0.8" gives
// English, and so does a request without the header.
Words wordsFor(const HttpRequest &request)
{
    const auto it = request.headers.find("accept-language");
    Words w;
    w.zh = it != request.headers.end() && QString::fromStdString(it->second)
                                              .trimmed()
                                              .startsWith(QLatin1String("zh"), Qt::CaseInsensitive);
    return w;
}

// Wraps a body in the common frame. The title is plain text and is escaped here, so a poll's name
// is passed raw; the body is finished markup, so its user texts must be escaped before they get
// here.
HttpResponse page(const Words &w, const QString &title, const QString &body)
{
    // Plain, in the window's own colours: the system's sans-serif face,
    // one column, the buttons of the client's blue.
    static const char kStyle[] =
        "body{font-family:'Microsoft YaHei','Noto Sans CJK SC',sans-serif;font-size:14px;"
        "color:#222;background:#fff;margin:16px 20px;}"
        "h1{font-size:18px;font-weight:600;margin:0 0 12px;word-break:break-word;}"
        "label{display:block;margin:8px 0 4px;color:#555;}"
        "input[type=text]{width:100%;box-sizing:border-box;padding:6px 8px;border:1px solid "
        "#ccd;border-radius:4px;font:inherit;margin-bottom:6px;}"
        ".choice{display:flex;align-items:center;gap:8px;margin:6px 0;}"
        ".choice label{display:inline;margin:0;color:#222;}"
        "button{font:inherit;padding:6px 18px;border-radius:4px;border:1px solid #2f7cf6;"
        "background:#2f7cf6;color:#fff;margin:10px 8px 0 0;cursor:pointer;}"
        "button.quiet{background:#fff;color:#2f7cf6;}"
        "button.danger{background:#fff;color:#d9363e;border-color:#d9363e;}"
        "form{display:inline;}form.block{display:block;}"
        ".note{color:#555;margin:6px 0;}#outcome{color:#2f7cf6;margin:6px 0;}"
        "#outcome.refused{color:#d9363e;}"
        "table{border-collapse:collapse;width:100%;margin-top:8px;}"
        "td{padding:4px 6px;vertical-align:middle;}td.count{text-align:right;width:5em;"
        "white-space:nowrap;}"
        ".bar{background:#e8eefb;border-radius:3px;height:10px;min-width:120px;}"
        ".bar div{background:#2f7cf6;border-radius:3px;height:10px;}";
    HttpResponse r;
    // All four values go in with one arg() call, which does not look for place marks inside the
    // inserted texts. Chained calls would, and a "%1" typed by a user in the body would then be
    // replaced. The title fills both the title element and the heading.
    r.body = QStringLiteral("<!DOCTYPE html><html lang=\"%3\"><head><meta charset=\"utf-8\">"
                            "<title>%1</title><style>%4</style></head><body><h1>%1</h1>%2"
                            "</body></html>")
                 .arg(escaped(title), body, w.zh ? QStringLiteral("zh-CN") : QStringLiteral("en"),
                      QString::fromLatin1(kStyle))
                 .toStdString();
    r.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
    return r;
}

// The hidden fields every form carries back.
QString carried(const RLocalService::Call &c, const QString &id = QString())
{
    // The token lets the next request be tied to the same user, and confId is half of the key
    // pollLocked() searches by.
    QString out = QStringLiteral("<input type=\"hidden\" name=\"token\" value=\"%1\">"
                                 "<input type=\"hidden\" name=\"confId\" value=\"%2\">")
                      .arg(escaped(c.value("token")), escaped(c.value("confId")));
    // The create form has no poll yet and passes no id, so the field is left out.
    if (!id.isEmpty())
        out += QStringLiteral("<input type=\"hidden\" name=\"id\" value=\"%1\">").arg(escaped(id));
    return out;
}

// The answer of an operation as the page tells it, in the page's language.
QString outcome(const Words &w, const HttpResponse &answer, const char *doneEn, const char *doneCn)
{
    // Reads the operation's JSON body back. A body that is not JSON gives an empty object, which
    // counts as refused and ends in the default case below.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object();
    if (o.value("isSuccess").toBool())
        return QStringLiteral("<p id=\"outcome\">%1</p>").arg(w(doneEn, doneCn));
    QString why;
    // The numbers are those the poll operations pass to refusal(). A new one there needs a case
    // here to be told in the viewer's language.
    switch (o.value("errorCode").toInt()) {
    case 32001:
        why = w("Give the poll a question.", "请填写投票的问题。");
        break;
    case 32002:
        why = w("There is no such poll.", "没有这个投票。");
        break;
    case 32003:
        why = w("Only the poll's maker may do that.", "只有投票的发起人可以这样做。");
        break;
    case 32004:
        why = w("The poll is not running.", "投票不在进行中。");
        break;
    case 32005:
        why = w("You have answered already.", "您已经投过票了。");
        break;
    case 32006:
        why = w("Give two to ten different options.", "请填写二至十个不同的选项。");
        break;
    case 32007:
        why = w("Choose an option.", "请选择一个选项。");
        break;
    case 32008:
        why = w("Choose one option only.", "只能选择一个选项。");
        break;
    default:
        // This text comes from the answer and not from the literals above, so it is escaped.
        why = escaped(o.value("des").toString());
        break;
    }
    return QStringLiteral("<p id=\"outcome\" class=\"refused\">%1</p>").arg(why);
}

// Every value other than 0 and 1 reads as ended.
QString stateText(const Words &w, int state)
{
    return state == 0   ? w("Not started", "未开始")
           : state == 1 ? w("Running", "进行中")
                        : w("Ended", "已结束");
}

using Shown = rlocalservice::PollShown;

// A poll's results: each option's count and its share of the voters.
QString results(const Words &w, const Shown &shown)
{
    QString rows;
    for (int i = 0; i < shown.options.size(); ++i) {
        const int n = shown.counts.value(i);
        // Whole percent, rounded down: 1 of 3 voters gives 33. With several choices allowed the
        // shares can add up to more than 100, as when 3 voters choose A and 2 of them also B: 100
        // and 66. Before the first vote the test avoids a division by zero.
        const int percent = shown.voters > 0 ? n * 100 / shown.voters : 0;
        rows += QStringLiteral("<tr><td>%1</td><td><div class=\"bar\"><div style=\"width:%2%\">"
                               "</div></div></td><td class=\"count\" id=\"count%3\">%4</td>"
                               "</tr>")
                    .arg(escaped(shown.options[i]))
                    .arg(percent)
                    .arg(i + 1)
                    .arg(n);
    }
    return QStringLiteral("<label>%1</label><p class=\"note\" id=\"voters\">%2</p><table>%3"
                          "</table>")
        .arg(w("Results", "结果"),
             w.zh ? QStringLiteral("%1 人已投票").arg(shown.voters)
                  : QStringLiteral("%1 voted").arg(shown.voters),
             rows);
}

} // namespace

// An operation run for a page's form, as the clients' requests run it.
HttpResponse RLocalService::runPollOperation(const char *operation, Call &c)
{
    // Finds the handler by the path clients use and hands it the page's own call, so the form's
    // fields serve as the operation's parameters. An unknown path gives a default response, which
    // outcome() shows as a refusal.
    const auto it = m_routes.constFind(QStringLiteral("/api/v3") + QLatin1String(operation));
    return it == m_routes.constEnd() ? HttpResponse() : it->handler(c);
}

// Copies what a page needs out of the poll, so the page can be built without the lock. When there
// is no such poll it returns false and leaves shown untouched.
bool RLocalService::pollShown(const Call &c, rlocalservice::PollShown &shown)
{
    // Must be held until the copying is done, since p points into m_polls.
    Zq::RMutexLocker lock(m_lock);
    const Poll *p = pollLocked(c.value("confId"), c.value("id"));
    if (!p)
        return false;
    shown.name = p->name;
    shown.state = p->state;
    // Both this and answered compare with the suid of the call, not with anything the form says.
    shown.maker = p->owner == c.suid;
    shown.multiple = p->multiple;
    shown.answered = p->answers.contains(c.suid);
    shown.options = p->options;
    shown.counts = QList<int>();
    // One zero per option first, so an option nobody chose still has its entry.
    for (int i = 0; i < p->options.size(); ++i)
        shown.counts << 0;
    // Each answer is a list of option indexes from 0. For three options, the answers {0}, {0, 2}
    // and {2} give counts of 2, 0, 2 with 3 voters.
    for (const QList<int> &chosen : p->answers)
        for (int i : chosen)
            if (i >= 0 && i < shown.counts.size())
                ++shown.counts[i];
    shown.voters = p->answers.size();
    return true;
}

// Shows the empty form on a first visit. On a POST it runs the create operation first, then shows
// either the confirmation or the form again with the reason for the refusal.
HttpResponse RLocalService::pollCreatePage(Call &c)
{
    const Words w = wordsFor(c.request);
    QString done;
    if (c.request.method == "POST") {
        const HttpResponse answer = runPollOperation("/vote/create", c);
        done = outcome(w, answer, "The poll is made: start it from the poll list.",
                       "投票已创建：请在投票列表中开始。");
        // createPoll() puts the new id under "data". A refusal yields an empty string here, and
        // that alone decides whether the form comes back.
        const QString id = QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
                               .object()["data"]
                               .toObject()["id"]
                               .toString();
        if (!id.isEmpty())
            return page(w, w("New poll", "新建投票"),
                        done + QStringLiteral("<p id=\"poll\" hidden>%1</p>").arg(escaped(id)));
    }
    // What was typed stays in its field when the service refused it.
    QString options;
    // Field names and upper bound are the ones createPoll() reads. A field left blank keeps its
    // place, so entries in option1 and option3 come back in those same two fields.
    for (int i = 1; i <= kPollOptionsAtMost; ++i) {
        const QString key = QStringLiteral("option%1").arg(i);
        options +=
            QStringLiteral("<input type=\"text\" name=\"%1\" maxlength=\"100\" "
                           "placeholder=\"%2\" value=\"%3\">")
                .arg(key,
                     w.zh ? QStringLiteral("选项 %1").arg(i) : QStringLiteral("Option %1").arg(i),
                     escaped(c.params.value(key)));
    }
    // A browser sends nothing for an unticked box, so a missing value means single choice.
    const bool multiple = c.value("multiple") == QLatin1String("1");
    return page(
        w, w("New poll", "新建投票"),
        done +
            QStringLiteral("<form class=\"block\" method=\"post\" "
                           "action=\"/vote/page/create\">") +
            carried(c) +
            QStringLiteral("<label for=\"surveyName\">%1</label><input type=\"text\" "
                           "id=\"surveyName\" name=\"surveyName\" maxlength=\"100\" "
                           "value=\"%2\"><label>%3</label>%4<div class=\"choice\"><input "
                           "type=\"checkbox\" id=\"multiple\" name=\"multiple\" value=\"1\"%5>"
                           "<label for=\"multiple\">%6</label></div><button type=\"submit\" "
                           "id=\"create\">%7</button></form>")
                .arg(w("Question", "问题"), escaped(c.value("surveyName")),
                     w("Options (two to ten)", "选项（二至十个）"), options,
                     multiple ? QStringLiteral(" checked") : QString(),
                     w("Several options may be chosen", "可多选"), w("Create", "创建")));
}

// Runs the button that was pressed, if any, and then shows the poll as it stands after that.
HttpResponse RLocalService::pollManagePage(Call &c)
{
    const Words w = wordsFor(c.request);
    QString done;
    if (c.request.method == "POST") {
        const QString op = c.value("op");
        // Any other value of op, or none, is taken as a start. movePoll() makes its own checks of
        // maker and state for start and end, so an out-of-date button, such as End on a poll
        // already ended, changes nothing.
        done = op == QLatin1String("end")      ? outcome(w, runPollOperation("/vote/end", c),
                                                         "The poll has ended.", "投票已结束。")
               : op == QLatin1String("delete") ? outcome(w, runPollOperation("/vote/delete", c),
                                                         "The poll is deleted.", "投票已删除。")
                                               : outcome(w, runPollOperation("/vote/start", c),
                                                         "The poll is running.", "投票已开始。");
    }
    // Read after the operation: read earlier, the page would show the old state and offer the
    // button just used.
    Shown shown;
    if (!pollShown(c, shown))
        // A poll just deleted: the page says so, with nothing more to do.
        return page(w, w("Poll", "投票"),
                    done.isEmpty() ? QStringLiteral("<p id=\"outcome\" class=\"refused\">%1</p>")
                                         .arg(w("There is no such poll.", "没有这个投票。"))
                                   : done);
    // Anyone else gets this single message in place of the controls and results; the outcome of a
    // POST is dropped, so the refusal does not appear twice.
    if (!shown.maker)
        return page(
            w, shown.name,
            QStringLiteral("<p id=\"outcome\" class=\"refused\">%1</p>")
                .arg(w("Only the poll's maker may do that.", "只有投票的发起人可以这样做。")));
    QString form;
    // At state 0 the button starts the poll, at 1 it ends it, and at 2 there is none, because an
    // ended poll cannot be started again.
    if (shown.state < 2) {
        const QString op = shown.state == 0 ? QStringLiteral("start") : QStringLiteral("end");
        form = QStringLiteral("<form method=\"post\" action=\"/vote/page/manage\">") +
               carried(c, c.value("id")) +
               QStringLiteral("<input type=\"hidden\" name=\"op\" value=\"%1\">"
                              "<button type=\"submit\" id=\"%1\">%2</button></form>")
                   .arg(op, shown.state == 0 ? w("Start", "开始") : w("End", "结束"));
    }
    // Deleting is the maker's at any state.
    form += QStringLiteral("<form method=\"post\" action=\"/vote/page/manage\">") +
            carried(c, c.value("id")) +
            QStringLiteral("<input type=\"hidden\" name=\"op\" value=\"delete\">"
                           "<button type=\"submit\" class=\"danger\" id=\"delete\">%1</button>"
                           "</form>")
                .arg(w("Delete", "删除"));
    // data-state carries the bare number, which stays the same whatever language the text is in.
    // The maker sees the results at every state, with zeros before the first vote.
    return page(w, shown.name,
                done +
                    QStringLiteral("<p class=\"note\" id=\"state\" data-state=\"%1\">%2 · %3"
                                   "</p>")
                        .arg(shown.state)
                        .arg(stateText(w, shown.state),
                             shown.multiple ? w("Several options may be chosen", "可多选")
                                            : w("One option", "单选")) +
                    results(w, shown) + form);
}

// Takes an answer on a POST, then shows the form, a notice or the results according to the state
// and whether this viewer has answered.
HttpResponse RLocalService::pollVotePage(Call &c)
{
    const Words w = wordsFor(c.request);
    QString done;
    if (c.request.method == "POST")
        done = outcome(w, runPollOperation("/vote/answer", c), "Your vote is counted.",
                       "您的投票已计入。");
    // Read after the answer is stored, so a vote just accepted counts as answered and the results
    // appear at once. After a refusal for choosing nothing, answered is still false and the form
    // returns under the message.
    Shown shown;
    if (!pollShown(c, shown))
        return page(w, w("Poll", "投票"),
                    QStringLiteral("<p id=\"outcome\" class=\"refused\">%1</p>")
                        .arg(w("There is no such poll.", "没有这个投票。")));
    QString body = done + QStringLiteral("<p class=\"note\" id=\"state\" data-state=\"%1\">%2"
                                         "</p>")
                              .arg(shown.state)
                              .arg(stateText(w, shown.state));
    if (shown.state == 1 && !shown.answered) {
        // The two kinds match the two ways answerPoll() reads a choice: ticked boxes arrive as
        // "choice1", "choice3" and so on set to 1, a radio button as "option" with the option's
        // text. createPoll() drops repeated options, so that text names one option.
        const QString type = shown.multiple ? QStringLiteral("checkbox") : QStringLiteral("radio");
        QString choices;
        for (int i = 0; i < shown.options.size(); ++i)
            // A radio group shares one name; its value says which.
            choices += QStringLiteral("<div class=\"choice\"><input type=\"%1\" id=\"choice%2\" "
                                      "name=\"%3\" value=\"%4\"><label for=\"choice%2\">%5</label>"
                                      "</div>")
                           .arg(type)
                           .arg(i + 1)
                           .arg(shown.multiple ? QStringLiteral("choice%1").arg(i + 1)
                                               : QStringLiteral("option"),
                                shown.multiple ? QStringLiteral("1") : escaped(shown.options[i]),
                                escaped(shown.options[i]));
        // Offered just while the poll runs and this user has not answered. An old form sent later
        // is still refused by answerPoll(), which checks both again.
        body += QStringLiteral("<form class=\"block\" method=\"post\" "
                               "action=\"/vote/page/vote\">") +
                carried(c, c.value("id")) +
                QStringLiteral("<label>%1</label>%2<button type=\"submit\" id=\"vote\">%3"
                               "</button></form>")
                    .arg(shown.multiple ? w("Choose one or more", "可选择一项或多项")
                                        : w("Choose one", "请选择一项"),
                         choices, w("Vote", "投票"));
    } else if (shown.state == 0) {
        body += QStringLiteral("<p class=\"note\">%1</p>")
                    .arg(w("The poll has not started yet.", "投票尚未开始。"));
    } else {
        // Answered, or ended: what everyone chose.
        body += results(w, shown);
    }
    return page(w, shown.name, body);
}
