#!/usr/bin/env bash
# Makes sure the Debian packages Velmora needs are installed. As root it installs what
# is missing with apt-get; otherwise it names the command to run.
# Usage: scripts/install-deps.sh [build|test|bench]
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev nlohmann-json3-dev
                libxml2-dev)
test_packages=(clang-format googletest libgtest-dev libgmock-dev libbenchmark-dev tmux clang
               libclang-rt-14-dev cups cups-client cups-bsd libxml2-utils librsvg2-bin hyperfine
               man-db groff dpkg-dev file lintian)
# The benchmarks measure Velmora side by side with these programs, and count instructions.
bench_packages=(dialog whiptail less valgrind)

wanted=("${build_packages[@]}")
case ${1:-build} in
  test) wanted+=("${test_packages[@]}") ;;
  bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}") ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Velmora needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
