#include "site/site_block.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/app.h"
#include "site/survey_text.h"

namespace kretos {
namespace {

std::string optionalNumber(const std::optional<double>& v) {
    return v ? exactNumber(*v) : std::string();
}

// "key;value" with the given key: the value.
std::optional<std::string_view> valueOf(const std::string& line, std::string_view key) {
    std::string_view l(line);
    if (!l.starts_with(key) || l.size() <= key.size() || l[key.size()] != ';') return std::nullopt;
    return l.substr(key.size() + 1);
}

bool readOptional(const std::string& line, std::string_view key, std::optional<double>& out) {
    const auto v = valueOf(line, key);
    if (!v) return false;
    if (v->empty()) {
        out.reset();
        return true;
    }
    out = readPointNumber(*v);
    return out.has_value();
}

std::optional<std::size_t> readCount(const std::string& line, std::string_view key,
                                     std::size_t left) {
    const auto v = valueOf(line, key);
    std::size_t n = 0;
    if (!v || v->empty()) return std::nullopt;
    const auto r = std::from_chars(v->data(), v->data() + v->size(), n);
    if (r.ec != std::errc() || r.ptr != v->data() + v->size() || n > left) return std::nullopt;
    return n;
}

// Splits at the first `n` semicolons: n + 1 fields, the last one the rest of the line.
std::optional<std::vector<std::string_view>> fields(std::string_view line, int n) {
    std::vector<std::string_view> out;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = line.find(';');
        if (p == std::string_view::npos) return std::nullopt;
        out.push_back(line.substr(0, p));
        line.remove_prefix(p + 1);
    }
    out.push_back(line);
    return out;
}

std::optional<SiteProfile> fail(BlockFault* why, std::size_t line, std::string what) {
    if (why) *why = {line, std::move(what)};
    return std::nullopt;
}

// Why a field that should hold a number does not.
std::string numberFault(std::string_view text) {
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (!text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size())
        return "wartość " + std::string(text) + " nie jest liczbą skończoną";
    return "oczekiwano liczby z kropką dziesiętną";
}

// Why the count line "key;n" was refused: `counted` names what it counts ("punktów").
std::string countFault(const std::string& line, std::string_view key, std::string_view counted,
                       std::size_t left) {
    const auto v = valueOf(line, key);
    if (!v) return "oczekiwano wiersza \"" + std::string(key) + ";liczba\"";
    std::size_t n = 0;
    const auto r = std::from_chars(v->data(), v->data() + v->size(), n);
    const std::string what = "liczba " + std::string(counted);
    if (r.ec == std::errc::result_out_of_range)
        return what + " " + std::string(*v) + " jest za duża";
    if (v->empty() || r.ec != std::errc() || r.ptr != v->data() + v->size())
        return what + " nie jest liczbą całkowitą nieujemną";
    if (n > left) return what + " " + std::to_string(n) + " przekracza długość bloku";
    return what + " " + std::to_string(n) + " jest za duża";
}

} // namespace

