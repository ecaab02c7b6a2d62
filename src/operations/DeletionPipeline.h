#pragma once

#include "operations/Framework.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kolvex {

// Deletes files, up to `width` at once on worker threads, and hands the outcomes back in the order
// the files were given, so that rows and stop checks keep the listing order while the disk works
// on several deletions. With width 1 each file is deleted on the caller's thread when it is given,
// one after the other.
class DeletionPipeline {
public:
    using Delete = std::function<Acted(const FileEntry& file)>;

    DeletionPipeline(int width, Delete remove);
    // Waits for the deletions that were started; their outcomes are no longer wanted.
    ~DeletionPipeline();
    DeletionPipeline(const DeletionPipeline&) = delete;
    DeletionPipeline& operator=(const DeletionPipeline&) = delete;

    bool empty() const { return m_slots.empty(); }
    // As many deletions as the width allows are started and not yet taken.
    bool full() const { return m_slots.size() >= m_width; }
    // Starts deleting one more file; the caller takes an outcome first when the pipeline is full.
    void start(const FileEntry& file);

    struct Outcome {
        FileEntry file;
        Acted acted = Acted::Failed;
    };
    // The outcome of the oldest deletion not yet taken, waiting for it to end.
    Outcome takeOldest();

private:
    struct Slot {
        FileEntry file;
        bool done = false;
        Acted acted = Acted::Failed;
    };
    void work();

    const std::size_t m_width;
    const Delete m_remove;
    std::deque<Slot> m_slots;     // started and not taken, oldest first; a slot never moves
    std::deque<Slot*> m_waiting;  // started and not yet picked up by a worker
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    bool m_closing = false;
    bool m_takerWaiting = false;  // takeOldest waits for the oldest deletion to end
    std::vector<std::thread> m_workers;
};

}  // namespace kolvex
