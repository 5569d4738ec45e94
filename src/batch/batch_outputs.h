#pragma once
// What kretos-batch's output files may replace. A project file is never replaced (named *.krt,
// or holding a project whatever its name), nor a file of another kind than the one written (a
// PNG picture, a DXF drawing, a CSV table: a PDF is the report's own check); an empty file may
// be. Two outputs of one run may not name the same file.
#include <optional>
#include <string>

namespace kretos::batch {

struct Options;

enum class OutputKind { Png, Dxf, Csv };

// Why the file at `path` may not be replaced by an output of `kind`, in Polish; nullopt when it
// may (nothing stands there, or a file of that kind).
std::optional<std::string> outputKindRefusal(const std::string& path, OutputKind kind);

// Two output options naming one file: a message naming both; empty when there are none.
std::string sameOutputError(const Options& options);

} // namespace kretos::batch
