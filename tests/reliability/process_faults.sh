#!/usr/bin/env bash
# Faults that need whole zarn-cli processes: two programs building the index at
# the same moment, storage that fills up while the index is built, a program
# folder the user may not write, a name file the user may not read, standard
# streams that fail, input that would exhaust memory, and no /proc to find the
# program's folder. Each case checks what the user sees (exit status and
# messages) and what is left in the program's folder.
#
# Usage: process_faults.sh ZARN_CLI UI_DLL [ZARN]
# ZARN, the window, is given when it is built; its cases are skipped without it.
# Runs as root (as CI does): the other user is "nobody", and the full storage a
# small tmpfs. Without root the user's own permissions are used, and the
# storage case is skipped with its reason.
set -uo pipefail

# Mounts made here stay private to this script and vanish with it, however it ends.
if [[ ${ZARN_PRIVATE_MOUNTS:-} != 1 ]] && unshare --mount --propagation private true 2>/dev/null; then
  ZARN_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

cli=$1
names=$2
window=${3:-}
work=$(mktemp -d /tmp/zarn-process-faults-XXXXXX) || exit 1
chmod 755 "$work"
mounted=()
background=()  # loops that run beside a case, ended however the script ends
cleanup() {
  local m
  [[ ${#background[@]} -eq 0 ]] || kill "${background[@]}" 2>/dev/null
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m"; done
  chmod -R u+rwX "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

passed=0 failed=0 skipped=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
skip() { echo "SKIP: $*"; skipped=$((skipped + 1)); }
# expect WHAT ACTUAL EXPECTED
expect() {
  if [[ $2 == "$3" ]]; then passed=$((passed + 1)); else fail "$1: expected [$3], got [$2]"; fi
}
expect_same_file() {
  if cmp -s "$2" "$3"; then passed=$((passed + 1)); else fail "$1: $2 differs from $3"; fi
}

corrupted_index="Zarn is corrupted. Please reinstall the program."
corrupted_names="Zarn corrupted. Please reinstall the software."
celsius=$'Temperature\tTemperature\tdegree Celsius'

# The names in a folder, on one line.
entries() { (cd "$1" && ls -A | tr '\n' ' '); }

# A program folder that everyone may read: the program and its name file.
program_folder() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$cli" "$dir/zarn-cli"
  cp "$names" "$dir/ui.dll"
  chmod 755 "$dir" "$dir/zarn-cli"
  chmod 644 "$dir/ui.dll"
  echo "$dir"
}

# run OUT_PREFIX COMMAND...: runs it, keeping status, standard output and error.
run() {
  local prefix=$1
  shift
  "$@" >"$prefix.out" 2>"$prefix.err"
  echo $? >"$prefix.status"
}
outcome() { echo "$(cat "$1.status")|$(cat "$1.out")|$(cat "$1.err")"; }

# The other user: "nobody" when running as root, else the current user, who is
# already bound by permissions.
if [[ $(id -u) == 0 ]]; then
  if ! command -v setpriv >/dev/null; then
    echo "setpriv (util-linux) is needed to run as another user" >&2
    exit 1
  fi
  as_other() { setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"; }
else
  as_other() { "$@"; }
fi
# The sanitizers' suppressions must be readable by the other user.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
  export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan.supp}
fi

reference=$(program_folder reference)
"$reference/zarn-cli" build-index || { echo "cannot build a reference index" >&2; exit 1; }

# Two programs search at the same moment in a folder without an index: both
# build it, one publishes its file, and both answer from a whole index.
two_programs_build_at_once() {
  local round i dir lock
  for round in $(seq 1 20); do
    dir=$(program_folder "race-$round")
    lock=$work/race-$round.lock
    exec 9>"$lock"
    flock -x 9
    local pids=()
    for i in 1 2; do
      # Each waits for the lock, so that both start when it is released.
      (flock -s "$lock" true && run "$work/race-$round.$i" "$dir/zarn-cli" find celsius) &
      pids+=($!)
    done
    flock -u 9
    exec 9>&-
    wait "${pids[@]}"
    for i in 1 2; do
      expect "two programs, round $round, program $i" "$(outcome "$work/race-$round.$i")" "0|$celsius|"
    done
    expect "two programs, round $round: folder" "$(entries "$dir")" "ui.dll zarn-cli zarn.dat "
    expect_same_file "two programs, round $round: index" "$dir/zarn.dat" "$reference/zarn.dat"
  done
}

# Two programs search while a third removes the index again and again: every
# search answers from a whole index, however the removals fall.
searches_while_another_program_removes_the_index() {
  local dir i round failures=0
  dir=$(program_folder removed)
  (while :; do rm -f "$dir/zarn.dat"; done) &
  local remover=$!
  background+=("$remover")
  for round in $(seq 1 50); do
    local pids=()
    for i in 1 2; do
      run "$work/removed.$i" "$dir/zarn-cli" find celsius &
      pids+=($!)
    done
    wait "${pids[@]}"
    for i in 1 2; do
      [[ $(outcome "$work/removed.$i") == "0|$celsius|" ]] || failures=$((failures + 1))
    done
  done
  kill "$remover"
  wait "$remover" 2>/dev/null
  expect "searches while the index is removed: searches that failed" "$failures" 0
  expect "searches while the index is removed: folder" "$(entries "$dir" | sed 's/zarn.dat //')" "ui.dll zarn-cli "
}

# A user with a restrictive umask builds the index: everyone may still read it.
index_built_under_a_restrictive_umask() {
  local dir command
  for command in "find celsius" build-index; do
    dir=$(program_folder "umask-${command%% *}")
    (umask 077; "$dir/zarn-cli" $command >/dev/null)
    expect "umask 077, $command: mode" "$(stat -c %a "$dir/zarn.dat")" 644
    run "$work/umask-other" as_other "$dir/zarn-cli" find celsius
    expect "umask 077, $command: another user searches" "$(outcome "$work/umask-other")" "0|$celsius|"
  done
}

# Builds killed at random moments leave no temporary file behind.
killed_builds_leave_nothing() {
  local dir round pid
  dir=$(program_folder killed)
  for round in $(seq 1 60); do
    rm -f "$dir/zarn.dat"
    "$dir/zarn-cli" build-index &
    pid=$!
    sleep "0.00$((round % 4))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  expect "killed builds: folder" "$(entries "$dir" | sed 's/zarn.dat //')" "ui.dll zarn-cli "
}

# The index is built on storage with less room than it needs.
storage_full_while_building() {
  local dir=$work/full
  mkdir -p "$dir"
  local room=$((($(stat -c %s "$cli") + $(stat -c %s "$names")) / 1024 + 512))
  if ! mount -t tmpfs -o "size=${room}k,mode=755" zarn-full "$dir" 2>/dev/null; then
    skip "storage full: no tmpfs can be mounted here (needs root with mount rights); the write seam" \
      "test SearchIndexBuild.ThatFailsPartWayLeavesNoFileAndIsTriedAgain covers a build that runs out of room"
    return
  fi
  mounted+=("$dir")
  cp "$cli" "$dir/zarn-cli"
  cp "$names" "$dir/ui.dll"
  # Fill the storage, then free 16 KiB: the index (about 90 KiB) fails part-way.
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
  truncate -s -16K "$dir/filler"
  local free_before
  free_before=$(stat -f -c %a "$dir")

  run "$work/full-build" "$dir/zarn-cli" build-index
  expect "storage full: build-index" "$(outcome "$work/full-build")" "2||$corrupted_index"
  run "$work/full-find" "$dir/zarn-cli" find celsius
  expect "storage full: find" "$(outcome "$work/full-find")" "2||$corrupted_index"
  expect "storage full: folder keeps no partial index" "$(entries "$dir")" "filler ui.dll zarn-cli "
  expect "storage full: the room is given back" "$(stat -f -c %a "$dir")" "$free_before"

  rm "$dir/filler"
  run "$work/full-again" "$dir/zarn-cli" find celsius
  expect "storage freed: find" "$(outcome "$work/full-again")" "0|$celsius|"
  expect_same_file "storage freed: index" "$dir/zarn.dat" "$reference/zarn.dat"
}

# The program folder belongs to root, as an installed one does.
read_only_program_folder() {
  local dir
  dir=$(program_folder read-only)
  [[ $(id -u) == 0 ]] || chmod 555 "$dir"
  run "$work/ro-find" as_other "$dir/zarn-cli" find celsius
  expect "read-only folder without index: find" "$(outcome "$work/ro-find")" "2||$corrupted_index"
  run "$work/ro-build" as_other "$dir/zarn-cli" build-index
  expect "read-only folder without index: build-index" "$(outcome "$work/ro-build")" "2||$corrupted_index"
  expect "read-only folder without index: folder" "$(entries "$dir")" "ui.dll zarn-cli "

  # Installing builds the index; then every user searches it.
  chmod 755 "$dir"
  "$dir/zarn-cli" build-index
  [[ $(id -u) == 0 ]] || chmod 555 "$dir"
  local before
  before=$(stat -c '%i %s %Y' "$dir/zarn.dat")
  run "$work/ro-installed" as_other "$dir/zarn-cli" find celsius
  expect "read-only folder with index: find" "$(outcome "$work/ro-installed")" "0|$celsius|"
  expect "read-only folder with index: index unchanged" "$(stat -c '%i %s %Y' "$dir/zarn.dat")" "$before"
  expect "read-only folder with index: folder" "$(entries "$dir")" "ui.dll zarn-cli zarn.dat "

  # An index older than the name file cannot be built again here: it is read.
  touch -d '1 hour ago' "$dir/zarn.dat"
  before=$(stat -c '%i %s %Y' "$dir/zarn.dat")
  run "$work/ro-older" as_other "$dir/zarn-cli" find celsius
  expect "read-only folder with an older index: find" "$(outcome "$work/ro-older")" "0|$celsius|"
  expect "read-only folder with an older index: index unchanged" "$(stat -c '%i %s %Y' "$dir/zarn.dat")" "$before"
  expect "read-only folder with an older index: folder" "$(entries "$dir")" "ui.dll zarn-cli zarn.dat "
}

# The name file belongs to root and only root may read it.
unreadable_name_file() {
  local dir
  dir=$(program_folder unreadable-names)
  if [[ $(id -u) == 0 ]]; then chmod 600 "$dir/ui.dll"; else chmod 000 "$dir/ui.dll"; fi
  run "$work/names-find" as_other "$dir/zarn-cli" find celsius
  expect "unreadable name file: find" "$(outcome "$work/names-find")" "2||$corrupted_names"
  run "$work/names-convert" as_other "$dir/zarn-cli" convert 1 meter foot
  expect "unreadable name file: convert" "$(outcome "$work/names-convert")" "2||$corrupted_names"
  expect "unreadable name file: folder" "$(entries "$dir")" "ui.dll zarn-cli "
}

# Output that cannot be written is a failure with its reason, never a success.
failing_output() {
  "$reference/zarn-cli" export >/dev/full 2>"$work/out-full.err"
  expect "output to a full device" "$?|$(cat "$work/out-full.err")" \
    "2|zarn-cli: write error: No space left on device"
  "$reference/zarn-cli" convert 1 kelvin kelvin >&- 2>"$work/out-closed.err"
  expect "closed output" "$?|$(cat "$work/out-closed.err")" "2|zarn-cli: write error: Bad file descriptor"

  # A file the program opens must not take the closed output's place.
  local dir
  dir=$(program_folder closed-output)
  "$dir/zarn-cli" find celsius >&- 2>"$work/out-closed-find.err"
  expect "closed output while building the index" "$?|$(cat "$work/out-closed-find.err")" \
    "2|zarn-cli: write error: Bad file descriptor"
  expect_same_file "closed output while building the index: index" "$dir/zarn.dat" "$reference/zarn.dat"

  # A pipe whose reader has gone, with SIGPIPE ignored: opening the FIFO for
  # reading and writing, then closing that, leaves a writer without a reader.
  mkfifo "$work/gone.fifo"
  local both writer
  exec {both}<>"$work/gone.fifo"
  exec {writer}>"$work/gone.fifo"
  exec {both}<&-
  (trap '' PIPE && exec "$reference/zarn-cli" export >&"$writer" 2>"$work/out-gone.err")
  expect "output to a pipe without reader" "$?|$(cat "$work/out-gone.err")" \
    "2|zarn-cli: write error: Broken pipe"
  exec {writer}>&-
}

# Standard input that cannot be read is a failure, not the end of the input.
failing_input() {
  mkdir "$work/input-folder"
  run "$work/in-dir" "$reference/zarn-cli" convert - kelvin kelvin <"$work/input-folder"
  expect "input from a folder" "$(outcome "$work/in-dir")" "2||zarn-cli: read error: Is a directory"
  run "$work/in-closed" "$reference/zarn-cli" convert - kelvin kelvin <&-
  expect "closed input" "$(outcome "$work/in-closed")" "2||zarn-cli: read error: Bad file descriptor"
}

# Each input line is answered before the next one is read, as at a terminal.
answers_each_line_at_once() {
  local answer=""
  coproc converter { "$reference/zarn-cli" convert - kelvin kelvin; }
  echo 1 >&"${converter[1]}"
  read -t 10 -r answer <&"${converter[0]}"
  expect "the answer to a line before the next line" "$answer" "1.0000000"
  exec {converter[1]}>&-
  wait "$converter_PID"
}

# With AddressSanitizer a memory limit stops the program before it starts.
memory_limit_skipped() {
  if grep -qa __asan_init "$1"; then
    skip "$2: AddressSanitizer cannot run under a memory limit; the release build runs this case"
    return 0
  fi
  return 1
}

# One input line of 200 MB: read in pieces, judged as no number, in little
# memory (a limit that AddressSanitizer's build cannot run under).
long_input_line() {
  local limit=200000
  grep -qa __asan_init "$cli" && limit=unlimited
  head -c 200000000 /dev/zero | tr '\0' 7 |
    (ulimit -v "$limit" && exec "$reference/zarn-cli" convert - kelvin kelvin) >"$work/long.out" 2>"$work/long.err"
  expect "a 200 MB input line, memory limit $limit KiB" "$?|$(cat "$work/long.out")|$(cat "$work/long.err")" \
    "1|<invalid number>|"
}

# A name file with a 600 MB name (a sparse file) under a memory limit: the
# programs end with a message, not with an uncaught exception.
out_of_memory() {
  local dir
  dir=$(program_folder huge-name)
  printf 'Line1\r\n' >"$dir/ui.dll"
  truncate -s 600M "$dir/ui.dll"
  printf '\r\n' >>"$dir/ui.dll"
  if ! memory_limit_skipped "$cli" "zarn-cli out of memory"; then
    run "$work/oom-cli" bash -c 'ulimit -v 300000 && exec "$0" categories' "$dir/zarn-cli"
    expect "zarn-cli out of memory" "$(outcome "$work/oom-cli")" "2||zarn-cli: out of memory"
  fi
  if [[ -z $window ]]; then
    skip "the window out of memory: the window is not built"
  elif ! memory_limit_skipped "$window" "the window out of memory"; then
    cp "$window" "$dir/zarn"
    mkdir -m 700 "$work/runtime"
    run "$work/oom-window" env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
      XDG_RUNTIME_DIR="$work/runtime" bash -c 'ulimit -v 500000 && exec timeout 60 "$0"' "$dir/zarn"
    expect "the window out of memory" "$(outcome "$work/oom-window")" "1||zarn: out of memory"
  fi
  rm "$dir/ui.dll"
}

# Without /proc the program's folder cannot be found: zarn-cli stops with the
# corruption message and leaves alone the current folder, which holds a name
# file of its own.
no_program_folder() {
  if [[ $(id -u) != 0 ]] || ! unshare --mount --propagation private true 2>/dev/null; then
    skip "no /proc: hiding /proc needs root with mount rights; CliTest.WithoutTheProgramFolderStopsWithTheCorruptionMessage covers the rule"
    return
  fi
  if grep -qa __asan_init "$cli"; then
    skip "no /proc: AddressSanitizer needs /proc; the release build runs this case"
    return
  fi
  local dir current=$work/no-proc-current
  dir=$(program_folder no-proc)
  mkdir "$current"
  cp "$names" "$current/ui.dll"
  local command
  for command in "find celsius" "convert 1 kelvin kelvin"; do
    run "$work/no-proc" unshare --mount --propagation private \
      bash -c 'mount -t tmpfs none /proc && cd "$0" && exec "$1" $2' "$current" "$dir/zarn-cli" "$command"
    expect "no /proc: $command" "$(outcome "$work/no-proc")" "2||$corrupted_names"
  done
  expect "no /proc: current folder" "$(entries "$current")" "ui.dll "
  expect "no /proc: program folder" "$(entries "$dir")" "ui.dll zarn-cli "
}

two_programs_build_at_once
searches_while_another_program_removes_the_index
index_built_under_a_restrictive_umask
killed_builds_leave_nothing
storage_full_while_building
read_only_program_folder
unreadable_name_file
failing_output
failing_input
answers_each_line_at_once
long_input_line
out_of_memory
no_program_folder

echo "$passed passed, $failed failed, $skipped skipped"
((failed == 0))
