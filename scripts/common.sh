# shellcheck shell=bash
# What ./run, ./check and bench/run share: installing packages, finding reports and building. Talks on standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
jobs=${JOBS:-$(nproc)}

build_packages=(g++ cmake ninja-build pkg-config ccache libsqlite3-dev libtomlplusplus-dev libcli11-dev libcairo2-dev
  libfontconfig-dev zlib1g-dev libjpeg-dev nlohmann-json3-dev libgtest-dev fonts-dejavu-core)

say() { echo "$*" >&2; }

apt_install() {
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# Installs those of the named Debian packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    [ -d "$build" ] || say "This is not Debian, so nothing is installed. The build needs the equivalents of: $*"
    return
  fi
  local installed package missing=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  say "Installing ${missing[*]}"
  if ! apt_install "${missing[@]}" >&2; then
    say "Could not install the packages. As root, run: apt-get install ${missing[*]}"
    exit 1
  fi
}

# One line per report: its family, then its name.
list_reports() {
  local definition folder
  for definition in "$root"/reports/*/rpt*/definition.toml; do
    [ -f "$definition" ] || continue
    folder=${definition#"$root"/reports/}
    folder=${folder%/*}
    echo "${folder%/*} ${folder#*/}"
  done
}

# The reports that a word stands for: the one of that name, or all of that family.
reports_named() {
  local family name
  while read -r family name; do
    if [ "$1" = "$family" ] || [ "${1,,}" = "${name,,}" ]; then echo "$name"; fi
  done < <(list_reports)
}

# The named reports, and those that they print in turn (`creates` in a definition).
with_created_reports() {
  local name registered definition
  for name; do
    echo "$name"
    for registered in $(grep -h '^creates' "$root"/reports/*/"$name"/definition.toml | grep -o 'rr[A-Za-z0-9]*'); do
      definition=$(grep -l "^registered_as.*\"$registered\"" "$root"/reports/*/rpt*/*.toml) || continue
      with_created_reports "$(basename "$(dirname "$definition")")"
    done
  done
}

# Passes ninja's output through, and says once, at its first compiling or linking step, that the targets are building.
announce_building() {
  local line announced=
  while IFS= read -r line; do
    if [ -z "$announced" ] && [[ $line =~ ^\[[0-9]+/[0-9]+\]\ (Building|Linking) ]]; then
      say "Building $* in ${build#"$root"/}/"
      announced=1
    fi
    echo "$line"
  done
}

# Builds the named targets in $build; silent when they are up to date, but for one line when they are not. $cmake_options configure a new build folder.
build_targets() {
  mkdir -p "$build"
  (
    flock 9
    if [ ! -f "$build/build.ninja" ]; then
      say "Configuring ${build#"$root"/}/"
      cmake -S "$root" -B "$build" -G Ninja ${cmake_options:-} >/dev/null || exit 1
    fi
    if [ -t 2 ]; then
      ninja -C "$build" -j "$jobs" "$@" >&2
    elif ! ninja -C "$build" -j "$jobs" "$@" 2>&1 | announce_building "$@" >"$build/build.log"; then
      grep -Ev '^(\[[0-9]+/[0-9]+\]|env CCACHE|: &&)' "$build/build.log" >&2
      exit 1
    fi
  ) 9>"$build/.lock"
}
