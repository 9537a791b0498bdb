#!/usr/bin/perl
# Exports the public X-ray tables that Debian ships as Perl Storable files
# into the plain-text tables of data/, from which make_param builds param/.
#
#   perl tools/export_tables.pl <data directory>
#
# Sources (Debian packages):
#   libxray-absorption-perl  Xray/Absorption/mcmaster.db  McMaster et al. 1969 (UCRL-50174)
#                            Xray/Absorption/elam.db      Elam, Ravel and Sieber 2002
#   libxray-scattering-perl  Xray/Scattering/cromann.db   Cromer and Mann (Int. Tables C)
#
# Values are written exactly as the source files hold them (edge and line
# energies in eV, as there); the unit conversions happen in make_param.
# Elements 1 to 92 only, in atomic-number order, so reruns give identical files.
use strict;
use warnings;
use Storable qw(retrieve);
use File::Spec;

my $out_dir = shift @ARGV or die "usage: export_tables.pl <data directory>\n";
-d $out_dir or die "export_tables.pl: no directory $out_dir\n";

my $absorption = '/usr/share/perl5/Xray/Absorption';
my $scattering = '/usr/share/perl5/Xray/Scattering';
my $mcmaster = retrieve("$absorption/mcmaster.db") or die "cannot read $absorption/mcmaster.db\n";
my $elam     = retrieve("$absorption/elam.db")     or die "cannot read $absorption/elam.db\n";
my $cromann  = retrieve("$scattering/cromann.db")  or die "cannot read $scattering/cromann.db\n";

my $max_z = 92;

# Symbols by atomic number, from the Elam table (it lists every element to 98).
my %symbol_of;
for my $key (keys %$elam) {
  my $entry = $elam->{$key};
  next unless ref $entry eq 'HASH' && exists $entry->{number};
  $symbol_of{$entry->{number}} = $key;
}
for my $z (1 .. $max_z) {
  exists $symbol_of{$z} or die "elam.db has no element $z\n";
}

sub symbol_text { my $s = shift; return ucfirst($s); }

sub open_table {
  my ($name, @header) = @_;
  my $path = File::Spec->catfile($out_dir, $name);
  open(my $fh, '>', $path) or die "cannot write $path: $!\n";
  print $fh "# $_\n" for @header;
  return $fh;
}

# Nonzero when any of the values is not zero (the Storable files mark a
# missing fit with zero coefficients).
sub any_nonzero { for (@_) { return 1 if $_ != 0 } return 0; }

# --- McMaster: elements and edges -----------------------------------------
{
  my $fh = open_table('mcmaster_elements.txt',
    'McMaster, Kerr Del Grande, Mallett and Hubbell, "Compilation of X-ray cross sections",',
    'UCRL-50174 Sect. II Rev. 1 (1969); exported from Debian libxray-absorption-perl mcmaster.db',
    "(database version $mcmaster->{version}).",
    'Columns: Z, symbol, atomic weight, density g/cm^3, conversion factor (barns/atom per cm^2/g),',
    'K, L1, L2, L3 and M edge energies in eV (0 = not given), L3 jump ratio (0 = not given).',
    'Elements the compilation lacks are absent.');
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $m = $mcmaster->{$s} or next;
    next unless $m->{number} == $z && $m->{conversion} != 0;
    print $fh join(' ', $z, symbol_text($s),
      map { $m->{$_} } qw(atomic_weight density conversion energy_k energy_l1 energy_l2
                          energy_l3 energy_m ljump_3)), "\n";
  }
  close $fh;
}

