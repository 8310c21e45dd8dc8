/*
 * Keeps two opposite views of the same relation: claims_ leads from a cell to the headquarters
 * listing it, and each source's attached cells lead back. read_list() and drop_claims() change
 * both sides as a pair. follow() has to run before the queries, which trust the tables as they
 * are; it catches up with the unit map first and with changed lists second.
 */
#include "common/rules/hq_attachment_index.hpp"

#include <algorithm>

#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/unit.hpp"

namespace qv7 {

// The map must not be null. The first call finds units_ empty and so rebuilds.
bool HQ_ATTACHMENT_INDEX::follow(const ref<MAP<ref<UNIT>>>& units) {
  if (units != units_ || units->width() != width_ || units->height() != height_) {
    units_ = units;
    rebuild();
    return listless_ == 0;
  }
  const WRITE_JOURNAL& journal = units_->writes();
  if (journal.count() != map_writes_) {
    // A trial placement and its undo are a few writes; after more than the
    // journal holds, the cells whose unit is another than the one read are
    // read again.
    const std::uint64_t seen = map_writes_;
    map_writes_ = journal.count();
    for (std::uint64_t n = seen; n < map_writes_; ++n) {
      const std::int32_t cell = journal.cell_of(n);
      if (cell == WRITE_JOURNAL::every_cell) {
        // This compares the whole map as it stands now, which covers the remaining journal entries
        // too, so the loop can stop.
        read_changed_cells();
        break;
      }
      read_cell(cell);
    }
  }
  // The watched count is one figure for all watched lists. It only tells that some list changed;
  // each source's own count then tells which. Lists read during the map step above are already
  // current and are skipped.
  const std::uint64_t watched = WRITE_COUNT::watched_writes();
  if (watched != watched_writes_) {
    watched_writes_ = watched;
    for (SOURCE& source : sources_)
      if (source.list && source.list->writes().count() != source.list_writes) {
        // Must come before read_list(), which clears the attached cells, the only record of which
        // claims to take back.
        drop_claims(source);
        read_list(source);
      }
  }
  return listless_ == 0;
}

std::int32_t HQ_ATTACHMENT_INDEX::parent_cell(std::int32_t cell, std::int32_t country_id) const {
  // Claims are kept in scan order, so the first headquarters of the country is the answer.
  for (const std::int32_t hq_cell : claims_[static_cast<std::size_t>(cell)])
    if (sources_[static_cast<std::size_t>(source_of_cell_[static_cast<std::size_t>(hq_cell)])].hq->country_id() ==
        country_id)
      return hq_cell;
  return -1;
}

const std::vector<std::int32_t>& HQ_ATTACHMENT_INDEX::attached_cells(std::int32_t hq_cell) const {
  static const std::vector<std::int32_t> none;
  const std::int32_t at = source_of_cell_[static_cast<std::size_t>(hq_cell)];
  // The reference points into sources_, so it should not be kept across a later follow().
  return at < 0 ? none : sources_[static_cast<std::size_t>(at)].attached;
}

void HQ_ATTACHMENT_INDEX::rebuild() {
  width_ = units_->width();
  height_ = units_->height();
  map_writes_ = units_->writes().count();
  watched_writes_ = WRITE_COUNT::watched_writes();
  const std::size_t cells = units_->cells().size();
  // Takes the claims back while the sources still name them. With an unchanged cell count claims_
  // is then empty throughout and can be used again.
  for (const SOURCE& source : sources_) drop_claims(source);
  sources_.clear();
  listless_ = 0;
  source_of_cell_.assign(cells, -1);
  if (claims_.size() != cells) claims_.assign(cells, {});
  const std::vector<ref<UNIT>>& units = units_->cells();
  read_units_ = units;
  for (std::size_t cell = 0; cell < cells; ++cell)
    if (const auto* hq = dynamic_cast<const HQ*>(units[cell].get()))
      add_source(static_cast<std::int32_t>(cell), *hq);
}

void HQ_ATTACHMENT_INDEX::read_cell(std::int32_t cell) {
  drop_source(cell);
  const ref<UNIT>& unit = units_->cells()[static_cast<std::size_t>(cell)];
  // Set before add_source(), because the source keeps a bare pointer to the headquarters and this
  // reference keeps it alive.
  read_units_[static_cast<std::size_t>(cell)] = unit;
  if (const auto* hq = dynamic_cast<const HQ*>(unit.get())) add_source(cell, *hq);
}

void HQ_ATTACHMENT_INDEX::read_changed_cells() {
  const std::vector<ref<UNIT>>& units = units_->cells();
  for (std::size_t cell = 0; cell < units.size(); ++cell)
    if (units[cell] != read_units_[cell]) read_cell(static_cast<std::int32_t>(cell));
}

void HQ_ATTACHMENT_INDEX::add_source(std::int32_t cell, const HQ& hq) {
  source_of_cell_[static_cast<std::size_t>(cell)] = static_cast<std::int32_t>(sources_.size());
  SOURCE& source = sources_.emplace_back();
  source.cell = cell;
  source.hq = &hq;
  source.list = hq.attached_unit_list();
  // A headquarters without a list still becomes a source, so that drop_source() can lower the
  // count when it leaves.
  if (!source.list) {
    ++listless_;
    return;
  }
  source.list->watch_writes();
  read_list(source);
}

void HQ_ATTACHMENT_INDEX::drop_source(std::int32_t cell) {
  const std::int32_t at = source_of_cell_[static_cast<std::size_t>(cell)];
  if (at < 0) return;
  SOURCE& source = sources_[static_cast<std::size_t>(at)];
  if (!source.list) --listless_;
  drop_claims(source);
  source_of_cell_[static_cast<std::size_t>(cell)] = -1;
  // The last source fills the gap. Dropping index 1 of four moves source 3 to index 1 and corrects
  // its cell's entry. Claims name cells, not indexes, so they need no change.
  if (static_cast<std::size_t>(at) + 1 != sources_.size()) {
    source = std::move(sources_.back());
    source_of_cell_[static_cast<std::size_t>(source.cell)] = at;
  }
  sources_.pop_back();
}

void HQ_ATTACHMENT_INDEX::read_list(SOURCE& source) {
  source.list_writes = source.list->writes().count();
  source.attached.clear();
  const std::int32_t key = scan_key(source.cell);
  for (const ref<MAP_POSITION>& entry : source.list->items()) {
    if (!entry || !units_->valid_position(entry->x(), entry->y())) continue;
    const std::int32_t cell = entry->y() * width_ + entry->x();
    std::vector<std::int32_t>& claims = claims_[static_cast<std::size_t>(cell)];
    // Finds the place that keeps the claims in scan order. On a map 10 wide and 8 high, cell 23
    // has key 3 * 8 + 2 = 26 and cell 41 has key 1 * 8 + 4 = 12, so 41 goes first. Keys of
    // different cells differ, so meeting this source's own cell means a repeated entry.
    auto at = std::find_if(claims.begin(), claims.end(), [&](std::int32_t c) { return scan_key(c) >= key; });
    if (at != claims.end() && *at == source.cell) continue;
    claims.insert(at, source.cell);
    source.attached.push_back(cell);
  }
}

void HQ_ATTACHMENT_INDEX::drop_claims(const SOURCE& source) {
  for (const std::int32_t cell : source.attached) {
    std::vector<std::int32_t>& claims = claims_[static_cast<std::size_t>(cell)];
    // Relies on the claim being there: read_list() records an attached cell only together with its
    // claim, and erasing at end() would be undefined.
    claims.erase(std::find(claims.begin(), claims.end(), source.cell));
  }
}

}  // namespace qv7
