#pragma once
// The two fixed text blocks of the report (memos Dane_wyj and Wyniki).
#include <string>
#include <vector>

namespace kretos {

const std::vector<std::string>& inputBlockLines();   // 41 lines
const std::vector<std::string>& resultsBlockLines(); // 54 lines

} // namespace kretos
