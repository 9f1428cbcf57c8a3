#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace host::demo {

/// A position in the integer units of a cell.
struct Vertex {
    std::int32_t y = 0;
    std::int32_t x = 0;

    auto operator<=>(const Vertex &) const = default;
};
using Chain = std::vector<Vertex>;

/// Cuts lines and rings into edges that meet only at nodes, so that neighbours share their boundary.
class EdgeGraph
{
public:
    struct Use {
        std::size_t edge = 0;
        bool reversed = false;
    };

    /// Every chain is announced before the first is traced.
    void announce(const Chain &chain);
    std::vector<Use> trace(const Chain &chain);

    const std::vector<Chain> &edges() const { return m_edges; }

private:
    bool isNode(Vertex vertex) const;
    Use useOf(const Chain &edge);

    std::map<Vertex, std::set<Vertex>> m_neighbours;
    std::set<Vertex> m_ends;
    std::map<std::pair<Vertex, Vertex>, Use> m_usesByFirstStep;
    std::vector<Chain> m_edges;
};

} // namespace host::demo
