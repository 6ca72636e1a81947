// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of a bench item: its name ("Ποτήρι 1"), its state in words, an
// instrument's reading as its value, and the two things it can do (click, action menu), which
// take the keyboard's own paths.
#pragma once

// Makes every bench item answer with the interface below; calling it again changes nothing.
void InstallAccessibleItems();