# --- McMaster: fit coefficients -------------------------------------------
{
  my $fh = open_table('mcmaster_fits.txt',
    'McMaster et al. (1969) fit coefficients a0..a3 of ln(cross-section in barns/atom)',
    'as a polynomial in ln(energy in keV); exported from Debian libxray-absorption-perl',
    'mcmaster.db. Fits: K above the K edge, L from L1 to K, M from M1 to L3, N below M',
    '(photoelectric), SC coherent, SI incoherent scattering. Missing fits are all zero.',
    'Columns: Z, symbol, fit, a0, a1, a2, a3.');
  my @fits = (['K', 'a_k'], ['L', 'a_l'], ['M', 'a_m'], ['N', 'a_n'],
              ['SC', 'coherent'], ['SI', 'incoherent']);
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $m = $mcmaster->{$s} or next;
    next unless $m->{number} == $z && $m->{conversion} != 0;
    for my $fit (@fits) {
      my ($code, $key) = @$fit;
      my @a = @{$m->{$key}};
      @a == 4 or die "mcmaster.db: $s $key has " . scalar(@a) . " coefficients\n";
      print $fh join(' ', $z, symbol_text($s), $code, @a), "\n";
    }
  }
  close $fh;
}

# --- Elam: elements, edges, lines ------------------------------------------
my @edge_names = qw(k l1 l2 l3 m1 m2 m3 m4 m5 n1 n2 n3);
{
  my $fh = open_table('elam_elements.txt',
    'Elam, Ravel and Sieber, Radiat. Phys. Chem. 63 (2002) 121; exported from Debian',
    "libxray-absorption-perl elam.db (version $elam->{version}).",
    'Columns: Z, symbol, atomic weight, density g/cm^3 (0 = not given).');
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $e = $elam->{$s};
    print $fh join(' ', $z, symbol_text($s), $e->{atomic_weight}, $e->{density} // 0), "\n";
  }
  close $fh;
}
{
  my $fh = open_table('elam_edges.txt',
    'Elam, Ravel and Sieber (2002) absorption edges; exported from Debian',
    'libxray-absorption-perl elam.db. Only the edges K, L1..L3, M1..M5, N1..N3.',
    'Columns: Z, symbol, edge, energy in eV, jump ratio. An edge the table lacks is absent.');
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $e = $elam->{$s};
    for my $edge (@edge_names) {
      next unless defined $e->{"energy_$edge"};
      defined $e->{"jump_$edge"} or die "elam.db: $s edge $edge has no jump ratio\n";
      print $fh join(' ', $z, symbol_text($s), uc($edge), $e->{"energy_$edge"}, $e->{"jump_$edge"}), "\n";
    }
  }
  close $fh;
}
{
  my $fh = open_table('elam_lines.txt',
    'Elam, Ravel and Sieber (2002) emission lines (Siegbahn names); exported from Debian',
    'libxray-absorption-perl elam.db. Columns: Z, symbol, line, energy in eV, relative intensity.');
  my %is_edge = map { ($_ => 1) } qw(k l1 l2 l3 m1 m2 m3 m4 m5 n1 n2 n3 n4 n5 n6 n7
                                     o1 o2 o3 o4 o5 o6 o7 p1 p2 p3);
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $e = $elam->{$s};
    my @lines = sort grep { !$is_edge{$_} && exists $e->{"intensity_$_"} }
                     map { /^energy_(.+)$/ ? $1 : () } keys %$e;
    for my $line (@lines) {
      length($line) <= 4 or die "elam.db: line name $line is longer than 4 characters\n";
      print $fh join(' ', $z, symbol_text($s), uc($line), $e->{"energy_$line"},
                     $e->{"intensity_$line"}), "\n";
    }
  }
  close $fh;
}

# --- Cromer-Mann ---------------------------------------------------------------
{
  my $fh = open_table('cromer_mann.txt',
    'Cromer and Mann coefficients of the atomic scattering factor (neutral atoms), as in',
    'International Tables for Crystallography vol. C (1992) p. 500; exported from Debian',
    'libxray-scattering-perl cromann.db. Columns: Z, symbol, a1, b1, a2, b2, a3, b3, a4, b4, c.');
  for my $z (1 .. $max_z) {
    my $s = $symbol_of{$z};
    my $c = $cromann->{$s} or die "cromann.db has no element $s\n";
    @$c == 9 or die "cromann.db: $s has " . scalar(@$c) . " values\n";
    print $fh join(' ', $z, symbol_text($s), @$c), "\n";
  }
  close $fh;
}
