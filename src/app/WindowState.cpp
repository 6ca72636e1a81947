// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowState.h"

#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Stores the window's geometry and the bench's zoom under two keys of one INI file in the user's
// configuration folder, opened anew for each read or write.
const char* const GeometryKey = "window/geometry";
const char* const ZoomKey = "bench/zoom";

// A QSettings cannot be copied, so the return builds it right in the caller's statement; when that
// temporary is destroyed, its unsaved changes are written out.
QSettings Settings() {
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         "/window.ini",
                     QSettings::IniFormat);
}

}  // namespace

void KeepWindowState(const QWidget& window) {
    Settings().setValue(GeometryKey, window.saveGeometry());
}

void RestoreWindowState(QWidget& window) {
    const QByteArray kept = Settings().value(GeometryKey).toByteArray();
    if (!kept.isEmpty()) window.restoreGeometry(kept);
}

void KeepBenchZoom(const BenchZoom& zoom) {
    Settings().setValue(ZoomKey, zoom.Factor());
}

BenchZoom KeptBenchZoom() {
    bool number = false;
    const double factor = Settings().value(ZoomKey).toDouble(&number);
    return number ? BenchZoom(factor) : BenchZoom();
}
