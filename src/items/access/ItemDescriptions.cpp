// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemDescriptions.h"

#include <QCoreApplication>
#include <QStringList>

#include "DisplayNumber.h"
#include "Instruments.h"
#include "ItemNames.h"
#include "ModelText.h"
#include "ReagentContainer.h"
#include "VesselItem.h"

namespace {

// Looks up a text that its caller marked with QT_TRANSLATE_NOOP. The context there must be the
// same as here, or the translation is not found.
QString Translated(const char* text) {
    return QCoreApplication::translate("ItemDescriptions", text);
}

QString Ml(Real value) {
    return QCoreApplication::translate("ItemDescriptions", "%1 ml").arg(DisplayNumber(value, 1));
}

// "Λέξη: όνομα." for an engagement, or nothing when there is none.
QString Engaged(const char* what, const TBenchItem* other) {
    // The empty string for a null item lets callers add the result unchecked, since Sentences
    // drops empty parts.
    return other ? Translated(what).arg(NameOf(other)) : QString();
}

QString VesselContentsText(const TVessel& vessel) {
    const VesselModel& c = vessel.Contents;
    if (c.Volume() <= 0) return QCoreApplication::translate("ItemDescriptions", "άδειο");
    // Both values go in with one arg call, so a percent sign in the substance's name cannot be
    // taken for a place marker.
    QString text = QCoreApplication::translate("ItemDescriptions", "%1: %2")
                       .arg(ModelText(HintOfCode(c.Matterial().Code)), Ml(c.Volume()));
    // Solid is called undissolved only beside a liquid; a vessel holding nothing but solid is
    // covered by the total volume above.
    if (c.SolidVolume() > 0 && c.LiquidVolume() > 0)
        text += QCoreApplication::translate("ItemDescriptions", ", αδιάλυτο στερεό %1")
                    .arg(Ml(c.SolidVolume()));
    return text;
}

// The substance is looked up only when the container still holds something.
QString ContainerContentsText(const TReagentContainer& container) {
    if (container.Amount() <= 0) return QCoreApplication::translate("ItemDescriptions", "άδειο");
    return QCoreApplication::translate("ItemDescriptions", "%1: %2")
        .arg(ModelText(SubstanceOf(container.Kind())->hint), Ml(container.Amount()));
}

QStringList VesselState(const TVessel& vessel) {
    const TBenchItem* partner = vessel.PourPartner();
    QStringList parts{VesselContentsText(vessel)};
    if (partner) {
        // Both sides of a pour have a partner, and the tilt tells them apart: the tilted vessel is
        // the one that pours out.
        parts << (vessel.Tilted
                      ? Engaged(QT_TRANSLATE_NOOP("ItemDescriptions", "Αδειάζει σε: %1"), partner)
                      : Engaged(QT_TRANSLATE_NOOP("ItemDescriptions", "Γεμίζει από: %1"), partner));
    }
    parts << Engaged(QT_TRANSLATE_NOOP("ItemDescriptions", "Πάνω σε: %1"), vessel.Balance());
    // Meter and rod share one sentence, joined by a comma when both are in the vessel.
    QStringList inside;
    if (vessel.Pycnometer()) inside << NameOf(vessel.Pycnometer());
    if (vessel.Rod()) inside << NameOf(vessel.Rod());
    if (!inside.isEmpty())
        parts << QCoreApplication::translate("ItemDescriptions", "Μέσα του: %1")
                     .arg(inside.join(QLatin1String(", ")));
    return parts;
}

// A switched-off balance gives no reading but still names its load.
QStringList BalanceState(const TBalance& balance) {
    QStringList parts;
    parts << (balance.SwitchedOn()
                  ? QCoreApplication::translate("ItemDescriptions", "Ανοιχτός, δείχνει %1")
                        .arg(balance.DisplayText())
                  : QCoreApplication::translate("ItemDescriptions", "Κλειστός"));
    parts << Engaged(QT_TRANSLATE_NOOP("ItemDescriptions", "Πάνω του: %1"), balance.Load());
    return parts;
}

// The caller passes the untranslated pattern for a probe in a vessel, so the meter is said to be
// inside it and the rod to stir in it.
QStringList ProbeState(const TProbe& probe, const char* inVessel) {
    if (!probe.Vessel()) return {QCoreApplication::translate("ItemDescriptions", "Έξω από δοχείο")};
    return {Engaged(inVessel, probe.Vessel())};
}

// Sentences from parts, the empty ones left out.
QString Sentences(QStringList parts) {
    // Null and empty strings compare equal in Qt, so this removes both. Without it, an absent
    // engagement would leave a stray full stop.
    parts.removeAll(QString());
    for (QString& part : parts) {
        // Parts may begin in lower case: "άδειο" alone becomes "Άδειο."
        if (!part.isEmpty()) part[0] = part[0].toUpper();
    }
    return parts.isEmpty() ? QString() : parts.join(QLatin1String(". ")) + QLatin1Char('.');
}

}  // namespace

// The text has no capital or full stop added, because PourEnded puts it inside a longer
// announcement. A null item or one of another class gives an empty string.
QString ContentsOf(const TBenchItem* item) {
    if (auto* vessel = qobject_cast<const TVessel*>(item)) return VesselContentsText(*vessel);
    if (auto* container = qobject_cast<const TReagentContainer*>(item))
        return ContainerContentsText(*container);
    return QString();
}

// ReadingChanged compares this whole text with the last one said, so a change that leaves the text
// the same is not announced, while a change of unit is. For a balance, empty means switched off.
QString ReadingOf(const TBenchItem* item) {
    if (auto* balance = qobject_cast<const TBalance*>(item))
        return balance->SwitchedOn() ? balance->DisplayText() : QString();
    if (auto* meter = qobject_cast<const TPycnometer*>(item)) {
        const QString reading = meter->ReadingText();
        const QString unit = meter->UnitText();
        return unit.isEmpty() ? reading : reading + QLatin1Char(' ') + unit;
    }
    return QString();
}

// Chooses the sentences by the item's class. Whatever matches no cast reaches the last return and
// is described as the bin, so a new class of item needs its own branch before it.
QString DescriptionOf(const TBenchItem* item) {
    if (auto* vessel = qobject_cast<const TVessel*>(item)) return Sentences(VesselState(*vessel));
    if (auto* container = qobject_cast<const TReagentContainer*>(item)) {
        // A container has no tilt to check, unlike a vessel: its pour partner is always described
        // as the receiver.
        return Sentences({ContainerContentsText(*container),
                          Engaged(QT_TRANSLATE_NOOP("ItemDescriptions", "Αδειάζει σε: %1"),
                                  container->PourPartner())});
    }
    if (auto* balance = qobject_cast<const TBalance*>(item))
        return Sentences(BalanceState(*balance));
    if (auto* meter = qobject_cast<const TPycnometer*>(item)) {
        QStringList parts =
            ProbeState(*meter, QT_TRANSLATE_NOOP("ItemDescriptions", "Μέσα σε: %1"));
        parts
            << QCoreApplication::translate("ItemDescriptions", "Δείχνει %1").arg(ReadingOf(meter));
        return Sentences(parts);
    }
    if (auto* rod = qobject_cast<const TRod*>(item))
        return Sentences(
            ProbeState(*rod, QT_TRANSLATE_NOOP("ItemDescriptions", "Ανακατεύει σε: %1")));
    return Sentences({QCoreApplication::translate("ItemDescriptions",
                                                  "Ό,τι αφήνεται εδώ φεύγει από τον πάγκο")});
}
