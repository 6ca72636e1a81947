// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemNames.h"

#include <QCoreApplication>
#include <array>

#include "BenchItem.h"
#include "ModelText.h"

namespace {

// How the bench's own kinds are named; a bottle or box goes by its substance's noun.
struct KindLine {
    ItemKind kind;
    const char* name;  // %1 is the number
};

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is, which lets the table
// be constexpr; Translated looks it up at each use. The count is part of the type, so a new kind
// needs both a line and a higher count.
constexpr std::array<KindLine, 6> Kinds{{
    {ItemKind::Beaker, QT_TRANSLATE_NOOP("ItemNames", "ποτήρι %1")},
    {ItemKind::Cylinder, QT_TRANSLATE_NOOP("ItemNames", "κύλινδρος %1")},
    {ItemKind::Balance, QT_TRANSLATE_NOOP("ItemNames", "ζυγός %1")},
    {ItemKind::Meter, QT_TRANSLATE_NOOP("ItemNames", "πυκνόμετρο %1")},
    {ItemKind::Rod, QT_TRANSLATE_NOOP("ItemNames", "ράβδος %1")},
    {ItemKind::WasteBin, QT_TRANSLATE_NOOP("ItemNames", "κάδος απορριμμάτων")},
}};

// The action menu's wording for each kind of drop, by the kind of item dropped on.
struct ActionLine {
    // The drop and the target's kind together pick the line: the same drop is worded differently
    // for a beaker and a cylinder.
    DropAction drop;
    ItemKind target;
    const char* text;
};

// A pair without a line here is not an error: ActionText then falls back to the target's name.
constexpr std::array<ActionLine, 8> Actions{{
    {DropAction::Pour, ItemKind::Beaker, QT_TRANSLATE_NOOP("ItemNames", "Άδειασμα στο ποτήρι %1")},
    {DropAction::Pour, ItemKind::Cylinder,
     QT_TRANSLATE_NOOP("ItemNames", "Άδειασμα στον κύλινδρο %1")},
    {DropAction::StandOnPan, ItemKind::Balance,
     QT_TRANSLATE_NOOP("ItemNames", "Τοποθέτηση στον ζυγό %1")},
    {DropAction::DipMeter, ItemKind::Beaker,
     QT_TRANSLATE_NOOP("ItemNames", "Βύθιση στο ποτήρι %1")},
    {DropAction::DipMeter, ItemKind::Cylinder,
     QT_TRANSLATE_NOOP("ItemNames", "Βύθιση στον κύλινδρο %1")},
    {DropAction::Stir, ItemKind::Beaker, QT_TRANSLATE_NOOP("ItemNames", "Ανάδευση στο ποτήρι %1")},
    {DropAction::Stir, ItemKind::Cylinder,
     QT_TRANSLATE_NOOP("ItemNames", "Ανάδευση στον κύλινδρο %1")},
    {DropAction::ThrowAway, ItemKind::WasteBin, QT_TRANSLATE_NOOP("ItemNames", "Στα απορρίμματα")},
}};

QString Translated(const char* text) {
    // The context must be the same "ItemNames" as in the tables, or the translations are not
    // found.
    return QCoreApplication::translate("ItemNames", text);
}

}  // namespace

ItemKind KindOf(const TBenchItem* item) {
    return item->State().kind;
}

QString NameOf(ItemKind kind, int number) {
    // Containers are handled before the table, which has no lines for them, and their number is
    // always shown.
    if (IsContainer(kind))
        return QStringLiteral("%1 %2").arg(ModelText(NounOf(kind))).arg(number);
    for (const KindLine& line : Kinds) {
        if (line.kind != kind) continue;
        const QString name = Translated(line.name);
        // The bin's name has no place for a number, and arg() on such a text makes Qt print a
        // warning. With a place, "ποτήρι %1" and 2 give "ποτήρι 2".
        return name.contains(QLatin1String("%1")) ? name.arg(number) : name;
    }
    return QString();  // not reached: every kind that is no container has a line
}

QString NameOf(const TBenchItem* item) {
    return NameOf(KindOf(item), item->State().number);
}

QString TitleOf(ItemKind kind, int number) {
    QString name = NameOf(kind, number);
    // Indexing an empty string is not allowed, and NameOf can return one.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString TitleOf(const TBenchItem* item) {
    return TitleOf(KindOf(item), item->State().number);
}

DropAction DropActionOf(const TBenchItem* source, const TBenchItem* target) {
    // The source comes first and the target second, the same order in which DragManager asks, so
    // the menu and the outlines follow one rule.
    return target->Model().Decide(source->Id(), target->Id());
}

QString ActionText(DropAction drop, const TBenchItem* target) {
    const ItemKind kind = KindOf(target);
    for (const ActionLine& line : Actions) {
        // Both must match: Pour on beaker 1 passes this test at the first line and gives "Άδειασμα
        // στο ποτήρι 1".
        if (line.drop != drop || line.target != kind) continue;
        const QString text = Translated(line.text);
        return text.contains(QLatin1String("%1")) ? text.arg(target->State().number) : text;
    }
    return NameOf(target);
}
