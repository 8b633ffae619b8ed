# shellcheck shell=bash
# Sourced, from the sources' top folder, by the scripts that write into a build
# folder: the folder belongs to whoever owns the sources. Run as root (after
# "su -", or with sudo) in sources that belong to a user, a script gives the
# folder back to that user when it ends, so that the user's next build can
# write into it. Run as a user, a script stops before it builds where the
# folder holds a file the user cannot write (one a build as root left before
# builds gave their folders back, say), and says what to do.
#
#   own_build_folder FOLDER    (as root, it takes the script's EXIT trap)
own_build_folder() {
  local folder=$1 owner
  owner=$(stat -c %u:%g .)
  if [ "$(id -u)" -eq 0 ]; then
    # At the script's end, whether it built, failed or was stopped, and
    # wherever it then is: the path is taken whole now.
    # shellcheck disable=SC2064
    [ "${owner%%:*}" -eq 0 ] || trap "give_build_folder_back $owner $(printf %q "$PWD/$folder")" EXIT
    return 0
  fi
  [ -e "$folder" ] || return 0
  local blocked
  blocked=$(find "$folder" ! -writable -print -quit 2>/dev/null || true)
  [ -n "$blocked" ] || return 0
  local path
  path=$(realpath "$folder")
  cat >&2 <<END
$0: you cannot write into $folder/:
  $blocked belongs to $(stat -c %U "$blocked").
A build run as another user (root, after "su -", say) left it so. Give the
folder back to yourself, as root, and run the command again:
  su -c 'chown -R $(id -un): $path'
  (or: sudo chown -R $(id -un): $path)
Or remove the folder as root: the next build makes it anew.
END
  exit 1
}

# give_build_folder_back OWNER FOLDER: the EXIT trap of a script run as root.
# A script stopped by a signal (`kill PID`, its terminal closed) ends at once,
# while the build it started (cmake, ninja, the compilers) would go on as root
# and write into the folder after it was given back: what the script started
# and still runs is stopped first. A trap on the signal itself would come too
# late: bash runs it only once the command it waits for, the whole build, has
# ended. At a script's ordinary end, built or failed, nothing of it still runs.
give_build_folder_back() {
  stop_script_processes
  chown -R "$1" "$2" 2>/dev/null || true
}

# Stops every process this shell started that still runs, and theirs, and
# waits until they have ended. Each is held (SIGSTOP) before any is told to
# end, so that none starts another unseen, nor leaves its own to another parent
# as it ends; then each is told to end (SIGTERM; ninja passes it on to the
# compiles it runs), and what has not ended after some ten seconds is killed.
# The shell's own builtins look, not child processes, which would be found too.
stop_script_processes() {
  local script_processes=() held=0 entry round
  while find_script_processes && [ ${#script_processes[@]} -gt "$held" ]; do
    for entry in "${script_processes[@]:held}"; do
      kill -STOP "${entry%%:*}" 2>/dev/null || true
    done
    held=${#script_processes[@]}
  done
  [ "$held" -gt 0 ] || return 0
  kill -TERM "${script_processes[@]%%:*}" 2>/dev/null || true
  kill -CONT "${script_processes[@]%%:*}" 2>/dev/null || true
  local running
  for ((round = 0; round < 300; round++)); do
    running=()
    for entry in "${script_processes[@]}"; do
      if process_runs "$entry"; then running+=("${entry%%:*}"); fi
    done
    [ ${#running[@]} -gt 0 ] || return 0
    if [ "$round" -eq 100 ]; then kill -KILL "${running[@]}" 2>/dev/null || true; fi
    sleep 0.1
  done
}

# Adds to script_processes, as PID:START, each running process whose parent is
# this shell or one found before (START, its start time, tells it from a later
# process given the same number); pass after pass, for a child's number may be
# lower than its parent's, until a pass finds none.
find_script_processes() {
  local -A found=([$$]=1)
  local entry dir pid fields more=1
  for entry in "${script_processes[@]}"; do found[${entry%%:*}]=1; done
  while [ "$more" -eq 1 ]; do
    more=0
    for dir in /proc/[0-9]*; do
      pid=${dir#/proc/}
      [ -z "${found[$pid]:-}" ] || continue
      process_fields "$pid" || continue
      if [ "${fields[0]}" != Z ] && [ -n "${found[${fields[1]}]:-}" ]; then
        found[$pid]=1
        script_processes+=("$pid:${fields[19]}")
        more=1
      fi
    done
  done
}

# process_runs PID:START: whether that process runs still (a zombie has ended).
process_runs() {
  local fields
  process_fields "${1%%:*}" && [ "${fields[0]}" != Z ] && [ "${fields[19]}" = "${1#*:}" ]
}

# Sets the caller's fields to the process's status fields after its name (which
# may hold spaces and parentheses): its state first, its parent second, its
# start time twentieth. Fails when the process is gone.
process_fields() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  read -ra fields <<<"${stat##*) }"
}
