# Shared by scripts/run and scripts/test: installs what a fresh Debian 12 machine lacks.
# As root it runs apt-get; otherwise it prints the one apt line to run and stops.

VANTROSE_PACKAGES=(
  cmake ninja-build g++ lld pkg-config ccache
  qt6-base-dev qt6-svg-dev libgl-dev
  libgsf-1-dev libpugixml-dev libjpeg62-turbo-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  poppler-utils
)

vantrose_install_packages() {
  local missing=()
  local p
  for p in "${VANTROSE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# Configures and builds into $1 with the extra CMake arguments that follow. ccache (when
# installed) is told the checkout's root, so clones in other folders share its cache.
vantrose_build() {
  export CCACHE_BASEDIR="$VANTROSE_ROOT"
  export CCACHE_NOHASHDIR=true
  # Precompiled headers are cached only with this sloppiness.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  local build_dir=$1
  shift
  cmake -S "$VANTROSE_ROOT" -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" -j "$(nproc)"
}
