# Shared by the Windows scripts: the Qt for Windows that Runbolt is cross-built against,
# built once per machine from Debian's own qtbase source into a cache outside the
# checkout, the cross-build of Runbolt, its tests under Wine and the zip.
# Source lib.sh first.

# icoutils makes runbolt.exe's icon; qt6-translations-l10n holds Qt's own translations,
# which the zip carries; x11-utils' xprop reads the icon Wine gives the program's windows.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine fonts-dejavu-core dpkg-dev
    xz-utils zip unzip xvfb xdotool imagemagick icoutils qt6-translations-l10n x11-utils)
MINGW=x86_64-w64-mingw32
QT_WINDOWS_VERSION=6.4.2
WINE64=/usr/lib/wine/wine64

# The options Qt is configured with: shared, release, and only what Runbolt needs.
# Debian's source drops the tablet library, so tablet events are off; the bundled
# third-party libraries keep the build free of any mingw packages of them.
QT_WINDOWS_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF -DFEATURE_pkg_config=OFF
)

# The cache is keyed by the Qt version, the compiler and the recipe (the options, the
# source fixes and the toolchain file), so a changed recipe builds a new Qt.
qt_windows_dir() {
    local gcc key
    gcc=$("$MINGW-g++-posix" -dumpfullversion)
    key=$( { printf '%s\n' "${QT_WINDOWS_OPTIONS[@]}"; cat "$ROOT"/scripts/qt-windows/*.patch \
        "$ROOT/cmake/mingw-w64-x86_64.cmake"; } | sha256sum | cut -c1-12)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/runbolt/qt-$QT_WINDOWS_VERSION-mingw-w64-gcc$gcc-$key"
}

# Builds and installs Qt for Windows unless the cache holds a complete one: the stamp
# file is written last, so a half-built Qt is never taken for a whole one. The build
# tree sits beside the cache until the install is complete, so a build that was cut
# off goes on where it stopped; it is deleted once the install is complete.
ensure_qt_windows() {
    local dir work src launcher=()
    dir=$(qt_windows_dir)
    if [ -f "$dir/runbolt-qt.stamp" ]; then
        echo "Qt for Windows: $dir (cached)"
        return 0
    fi
    work="$dir.build"
    rm -rf "$dir"
    mkdir -p "$work"
    if [ ! -f "$work/source/unpacked" ]; then
        rm -rf "$work/source" "$work/build"
        fetch_qt_source "$work" || return 1
        src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
        for p in "$ROOT"/scripts/qt-windows/*.patch; do
            patch -d "$src" -p1 --forward --quiet <"$p" || return 1
        done
        touch "$work/source/unpacked"
    fi
    src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    if [ ! -f "$work/build/build.ninja" ]; then
        cmake -S "$src" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$dir" "${QT_WINDOWS_OPTIONS[@]}" "${launcher[@]}" \
            >"$work/configure.log" || { tail -n 40 "$work/configure.log"; return 1; }
    fi
    cmake --build "$work/build" --parallel "$(nproc)" || return 1
    cmake --install "$work/build" >/dev/null || return 1
    rm -rf "$work"
    date -u +%FT%TZ >"$dir/runbolt-qt.stamp"
    echo "Qt for Windows: $dir (built)"
}

# Fetches Debian's qt6-base source of the version the host Qt has, through a private
# source list made from the machine's own: the system's apt configuration is left as it
# is. Unpacks it under <work>/source.
fetch_qt_source() {
    local work="$1" lists="$1/apt-lists" sources="$1/sources.list.d"
    mkdir -p "$lists/partial" "$sources" "$work/source"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$sources/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$sources/list.list"
    fi
    local opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$sources"
        -o "Dir::State::Lists=$lists" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${opts[@]}" update -qq || return 1
    (cd "$work/source" &&
        apt-get "${opts[@]}" source --download-only -qq "qt6-base=$(host_qt_version)" &&
        dpkg-source --no-check -x ./*.dsc >/dev/null)
}

# The Debian version of the host's qt6-base-dev: the source fetched is the same.
host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

WINDOWS_BUILD="$ROOT/build-windows"

# Runbolt, its tests and the zip, cross-built with the same build description as on
# Linux, warnings as errors, against the cached Qt for Windows.
build_windows() {
    local qt
    qt=$(qt_windows_dir)
    cmake -S "$ROOT" -B "$WINDOWS_BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DRUNBOLT_WERROR=ON -DRUNBOLT_TESTS=ON -DRUNBOLT_TOOLS=OFF
    cmake --build "$WINDOWS_BUILD" --parallel "$(nproc)"
}

# A Wine prefix of the build's own, made once: its registry holds the settings the
# tests write, so they never meet the user's.
wine_prefix() {
    export WINEPREFIX="$WINDOWS_BUILD/wineprefix" WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/runbolt-ready" ]; then
        rm -rf "$WINEPREFIX"
        "$WINE64" wineboot -u >/dev/null 2>&1
        wineserver -w
        # Wine says it is Windows 7 unless told otherwise.
        "$WINE64" winecfg /v win10 >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/runbolt-ready"
    fi
    # Drive D: of the prefix is a folder of the build's own, which the tests may fill
    # (a game on another drive than C:); it is emptied for every run.
    rm -rf "$WINDOWS_BUILD/drive-d"
    mkdir -p "$WINDOWS_BUILD/drive-d"
    ln -sfn "$WINDOWS_BUILD/drive-d" "$WINEPREFIX/dosdevices/d:"
}

# The test programs under Wine, offscreen, one at a time (they share the prefix's
# registry), with a font deployed for Qt's offscreen platform.
windows_suite() {
    mkdir -p "$WINDOWS_BUILD/fonts"
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINDOWS_BUILD/fonts/"
    (
        wine_prefix
        wineserver -p
        trap 'wineserver -k 2>/dev/null || true' EXIT
        # The prefix's own services start with its first program and outlive it: started
        # here, they hold no test's output open (ctest would wait for them).
        "$WINE64" wineboot >/dev/null 2>&1
        run_suite "$WINDOWS_BUILD" --parallel 1
    )
}

# The zip, checked as a Windows user would meet it: its runbolt.exe carries the program's
# icon in every size, its version details and its manifest; unpacked into a fresh
# directory, it starts under Wine with the windows platform plugin on a private virtual X
# display, shows the first-run message and, once that is answered, the main window, each
# with the program's icon; started again in German, it shows both with German captions.
# Last, every window of the program shows the icon (every_window_has_icon).
# Screenshots are saved in the build directory.
windows_zip() {
    (cd "$WINDOWS_BUILD" && cpack -G ZIP >/dev/null)
    local zip="$WINDOWS_BUILD/runbolt-$(project_version)-windows-x64.zip"
    [ -f "$zip" ] || { echo "no zip: $zip" >&2; return 1; }
    local unpacked="$WINDOWS_BUILD/zip-check"
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    unzip -q "$zip" -d "$unpacked"
    local top="$unpacked/runbolt-$(project_version)-windows-x64" f
    for f in runbolt.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
        libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll README.txt translations/runbolt_de.qm \
        translations/qtbase_de.qm; do
        [ -f "$top/$f" ] || { echo "the zip lacks $f" >&2; return 1; }
    done
    if [ -e "$top/Qt6Test.dll" ] || [ -e "$top/qt.conf" ]; then
        echo "the zip holds what only the tests need" >&2
        return 1
    fi
    # Lean: no binary carries debug sections (the build tree keeps them), and the zip stays
    # well below the 20 MB it was with them.
    local binary
    while IFS= read -r -d '' binary; do
        if x86_64-w64-mingw32-objdump -h "$binary" | grep -q ' \.debug_'; then
            echo "the zip's ${binary#"$top/"} carries debug sections" >&2
            return 1
        fi
    done < <(find "$top" \( -name '*.exe' -o -name '*.dll' \) -print0)
    local most=$((14 * 1024 * 1024)) size
    size=$(stat -c %s "$zip")
    if [ "$size" -gt "$most" ]; then
        echo "the zip is $size bytes, more than $most" >&2
        return 1
    fi
    echo "The zip is $((size / 1024)) KiB; unpacked $(du -sk "$top" | cut -f1) KiB."
    program_file_resources "$top/runbolt.exe" || return 1
    (
        local runbolt= title='Runbolt for Ixo II 0\.3' german='Runbolt für Ixo II 0\.3'
        start_xvfb 1024x768x24 || return 1
        trap 'kill $runbolt $XVFB_PID 2>/dev/null; wineserver -k 2>/dev/null; wait 2>/dev/null || true' EXIT
        wine_prefix
        # Wine's desktop process draws on the display it was started with: none is left
        # from the tests' offscreen runs.
        wineserver -k 2>/dev/null || true
        # A first run: no settings stored yet. In English: Wine takes the language from
        # LC_ALL.
        "$WINE64" reg delete 'HKCU\Software\Runbolt' /f >/dev/null 2>&1 || true
        (cd "$top" && exec env -u WINEQT_QPA_PLATFORM LC_ALL=C.UTF-8 "$WINE64" ./runbolt.exe) &
        runbolt=$!
        wait_for_window 'Quake2 directory message' 120 || return 1
        window_has_icon 'Quake2 directory message' || return 1
        sleep 1 # let it finish painting
        import -window "$(window_named 'Quake2 directory message')" \
            "$WINDOWS_BUILD/windows-first-run.png"
        answer_until_gone 'Quake2 directory message' 60 || return 1
        wait_for_window "$title" 60 || return 1
        window_has_icon "$title" || return 1
        sleep 1
        import -window "$(window_named "$title")" "$WINDOWS_BUILD/windows-main.png"
        echo "The zip's runbolt.exe showed its first-run message and its main window under Wine."
        # Again, in German: still without a game directory, so the first-run message
        # comes again, in German.
        kill "$runbolt"
        wait "$runbolt" 2>/dev/null || true
        wineserver -w
        (cd "$top" && exec env -u WINEQT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 "$WINE64" ./runbolt.exe) &
        runbolt=$!
        wait_for_window 'Hinweis zum Quake2-Verzeichnis' 120 || return 1
        answer_until_gone 'Hinweis zum Quake2-Verzeichnis' 60 || return 1
        wait_for_window "$german" 60 || return 1
        window_has_icon "$german" || return 1
        sleep 1
        import -window "$(window_named "$german")" "$WINDOWS_BUILD/windows-main-de.png"
        echo "In German, it showed its German first-run message and main window."
        kill "$runbolt"
        wait "$runbolt" 2>/dev/null || true
        runbolt=
        wineserver -w
        every_window_has_icon || return 1
    )
}

# every_window_has_icon: the caption driver of the tests (tests/app/caption_driver.cpp)
# runs the whole program under Wine with Qt's windows platform, as a first run, and opens
# every window through the main window's own controls; each window Wine maps for them
# must carry the program's icon. Runs inside windows_zip, with its X display and prefix.
every_window_has_icon() {
    local game driver title status=0
    game=$(mktemp -d)
    mkdir -p "$game/baseq2" "$game/ixo"
    printf 'The readme\r\n' >"$game/ixo/readme.txt"
    "$WINE64" reg delete 'HKCU\Software\Runbolt' /f >/dev/null 2>&1 || true
    (cd "$WINDOWS_BUILD/bin" && exec env -u WINEQT_QPA_PLATFORM LC_ALL=C.UTF-8 \
        RUNBOLT_CAPTIONS_GAME="Z:$game" RUNBOLT_CAPTIONS_STAY=1 "$WINE64" ./caption_driver.exe) \
        >"$game/shown.txt" &
    driver=$!
    for title in 'Runbolt for Ixo II 0\.3' 'Settings' 'Customize bots' 'Gameplay Settings' \
        'About Runbolt for Ixo II 0\.3' 'Readme\.txt' 'Launch script'; do
        { wait_for_window "$title" 120 && window_has_icon "$title"; } || { status=1; break; }
    done
    kill "$driver" 2>/dev/null || true
    wait "$driver" 2>/dev/null || true
    wineserver -w
    [ "$status" -eq 0 ] || sed 's/^/  the driver opened: /' "$game/shown.txt" >&2
    "$WINE64" reg delete 'HKCU\Software\Runbolt' /f >/dev/null 2>&1 || true
    rm -rf "$game"
    [ "$status" -eq 0 ] && echo "Under Wine, every window of the program showed its icon."
}

# program_file_resources <runbolt.exe>: the program file holds the icon Qt's windows take
# (IDI_ICON1, in every size the desktops ask for), one version block and one manifest.
# The test suite reads their contents through Windows' own calls.
program_file_resources() {
    local exe="$1" list icon sizes
    list=$(wrestool --list "$exe") || return 1
    grep -q -- "--type=14 --name='IDI_ICON1'" <<<"$list" ||
        { echo "runbolt.exe has no icon IDI_ICON1: $list" >&2; return 1; }
    icon=$(mktemp)
    wrestool --extract --type=14 --name=IDI_ICON1 --output="$icon" "$exe"
    sizes=$(icotool --list "$icon" |
        sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | tr '\n' ' ')
    rm -f "$icon"
    [ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ] ||
        { echo "runbolt.exe's icon has the sizes $sizes" >&2; return 1; }
    [ "$(grep -c -- '--type=16 ' <<<"$list")" -eq 1 ] ||
        { echo "runbolt.exe does not hold one version block: $list" >&2; return 1; }
    [ "$(grep -c -- '--type=24 ' <<<"$list")" -eq 1 ] ||
        { echo "runbolt.exe does not hold one manifest: $list" >&2; return 1; }
}

# window_has_icon <title pattern>: the window Wine maps for it shows the program's own
# icon (_NET_WM_ICON, read with xprop), within 10 seconds. Merely having an icon says
# little: a window of Qt's without one of its own takes the system's default icon from
# its window class.
window_has_icon() {
    local i id
    for ((i = 0; i < 100; i++)); do
        id=$(window_named "$1")
        if [ -n "$id" ] && shows_program_icon "$id" 16 && shows_program_icon "$id" 32; then
            return 0
        fi
        sleep 0.1
    done
    echo "The window \"$1\" does not show the program's icon (_NET_WM_ICON)." >&2
    return 1
}

# shows_program_icon <window id> <size>: the window's _NET_WM_ICON holds a picture of
# that size (Qt hands Windows a window's icon at 16 and 32 pixels) that matches the PNG of
# packaging/icons in every opaque pixel, within rounding.
shows_program_icon() {
    local expected
    expected=$(convert "$ROOT/packaging/icons/${2}x$2/org.example.runbolt.png" -depth 8 rgba:- |
        od -An -tu1 -v | tr -s ' \n' '  ')
    xprop -id "$1" -len 4000000 -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null |
        awk -v size="$2" -v expected="$expected" '
            {
                sub(/^[^=]*= /, "")
                n = split($0, f, ", ")
                for (i = 1; i + 1 <= n; i += 2 + f[i] * f[i + 1])
                    if (f[i] == size && f[i + 1] == size)
                        start = i + 2
            }
            function differ(x, y) { return x - y > 2 || y - x > 2 }
            END {
                if (!start)
                    exit 1
                split(expected, e, " ")
                for (p = 0; p < size * size; p++) {
                    if (e[4 * p + 4] != 255)
                        continue
                    opaque++
                    v = f[start + p]
                    if (int(v / 16777216) != 255 || differ(int(v / 65536) % 256, e[4 * p + 1]) ||
                        differ(int(v / 256) % 256, e[4 * p + 2]) || differ(v % 256, e[4 * p + 3]))
                        wrong++
                }
                exit !(opaque > 0 && wrong == 0)
            }'
}

project_version() {
    sed -n 's/^project(Runbolt VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}

# wait_for_window <title pattern> <seconds>
wait_for_window() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ -n "$(window_named "$1")" ] && return 0
        sleep 0.1
    done
    echo "No window \"$1\" showed within $2 seconds." >&2
    return 1
}

windows_phases() {
    phase "Qt for Windows (cached after once)" ensure_qt_windows
    phase "Windows cross-build" build_windows
    phase "Windows tests under Wine" windows_suite
    phase "Windows zip and its check" windows_zip
}
