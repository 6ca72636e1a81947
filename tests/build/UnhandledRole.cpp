// SPDX-License-Identifier: GPL-3.0-or-later
// Built only by the test that proves a forgotten role stops the build: the switch below leaves one
// out unless KEMRA_HANDLE_EVERY_ROLE is set.
#include "BenchTypes.h"

int AnswerFor(ItemKind kind) {
    switch (RoleOf(kind)) {
        case ItemRole::Vessel:
        case ItemRole::Container:
        case ItemRole::Balance:
        case ItemRole::Meter:
        case ItemRole::Rod:
        case ItemRole::HotPlate:
        case ItemRole::Thermometer:
            return 1;
#ifdef KEMRA_HANDLE_EVERY_ROLE
        case ItemRole::Bin:
            return 2;
#endif
    }
    return 0;
}
