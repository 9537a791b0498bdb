#pragma once
// Mass attenuation coefficients from the fits of CrossSectionTables.
//
// The operations take the photon wavelength in angstrom and turn it back
// into E = 12.3981 / lambda (single precision). Each fit gives
// V = exp(P(ln E)) in double precision; V divided by the element's
// conversion factor, rounded to single precision, is the element's
// coefficient in cm^2/g. A substance's coefficient is the single-precision
// sum of weight fraction x element coefficient over its entries.
// No input is clamped: an atomic number must lie in 1..92.

#include "core/cross_section_tables.hpp"
#include "core/result_table_shape.hpp"
#include "core/substance.hpp"

namespace kavlor {

inline constexpr float hc_kev_angstrom = 12.3981f;  //!< wavelength (angstrom) x energy (keV)

// 12.3981 / x for x > 0, else 0: keV to angstrom and angstrom to keV alike.
float wavelength_from_energy(float x);

// cm^2/g of element `atomic_number` at `wavelength_angstrom`.
float element_photo_coefficient(const CrossSectionTables& tables, int atomic_number,
                                float wavelength_angstrom);
float element_coherent_coefficient(const CrossSectionTables& tables, int atomic_number,
                                   float wavelength_angstrom);
float element_incoherent_coefficient(const CrossSectionTables& tables, int atomic_number,
                                     float wavelength_angstrom);
// (photo + coherent) + incoherent, in single precision.
float element_total_coefficient(const CrossSectionTables& tables, int atomic_number,
                                float wavelength_angstrom);
// The four above in one row (columns as CoefficientColumn), each fit evaluated once.
CoefficientRow element_coefficients(const CrossSectionTables& tables, int atomic_number,
                                    float wavelength_angstrom);

// cm^2/g of the substance; 0 when it has no element entries.
float photo_coefficient(const Substance& substance, const CrossSectionTables& tables,
                        float wavelength_angstrom);
float coherent_coefficient(const Substance& substance, const CrossSectionTables& tables,
                           float wavelength_angstrom);
float incoherent_coefficient(const Substance& substance, const CrossSectionTables& tables,
                             float wavelength_angstrom);
// Sums element_total_coefficient itself, so for a mixture it may differ in
// the last place from the sum of the other three.
float total_coefficient(const Substance& substance, const CrossSectionTables& tables,
                        float wavelength_angstrom);

// The four coefficients above in one row (columns as CoefficientColumn), bit
// for bit what the four operations give, with each element's three fits
// evaluated once instead of twice: the table of a computation comes from here.
CoefficientRow substance_coefficients(const Substance& substance, const CrossSectionTables& tables,
                                      float wavelength_angstrom);

}  // namespace kavlor
