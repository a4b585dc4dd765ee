#!/usr/bin/env bash
# Installs the Debian 12 (bookworm) packages the project needs: what building and playing takes, and with
# --tests also the tools of the test run, the benchmarks and the developer scripts. Idempotent; silent
# when all are present. Waits for another install to finish rather than failing on its lock.
#   bash tools/setup.sh [--tests]
set -euo pipefail

PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev
  nlohmann-json3-dev libpugixml-dev
  libssl-dev libsqlite3-dev libcurl4-openssl-dev
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libfribidi-dev libstb-dev libpng-dev libjpeg62-turbo-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)
# Tests, sanitizer and fuzz builds, window tests under Xvfb, sound checks, benchmarks, the install
# check and the balance lab (python3-munkres stands in for SciPy, which matplotlib would pull in).
TESTS=(
  git libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps x11-utils jwm imagemagick mesa-utils sox sqlite3
  appstream desktop-file-utils
  python3-munkres python3-matplotlib
)

case "${1:-}" in
  "") PACKAGES=("${PLAY[@]}") ;;
  --tests) PACKAGES=("${PLAY[@]}" "${TESTS[@]}") ;;
  *) echo "usage: bash tools/setup.sh [--tests]" >&2; exit 2 ;;
esac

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
APT=($SUDO apt-get -o DPkg::Lock::Timeout=600)
"${APT[@]}" update -qq
"${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
