#include "operations/DeletionPipeline.h"

#include <algorithm>

namespace kolvex {

DeletionPipeline::DeletionPipeline(int width, Delete remove)
    : m_width(std::size_t(std::max(width, 1))), m_remove(std::move(remove)) {}

DeletionPipeline::~DeletionPipeline() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_work.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

void DeletionPipeline::start(const FileEntry& file) {
    if (m_width == 1) {
        m_slots.push_back({file, true, m_remove(file)});
        return;
    }
    // Workers start with the first deletion, so a run that deletes nothing starts none.
    if (m_workers.empty())
        for (std::size_t i = 0; i < m_width; ++i) m_workers.emplace_back([this] { work(); });
    {
        const std::lock_guard lock(m_mutex);
        m_slots.push_back({file, false, Acted::Failed});
        m_waiting.push_back(&m_slots.back());
    }
    m_work.notify_one();
}

DeletionPipeline::Outcome DeletionPipeline::takeOldest() {
    std::unique_lock lock(m_mutex);
    if (!m_slots.front().done) {
        m_takerWaiting = true;
        m_done.wait(lock, [this] { return m_slots.front().done; });
        m_takerWaiting = false;
    }
    Outcome outcome{std::move(m_slots.front().file), m_slots.front().acted};
    m_slots.pop_front();
    return outcome;
}

// Every deletion that was started ends, even while the pipeline closes.
void DeletionPipeline::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_closing || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        Slot* slot = m_waiting.front();
        m_waiting.pop_front();
        lock.unlock();
        const Acted acted = m_remove(slot->file);
        lock.lock();
        slot->acted = acted;
        slot->done = true;
        // Only the oldest deletion's end can let the waiting caller go on; waking it for any
        // other would cost a switch of threads for nothing.
        if (m_takerWaiting && slot == &m_slots.front())
            m_done.notify_one();
    }
}

}  // namespace kolvex
