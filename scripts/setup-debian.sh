#!/usr/bin/env bash
# Installs every Debian 12 package the build, the app and the tests need.
# Idempotent: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libcurl4-openssl-dev libsimdjson-dev libsqlite3-dev libicu-dev zlib1g-dev libssl-dev
  libprotobuf-dev protobuf-compiler libpng-dev libjpeg62-turbo-dev libwebp-dev libdeflate-dev libsecret-1-dev
  libglib2.0-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-webengine-dev qt6-webengine-dev-tools qt6-multimedia-dev qt6-5compat-dev qt6-svg-dev
  qt6-tools-dev qt6-shader-baker qt6-l10n-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects qml6-module-qtwebengine
  qml6-module-qtwebchannel qml6-module-qtmultimedia qml6-module-qtquick-dialogs
  qml6-module-qtqml-models qml6-module-qtqml qml6-module-qttest qml6-module-qtcore
  qml6-module-qt-labs-folderlistmodel
  qt6-qpa-plugins
  fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libzip-dev
  rapidjson-dev
  dbus dbus-x11 gnome-keyring libsecret-tools openssl ca-certificates
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# Root is needed only to install what is missing.
if [ "$(id -u)" -ne 0 ]; then
  exec sudo -E "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
