#!/usr/bin/env bash
# What scripts/run opens when no project is named (scripts/lib/sample.sh), without starting the
# program: the first run copies the shipped sample project and its side file into the user's
# project folder, a later run opens that copy with the user's changes, a named project is opened
# as named, and the shipped folder is never written. HOME and the XDG folders point into a
# temporary folder for every case.
#   sample_copy_test.sh CHECKOUT [VANTROSE_REPORT]
# With the report program given, the folder the script copies into is checked against the one
# the program itself makes for the same HOME and XDG folders.
set -uo pipefail
root=$(cd "$1" && pwd)
report=${2:-}
source "$root/scripts/lib/sample.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrose-sample-test-XXXXXX")
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() {
  echo "FAIL [$case]: $*"
  failures=$((failures + 1))
}

# A fresh home for one case; the shipped folder is a copy so that the cases may change its modes.
new_home() {
  case=$1
  HOME=$work/$case/home
  XDG_CONFIG_HOME=$HOME/.config
  XDG_DATA_HOME=$HOME/.local/share
  XDG_CACHE_HOME=$HOME/.cache
  XDG_CONFIG_DIRS=$HOME/etc/xdg
  XDG_DATA_DIRS=$HOME/usr/share:/usr/share
  export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$HOME/usr/share"
  shipped=$work/$case/shipped
  mkdir -p "$shipped"
  cp -p "$root/data/Sample.vt7" "$root/data/Sample.OLE" "$shipped/"
}

same_bytes() { cmp -s -- "$1" "$2"; }

# The checkout's data/ as it was before the cases ran: contents and times.
snapshot() { (cd "$root/data" && find . -type f -printf '%p %s %T@ %m\n' | sort && sha256sum -- * | sort); }
before=$(snapshot)

# 1. First run: both files copied into Documents/Orvandell/Vantrose, byte for byte, and the copy's
#    path printed; the shipped files stay as they were.
new_home first_run
want=$HOME/Documents/Orvandell/Vantrose
got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
[ "$got" = "$want/Sample.vt7" ] || fail "opens '$got', expected '$want/Sample.vt7'"
same_bytes "$want/Sample.vt7" "$root/data/Sample.vt7" || fail "Sample.vt7 not copied whole"
same_bytes "$want/Sample.OLE" "$root/data/Sample.OLE" || fail "Sample.OLE not copied whole"
leftovers=$(find "$want" -type f ! -name Sample.vt7 ! -name Sample.OLE)
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# 2. Second run: the user's edited copy (project and side file) is opened, not copied over.
echo "user's change" >>"$want/Sample.vt7"
echo "user's change" >>"$want/Sample.OLE"
edited_vt7=$(sha256sum <"$want/Sample.vt7")
edited_ole=$(sha256sum <"$want/Sample.OLE")
case=second_run
got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
[ "$got" = "$want/Sample.vt7" ] || fail "opens '$got', expected the same copy"
[ "$(sha256sum <"$want/Sample.vt7")" = "$edited_vt7" ] || fail "the user's Sample.vt7 was replaced"
[ "$(sha256sum <"$want/Sample.OLE")" = "$edited_ole" ] || fail "the user's Sample.OLE was replaced"
# The same through what scripts/run calls.
vantrose_open_args=()
vantrose_open_arguments "$shipped" || fail "vantrose_open_arguments exit $?"
[ "${#vantrose_open_args[@]}" -eq 1 ] && [ "${vantrose_open_args[0]}" = "$want/Sample.vt7" ] ||
  fail "scripts/run would open: ${vantrose_open_args[*]}"

# 3. A project named is opened as named (spaces kept, every argument passed on) and nothing is
#    copied.
new_home named_project
vantrose_open_args=()
vantrose_open_arguments "$shipped" "$work/My project.vt7" || fail "exit $?"
[ "${#vantrose_open_args[@]}" -eq 1 ] && [ "${vantrose_open_args[0]}" = "$work/My project.vt7" ] ||
  fail "scripts/run would open: ${vantrose_open_args[*]}"
vantrose_open_arguments "$shipped" "relative name.vt7" "-style" "fusion" || fail "exit $?"
[ "${vantrose_open_args[*]}" = "relative name.vt7 -style fusion" ] && [ "${#vantrose_open_args[@]}" -eq 3 ] ||
  fail "arguments changed: ${vantrose_open_args[*]}"
[ ! -e "$HOME/Documents" ] || fail "a named project made a copy of the sample"

