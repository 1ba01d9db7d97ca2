# Shared by the scripts: installs the Debian packages that are missing, and configures
# and builds Runbolt in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages that building Runbolt needs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev)
# What the tests need besides the build: the package check, a print system, Qt's
# translation tools, and an X server with xprop to read the windows' captions back.
TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev cups poppler-utils qt6-l10n-tools
               xvfb x11-utils)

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