std::optional<double> readPointNumber(std::string_view s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string exactNumber(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::vector<std::string> siteBlockLines(const SiteProfile& site) {
    std::vector<std::string> lines;
    lines.push_back("rzedna_F;" + optionalNumber(site.entryElevation));
    lines.push_back("zwierciadlo_wody;" + optionalNumber(site.waterLevel));
    lines.push_back("punkty;" + std::to_string(site.survey.size()));
    for (const SurveyPoint& p : site.survey)
        lines.push_back(exactNumber(p.x) + ";" + exactNumber(p.z));
    lines.push_back("wymagania;" + std::to_string(site.required.size()));
    for (const CoverRequirement& r : site.required) {
        std::string opis = r.description;
        // One line each: a line feed would split the block. The window refuses a description
        // with a line break, so only a description read from a file can hold one, and such a
        // file ends its lines at the line feeds: what it held in a line was a carriage return,
        // which reads back as it is written (only CR LF and LF end a line) and so is kept.
        std::replace(opis.begin(), opis.end(), '\n', ' ');
        lines.push_back(exactNumber(r.from) + ";" + exactNumber(r.to) + ";" + exactNumber(r.cover) +
                        ";" + opis);
    }
    return lines;
}

std::optional<SiteProfile> parseSiteBlock(const std::vector<std::string>& lines, BlockFault* why) {
    SiteProfile site;
    std::size_t i = 0;
    auto left = [&] { return lines.size() - i; };
    if (left() < 4) return fail(why, 0, "za mało wierszy w bloku (potrzebne co najmniej 4)");
    if (!readOptional(lines[i++], "rzedna_F", site.entryElevation))
        return fail(why, i - 1, "oczekiwano wiersza \"rzedna_F;rzędna\"");
    if (!readOptional(lines[i++], "zwierciadlo_wody", site.waterLevel))
        return fail(why, i - 1, "oczekiwano wiersza \"zwierciadlo_wody;rzędna\"");
    // The count is checked against the lines after its own: the index moves in a statement of
    // its own, as the order of a call's arguments is not fixed.
    const std::size_t pointsLine = i++;
    const auto n = readCount(lines[pointsLine], "punkty", left());
    if (!n || *n > kMaxSurveyPoints)
        return fail(why, pointsLine, countFault(lines[pointsLine], "punkty", "punktów", left()));
    for (std::size_t k = 0; k < *n; ++k) {
        const auto f = fields(lines[i++], 1);
        if (!f) return fail(why, i - 1, "oczekiwano punktu \"odległość;rzędna\"");
        const auto x = readPointNumber((*f)[0]), z = readPointNumber((*f)[1]);
        if (!x || !z) return fail(why, i - 1, numberFault(!x ? (*f)[0] : (*f)[1]));
        site.survey.push_back({*x, *z});
    }
    if (left() < 1) return fail(why, i, "brak wiersza \"wymagania;liczba\"");
    const std::size_t requiredLine = i++;
    const auto m = readCount(lines[requiredLine], "wymagania", left());
    if (!m)
        return fail(why, requiredLine,
                    countFault(lines[requiredLine], "wymagania", "wymagań", left()));
    if (*m != left())
        return fail(why, requiredLine,
                    "liczba wymagań " + std::to_string(*m) +
                        " nie zgadza się z liczbą pozostałych wierszy bloku (" +
                        std::to_string(left()) + ")");
    if (*m > kMaxCoverRequirements)
        return fail(why, requiredLine,
                    "liczba wymagań " + std::to_string(*m) + " przekracza " +
                        std::to_string(kMaxCoverRequirements));
    for (std::size_t k = 0; k < *m; ++k) {
        const auto f = fields(lines[i++], 3);
        if (!f) return fail(why, i - 1, "oczekiwano wymagania \"od;do;przykrycie;opis\"");
        const auto from = readPointNumber((*f)[0]), to = readPointNumber((*f)[1]),
                   h = readPointNumber((*f)[2]);
        if (!from || !to || !h)
            return fail(why, i - 1, numberFault(!from ? (*f)[0] : !to ? (*f)[1] : (*f)[2]));
        site.required.push_back({*from, *to, *h, std::string((*f)[3])});
    }
    // What the window refuses (two points at one station, values beyond their range, a stretch
    // entered backwards) was not written by the program.
    if (const std::string error = siteError(site); !error.empty())
        return fail(why, pointsLine, blockPhrase(error));
    return site;
}

std::string siteError(const SiteProfile& site) {
    if (site.entryElevation)
        if (std::string e = elevationRangeError(*site.entryElevation, "Rzędna terenu w punkcie F");
            !e.empty())
            return e;
    if (site.waterLevel)
        if (std::string e = elevationRangeError(*site.waterLevel, "Zwierciadło wody"); !e.empty())
            return e;
    if (std::string e = checkSurvey(site.survey, INFINITY).error; !e.empty())
        return "Pomiar terenu: " + e;
    return requirementsError(site.required);
}

bool siteBlockValid(const std::vector<std::string>& lines) {
    return parseSiteBlock(lines).has_value();
}

std::optional<BlockFault> siteBlockFault(const std::vector<std::string>& lines) {
    BlockFault why;
    if (parseSiteBlock(lines, &why)) return std::nullopt;
    return why;
}

std::optional<std::vector<std::string>> storeSiteBlock(const App& app) {
    if (app.site.empty()) return std::nullopt;
    return siteBlockLines(app.site);
}

void applySiteBlock(App& app, const std::vector<std::string>* lines) {
    if (!lines) {
        app.site = SiteProfile{};
        return;
    }
    if (auto site = parseSiteBlock(*lines)) app.site = std::move(*site);
}

} // namespace kretos
