/*
 * Runs the local review flow: a ticket reports a frame later whether a dialog has listeners, a
 * good one lets Launch raise it, and DialogClosed completes the launch.
 */
#include "platform/review.h"

#include "engine/game.h"
#include "engine/scene/per_game.h"

namespace platform {
namespace {
engine::Static<std::shared_ptr<ReviewManager::Operation>> launched;
}

std::shared_ptr<const ReviewManager::Operation> ReviewManager::RequestTicket() const {
    auto request = std::make_shared<Operation>();
    engine::PostToNextFrame([request] { *request = {true, !onShowDialog.HasListeners()}; });
    return request;
}

std::shared_ptr<const ReviewManager::Operation> ReviewManager::Launch(const Operation& ticket) const {
    if (!ticket.done || ticket.failed) return std::make_shared<Operation>(Operation{true, true});
    engine::PostToNextFrame([] { onShowDialog.Raise(); });
    return *launched = std::make_shared<Operation>();
}

void ReviewManager::DialogClosed() {
    // The exchange empties the slot, so a second close finds null and changes nothing.
    if (auto launch = std::exchange(*launched, nullptr)) launch->done = true;
}

}  // namespace platform
