/*
 * Runs writes one at a time on a worker thread and passes what they leave to do back to the
 * caller's thread. Adding a job starts a worker if none is active, and the worker ends when it
 * finds the list empty. One mutex guards the jobs, the aftermaths and the flag that tells whether
 * a worker is active.
 */
#include "runtime/files/background.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace runtime::files {
namespace {

struct Job {
    std::filesystem::path file;
    std::function<Aftermath()> write;
};

class Queue {
public:
    ~Queue() { wait(); }

    void add(Job job) {
        const std::lock_guard lock(mutex_);
        const auto same_file = [&](const Job& waiting) { return waiting.file == job.file; };
        // The new job keeps the stale one's place in the queue. A job that is being written has
        // already left the list, so it is never replaced.
        if (const auto stale = std::find_if(jobs_.begin(), jobs_.end(), same_file); stale != jobs_.end()) {
            *stale = std::move(job);
        } else {
            jobs_.push_back(std::move(job));
        }
        if (working_) return;
        // Joining under the lock cannot deadlock: the old worker cleared the flag as its last act
        // under the lock and does not take it again. A thread still joinable must not be assigned
        // to.
        wait();
        thread_ = std::thread([this] { work(); });
        working_ = true;
    }

    void wait() {
        if (thread_.joinable()) thread_.join();
    }

    void run_aftermaths() {
        std::unique_lock lock(mutex_);
        // Taken out first and run unlocked, so that an aftermath may itself queue a write.
        const std::vector<Aftermath> due = std::exchange(aftermaths_, {});
        lock.unlock();
        for (const Aftermath& aftermath : due) aftermath();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (!jobs_.empty()) {
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            Aftermath aftermath = job.write();
            lock.lock();
            if (aftermath) aftermaths_.push_back(std::move(aftermath));
        }
        working_ = false;
    }

    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::vector<Aftermath> aftermaths_;
    bool working_ = false;
    std::thread thread_;
};

/// Made at its first use, so that at exit it finishes its work before the globals which that work uses are gone.
Queue& queue() {
    static Queue instance;
    return instance;
}

}  // namespace

void write_in_background(const std::filesystem::path& file, std::function<Aftermath()> write) {
    queue().run_aftermaths();
    queue().add({file, std::move(write)});
}

void wait_for_writes() {
    queue().wait();
    queue().run_aftermaths();
}

}  // namespace runtime::files
