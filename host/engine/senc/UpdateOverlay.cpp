/*
 * Compares two states of a cell feature by feature and paints the result over the chart. A feature
 * that moved counts twice, its old place as gone and its new one as changed, while one with only
 * its attributes altered counts as changed. The comparison is made once, in show; paint works on
 * its own copy of the result.
 */
#include "host/engine/senc/UpdateOverlay.h"

#include "host/engine/chart/S57Dictionary.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <algorithm>
#include <unordered_map>

namespace host {

namespace {

constexpr double kMarkRadiusMm = 2.5;
constexpr double kPenWidthPx = 2;

bool samePlace(const Feature &a, const Feature &b)
{
    return a.parts == b.parts;
}

// The counts must agree as well: if a has 3 attributes and b the same 3 and a fourth, they differ.
// The order of the attributes does not matter.
bool sameInAll(const Feature &a, const Feature &b)
{
    const auto alsoInB = [&b](const Attribute &attribute) {
        const QVariant *value = b.find(attribute.code);
        return value && *value == attribute.value;
    };
    return samePlace(a, b) && a.attributes.size() == b.attributes.size() &&
           std::all_of(a.attributes.begin(), a.attributes.end(), alsoInB);
}

/// The features of `cell` that have no counterpart in `other`. One record may hold many soundings.
std::vector<FeatureRef> lackingIn(const Cell &other, const CellPtr &cell,
                                  bool (*same)(const Feature &, const Feature &))
{
    std::unordered_map<int, std::vector<const Feature *>> byRecord;
    for (const Feature &feature : other.features())
        byRecord[feature.recordId].push_back(&feature);

    std::vector<FeatureRef> lacking;
    // If record 7 had soundings at P and Q and now has them at P and R, then R is lacking in the
    // old state and Q in the new one. A record that the other cell does not have yields an empty
    // list, so its features are lacking too. Features without parts are left out, and draw relies
    // on this when it takes the first part of a point.
    for (const Feature &feature : cell->features()) {
        const auto matches = [&](const Feature *candidate) { return same(feature, *candidate); };
        if (!feature.parts.empty() && std::ranges::none_of(byRecord[feature.recordId], matches))
            lacking.push_back({cell, &feature});
    }
    return lacking;
}

QString captionOf(const Feature &feature)
{
    return feature.objectClass == ObjectClass::SOUNDG ? QString()
                                                      : S57Dictionary::instance().className(feature.objectClass);
}

void draw(OverlayCanvas &canvas, const Feature &feature, bool isGone)
{
    // A line or an area that is gone is dashed; a point keeps its solid circle and is struck
    // through instead.
    canvas.setPen(Colour::CHCOR, kPenWidthPx,
                  isGone && feature.primitive != Primitive::Point ? Qt::DashLine : Qt::SolidLine);
    if (feature.primitive != Primitive::Point) {
        for (const QPolygonF &part : feature.parts)
            canvas.drawLine(canvas.toScreen(part));
        return;
    }

    const QPointF centre = canvas.toScreen(feature.parts.front()).front();
    const double radius = canvas.mm(kMarkRadiusMm);
    if (!canvas.isInView(centre, radius))
        return;
    canvas.painter.drawEllipse(centre, radius, radius);
    if (isGone)
        canvas.drawLine(centre + QPointF(-radius, radius), centre + QPointF(radius, -radius));
    // A light or a topmark shares the place of its structure.
    if (feature.master < 0 && !captionOf(feature).isEmpty())
        canvas.drawText(centre + QPointF(1.5 * radius, 0), captionOf(feature), Colour::CHBLK);
}

} // namespace

// Neither state may be null.
void UpdateOverlay::show(qint64 cellId, const CellPtr &before, const CellPtr &after)
{
    m_cellId = cellId;
    m_difference.set({lackingIn(*before, after, sameInAll), lackingIn(*after, before, samePlace)});
    update();
}

void UpdateOverlay::clear()
{
    // Zero stands for no cell, as it does before the first show.
    m_cellId = 0;
    m_difference.set({});
    update();
}

void UpdateOverlay::paint(OverlayCanvas &canvas) const
{
    const Difference difference = m_difference.get();
    for (const FeatureRef &feature : difference.gone)
        draw(canvas, *feature, true);
    for (const FeatureRef &feature : difference.changed)
        draw(canvas, *feature, false);
}

} // namespace host
