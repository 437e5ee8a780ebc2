#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into ./build (Ninja, release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build
