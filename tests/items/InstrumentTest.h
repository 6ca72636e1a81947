// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the instruments' tests: a bench in a fixed locale, items placed where a test wants
// them, vessels with contents, and a look at what a display shows.
#pragma once

#include <QImage>
#include <QLocale>
#include <QRect>

#include "Bench.h"
#include "Glass250ml.h"
#include "KemraForm.h"
#include "TestSupport.h"

// Sets the user's locale for as long as it lives.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// The bounds of the pixels inside `area` that differ from `background`; empty when none do.
inline QRect InkBounds(const QImage& image, QRect area, QRgb background) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// How many pixels of `area` are `colour`.
inline int CountOf(const QImage& image, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
        }
    }
    return count;
}

inline constexpr QRgb AquaPixel = 0x00FFFF;

class InstrumentTest : public BenchTest {
protected:
    // A new item of that kind from the menu, moved to (left, top) as a user would put it there.
    template <class Item>
    Item* Make(const char* command, int left, int top) {
        Choose(command);
        const auto items = Surface()->findChildren<Item*>(Qt::FindDirectChildrenOnly);
        if (items.isEmpty()) return nullptr;
        Item* item = items.last();
        item->SetPosition(left, top);
        item->Model().SetHome(item->Id(), left, top);
        return item;
    }

    // Gives a vessel `ml` of water, as a finished pour would have left it.
    static void FillWithWater(TVessel* vessel, Real ml) {
        vessel->Contents.Fill(ContentCode::Water, ml);
    }

    static QImage Shot(QWidget* widget) { return widget->grab().toImage(); }

    LocaleScope locale_{"en_US"};
};
