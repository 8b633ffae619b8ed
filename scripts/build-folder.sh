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
  local path owner_name you
  path=$(realpath "$folder")
  owner_name=$(stat -c %U "$blocked")
  you=$(id -un)
  local build_processes=() owner_uid
  owner_uid=$(stat -c %u "$blocked")
  [ "$owner_uid" -eq "$(id -u)" ] || find_build_processes "$owner_uid"
  {
    echo "$0: you cannot write into $folder/:"
    echo "  $blocked belongs to $owner_name."
    if [ ${#build_processes[@]} -gt 0 ]; then
      cat <<END
A build run as $owner_name still runs in these sources: it would make new files
owned by $owner_name here after a chown. Its processes:
END
      (
        IFS=,
        ps -o pid,etime,args -p "${build_processes[*]}" | cut -c1-100 | sed 's/^/  /' || true
      )
      cat <<END
Wait for it to end, or stop it as root:
  su -c 'kill ${build_processes[*]}'
  (or: sudo kill ${build_processes[*]})
END
    else
      cat <<END
A build run as another user (root, after "su -", say) left it so. One killed
with kill -9 leaves its cmake, ninja and compilers running, and they would make
new files owned by $owner_name here after a chown. See whether any still runs:
  ps -o pid,etime,args -u $owner_name | grep -E 'cmake|ninja|cc1plus'
and stop those, as root, with kill and their numbers (PID).
END
    fi
    cat <<END
Then give the folder back to yourself, as root, and run the command again:
  su -c 'chown -R $you: $path'
  (or: sudo chown -R $you: $path)
Or remove the folder as root: the next build makes it anew.
END
  } >&2
  exit 1
}

# Sets the caller's build_processes to those of the user UID that still build
# in these sources, as a user may see them: not where each works (the folder of
# another user's process is hidden), but by its command line, which ps shows.
# The compiles name the sources' files by their whole paths, and so do the test
# programs; above each runs the build that started it: the sources' scripts,
# cmake, ctest, cpack and ninja. Of what a ninja runs, the ninja alone is named:
# stopped, it stops what it runs.
find_build_processes() {
  local uid=$1 pid ppid args
  local -A parent=() command=() building=()
  while read -r pid ppid args; do
    parent[$pid]=$ppid
    command[$pid]=" $args "
  done < <(ps -ww -u "$uid" -o pid=,ppid=,args= 2>/dev/null || true)
  local here=$PWD/ physical
  physical=$(pwd -P)/
  local builder='^ ([^ ]*/)?(ninja|cmake|ctest|cpack) | ([^ ]*/)?(run-tests|scripts/[a-z-]+)\.sh '
  local ninja='^ ([^ ]*/)?ninja '
  for pid in "${!command[@]}"; do
    [[ ${command[$pid]} == *"$here"* || ${command[$pid]} == *"$physical"* ]] || continue
    while [ -z "${building[$pid]:-}" ]; do
      building[$pid]=1
      pid=${parent[$pid]}
      [[ ${command[$pid]:-} =~ $builder ]] || break
    done
  done
  for pid in "${!building[@]}"; do
    ppid=${parent[$pid]}
    while [ -n "${building[$ppid]:-}" ] && ! [[ ${command[$ppid]} =~ $ninja ]]; do ppid=${parent[$ppid]}; done
    [ -n "${building[$ppid]:-}" ] || build_processes+=("$pid")
  done
  [ ${#build_processes[@]} -eq 0 ] || mapfile -t build_processes < <(printf '%s\n' "${build_processes[@]}" | sort -n)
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
