/*
 * Collects the neighbours of each vertex from all chains, then cuts chains at nodes and numbers
 * each distinct edge once.
 */
#include "host/demo/charts/s57/EdgeGraph.h"

namespace host::demo {
namespace {

/// Keeps an edge's record within the length that the format allows.
constexpr std::size_t kLongestEdge = 5000;

} // namespace

void EdgeGraph::announce(const Chain &chain)
{
    // A chain of 12,000 vertices gets ends at 0, 5000, 10,000 and its last vertex.
    for (std::size_t i = 0; i < chain.size(); i += kLongestEdge)
        m_ends.insert(chain[i]);
    m_ends.insert(chain.back());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        m_neighbours[chain[i - 1]].insert(chain[i]);
        m_neighbours[chain[i]].insert(chain[i - 1]);
    }
}

std::vector<EdgeGraph::Use> EdgeGraph::trace(const Chain &chain)
{
    std::vector<Use> uses;
    Chain edge;
    for (const Vertex vertex : chain) {
        edge.push_back(vertex);
        if (edge.size() > 1 && isNode(vertex)) {
            uses.push_back(useOf(edge));
            edge = {vertex};
        }
    }
    return uses;
}

bool EdgeGraph::isNode(Vertex vertex) const
{
    // Two neighbours mean the line just passes through; one or three and more mean an end or a
    // junction.
    return m_ends.contains(vertex) || m_neighbours.at(vertex).size() != 2;
}

EdgeGraph::Use EdgeGraph::useOf(const Chain &edge)
{
    // Between nodes nothing branches, so the first step identifies the whole edge. After A, B, C
    // is stored as edge 0, a chain from C to B finds edge 0, reversed.
    const auto [entry, isNew] = m_usesByFirstStep.try_emplace({edge[0], edge[1]}, Use{m_edges.size(), false});
    if (isNew) {
        m_usesByFirstStep.try_emplace({edge.back(), edge[edge.size() - 2]}, Use{m_edges.size(), true});
        m_edges.push_back(edge);
    }
    return entry->second;
}

} // namespace host::demo
