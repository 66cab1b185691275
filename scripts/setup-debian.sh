#!/usr/bin/env bash
# Installs every Debian 12 package the build, the app and the tests need, and the analysis page's
# npm packages from their lockfile. Idempotent: apt-get and npm skip what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git lld clang-format-14
  libcurl4-openssl-dev libsimdjson-dev libsqlite3-dev libicu-dev zlib1g-dev libssl-dev
  libprotobuf-dev protobuf-compiler libpng-dev libjpeg62-turbo-dev libwebp-dev libdeflate-dev libsecret-1-dev
  libsndfile1-dev libsoundtouch-dev
  libglib2.0-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-webengine-dev qt6-webengine-dev-tools qt6-multimedia-dev qt6-svg-dev
  qt6-tools-dev qt6-shader-baker qt6-l10n-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qtwebengine
  qml6-module-qtwebchannel qml6-module-qtmultimedia qml6-module-qtquick-dialogs libqt6multimedia6
  qml6-module-qtqml-models qml6-module-qtqml qml6-module-qttest qml6-module-qtcore
  qml6-module-qt-labs-folderlistmodel
  qt6-qpa-plugins
  fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libzip-dev
  rapidjson-dev
  dbus dbus-x11 gnome-keyring libsecret-tools openssl ca-certificates
  xvfb xauth xdotool
)

# Node and npm install the analysis page's packages (below); a machine that has them already,
# from Debian or elsewhere, keeps its own.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # Root is needed only to install what is missing; the npm packages below stay the user's.
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo -E)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The analysis page's npm packages (rosu-pp-js), exactly as the committed lockfile names them;
# installed again only when the lockfile changed since the last install.
deps="$(dirname "$0")/../tools/analyser-deps"
if ! cmp -s "$deps/package-lock.json" "$deps/node_modules/.scorvane-installed-lock" 2>/dev/null; then
  (cd "$deps" && npm ci --ignore-scripts --no-audit --no-fund)
  cp "$deps/package-lock.json" "$deps/node_modules/.scorvane-installed-lock"
fi
