#pragma once

#include <QDir>
#include <QSet>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace host {

/// Knows which cells were being read when the program last ended, so that a cell whose reading stopped it is left out
/// from then on, rather than stopping every start. Before a cell is read, a small mark that names it is written into
/// a folder of the library, and it is removed once the reading is over; a mark that a start finds is what a reading
/// left that never ended. Where a fault was heard in that reading, the cell is left out until it is installed again;
/// where none was, as after a kill or a loss of power, nothing tells whether the cell was at fault, and it is in doubt
/// until a reading apart from the program settles it. So it is after a fault heard elsewhere, once; should another such
/// fault come while it is read again, it is left out. Any thread.
class ReadingMarks
{
public:
    /// A cell whose reading never ended.
    struct Unended {
        QString name;
        QString path;   ///< of its base file, where it was read
        QString origin; ///< the files it was installed from, when it was being installed
    };

    /// Takes in the marks that the folder holds. Without a folder of its own, such as one in whose place there is a
    /// link or a file, nothing is marked and nothing is left out; one that a disk without room kept from being made is
    /// made before a later reading, once it can be.
    explicit ReadingMarks(const QString &folder);
    ~ReadingMarks();
    Q_DISABLE_COPY(ReadingMarks)

    /// Whether cells are marked while they are read: not without a folder of its own. Any thread.
    bool isUsable() const { return m_isUsable; }
    QString folder() const { return m_folder; }
    /// Makes the folder that a disk without room kept from being made at the start, where nothing stands in its place:
    /// cells are marked from then on. Also done before each reading. True once they are. Any thread.
    bool makeFolder();

    /// Those whose reading stopped the program, as a fault heard or a reading apart tells.
    std::vector<Unended> leftOut() const;
    /// Whether the base file at this path, or a cell installed from those files, is one of them.
    bool isLeftOut(const QString &path, const QString &origin = {}) const;
    /// Whether the base file at this path, or a cell installed from those files, is in doubt: to be read apart first.
    bool isInDoubt(const QString &path, const QString &origin = {}) const;
    /// Whether a cell of that name, or one installed from those files, is left out or in doubt.
    bool isLeftOutOrInDoubt(const QString &name, const QString &origin) const;
    /// Settles the doubt about the cells at that path or from those files by what a reading apart told: with no
    /// `fault` they are read as ever, with one they are left out, from now on and at later starts.
    void settle(const QString &path, const QString &origin, const QString &fault);
    /// Removes the marks of the cells of that name, which has been installed again, but of those still listed at the
    /// paths given.
    void forget(const QString &name, const QSet<QString> &listed);

    /// Marks the cell while `read` runs. Several readings of one cell share its mark. Should the program be stopped by
    /// a fault in the thread that reads it, the mark is told so, and the cells that other threads were reading then
    /// are tried again at the next start.
    template <typename Read>
    auto whileReading(const QString &path, const QString &origin, const Read &read)
    {
        const QByteArray fault = begin(path, origin);
        struct End {
            ReadingMarks *marks;
            const QString &path;
            const char *outer;
            bool isMarked;
            ~End() { marks->end(path, outer, isMarked); }
        } end{this, path, enterReading(fault), !fault.isEmpty()};
        return read();
    }

private:
    /// The file that tells that the reading stopped the program, or nothing without a mark.
    QByteArray begin(const QString &path, const QString &origin);
    /// `isMarked` tells whether begin marked it: the folder may have been made since, while it was read unmarked.
    void end(const QString &path, const char *outer, bool isMarked);
    /// Has a fault in this thread tell that file, until leaveReading; gives the one told before.
    static const char *enterReading(const QByteArray &fault);
    static void leaveReading(const char *outer);
    QString markOf(const QString &path) const;

    const QString m_folder;
    const QDir m_root; ///< the folder that the marks give paths in
    std::atomic<bool> m_isUsable = false;
    bool m_canBeMade = false; ///< nothing stands in the folder's place
    mutable std::mutex m_mutex;
    /// With the path of its mark.
    using Marked = std::pair<Unended, QString>;
    bool matches(const Unended &cell, const QString &path, const QString &origin) const;

    std::vector<Marked> m_leftOut;
    std::vector<Marked> m_inDoubt;
    std::map<QString, int> m_readings; ///< by path
    bool m_markFailed = false;
    QByteArray m_elsewhereFile; ///< told by a fault outside any reading, the newest library's
};

} // namespace host
