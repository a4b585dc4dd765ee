#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent; silent when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libepoxy-dev libegl-dev libgl-dev libgles-dev mesa-utils libgl1-mesa-dri libegl-mesa0
  libbullet-dev
  nlohmann-json3-dev libpugixml-dev
  libssl-dev libsqlite3-dev zlib1g-dev libcurl4-openssl-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libstb-dev libpng-dev libjpeg62-turbo-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  sox xvfb xauth xdotool x11-apps imagemagick
  clang libclang-rt-14-dev python3-matplotlib
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
