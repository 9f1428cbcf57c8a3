/*
 * Paints chart cells into one picture and finds the features under a zone. render() lets the quilt
 * choose and load the cells, then locks the cache, gets their drawings from it, prepares the
 * sprites and has a Composition gather everything and paint it. The cache lasts as long as the
 * painter, whereas a Composition serves one call and refers to the caller's viewport and style.
 * Sprites have to be prepared and cells added before paint(). pick() is static and uses neither
 * cache nor quilt.
 */
#include "host/engine/portrayal/ChartPainter.h"

#include "host/engine/chart/Shape.h"
#include "host/engine/portrayal/Quilt.h"
#include "host/engine/portrayal/paint/FigureLayer.h"
#include "host/engine/portrayal/paint/Graticule.h"
#include "host/engine/portrayal/paint/MarkLayer.h"
#include "host/engine/portrayal/rules/Groups.h"
#include "host/engine/portrayal/symbols/ChartSymbols.h"

#include <QtConcurrentMap>

#include <deque>
#include <mutex>

namespace host {

using namespace portrayal;
using DrawingPtr = std::shared_ptr<const CellDrawing>;

/// What a painter keeps from one picture to the next.
class DrawingCache
{
public:
    // render() holds this from the lookup of the drawings to the end of painting. drawingsOf()
    // does not take it, so the caller must.
    std::mutex mutex;
    Sprites sprites;

    /// The drawings of the cells in their order. Those of other cells are forgotten.
    std::vector<DrawingPtr> drawingsOf(const std::vector<CellPtr> &cells, ChartStyle style)
    {
        // With the palette fixed, a switch from Day to Night compares equal below and keeps the
        // drawings. A difference in any other setting drops them all.
        style.palette = Palette::Day; // Drawings name their colours by token.
        if (style != m_style)
            m_drawings.clear();
        m_style = style;

        // Runs on several threads at once without a lock: m_style is set beforehand, and
        // m_drawings is only read until blockingMapped() has returned and the new list replaces
        // it.
        const std::function<DrawingPtr(const CellPtr &)> drawingOf = [this](const CellPtr &cell) -> DrawingPtr {
            for (const DrawingPtr &drawing : m_drawings) {
                if (drawing->cell == cell)
                    return drawing;
            }
            return std::make_shared<CellDrawing>(symbolize(cell, m_style));
        };
        m_drawings = QtConcurrent::blockingMapped<std::vector<DrawingPtr>>(cells, drawingOf);
        return m_drawings;
    }

private:
    ChartStyle m_style;
    std::vector<DrawingPtr> m_drawings;
};

namespace {

/// A cell that fills in around a better one is barred when it is magnified more than this.
constexpr double kGrossOverscale = 2;
/// A cell whose outline would be smaller than this, in pixels, gets none.
constexpr double kSmallestOutlinePx = 6;

/// One picture in the making.
class Composition
{
public:
    Composition(const Viewport &viewport, const ChartStyle &style, Sprites &sprites)
        : m_viewport(viewport),
          m_style(style),
          m_scale(contentScale(viewport, style)),
          m_figures(sprites),
          m_marks(viewport, sprites)
    {}

    /// The one on top comes first.
    void addCells(const std::vector<DrawingPtr> &drawings)
    {
        // Counts down, so the bottom cell is added first and `above` holds the cells that lie over
        // this one. With no cells the body never runs, and front() and back() are not reached.
        for (size_t i = drawings.size(); i-- > 0;) {
            const CellDrawing &drawing = *drawings[i];
            const std::span above(drawings.data(), i);
            const Projector &projector = m_projectors.emplace_back(m_viewport, drawing.coverage->bounds.centre());
            if (i + 1 < drawings.size())
                m_figures.add({drawing.coverage, Fill{Colour::NODTA}}, projector);
            add(drawing, projector, above);

            // Scales are denominators: a greater number means less detail. At 10,000 a cell
            // compiled at 25,000 exceeds 2 times 10,000 and is barred, provided the top cell's
            // number is lower, say 12,000. The top cell itself is never barred, as its number
            // cannot exceed itself.
            const int compiled = drawing.cell->info().compilationScale;
            if (shows(Group::Overscale) && compiled > m_scale * kGrossOverscale &&
                compiled > drawings.front()->cell->info().compilationScale)
                m_figures.add({drawing.coverage, Pattern{symbols::kOverscaleBar, 24, false}}, projector,
                              projector.map({}));
            if (shows(Group::ScaleBoundaries) && compiled < drawings.back()->cell->info().compilationScale)
                m_figures.add({drawing.coverage, Line{Colour::CHGRF, 2}}, projector);
        }
    }

    /// Outlines the cells that would show more if the operator zoomed in.
    void addLargerScales(const ChartSnapshot &charts, const std::vector<CellRecordPtr> &shown)
    {
        if (!shows(Group::ScaleBoundaries))
            return;
        // Uses the records alone, so no cell is loaded for this; the outline is the box of the
        // bounds, not the coverage. At 50,000 an unused cell compiled at 12,000 qualifies, one
        // compiled at 50,000 does not.
        for (const CellRecordPtr &cell : charts.cells()) {
            if (!cell->state.isDrawn() || cell->info.compilationScale >= m_scale ||
                std::find(shown.begin(), shown.end(), cell) != shown.end())
                continue;
            const OutlinePtr box = Outline::ofLines({cell->info.bounds.ring()});
            const Projector &projector = m_projectors.emplace_back(m_viewport, box->bounds.centre());
            if (projector.extentOf(box->bounds) >= kSmallestOutlinePx)
                m_figures.add({box, Line{Colour::CHMGD}}, projector);
        }
    }

