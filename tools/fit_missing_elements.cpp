// Fits, for the elements that McMaster's 1969 compilation lacks (the rows of
// data/fitted_elements.txt) and for the regions where its table only repeats
// another region's fit (below M5 for Z 61..69), the same polynomial forms
// that compilation uses to xraylib's cross-sections in barns/atom: ln(sigma)
// against ln(E / keV).
//
//   fit_missing_elements <data directory>
//
// Writes <data>/xraylib_fits.txt (the coefficients, read by make_param) and
// <data>/xraylib_fit_residuals.txt (how well each fit follows xraylib).
//
// Each photoelectric fit covers its own region, bounded by Elam's edges
// (those the program uses for the missing elements, and its M and N edges
// for every element):
//   K  K edge .. 1000 keV     4 terms
//   L  L1 .. K                3 terms (below L1 the program divides by the L1 and L2 jump ratios)
//   M  M1 .. L3               2 terms (below M1, by the M1..M4 ratios; see choose_jump_ratios)
//   N  max(1 keV, N1) .. M5   2 terms
// and the coherent and incoherent fits cover 1 keV to xraylib's last point
// (about 800 keV; its photoelectric table reaches 999.9 keV), 4 terms each.
// A fit that replaces a repeated one covers the same region.

#include <xraylib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/cross_section_tables.hpp"
#include "core/fixed_text.hpp"
#include "tools/data_set.hpp"
#include "tools/polynomial_fit.hpp"
#include "tools/text_table.hpp"
#include "tools/xraylib_values.hpp"

namespace {

using kavlor::data::CrossSection;
using kavlor::data::edge_margin;
using kavlor::data::xraylib_barns;
using kavlor::data::xraylib_edge;

constexpr int points_per_fit = 200;
constexpr double lowest_energy_kev = 1.0;
constexpr double highest_energy_kev = 1000.0;

// xraylib's tables end below 1000 keV (the scattering tables near 800 keV):
// the highest energy, to 1e-6 keV, at which `function` still answers.
double last_energy(CrossSection function, int z) {
  double bad = highest_energy_kev;
  if (!std::isnan(xraylib_barns(function, z, bad))) return bad;
  double good = bad - 1;
  while (std::isnan(xraylib_barns(function, z, good))) {
    bad = good;
    good -= 1;
    if (good < lowest_energy_kev)
      throw std::runtime_error("xraylib answers no energy for element " + std::to_string(z));
  }
  while (bad - good > 1e-6) {
    const double middle = 0.5 * (good + bad);
    (std::isnan(xraylib_barns(function, z, middle)) ? bad : good) = middle;
  }
  return good;
}

struct FitResult {
  std::string code;
  std::vector<double> terms;
  double low_kev = 0;
  double high_kev = 0;
  double rms_log_residual = 0;
  double max_relative_deviation = 0;
};

FitResult fit_region(CrossSection function, int z, std::string code, int terms, double low_kev,
                     double high_kev) {
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i < points_per_fit; ++i) {
    const double energy =
        low_kev * std::pow(high_kev / low_kev, static_cast<double>(i) / (points_per_fit - 1));
    const double sigma = xraylib_barns(function, z, energy);
    if (!(sigma > 0)) {
      std::ostringstream message;
      message << "xraylib gives no cross-section for element " << z << " at " << energy << " keV";
      throw std::runtime_error(message.str());
    }
    x.push_back(std::log(energy));
    y.push_back(std::log(sigma));
  }
  FitResult result{std::move(code), kavlor::data::fit_polynomial(x, y, terms), low_kev, high_kev, 0, 0};
  double sum = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double residual = y[i] - kavlor::data::evaluate_polynomial(result.terms, x[i]);
    sum += residual * residual;
    result.max_relative_deviation = std::max(result.max_relative_deviation, std::abs(std::expm1(-residual)));
  }
  result.rms_log_residual = std::sqrt(sum / static_cast<double>(x.size()));
  return result;
}

// Elam's edges of one element (keV) and the bounds of its fit regions.
struct Regions {
  int z = 0;
  const std::array<double, kavlor::data::edge_count>& e;

  double above(int slot, int shell) const { return kavlor::data::lowest_point_above(e[slot], z, shell); }
  double below(int slot, int shell) const { return kavlor::data::highest_point_below(e[slot], z, shell); }

