#!/bin/sh
# A program's --help in the language the program runs in: the one --language
# names, before or after --help, else the one the locale variables ask for
# (an unknown one is English), in UTF-8 whatever character set the locale
# names. The locale variables of the tester's own environment are left out.
#
#   help_language_test.sh PROGRAM
set -u
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command with the locale variables given (NAME=VALUE... first) and no others.
run() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" || fail "$* ended with status $?"
}

same() {
    [ "$1" = "$2" ] || fail "$3"
}

english=$(run "$program" --help)
czech=$(run "$program" --language cs --help)
german=$(run "$program" --help --language de)
name=$(basename "$program")
case $english in "Usage: $name "*) ;; *) fail "no English usage: $english" ;; esac
case $czech in "Použití: $name "*) ;; *) fail "--language cs: no Czech usage: $czech" ;; esac
case $german in "Aufruf: $name "*) ;; *) fail "--language de after --help: no German usage: $german" ;; esac
same "$(run LANG=cs_CZ.UTF-8 "$program" --help)" "$czech" "LANG=cs_CZ.UTF-8 does not choose Czech"
same "$(run LANG=cs_CZ.UTF-8 LC_ALL=de_DE.ISO-8859-1 "$program" --help)" "$german" \
    "LC_ALL=de_DE.ISO-8859-1 does not choose German"
same "$(run LANG=de_DE.UTF-8 LANGUAGE=cs:de "$program" --help)" "$czech" "LANGUAGE=cs:de does not choose Czech"
same "$(run LANG=C LANGUAGE=cs "$program" --help)" "$english" "LANG=C does not choose English"
same "$(run LANG=pl_PL.UTF-8 "$program" --help)" "$english" "a language without a catalogue is not English"
same "$(run LANG=cs_CZ.UTF-8 "$program" --language en --help)" "$english" \
    "--language en does not choose English over the locale"
same "$(run LANG=de_DE.UTF-8 "$program" --language cs --help)" "$czech" "--language cs does not choose Czech over the locale"
for text in "$czech" "$german"; do
    printf '%s\n' "$text" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 || fail "not UTF-8: $text"
done
echo "ok: $name --help in the language chosen"
