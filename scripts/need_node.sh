#!/bin/sh
# need_node: stops with a plain sentence unless node is there and at least
# the version the page's tools need (package.json's "engines": Debian 12's
# nodejs 18 is enough). Sourced by web.sh, check-js.sh and tests/web/run.sh.

need_node() {
    needed=$(sed -n 's/^ *"node": *">=\([0-9.]*\)".*/\1/p' package.json)
    if ! command -v node >/dev/null 2>&1; then
        echo "FAIL: the page's tools need Node.js $needed or later (Debian 12's nodejs package); there is no node." >&2
        exit 1
    fi
    found=$(node -p 'process.versions.node' 2>/dev/null || echo unknown)
    lowest=$(printf '%s\n%s\n' "$needed" "$found" | sort -V | head -n 1)
    if [ "$found" = unknown ] || [ "$lowest" != "$needed" ]; then
        echo "FAIL: the page's tools need Node.js $needed or later (Debian 12's nodejs package is enough); $(command -v node) is $found." >&2
        exit 1
    fi
}
