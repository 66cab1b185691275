#!/usr/bin/env bash
# Runs a command inside a private D-Bus session that has a throw-away, unlocked login keyring, so
# the Secret Service store is tested headless and never touches the user's own keyrings.
# Usage: scripts/with-keyring.sh <command> [arguments...]
set -euo pipefail

if [[ $# -eq 0 ]]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi

if [[ -z "${SCORVANE_KEYRING_SESSION:-}" ]]; then
  SCORVANE_KEYRING_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

keyring_root=$(mktemp -d)
trap 'rm -rf "$keyring_root"' EXIT
# The daemon's control socket lives under the runtime directory; both calls below must agree on it.
export XDG_RUNTIME_DIR="$keyring_root/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The keyring files go to a private data directory, so an existing login keyring with another
# password can neither be unlocked nor changed. What the daemon prints is exported.
set -a
eval "$(echo -n scorvane-test | XDG_DATA_HOME="$keyring_root/data" gnome-keyring-daemon --daemonize --login)"
eval "$(XDG_DATA_HOME="$keyring_root/data" gnome-keyring-daemon --start --components=secrets)"
set +a

# The daemon leaves with the session bus when the command ends.
"$@"
