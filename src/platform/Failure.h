#pragma once

#include <QString>

#include <exception>

namespace kolvex {

// The kinds of failure the program records, with numbers that stay the same across versions.
enum class FailureKind {
    InvalidArgument = 5,
    Overflow = 6,
    OutOfRange = 9,
    TypeMismatch = 13,
    FileNotFound = 53,
    DeviceIo = 57,
    InputPastEnd = 62,
    PermissionDenied = 70,
    PathAccess = 75,
    PathNotFound = 76,
    Internal = 51,
};

struct Failure {
    int number = 0;
    QString description;
};

Failure failureOf(FailureKind kind);

// Thrown inside guarded procedures; the guard writes it to the error log.
class KolvexError : public std::exception {
public:
    explicit KolvexError(FailureKind kind) : m_failure(failureOf(kind)) {}
    const Failure& failure() const { return m_failure; }
    const char* what() const noexcept override { return "Kolvex failure"; }

private:
    Failure m_failure;
};

}  // namespace kolvex
