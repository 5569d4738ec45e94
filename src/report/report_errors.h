#pragma once
// Errors of a report's generation; they reach the error box like any handler's error.
#include <string>

#include "math/errors.h"

namespace kretos::report {

// A picture of the report that cannot be loaded: no report is made. The message is Polish and
// names the file as the report asks for it ("Raport/nasyp.jpg").
class ReportPictureError : public KretosError {
public:
    explicit ReportPictureError(const std::string& file)
        : KretosError("Nie można wczytać rysunku \"" + file + "\""), file_(file) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// A template whose texts, with variables and page numbers filled in, would exceed what a
// report may hold: the template is refused. The message is Polish.
class ReportTemplateTooLarge : public KretosError {
public:
    explicit ReportTemplateTooLarge(long long limit)
        : KretosError("jego teksty po wstawieniu zmiennych i numerów stron przekraczają " +
                      std::to_string(limit) + " znaków") {}
};

} // namespace kretos::report