  FitResult fit(int index) const {
    using namespace kavlor;
    const auto need = [&](int slot) {
      if (e[slot] <= 0)
        throw data::TableError("elam_edges.txt: element " + std::to_string(z) +
                               " lacks an edge the fits need");
    };
    switch (index) {
      case fit_k:
        need(edge_k);
        return fit_region(CSb_Photo, z, "K", 4, above(edge_k, K_SHELL), last_energy(CSb_Photo, z));
      case fit_l:
        need(edge_k), need(edge_l1);
        return fit_region(CSb_Photo, z, "L", 3, above(edge_l1, L1_SHELL), below(edge_k, K_SHELL));
      case fit_m:
        need(edge_l3), need(edge_m1);
        return fit_region(CSb_Photo, z, "M", 2, above(edge_m1, M1_SHELL), below(edge_l3, L3_SHELL));
      case fit_n: {
        need(edge_m5);
        const double low =
            e[edge_n1] * (1 + edge_margin) > lowest_energy_kev ? above(edge_n1, N1_SHELL) : lowest_energy_kev;
        return fit_region(CSb_Photo, z, "N", 2, low, below(edge_m5, M5_SHELL));
      }
      case fit_coherent:
        return fit_region(CSb_Rayl, z, "SC", 4, lowest_energy_kev, last_energy(CSb_Rayl, z));
      default:
        return fit_region(CSb_Compt, z, "SI", 4, lowest_energy_kev, last_energy(CSb_Compt, z));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fit_missing_elements <data directory>\n";
    return 2;
  }
  const std::filesystem::path data_dir = argv[1];
  try {
    const auto symbols = kavlor::data::read_element_symbols(data_dir);
    const auto edges = kavlor::data::read_elam_edges(data_dir);
    // Which fits each element needs: all six of a missing element, the
    // repeated ones of McMaster's.
    std::vector<std::array<bool, kavlor::fit_count>> wanted(kavlor::data::element_count);
    for (const auto& element : kavlor::data::read_fitted_elements(data_dir))
      wanted[element.atomic_number - 1].fill(true);
    for (const auto& repeated : kavlor::data::find_repeated_mcmaster_fits(data_dir))
      wanted[repeated.atomic_number - 1][repeated.fit] = true;

    // Both tables are written only once every fit has succeeded.
    std::ostringstream fits;
    std::ostringstream residuals;
    fits << "# Fits of ln(cross-section in barns/atom) as a polynomial in ln(energy in keV) to xraylib "
         << XRAYLIB_MAJOR << '.' << XRAYLIB_MINOR << '.' << XRAYLIB_MICRO << "\n"
         << "# (CSb_Photo, CSb_Rayl, CSb_Compt), made by tools/fit_missing_elements; same forms as\n"
         << "# mcmaster_fits.txt: every fit of the elements McMaster lacks, and the fits McMaster's\n"
         << "# table repeats from another region. Columns: Z, symbol, fit, a0, a1, a2, a3.\n";
    residuals << "# Residuals of the fits in xraylib_fits.txt at their " << points_per_fit
              << " points, log-spaced over each region.\n"
              << "# Columns: Z, symbol, fit, lowest and highest energy in keV, rms of ln(xraylib / fit),\n"
              << "# largest |fit / xraylib - 1|.\n";

    for (int z = 1; z <= kavlor::data::element_count; ++z) {
      const std::string symbol(kavlor::trim_trailing(symbols[z - 1]));
      const Regions regions{z, edges[z - 1].energies_kev};
      for (int index = 0; index < kavlor::fit_count; ++index) {
        if (!wanted[z - 1][index]) continue;
        const FitResult r = regions.fit(index);
        fits << z << ' ' << symbol << ' ' << r.code;
        for (int k = 0; k < 4; ++k)
          fits << ' '
               << (k < static_cast<int>(r.terms.size()) ? kavlor::data::shortest_text(r.terms[k]) : "0");
        fits << '\n';
        char line[160];
        std::snprintf(line, sizeof line, "%d %s %s %.4f %.4f %.5f %.5f\n", z, symbol.c_str(), r.code.c_str(),
                      r.low_kev, r.high_kev, r.rms_log_residual, r.max_relative_deviation);
        residuals << line;
      }
    }
    for (const auto& [name, text] : {std::pair{"xraylib_fits.txt", fits.str()},
                                     std::pair{"xraylib_fit_residuals.txt", residuals.str()}}) {
      std::ofstream out(data_dir / name, std::ios::binary | std::ios::trunc);
      out << text;
      out.close();
      if (!out) throw std::runtime_error((data_dir / name).string() + ": cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << "fit_missing_elements: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
