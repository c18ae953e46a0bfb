#pragma once

#include <QString>
#include <QtGlobal>

namespace wexo4 {

// The memory a reader of a record may fill with what it keeps of the rows
// (learners, days, exercises, steps), so that it stays bounded whatever the
// file holds. Each thing kept is charged what it takes, the allocator's
// block included, before it is kept. Once a charge is refused the budget is
// full for good, so that what is kept of the file is all of it up to a
// point: a learner is never taken in after one before them was left out.
// What is not kept is for the reader to count and tell.
class MemoryBudget {
public:
    explicit constexpr MemoryBudget(qint64 bytes) : left_(bytes) {}

    // Whether `bytes` more may be kept; they are charged if so.
    [[nodiscard]] bool Take(qint64 bytes) {
        full_ = full_ || bytes > left_;
        if (full_) {
            return false;
        }
        left_ -= bytes;
        return true;
    }
    // What was charged and is no longer kept.
    void Give(qint64 bytes) { left_ += bytes; }
    [[nodiscard]] bool Full() const { return full_; }

private:
    qint64 left_;
    bool full_ = false;
};

// What the allocator adds to each block, or to a node of a map or a set.
inline constexpr qint64 BlockBytes = 32;

// What a string keeps on the heap.
[[nodiscard]] inline qint64 StringBytes(const QString& text) {
    return 2 * (text.size() + 1) + BlockBytes;
}

}  // namespace wexo4
