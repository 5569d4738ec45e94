#pragma once
// Shared helpers of the core tests.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "fake_dialogs.h"

namespace kretos::test {

using kretos::testing::FakeDialogs;

inline FormatSettings pointSettings() {
    return FormatSettings{".", ","};
}

} // namespace kretos::test

// A figure shown with `decimals` decimals: the value rounds to it.
#define EXPECT_SHOWN(value, expected, decimals)                                                    \
    EXPECT_NEAR((value), (expected), 0.5000001 * std::pow(10.0, -(decimals)))
