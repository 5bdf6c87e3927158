#!/bin/sh
# po/extract.sh LIST_DATA_TEXTS OUTPUT.pot: the template of every text of the
# program. The texts of its code are found by xgettext where they are marked
# (language::tr and language::noop, language/language.h); the texts of its
# data by tools/list_data_texts from the bundled data files; the web page's
# own texts (context "page") in its scripts by xgettext where they are
# marked (pageText and noop, host/web/language.js), in its HTML and app
# manifest by host/web/page_texts.awk.
set -eu
cd "$(dirname "$0")/.."
list_data_texts=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$list_data_texts" data/prvkyus.dat data/vzorceus.ndx >"$work/data.pot"

git ls-files '*.cpp' '*.h' | grep -v -e '^tests/' -e '^tools/' -e '^bench/' >"$work/sources"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr:1,1t --keyword=tr:1c,2,2t \
    --keyword=noop:1,1t --add-comments=TRANSLATORS: --sort-by-file --no-wrap \
    --force-po --package-name=Elemarium --package-version=2.0 --files-from="$work/sources" --output="$work/code.pot"

git ls-files 'host/web/*.js' >"$work/scripts"
xgettext --from-code=UTF-8 --language=JavaScript --keyword= --keyword=pageText:1 --keyword=noop:1 \
    --add-comments=TRANSLATORS: --sort-by-file --no-wrap --force-po --files-from="$work/scripts" \
    --output="$work/scripts.pot"
# xgettext gives a script's texts no context: each is one of the page's.
sed '/^msgid "[^"]/i\
msgctxt "page"' "$work/scripts.pot" >"$work/page-scripts.pot"
awk -f host/web/page_texts.awk host/web/index.html host/web/manifest.webmanifest >"$work/page.pot"

msgcat --use-first --no-wrap --output-file="$output" "$work/code.pot" "$work/page-scripts.pot" "$work/page.pot" \
    "$work/data.pot"

# The desktop entry's and the AppStream metainfo's texts, in the context
# "desktop" (the program carries none of them): the package's build takes them
# back out of each catalogue for msgfmt --desktop and --xml
# (packaging/translated_entries.sh).
xgettext --from-code=UTF-8 --language=Desktop --keyword= --keyword=GenericName --keyword=Comment \
    --keyword=Keywords --add-comments=TRANSLATORS: --no-wrap --output="$work/desktop.pot" \
    packaging/org.elemarium.Elemarium.desktop
xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: --no-wrap --output="$work/metainfo.pot" \
    packaging/org.elemarium.Elemarium.metainfo.xml.in
msgcat --no-wrap "$work/desktop.pot" "$work/metainfo.pot" | sed '/^msgid "[^"]/i msgctxt "desktop"' >"$work/packaging.pot"
msgcat --use-first --no-wrap --output-file="$work/all.pot" "$output" "$work/packaging.pot"
mv "$work/all.pot" "$output"
