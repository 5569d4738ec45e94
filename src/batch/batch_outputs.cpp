/*
 * Guards existing files against being overwritten by a run's outputs. One check reads the start of
 * the target and refuses a project or a file of another kind; the other compares the output paths
 * pairwise. Both only look and return a message, so the first must be asked before the target is
 * opened for writing, which would empty it.
 */
#include "batch_outputs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "batch_options.h"
#include "project/project_reader.h"

namespace kretos::batch {
namespace {

namespace fs = std::filesystem;

// Going through u8string makes the path constructor decode the bytes as UTF-8; a plain std::string
// would be taken in the platform's narrow encoding, which on Windows need not be UTF-8.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The file a path names, for comparing two of them: through links and "..", as far as it exists.
fs::path resolved(const std::string& utf8) {
    std::error_code ec;
    // Both "out/../a.csv" and "a.csv" come out as the same absolute path when out is a plain
    // directory. If the file system cannot answer, the comparison falls back to the spelling
    // alone.
    const fs::path p = fs::weakly_canonical(fs::absolute(pathOf(utf8), ec), ec);
    return ec ? fs::absolute(pathOf(utf8), ec).lexically_normal() : p;
}

// The first kilobyte of a regular file; nullopt when nothing (or no regular file) is there.
std::optional<std::string> head(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::string bytes(1024, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file ends the read early; cutting to gcount() drops the zero padding, which the
    // CSV test would otherwise take for binary content.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool isProject(const std::string& path) {
    std::string ext = pathOf(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The extension decides first, in any letter case, so "A.KRT" counts without being read; any
    // other name is judged by whether its content reads as a project.
    return ext == ".krt" || readProjectFile(path).status == ReadStatus::Read;
}

// A DXF file begins with a group code: "0" (a section) or "999" (a comment), alone on its line.
bool looksLikeDxf(std::string_view bytes) {
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    bytes.remove_prefix(start);
    // For "  0\r\nSECTION" the blanks are gone by now and the first line is "0", a match; "0 "
    // with a trailing space is not.
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    return first.find_first_not_of(' ') != std::string_view::npos &&
           (first.substr(first.find_first_not_of(' ')) == "0" ||
            first.substr(first.find_first_not_of(' ')) == "999");
}

bool ofKind(std::string_view bytes, OutputKind kind) {
    switch (kind) {
    case OutputKind::Png:
        return bytes.starts_with("\x89PNG\r\n\x1a\n");
    case OutputKind::Dxf:
        return looksLikeDxf(bytes);
    case OutputKind::Csv:
        // CSV has no signature, so text is recognised by the absence of a NUL byte in the part
        // read.
        return bytes.find('\0') == std::string_view::npos;
    }
    return false;
}

const char* kindName(OutputKind kind) {
    switch (kind) {
    case OutputKind::Png:
        return "obrazem PNG";
    case OutputKind::Dxf:
        return "rysunkiem DXF";
    case OutputKind::Csv:
        return "tabelą CSV";
    }
    return "";
}

} // namespace

std::optional<std::string> outputKindRefusal(const std::string& path, OutputKind kind) {
    const std::optional<std::string> bytes = head(pathOf(path));
    if (!bytes || bytes->empty()) return std::nullopt;
    // Asked before the kind, because a project stored as text would pass the CSV test.
    if (isProject(path))
        return "Nie zapisano pliku " + path + ": to plik projektu, którego wynik nie zastępuje.";
    if (!ofKind(*bytes, kind))
        return "Nie zapisano pliku " + path + ": istniejący plik nie jest " + kindName(kind) +
               ", więc nie zostanie zastąpiony.";
    return std::nullopt;
}

std::string sameOutputError(const Options& o) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--profile-png", &o.profilePng},
        {"--dxf", &o.dxf},
        {"--report", &o.reportPdf},
        {"--sensitivity-csv", &o.sensitivityCsv},
    };
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t k = i + 1; k < std::size(outputs); ++k) {
            const std::string& a = *outputs[i].second;
            const std::string& b = *outputs[k].second;
            // Unset options are empty strings and must be skipped, or two of them would count as
            // the same file.
            if (!a.empty() && !b.empty() && resolved(a) == resolved(b))
                return std::string("Opcje ") + outputs[i].first + " i " + outputs[k].first +
                       " wskazują ten sam plik " + a + ": każdy wynik potrzebuje własnego pliku.";
        }
    return {};
}

} // namespace kretos::batch
