# Sourced by scripts/run: what the program opens when no project is named. The shipped sample
# project is never opened where it lies (the program writes a project's side file when it reads
# it, and the user's changes would land in the checkout): the first run copies it, with its
# embedded-document side file, into the user's project folder, and every later run opens that
# copy with whatever the user changed in it.

# The XDG documents folder as Qt finds it (QStandardPaths::DocumentsLocation): XDG_DOCUMENTS_DIR
# in $XDG_CONFIG_HOME/user-dirs.dirs ("$HOME/..." or a full path), else $HOME/Documents.
vantrose_documents_folder() {
  local config=${XDG_CONFIG_HOME:-$HOME/.config}
  local line value=""
  if [ -r "$config/user-dirs.dirs" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      case "$line" in
        XDG_DOCUMENTS_DIR=*)
          value=${line#XDG_DOCUMENTS_DIR=}
          if [ ${#value} -gt 2 ] && [ "${value:0:1}" = '"' ] && [ "${value: -1}" = '"' ]; then
            value=${value:1:${#value}-2}
          fi
          case "$value" in
            '$HOME'*) value=$HOME${value#\$HOME} ;;
          esac
          ;;
      esac
    done <"$config/user-dirs.dirs"
  fi
  case "$value" in
    /*) ;;
    "") value=$HOME/Documents ;;
    *) value=$HOME/$value ;;
  esac
  printf '%s\n' "$value"
}

# The user's project folder as the program makes it on first start (core/Folders.h,
# DefaultProjectFolder): under the documents folder "NWQ" when that folder exists, else
# "Orvandell"; in it "Vantrose 5" when that folder exists, else "Vantrose".
vantrose_projects_folder() {
  local docs group
  docs=$(vantrose_documents_folder)
  group=$docs/Orvandell
  [ -d "$docs/NWQ" ] && group=$docs/NWQ
  if [ -d "$group/Vantrose 5" ]; then
    printf '%s\n' "$group/Vantrose 5"
  else
    printf '%s\n' "$group/Vantrose"
  fi
}

# Copies $1 to $2 unless $2 exists; never replaces a file. The copy is made beside $2 under a
# temporary name and linked into place, so that a run stopped half-way leaves no half-written
# project. The copy is the user's own: writable by them, whatever the checkout's modes.
vantrose_copy_new_file() {
  local from=$1 to=$2 tmp
  [ -e "$to" ] && return 0
  tmp=$(mktemp "$to.XXXXXX") || return 1
  if ! cp -- "$from" "$tmp" || ! chmod u+rw -- "$tmp"; then
    rm -f -- "$tmp"
    return 1
  fi
  # A folder that takes no hard links: moved without replacing (the temporary file stays when
  # the move did not happen).
  if ln -- "$tmp" "$to" 2>/dev/null || [ -e "$to" ] || mv -n -- "$tmp" "$to"; then
    if [ -e "$tmp" ] && [ ! -e "$to" ]; then
      rm -f -- "$tmp"
      return 1
    fi
    rm -f -- "$tmp"
    return 0
  fi
  rm -f -- "$tmp"
  return 1
}

# Prints the path of the user's copy of the sample project, made from the shipped files in
# folder $1 when it is not there yet. The side file (Sample.OLE) is copied before the project,
# so a project there means a whole copy; a file already there is never replaced. Fails with a
# message on standard error (and prints nothing) when the copy cannot be made.
vantrose_sample_copy() {
  local shipped=$1 folder side
  folder=$(vantrose_projects_folder)
  if ! mkdir -p -- "$folder"; then
    echo "Cannot create the project folder $folder for the sample project." >&2
    return 1
  fi
  side=$shipped/Sample.OLE
  if [ -f "$side" ] && ! vantrose_copy_new_file "$side" "$folder/Sample.OLE"; then
    echo "Cannot copy the sample project's $side to $folder." >&2
    return 1
  fi
  if ! vantrose_copy_new_file "$shipped/Sample.vt7" "$folder/Sample.vt7"; then
    echo "Cannot copy the sample project $shipped/Sample.vt7 to $folder." >&2
    return 1
  fi
  printf '%s\n' "$folder/Sample.vt7"
}

# Sets the array vantrose_open_args to what scripts/run hands the program: the arguments as
# given when there are any (a project named is opened as named), else the user's copy of the
# sample project from the shipped folder $1.
vantrose_open_arguments() {
  local shipped=$1 sample
  shift
  if [ $# -gt 0 ]; then
    vantrose_open_args=("$@")
    return 0
  fi
  sample=$(vantrose_sample_copy "$shipped") || return 1
  vantrose_open_args=("$sample")
}
