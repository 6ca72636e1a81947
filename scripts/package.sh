#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Κέμρα into build-pkg/ (or $KEMRA_BUILD_DIR) and prints its path.
# Install it with: apt-get install ./build-pkg/kemra_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export KEMRA_BUILD_DIR=${KEMRA_BUILD_DIR:-$root/build-pkg} KEMRA_BUILD_TYPE=Release
# Configured for /usr, where the package installs it: the sound module then goes to the
# multiarch library folder like any Debian program's private module (not straight under
# /usr/lib, which would make the package call ldconfig for a library nothing else links).
bash "$root/scripts/build.sh" -DCMAKE_INSTALL_PREFIX=/usr -DKEMRA_BUILD_TESTS=OFF \
    -DKEMRA_BUILD_BENCHMARKS=OFF -DKEMRA_BUILD_TOOLS=OFF >/dev/null
cd "$KEMRA_BUILD_DIR"
rm -f kemra_*.deb
cpack -G DEB >/dev/null
ls "$KEMRA_BUILD_DIR"/kemra_*.deb
