// SPDX-License-Identifier: MIT
#include "mechanics/FitManager.h"

#include "core/registry/TypeBuilder.h"
#include "mechanics/FitIncoming.h"
#include "mechanics/FitZone.h"

namespace Mechanics::Fit {

// Judges the whole puzzle by asking the registered pieces in turn and raising OnCheckFit once per
// call. Update calls it each frame, so listeners hear the result repeatedly, not just when it
// changes. With no pieces, or only destroyed ones, the result is true.
void FitManager::CheckFit() {
    for (const Engine::Ref<FitIncoming>& piece : incomings) {
        // A destroyed piece has nothing left to place.
        if (piece && !piece->CheckPoints()) {
            OnCheckFit.Invoke(false);
            // Leaving here keeps the true result below from following a false one.
            return;
        }
    }
    OnCheckFit.Invoke(true);
}

void FitManager::Describe(Engine::TypeBuilder<FitManager>& t) {
    t.Field("incomings", &FitManager::incomings).Doc("Registered pieces in registration order; scene data may list pieces in advance");
    t.Field("zones", &FitManager::zones).Doc("Registered zones; the check does not consult them");
    t.Operation<&FitManager::CheckFit>("CheckFit").Doc("Raises OnCheckFit(false) at the first piece that does not fit, else OnCheckFit(true)");
    t.Event("OnCheckFit", &FitManager::OnCheckFit).Doc("Raised with the result of every check");
}

} // namespace Mechanics::Fit
