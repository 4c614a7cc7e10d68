# shellcheck shell=bash
# Fetching Debian source packages, for the scripts that build from them (scripts/qt-windows,
# scripts/codecs): sourced, not run. The sourcing script defines fail(); messages name it.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    fail "needs root (or sudo) for: $*"
  fi
}

# apt-get source needs deb-src entries; they are made from the machine's own Debian
# entries (same archive, suites and keys), in a file of their own.
deb_src_entries() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    # One stanza per paragraph; keep enabled Debian "deb" stanzas, as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /URIs:[^\n]*debian/ &&
         !/(^|\n)Enabled:[ \t]*no/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
  done
}

deb_src_lines() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "$file"
  done
}

# Whether apt can fetch the source of every package=version named.
sources_offered() {
  local wanted
  for wanted; do
    apt-get source --print-uris "$wanted" >/dev/null 2>&1 || return 1
  done
}

# Adds the deb-src entries when apt cannot yet fetch the sources named (package=version);
# fails when it still cannot after that.
ensure_source_entries() {
  if sources_offered "$@"; then
    return
  fi
  local stanzas lines
  stanzas="$(deb_src_entries)"
  lines="$(deb_src_lines)"
  [ -n "$stanzas$lines" ] || fail "no Debian archive found in /etc/apt to make deb-src entries from"
  echo "$(basename "$0"): adding deb-src entries for the Debian archive in use" >&2
  if [ -n "$stanzas" ]; then
    printf '%s\n' "$stanzas" | as_root tee /etc/apt/sources.list.d/displaytools-deb-src.sources >/dev/null
  fi
  if [ -n "$lines" ]; then
    printf '%s\n' "$lines" | as_root tee /etc/apt/sources.list.d/displaytools-deb-src.list >/dev/null
  fi
  as_root apt-get update >&2
  sources_offered "$@"
}

# Downloads one source package (package, version) into a folder. What apt says goes to
# the log file if one is named, else to stderr.
download_debian_source() {  # package, version, download folder[, log file]
  mkdir -p "$3"
  (cd "$3" && to_log_or_stderr "${4:-}" apt-get source --download-only "$1=$2")
}

# Unpacks a downloaded source package, Debian's patches applied.
unpack_debian_source() {  # package, version, download folder, source folder[, log file]
  rm -rf "$4"
  mkdir -p "$(dirname "$4")"
  to_log_or_stderr "${5:-}" dpkg-source --no-check -x "$3/${1}_${2#*:}.dsc" "$4"
}

to_log_or_stderr() {  # log file or "", command...
  local log="$1"
  shift
  if [ -n "$log" ]; then
    "$@" >>"$log" 2>&1
  else
    "$@" >&2
  fi
}
