// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedBench.h"

// Linear search by id; the pointer lasts only while items stays unchanged.
const SavedItem* SavedBench::Find(int id) const {
    for (const SavedItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}
