#include "core/BoundaryWalk.h"

#include "core/Recession.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace kvo {

namespace {

// One distinct feasible point and the lines of the feasible intersections found there.
struct TNode {
  long double X = 0.0L;
  long double Y = 0.0L;
  std::vector<int> Lines;  // ascending
  int FirstLine1 = 0;      // the pair of its first feasible intersection
  int FirstLine2 = 0;
  std::vector<int> Edges;
  std::vector<int> RayLines;  // ascending
};

// Two points that follow each other along a line: a piece of the boundary.
struct TEdge {
  int From = 0;
  int To = 0;
  int Line = 0;
};

// Node indices in walk order; Links[p] is the line joining Nodes[p] and Nodes[p + 1].
struct TChain {
  std::vector<int> Nodes;
  std::vector<int> Links;
  bool Closed = false;
  int ClosingLine = 0;  // joins the last node to the first when Closed
};

void AddSorted(std::vector<int>& list, int value) {
  const auto at = std::lower_bound(list.begin(), list.end(), value);
  if (at == list.end() || *at != value) list.insert(at, value);
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A strict weak order even when a position is NaN (far out-of-range lines): NaN goes last.
bool KeyLess(long double a, long double b) {
  const bool aNan = std::isnan(a);
  const bool bNan = std::isnan(b);
  if (aNan || bNan) return !aNan && bNan;
  return a < b;
}

class TBoundaryGraph {
 public:
  TBoundaryGraph(const TConstraintLines& lines, const std::vector<TIntersectionPoint>& intersections)
      : lines_(lines) {
    CollectNodes(intersections);
    for (int k = 1; k <= LineCount; ++k)
      if (lines_[k].Active) ConnectAlong(k);
  }

  TBoundary Walk() {
    TBoundary boundary;
    if (nodes_.empty()) return boundary;
    visited_.assign(nodes_.size(), false);
    std::vector<TChain> chains;
    // A sound region gives a single chain; rounding can split one, and then every piece
    // is still listed so that no feasible point is lost.
    for (std::size_t n = 0; n < nodes_.size(); ++n)
      if (!visited_[n]) chains.push_back(WalkFrom(static_cast<int>(n)));
    boundary.Closed = chains.size() == 1 && chains.front().Closed && chains.front().Nodes.size() >= 3;
    for (const TChain& chain : chains) AppendVertices(chain, boundary.Vertices);
    return boundary;
  }

 private:
  void CollectNodes(const std::vector<TIntersectionPoint>& intersections) {
    for (const TIntersectionPoint& p : intersections) {
      if (!p.Feasible) continue;
      auto same = std::find_if(nodes_.begin(), nodes_.end(), [&](const TNode& n) { return n.X == p.X && n.Y == p.Y; });
      if (same == nodes_.end()) {
        TNode node;
        node.X = p.X;
        node.Y = p.Y;
        node.FirstLine1 = p.Line1;
        node.FirstLine2 = p.Line2;
        nodes_.push_back(node);
        same = std::prev(nodes_.end());
      }
      AddSorted(same->Lines, p.Line1);
      AddSorted(same->Lines, p.Line2);
    }
  }

  // Neighbours along line k are joined by an edge; the two ends of the row may start rays.
  void ConnectAlong(int k) {
    const TConstraint& line = lines_[k];
    std::vector<int> row;
    for (std::size_t n = 0; n < nodes_.size(); ++n)
      if (Contains(nodes_[n].Lines, k)) row.push_back(static_cast<int>(n));
    if (row.empty()) return;
    // Position along the direction (B, −A) of the line.
    const auto position = [&](int n) { return line.B * nodes_[n].X - line.A * nodes_[n].Y; };
    std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return KeyLess(position(a), position(b)); });
    for (std::size_t r = 0; r + 1 < row.size(); ++r) {
      edges_.push_back({row[r], row[r + 1], k});
      const int e = static_cast<int>(edges_.size()) - 1;
      nodes_[row[r]].Edges.push_back(e);
      nodes_[row[r + 1]].Edges.push_back(e);
    }
    if (IsRecessionDirection(lines_, line.B, -line.A)) AddSorted(nodes_[row.back()].RayLines, k);
    if (IsRecessionDirection(lines_, -line.B, line.A)) AddSorted(nodes_[row.front()].RayLines, k);
  }

  int OtherEnd(int e, int node) const { return edges_[e].From == node ? edges_[e].To : edges_[e].From; }

  // The boundary lines met at a node, ascending.
  std::vector<int> BoundaryLines(int node) const {
    std::vector<int> result = nodes_[node].RayLines;
    for (int e : nodes_[node].Edges) AddSorted(result, edges_[e].Line);
    return result;
  }

