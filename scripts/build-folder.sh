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
    # At the script's end, whether it built or failed, and wherever it then is:
    # the path is taken whole now.
    # shellcheck disable=SC2064
    [ "${owner%%:*}" -eq 0 ] || trap "chown -R $owner $(printf %q "$PWD/$folder") 2>/dev/null || true" EXIT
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
