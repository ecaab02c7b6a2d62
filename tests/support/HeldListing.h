#pragma once

#include "platform/FileSystem.h"

#include <QSemaphore>

#include <atomic>

namespace kolvex::test {

// Holds the thread that makes its n-th listing of files until the test lets it go on, so that a
// worker is caught at a known place: `reached` is released when it arrives, `release` lets it go.
class HeldListing final : public ForwardingFileSystem {
public:
    HeldListing(FileSystem& inner, int nth) : ForwardingFileSystem(inner), m_nth(nth) {}

    bool walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const override {
        holdAt(request);
        return ForwardingFileSystem::walk(folder, request, visit);
    }
    // A simulation on top reads the real folders by their paths.
    bool walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const override {
        holdAt(request);
        return ForwardingFileSystem::walkFolder(folder, request, visit);
    }

    mutable QSemaphore reached;
    mutable QSemaphore release;

private:
    void holdAt(WalkRequest request) const {
        if (request.files && ++m_calls == m_nth) {
            reached.release();
            release.acquire();
        }
    }

    const int m_nth;
    mutable std::atomic<int> m_calls{0};
};

}  // namespace kolvex::test
