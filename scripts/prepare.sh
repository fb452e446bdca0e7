# Shared by ./play and ./test: installs what is missing, builds and bakes.
# Sourced from the project's root. Progress goes to standard error, which keeps standard output
# free for the driver's answers.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libjpeg-dev libpng-dev
  nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libyaml-cpp-dev libsndfile1-dev libfluidsynth-dev
  libcurl4-openssl-dev libssl-dev libzip-dev libcpp-httplib-dev
  timgm6mb-soundfont fonts-vollkorn
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool)
ICONS=node_modules/@iconify-json/game-icons/icons.json

install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -f build/build.ninja ] ||
      echo "This is not Debian. Install npm and the equivalents of: $*" >&2
    return
  fi
  local installed package missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ -f "$ICONS" ] || command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}" >&2
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build TARGET...
build() {
  [ -f "$ICONS" ] || npm ci --no-audit --no-fund >&2
  [ -f build/build.ninja ] || cmake -S . -B build -G Ninja >&2
  # A build with nothing to do says nothing, so that `./play --help` prints only the help.
  cmake --build build --target bake "$@" 2>&1 |
    { grep --line-buffered -v -e "Re-checking globbed directories" -e "^ninja: no work to do" || true; } >&2
  [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
  build/bake >&2
}
