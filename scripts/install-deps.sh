#!/bin/sh
# Installs every Debian 12 package needed to build and test QNTouch and QNPanel.
set -e
PKGS="build-essential clang cmake ninja-build ccache mold pkg-config git python3
 qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5serialport5-dev libqt5svg5-dev
 qttools5-dev qttools5-dev-tools qttranslations5-l10n
 libqcustomplot-dev libqscintilla2-qt5-dev libquazip1-qt5-dev
 libopencv-core-dev libopencv-imgcodecs-dev
 fonts-wqy-microhei
 libmodbus-dev socat sqlite3 strace
 unicode-data
 g++-arm-linux-gnueabihf qtbase5-private-dev file
 xvfb x11-apps
 x11-utils xdotool libxtst6 xclip openbox at-spi2-core python3 python3-pyatspi dbus-daemon dbus-bin
 qemu-user-static"
# QNPanel and QNPanelReceiver also build for the panel's processor (armhf,
# scripts/build-panel-arm.sh) against Debian's multiarch libraries, and their
# tests run under qemu-arm-static.
ARM_PKGS="qtbase5-dev:armhf libqt5serialport5-dev:armhf libqt5svg5-dev:armhf
 libqt5sql5-sqlite:armhf libquazip1-qt5-dev:armhf libmodbus-dev:armhf libqcustomplot-dev:armhf"
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
if ! dpkg --print-foreign-architectures | grep -qx armhf; then
  $SUDO dpkg --add-architecture armhf
fi
PKGS="$PKGS $ARM_PKGS"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
