// SPDX-License-Identifier: GPL-3.0-or-later
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "BenchJson.h"
#include "RealText.h"

namespace {

// Builds the JSON text of a saved bench: BenchToJson makes one object per item, adds notebook rows
// if there are any, and serialises the whole tree once at the end. ItemToJson writes the fields
// items have in common, then hands the same object to AddRole, which adds the fields of the one
// role the item carries. Values passed through Real_ are written as strings from RealToText, not
// as JSON numbers, which Qt would hold as doubles. Links between items are written as ids, with
// null where there is no link.
QJsonValue Real_(Real value) {
    return QString::fromStdString(RealToText(value));
}

// Id 0 stands for no link: 7 is written as 7, and 0 as null, so the key is present either way.
QJsonValue Ref(int id) {
    return id ? QJsonValue(id) : QJsonValue(QJsonValue::Null);
}

QJsonArray Pair(int a, int b) {
    return QJsonArray{a, b};
}

// Each substance is stored by its id alone and its pointer is followed unchecked, so it must be
// set. No solids gives an empty array, not a missing key.
QJsonArray Solids(const Solutes& solids) {
    QJsonArray list;
    for (const SoluteAmount& solid : solids)
        list.append(QJsonObject{{"substance", solid.substance->id},
                                {"added", Real_(solid.added)},
                                {"undissolved", Real_(solid.undissolved)},
                                {"crystals", Real_(solid.crystals)}});
    return list;
}

QJsonObject Contents(const SavedVessel& v) {
    // The code, phase and pour mode are written as bare integers, so renumbering their values
    // changes what existing files mean. The residue is raw bytes, which a JSON string cannot
    // carry, hence Base64.
    return QJsonObject{
        {"volume", Real_(v.volume)},
        {"liquidVolume", Real_(v.liquidVolume)},
        {"solids", Solids(v.solids)},
        {"ethanolVolume", Real_(v.ethanolVolume)},
        {"mass", Real_(v.mass)},
        {"density", Real_(v.density)},
        {"concentration", Real_(v.concentration)},
        {"code", int(v.code)},
        {"phase", int(v.phase)},
        {"color", qint64(v.color)},
        {"hint", QString::fromStdString(v.hint)},
        {"showHint", v.showHint},
        {"pourMode", int(v.pourMode)},
        {"temperature", Real_(v.temperature)},
        {"residue", QString::fromLatin1(v.residue.toBase64())},
    };
}

// The first role that is set wins and the rest are not looked at; an item with none gets no
// further fields.
void AddRole(QJsonObject& o, const SavedItem& item) {
    if (const auto& v = item.vessel) {
        o["contents"] = Contents(*v);
        o["pourPartner"] = Ref(v->pourPartner);
        o["pourTicking"] = v->timer;
        o["pycnometer"] = Ref(v->pycnometer);
        o["rod"] = Ref(v->rod);
        o["thermometer"] = Ref(v->thermometer);
        o["balance"] = Ref(v->balance);
        o["plate"] = Ref(v->plate);
    } else if (const auto& c = item.container) {
        o["amount"] = Real_(c->amount);
        o["pourPartner"] = Ref(c->pourPartner);
    } else if (const auto& b = item.balance) {
        o["switchedOn"] = b->switchedOn;
        o["reading"] = Real_(b->reading);
        o["load"] = Ref(b->load);
    } else if (const auto& p = item.pycnometer) {
        o["reading"] = Real_(p->reading);
        o["unit"] = QString::fromStdString(p->unit);
        o["vessel"] = Ref(p->vessel);
    } else if (const auto& r = item.rod) {
        o["stirring"] = r->stirring;
        o["step"] = r->step;
        o["timer"] = r->timer;
        o["vessel"] = Ref(r->vessel);
    } else if (const auto& h = item.hotPlate) {
        o["switchedOn"] = h->switchedOn;
        o["dial"] = h->dial;
        o["celsius"] = Real_(h->celsius);
        o["load"] = Ref(h->load);
    } else if (const auto& t = item.thermometer) {
        o["reading"] = Real_(t->reading);
        o["vessel"] = Ref(t->vessel);
    }
}

QJsonObject ItemToJson(const SavedItem& item) {
    QJsonObject o{
        {"id", item.id},
        {"kind", FileNameOf(item.kind)},
        {"number", item.number},
        {"position", Pair(item.left, item.top)},
        {"home", Pair(item.homeLeft, item.homeTop)},
    };
    // Only vessels and containers get these two keys; other items leave them out entirely.
    if (item.vessel || item.container) {
        o["tilted"] = item.tilted;
        o["streamFrame"] = item.streamFrame;
    }
    AddRole(o, item);
    return o;
}

// A missing figure becomes null while a figure of zero is still written as text, unlike Ref, where
// zero itself means null.
QJsonValue Figure(const std::optional<Real>& value) {
    return value ? Real_(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject RowToJson(const NotebookRow& row) {
    return QJsonObject{
        {"time", Figure(row.seconds)},
        {"vessel", FileNameOf(row.kind)},
        {"number", row.number},
        {"code", int(row.code)},
        {"volume", Real_(row.volume)},
        {"liquidVolume", Real_(row.liquidVolume)},
        {"balance", Figure(row.balance)},
        {"weightPerVolume", Figure(row.weightPerVolume)},
        {"volumePerVolume", Figure(row.volumePerVolume)},
        {"weightPerWeight", Figure(row.weightPerWeight)},
        {"molarity", Figure(row.molarity)},
        {"density", Figure(row.density)},
        {"note", QString::fromStdString(row.note)},
    };
}

}  // namespace

QByteArray BenchToJson(const SavedBench& bench) {
    QJsonArray items;
    for (const SavedItem& item : bench.items) items.append(ItemToJson(item));
    QJsonObject root{
        {"format", BenchFormat::Name},
        {"version", BenchFormat::Version},
        {"scroll", Pair(bench.scrollX, bench.scrollY)},
        {"items", items},
    };
    // A bench with no notebook writes none, so its file reads as it always did.
    if (!bench.notebook.empty()) {
        QJsonArray rows;
        for (const NotebookRow& row : bench.notebook) rows.append(RowToJson(row));
        root["notebook"] = rows;
    }
    // QJsonObject keeps its keys sorted, so the order of the initialiser lists above does not set
    // the order in the file.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
