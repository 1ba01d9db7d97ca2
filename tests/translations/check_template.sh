#!/usr/bin/env bash
# Checks that the committed translation template, translations/runbolt.ts, and each
# language's translations/runbolt_<lang>.ts are up to date: lupdate extracts the texts of
# src/ afresh into a temporary template, and each file's messages (context, source text,
# comments for the translator; the translations left aside) are compared with its
# messages as sets. Where a text stands in the sources (file and line) is left aside.
#
# Usage: check_template.sh <source directory> <lupdate> <lconvert>
set -euo pipefail

source_dir="$1"
lupdate="$2"
lconvert="$3"
template="$source_dir/translations/runbolt.ts"

for tool in "$lupdate" "$lconvert"; do
    if [ ! -x "$tool" ]; then
        echo "FAIL: Qt's lupdate and lconvert are needed (Debian package qt6-l10n-tools); found: $tool"
        exit 1
    fi
done
if [ ! -f "$template" ]; then
    echo "FAIL: $template is missing."
    echo "Make it with: scripts/update-translations"
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The same extraction scripts/update-translations makes, without source locations.
if ! "$lupdate" -silent -no-obsolete -locations none -source-language en \
    "$source_dir/src" -ts "$work/fresh.ts" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    echo "FAIL: lupdate could not read the sources."
    exit 1
fi
# lupdate warns of calls it cannot read (a translation call given a variable, say).
if [ -s "$work/lupdate.log" ]; then
    echo "lupdate says:"
    cat "$work/lupdate.log"
fi

# One line per message: the PO form's entry without its location lines, its lines
# joined, and with one (empty) translation whatever the number of plural forms of the
# file's language. The header entry (empty msgid) names no text and is left out.
messages() {
    "$lconvert" -locations none -of po -i "$1" |
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 entry = ""
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^#:/ || $i ~ /^msgstr\[[1-9]/)
                         continue
                     entry = entry (entry == "" ? "" : " ") $i
                 }
                 if (entry !~ /(^| )msgid ""( msgstr|$)/ || entry ~ /msgctxt/)
                     print entry
             }' |
        LC_ALL=C sort
}

messages "$work/fresh.ts" >"$work/sources"
if [ ! -s "$work/sources" ]; then
    echo "FAIL: lupdate found no text in $source_dir/src."
    exit 1
fi

# same_texts <file>: the file holds exactly the texts of the sources.
same_texts() {
    local name
    name=translations/$(basename "$1")
    "$lconvert" -drop-translations -i "$1" -o "$work/dropped.ts"
    messages "$work/dropped.ts" >"$work/committed"
    if cmp -s "$work/committed" "$work/sources"; then
        echo "$name is up to date ($(wc -l <"$work/sources") texts)."
        return 0
    fi
    echo "FAIL: $name does not hold the texts the sources give to translation."
    if [ -n "$(LC_ALL=C comm -23 "$work/sources" "$work/committed")" ]; then
        echo "In the sources, not in $name:"
        LC_ALL=C comm -23 "$work/sources" "$work/committed" | sed 's/^/  /'
    fi
    if [ -n "$(LC_ALL=C comm -13 "$work/sources" "$work/committed")" ]; then
        echo "In $name, no longer in the sources:"
        LC_ALL=C comm -13 "$work/sources" "$work/committed" | sed 's/^/  /'
    fi
    return 1
}

status=0
same_texts "$template" || status=1
for ts in "$source_dir"/translations/runbolt_*.ts; do
    [ -f "$ts" ] || continue
    same_texts "$ts" || status=1
done
if [ "$status" -ne 0 ]; then
    echo "Bring them up to date with:"
    echo "  scripts/update-translations"
    echo "then translate the texts it marks unfinished, and commit translations/."
fi
exit "$status"
