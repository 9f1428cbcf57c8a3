// An operator who presses whatever there is, for as long as the trial lasts.

#include "faults/Trials.h"
#include "support/Harness.h"

#include <QElapsedTimer>

namespace {

// 1,200,000 ms, or twenty minutes. The clock is read only between actions, so the last one may end
// after it.
constexpr qint64 kTrialMs = 20 * 60'000;

class RandomOperator
{
public:
    explicit RandomOperator(test::Harness &harness) : m_harness(harness) {}

    // One draw from 0 to 99 chooses the action. The bounds are running totals, so the share of a
    // branch is its bound less the one before: 66 - 58 gives blind left clicks 8 in 100, and the
    // last branch gets 96 to 99. Raising one bound takes that share from the next branch.
    void act()
    {
        const int choice = m_random.bounded(100);
        if (choice < 58)
            m_harness.click(control());
        else if (choice < 66)
            m_harness.click(anywhere());
        else if (choice < 70)
            m_harness.click(anywhere(), Qt::RightButton);
        else if (choice < 73)
            m_harness.doubleClick(control());
        else if (choice < 79)
            m_harness.drag(m_random.bounded(2) ? control() : anywhere(), anywhere());
        else if (choice < 82)
            m_harness.wheel(anywhere(), m_random.bounded(-2, 3));
        else if (choice < 88)
            m_harness.type(pick<const char *>({"0", "1", "7", "99999", "-", ".", "+", "m", "o", "a/b", "Я", "<b>"}));
        else if (choice < 93)
            m_harness.pressKey(pick({Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down}));
        else if (choice < 96)
            m_harness.pressKey(static_cast<Qt::Key>(Qt::Key_F1 + m_random.bounded(12)));
        else
            m_harness.advance(m_random.bounded(3000));
    }

private:
    // The list must not be empty. The upper bound is exclusive, so the index ends at size - 1.
    template <class T>
    T pick(std::initializer_list<T> choices)
    {
        return choices.begin()[m_random.bounded(static_cast<int>(choices.size()))];
    }

    // In a window 800 wide x runs from 1 to 799, which leaves out the edge at 0. The braces fix
    // the order of the draws, x before y.
    QPoint anywhere()
    {
        const QSize size = m_harness.window()->size();
        return {m_random.bounded(1, size.width()), m_random.bounded(1, size.height())};
    }

    /// Most of the window is empty, so blind clicks alone would seldom get far into a page.
    QPoint control()
    {
        // Gathered anew for each call, as the action before may have changed what is on show.
        std::vector<QPoint> points;
        collectControls(*m_harness.window()->contentItem(), points);
        return points.empty() ? anywhere() : points[m_random.bounded(static_cast<int>(points.size()))];
    }

    // A hidden or disabled item ends the walk for its whole branch.
    void collectControls(const QQuickItem &item, std::vector<QPoint> &points) const
    {
        if (!item.isVisible() || !item.isEnabled())
            return;
        const QPoint point = test::Harness::centerOf(item);
        // For 800 by 600 this spans 1 to 799 and 1 to 599, the same range as anywhere().
        const QRect window(QPoint(1, 1), m_harness.window()->size() - QSize(1, 1));
        // An item that fails here is only left out itself: its children are still visited, since
        // they may take clicks or lie inside the window.
        if (item.acceptedMouseButtons() != Qt::NoButton && window.contains(point))
            points.push_back(point);
        for (const QQuickItem *child : item.childItems())
            collectControls(*child, points);
    }

    test::Harness &m_harness;
    // Making the generator also prints its seed, which HALCYRA_SEED can set to get the same draws
    // again.
    QRandomGenerator m_random = test::trialRandom();
};

} // namespace

TEST(RandomInput, CausesNoCrashHangOrWarning)
{
    if (!test::isFullTrial())
        GTEST_SKIP() << "no two runs are alike, so this is left to scripts/faults";

    // Whatever is pressed, no program of this machine gets started.
    const QTemporaryDir noPrograms;
    // Set before the harness is made, and undone only after it is gone.
    const test::ScopedVariable path("PATH", noPrograms.path());
    test::Harness h({"--demo"});
    QDir(h.addMedium()).mkdir("folder");
    RandomOperator user(h);

    QElapsedTimer time;
    time.start();
    int actions = 0;
    for (; time.elapsed() < kTrialMs; ++actions)
        user.act();
    std::printf("%d actions in %lld s\n", actions, time.elapsed() / 1000);
}
