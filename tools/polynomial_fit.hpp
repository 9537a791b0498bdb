#pragma once
// Least-squares polynomial fits, y ~ a0 + a1 x + ... + a(n-1) x^(n-1), solved
// by Householder QR of the Vandermonde matrix (no normal equations, whose
// squared condition number would cost digits on x = ln E over 4.6..6.9).

#include <span>
#include <vector>

namespace kavlor::data {

// The `terms` coefficients a0, a1, ... Throws std::invalid_argument when x
// and y differ in length or there are fewer points than terms.
std::vector<double> fit_polynomial(std::span<const double> x, std::span<const double> y, int terms);

// a0 + a1 x + ..., by Horner's rule.
double evaluate_polynomial(std::span<const double> coefficients, double x);

}  // namespace kavlor::data
