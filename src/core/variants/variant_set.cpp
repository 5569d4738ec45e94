/*
 * Writes a list of variants as one text and reads it back from a file. The text is a header line,
 * then for each variant a name, a project path and a counted block of project lines, then a
 * closing line, so writer and reader must change together. Paths are stored relative to the set's
 * folder where possible and resolved against it on reading, which lets the set and its projects
 * move together. Reading gives up at the first error and returns no partial list.
 */
#include "variants/variant_set.h"

#include <cctype>

#include "platform/platform.h"
#include "project/project_reader.h"
#include "project/project_text.h"
#include "project/project_writer.h"

namespace kretos {
namespace {

constexpr const char* kHeader = "KRETOS zestaw wariantów 1";
constexpr std::size_t kMaxSetBytes = 64u << 20;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool isAbsolute(const std::string& p) {
    if (!p.empty() && isSeparator(p[0])) return true;
    return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

// The root ("/", "C:/", "") and the names below it, "." dropped and ".." folded.
std::pair<std::string, std::vector<std::string>> split(const std::string& path) {
    std::string root;
    size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        // Drive letters are upper-cased so that c: and C: count as the same root in relativePath.
        root =
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) +
            ":";
        i = 2;
    }
    if (i < path.size() && isSeparator(path[i])) {
        root += "/";
        ++i;
    }
    std::vector<std::string> names;
    std::string name;
    const auto push = [&] {
        // "C:/a/./b/../c" becomes the root C:/ with the names a and c. A ".." with nothing left to
        // fold is dropped under a root, but kept in a relative path, where "../x" still needs it.
        if (name.empty() || name == ".") {
        } else if (name == ".." && !names.empty() && names.back() != "..") {
            names.pop_back();
        } else if (!(name == ".." && !root.empty())) {
            names.push_back(name);
        }
        name.clear();
    };
    for (; i < path.size(); ++i) {
        if (isSeparator(path[i]))
            push();
        else
            name += path[i];
    }
    push();
    return {root, names};
}

std::string join(const std::string& root, const std::vector<std::string>& names) {
    std::string out = root;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += '/';
        out += names[i];
    }
    return out;
}

// "nazwa<TAB>value" of the line, or nullopt when the line starts otherwise.
std::optional<std::string> valueAfter(std::string_view line, std::string_view key) {
    // The size test comes first so that line[key.size()] exists. A key and its tab with nothing
    // behind them give an empty value, not nullopt.
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key ||
        line[key.size()] != '\t')
        return std::nullopt;
    return std::string(line.substr(key.size() + 1));
}

// Names and paths are single lines in the file.
std::string oneLine(std::string s) {
    // A line break inside a name would split its line and upset the fixed order of lines the
    // reader expects.
    for (char& c : s)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return s;
}

} // namespace

std::string folderOf(const std::string& path) {
    // The separator is kept: "C:/a/set" gives "C:/a/", and a bare file name gives an empty folder.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string relativePath(const std::string& folder, const std::string& file) {
    if (!isAbsolute(file) || !isAbsolute(folder)) return file;
    const auto [folderRoot, folderNames] = split(folder);
    const auto [fileRoot, fileNames] = split(file);
    // No chain of ".." leads from one drive to another, so the path stays absolute.
    if (folderRoot != fileRoot) return file;
    size_t common = 0;
    while (common < folderNames.size() && common < fileNames.size() &&
           folderNames[common] == fileNames[common])
        ++common;
    // One ".." for each folder name not shared: from C:/a/b/ to C:/a/c/x one name is common,
    // giving ../c/x.
    std::vector<std::string> names(folderNames.size() - common, "..");
    names.insert(names.end(), fileNames.begin() + static_cast<long>(common), fileNames.end());
    return join("", names);
}

std::string resolvePath(const std::string& folder, const std::string& path) {
    // An empty path marks a variant taken from the window's state and must stay empty instead of
    // turning into the folder.
    if (path.empty() || isAbsolute(path)) return path;
    const auto [root, names] = split(folder + "/" + path);
    return join(root, names);
}

