// SPDX-License-Identifier: MIT
#include "mechanics/FitManager.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/FitIncoming.h"
#include "mechanics/FitZone.h"

namespace Mechanics::Fit {

// Polls the registered pieces and raises one combined result; Update calls it, so listeners hear
// the state every frame and not just when it changes. With no pieces, or with destroyed ones only,
// the result is true.
void FitManager::CheckFit() {
    for (const Engine::Ref<FitIncoming>& piece : incomings) {
        // A destroyed piece has nothing left to place.
        if (piece && !piece->CheckPoints()) {
            OnCheckFit.Invoke(false);
            // Leaving here keeps it to one result per check: falling through to the end would
            // raise true after false.
            return;
        }
    }
    OnCheckFit.Invoke(true);
}

void FitManager::Describe(Engine::TypeBuilder<FitManager>& t) {
    t.Field("incomings", &FitManager::incomings);
    t.Field("zones", &FitManager::zones);
    t.Operation<&FitManager::CheckFit>("CheckFit");
    t.Event("OnCheckFit", &FitManager::OnCheckFit);
}

} // namespace Mechanics::Fit