    void addGraticule()
    {
        m_graticule = graticule(m_viewport);
        add(m_graticule, m_projectors.emplace_back(m_viewport, mercator::project(m_viewport.centre)), {});
    }

    QImage paint(const std::atomic_bool *cancel)
    {
        QImage picture(m_viewport.size.toSize(), QImage::Format_RGB32);
        if (picture.isNull())
            return {};
        m_figures.paint(picture, cancel);
        if (cancel && *cancel)
            return {};
        m_marks.paint(picture);
        return picture;
    }

private:
    bool shows(Group group) const { return !m_style.hiddenGroups.contains(idOf(group)); }
    // A minimum of 0 or less sets no limit. With 50,000 an item is kept at a scale of 50,000 and
    // dropped at 60,000.
    bool isInScale(double scaleMinimum) const { return scaleMinimum <= 0 || m_scale <= scaleMinimum; }

    void add(const CellDrawing &drawing, const Projector &projector, std::span<const DrawingPtr> above)
    {
        const QPointF patternOrigin = projector.map({});
        for (const Figure &figure : drawing.figures) {
            if (isInScale(figure.scaleMinimum))
                m_figures.add(figure, projector, patternOrigin);
        }

        // A mark is judged by a point: it is hidden when any cell further up covers that point.
        // For the top cell and the graticule `above` is empty, so nothing hides their marks.
        const std::function<bool(QPointF)> isHidden = [above](QPointF point) {
            return std::any_of(above.begin(), above.end(),
                               [point](const DrawingPtr &upper) { return upper->coverage->encloses(point); });
        };
        for (const Mark &mark : drawing.marks) {
            if (isInScale(mark.scaleMinimum))
                m_marks.add(mark, projector, isHidden);
        }
    }

    const Viewport &m_viewport;
    const ChartStyle &m_style;
    const double m_scale;
    // The layers are handed references to these. A deque leaves its elements in place when it
    // grows at the end; a vector could move them and break the earlier references.
    std::deque<Projector> m_projectors;
    CellDrawing m_graticule;
    FigureLayer m_figures;
    MarkLayer m_marks;
};

} // namespace

ChartPainter::ChartPainter() : m_drawings(std::make_unique<DrawingCache>()) {}

ChartPainter::~ChartPainter() = default;

QImage ChartPainter::render(const ChartSnapshot &charts, const Viewport &viewport, const ChartStyle &style,
                            const std::atomic_bool *cancel) const
{
    if (viewport.size.isEmpty())
        return {};

    std::vector<CellPtr> cells;
    // Adds to `cells` exactly when it returns true, which keeps `cells` in step with the quilt's
    // list. Once cancel is raised it refuses every cell, so no more are read.
    const auto load = [&](const CellRecord &record) {
        CellPtr cell = cancel && *cancel ? nullptr : charts.load(record);
        if (cell)
            cells.push_back(cell);
        return cell != nullptr;
    };
    const std::vector<CellRecordPtr> shown = quilt(charts, viewport, contentScale(viewport, style), load);
    if (cancel && *cancel)
        return {};

    const std::lock_guard lock(m_drawings->mutex);
    const std::vector<DrawingPtr> drawings = m_drawings->drawingsOf(cells, style);
    m_drawings->sprites.prepare(style.palette,
                                style.symbolScale * viewport.pixelsPerMetre / Viewport::kDefaultPixelsPerMetre);

    Composition composition(viewport, style, m_drawings->sprites);
    composition.addCells(drawings);
    composition.addLargerScales(charts, shown);
    if (style.grid)
        composition.addGraticule();
    return composition.paint(cancel);
}

std::vector<FeatureRef> ChartPainter::pick(const ChartSnapshot &charts, const Shape &zone, const Viewport &viewport,
                                           const ChartStyle &style)
{
    const std::vector<FeatureRef> touched =
        charts.featuresTouching(zone, byPrecedence(charts.cells(), contentScale(viewport, style)));
    // `master` is an index into the features of the slave's own cell, negative for none. Comparing
    // addresses keeps equal indices in different cells apart. A slave whose master was not touched
    // stays in the list.
    const auto isListedByMaster = [&touched](const FeatureRef &slave) {
        return slave->master >= 0 && std::any_of(touched.begin(), touched.end(), [&slave](const FeatureRef &other) {
                   return other.feature == &slave.cell->features()[slave->master];
               });
    };

    std::vector<FeatureRef> picked;
    std::remove_copy_if(touched.begin(), touched.end(), std::back_inserter(picked), isListedByMaster);
    // Being stable, the sort leaves features of equal rank in the order in which
    // featuresTouching() gave them.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const FeatureRef &a, const FeatureRef &b) { return a->listingRank() < b->listingRank(); });
    return picked;
}

} // namespace host
