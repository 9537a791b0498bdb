#include "tools/polynomial_fit.hpp"

#include <cmath>
#include <stdexcept>

namespace kavlor::data {

std::vector<double> fit_polynomial(std::span<const double> x, std::span<const double> y, int terms) {
  if (x.size() != y.size()) throw std::invalid_argument("fit_polynomial: x and y differ in length");
  if (terms < 1 || x.size() < static_cast<std::size_t>(terms)) {
    throw std::invalid_argument("fit_polynomial: fewer points than terms");
  }
  const std::size_t rows = x.size();
  const auto cols = static_cast<std::size_t>(terms);
  // Column-major Vandermonde matrix and the right-hand side, reduced in place.
  std::vector<double> a(rows * cols);
  for (std::size_t i = 0; i < rows; ++i) {
    double power = 1;
    for (std::size_t j = 0; j < cols; ++j) {
      a[j * rows + i] = power;
      power *= x[i];
    }
  }
  std::vector<double> b(y.begin(), y.end());
  // A column that the earlier ones already span leaves (nearly) nothing
  // below the diagonal; compare with its own size to tell.
  std::vector<double> column_norms(cols);
  for (std::size_t j = 0; j < cols; ++j) {
    for (std::size_t i = 0; i < rows; ++i) column_norms[j] = std::hypot(column_norms[j], a[j * rows + i]);
  }

  for (std::size_t k = 0; k < cols; ++k) {
    double norm = 0;
    for (std::size_t i = k; i < rows; ++i) norm = std::hypot(norm, a[k * rows + i]);
    if (norm <= 1e-12 * column_norms[k]) {
      throw std::invalid_argument("fit_polynomial: the points do not determine the terms");
    }
    const double alpha = a[k * rows + k] > 0 ? -norm : norm;
    // v = column k below the diagonal minus alpha e_k; H = I - 2 v v^T / v^T v.
    std::vector<double> v(rows - k);
    for (std::size_t i = k; i < rows; ++i) v[i - k] = a[k * rows + i];
    v[0] -= alpha;
    double vv = 0;
    for (double e : v) vv += e * e;
    const auto reflect = [&](double* column) {
      double dot = 0;
      for (std::size_t i = k; i < rows; ++i) dot += v[i - k] * column[i];
      const double scale = 2 * dot / vv;
      for (std::size_t i = k; i < rows; ++i) column[i] -= scale * v[i - k];
    };
    for (std::size_t j = k; j < cols; ++j) reflect(&a[j * rows]);
    reflect(b.data());
  }
  // Back substitution with the upper triangle R.
  std::vector<double> coefficients(cols);
  for (std::size_t k = cols; k-- > 0;) {
    double sum = b[k];
    for (std::size_t j = k + 1; j < cols; ++j) sum -= a[j * rows + k] * coefficients[j];
    coefficients[k] = sum / a[k * rows + k];
  }
  return coefficients;
}

double evaluate_polynomial(std::span<const double> coefficients, double x) {
  double value = 0;
  for (std::size_t k = coefficients.size(); k-- > 0;) value = value * x + coefficients[k];
  return value;
}

}  // namespace kavlor::data
