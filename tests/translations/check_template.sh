#!/usr/bin/env bash
# Checks that the committed translation template, translations/runbolt.ts, is up to
# date: lupdate extracts the texts of src/ afresh into a temporary template, and the two
# templates' messages (context, source text, comments for the translator) are compared as
# sets. Where a text stands in the sources (file and line) is left aside.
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
# joined. The header entry (empty msgid) names no text and is left out.
messages() {
    "$lconvert" -locations none -of po -i "$1" |
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 entry = ""
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^#:/)
                         continue
                     entry = entry (entry == "" ? "" : " ") $i
                 }
                 if (entry !~ /(^| )msgid ""( msgstr|$)/ || entry ~ /msgctxt/)
                     print entry
             }' |
        LC_ALL=C sort
}

messages "$template" >"$work/committed"
messages "$work/fresh.ts" >"$work/sources"
if [ ! -s "$work/sources" ]; then
    echo "FAIL: lupdate found no text in $source_dir/src."
    exit 1
fi

if cmp -s "$work/committed" "$work/sources"; then
    echo "translations/runbolt.ts is up to date ($(wc -l <"$work/sources") texts)."
    exit 0
fi

echo "FAIL: translations/runbolt.ts does not hold the texts the sources give to translation."
if [ -n "$(LC_ALL=C comm -23 "$work/sources" "$work/committed")" ]; then
    echo "In the sources, not in the template:"
    LC_ALL=C comm -23 "$work/sources" "$work/committed" | sed 's/^/  /'
fi
if [ -n "$(LC_ALL=C comm -13 "$work/sources" "$work/committed")" ]; then
    echo "In the template, no longer in the sources:"
    LC_ALL=C comm -13 "$work/sources" "$work/committed" | sed 's/^/  /'
fi
echo "Regenerate the template with:"
echo "  scripts/update-translations"
echo "and commit translations/runbolt.ts."
exit 1
