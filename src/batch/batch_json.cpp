#include "batch_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "app/app.h"
#include "batch_run.h"
#include "report/report_variables.h"

namespace kretos::batch {
namespace {

// Through the same repair as the text listing, so both forms show the same characters.
QString qs(const std::string& s) {
    return QString::fromStdString(validUtf8(s));
}

QJsonValue textOrNull(const std::string& s) {
    return s.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(qs(s));
}

} // namespace

std::vector<std::pair<std::string, std::string>> variableTexts(const ReportVariables& vars) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const ReportVariable& v : vars.entries)
        if (v.value) out.emplace_back(v.name, evaluateReportExpression(*v.value));
    return out;
}

std::string runJson(const RunSummary& run) {
    QJsonObject root;
    root["format"] = QStringLiteral("kretos-batch/1");
    root["kod_wyjscia"] = run.code;
    root["przyczyna_zakonczenia"] =
        run.reason ? QJsonValue(qs(*run.reason)) : QJsonValue(QJsonValue::Null);
    QJsonArray messages;
    for (const std::string& m : run.messages)
        messages.append(qs(m));
    root["komunikaty"] = messages;

    // Keys of a JSON object have no order: the window's order is kept apart.
    QJsonObject fields, upDowns, lists, statuses;
    QJsonArray order;
    if (run.app) {
        for (const PrintedField& f : printedFields(*run.app)) {
            order.append(qs(f.name));
            if (f.kind == PrintedField::Position)
                upDowns[qs(f.name)] = f.position;
            else if (f.kind == PrintedField::Item)
                lists[qs(f.name)] = qs(f.text);
            else
                fields[qs(f.name)] = qs(f.text);
        }
        statuses["trajektoria"] = qs(run.app->w.LE_Traj_Status.text);
        statuses["naprezenia"] = qs(run.app->w.LE_Naprez_Status.text);
    }
    root["pola"] = fields;
    root["pokretla"] = upDowns;
    root["listy"] = lists;
    root["kolejnosc"] = order;
    root["statusy"] = statuses;

    if (run.report) {
        QJsonObject report;
        report["pdf"] = textOrNull(run.report->pdf);
        report["strony_png"] = textOrNull(run.report->pngDir);
        report["liczba_stron"] = run.report->pages;
        root["raport"] = report;
        QJsonObject variables;
        for (const auto& [name, text] : run.report->variables)
            variables[qs(name)] = qs(text);
        root["zmienne_raportu"] = variables;
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace kretos::batch
