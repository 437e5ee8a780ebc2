// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

namespace tarvelo {

// The folder of the program's own under the user's data directory
// (QStandardPaths::AppDataLocation: ~/.local/share/Tarvelo, or under
// $XDG_DATA_HOME), where the desktop launcher's program works: the reports
// are written there and the banners and help pages are looked up there
// first, instead of in the folder the desktop starts programs in.
QString DataFolder();

// A relative $XDG_DATA_HOME or $XDG_CONFIG_HOME is invalid and must be
// ignored, not taken from whatever folder we were started in: removed from
// the environment, so that the usual folders under the home are used.
// Called before anything looks a folder up.
void IgnoreRelativeXdgFolders();

// Makes the data folder when it is missing and makes it the working
// directory. Nothing, or what went wrong (the working directory then stays).
std::optional<QString> EnterDataFolder();

} // namespace tarvelo
