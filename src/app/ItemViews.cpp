// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemViews.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "Cylinder100ml.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "ReagentContainer.h"
#include "WastesBox.h"

namespace {

template <class Item>
TBenchItem* Make(QWidget* surface, ItemKind) {
    return new Item(surface);
}

template <class Container>
TBenchItem* Filled(QWidget* surface, ItemKind) {
    auto* container = new Container(surface);
    container->Fill();
    return container;
}

TBenchItem* FilledFromCatalogue(QWidget* surface, ItemKind kind) {
    auto* container = new TReagentContainer(surface, kind);
    container->Fill();
    return container;
}

// The materials menu's entries in order, then the bin, which the menu does not offer. The
// catalogue's other substances come between the two (MakeViews).
constexpr std::array<ItemKindView, 10> kViews{{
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

// The table above with a row for each further substance of the catalogue, named after its kind:
// "CMPotassiumNitrateBox" with the picture "CMPOTASSIUMNITRATEBOX".
std::vector<ItemKindView> MakeViews() {
    static std::deque<std::string> names;  // the rows point into it; a deque never moves them
    std::vector<ItemKindView> views(kViews.begin(), kViews.end() - 1);
    for (const Substance& substance : kSubstances) {
        const ItemKind kind = ContainerKindOf(substance);
        if (std::ranges::any_of(kViews, [kind](const ItemKindView& v) { return v.kind == kind; }))
            continue;
        const char* menuName = names.emplace_back(std::string("CM") + substance.containerKind).c_str();
        std::string picture = menuName;
        std::ranges::transform(picture, picture.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        views.push_back({kind, FilledFromCatalogue, menuName, substance.nameEl,
                         names.emplace_back(picture).c_str(), true});
    }
    views.push_back(kViews.back());
    return views;
}

}  // namespace

std::span<const ItemKindView> ItemKindViews() {
    static const std::vector<ItemKindView> views = MakeViews();
    return views;
}

bool HasItemView(ItemKind kind) {
    return std::ranges::any_of(ItemKindViews(),
                               [kind](const ItemKindView& view) { return view.kind == kind; });
}

const ItemKindView& KindViewOf(ItemKind kind) {
    const std::span<const ItemKindView> views = ItemKindViews();
    for (const ItemKindView& view : views)
        if (view.kind == kind) return view;
    return views.back();  // not reached: benches with a kind that has no view are refused
}

TBenchItem* CreateItemView(QWidget* surface, ItemKind kind) {
    return KindViewOf(kind).create(surface, kind);
}
