// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemViews.h"

#include <QtGlobal>
#include <array>

#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "WastesBox.h"

namespace {

// Each instance is a plain function whose address fits a row of the table. The surface becomes the
// item's parent and so owns it.
template <class Item>
TBenchItem* Make(QWidget* surface) {
    return new Item(surface);
}

// For the bottles and boxes: Fill runs on the finished container, so the caller never receives one
// still waiting to be filled.
template <class Container>
TBenchItem* Filled(QWidget* surface) {
    auto* container = new Container(surface);
    container->Fill();
    return container;
}

// The materials menu's entries in order, then the bin, which the menu does not offer.
constexpr std::array<ItemKindView, ItemKindCount> kViews{{
    {ItemKind::Beaker, Make<TGlass250ml>, "CMGlass250ml", QT_TRANSLATE_NOOP("TKemraForm", "Ποτήρι 250 ml"),
     "CMGLASS250ML"},
    {ItemKind::Cylinder, Make<TCylinder100ml>, "CMCylinder",
     QT_TRANSLATE_NOOP("TKemraForm", "Ογκομετρικός κύλινδρος 100 ml"), "CMCYLINDER"},
    {ItemKind::Balance, Make<TBalance>, "CMBalance", QT_TRANSLATE_NOOP("TKemraForm", "Ηλεκτρονικός ζυγός"),
     "CMBALANCE"},
    {ItemKind::Meter, Make<TPycnometer>, "CMPycnometer",
     QT_TRANSLATE_NOOP("TKemraForm", "Ηλεκτρονικό πυκνόμετρο"), "CMPYCNOMETER"},
    {ItemKind::Rod, Make<TRod>, "CMRod", QT_TRANSLATE_NOOP("TKemraForm", "Γυάλινη ράβδος"), "CMROD"},
    {ItemKind::WaterBottle, Filled<TWaterBottle>, "CMWater", QT_TRANSLATE_NOOP("TKemraForm", "Νερό"),
     "CMWATER"},
    {ItemKind::EthanolBottle, Filled<TEthanolBottle>, "CMAlcohol",
     QT_TRANSLATE_NOOP("TKemraForm", "Αιθανόλη"), "CMALCOHOL"},
    {ItemKind::SugarBox, Filled<TSugarBox>, "CMSugar", QT_TRANSLATE_NOOP("TKemraForm", "Ζάχαρη"), "CMSUGAR"},
    {ItemKind::SaltBox, Filled<TNaClBox>, "CMSalt", QT_TRANSLATE_NOOP("TKemraForm", "Αλάτι"), "CMSALT"},
    {ItemKind::WasteBin, Make<TWastesBox>, nullptr, nullptr, nullptr},
}};

// Runs at compile time and needs the kinds numbered from 0 to ItemKindCount - 1. The array's size
// is fixed, so a forgotten row would be zero-filled: its kind is then found 0 times and the build
// stops. A kind listed twice is found 2 times and stops it too.
constexpr bool EachKindOnce() {
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        int found = 0;
        for (const ItemKindView& view : kViews) found += static_cast<int>(view.kind) == kind;
        if (found != 1) return false;
    }
    return true;
}
static_assert(EachKindOnce(), "every item kind has one view");

}  // namespace

// The span looks into a static table, so it stays valid for the whole run. The bin's row carries
// null texts, which a caller must check before use.
std::span<const ItemKindView> ItemKindViews() {
    return kViews;
}

const ItemKindView& KindViewOf(ItemKind kind) {
    for (const ItemKindView& view : kViews)
        if (view.kind == kind) return view;
    return kViews.back();  // not reached: every kind has a view
}

// For ItemKind::Meter the search returns the fourth row, whose create is Make<TPycnometer>.
TBenchItem* CreateItemView(QWidget* surface, ItemKind kind) {
    return KindViewOf(kind).create(surface);
}