std::string variantSetText(const std::vector<Variant>& variants, const std::string& setPath) {
    const std::string folder = folderOf(setPath);
    std::string out = std::string(kHeader) + "\r\n";
    for (const Variant& v : variants) {
        const std::string project = projectText(v.inputs);
        const std::vector<std::string_view> lines = project::splitLines(project);
        out += "wariant\t" + oneLine(v.name) + "\r\n";
        out += "plik\t" + oneLine(v.file.empty() ? "" : relativePath(folder, v.file)) + "\r\n";
        // The count lets the reader take the block without looking for tags in it, so project
        // lines may resemble them. It must come from the same splitLines the reader uses, and the
        // project text must end in a line break for the next tag to start its own line.
        out += "dane\t" + std::to_string(lines.size()) + "\r\n";
        out += project;
    }
    out += "koniec\r\n";
    return out;
}

std::optional<std::vector<Variant>>
parseVariantSet(const std::string& text, const std::string& setPath, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<std::vector<Variant>> {
        if (error) *error = "To nie jest zestaw wariantów programu KRETOS: " + why + ".";
        return std::nullopt;
    };
    const std::vector<std::string_view> lines = project::splitLines(text);
    if (lines.empty() || lines[0] != kHeader) return fail("brak nagłówka");
    const std::string folder = folderOf(setPath);
    std::vector<Variant> variants;
    size_t i = 1;
    while (i < lines.size() && lines[i] != "koniec") {
        Variant v;
        const auto name = valueAfter(lines[i], "wariant");
        // Each index is tested before it is read, so a file cut off inside a description is
        // reported as an error.
        const auto file = i + 1 < lines.size() ? valueAfter(lines[i + 1], "plik") : std::nullopt;
        const auto count = i + 2 < lines.size() ? valueAfter(lines[i + 2], "dane") : std::nullopt;
        if (!name || !file || !count)
            return fail("zły opis wariantu w wierszu " + std::to_string(i + 1));
        const std::optional<int> n = project::parseWholeWord(*count);
        // lines[i + 2] exists here, so the subtraction cannot wrap, and negative counts are
        // refused before the cast. With 10 lines and i = 1 the data starts at index 4, and a count
        // above 6 is refused.
        if (!n || *n < 0 || static_cast<size_t>(*n) > lines.size() - (i + 3))
            return fail("zła liczba wierszy danych w wierszu " + std::to_string(i + 3));
        std::string project;
        for (size_t k = i + 3; k < i + 3 + static_cast<size_t>(*n); ++k) {
            project += lines[k];
            project += "\r\n";
        }
        std::optional<ProjectData> data = parseProject(project);
        if (!data) return fail("dane wariantu \"" + *name + "\" nie są projektem");
        // A name or path is one line of the file; a lone carriage return or a tab inside one is
        // read as the blank it is written back as, so a set reads the same after saving.
        v.name = oneLine(*name);
        v.file = resolvePath(folder, oneLine(*file));
        v.inputs = std::move(*data);
        variants.push_back(std::move(v));
        i += 3 + static_cast<size_t>(*n);
    }
    // Only the closing line shows that the file is complete. Lines after it are ignored, and a
    // header followed directly by it is a valid empty list.
    if (i >= lines.size()) return fail("plik się urywa");
    return variants;
}

std::optional<std::vector<Variant>> readVariantSet(const std::string& path, std::string* error) {
    const platform::FileRead read = platform::readRegularFile(path, kMaxSetBytes);
    if (!read.opened || !read.complete) {
        if (error)
            *error = "Błąd otwarcia pliku! " + path + "\n" +
                     platform::cannotOpen(path, read.error.reason());
        return std::nullopt;
    }
    std::string why;
    auto variants = parseVariantSet(read.bytes, path, &why);
    if (!variants && error) *error = why + " (" + path + ")";
    return variants;
}

} // namespace kretos
