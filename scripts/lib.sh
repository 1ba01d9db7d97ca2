# Shared by the scripts: installs the Debian packages that are missing, configures and
# builds Runbolt, and times the phases of a long command.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages that building Runbolt needs (Qt's lrelease compiles the translations).
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-l10n-tools)
# What the tests need besides the build: the format check, the package check (CPack
# runs file(1) on the program), a print system, a virtual X display for the captions
# the window system shows, Qt's translation tools and Qt's own translations, and a
# fixed-width font for the readme's fixed-width text: DejaVu Sans Mono, with Noto Sans
# Mono beside it, as on many desktops, where fontconfig makes it "monospace" (Qt does not
# count it as fixed-pitch, which the readme's checks must stand).
TEST_PACKAGES=(clang-format desktop-file-utils appstream dpkg-dev file cups poppler-utils
    xvfb x11-utils qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-noto-mono)
# The sanitizer build and the fuzz targets: clang with its sanitizer and libFuzzer
# runtimes, and llvm-symbolizer for readable reports.
SANITIZE_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# build <dir> [cmake options...]
build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# run_suite <build directory> [ctest options...]: the build's test suite, offscreen, with
# the output of every failing test shown.
run_suite() {
    local dir="$1"
    shift
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@")
}

# The sanitizer build: clang with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, the test suite and the fuzz targets, in build-asan/.
SANITIZE_BUILD="$ROOT/build-asan"
build_sanitized() {
    build "$SANITIZE_BUILD" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
        -DCMAKE_CXX_COMPILER=clang++-14 -DRUNBOLT_SANITIZE=ON -DRUNBOLT_FUZZ=ON \
        -DRUNBOLT_TESTS=ON -DRUNBOLT_TOOLS=OFF
}

# What the sanitizers do on a finding: readable stack traces, and the program that
# meets it ends. detect_leaks: LeakSanitizer checks every program at its exit.
# check_initialization_order, strict_init_order: static initialisers may not use
# another file's statics before they are built. detect_stack_use_after_return:
# catches references to locals that have gone.
sanitizer_environment() {
    export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=1:print_summary=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:report_error_type=1"
}

# The suite in the sanitizer build, with every fuzz seed and kept crash input replayed
# once. The checks of files rather than code (the Debian package, the translation
# template) carry the label "nosanitizer": they run in the plain suite only.
sanitized_suite() {
    (
        sanitizer_environment
        run_suite "$SANITIZE_BUILD" --parallel "$(nproc)" --label-exclude nosanitizer
    )
}

# start_xvfb <width>x<height>x<depth> [Xvfb options...]: starts a private virtual X display
# (no network port) on a display number Xvfb picks itself as free, and returns once it
# accepts clients, with DISPLAY set and XVFB_PID its process. Fails, with Xvfb's own words,
# when it does not come up within 10 seconds. Call it in the shell that uses the display.
start_xvfb() {
    local screen="$1" numberfile log fd
    shift
    numberfile=$(mktemp)
    log=$(mktemp)
    exec {fd}>"$numberfile"
    Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp "$@" >"$log" 2>&1 &
    XVFB_PID=$!
    exec {fd}>&-
    for _ in $(seq 100); do
        if [ -s "$numberfile" ]; then
            export DISPLAY=":$(head -n 1 "$numberfile")"
            rm -f "$numberfile" "$log"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$log" >&2
    echo "Xvfb did not start." >&2
    rm -f "$numberfile" "$log"
    return 1
}

# window_named <title pattern>: the id of a mapped window whose whole title matches, if
# one shows. The title is the one the window system shows (_NET_WM_NAME, UTF-8), as
# xdotool's getwindowname reads it: its search matches the older WM_NAME, which Wine
# writes in Latin-1, so that a title such as "Runbolt für Ixo II 0.3" would not match.
window_named() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if xdotool getwindowname "$id" 2>/dev/null | grep -Eqx -- "$1"; then
            echo "$id"
            return 0
        fi
    done
}

# press_return_in <title pattern>: presses Return in the window of that title, as a user
# who clicked into it would. A window that has gone meanwhile, or a key that did not
# arrive, is not an error: the caller looks again and, if it still shows, presses again.
press_return_in() {
    local id
    id=$(window_named "$1")
    [ -n "$id" ] || return 0
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
}

# answer_until_gone <title pattern> <seconds>: presses Return in the window until it has gone.
answer_until_gone() {
    local i
    for ((i = 0; i < $2 * 2; i++)); do
        [ -z "$(window_named "$1")" ] && return 0
        press_return_in "$1"
        sleep 0.5
    done
    echo "The window \"$1\" was still open after $2 seconds of answers." >&2
    return 1
}

# phase <name> <command...>: runs the command and notes how long it took; the first
# failing phase ends the script. phase_report prints the times.
PHASES=()
phase() {
    local name="$1" start rc=0
    shift
    echo "== $name"
    start=$(date +%s)
    "$@" || rc=$?
    PHASES+=("$(printf '%-34s %5d s' "$name" $(($(date +%s) - start)))")
    if [ "$rc" -ne 0 ]; then
        echo "== $name failed (exit status $rc)" >&2
        phase_report
        exit "$rc"
    fi
}
phase_report() {
    echo "== Times"
    printf '   %s\n' "${PHASES[@]}"
}
