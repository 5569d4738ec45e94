#pragma once
// Floating-point operations that raise the errors a user sees instead of producing
// infinities or NaNs silently. The handlers use them wherever an operation can be undefined
// for some input: plain double arithmetic in C++ raises nothing.
#include <cmath>
#include <limits>

#include "math/errors.h"

namespace kretos::checked {

inline bool isNan(double x) {
    return std::isnan(x);
}

// a / b. x/0 is a division by zero, 0/0 (and a NaN operand) an invalid operation.
inline double div(double a, double b) {
    if (isNan(a) || isNan(b)) throw InvalidOperationError();
    if (b == 0.0) {
        if (a == 0.0) throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return a / b;
}

inline double sqrt(double x) {
    if (isNan(x) || x < 0.0) throw InvalidOperationError();
    return std::sqrt(x);
}

// x^y for the real powers the program uses (0.5 on a product of lengths).
inline double pow(double x, double y) {
    if (isNan(x) || isNan(y) || (x < 0.0 && y != std::floor(y))) throw InvalidOperationError();
    return std::pow(x, y);
}

inline double asin(double x) {
    if (isNan(x) || x < -1.0 || x > 1.0) throw InvalidOperationError();
    return std::asin(x);
}

// Comparisons of a NaN are invalid operations, as on the original floating-point unit;
// this is what stops a handler fed with "Nan" instead of letting it run on garbage.
inline void requireNumber(double a) {
    if (isNan(a)) throw InvalidOperationError();
}
inline bool gt(double a, double b) {
    return requireNumber(a), requireNumber(b), a > b;
}
inline bool ge(double a, double b) {
    return requireNumber(a), requireNumber(b), a >= b;
}
inline bool lt(double a, double b) {
    return requireNumber(a), requireNumber(b), a < b;
}
inline bool le(double a, double b) {
    return requireNumber(a), requireNumber(b), a <= b;
}

// A computed value that is to be shown or judged: an infinity is an overflow, a NaN an invalid
// operation. Returns the value when it is a finite number.
inline double finite(double x) {
    if (isNan(x)) throw InvalidOperationError();
    if (std::isinf(x)) throw OverflowError();
    return x;
}

// 1 / cosh(x) without overflow for large |x|.
inline double sech(double x) {
    requireNumber(x);
    const double a = std::fabs(x);
    if (a > 20.0) {
        const double e = std::exp(-a);
        return 2.0 * e / (1.0 + e * e);
    }
    return 1.0 / std::cosh(a);
}

// Nearest integer, an exact half to the even neighbour; a value that is no number or does
// not fit an int is an invalid operation.
inline int roundEven(double x) {
    if (isNan(x) || !(x > -2147483648.5 && x < 2147483647.5)) throw InvalidOperationError();
    return static_cast<int>(std::nearbyint(x));
}

} // namespace kretos::checked
