#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it would put on a user's
# machine: the menu entry and the metainfo pass their validators, every file sits where
# the desktop looks for it and nothing else is shipped, the program is an executable of
# this machine's kind, the control fields are right, the dependencies name Qt and apt
# can resolve them, and the translations are Qt's compiled ones.
#
# usage: check_package.sh <build dir> <version> [cpack]
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 <build dir> <version> [cpack]" >&2
    exit 2
fi
build=$1
version=$2
cpack=${3:-cpack}

appid=org.example.runbolt
problems=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

problem() {
    problems+=("$*")
}

need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install the Debian package $2"
}

need "$cpack" cmake
need dpkg dpkg
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need strip binutils
# CPack reads the shared-library dependencies of the program with file(1).
need file file
need tar tar
need apt-get apt
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
[ -f "$build/CPackConfig.cmake" ] || fail "$build holds no CPackConfig.cmake: configure it first"

# The package, made from scratch in a folder of the build directory.
scratch=$build/packaging-check
rm -rf "$scratch"
mkdir -p "$scratch"
if ! (cd "$build" && "$cpack" -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake") \
    >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack could not build the package"
fi

arch=$(dpkg --print-architecture)
deb=$scratch/out/runbolt_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
    fail "cpack made no $(basename "$deb"); it made: $(cd "$scratch/out" && ls -- *.deb 2>/dev/null || echo nothing)"
fi
echo "package: $deb"

# Control fields.
field() {
    dpkg-deb --field "$deb" "$1"
}
expect_field() {
    local got
    got=$(field "$1")
    [ "$got" = "$2" ] || problem "control field $1 is '$got', expected '$2'"
}
expect_field Package runbolt
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section games
expect_field Maintainer "Runbolt developers <runbolt@example.org>"
depends=$(field Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6core6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$dep( |,|\$)" <<<"$depends" || problem "Depends does not name $dep"
done
[ -n "$(field Description)" ] || problem "the package has no description"

# Every file, and no more, belongs to root and sits where the desktop looks for it.
expected=(
    usr/bin/runbolt
    "usr/share/applications/$appid.desktop"
    "usr/share/metainfo/$appid.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$appid.svg"
)
languages=(de)
for language in "${languages[@]}"; do
    expected+=("usr/share/runbolt/translations/runbolt_$language.qm")
done
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$appid.png")
done
shipped=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./||; /[^/]$/p' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
while IFS= read -r path; do
    [ -n "$path" ] && problem "missing from the package: $path"
done < <(comm -13 <(echo "$shipped") <(echo "$wanted"))
while IFS= read -r path; do
    [ -n "$path" ] && problem "shipped but not expected: $path"
done < <(comm -23 <(echo "$shipped") <(echo "$wanted"))
strangers=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --numeric-owner | awk '$2 != "0/0"')
[ -z "$strangers" ] || problem "entries not owned by root: $strangers"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"

# The program: an executable ELF file (a plain or a position-independent executable).
program=$root/usr/bin/runbolt
if [ -f "$program" ]; then
    [ -x "$program" ] || problem "usr/bin/runbolt is not executable"
    magic=$(od -An -tx1 -N4 "$program" | tr -d ' \n')
    [ "$magic" = 7f454c46 ] || problem "usr/bin/runbolt is no ELF file (it starts with $magic)"
    elftype=$(od -An -tx1 -j16 -N2 "$program" | tr -d ' \n')
    [[ $elftype = 0200 || $elftype = 0300 ]] || problem "usr/bin/runbolt is no ELF executable (type $elftype)"
fi

# The icons: each PNG has the size of the folder it is in; the scalable one is an SVG.
for size in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$appid.png
    [ -f "$png" ] || continue
    read -r -a b < <(od -An -tu1 -v -w24 -N24 "$png")
    if [ "${b[1]:-}${b[2]:-}${b[3]:-}" != 807871 ]; then # "PNG"
        problem "${size}x${size} icon is no PNG"
        continue
    fi
    width=$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))
    height=$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))
    [ "${width}x${height}" = "${size}x${size}" ] || problem "${size}x${size} icon is ${width}x${height}"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$appid.svg
if [ -f "$svg" ]; then
    grep -q '<svg' "$svg" || problem "the scalable icon is no SVG"
fi

# The translations: compiled by Qt's lrelease, which heads each file with its magic number.
for language in "${languages[@]}"; do
    qm=$root/usr/share/runbolt/translations/runbolt_$language.qm
    [ -f "$qm" ] || continue
    magic=$(od -An -tx1 -N16 "$qm" | tr -d ' \n')
    [ "$magic" = 3cb86418caef9c95cd211cbf60a1bddd ] || problem "runbolt_$language.qm is no Qt translation"
done

# The menu entry and the metainfo: valid, and naming each other, the icon and the program.
desktop=$root/usr/share/applications/$appid.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || problem "desktop-file-validate rejects $appid.desktop"
    entry() {
        sed -n "s/^$1=//p" "$desktop" | head -n 1
    }
    [ "$(entry Type)" = Application ] || problem "the menu entry's Type is not Application"
    [ "$(entry Name)" = Runbolt ] || problem "the menu entry's Name is not Runbolt"
    [ "$(entry Icon)" = "$appid" ] || problem "the menu entry's Icon is '$(entry Icon)', not $appid"
    exec_program=$(entry Exec)
    exec_program=${exec_program%% *}
    [ -x "$root/usr/bin/$exec_program" ] || problem "the menu entry runs '$exec_program', which the package does not ship in usr/bin"
    [[ ";$(entry Categories)" = *";Game;"* ]] || problem "the menu entry is not in the Game category"
fi
metainfo=$root/usr/share/metainfo/$appid.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || problem "appstreamcli rejects $appid.metainfo.xml"
    grep -q "<id>$appid</id>" "$metainfo" || problem "the metainfo's id is not $appid"
    grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" ||
        problem "the metainfo does not launch $appid.desktop"
    newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="//; s/"$//')
    [ "$newest" = "$version" ] || problem "the metainfo's newest release is '$newest', the package's version $version"
fi

# apt can resolve every dependency on this machine (a simulation: nothing is installed).
if ! apt-get install --simulate --quiet "$deb" >"$scratch/apt.log" 2>&1; then
    cat "$scratch/apt.log" >&2
    problem "apt-get cannot install the package"
fi

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "The package is complete: $(basename "$deb")"
