# Sourced: fetch_source PACKAGE DIR unpacks the Debian source package PACKAGE
# of this machine's release into DIR (made anew) and prints its version. It
# uses an apt configuration of its own with a deb-src line for the release,
# so the machine's sources are left as they are.
fetch_source() {
  local package=$1 dir=$2 codename mirror apt
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  # The mirror the machine's apt already uses for Debian.
  mirror=$(grep -hoE '^(deb|URIs:) +(\[[^]]*\] +)?https?://[^ ]+/debian/?' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -v security | head -1 | grep -oE 'https?://[^ ]+')
  mirror=${mirror:-http://deb.debian.org/debian}
  apt=$(mktemp -d)
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  echo "deb-src $mirror $codename main" >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  apt-get -q "${opts[@]}" update >&2
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && apt-get -q "${opts[@]}" source "$package" >&2)
  rm -rf "$apt"
  # The version, as the unpacked folder's name carries it (package-version).
  local unpacked
  unpacked=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)
  mv "$unpacked" "$dir/src"
  (cd "$dir" && ls ./*.dsc | head -1 | sed -E 's|.*_(.*)\.dsc|\1|')
}
