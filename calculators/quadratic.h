#pragma once
// Real roots of a x² + b x + c = 0, in double precision.

#include <string>

namespace calculators {

struct QuadraticRoots {
    bool solved = false;
    double x1 = 0;  // (√D − b) ÷ 2a; 0 (unset) when not solved
    double x2 = 0;  // (−b − √D) ÷ 2a
    // "Solved.", "Can't solve." when D < 0, or the reason when a is 0.
    std::string message;
};

// With a = 0 there is no quadratic: the roots stay unset and the message says so, rather
// than dividing by zero.
QuadraticRoots SolveQuadratic(double a, double b, double c);

inline constexpr const char* kSolved = "Solved.";
inline constexpr const char* kCantSolve = "Can't solve.";
inline constexpr const char* kNotQuadratic = "Can't solve: a is 0, so the equation is not quadratic.";

}  // namespace calculators
