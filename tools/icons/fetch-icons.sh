#!/usr/bin/env bash
# Re-fetches the Material Icons glyphs listed in icons.txt from the npm registry
# and copies them, with the package's licence, into resources/icons/.
# Needs npm and tar; touches nothing outside resources/icons/ and a temporary folder.
set -euo pipefail

package="@material-design-icons/svg"
version="0.14.15"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
target="$repo/resources/icons"
manifest="$here/icons.txt"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "$package@$version" >/dev/null)
tar -xzf "$work"/*.tgz -C "$work"
source="$work/package"

# Start from an empty set so glyphs dropped from the manifest disappear too.
rm -rf "$target/filled" "$target/outlined"
count=0
while IFS= read -r line; do
  glyph="${line%%#*}"
  glyph="${glyph//[[:space:]]/}"
  [ -z "$glyph" ] && continue
  if [ ! -f "$source/$glyph.svg" ]; then
    echo "fetch-icons: $package $version has no glyph $glyph" >&2
    exit 1
  fi
  mkdir -p "$target/$(dirname "$glyph")"
  cp "$source/$glyph.svg" "$target/$glyph.svg"
  count=$((count + 1))
done < "$manifest"

cp "$source/LICENSE" "$target/LICENSE"
printf '%s %s\n' "$package" "$version" > "$target/SOURCE"
echo "fetch-icons: copied $count glyphs from $package $version"
