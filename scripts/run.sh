#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program in build/run, the
# working directory where its reports land and its help pages lie.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build/run
exec ../app/tarvelo "$@"