  // The next edge from `node` to an unvisited point, other than the one arrived by;
  // a turn onto another line first. With `onlyLine` set, only edges along that line.
  std::optional<int> NextEdge(int node, int arrivalEdge, int arrivalLine, int onlyLine) const {
    for (int pass = 0; pass < 2; ++pass) {
      for (int e : nodes_[node].Edges) {
        if (e == arrivalEdge || visited_[OtherEnd(e, node)]) continue;
        if (onlyLine != 0 && edges_[e].Line != onlyLine) continue;
        if (pass == 0 && edges_[e].Line == arrivalLine) continue;
        return e;
      }
    }
    return std::nullopt;
  }

  // Follows edges from `node`, starting with `first`, appending the points reached.
  void Follow(int node, std::optional<int> first, std::vector<int>& nodes, std::vector<int>& links,
              int& lastEdge) {
    std::optional<int> e = first;
    while (e) {
      const int next = OtherEnd(*e, node);
      visited_[next] = true;
      nodes.push_back(next);
      links.push_back(edges_[*e].Line);
      lastEdge = *e;
      node = next;
      e = NextEdge(node, *e, edges_[*e].Line, 0);
    }
  }

  TChain WalkFrom(int start) {
    TChain chain;
    visited_[start] = true;
    chain.Nodes.push_back(start);
    const std::vector<int> boundaryLines = BoundaryLines(start);
    const int leaveLine = boundaryLines.empty() ? nodes_[start].FirstLine1 : boundaryLines.back();

    const std::optional<int> firstForward = NextEdge(start, -1, 0, leaveLine);
    int lastEdge = -1;
    Follow(start, firstForward, chain.Nodes, chain.Links, lastEdge);

    if (chain.Nodes.size() >= 3) {
      const int last = chain.Nodes.back();
      for (int pass = 0; pass < 2 && !chain.Closed; ++pass) {
        for (int e : nodes_[last].Edges) {
          if (e == lastEdge || OtherEnd(e, last) != start) continue;
          if (pass == 0 && edges_[e].Line == edges_[lastEdge].Line) continue;
          chain.Closed = true;
          chain.ClosingLine = edges_[e].Line;
          break;
        }
      }
    }
    if (chain.Closed) return chain;

    // An open chain: walk back from the start to the chain's other end, so that the list
    // runs from end to end in the direction of the first walk.
    std::vector<int> backNodes, backLinks;
    int backLastEdge = -1;
    const std::optional<int> firstBack = NextEdge(start, firstForward.value_or(-1), leaveLine, 0);
    Follow(start, firstBack, backNodes, backLinks, backLastEdge);
    if (backNodes.empty()) return chain;
    TChain joined;
    joined.Nodes.assign(backNodes.rbegin(), backNodes.rend());
    joined.Links.assign(backLinks.rbegin(), backLinks.rend());
    joined.Nodes.insert(joined.Nodes.end(), chain.Nodes.begin(), chain.Nodes.end());
    joined.Links.insert(joined.Links.end(), chain.Links.begin(), chain.Links.end());
    return joined;
  }

  // The two lines a vertex is shown with: its edges' lines, then rays, then any other
  // line through it; a lone point without rays keeps the pair it was found with.
  void AppendVertices(const TChain& chain, std::vector<TIntersectionPoint>& vertices) const {
    const std::size_t count = chain.Nodes.size();
    for (std::size_t p = 0; p < count; ++p) {
      const TNode& node = nodes_[chain.Nodes[p]];
      const int before = p > 0 ? chain.Links[p - 1] : chain.Closed ? chain.ClosingLine : 0;
      const int after = p + 1 < count ? chain.Links[p] : chain.Closed ? chain.ClosingLine : 0;
      std::vector<int> chosen;
      const auto choose = [&](int line) {
        if (line != 0 && chosen.size() < 2 && !Contains(chosen, line)) chosen.push_back(line);
      };
      choose(before);
      choose(after);
      for (auto ray = node.RayLines.rbegin(); ray != node.RayLines.rend(); ++ray) choose(*ray);
      if (chosen.empty()) {
        choose(node.FirstLine1);
        choose(node.FirstLine2);
      }
      for (auto line = node.Lines.rbegin(); line != node.Lines.rend(); ++line) choose(*line);
      if (chosen.size() < 2) chosen.resize(2, chosen.empty() ? 0 : chosen.front());

      TIntersectionPoint vertex;
      vertex.X = node.X;
      vertex.Y = node.Y;
      vertex.Line1 = std::max(chosen[0], chosen[1]);
      vertex.Line2 = std::min(chosen[0], chosen[1]);
      vertex.Feasible = true;
      vertex.Used = true;
      vertices.push_back(vertex);
    }
  }

  const TConstraintLines& lines_;
  std::vector<TNode> nodes_;
  std::vector<TEdge> edges_;
  std::vector<bool> visited_;
};

}  // namespace

TBoundary WalkBoundary(const TConstraintLines& lines, const std::vector<TIntersectionPoint>& intersections) {
  return TBoundaryGraph(lines, intersections).Walk();
}

}  // namespace kvo
