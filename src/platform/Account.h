#pragma once

#include <QString>

#include <optional>

namespace kolvex {

// Login name of the effective user; std::nullopt when the system cannot tell it.
std::optional<QString> accountName();

}  // namespace kolvex
