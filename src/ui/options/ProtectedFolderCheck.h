#pragma once

#include "ui/options/RegistrationInput.h"

namespace kolvex {

// The edit pane's folder refused when the registration would delete in it (every code but TR) or
// transfer out of it (TR's source) and it is a protected folder: the root, a top-level system
// folder, the home folder itself or Kolvex's own user folder. The message names the folder.
std::optional<ValidationFailure> checkProtectedFolder(OperationCode code, const RegistrationInput& input,
                                                      const QString& userFolder);

}  // namespace kolvex
