// Chooses the jump ratios that McMaster's compilation does not give (M1..M4
// below its single M fit, N1..N3 below the fit under M5) so that the program
// follows xraylib's photoelectric cross-section across each sub-shell
// interval, where that is closer than Elam's ratio.
//
//   choose_jump_ratios <data directory>
//
// Reads the data set with Elam's ratios and writes
// <data>/xraylib_jump_ratios.txt, read by make_param.
//
// Below the edge d_k of a region (M: M1..M4 above M5; N: N1..N3 below M5)
// the program divides the region's fit V by the ratios of every edge of the
// region above the energy. On the interval between d_k and the next lower
// edge (or the region's lower end) the divisor is therefore the product
// D_k of the ratios down to d_k; the least-squares D_k in ln is the mean of
// ln(V / sigma_xraylib) over 200 log-spaced points of the interval, and the
// ratio of d_k is D_k / D_(k-1), the edges above keeping the ratio chosen
// for them. Intervals entirely below 1 keV, where the data set is not meant
// to be used, keep Elam's ratio, as does every interval on which the chosen
// ratio would not be closer or would not be a step up (above 1).

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cross_section_tables.hpp"
#include "core/fixed_text.hpp"
#include "tools/data_set.hpp"
#include "tools/polynomial_fit.hpp"
#include "tools/text_table.hpp"
#include "tools/xraylib_values.hpp"

namespace {

using kavlor::data::ElementData;

constexpr int points_per_interval = 200;
constexpr double lowest_energy_kev = 1.0;

double photo_barns(int z, double energy_kev) {
  const double value = kavlor::data::xraylib_barns(CSb_Photo, z, energy_kev);
  if (!(value > 0)) {
    throw std::runtime_error("xraylib gives no photoelectric cross-section for element " + std::to_string(z) +
                             " at " + std::to_string(energy_kev) + " keV");
  }
  return value;
}

// One photoelectric region with jump divisions: its fit and its edge slots
// from the highest down, then the slot of its lower end (-1: none).
struct Region {
  int fit;
  std::vector<int> edges;
  int lower_end;
};

const Region regions[] = {
    {kavlor::fit_m, {kavlor::edge_m1, kavlor::edge_m2, kavlor::edge_m3, kavlor::edge_m4}, kavlor::edge_m5},
    {kavlor::fit_n, {kavlor::edge_n1, kavlor::edge_n2, kavlor::edge_n3}, -1},
};

struct Choice {
  int edge;
  double ratio;
  double elam_ratio;
  double low_kev;
  double high_kev;
  double elam_rms;
  double chosen_rms;
};

// ln(V / sigma) at the interval's points; empty when the interval has no
// room above 1 keV.
std::vector<double> log_excess(const ElementData& element, const Region& region, double low, double high) {
  std::vector<double> excess;
  if (!(high > low)) return excess;
  const auto& fit = element.fits[region.fit];
  const std::vector<double> terms(fit.begin(), fit.begin() + kavlor::fit_term_counts[region.fit]);
  for (int i = 0; i < points_per_interval; ++i) {
    const double energy = low * std::pow(high / low, static_cast<double>(i) / (points_per_interval - 1));
    excess.push_back(kavlor::data::evaluate_polynomial(terms, std::log(energy)) -
                     std::log(photo_barns(element.atomic_number, energy)));
  }
  return excess;
}

double rms_after_division(const std::vector<double>& excess, double log_divisor) {
  double sum = 0;
  for (double x : excess) sum += (x - log_divisor) * (x - log_divisor);
  return std::sqrt(sum / static_cast<double>(excess.size()));
}

std::vector<Choice> choose(const ElementData& element) {
  const int z = element.atomic_number;
  const auto& e = element.edge_energies_kev;
  std::vector<Choice> choices;
  for (const Region& region : regions) {
    double log_above = 0;  // ln of the product of the ratios of the edges above
    for (std::size_t k = 0; k < region.edges.size(); ++k) {
      const int slot = region.edges[k];
      const double elam_ratio = element.jump_ratios[slot];
      const int lower_slot = k + 1 < region.edges.size() ? region.edges[k + 1] : region.lower_end;
      const double lower_edge = lower_slot < 0 ? 0 : e[lower_slot];
      double low = lowest_energy_kev;
      if (lower_edge > 0) low = std::max(low, kavlor::data::lowest_point_above(lower_edge, z, lower_slot));
      const double high = kavlor::data::highest_point_below(e[slot], z, slot);
      const std::vector<double> excess =
          e[slot] > 0 ? log_excess(element, region, low, high) : std::vector<double>{};
      if (excess.empty()) {
        log_above += e[slot] > 0 ? std::log(elam_ratio) : 0;
        continue;
      }
      double mean = 0;
      for (double x : excess) mean += x;
      mean /= static_cast<double>(excess.size());
      const double ratio = std::exp(mean - log_above);
      const double elam_rms = rms_after_division(excess, log_above + std::log(elam_ratio));
      const double chosen_rms = rms_after_division(excess, mean);
      if (ratio > 1 && chosen_rms < elam_rms) {
        choices.push_back({slot, ratio, elam_ratio, low, high, elam_rms, chosen_rms});
        log_above = mean;
      } else {
        log_above += std::log(elam_ratio);
      }
    }
  }
  return choices;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: choose_jump_ratios <data directory>\n";
    return 2;
  }
  const std::filesystem::path data_dir = argv[1];
  try {
    const kavlor::data::DataSet set = kavlor::data::read_data_set_with_elam_jump_ratios(data_dir);
    std::ostringstream table;
    table << "# Jump ratios chosen so that the program follows xraylib " << XRAYLIB_MAJOR << '.'
          << XRAYLIB_MINOR << '.' << XRAYLIB_MICRO << " (CSb_Photo) across each\n"
          << "# sub-shell interval, made by tools/choose_jump_ratios; every other ratio is that of\n"
          << "# data/README.md. Columns: Z, symbol, edge, chosen ratio, Elam's ratio, the interval's\n"
          << "# lowest and highest energy in keV, rms of ln(program / xraylib) there with Elam's ratio\n"
          << "# and with the chosen one.\n";
    for (const ElementData& element : set.elements) {
      const std::string_view symbol = kavlor::trim_trailing(element.symbol);
      for (const Choice& c : choose(element)) {
        const std::string_view code = kavlor::trim_trailing(kavlor::edge_codes[c.edge]);
        char rest[128];
        std::snprintf(rest, sizeof rest, " %.4f %.4f %.5f %.5f\n", c.low_kev, c.high_kev, c.elam_rms,
                      c.chosen_rms);
        table << element.atomic_number << ' ' << symbol << ' ' << code << ' '
              << kavlor::data::shortest_text(c.ratio) << ' ' << kavlor::data::shortest_text(c.elam_ratio)
              << rest;
      }
    }
    const std::filesystem::path path = data_dir / "xraylib_jump_ratios.txt";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << table.str();
    out.close();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
  } catch (const std::exception& error) {
    std::cerr << "choose_jump_ratios: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
