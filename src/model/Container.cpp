// SPDX-License-Identifier: GPL-3.0-or-later
#include "Container.h"

namespace {

// Holds the amount left in a container and has its host redraw only when SetAmount really changes
// it; with no host given, a shared do-nothing one takes the calls.
class NoContainerHost final : public ContainerHost {
public:
    void DrawContents() override {}
};

}  // namespace

ContainerModel::ContainerModel(ItemKind kind, ContainerHost* host)
    : amount_(CapacityOf(kind)),
      kind_(kind),
      host_(host) {
    static NoContainerHost noHost;
    if (!host_) host_ = &noHost;
}

void ContainerModel::SetAmount(Real value) {
    if (value != amount_) {
        amount_ = value;
        host_->DrawContents();
    }
}
