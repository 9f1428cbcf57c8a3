#pragma once

#include "host/engine/chart/ApartReader.h"
#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/chart/ReadingMarks.h"

#include <map>
#include <mutex>

namespace host {

/// The cells most recently used, up to a size. Different cells load side by side, and one cell only once however many
/// threads ask for it. Any thread.
class CellCache
{
public:
    /// Hears of each reading of a cell: why it failed, or an empty text when it was read.
    using ReadingHandler = std::function<void(const CellRecord &record, const QString &error)>;

    explicit CellCache(size_t capacityBytes);

    /// Null for a cell that cannot be read, which is not tried again until the reader changes. On the GUI thread, also
    /// null for one in doubt until another thread has read it apart from the program.
    CellPtr load(const CellRecord &record);
    /// Reads past the cache. `origin` tells the files that a cell being installed comes from. One whose last reading
    /// stopped the program is not read; one that is in doubt is read apart from the program first.
    CellReading read(const CellSource &source, const QString &origin = {}) const;
    /// Settles the doubt about a cell whose last reading never ended with no fault heard, by reading it apart from the
    /// program. Why it is left out, or nothing once it can be read here, also for a cell in no doubt.
    QString settleDoubt(const CellSource &source, const QString &origin = {}) const;
    /// Why reading the cell apart from the program failed, or nothing.
    QString faultApart(const CellSource &source, const QString &origin = {}) const;
    /// Has the cells in doubt read apart by that program and in that time, in place of the one beside this program.
    void setApartReader(ApartReader reader);

    FileReader reader() const;
    void setReader(FileReader reader);
    /// Once this returns, the former handler is no longer running.
    void setReadingHandler(ReadingHandler handler);
    /// Has every reading marked, and those that never ended before left out. Before the first reading.
    void setReadingMarks(std::shared_ptr<ReadingMarks> marks) { m_marks = std::move(marks); }

private:
    struct Slot {
        std::mutex loading;
        std::weak_ptr<const Cell> cell; ///< finds an evicted cell that is still in use
        bool failed = false;
    };
    using Key = std::pair<QString, int>;

    std::shared_ptr<Slot> slotFor(const CellSource &source);
    void keep(const CellPtr &cell);
    void report(const CellRecord &record, const QString &error);

    const size_t m_capacityBytes;
    mutable std::mutex m_mutex;
    FileReader m_reader = readPlainFile;
    std::shared_ptr<ReadingMarks> m_marks;
    ApartReader m_apartReader;
    /// One reading apart at a time, which settles the doubt for every thread that waits for it.
    mutable std::mutex m_apartMutex;
    std::map<Key, std::shared_ptr<Slot>> m_slots;
    std::vector<CellPtr> m_kept; ///< the most recently used last

    std::recursive_mutex m_handlerMutex;
    ReadingHandler m_readingHandler;
};

} // namespace host
