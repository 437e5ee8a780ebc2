#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need on Debian 12, only when missing.
set -euo pipefail
# libqt6opengl6-dev: Qt Charts' CMake package needs it, and qt6-charts-dev does not pull it in.
# libofx-dev reads OFX/QFX bank statements for the payment import.
# lintian and appstream check the package and its metainfo; at-spi2-core, dbus-daemon,
# gir1.2-atspi-2.0, python3-gi and xvfb let a test read the window as a screen reader does.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-dejavu-core
          fonts-liberation2 dpkg-dev file desktop-file-utils locales qt6-wayland clang-format
          lintian appstream libofx-dev
          at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi xvfb xauth)
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma, for the tests that check numbers never follow it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
