# Shared by ./vardune, ./run-tests and .ci/run, which set $root to the project's folder: the Debian
# packages that the project needs, and the build.

build_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libncurses-dev libpng-dev zlib1g-dev
                console-setup-linux)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool tmux)
check_packages=(clang-format clang-19 libclang-rt-19-dev clang-tidy-19)

# install_packages <package>...: installs those that are missing, without asking anything.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that you have the equivalents of: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -y -o DPkg::Lock::Timeout=300)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update although the others may be enough.
  "${apt[@]}" update </dev/null >&2 || true
  "${apt[@]}" install --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build <folder> <target> <CMake option>...: without options, a configured folder stays as it is.
build() (
  folder=$1 target=$2
  shift 2
  mkdir -p "$folder"
  exec 9<"$folder"
  flock 9  # Two programs may be started at the same moment.
  if [[ ! -f $folder/CMakeCache.txt ]]; then
    set -- "$@" -G Ninja
    if command -v ccache >/dev/null; then set -- "$@" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
  fi
  if (($# > 0)); then cmake -S "$root" -B "$folder" "$@" >/dev/null; fi
  cmake --build "$folder" --target "$target" --parallel "$(nproc)" >&2
)

# run_tests <folder> <CTest option>...
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

# run_fuzzers <folder> <seconds>: every fuzz target built in the folder, side by side, each for that
# long from a fixed seed and the files of its kind that fuzz/seeds.txt names. An input that breaks
# one is left in the folder's findings/.
run_fuzzers() (
  folder=$1 seconds=$2
  mkdir -p "$folder/findings"
  pids=() names=()
  for target in "$folder"/fuzz-bin/*; do
    name=$(basename "$target")
    corpus=$folder/corpus/$name
    mkdir -p "$corpus"
    while read -r fuzzer pattern; do
      if [[ $fuzzer == "$name" ]]; then
        cp "$root"/build/sample/$pattern "$root"/fuzz/seeds/$pattern "$corpus/" 2>/dev/null || true
      fi
    done < <(grep -v '^#' "$root/fuzz/seeds.txt")
    "$target" -seed=1 -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
              -artifact_prefix="$folder/findings/$name-" "$corpus" >"$folder/$name.log" 2>&1 &
    pids+=($!) names+=("$name")
  done
  failed=0
  for index in "${!pids[@]}"; do
    if wait "${pids[$index]}"; then
      echo "${names[$index]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
            "$folder/${names[$index]}.log" | grep -o '[0-9]*$') inputs"
    else
      echo "${names[$index]} FAILED:"; tail -n 30 "$folder/${names[$index]}.log"; failed=1
    fi
  done
  return $failed
)
