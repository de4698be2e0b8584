#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests use, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libmpg123-dev
  libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libsqlite3-dev libsodium-dev libssl-dev libboost-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libfreetype-dev libpng-dev libdeflate-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-cabin libmp3lame-dev
  libcpp-httplib-dev
  xvfb xauth xdotool clang
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
