// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelo {

// Lets screen readers announce an EditCombo by its accessible name. Qt on
// Linux names a combo box by its text, so two lists holding "30" sound
// alike; here the text is the value instead. Safe to call more than once.
void SpeakEditCombosByName();

} // namespace tarvelo
