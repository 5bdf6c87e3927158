#!/bin/sh
# Checks the project's JavaScript: eslint's rules (eslint.config.mjs) and
# prettier's layout (.prettierrc.json), both from npm (package.json, on
# Debian 12's Node 18); names each file and line that breaks them, and
# fails. Lay the files out with
#     node_modules/.bin/prettier --write '**/*.{js,mjs}'
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
command -v npm >/dev/null 2>&1 || install_packages npm
. scripts/need_node.sh
need_node
npm ci --no-audit --no-fund --loglevel=error

node_modules/.bin/eslint --max-warnings 0 .
node_modules/.bin/prettier --check --log-level warn '**/*.{js,mjs}'
echo "Every JavaScript file passes the lint and is formatted."
