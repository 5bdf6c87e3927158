# Lists the page's own texts of its HTML and its app manifest as entries of
# a gettext template (context "page"), as the page finds them to translate
# them (language.js): in the HTML, each element marked data-tr="WHAT ...",
# where "html" is the element's content up to its end tag (its markup
# included; no element of its name within it), "text" its text before any
# element in it, any other word the attribute of that name; in the manifest,
# its description. Blanks are folded to one space. The texts are written as
# they read (no character references), as the browser gives them back.
#   awk -f host/web/page_texts.awk host/web/index.html host/web/manifest.webmanifest

BEGIN {
    RS = "\001"  # no such byte in the files: each file is one record
    printf "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
}

# The line of a place in the file.
function lineAt(text, at,    lines) {
    return split(substr(text, 1, at), lines, "\n")
}

# Notes a text at a line of the file; a text met again gains the place.
function entry(line, text) {
    gsub(/[ \t\r\n]+/, " ", text)
    sub(/^ /, "", text)
    sub(/ $/, "", text)
    if (text == "" || text ~ /["\\&]/) {
        printf "%s:%d: a page text must be there, without \", \\ or a character reference: \"%s\"\n", FILENAME, line, text > "/dev/stderr"
        failed = 1
    }
    if (!(text in places)) texts[++count] = text
    places[text] = places[text] " " FILENAME ":" line
}

# The value of an attribute in a start tag; empty when it has none.
function attribute(tag, name) {
    if (!match(tag, "[ \t\n]" name "=\"[^\"]*\"")) return ""
    return substr(tag, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
}

FILENAME ~ /\.html$/ {
    rest = $0
    done = 0  # the length of the file before rest
    while (match(rest, /[ \t\n]data-tr="/)) {
        start = RSTART
        while (substr(rest, start, 1) != "<") --start
        end = RSTART + index(substr(rest, RSTART), ">") - 1
        tag = substr(rest, start, end - start + 1)
        name = substr(tag, 2)
        sub(/[ \t\n>].*/, "", name)
        after = substr(rest, end + 1)
        marked = split(attribute(tag, "data-tr"), whats, " ")
        for (i = 1; i <= marked; ++i) {
            if (whats[i] == "html") text = substr(after, 1, index(after, "</" name ">") - 1)
            else if (whats[i] == "text") text = substr(after, 1, index(after, "<") - 1)
            else text = attribute(tag, whats[i])
            entry(lineAt($0, done + start), text)
        }
        rest = after
        done += end
    }
}

FILENAME ~ /\.webmanifest$/ && match($0, /"description": *"[^"]*"/) {
    text = substr($0, RSTART, RLENGTH)
    sub(/^"description": *"/, "", text)
    entry(lineAt($0, RSTART), substr(text, 1, length(text) - 1))
}

END {
    for (i = 1; i <= count; ++i) printf "#:%s\nmsgctxt \"page\"\nmsgid \"%s\"\nmsgstr \"\"\n\n", places[texts[i]], texts[i]
    exit failed
}
