#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kavlor
# need, only those missing, and generates the locale the tests use; via sudo
# when not root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxrl-dev
  xvfb xdotool ghostscript
  libxray-absorption-perl libxray-scattering-perl
  clang libclang-rt-14-dev
  clang-format
  # Fonts: DejaVu Sans for the dialogs in the GUI tests; Nimbus Mono PS for
  # the plots' fixed-pitch texts, the face Ghostscript draws the EPS
  # file's Courier with.
  fonts-dejavu-core fonts-urw-base35
  # A locale with a decimal comma, for the test that numbers ignore it.
  locales
)
decimal_comma_locale=de_DE.UTF-8

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# locale -a spells the locale de_DE.utf8.
if ! locale -a | grep -qix "${decimal_comma_locale%.UTF-8}.utf8"; then
  echo "Generating the locale $decimal_comma_locale"
  if ! grep -qx "$decimal_comma_locale UTF-8" /etc/locale.gen; then
    echo "$decimal_comma_locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
fi
