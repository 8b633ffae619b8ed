#!/usr/bin/env bash
# The Debian package as a user meets it. It is made by the README's command,
# judged by lintian (a warning fails it, which a package with one planted
# shows), its menu entry by desktop-file-validate and its copyright file as a
# strict machine-readable one, and unpacked into a scratch root. There the menu
# entry's icon must be found by its name with what the package depends on
# alone, and the installed Vortanel, run by an ordinary user with a new working
# folder on a virtual X display, is given a birth typed into its window and
# computes the personal horoscope; the report must be the kept reference of
# that person, byte for byte, and the chart viewer must start from the
# installed programs' folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# The person typed: the reference person "sao_paulo" of the whole-run tests
# (tests/support/typed_birth.h), whose report is kept in the reference folder.
reference=tests/natal/reference/sao_paulo/0text.doc

# The processes' limits: the programs run under a processor-time limit, so that
# a loop stops them; the clock limit is only for a window that never comes.
cpu_seconds=120
wait_seconds=300

fail() {
  echo "package-check: $*" >&2
  exit 1
}

# Runs in the virtual display as the ordinary user: starts the installed
# Vortanel, types the birth, computes, and starts the chart viewer from the
# "Графика" tab. What the programs wrote is judged afterwards.
drive() {
  local root=$1 cpu=$2 wait=$3
  prlimit --cpu="$cpu" "$root/usr/bin/vortanel" >"$HOME/vortanel.out" 2>&1 &
  local program=$!
  local main
  main=$(timeout "$wait" xdotool search --sync --onlyvisible --name '^Vortanel$' | head -1)
  [ -n "$main" ] || { echo "the main window did not open" >&2; return 1; }

  # A box or a button is clicked at its place in the window (twips, 15 to a
  # pixel, as the window lays them out), a box's text replaced by what is typed.
  click() { xdotool mousemove --window "$main" $(($1 / 15 + $3)) $(($2 / 15 + $4)) click 1; }
  fill() {
    click "$1" "$2" 8 9
    xdotool key ctrl+a
    printf %s "$3" | xdotool type --delay 20 --file -
  }
  fill 720 660 "Ana Souza"  # name
  fill 240 1260 3           # day
  fill 780 1260 11          # month
  fill 1320 1260 1992       # year
  fill 2580 1260 -23        # latitude
  fill 3120 1260 33
  fill 3960 1260 -46        # longitude
  fill 4620 1260 38
  fill 240 1860 8           # hour
  fill 780 1860 15          # minutes
  fill 2580 1860 -3         # zone
  click 8760 6360 6 8       # "Известно с точностью до 1 минуты"
  click 5760 2820 40 12     # "Рассчитать"

  # The report opens in its window once written. A message shown on the way (this
  # birth fell in summer time, which the zone typed leaves out) is read and closed
  # with Enter, as a user does; its title goes to the log.
  local deadline=$((SECONDS + wait)) w name report=""
  while [ -z "$report" ] && [ $SECONDS -lt $deadline ]; do
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      name=$(xdotool getwindowname "$w")
      case $name in
        0text.doc) report=$w ;;
        Vortanel | *.doc | *.txt) ;;  # the main window, the report files' windows
        *)
          echo "message answered: $name"
          timeout "$wait" xdotool windowfocus --sync "$w" key Return
          ;;
      esac
    done
    sleep 0.2
  done
  [ -n "$report" ] || { echo "the report window did not open" >&2; return 1; }

  # "Графика": the tab bar is first in the keyboard order, before the name box;
  # the tab is the fifth. Its "O.K." starts the chart viewer.
  click 720 660 8 9
  xdotool key shift+Tab Right Right Right Right
  click 120 3480 40 12
  local viewer
  viewer=$(timeout "$wait" xdotool search --sync --onlyvisible --class '^quillmer$' | head -1)
  [ -n "$viewer" ] || { echo "the chart viewer did not open" >&2; return 1; }
  kill "$(xdotool getwindowpid "$viewer")" "$program"
}

# Lintian's judgement of a package, pedantic tags and notes included: an error
# or a warning fails it, and so does a note that a program lacks a hardening
# (a tag looked at and found right is overridden in the package, with its
# reason: packaging/lintian-overrides).
judge() {
  local out status=0
  out=$(lintian --pedantic --display-info --fail-on error,warning "$1" 2>&1) || status=$?
  out=$(grep -v '^running with root privileges' <<<"$out" || true)
  [ -z "$out" ] || printf '%s\n' "$out"
  [ "$status" -eq 0 ] || return 1
  ! grep -q '^[EWI]: [^ ]*: hardening-' <<<"$out"
}

# Built as the tests' build is, a compiler warning an error.
VORTANEL_WERROR=ON scripts/make-package.sh
build=build-package
deb=$(ls $build/vortanel_*.deb)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

judge "$deb" >"$scratch/lintian.txt" || { cat "$scratch/lintian.txt" >&2; fail "lintian finds fault with the package (above)"; }
# The judgement fails on a warning: the package with one planted (a program
# without its manual page, the page's checksum taken out with it) must fail
# it, for that warning and nothing worse.
planted=$scratch/planted
dpkg-deb -R "$deb" "$planted"
rm "$planted/usr/share/man/man1/quillmer.1.gz"
sed -i '\| usr/share/man/man1/quillmer.1.gz$|d' "$planted/DEBIAN/md5sums"
dpkg-deb --root-owner-group -b "$planted" "$scratch/planted.deb" >/dev/null
if judge "$scratch/planted.deb" >"$scratch/planted.txt"; then
  fail "lintian's judgement passed a package with a planted warning: $(cat "$scratch/planted.txt")"
