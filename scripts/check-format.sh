#!/bin/sh
# Checks that every C++ file of the tree is laid out as .clang-format says
# (clang-format 14, which it installs if missing); names each file that is not,
# with the lines to change, and fails. Reformat with
#     git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_packages clang-format-14

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --style=file --dry-run -Werror
echo "Every C++ file is formatted."
