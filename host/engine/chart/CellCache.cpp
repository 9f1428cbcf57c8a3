/*
 * Loads cells on demand and shares them between threads. Each path and update number has a slot
 * that remembers a living cell or a failure, while m_kept holds the recently used cells in memory
 * up to a capacity. Where reading marks are set, a cell in doubt is first tried in a separate
 * program, and only one that shows no fault there is read here. Results go to the reading handler
 * after the slot's lock is released.
 */
#include "host/engine/chart/CellCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace host {

namespace {

bool isGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

CellCache::CellCache(size_t capacityBytes) : m_capacityBytes(capacityBytes) {}

CellPtr CellCache::load(const CellRecord &record)
{
    // A reading apart from the program may take a minute, which the window never waits for: until a worker has settled
    // the doubt, the cell is not there for it, and nothing is said of it.
    if (m_marks && isGuiThread() && m_marks->isInDoubt(record.source.path, record.origin))
        return nullptr;
    const std::shared_ptr<Slot> slot = slotFor(record.source);
    // Locks this slot alone: a second thread that wants the same cell waits and then finds it,
    // while other cells load in parallel.
    std::unique_lock loading(slot->loading);
    if (slot->failed)
        return nullptr;

    // The slot does not own the cell. One dropped from m_kept is still found here while anyone
    // uses it, and is read again only after that.
    CellReading reading{slot->cell.lock(), {}};
    const bool isRead = !reading.cell;
    if (isRead)
        reading = read(record.source, record.origin);
    slot->cell = reading.cell;
    // A failure is remembered, so a bad cell is neither read nor reported again until setReader
    // clears the slots.
    slot->failed = !reading.cell;
    loading.unlock();

    // Done for a cell that was found as well, which makes it the most recently used.
    if (reading.cell)
        keep(reading.cell);
    if (isRead)
        report(record, reading.cell ? QString() : reading.error);
    return reading.cell;
}

CellReading CellCache::read(const CellSource &source, const QString &origin) const
{
    if (!m_marks)
        return readCellToLastGoodUpdate(source, reader());
    if (const QString leftOut = settleDoubt(source, origin); !leftOut.isEmpty())
        return {nullptr, leftOut};
    return m_marks->whileReading(source.path, origin, [&] { return readCellToLastGoodUpdate(source, reader()); });
}

QString CellCache::settleDoubt(const CellSource &source, const QString &origin) const
{
    if (!m_marks)
        return {};
    // The operator's message about it adds until when.
    const QString leftOut = QStringLiteral("%1 is left out, as reading it stopped the program when it was last tried.")
                                .arg(QFileInfo(source.path).completeBaseName());
    if (m_marks->isLeftOut(source.path))
        return leftOut;
    if (!m_marks->isInDoubt(source.path, origin))
        return {};
    // Lets one trial run at a time, so threads that want the same doubtful cell do not each start
    // one.
    const std::lock_guard lock(m_apartMutex);
    // Settled by another thread meanwhile, perhaps.
    if (!m_marks->isInDoubt(source.path, origin))
        return m_marks->isLeftOut(source.path, origin) ? leftOut : QString();
    const QString fault = faultApart(source, origin);
    m_marks->settle(source.path, origin, fault);
    return fault.isEmpty() ? QString() : leftOut;
}

QString CellCache::faultApart(const CellSource &source, const QString &origin) const
{
    ApartReader apart;
    {
        // Copied under the lock, as the trial may take long and must not hold up the rest of the
        // cache.
        const std::lock_guard lock(m_mutex);
        apart = m_apartReader;
    }
    // What reads the files here, a decryption among them, may stop the program as a reading of the cell may.
    if (!m_marks)
        return apart.faultOf(source, reader());
    return m_marks->whileReading(source.path, origin, [&] { return apart.faultOf(source, reader()); });
}

void CellCache::setApartReader(ApartReader reader)
{
    const std::lock_guard lock(m_mutex);
    m_apartReader = std::move(reader);
}

FileReader CellCache::reader() const
{
    const std::lock_guard lock(m_mutex);
    return m_reader;
}

void CellCache::setReader(FileReader reader)
{
    const std::lock_guard lock(m_mutex);
    m_reader = std::move(reader);
    // Cells and failures alike came from the old reader, so both are forgotten.
    m_slots.clear();
    m_kept.clear();
}

void CellCache::setReadingHandler(ReadingHandler handler)
{
    const std::lock_guard lock(m_handlerMutex);
    m_readingHandler = std::move(handler);
}

std::shared_ptr<CellCache::Slot> CellCache::slotFor(const CellSource &source)
{
    const std::lock_guard lock(m_mutex);
    std::shared_ptr<Slot> &slot = m_slots[{source.path, source.lastUpdate}];
    if (!slot)
        slot = std::make_shared<Slot>();
    return slot;
}

void CellCache::keep(const CellPtr &cell)
{
    const std::lock_guard lock(m_mutex);
    std::erase(m_kept, cell);
    m_kept.push_back(cell);

    size_t bytes = 0;
    for (const CellPtr &kept : m_kept)
        bytes += kept->sizeInBytes();
    // Drops the least recently used first: with a capacity of 100, adding 30 to 40 and 50 makes
    // 120, and dropping the 40 leaves 80. The newest cell stays even if it exceeds the capacity
    // alone.
    while (bytes > m_capacityBytes && m_kept.size() > 1) {
        bytes -= m_kept.front()->sizeInBytes();
        m_kept.erase(m_kept.begin());
    }
}

void CellCache::report(const CellRecord &record, const QString &error)
{
    // Held during the call, so once setReadingHandler returns, the previous handler is no longer
    // running. A handler must not replace itself from within.
    const std::lock_guard lock(m_handlerMutex);
    if (m_readingHandler)
        m_readingHandler(record, error);
}

} // namespace host