fi
grep -q '^W: vortanel: no-manual-page' "$scratch/planted.txt" && ! grep -q '^E:' "$scratch/planted.txt" ||
  fail "the planted warning is not what failed lintian's judgement: $(cat "$scratch/planted.txt")"

# Every compile of the programs' code had Debian's hardening: lintian sees the
# rest in the programs, but not the stack clash protection, nor the fortified
# functions where the code calls none (an override in the package says why).
compiles=$(ninja -C $build -t commands vortanel quillmer | grep -E ' -c [^ ]+\.cpp$')
[ -n "$compiles" ] || fail "no compile of the programs found in $build"
unhardened=$(grep -v -e '-D_FORTIFY_SOURCE=2 ' <<<"$compiles" || true)
unhardened+=$(grep -v -e ' -fstack-clash-protection ' <<<"$compiles" || true)
[ -z "$unhardened" ] || fail "compiled without Debian's hardening: $(head -1 <<<"$unhardened")"

# The package's version is the changelog's.
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "$(dpkg-parsechangelog -l packaging/changelog -S Version)" ] ||
  fail "the package's version $version is not the changelog's"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root/usr/share/applications/vortanel.desktop" || fail "the menu entry is not valid"
# The copyright file parses as a strict machine-readable one and gives every
# licence it names its text.
/usr/bin/python3 packaging/check_copyright.py "$root/usr/share/doc/vortanel/copyright" . ||
  fail "the copyright file is not sound (above)"
# The data shipped are the files that the list of data files reads from the
# program's data folder, each as data/ holds it, and nothing else.
shipped=$($build/shipped_data_files | sort)
installed=$(ls -A "$root/usr/share/vortanel" | sort)
[ "$shipped" = "$installed" ] ||
  fail "the data installed ($(tr '\n' ' ' <<<"$installed")) are not the list's shipped files ($(tr '\n' ' ' <<<"$shipped"))"
for name in $shipped; do
  cmp "data/$name" "$root/usr/share/vortanel/$name" || fail "the shipped $name differs from data/$name"
done
# Removing the package removes its files and runs nothing: no script of the
# package can reach a user's working folder.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
# Every library the programs link is a dependency of the package.
depends=$(dpkg-deb -f "$deb" Depends)
for library in $(objdump -p "$root/usr/bin/vortanel" "$root/usr/bin/quillmer" | awk '$1 == "NEEDED" {print $2}' | sort -u); do
  path=$(ldconfig -p | awk -v l="$library" '$1 == l && !found {print $NF; found = 1}')
  [ -n "$path" ] || fail "linked library $library not found on this system"
  # The package database names a file by one of its two paths on a merged /usr.
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr${path#/usr}" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null) ||
    fail "no package holds $path"
  owner=${owner%%:*}
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
    fail "linked library $library ($owner) is not among the dependencies: $depends"
done
# The menu entry's icon is found by its name, as a desktop's menu and Qt's
# QIcon::fromTheme look it up, where the package was installed with its
# dependencies alone (the README's --no-install-recommends): in the icon theme
# hicolor, every other theme's fallback, which names the folders that hold its
# icons in its index.theme; without the index, no folder. The themes' indexes
# that the dependencies install, followed through every package they depend on
# that this system has, are put into the scratch root beside the package's
# icons. Each dependency must be installed here, or what it brings is unknown.
# The dependencies are the first package of each choice, the one apt takes.
dependencies=$(tr ',' '\n' <<<"$depends" | sed 's/[|(].*//')
for name in $dependencies; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null)" = installed ] ||
    fail "the package's dependency $name is not installed here: apt-get install --no-install-recommends $name"
done
# shellcheck disable=SC2086 # the names, one word each
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances $dependencies | grep -v '^ ' | sort -u >"$scratch/needed.txt"
while read -r package; do
  dpkg -L "$package" 2>/dev/null | grep -E '^/usr/share/icons/[^/]+/index\.theme$' || true
done <"$scratch/needed.txt" | while read -r index; do cp --parents "$index" "$root"; done
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/vortanel.desktop")
theme=$root/usr/share/icons/hicolor
[ -f "$theme/index.theme" ] ||
  fail "with the package's dependencies alone the icon theme hicolor has no index.theme: neither a menu nor Qt finds the icon $icon"
folders=$(sed -n 's/^\(Scaled\)\?Directories=//p' "$theme/index.theme" | tr ',' '\n')
icons=$(cd "$theme" && find . -type f \( -name "$icon.png" -o -name "$icon.svg" -o -name "$icon.xpm" \) | sed 's|^\./||')
[ -n "$icons" ] || fail "the package installs no icon $icon into the theme hicolor"
for file in $icons; do
  grep -qxF "${file%/*}" <<<"$folders" || fail "the icon $file is in a folder the theme hicolor does not list: no one looks there"
done

# The ordinary user: this one, or nobody when the check runs as root.
home=$scratch/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
work=$home/Vortanel
"${as_user[@]}" env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  VORTANEL_HOME="$work" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash -c "$(declare -f drive); drive \"\$@\"" drive "$root" "$cpu_seconds" "$wait_seconds" ||
  { cat "$home/vortanel.out" >&2 || true; fail "the installed programs did not do what the user asked (above)"; }

if ! cmp "$reference" "$work/0text.doc"; then
  diff <(iconv -f cp1251 -t utf-8 "$reference") <(iconv -f cp1251 -t utf-8 "$work/0text.doc") | head -20 >&2 || true
  fail "the installed Vortanel's report differs from $reference"
fi
for log in "$work/vortanel.log" "$work/quillmer.log"; do
  [ ! -e "$log" ] || { cat "$log" >&2; fail "the installed programs logged a failure: $log"; }
done
echo "package-check: the installed Vortanel computed the reference horoscope; all checks passed"
