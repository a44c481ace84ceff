#include "regression/pivoted_qr.h"

#include <algorithm>
#include <cmath>

namespace regression {

namespace {

// The length of `values`, scaled so that squares of large or small values neither overflow
// nor vanish.
double Length(std::span<const double> values) {
    double largest = 0;
    for (const double value : values) largest = std::max(largest, std::fabs(value));
    if (largest == 0 || !std::isfinite(largest)) return largest;
    double squares = 0;
    for (const double value : values) squares += (value / largest) * (value / largest);
    return largest * std::sqrt(squares);
}

// Each column of A as one vector, so that the rows below a step are contiguous.
std::vector<std::vector<double>> Columns(std::size_t nline, std::size_t ncol,
                                         std::span<const double> a) {
    std::vector<std::vector<double>> columns(ncol, std::vector<double>(nline));
    for (std::size_t k = 0; k < nline; ++k) {
        for (std::size_t j = 0; j < ncol; ++j) columns[j][k] = a[k * ncol + j];
    }
    return columns;
}

// H = I − τ v vᵀ applied to rows step … of `target`; v[0] belongs to row `step`.
void Reflect(const std::vector<double>& v, double tau, std::size_t step,
             std::vector<double>& target) {
    double dot = 0;
    for (std::size_t i = 0; i < v.size(); ++i) dot += v[i] * target[step + i];
    const double scale = tau * dot;
    for (std::size_t i = 0; i < v.size(); ++i) target[step + i] -= scale * v[i];
}

QrFit Failed(SolveStatus status, std::string message) {
    QrFit fit;
    fit.solution.status = status;
    fit.solution.message = std::move(message);
    return fit;
}

}  // namespace

QrFit SolveByPivotedQr(std::size_t nline, std::size_t ncol, std::span<const double> a,
                       std::span<const double> b) {
    if (nline < ncol) return Failed(SolveStatus::NotSolved, kNotSolvedMessage);
    if (ncol == 0) {
        return Failed(SolveStatus::NotSolved, "NCOL IS LESS THAN 1 SOLUTION WAS NOT OBTAINED");
    }
    if (a.size() / ncol < nline || b.size() < nline) {
        return Failed(SolveStatus::NotSolved,
                      "FEWER VALUES THAN NLINE AND NCOL ANNOUNCE SOLUTION WAS NOT OBTAINED");
    }
    std::vector<std::vector<double>> columns = Columns(nline, ncol, a);
    std::vector<double> qtb(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(nline));
    std::vector<double> givenLength(ncol);
    for (std::size_t j = 0; j < ncol; ++j) givenLength[j] = Length(columns[j]);

    // order[0 … rank) are the determined columns in the order of R; the rest are dependent.
    std::vector<std::size_t> order(ncol);
    for (std::size_t j = 0; j < ncol; ++j) order[j] = j;
    std::vector<std::vector<double>> reflectors;
    std::vector<double> taus;
    std::size_t rank = 0;
    std::size_t undecided = ncol;
    while (rank < undecided) {
        const std::size_t column = order[rank];
        std::vector<double>& c = columns[column];
        const double left = Length(std::span<const double>(c).subspan(rank, nline - rank));
        if (!(left > kRankTolerance * givenLength[column])) {
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(rank),
                        order.begin() + static_cast<std::ptrdiff_t>(rank) + 1,
                        order.begin() + static_cast<std::ptrdiff_t>(undecided));
            --undecided;
            continue;
        }
        // v = x − α e₁ with α of the sign opposite to x₁, so that nothing cancels.
        const double alpha = c[rank] > 0 ? -left : left;
        std::vector<double> v(c.begin() + static_cast<std::ptrdiff_t>(rank), c.end());
        v[0] -= alpha;
        const double tau = 1 / (-alpha * v[0]);
        for (std::size_t other = rank + 1; other < ncol; ++other) {
            Reflect(v, tau, rank, columns[order[other]]);
        }
        Reflect(v, tau, rank, qtb);
        c[rank] = alpha;
        for (std::size_t i = rank + 1; i < nline; ++i) c[i] = 0;
        reflectors.push_back(std::move(v));
        taus.push_back(tau);
        ++rank;
    }

    QrFit fit;
    fit.rank = rank;
    for (std::size_t j = rank; j < ncol; ++j) fit.dependent.push_back(order[j]);
    std::sort(fit.dependent.begin(), fit.dependent.end());
    auto r = [&](std::size_t row, std::size_t col) { return columns[order[col]][row]; };

    // R x = Qᵀb by back substitution over the determined columns.
    std::vector<double> x(ncol, 0.0);
    for (std::size_t i = rank; i-- > 0;) {
        double sum = qtb[i];
        for (std::size_t q = i + 1; q < rank; ++q) sum -= r(i, q) * x[order[q]];
        x[order[i]] = sum / r(i, i);
    }
    LeastSquaresResult& solution = fit.solution;
    solution.x = x;
    solution.e.assign(ncol, 0.0);
    for (std::size_t j = 0; j < ncol; ++j) {
        if (!std::isfinite(x[j])) return Failed(SolveStatus::Singular, OverflowMessage(j + 1));
    }

    // hᵢᵢ is the squared length of row i of Q's first rank columns.
    fit.leverage.assign(nline, 0.0);
    for (std::size_t j = 0; j < rank; ++j) {
        std::vector<double> q(nline, 0.0);
        q[j] = 1;
        for (std::size_t step = j + 1; step-- > 0;) Reflect(reflectors[step], taus[step], step, q);
        for (std::size_t i = 0; i < nline; ++i) fit.leverage[i] += q[i] * q[i];
    }

    if (nline == ncol) {
        solution.status = SolveStatus::SolvedWithoutErrors;
        solution.message = kNoErrorsMessage;
        return fit;
    }
    // The residuals are the part of Qᵀb below the determined rows.
    const double sigma0 = Length(std::span<const double>(qtb).subspan(rank)) /
                          std::sqrt(static_cast<double>(nline - rank));
    // Row i of R⁻¹ from R⁻¹R = I, solved column by column from the right.
    std::vector<double> inverse(rank * rank, 0.0);
    for (std::size_t col = 0; col < rank; ++col) {
        inverse[col * rank + col] = 1 / r(col, col);
        for (std::size_t row = col; row-- > 0;) {
            double sum = 0;
            for (std::size_t q = row + 1; q <= col; ++q) sum += r(row, q) * inverse[q * rank + col];
            inverse[row * rank + col] = -sum / r(row, row);
        }
    }
    for (std::size_t row = 0; row < rank; ++row) {
        const double length = Length(std::span<const double>(inverse).subspan(row * rank, rank));
        solution.e[order[row]] = length * sigma0;
    }
    for (std::size_t j = 0; j < ncol; ++j) {
        if (!std::isfinite(solution.e[j])) {
            return Failed(SolveStatus::Singular, OverflowMessage(j + 1));
        }
    }
    solution.status = SolveStatus::Solved;
    return fit;
}

}  // namespace regression
