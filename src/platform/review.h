// The store's review service. Locally it is a small dialog, which the scene shows.
#pragma once

#include "engine/scene/event.h"

namespace platform {

class ReviewManager {
public:
    struct Operation {
        bool done = false, failed = false;
    };

    /// Raised for the dialog to show; it answers with DialogClosed.
    static inline engine::Event<> onShowDialog;
    static void DialogClosed();

    /// Fails when nothing could show the dialog.
    std::shared_ptr<const Operation> RequestTicket() const;
    std::shared_ptr<const Operation> Launch(const Operation& ticket) const;
};

}  // namespace platform
