#pragma once
// Real roots of a x² + b x + c = 0, in double precision, and the texts that "Go!" shows.

#include <string>

#include "numtext/result.h"

namespace calculators {

struct QuadraticRoots {
    bool real = false;  // false when D < 0 or the roots overflow: "Can't solve."
    double x1 = 0;      // (√D − b) ÷ 2a; 0 (unset) without real roots
    double x2 = 0;      // (−b − √D) ÷ 2a
};

inline constexpr const char* kSolved = "Solved.";
inline constexpr const char* kCantSolve = "Can't solve.";
inline constexpr const char* kNotQuadratic =
    "Can't solve: a is 0, so the equation is not quadratic.";

// With a = 0 there is no quadratic: fails with kNotQuadratic rather than dividing by zero.
numtext::Result<QuadraticRoots> SolveQuadratic(double a, double b, double c);

// The texts of the fields x1 and x2 ("####0.00000") and of the message field.
struct QuadraticTexts {
    std::string x1, x2, message;
};
QuadraticTexts ShowQuadratic(const QuadraticRoots& roots);

}  // namespace calculators
