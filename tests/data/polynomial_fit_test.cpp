#include "tools/polynomial_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace kavlor::data {
namespace {

// Points x_i spread evenly over [low, high].
std::vector<double> spread(double low, double high, int count) {
  std::vector<double> x;
  for (int i = 0; i < count; ++i) x.push_back(low + (high - low) * i / (count - 1));
  return x;
}

TEST(PolynomialFit, RecoversAPolynomialOfItsOwnForm) {
  // ln E ranges of the fits: K region of a heavy element (ln 93 .. ln 1000),
  // L region, the whole 1 keV .. 1 MeV scattering range.
  const struct {
    double low, high;
    std::vector<double> terms;
  } cases[] = {
      {4.53, 6.91, {8.63374, 3.694, -1.21312, 0.0774601}},
      {2.83, 4.53, {17.7963, -2.37691, -0.0455883}},
      {1.42, 2.62, {16.7131, -2.61538}},
      {0.0, 6.91, {-0.119075, -0.937086, -0.200538, 0.0106587}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terms.size());
    const std::vector<double> x = spread(c.low, c.high, 200);
    std::vector<double> y;
    for (double xi : x) y.push_back(evaluate_polynomial(c.terms, xi));
    const std::vector<double> fit = fit_polynomial(x, y, static_cast<int>(c.terms.size()));
    ASSERT_EQ(fit.size(), c.terms.size());
    for (std::size_t k = 0; k < fit.size(); ++k)
      EXPECT_NEAR(fit[k], c.terms[k], 1e-9 * (1 + std::abs(c.terms[k]))) << k;
  }
}

TEST(PolynomialFit, LeavesResidualsOrthogonalToEveryTerm) {
  // Least squares: the residual has no component along 1, x, x^2.
  const std::vector<double> x = spread(0.5, 3.0, 50);
  std::vector<double> y;
  for (std::size_t i = 0; i < x.size(); ++i)
    y.push_back(std::sin(3 * x[i]) + 0.1 * static_cast<double>(i % 3));
  const std::vector<double> fit = fit_polynomial(x, y, 3);
  for (int power = 0; power < 3; ++power) {
    double dot = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
      dot += std::pow(x[i], power) * (y[i] - evaluate_polynomial(fit, x[i]));
    EXPECT_NEAR(dot, 0.0, 1e-10) << power;
  }
}

TEST(PolynomialFit, RefusesTooFewOrMismatchedPoints) {
  const std::vector<double> x = {1, 2, 3};
  const std::vector<double> y = {1, 2, 3};
  EXPECT_THROW(fit_polynomial(x, y, 4), std::invalid_argument);
  EXPECT_THROW(fit_polynomial(x, std::vector<double>{1, 2}, 2), std::invalid_argument);
  EXPECT_THROW(fit_polynomial(std::vector<double>{2, 2, 2}, y, 2), std::invalid_argument);  // one distinct x
}

TEST(PolynomialFit, EvaluatesByHornersRule) {
  const std::vector<double> terms = {1, -2, 3};  // 1 - 2x + 3x^2
  EXPECT_EQ(evaluate_polynomial(terms, 2.0), 9.0);
  EXPECT_EQ(evaluate_polynomial({}, 2.0), 0.0);
}

}  // namespace
}  // namespace kavlor::data
