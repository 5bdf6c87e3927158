#!/bin/sh
# The program in a browser tab.
#   sh scripts/web.sh          installs what the build needs (Debian's emscripten),
#                              builds the page into build-web/site/
#   sh scripts/web.sh serve    builds it and serves that folder on http://127.0.0.1:8000/
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_packages build-essential cmake ninja-build gettext zlib1g-dev console-setup-linux emscripten
command -v npm >/dev/null 2>&1 || install_packages npm
. scripts/need_node.sh
need_node
# esbuild (package.json) bundles the page's modules and shortens the local
# names of the program's JavaScript.
npm ci --no-audit --no-fund --loglevel=error

# emcc runs JavaScript tools that load modules Debian installs apart from it.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The generators of the glyph tables run on this machine: built natively first.
cmake -S . -B build-web/native -G Ninja -DCMAKE_BUILD_TYPE=Release -DELEMARIUM_TOOLS_ONLY=ON >/dev/null
cmake --build build-web/native
# The program's code is compiled for speed (-O2) where its first screen spends
# its time, the rest for size (the top-level CMakeLists.txt); its link keeps to size
# (host/web/CMakeLists.txt).
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DELEMARIUM_NATIVE_TOOLS="$PWD/build-web/native/tools" >/dev/null
cmake --build build-web --target elemarium-site

if [ "${1:-}" = serve ]; then
    exec node host/web/serve.mjs build-web/site 8000
fi
