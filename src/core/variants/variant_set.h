#pragma once
// "Zapisz zestaw...": the list of variants as a small text file of its own. Each variant keeps
// its name, the project it came from (by a path relative to the set file) and all its inputs,
// so the set reopens whole even when its projects have moved or are gone. Projects themselves
// are never written.
#include <optional>
#include <string>
#include <vector>

#include "variants/variants.h"

namespace kretos {

inline constexpr const char* kVariantSetFilter =
    "Zestawy wariantów programu \"KRETOS\" (*.kwz)|*.kwz";
inline constexpr const char* kVariantSetExtension = "kwz";

// The set file's text (UTF-8, CR LF), project paths written relative to `setPath`'s folder
// where they can be (on another drive they stay as they are).
std::string variantSetText(const std::vector<Variant>& variants, const std::string& setPath);

// The variants of a set file's text; relative project paths are resolved against `setPath`'s
// folder. nullopt, with a Polish message in *error, for a text that is no set file.
std::optional<std::vector<Variant>> parseVariantSet(const std::string& text,
                                                    const std::string& setPath, std::string* error);

// Reads and parses the set file at `path`; a Polish message naming the file when it cannot.
std::optional<std::vector<Variant>> readVariantSet(const std::string& path, std::string* error);

// `file` relative to the folder `folder` ("../projekty/a.krt"), or `file` unchanged when the
// two share no root. Both use '/' or '\' between names.
std::string relativePath(const std::string& folder, const std::string& file);
// `path` as seen from `folder`: unchanged when absolute, else joined and tidied.
std::string resolvePath(const std::string& folder, const std::string& path);
// The folder part of a path ("" for a bare name).
std::string folderOf(const std::string& path);

} // namespace kretos