# 4. The project folder as the program finds it: the XDG documents folder from user-dirs.dirs
#    ("$HOME/..." quoted, a full path, a name relative to HOME), "NWQ" when that folder exists,
#    "Vantrose 5" when that folder exists.
check_folder() { # case, user-dirs line ("" for none), folders to make first, expected folder under HOME
  new_home "$1"
  [ -z "$2" ] || printf '%s\n' "# written by xdg-user-dirs-update" "XDG_DESKTOP_DIR=\"\$HOME/Desk\"" "${2//+/ }" \
    >"$XDG_CONFIG_HOME/user-dirs.dirs"
  local d
  for d in $3; do mkdir -p "$HOME/${d//+/ }"; done
  local expected=$HOME/${4//+/ }
  # The report program, when given, reads this home's settings to print and makes no folder in it
  # (only the folders made above stand there after it).
  if [ -n "$report" ]; then
    local before after
    before=$(find "$HOME" | sort)
    "$report" "$root/tests/data/loads/layouts.vt7" --pdf "$work/$1/out.pdf" >/dev/null 2>&1 ||
      fail "the report program failed"
    after=$(find "$HOME" | sort)
    [ "$before" = "$after" ] || fail "the report program wrote into the home folder: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
  fi
  local got
  got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
  [ "$got" = "$expected/Sample.vt7" ] || fail "opens '$got', expected '$expected/Sample.vt7'"
  same_bytes "$expected/Sample.vt7" "$root/data/Sample.vt7" || fail "not copied into $expected"
  same_bytes "$expected/Sample.OLE" "$root/data/Sample.OLE" || fail "side file not copied into $expected"
}
check_folder default "" "" "Documents/Orvandell/Vantrose"
check_folder quoted_home 'XDG_DOCUMENTS_DIR="$HOME/Work+Papers"' "" "Work+Papers/Orvandell/Vantrose"
check_folder full_path "XDG_DOCUMENTS_DIR=\"$work/full_path/home/Elsewhere\"" "" "Elsewhere/Orvandell/Vantrose"
check_folder unquoted 'XDG_DOCUMENTS_DIR=$HOME/Plain' "" "Plain/Orvandell/Vantrose"
check_folder group_folder "" "Documents/NWQ" "Documents/NWQ/Vantrose"
check_folder older_folder 'XDG_DOCUMENTS_DIR="$HOME/D"' "D/NWQ/Vantrose+5" "D/NWQ/Vantrose+5"
check_folder older_maker "" "Documents/Orvandell/Vantrose+5" "Documents/Orvandell/Vantrose+5"

# 5. A copy stopped after the side file: the next run adds the project and keeps the side file.
new_home half_copy
want=$HOME/Documents/Orvandell/Vantrose
mkdir -p "$want"
echo "side file of an earlier copy" >"$want/Sample.OLE"
kept=$(sha256sum <"$want/Sample.OLE")
got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
[ "$got" = "$want/Sample.vt7" ] || fail "opens '$got'"
same_bytes "$want/Sample.vt7" "$root/data/Sample.vt7" || fail "Sample.vt7 not copied"
[ "$(sha256sum <"$want/Sample.OLE")" = "$kept" ] || fail "an existing Sample.OLE was replaced"

# 6. Shipped files that may not be written (a checkout installed read-only): the copy is the
#    user's to save.
new_home read_only
chmod 444 "$shipped/Sample.vt7" "$shipped/Sample.OLE"
got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
for f in Sample.vt7 Sample.OLE; do
  mode=$(stat -c %a "$HOME/Documents/Orvandell/Vantrose/$f")
  [ $((8#$mode & 8#600)) -eq $((8#600)) ] || fail "$f copied with mode $mode"
done

# 7. No project folder can be made (the documents folder is a file): a failure with a reason,
#    no path printed, so scripts/run stops instead of opening the shipped file.
new_home no_folder
echo "not a folder" >"$HOME/Documents"
got=$(vantrose_sample_copy "$shipped" 2>"$work/no_folder/err") && fail "succeeded"
[ -z "$got" ] || fail "printed '$got'"
grep -q "project folder" "$work/no_folder/err" || fail "no reason given: $(cat "$work/no_folder/err")"
vantrose_open_args=(unchanged)
vantrose_open_arguments "$shipped" 2>/dev/null && fail "vantrose_open_arguments succeeded"

# 8. A shipped folder without a side file: the project alone is copied.
new_home no_side_file
rm "$shipped/Sample.OLE"
got=$(vantrose_sample_copy "$shipped") || fail "exit $?"
same_bytes "$got" "$root/data/Sample.vt7" || fail "Sample.vt7 not copied"
[ ! -e "$HOME/Documents/Orvandell/Vantrose/Sample.OLE" ] || fail "a side file appeared"

# The checkout's data/ is as it was.
case=checkout
[ "$(snapshot)" = "$before" ] || fail "data/ changed"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all cases passed"
