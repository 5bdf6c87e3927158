#!/bin/sh
# The browser test: builds the page (scripts/web.sh), installs Debian's
# chromium and the pinned playwright-core, and runs tests/web/browser_test.mjs
# (the program on the page), tests/web/app_test.mjs (the page as an app) and
# tests/web/language_test.mjs (the page in the pupil's language) against the
# page served on 127.0.0.1, comparing with the headless host of
# the native build in NATIVE_BUILD (default ./build):
#     sh tests/web/run.sh [NATIVE_BUILD]
# Where emscripten or chromium cannot be installed it says so and passes, so
# that the rest of the suite still runs; under CI (CI=true) or when asked
# (ELEMARIUM_REQUIRE_BROWSER=1) it fails instead, for a browser test that
# could not run has tested nothing. A node older than the page's tools need
# fails it, with the version they need.
set -eu
cd "$(dirname "$0")/../.."
native=${1:-build}
. scripts/packages.sh

skip() {
    if [ "${CI:-}" = true ] || [ "${ELEMARIUM_REQUIRE_BROWSER:-}" = 1 ]; then
        echo "FAIL: the browser test cannot run: $1" >&2
        exit 1
    fi
    echo "SKIPPED: the browser test: $1"
    exit 0
}

( install_packages emscripten chromium ) || skip "emscripten or chromium could not be installed from Debian's packages"
command -v npm >/dev/null 2>&1 || ( install_packages npm ) || skip "npm could not be installed from Debian's packages"
. scripts/need_node.sh
need_node
sh scripts/web.sh
npm ci --no-audit --no-fund --loglevel=error
node tests/web/browser_test.mjs build-web/site "$native/elemarium-headless" data build-web/test-out
node tests/web/app_test.mjs build-web/site "$native/elemarium-headless" data build-web/test-out
node tests/web/language_test.mjs build-web/site "$native/elemarium-headless" data build-web/test-out
