#pragma once
// The singular values of a matrix, by one-sided Jacobi rotations (Hestenes): pairs of columns
// are turned until every two are orthogonal, and the singular values are the lengths of the
// columns. Working on the matrix itself, not on AᵀA, keeps small singular values accurate
// relative to their size, so that the ratio of the largest to the smallest, the condition
// number, is right even for nearly dependent columns.

#include <cstddef>
#include <span>
#include <vector>

namespace regression {

// The `columns` singular values, largest first, of the `rows` × `columns` matrix held row by
// row in `a` (row k, column j at a[k * columns + j]); rows ≥ columns ≥ 1. A matrix with a
// value that is not finite, or too few values, gives an empty list.
std::vector<double> SingularValues(std::size_t rows, std::size_t columns,
                                   std::span<const double> a);

}  // namespace regression
